#include "notes/NotesStore.h"

#include "data/Database.h"
#include "notes/NotesLog.h"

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
    row.info = st.text(4);
    row.canDelete = st.integer(5) != 0;
    row.pasd = st.text(6);
    row.url = st.text(7);
    row.creater = st.text(8);
    return row;
}

DocumentRow readDocument(const Statement &st)
{
    DocumentRow row;
    row.id = static_cast<qint32>(st.integer(0));
    row.creater = st.text(1);
    row.subject = st.text(2);
    row.info = st.text(3);
    row.parentId = static_cast<qint32>(st.integer(4));
    row.picIndex = static_cast<qint32>(st.integer(5));
    row.canDelete = st.integer(6) != 0;
    row.url = st.text(7);
    row.pasd = st.text(8);
    return row;
}

QString columnName(DocumentField field)
{
    switch (field) {
    case DocumentField::Subject:
        return QStringLiteral("Subject");
    case DocumentField::Info:
        return QStringLiteral("Info");
    case DocumentField::Url:
        return QStringLiteral("Url");
    case DocumentField::Creater:
        return QStringLiteral("Creater");
    case DocumentField::Pasd:
        return QStringLiteral("Pasd");
    }
    return {};
}

QString columnName(CategoryField field)
{
    switch (field) {
    case CategoryField::Name:
        return QStringLiteral("Name");
    case CategoryField::Info:
        return QStringLiteral("Info");
    case CategoryField::Url:
        return QStringLiteral("Url");
    case CategoryField::Creater:
        return QStringLiteral("Creater");
    case CategoryField::Pasd:
        return QStringLiteral("Pasd");
    }
    return {};
}

// One transaction on the connection: committed by commit(), rolled back otherwise. Inside
// a transaction the caller opened, it is a savepoint of that transaction.
class Transaction {
public:
    explicit Transaction(Database &db) : m_db(db), m_nested(!sqlite3_get_autocommit(db.handle()))
    {
        m_db.exec(m_nested ? QStringLiteral("SAVEPOINT notes") : QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_db.exec(m_nested ? QStringLiteral("ROLLBACK TO notes; RELEASE notes") : QStringLiteral("ROLLBACK"));
            } catch (const DbError &e) {
                qCWarning(lcNotes) << "rollback failed:" << e.what();
            }
        }
    }
    void commit()
    {
        m_db.exec(m_nested ? QStringLiteral("RELEASE notes") : QStringLiteral("COMMIT"));
        m_done = true;
    }

private:
    Database &m_db;
    bool m_nested;
    bool m_done = false;
};

} // namespace

void NotesStore::prepareSchema()
{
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
}

QList<CategoryRow> NotesStore::readCategories(qint32 parentId)
{
    Statement st = m_db.prepare(QStringLiteral("SELECT ") + categoryColumns +
                                QStringLiteral(" FROM CoBoards WHERE ParentID = ?1 ORDER BY Info, TypeID"));
    st.bind(1, parentId);
    QList<CategoryRow> rows;
    while (st.step())
        rows.append(readCategory(st));
    return rows;
}

QSet<qint32> NotesStore::readParentIds()
{
    Statement st = m_db.prepare(QStringLiteral("SELECT ParentID FROM CoBoards ORDER BY Info, TypeID"));
    QSet<qint32> ids;
    while (st.step())
        ids.insert(static_cast<qint32>(st.integer(0)));
    return ids;
}

QList<DocumentRow> NotesStore::readDocuments(qint32 parentId)
{
    Statement st = m_db.prepare(QStringLiteral("SELECT ") + documentColumns +
                                QStringLiteral(" FROM CoDisp WHERE ParentID = ?1 ORDER BY Info, ID"));
    st.bind(1, parentId);
    QList<DocumentRow> rows;
    while (st.step())
        rows.append(readDocument(st));
    return rows;
}

