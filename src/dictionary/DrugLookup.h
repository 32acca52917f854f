#pragma once

#include "data/SearchKey.h"
#include "data/Statement.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qm {

class Database;

// The lookup window's search, apart from the window: three passes over the dictionary
// (western drugs, patent medicines, herbal medicines), each of which replaces the answer
// when it finds a detail row, so a herbal match outranks a patent medicine, which
// outranks a western drug. Failures throw DbError.
class DrugLookup {
public:
    // Chooses an index in [0, count); the window picks uniformly at random.
    using Picker = std::function<int(int count)>;

    explicit DrugLookup(Database &db, Picker picker = {});

    // The lines of the answer ("药品名称：…", "适用于：…") for an already trimmed text;
    // empty when no pass found a detail row.
    QStringList answerLines(const QString &text);

    // What the answer bubble shows for the text of the edit (already trimmed): the
    // request to type a name, the escaped answer lines each followed by CR LF, or the
    // not-found message with the text unescaped. The answer lines, if any, go to memo.
    QString answer(const QString &text, QStringList *memo = nullptr);

private:
    // One search pass that picks a random candidate and reads its detail row.
    struct Pass {
        QString namesSql;        // ?1 is the pattern
        QString indexedNamesSql; // the same rows through the name index (see namesStatement)
        SearchKind kind;
        QString idColumn;
        QString nameColumn;
        bool skipEmptyNames;
        QString detailSql;  // ?1 is the chosen identifier
        QString usesColumn; // the "适用于：" line
    };
    void randomPass(const Pass &pass, const QString &text, QStringList *memo);
    // The statement that finds the rows whose name holds text: through the search index of
    // qmedo.db when text is Chinese characters only and the index is there, by a LIKE scan
    // of every row otherwise. Both give the same rows in the same order.
    Statement namesStatement(const QString &likeSql, const QString &indexedSql, SearchKind kind, const QString &text);
    int pick(int count) const;

    Database &m_db;
    Picker m_picker;
};

// The text without leading and trailing characters of code 32 and below.
QString trimControls(const QString &text);

inline const QString lookupPrompt = QStringLiteral("请输入关键词或拼音编码查找");

} // namespace qm
