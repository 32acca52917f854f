#pragma once

#include "core/Result.h"
#include "dictionary/DrugDetail.h"
#include "dictionary/DrugKind.h"
#include "dictionary/LevelSlots.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qm {

class Database;

// Gives the dictionary connection a page cache large enough to hold the name tables
// (about 16 MiB), so the LIKE scans of a search or lookup read memory, not the file.
// Cheap to repeat; a reopened connection needs it again.
void tuneDictionaryConnection(Database &db);

// The statements the dictionary page runs against qmedo.db. Every value is bound; LIKE
// patterns are bound as '%' + text + '%', so '%' and '_' typed by the user still act as
// wildcards. Identifiers are bound as text: the tables declare them INTEGER, and SQLite
// converts '17' to 17 through the column's affinity. Every method answers through
// storeCall: the rows, or the database's reason.
class DictionaryStore {
public:
    explicit DictionaryStore(Database &db) : m_db(db) {}

    // CategoryTree in code order, rows whose code contains "H", each named by its
    // Category row (empty when there is none).
    Result<QList<TreeRow>> westernTreeRows();
    // CYTree rows whose code begins with rootCode, in code order.
    Result<QList<TreeRow>> patentTreeRows(const QString &rootCode);
    // The tree code of the category named name (first row), empty when there is none.
    Result<QString> categoryCode(const QString &name);
    // The drugID of every CategoryLink row with this code, in the order returned.
    Result<QStringList> categoryMembers(const QString &code);
    // The non-empty GenericName of each identifier found in XYIndex (Western) or
    // CYIndex (Patent); identifiers not found are skipped.
    Result<QStringList> memberNames(DrugKind kind, const QStringList &ids);
    // Names containing text (LIKE), every row in the order returned, empty names included.
    Result<QStringList> searchNames(DrugKind kind, const QString &text);
    // The detail row of the drug listed as entry, or nothing when none is found.
    Result<std::optional<DrugDetail>> loadDetail(DrugKind kind, const QString &entry);

private:
    Database &m_db;
};

} // namespace qm