QList<CategoryRow> NotesStore::readAllCategories()
{
    Statement st = m_db.prepare(QStringLiteral("SELECT ") + categoryColumns +
                                QStringLiteral(" FROM CoBoards ORDER BY ParentID, Info, TypeID"));
    QList<CategoryRow> rows;
    while (st.step())
        rows.append(readCategory(st));
    return rows;
}

QList<DocumentRow> NotesStore::readAllDocuments()
{
    Statement st = m_db.prepare(QStringLiteral("SELECT ") + documentColumns +
                                QStringLiteral(" FROM CoDisp ORDER BY ParentID, Info, ID"));
    QList<DocumentRow> rows;
    while (st.step())
        rows.append(readDocument(st));
    return rows;
}

void NotesStore::renameNode(bool isDocument, qint32 id, const QString &text)
{
    Statement st = m_db.prepare(isDocument ? QStringLiteral("UPDATE CoDisp SET Subject = ?1 WHERE ID = ?2")
                                           : QStringLiteral("UPDATE CoBoards SET Name = ?1 WHERE TypeID = ?2"));
    st.bind(1, text).bind(2, id);
    st.run();
}

bool NotesStore::updateDocumentField(qint32 id, DocumentField field, const QString &value)
{
    try {
        Statement st = m_db.prepare(QStringLiteral("UPDATE CoDisp SET ") + columnName(field) +
                                    QStringLiteral(" = ?1 WHERE ID = ?2"));
        st.bind(1, value).bind(2, id);
        st.run();
        return true;
    } catch (const DbError &e) {
        qCWarning(lcNotes) << "updating a document failed:" << e.what();
        return false;
    }
}

bool NotesStore::updateCategoryField(qint32 id, CategoryField field, const QString &value)
{
    try {
        Statement st = m_db.prepare(QStringLiteral("UPDATE CoBoards SET ") + columnName(field) +
                                    QStringLiteral(" = ?1 WHERE TypeID = ?2"));
        st.bind(1, value).bind(2, id);
        st.run();
        return true;
    } catch (const DbError &e) {
        qCWarning(lcNotes) << "updating a category failed:" << e.what();
        return false;
    }
}

qint32 NotesStore::insertCategory(qint32 parentId, const QString &name, const QString &info, qint32 picIndex)
{
    Statement st =
        m_db.prepare(QStringLiteral("INSERT INTO CoBoards (ParentID, Name, Info, PicIndex) VALUES (?1, ?2, ?3, ?4)"));
    st.bind(1, parentId).bind(2, name).bind(3, info).bind(4, picIndex);
    st.run();
    return static_cast<qint32>(m_db.lastInsertRowId());
}

qint32 NotesStore::insertDocument(qint32 parentId, const QString &subject, const QString &creater, const QString &info)
{
    Statement st =
        m_db.prepare(QStringLiteral("INSERT INTO CoDisp (ParentID, Subject, Creater, Info) VALUES (?1, ?2, ?3, ?4)"));
    st.bind(1, parentId).bind(2, subject).bind(3, creater).bind(4, info);
    st.run();
    // The row just inserted on this connection: the largest ID of the table, without a
    // second statement that another writer could come between.
    return static_cast<qint32>(m_db.lastInsertRowId());
}

void NotesStore::deleteDocumentRow(qint32 id)
{
    Statement st = m_db.prepare(QStringLiteral("DELETE FROM CoDisp WHERE ID = ?1"));
    st.bind(1, id);
    st.run();
}

void NotesStore::deleteCategoryRows(qint32 id)
{
    Transaction transaction(m_db);
    for (const QString &sql : {QStringLiteral("DELETE FROM CoBoards WHERE TypeID = ?1"),
                               QStringLiteral("DELETE FROM CoBoards WHERE ParentID = ?1"),
                               QStringLiteral("DELETE FROM CoDisp WHERE ParentID = ?1")}) {
        Statement st = m_db.prepare(sql);
        st.bind(1, id);
        st.run();
    }
    removeOrphans();
    transaction.commit();
}

