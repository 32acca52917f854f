#pragma once

#include "catalogue/CatalogueFolder.h"
#include "core/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace qm {

class Database;

// One row of PData: a node of the catalogue tree.
struct CatalogueRow {
    qint64 id = 0;
    qint64 parentId = 0; // PID: 0 for a top-level node
    QString name;        // FName, in full
    int folder = CatalogueFolder::drug;
    bool bookmarked = false;
};

// One row of PDataIMG: a drug's picture and description.
struct DrugPicture {
    QString ext;                        // Ext as stored: ".jpg", or empty when the drug has no picture
    QByteArray picture;                 // Pic
    int folder = CatalogueFolder::drug; // Folder, a copy of PData's
    QString note;                       // Note: RTF, or plain text as the add-drug dialog writes it
};

// The catalogue tables PData and PDataIMG of the user database. Every value is bound;
// commands that write several rows do so in one transaction: all or nothing. Each method
// answers with a Result whose failure carries the database's reason.
class CatalogueStore {
public:
    explicit CatalogueStore(Database &db) : m_db(db) {}

    // Every PData row, in the order the database keeps them (the order the rows of one
    // parent come back in when that parent's level is read).
    Result<QList<CatalogueRow>> rows();
    // The rows below one parent, in database order.
    Result<QList<CatalogueRow>> children(qint64 parentId);

    // A new node takes the ID one above the largest in PData (1 in an empty table),
    // allocated inside the insert's transaction; the ID is returned.
    // A directory: its PData row and a PDataIMG row with Folder 1 and nothing else.
    Result<qint64> insertDirectory(qint64 parentId, const QString &name);
    // A drug: its PData row and its PDataIMG row with picture and description.
    Result<qint64> insertDrug(qint64 parentId, const QString &name, const QString &ext, const QByteArray &picture,
                              const QString &note);

    // Each of these answers false when there is no row with that ID.
    Result<bool> rename(qint64 id, const QString &name);
    Result<bool> setParent(qint64 id, qint64 parentId);
    Result<bool> setBookmark(qint64 id, bool bookmarked);
    Result<bool> replacePicture(qint64 id, const QString &ext, const QByteArray &picture);
    Result<bool> saveNote(qint64 id, const QString &note);
    // Clears or sets BMark of every listed node.
    Status setBookmarks(const QList<qint64> &ids, bool bookmarked);

    // Removes a node with everything stored below it (the rows whose PID leads to it),
    // PData and PDataIMG, in one transaction. Answers the IDs removed, the node's own
    // last. A node with ID 0 has nothing below it: 0 is the top level's PID.
    Result<QList<qint64>> removeSubtree(qint64 id);

    // The PDataIMG row of a node; none when it has none.
    Result<std::optional<DrugPicture>> picture(qint64 id);

private:
    Database &m_db;
};

} // namespace qm
