#include "notes/NotesStore.h"

#include "data/Database.h"
#include "data/StoreCall.h"
#include "data/Transaction.h"

#include <sqlite3.h>

#include <algorithm>

namespace qm {

namespace {

// Column lists read by position below.
const QString categoryColumns = QStringLiteral("TypeID, ParentID, Name, PicIndex, Info, CanDelete, Pasd, Url, Creater");
const QString documentColumns = QStringLiteral("ID, Creater, Subject, Info, ParentID, PicIndex, CanDelete, Url, Pasd");

CategoryRow readCategory(const Statement &st)
{
    CategoryRow row;
    row.typeId = static_cast<qint32>(st.integer(0));
    row.parentId = static_cast<qint32>(st.integer(1));
    row.name = st.text(2);
    row.picIndex = static_cast<qint32>(st.integer(3));
    row.sortKey = st.text(4);
    row.canDelete = st.integer(5) != 0;
    row.storedPassword = st.text(6);
    row.url = st.text(7);
    row.author = st.text(8);
    return row;
}

DocumentRow readDocument(const Statement &st)
{
    DocumentRow row;
    row.id = static_cast<qint32>(st.integer(0));
    row.author = st.text(1);
    row.subject = st.text(2);
    row.sortKey = st.text(3);
    row.parentId = static_cast<qint32>(st.integer(4));
    row.picIndex = static_cast<qint32>(st.integer(5));
    row.canDelete = st.integer(6) != 0;
    row.url = st.text(7);
    row.storedPassword = st.text(8);
    return row;
}

QString columnName(DocumentField field)
{
    switch (field) {
    case DocumentField::Subject:
        return QStringLiteral("Subject");
    case DocumentField::SortKey:
        return QStringLiteral("Info");
    case DocumentField::Url:
        return QStringLiteral("Url");
    case DocumentField::Author:
        return QStringLiteral("Creater");
    case DocumentField::StoredPassword:
        return QStringLiteral("Pasd");
    }
    return {};
}

QString columnName(CategoryField field)
{
    switch (field) {
    case CategoryField::Name:
        return QStringLiteral("Name");
    case CategoryField::SortKey:
        return QStringLiteral("Info");
    case CategoryField::Url:
        return QStringLiteral("Url");
    case CategoryField::Author:
        return QStringLiteral("Creater");
    case CategoryField::StoredPassword:
        return QStringLiteral("Pasd");
    }
    return {};
}

// A transaction needs a connection; without one the call fails like any statement would.
void requireOpen(const Database &db)
{
    if (!db.isOpen())
        throw DbError(QStringLiteral("database is not open"));
}

} // namespace

Status NotesStore::prepareSchema()
{
    return storeCall([&] {
        m_db.exec(QStringLiteral(
            // The visible text of each document, for the content search.
            "CREATE TABLE IF NOT EXISTS CoDispText (ID INTEGER PRIMARY KEY, Body TEXT);"
            // A document removed, or its content changed by anyone, loses its text row; the
            // next start fills in what is missing.
            "CREATE TRIGGER IF NOT EXISTS CoDispText_Delete AFTER DELETE ON CoDisp "
            "BEGIN DELETE FROM CoDispText WHERE ID = old.ID; END;"
            "CREATE TRIGGER IF NOT EXISTS CoDispText_Update AFTER UPDATE OF Content ON CoDisp "
            "BEGIN DELETE FROM CoDispText WHERE ID = old.ID; END;"
            // Everything the tree and the searches read of a document, so that none of them
            // walks the pages of the documents' content.
            "CREATE INDEX IF NOT EXISTS CoDisp_Tree ON CoDisp "
            "(ParentID, Info, ID, Subject, Creater, Url, PicIndex, CanDelete, Pasd);"));
    });
}

Result<QList<CategoryRow>> NotesStore::readCategories(qint32 parentId)
{
    return storeCall([&] {
        Statement st = m_db.prepare(QStringLiteral("SELECT ") + categoryColumns +
                                    QStringLiteral(" FROM CoBoards WHERE ParentID = ?1 ORDER BY Info, TypeID"));
        st.bind(1, parentId);
        QList<CategoryRow> rows;
        while (st.step())
            rows.append(readCategory(st));
        return rows;
    });
}

Result<QSet<qint32>> NotesStore::readParentIds()
{
    return storeCall([&] {
        Statement st = m_db.prepare(QStringLiteral("SELECT ParentID FROM CoBoards ORDER BY Info, TypeID"));
        QSet<qint32> ids;
        while (st.step())
            ids.insert(static_cast<qint32>(st.integer(0)));
        return ids;
    });
}

Result<QList<DocumentRow>> NotesStore::readDocuments(qint32 parentId)
{
    return storeCall([&] {
        Statement st = m_db.prepare(QStringLiteral("SELECT ") + documentColumns +
                                    QStringLiteral(" FROM CoDisp WHERE ParentID = ?1 ORDER BY Info, ID"));
        st.bind(1, parentId);
        QList<DocumentRow> rows;
        while (st.step())
            rows.append(readDocument(st));
        return rows;
    });
}

Result<QList<CategoryRow>> NotesStore::readAllCategories()
{
    return storeCall([&] {
        Statement st = m_db.prepare(QStringLiteral("SELECT ") + categoryColumns +
                                    QStringLiteral(" FROM CoBoards ORDER BY ParentID, Info, TypeID"));
        QList<CategoryRow> rows;
        while (st.step())
            rows.append(readCategory(st));
        return rows;
    });
}

Result<QList<DocumentRow>> NotesStore::readAllDocuments()
{
    return storeCall([&] {
        Statement st = m_db.prepare(QStringLiteral("SELECT ") + documentColumns +
                                    QStringLiteral(" FROM CoDisp ORDER BY ParentID, Info, ID"));
        QList<DocumentRow> rows;
        while (st.step())
            rows.append(readDocument(st));
        return rows;
    });
}

Status NotesStore::rename(NodeKind kind, qint32 id, const QString &text)
{
    return storeCall([&] {
        Statement st = m_db.prepare(kind == NodeKind::Document
                                        ? QStringLiteral("UPDATE CoDisp SET Subject = ?1 WHERE ID = ?2")
                                        : QStringLiteral("UPDATE CoBoards SET Name = ?1 WHERE TypeID = ?2"));
        st.bind(1, text).bind(2, id);
        st.run();
    });
}

Status NotesStore::updateDocumentField(qint32 id, DocumentField field, const QString &value)
{
    return storeCall([&] {
        Statement st = m_db.prepare(QStringLiteral("UPDATE CoDisp SET ") + columnName(field) +
                                    QStringLiteral(" = ?1 WHERE ID = ?2"));
        st.bind(1, value).bind(2, id);
        st.run();
    });
}

Status NotesStore::updateCategoryField(qint32 id, CategoryField field, const QString &value)
{
    return storeCall([&] {
        Statement st = m_db.prepare(QStringLiteral("UPDATE CoBoards SET ") + columnName(field) +
                                    QStringLiteral(" = ?1 WHERE TypeID = ?2"));
        st.bind(1, value).bind(2, id);
        st.run();
    });
}

Result<qint32> NotesStore::insertCategory(qint32 parentId, const QString &name, const QString &sortKey, qint32 picIndex)
{
    return storeCall([&] {
        requireOpen(m_db);
        Transaction transaction(m_db);
        Statement st = m_db.prepare(
            QStringLiteral("INSERT INTO CoBoards (ParentID, Name, Info, PicIndex) VALUES (?1, ?2, ?3, ?4)"));
        st.bind(1, parentId).bind(2, name).bind(3, sortKey).bind(4, picIndex);
        st.run();
        // The row just inserted on this connection, inside the insert's own transaction:
        // no other writer can come between.
        const auto id = static_cast<qint32>(m_db.lastInsertRowId());
        transaction.commit();
        return id;
    });
}

Result<qint32> NotesStore::insertDocument(qint32 parentId, const QString &subject, const QString &author,
                                          const QString &sortKey)
{
    return storeCall([&] {
        requireOpen(m_db);
        Transaction transaction(m_db);
        Statement st = m_db.prepare(
            QStringLiteral("INSERT INTO CoDisp (ParentID, Subject, Creater, Info) VALUES (?1, ?2, ?3, ?4)"));
        st.bind(1, parentId).bind(2, subject).bind(3, author).bind(4, sortKey);
        st.run();
        const auto id = static_cast<qint32>(m_db.lastInsertRowId());
        transaction.commit();
        return id;
    });
}

Status NotesStore::deleteDocument(qint32 id)
{
    return storeCall([&] {
        Statement st = m_db.prepare(QStringLiteral("DELETE FROM CoDisp WHERE ID = ?1"));
        st.bind(1, id);
        st.run();
    });
}

Status NotesStore::deleteCategory(qint32 id)
{
    return storeCall([&] {
        requireOpen(m_db);
        Transaction transaction(m_db);
        // The category and every category below it (UNION, not UNION ALL: a damaged store
        // whose parents run in a circle ends the walk instead of looping).
        const QString subtree = QStringLiteral("WITH RECURSIVE subtree(id) AS (SELECT ?1 UNION "
                                               "SELECT c.TypeID FROM CoBoards AS c JOIN subtree ON c.ParentID = "
                                               "subtree.id WHERE c.TypeID <> ?2) ");
        const QString statements[] = {subtree + QStringLiteral("DELETE FROM CoDisp WHERE ParentID IN subtree"),
                                      subtree + QStringLiteral("DELETE FROM CoBoards WHERE TypeID IN subtree")};
        for (const QString &sql : statements) {
            Statement st = m_db.prepare(sql);
            st.bind(1, id).bind(2, rootId);
            st.run();
        }
        removeOrphansNow();
        transaction.commit();
    });
}

Status NotesStore::removeOrphans()
{
    return storeCall([&] { removeOrphansNow(); });
}

void NotesStore::removeOrphansNow()
{
    Statement documents = m_db.prepare(
        QStringLiteral("DELETE FROM CoDisp WHERE ParentID <> ?1 AND ParentID NOT IN (SELECT TypeID FROM CoBoards)"));
    documents.bind(1, rootId);
    documents.run();
    Statement categories = m_db.prepare(QStringLiteral(
        "DELETE FROM CoBoards WHERE ParentID NOT IN (SELECT DISTINCT TypeID FROM CoBoards) AND ParentID <> ?1"));
    categories.bind(1, rootId);
    categories.run();
}

Result<QString> NotesStore::readDocumentSortKey(qint32 id)
{
    return storeCall([&] {
        Statement st = m_db.prepare(QStringLiteral("SELECT Info FROM CoDisp WHERE ID = ?1"));
        st.bind(1, id);
        return st.step() ? st.text(0) : QString();
    });
}

Result<QString> NotesStore::readPassword(NodeKind kind, qint32 id)
{
    return storeCall([&] {
        Statement st =
            m_db.prepare(kind == NodeKind::Category ? QStringLiteral("SELECT Pasd FROM CoBoards WHERE TypeID = ?1")
                                                    : QStringLiteral("SELECT Pasd FROM CoDisp WHERE ID = ?1"));
        st.bind(1, id);
        return st.step() ? st.text(0) : QString();
    });
}

Result<QList<FoundDocument>> NotesStore::searchDocuments(SearchField field, const QString &text)
{
    // The content clause looks in the text table; "+ID" keeps the planner on the tree
    // index, which holds every column read here, instead of the rows and their content.
    const QString contentClause = QStringLiteral("+ID IN (SELECT ID FROM CoDispText WHERE Body LIKE ?1)");
    QString clause;
    switch (field) {
    case SearchField::Subject:
        clause = QStringLiteral("Subject LIKE ?1");
        break;
    case SearchField::Author:
        clause = QStringLiteral("Creater LIKE ?1");
        break;
    case SearchField::Content:
        clause = contentClause;
        break;
    case SearchField::Url:
        clause = QStringLiteral("Url LIKE ?1");
        break;
    case SearchField::All:
        clause = QStringLiteral("Subject LIKE ?1 OR Creater LIKE ?1 OR ") + contentClause +
                 QStringLiteral(" OR Url LIKE ?1");
        break;
    }
    const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
    // SQLite refuses longer LIKE patterns with a message of its own; say it in ours.
    if (pattern.toUtf8().size() > sqlite3_limit(m_db.handle(), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1))
        return Failure{QStringLiteral("搜索内容太长，请缩短后再搜索")};
    return storeCall([&] {
        Statement st = m_db.prepare(QStringLiteral("SELECT ID, ParentID, Subject, Pasd FROM CoDisp WHERE ") + clause +
                                    QStringLiteral(" ORDER BY Info, ID"));
        st.bind(1, pattern);
        QList<FoundDocument> found;
        while (st.step())
            found.append(
                {static_cast<qint32>(st.integer(0)), static_cast<qint32>(st.integer(1)), st.text(2), st.text(3)});
        return found;
    });
}

Result<std::optional<QByteArray>> NotesStore::readContent(qint32 id)
{
    return storeCall([&]() -> std::optional<QByteArray> {
        Statement st = m_db.prepare(QStringLiteral("SELECT Content FROM CoDisp WHERE ID = ?1"));
        st.bind(1, id);
        if (!st.step())
            return std::nullopt;
        return st.blob(0);
    });
}

Result<bool> NotesStore::saveContent(qint32 id, const QByteArray &content, const QString &searchableText)
{
    return storeCall([&] {
        requireOpen(m_db);
        Transaction transaction(m_db);
        Statement update = m_db.prepare(QStringLiteral("UPDATE CoDisp SET Content = ?1 WHERE ID = ?2"));
        update.bindBlob(1, content).bind(2, id);
        update.run();
        if (m_db.changes() == 0)
            return false; // rolled back: nothing was written
        Statement text = m_db.prepare(QStringLiteral("INSERT OR REPLACE INTO CoDispText (ID, Body) VALUES (?1, ?2)"));
        text.bind(1, id).bind(2, searchableText);
        text.run();
        transaction.commit();
        return true;
    });
}

Result<QList<qint32>> NotesStore::documentsWithoutText()
{
    return storeCall([&] {
        // No ORDER BY: in key order SQLite would walk the table's own pages, which hold the
        // start of every document's content; an index of CoDisp holds the keys alone.
        Statement st = m_db.prepare(QStringLiteral(
            "SELECT ID FROM CoDisp AS d WHERE NOT EXISTS (SELECT 1 FROM CoDispText AS t WHERE t.ID = d.ID)"));
        QList<qint32> ids;
        while (st.step())
            ids.append(static_cast<qint32>(st.integer(0)));
        std::sort(ids.begin(), ids.end());
        return ids;
    });
}

Status NotesStore::addMissingTexts(const QList<std::pair<qint32, QString>> &texts)
{
    return storeCall([&] {
        requireOpen(m_db);
        Transaction transaction(m_db);
        // Only for a document that is still there.
        Statement st = m_db.prepare(
            QStringLiteral("INSERT OR IGNORE INTO CoDispText (ID, Body) SELECT ID, ?2 FROM CoDisp WHERE ID = ?1"));
        for (const auto &[id, searchableText] : texts) {
            st.reset();
            st.bind(1, id);
            if (searchableText.isNull())
                st.bindNull(2); // no content: like a NULL column, found by no search
            else
                st.bind(2, searchableText);
            st.run();
        }
        transaction.commit();
    });
}

} // namespace qm
