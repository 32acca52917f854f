#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

namespace qm {

class AppDatabases;
class Database;

// Done when path is an SQLite database with every table and column of the user database
// that the program uses; otherwise a Failure saying why not, in Chinese.
Status isUserDatabase(const QString &path);
// Which of the user tables, and of the dictionary's tables, an open connection lacks.
QStringList missingUserTables(Database &db);
QStringList missingDictionaryTables(Database &db);
// Which columns the program uses are missing from the tables that are there, as
// "table.column" (a missing table is reported by the functions above, not here).
QStringList missingUserColumns(Database &db);
QStringList missingDictionaryColumns(Database &db);

// A sentence for the user about a failure SQLite described in its own English words
// (its message, possibly followed by a file name): the Chinese reason first, then the
// original words in brackets.
QString explainDatabaseError(const QString &sqliteMessage);

// Writes a consistent copy of the user database to targetPath through SQLite's online
// backup API; nothing is compacted first, so the copy is made while data.db is read-only,
// its folder is read-only or another program holds a write lock on it. The copy is made
// beside the target and renamed into place, so a failed backup never leaves a half-written
// file. Waits a few seconds at most for a lock that keeps data.db from being read.
// Done, or a Failure saying why in Chinese (naming targetPath).
Status backupUserDatabase(AppDatabases &databases, const QString &targetPath);

// Replaces data.db by the backup at sourcePath. The backup must pass isUserDatabase; it is
// copied beside data.db, given data.db's permissions and renamed over it, so data.db is
// either the old file or the whole new one. The replaced data.db is kept beside it as
// restoreSafetyCopyName (one generation), so a mistaken restore can be undone by hand.
// Done, or a Failure saying why in Chinese; data.db is then unchanged.
Status restoreUserDatabase(AppDatabases &databases, const QString &sourcePath);

// The file the replaced data.db is kept in by a restore.
inline const QString restoreSafetyCopyName = QStringLiteral("data.db.before-restore");
// The copy a restore writes beside data.db before renaming it into place; an interrupted
// restore leaves it (and its journal) behind, and the next start removes them.
inline const QString restoreTemporaryName = QStringLiteral("data.db.restore");

} // namespace qm
