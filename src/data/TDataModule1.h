#pragma once

#include "Database.h"

#include <QObject>
#include <QString>

// Holds the two connections of the program: FDConnection1 on the user database data.db
// and FDConnection2 on the dictionary qmedo.db, both beside the executable. Created
// first at start-up and kept for the whole run.
class TDataModule1 : public QObject {
    Q_OBJECT
public:
    explicit TDataModule1(QObject *parent = nullptr);

    // Opens data.db, then qmedo.db. A connection that cannot be opened stays closed and
    // its reason is kept in openError1 / openError2; a missing file is left to the
    // main window's presence check.
    void open();
    // Points FDConnection1 at data.db again and makes sure it is connected.
    void connectUserDatabase();

    // "VACUUM;" on the connection.
    static void CompactDatabase(qm::Database &connection);

    // Closes FDConnection1 after telling every holder of a dataset on it to let go.
    void closeUserDatabase();

    qm::Database FDConnection1;
    qm::Database FDConnection2;
    QString openError1;
    QString openError2;

signals:
    // Emitted before FDConnection1 is closed (backup, restore, compaction): pages drop
    // the statements and rows they hold on it and read again when next used.
    void userDatabaseClosing();

private:
    void openUserDatabase();
    void openDictionary();
};

extern TDataModule1 *DataModule1;
