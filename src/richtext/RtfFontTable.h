#pragma once

#include <QByteArray>
#include <QString>

#include <climits>
#include <map>

namespace qm {

// The document's font table and code pages: which font a number names, and how bytes of
// text under a font are decoded (the font's \cpg or \fcharset, else the document's \ansicpg).
class RtfFontTable {
public:
    static constexpr int kNoEntry = INT_MIN;

    struct Font {
        QString name;
        int charset = -1;
        int codePage = 0;
    };

    void setAnsiCodePage(int codePage) { m_ansiCodePage = codePage; }
    void setDefaultFont(int font) { m_defaultFont = font; }
    // The font a number names; a negative number stands for the default font.
    const Font *font(int number) const;
    QString decode(int font, const QByteArray &bytes) const;

    // Reading the table: an entry starts at \fN (in a group at depth) and ends at ';' or
    // when that group closes.
    void beginEntry(int number, size_t depth);
    void endEntry();
    int entry() const { return m_entry; }
    size_t entryDepth() const { return m_entryDepth; }
    void appendName(const QString &text);
    void setCharset(int charset);
    void setCodePage(int codePage);

    // Changes whenever what a font number stands for may have changed.
    int revision() const { return m_revision; }

private:
    std::map<int, Font> m_fonts;
    int m_defaultFont = -1;
    int m_ansiCodePage = 936;
    int m_entry = kNoEntry;
    size_t m_entryDepth = 0;
    QString m_name;
    int m_revision = 0;
};

} // namespace qm
