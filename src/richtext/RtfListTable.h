#pragma once

#include <QString>
#include <QTextListFormat>

#include <map>
#include <vector>

namespace qm {

// The list table (\listtable, \listoverridetable) as Word and LibreOffice write it: what
// a paragraph's \lsN \ilvlM looks like as a list.
class RtfListTable {
public:
    static constexpr int kMaxLevels = 9;

    struct Level {
        int numberFormat = 23; // \levelnfc: 0 decimal, 1 upper Roman, ... 23 bullet
        QString prefix, suffix, bullet;
    };

    void beginList();
    void setListId(int id) { m_list.id = id; }
    void endList();
    void beginLevel();
    void setLevelNumberFormat(int format) { m_level.numberFormat = format; }
    void endLevel();
    void beginLevelText() { m_levelText.clear(); }
    void appendLevelText(const QString &text) { m_levelText += text; }
    // Reads \leveltext: a length, then the text with placeholders for the level numbers.
    void endLevelText();
    void beginOverride();
    void setOverrideListId(int id) { m_overrideListId = id; }
    void setOverrideNumber(int ls) { m_overrideNumber = ls; }
    void endOverride();

    // The list format of paragraphs with \lsN at level (0-based).
    QTextListFormat format(int ls, int level) const;

private:
    struct List {
        int id = 0;
        std::vector<Level> levels;
    };

    std::map<int, List> m_lists;    // by \listid
    std::map<int, int> m_overrides; // \ls -> \listid
    List m_list;
    Level m_level;
    QString m_levelText;
    int m_overrideListId = 0, m_overrideNumber = 0;
};

} // namespace qm
