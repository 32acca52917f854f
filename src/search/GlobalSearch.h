#pragma once

#include "core/Result.h"
#include "search/SearchKind.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qm {

class Database;

// How well a result matches: name matches before text matches, and among names exact
// before prefix before inside; pinyin initials count as the name.
enum class MatchTier { ExactName, NamePrefix, InitialsPrefix, InsideName, InsideInitials, Text };

// One result of the global search.
struct SearchHit {
    SearchKind kind = SearchKind::WesternDrug;
    qint64 itemId = 0; // its key in its own table
    QString name;
    QString path; // where it lives: the category path, empty at the top
    MatchTier tier = MatchTier::Text;
    QString snippet;              // a short piece of its text around the match
    QList<QPair<int, int>> marks; // (start, length) of each match in the snippet
};

// One search over everything the program holds: the dictionary's index in qmedo.db and
// the user's in data.db (see SearchIndex). Results come grouped by kind, in the order of
// allSearchKinds, each group most relevant first and at most perKind long.
class GlobalSearch {
public:
    // Either database may be null (not open): its kinds are left out.
    GlobalSearch(Database *dictionary, Database *user) : m_dictionary(dictionary), m_user(user) {}

    [[nodiscard]] Result<QList<SearchHit>> find(const QString &typed, int perKind = 20);

private:
    Database *m_dictionary;
    Database *m_user;
};

// A short piece of a text around the first match of the query's runs (at most about
// width characters, on one line), with every match in it marked as (start, length).
struct Snippet {
    QString text;
    QList<QPair<int, int>> marks;
};
Snippet snippetAround(const QString &text, const QStringList &foldedRuns, int width = 60);

} // namespace qm
