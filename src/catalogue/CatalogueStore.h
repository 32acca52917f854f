#pragma once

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
    int folder = 0;      // 1 directory, 0 drug (other values come only from data written by other means)
    bool bookmarked = false;
};

// One row of PDataIMG: a drug's picture and description.
struct DrugPicture {
    QString ext;        // Ext as stored: ".jpg", or empty when the drug has no picture
    QByteArray picture; // Pic
    int folder = 0;     // Folder, a copy of PData's
    QString note;       // Note: RTF, or plain text as the add-drug dialog writes it
};

// The catalogue tables PData and PDataIMG of the user database. Every value is bound,
// and commands that write several rows do so in one transaction: all or nothing.
class CatalogueStore {
public:
    explicit CatalogueStore(Database &db) : m_db(db) {}

    // Every PData row, in the order the database keeps them (the order the rows of one
    // parent come back in when that parent's level is read).
    QList<CatalogueRow> rows();
    // The rows below one parent, in database order.
    QList<CatalogueRow> children(qint64 parentId);
    // The largest ID in PData, 0 when the table is empty.
    qint64 maxId();

    // A directory: its PData row and a PDataIMG row with Folder 1 and nothing else.
    void insertDirectory(qint64 id, qint64 parentId, const QString &name);
    // A drug: its PData row and its PDataIMG row with picture and description.
    void insertDrug(qint64 id, qint64 parentId, const QString &name, const QString &ext, const QByteArray &picture,
                    const QString &note);
    // Each of these returns false when there is no row with that ID.
    bool rename(qint64 id, const QString &name);
    bool setParent(qint64 id, qint64 parentId);
    bool setBookmark(qint64 id, bool bookmarked);
    // Clears or sets BMark of every listed node.
    void setBookmarks(const QList<qint64> &ids, bool bookmarked);
    // Removes the PData and PDataIMG rows of every listed node, in the order given.
    void removeNodes(const QList<qint64> &ids);

    std::optional<DrugPicture> picture(qint64 id);
    bool replacePicture(qint64 id, const QString &ext, const QByteArray &picture);
    bool saveNote(qint64 id, const QString &note);

private:
    Database &m_db;
};

} // namespace qm
