#include "search/GlobalSearch.h"

#include "core/TextFold.h"
#include "data/Database.h"
#include "data/StoreCall.h"
#include "search/SearchQuery.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace qm {

namespace {

constexpr int maxPathDepth = 256;

bool inDictionary(SearchKind kind)
{
    return kind == SearchKind::WesternDrug || kind == SearchKind::PatentMedicine || kind == SearchKind::Herb;
}

// Collects one kind's results, each item once at its best tier, until the group is full.
class Group {
public:
    Group(SearchKind kind, int limit) : m_kind(kind), m_limit(limit) {}

    bool full() const { return m_hits.size() >= m_limit; }
    int room() const { return m_limit - static_cast<int>(m_hits.size()); }

    void add(Statement &st, MatchTier tier)
    {
        while (!full() && st.step()) {
            const qint64 key = st.integer(0);
            if (m_seen.contains(key))
                continue;
            m_seen.insert(key);
            SearchHit hit;
            hit.kind = m_kind;
            hit.itemId = itemIdOfSearchKey(key);
            hit.name = st.text(1);
            hit.path = st.text(2);
            hit.tier = tier;
            m_hits << hit;
        }
    }

    QList<SearchHit> &hits() { return m_hits; }

private:
    SearchKind m_kind;
    int m_limit;
    QSet<qint64> m_seen;
    QList<SearchHit> m_hits;
};

const QString itemColumns = QStringLiteral("i.ID, i.Name, i.Path");

void findInKind(Database &db, SearchKind kind, const SearchQuery &query, Group &group)
{
    const int kindNumber = static_cast<int>(kind);
    auto byName = [&](const QString &where, const QString &value, MatchTier tier) {
        if (group.full())
            return;
        auto st = db.prepare(QStringLiteral("SELECT ") + itemColumns + QStringLiteral(" FROM SearchItem i WHERE ") +
                             where + QStringLiteral(" LIMIT ?3"));
        st.bind(1, kindNumber).bind(2, value).bind(3, group.room() + 1);
        group.add(st, tier);
    };
    const QString &folded = query.folded();
    byName(QStringLiteral("i.Kind = ?1 AND i.NameFold = ?2"), folded, MatchTier::ExactName);
    byName(QStringLiteral("i.Kind = ?1 AND i.NameFold > ?2 AND i.NameFold < ?2 || char(1114111) ORDER BY i.NameFold"),
           folded, MatchTier::NamePrefix);
    if (query.mayBeInitials()) {
        byName(QStringLiteral("i.Kind = ?1 AND i.Initials >= ?2 AND i.Initials < ?2 || '~' ORDER BY i.Initials"),
               folded, MatchTier::InitialsPrefix);
    }
    auto byText = [&](const QString &column, MatchTier tier) {
        if (group.full())
            return;
        auto st = db.prepare(QStringLiteral("SELECT ") + itemColumns +
                             QStringLiteral(" FROM SearchText t JOIN SearchItem i ON i.ID = t.rowid "
                                            "WHERE SearchText MATCH ?1 AND t.rowid BETWEEN ?2 AND ?3 LIMIT ?4"));
        st.bind(1, query.ftsExpression(column))
            .bind(2, firstSearchKey(kind))
            .bind(3, lastSearchKey(kind))
            .bind(4, group.room() + 16);
        group.add(st, tier);
    };
    byText(QStringLiteral("Name"), MatchTier::InsideName);
    if (query.mayBeInitials()) {
        byName(QStringLiteral("i.Kind = ?1 AND i.Initials LIKE '%' || ?2 || '%'"), folded, MatchTier::InsideInitials);
    }
    byText(QStringLiteral("Content"), MatchTier::Text);
}

void addSnippets(Database &db, const SearchQuery &query, QList<SearchHit> &hits)
{
    auto st = db.prepare(QStringLiteral("SELECT Content FROM SearchText WHERE rowid = ?1"));
    for (SearchHit &hit : hits) {
        if (hit.tier != MatchTier::Text)
            continue;
        st.reset();
        st.bind(1, searchKey(hit.kind, hit.itemId));
        if (!st.step())
            continue;
        const Snippet snippet = snippetAround(st.text(0), query.runs());
        hit.snippet = snippet.text;
        hit.marks = snippet.marks;
    }
}

// Where an item of data.db lives: the names of the categories above it.
QString userPath(Database &db, SearchKind kind, qint64 itemId)
{
    QString sql;
    if (kind == SearchKind::Note)
        sql = QStringLiteral("SELECT c.TypeID, c.Name, c.ParentID FROM CoBoards c WHERE c.TypeID = ?1");
    else if (kind == SearchKind::CatalogueDrug)
        sql = QStringLiteral("SELECT p.ID, p.FName, p.PID FROM PData p WHERE p.ID = ?1");
    else
        return {};
    qint64 parent = 0;
    {
        auto first = db.prepare(kind == SearchKind::Note ? QStringLiteral("SELECT ParentID FROM CoDisp WHERE ID = ?1")
                                                         : QStringLiteral("SELECT PID FROM PData WHERE ID = ?1"));
        first.bind(1, itemId);
        if (!first.step())
            return {};
        parent = first.integer(0);
    }
    QStringList names;
    auto st = db.prepare(sql);
    QSet<qint64> seen;
    while (parent > 0 && names.size() < maxPathDepth && !seen.contains(parent)) {
        seen.insert(parent);
        st.reset();
        st.bind(1, parent);
        if (!st.step())
            break;
        names.prepend(st.text(1));
        parent = st.integer(2);
    }
    return names.join(QStringLiteral(" › "));
}

} // namespace

