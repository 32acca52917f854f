#pragma once

#include "core/Result.h"
#include "search/SearchKind.h"

#include <QString>

#include <functional>

namespace qm {

class Database;

// The full-text index over everything a user may look for, in tables of its own beside
// the data they index (data.db for the catalogue, the notes and the prescriptions;
// qmedo.db for the dictionary):
//
//   SearchItem     one row per item: its kind, key, name, folded name, pinyin initials
//                  and, for the dictionary, the category path;
//   SearchText     FTS5 over the name and the text (tokenizer qm), rowid = SearchItem.ID;
//   SearchPending  the items written since they were last indexed.
//
// data.db is kept in step by plain triggers on the indexed tables that only note the key
// of what changed in SearchPending, in the same transaction as the write: they need no
// tokenizer, so any program may still write data.db, and what it writes is indexed too.
// catchUp() then reads what is pending and brings the index up to date.
//
// Nothing under a password (a note with one, or below a category with one) is indexed,
// so its text is never kept here in the clear.
class SearchIndex {
public:
    // Creates the tables and triggers of data.db when missing. A data.db that had no
    // index (made by an older program, or restored from one) gets every item queued; the
    // caller then calls catchUp() off the GUI thread until nothing is pending.
    [[nodiscard]] static Status prepareUserDatabase(Database &db);

    // Indexes up to maxItems pending items in one transaction (all of them when
    // maxItems < 0). Returns how many are still pending.
    [[nodiscard]] static Result<int> catchUp(Database &db, int maxItems = -1);
    [[nodiscard]] static Result<int> pendingCount(Database &db);

    // Builds the dictionary's index from scratch (at build time, into qmedo.db).
    [[nodiscard]] static Status buildDictionaryIndex(Database &db);

    // True when the database holds a search index at all.
    static bool hasIndex(Database &db);
};

} // namespace qm