void NotesStore::removeOrphans()
{
    m_db.prepare(QStringLiteral("DELETE FROM CoDisp WHERE ParentID <> 1 AND ParentID NOT IN "
                                "(SELECT TypeID FROM CoBoards)"))
        .run();
    m_db.prepare(QStringLiteral("DELETE FROM CoBoards WHERE ParentID NOT IN (SELECT DISTINCT TypeID FROM CoBoards) "
                                "AND ParentID <> 1"))
        .run();
}

QString NotesStore::readDocumentSortKey(qint32 id)
{
    Statement st = m_db.prepare(QStringLiteral("SELECT Info FROM CoDisp WHERE ID = ?1"));
    st.bind(1, id);
    return st.step() ? st.text(0) : QString();
}

QString NotesStore::readPassword(bool isCategory, qint32 id)
{
    Statement st = m_db.prepare(isCategory ? QStringLiteral("SELECT Pasd FROM CoBoards WHERE TypeID = ?1")
                                           : QStringLiteral("SELECT Pasd FROM CoDisp WHERE ID = ?1"));
    st.bind(1, id);
    return st.step() ? st.text(0) : QString();
}

QList<FoundDocument> NotesStore::searchDocuments(SearchField field, const QString &text)
{
    // The content clause looks in the text table; "+ID" keeps the planner on the tree
    // index, which holds every column read here, instead of the rows and their content.
    const QString contentClause = QStringLiteral("+ID IN (SELECT ID FROM CoDispText WHERE Body LIKE ?1)");
    QString clause;
    switch (field) {
    case SearchField::Subject:
        clause = QStringLiteral("Subject LIKE ?1");
        break;
    case SearchField::Creater:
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
        throw DbError(QStringLiteral("搜索内容太长，请缩短后再搜索"));
    Statement st = m_db.prepare(QStringLiteral("SELECT ID, ParentID, Subject, Pasd FROM CoDisp WHERE ") + clause +
                                QStringLiteral(" ORDER BY Info, ID"));
    st.bind(1, pattern);
    QList<FoundDocument> found;
    while (st.step())
        found.append({static_cast<qint32>(st.integer(0)), static_cast<qint32>(st.integer(1)), st.text(2), st.text(3)});
    return found;
}

std::optional<QByteArray> NotesStore::readContent(qint32 id)
{
    Statement st = m_db.prepare(QStringLiteral("SELECT Content FROM CoDisp WHERE ID = ?1"));
    st.bind(1, id);
    if (!st.step())
        return std::nullopt;
    return st.blob(0);
}

bool NotesStore::saveContent(qint32 id, const QByteArray &content, const QString &searchableText)
{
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
}

QList<qint32> NotesStore::documentsWithoutText()
{
    // No ORDER BY: in key order SQLite would walk the table's own pages, which hold the
    // start of every document's content; an index of CoDisp holds the keys alone.
    Statement st = m_db.prepare(QStringLiteral(
        "SELECT ID FROM CoDisp AS d WHERE NOT EXISTS (SELECT 1 FROM CoDispText AS t WHERE t.ID = d.ID)"));
    QList<qint32> ids;
    while (st.step())
        ids.append(static_cast<qint32>(st.integer(0)));
    std::sort(ids.begin(), ids.end());
    return ids;
}

void NotesStore::addMissingText(qint32 id, const QString &searchableText)
{
    // Only for a document that is still there.
    Statement st = m_db.prepare(
        QStringLiteral("INSERT OR IGNORE INTO CoDispText (ID, Body) SELECT ID, ?2 FROM CoDisp WHERE ID = ?1"));
    st.bind(1, id);
    if (searchableText.isNull())
        st.bindNull(2); // no content: like a NULL column, found by no search
    else
        st.bind(2, searchableText);
    st.run();
}

} // namespace qm
