#pragma once

#include <QString>
#include <QStringList>

class AppDatabases;

namespace qm {

class Database;

// The five tables a user database must hold.
bool isUserDatabase(const QString &path, QString *why = nullptr);
// Which of the user tables, and of the dictionary's main tables, an open connection lacks.
QStringList missingUserTables(Database &db);
QStringList missingDictionaryTables(Database &db);

// Writes a consistent copy of the user database to targetPath through SQLite's online
// backup API. The copy is made beside the target and renamed into place, so a failed
// backup never leaves a half-written file. Returns an empty text on success, otherwise
// why it failed.
QString backupUserDatabase(AppDatabases &module, const QString &targetPath);

// Replaces data.db by the backup at sourcePath. The backup must be an SQLite database
// with the user tables; it is copied beside data.db and renamed over it, so data.db is
// either the old file or the whole new one. Returns an empty text on success.
QString restoreUserDatabase(AppDatabases &module, const QString &sourcePath);

} // namespace qm
