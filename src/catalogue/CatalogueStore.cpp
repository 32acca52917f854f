#include "catalogue/CatalogueStore.h"

#include "data/Database.h"
#include "data/StoreCall.h"
#include "data/Transaction.h"

namespace qm {

namespace {

const QString rowColumns = QStringLiteral("ID, PID, FName, Folder, BMark");

CatalogueRow readRow(const Statement &st)
{
    CatalogueRow row;
    row.id = st.integer(0);
    row.parentId = st.integer(1);
    row.name = st.text(2);
    row.folder = static_cast<int>(st.integer(3));
    row.bookmarked = st.integer(4) != 0;
    return row;
}

QList<CatalogueRow> readRows(Statement &st)
{
    QList<CatalogueRow> result;
    while (st.step())
        result.append(readRow(st));
    return result;
}

// Inserts both rows of a new node under the next free ID and returns that ID.
qint64 insertNodeRows(Database &db, qint64 parentId, const QString &name, int folder, const QString &ext,
                      const QByteArray &picture, const QString &note)
{
    Transaction transaction(db);
    Statement largest = db.prepare(QStringLiteral("SELECT max(ID) FROM PData"));
    const qint64 id = (largest.step() ? largest.integer(0) : 0) + 1;
    Statement node =
        db.prepare(QStringLiteral("INSERT INTO PData (ID, PID, FName, Folder, BMark) VALUES (?1, ?2, ?3, ?4, 0)"));
    node.bind(1, id).bind(2, parentId).bind(3, name).bind(4, folder);
    node.run();
    Statement details =
        db.prepare(QStringLiteral("INSERT INTO PDataIMG (ID, Ext, Pic, Folder, Note) VALUES (?1, ?2, ?3, ?4, ?5)"));
    details.bind(1, id).bind(4, folder);
    if (folder == CatalogueFolder::drug) {
        details.bind(2, ext).bindBlob(3, picture).bind(5, note);
    } else {
        details.bindNull(2).bindNull(3).bindNull(5);
    }
    details.run();
    transaction.commit();
    return id;
}

} // namespace

Result<QList<CatalogueRow>> CatalogueStore::rows()
{
    return storeCall([&] {
        Statement st = m_db.prepare(QStringLiteral("SELECT ") + rowColumns + QStringLiteral(" FROM PData"));
        return readRows(st);
    });
}

Result<QList<CatalogueRow>> CatalogueStore::children(qint64 parentId)
{
    return storeCall([&] {
        Statement st =
            m_db.prepare(QStringLiteral("SELECT ") + rowColumns + QStringLiteral(" FROM PData WHERE PID = ?1"));
        st.bind(1, parentId);
        return readRows(st);
    });
}

Result<qint64> CatalogueStore::insertDirectory(qint64 parentId, const QString &name)
{
    return storeCall([&] { return insertNodeRows(m_db, parentId, name, CatalogueFolder::directory, {}, {}, {}); });
}

Result<qint64> CatalogueStore::insertDrug(qint64 parentId, const QString &name, const QString &ext,
                                          const QByteArray &picture, const QString &note)
{
    return storeCall([&] { return insertNodeRows(m_db, parentId, name, CatalogueFolder::drug, ext, picture, note); });
}

namespace {

// Runs an UPDATE of one row: true when there was such a row.
template <class Bind> bool updateOne(Database &db, const QString &sql, Bind &&bind)
{
    Statement st = db.prepare(sql);
    bind(st);
    st.run();
    return db.changes() > 0;
}

} // namespace

Result<bool> CatalogueStore::rename(qint64 id, const QString &name)
{
    return storeCall([&] {
        return updateOne(m_db, QStringLiteral("UPDATE PData SET FName = ?1 WHERE ID = ?2"),
                         [&](Statement &st) { st.bind(1, name).bind(2, id); });
    });
}

Result<bool> CatalogueStore::setParent(qint64 id, qint64 parentId)
{
    return storeCall([&] {
        return updateOne(m_db, QStringLiteral("UPDATE PData SET PID = ?1 WHERE ID = ?2"),
                         [&](Statement &st) { st.bind(1, parentId).bind(2, id); });
    });
}

Result<bool> CatalogueStore::setBookmark(qint64 id, bool bookmarked)
{
    return storeCall([&] {
        return updateOne(m_db, QStringLiteral("UPDATE PData SET BMark = ?1 WHERE ID = ?2"),
                         [&](Statement &st) { st.bind(1, bookmarked).bind(2, id); });
    });
}

Result<bool> CatalogueStore::replacePicture(qint64 id, const QString &ext, const QByteArray &picture)
{
    return storeCall([&] {
        return updateOne(m_db, QStringLiteral("UPDATE PDataIMG SET Pic = ?1, Ext = ?2 WHERE ID = ?3"),
                         [&](Statement &st) { st.bindBlob(1, picture).bind(2, ext).bind(3, id); });
    });
}

Result<bool> CatalogueStore::saveNote(qint64 id, const QString &note)
{
    return storeCall([&] {
        return updateOne(m_db, QStringLiteral("UPDATE PDataIMG SET Note = ?1 WHERE ID = ?2"),
                         [&](Statement &st) { st.bind(1, note).bind(2, id); });
    });
}

Status CatalogueStore::setBookmarks(const QList<qint64> &ids, bool bookmarked)
{
    return storeCall([&] {
        Transaction transaction(m_db);
        Statement st = m_db.prepare(QStringLiteral("UPDATE PData SET BMark = ?1 WHERE ID = ?2"));
        for (qint64 id : ids) {
            st.reset();
            st.bind(1, bookmarked).bind(2, id);
            st.run();
        }
        transaction.commit();
    });
}

Result<QList<qint64>> CatalogueStore::removeSubtree(qint64 id)
{
    return storeCall([&] {
        Transaction transaction(m_db);
        // The node and every node whose PIDs lead to it. UNION meets each ID once, so the
        // walk ends even on PIDs that form a cycle (data written by other means).
        Statement below =
            m_db.prepare(QStringLiteral("WITH RECURSIVE subtree(ID) AS (SELECT ?1"
                                        " UNION SELECT PData.ID FROM PData JOIN subtree ON PData.PID = subtree.ID"
                                        " WHERE subtree.ID <> 0)"
                                        " SELECT ID FROM subtree"));
        below.bind(1, id);
        QList<qint64> ids;
        while (below.step())
            ids.prepend(below.integer(0)); // the walk goes down a level at a time: deepest first
        Statement node = m_db.prepare(QStringLiteral("DELETE FROM PData WHERE ID = ?1"));
        Statement details = m_db.prepare(QStringLiteral("DELETE FROM PDataIMG WHERE ID = ?1"));
        for (qint64 removed : ids) {
            node.reset();
            node.bind(1, removed);
            node.run();
            details.reset();
            details.bind(1, removed);
            details.run();
        }
        transaction.commit();
        return ids;
    });
}

Result<std::optional<DrugPicture>> CatalogueStore::picture(qint64 id)
{
    return storeCall([&]() -> std::optional<DrugPicture> {
        Statement st = m_db.prepare(QStringLiteral("SELECT Ext, Pic, Folder, Note FROM PDataIMG WHERE ID = ?1"));
        st.bind(1, id);
        if (!st.step())
            return std::nullopt;
        DrugPicture row;
        row.ext = st.text(0);
        row.picture = st.blob(1);
        row.folder = static_cast<int>(st.integer(2));
        row.note = st.text(3);
        return row;
    });
}

} // namespace qm
