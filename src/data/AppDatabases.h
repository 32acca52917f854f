#pragma once

#include "core/Result.h"
#include "data/Database.h"

#include <QObject>
#include <QString>

namespace qm {

// Holds the two connections of the program: userDb on the user database data.db
// and dictionaryDb on the dictionary qmedo.db, both beside the executable. Created
// first at start-up and kept for the whole run.
class AppDatabases : public QObject {
    Q_OBJECT
public:
    explicit AppDatabases(QObject *parent = nullptr);

    // How opening found data.db when it had to give it the user tables.
    enum class UserDbSetUp {
        None,          // data.db had its tables
        FromEmptyFile, // data.db had zero bytes
        FromNoTables,  // data.db was a database without any table
    };

    // Removes what an interrupted restore left beside data.db, then opens data.db, then qmedo.db. A connection that
    // cannot be opened stays closed and its reason is kept in userDbError / dictionaryDbError; a missing file is left
    // to the main window's presence check.
    void open();
    // Points userDb at data.db again and makes sure it is connected.
    void connectUserDatabase();

    // "VACUUM;" on the connection: done, or why not.
    static Status compact(Database &connection);

    // Closes userDb after telling every holder of a dataset on it to let go.
    void closeUserDatabase();

    qm::Database userDb;
    qm::Database dictionaryDb;
    QString userDbError;
    QString dictionaryDbError;
    // Set when data.db was empty and was given the empty user tables: an empty file
    // usually means lost data, so the start-up tells the user.
    UserDbSetUp userDbSetUp = UserDbSetUp::None;

signals:
    // Emitted before userDb is closed (backup, restore, compaction): pages drop
    // the statements and rows they hold on it and read again when next used.
    void userDatabaseClosing();

private:
    void removeRestoreLeftovers();
    void openUserDatabase();
    void openDictionary();
};

} // namespace qm
