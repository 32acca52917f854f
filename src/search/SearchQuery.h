#pragma once

#include <QString>
#include <QStringList>

namespace qm {

// What the user typed into a search, read once: folded (core/TextFold.h), cut into runs
// of Chinese characters and of letters and digits (everything else separates them), and
// turned into a full-text expression that finds every run anywhere in a text.
class SearchQuery {
public:
    explicit SearchQuery(const QString &typed);

    bool isEmpty() const { return m_runs.isEmpty(); }
    // The typed text folded and trimmed: what names are compared with.
    const QString &folded() const { return m_folded; }
    const QStringList &runs() const { return m_runs; }
    // Only letters and digits: it may be pinyin initials.
    bool mayBeInitials() const { return m_mayBeInitials; }
    // An FTS5 expression for the qm tokenizer: every run as a string of its own, all of
    // them required. Limited to one column when column is given.
    QString ftsExpression(const QString &column = {}) const;

private:
    QString m_folded;
    QStringList m_runs;
    bool m_mayBeInitials = false;
};

} // namespace qm
