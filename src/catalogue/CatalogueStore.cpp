#include "catalogue/CatalogueStore.h"

#include "data/Database.h"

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

// Runs body inside a transaction; a failure rolls everything back and goes on up.
template <class F> void inTransaction(Database &db, F &&body)
{
    db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        body();
        db.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            db.exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
}

void insertNodeRows(Database &db, qint64 id, qint64 parentId, const QString &name, int folder, const QString &ext,
                    const QByteArray &picture, const QString &note)
{
    Statement node =
        db.prepare(QStringLiteral("INSERT INTO PData (ID, PID, FName, Folder, BMark) VALUES (?1, ?2, ?3, ?4, 0)"));
    node.bind(1, id).bind(2, parentId).bind(3, name).bind(4, folder);
    node.run();
    Statement details =
        db.prepare(QStringLiteral("INSERT INTO PDataIMG (ID, Ext, Pic, Folder, Note) VALUES (?1, ?2, ?3, ?4, ?5)"));
    details.bind(1, id).bind(4, folder);
    if (folder == 0) {
        details.bind(2, ext).bindBlob(3, picture).bind(5, note);
    } else {
        details.bindNull(2).bindNull(3).bindNull(5);
    }
    details.run();
}

} // namespace

QList<CatalogueRow> CatalogueStore::rows()
{
    Statement st = m_db.prepare(QStringLiteral("SELECT ") + rowColumns + QStringLiteral(" FROM PData"));
    QList<CatalogueRow> result;
    while (st.step())
        result.append(readRow(st));
    return result;
}

QList<CatalogueRow> CatalogueStore::children(qint64 parentId)
{
    Statement st = m_db.prepare(QStringLiteral("SELECT ") + rowColumns + QStringLiteral(" FROM PData WHERE PID = ?1"));
    st.bind(1, parentId);
    QList<CatalogueRow> result;
    while (st.step())
        result.append(readRow(st));
    return result;
}

qint64 CatalogueStore::maxId()
{
    Statement st = m_db.prepare(QStringLiteral("SELECT max(ID) FROM PData"));
    return st.step() ? st.integer(0) : 0;
}

void CatalogueStore::insertDirectory(qint64 id, qint64 parentId, const QString &name)
{
    inTransaction(m_db, [&] { insertNodeRows(m_db, id, parentId, name, 1, {}, {}, {}); });
}

void CatalogueStore::insertDrug(qint64 id, qint64 parentId, const QString &name, const QString &ext,
                                const QByteArray &picture, const QString &note)
{
    inTransaction(m_db, [&] { insertNodeRows(m_db, id, parentId, name, 0, ext, picture, note); });
}

bool CatalogueStore::rename(qint64 id, const QString &name)
{
    Statement st = m_db.prepare(QStringLiteral("UPDATE PData SET FName = ?1 WHERE ID = ?2"));
    st.bind(1, name).bind(2, id);
    st.run();
    return m_db.changes() > 0;
}

bool CatalogueStore::setParent(qint64 id, qint64 parentId)
{
    Statement st = m_db.prepare(QStringLiteral("UPDATE PData SET PID = ?1 WHERE ID = ?2"));
    st.bind(1, parentId).bind(2, id);
    st.run();
    return m_db.changes() > 0;
}

bool CatalogueStore::setBookmark(qint64 id, bool bookmarked)
{
    Statement st = m_db.prepare(QStringLiteral("UPDATE PData SET BMark = ?1 WHERE ID = ?2"));
    st.bind(1, bookmarked).bind(2, id);
    st.run();
    return m_db.changes() > 0;
}

void CatalogueStore::setBookmarks(const QList<qint64> &ids, bool bookmarked)
{
    inTransaction(m_db, [&] {
        Statement st = m_db.prepare(QStringLiteral("UPDATE PData SET BMark = ?1 WHERE ID = ?2"));
        for (qint64 id : ids) {
            st.reset();
            st.bind(1, bookmarked).bind(2, id);
            st.run();
        }
    });
}

void CatalogueStore::removeNodes(const QList<qint64> &ids)
{
    inTransaction(m_db, [&] {
        Statement node = m_db.prepare(QStringLiteral("DELETE FROM PData WHERE ID = ?1"));
        Statement details = m_db.prepare(QStringLiteral("DELETE FROM PDataIMG WHERE ID = ?1"));
        for (qint64 id : ids) {
            node.reset();
            node.bind(1, id);
            node.run();
            details.reset();
            details.bind(1, id);
            details.run();
        }
    });
}

std::optional<DrugPicture> CatalogueStore::picture(qint64 id)
{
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
}

bool CatalogueStore::replacePicture(qint64 id, const QString &ext, const QByteArray &picture)
{
    Statement st = m_db.prepare(QStringLiteral("UPDATE PDataIMG SET Pic = ?1, Ext = ?2 WHERE ID = ?3"));
    st.bindBlob(1, picture).bind(2, ext).bind(3, id);
    st.run();
    return m_db.changes() > 0;
}

bool CatalogueStore::saveNote(qint64 id, const QString &note)
{
    Statement st = m_db.prepare(QStringLiteral("UPDATE PDataIMG SET Note = ?1 WHERE ID = ?2"));
    st.bind(1, note).bind(2, id);
    st.run();
    return m_db.changes() > 0;
}

} // namespace qm