Snippet snippetAround(const QString &text, const QStringList &foldedRuns, int width)
{
    const QString folded = foldText(text);
    qsizetype first = -1;
    for (const QString &run : foldedRuns) {
        const qsizetype at = folded.indexOf(run);
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    qsizetype start = first < 0 ? 0 : std::max<qsizetype>(0, first - width / 3);
    // Begin on the line of the match: text before the last line break is cut.
    if (first >= 0) {
        const qsizetype lineStart = folded.lastIndexOf(QLatin1Char('\n'), first);
        if (lineStart >= start)
            start = lineStart + 1;
    }
    qsizetype end = std::min<qsizetype>(text.size(), start + width);
    if (const qsizetype lineEnd = folded.indexOf(QLatin1Char('\n'), std::max<qsizetype>(start, first)); lineEnd >= 0)
        end = std::min(end, lineEnd);
    Snippet snippet;
    snippet.text = text.mid(start, end - start);
    const QString foldedPiece = folded.mid(start, end - start);
    for (const QString &run : foldedRuns) {
        for (qsizetype at = foldedPiece.indexOf(run); at >= 0 && !run.isEmpty();
             at = foldedPiece.indexOf(run, at + run.size()))
            snippet.marks.append({static_cast<int>(at), static_cast<int>(run.size())});
    }
    std::sort(snippet.marks.begin(), snippet.marks.end());
    if (start > 0) {
        snippet.text.prepend(QStringLiteral("…"));
        for (auto &mark : snippet.marks)
            ++mark.first;
    }
    if (end < text.size() && end - start >= width)
        snippet.text.append(QStringLiteral("…"));
    return snippet;
}

Result<QList<SearchHit>> GlobalSearch::find(const QString &typed, int perKind)
{
    return storeCall([&] {
        QList<SearchHit> all;
        const SearchQuery query(typed);
        if (query.isEmpty())
            return all;
        // Asked once a search, not once a kind: each database holds three kinds.
        auto indexed = [](Database *db) { return db && db->isOpen() && db->hasTable(QStringLiteral("SearchItem")); };
        const bool dictionaryIndexed = indexed(m_dictionary);
        const bool userIndexed = indexed(m_user);
        for (SearchKind kind : allSearchKinds) {
            const bool fromDictionary = inDictionary(kind);
            if (!(fromDictionary ? dictionaryIndexed : userIndexed))
                continue;
            Database *db = fromDictionary ? m_dictionary : m_user;
            Group group(kind, perKind);
            findInKind(*db, kind, query, group);
            QList<SearchHit> &hits = group.hits(); // in tier order: the queries ran in that order
            addSnippets(*db, query, hits);
            if (!inDictionary(kind))
                for (SearchHit &hit : hits)
                    hit.path = userPath(*db, kind, hit.itemId);
            all += hits;
        }
        return all;
    });
}

} // namespace qm
