#pragma once

#include <QString>

namespace qm {

// The keys of the search index's tables (see search/SearchIndex.h), here below the
// subsystems because the dictionary's lookup reads the index of qmedo.db too.
//
// What a search result is: the bodies of knowledge the program holds. The numbers are
// stored in the search tables (SearchItem.Kind, and the high bits of SearchItem.ID).
enum class SearchKind {
    WesternDrug = 1,
    PatentMedicine = 2,
    Herb = 3,
    CatalogueDrug = 4,
    Note = 5,
    Prescription = 6,
};

inline constexpr SearchKind allSearchKinds[] = {SearchKind::WesternDrug, SearchKind::PatentMedicine,
                                                SearchKind::Herb,        SearchKind::CatalogueDrug,
                                                SearchKind::Note,        SearchKind::Prescription};

// The key of an item in the search tables: its kind in the high bits, its own key in its
// table below. Items of one kind are a range of keys, so the full-text index answers
// "this kind only" by a rowid range.
inline constexpr int searchKindShift = 40;
inline constexpr qint64 searchItemLimit = qint64(1) << searchKindShift;
inline qint64 searchKey(SearchKind kind, qint64 itemId)
{
    return (qint64(kind) << searchKindShift) | itemId;
}
inline qint64 firstSearchKey(SearchKind kind)
{
    return searchKey(kind, 0);
}
inline qint64 lastSearchKey(SearchKind kind)
{
    return searchKey(kind, searchItemLimit - 1);
}
inline qint64 itemIdOfSearchKey(qint64 key)
{
    return key & (searchItemLimit - 1);
}

} // namespace qm
