#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace qm {

class Database;

// A row of CoBoards, one category.
struct CategoryRow {
    qint32 typeId = 0;
    qint32 parentId = 0;
    QString name;
    qint32 picIndex = 0;
    QString info;
    bool canDelete = true;
    QString pasd;
    QString url;
    QString creater;
};

// A row of CoDisp without its content, one document.
struct DocumentRow {
    qint32 id = 0;
    QString creater;
    QString subject;
    QString info;
    qint32 parentId = 0;
    qint32 picIndex = 0;
    bool canDelete = true;
    QString url;
    QString pasd;
};

// A document found by a search.
struct FoundDocument {
    qint32 id = 0;
    qint32 parentId = 0;
    QString subject;
    QString pasd;
};

// The columns a search looks in; All is subject, author, content and address together.
enum class SearchField { Subject, Creater, Content, Url, All };
// The columns the notes page updates one at a time.
enum class DocumentField { Subject, Info, Url, Creater, Pasd };
enum class CategoryField { Name, Info, Url, Creater, Pasd };

// The notes' categories (CoBoards) and documents (CoDisp) in the user database.
//
// Every value is bound, so quotes, % and _ are stored as typed; a search text goes into
// a LIKE pattern as typed, so % and _ act as wildcards. Failures throw DbError, except
// the two field updates, which report them through their result.
//
// A document's content is read when it is opened and written when it is saved; nothing
// else reads it. Its visible text is kept beside it in CoDispText, written in the same
// transaction, and the content search looks there rather than in the stored markup.
class NotesStore {
public:
    explicit NotesStore(Database &db) : m_db(db) {}

    // Creates what a user database from elsewhere may lack: the text table with the
    // triggers that keep it in step with CoDisp, and the index that serves the tree and
    // the searches without reading documents. Idempotent.
    void prepareSchema();

    // The child categories of a parent, in display order (Info, TypeID).
    QList<CategoryRow> readCategories(qint32 parentId);
    // The keys that are some category's parent: a category has subcategories when its
    // key is among them.
    QSet<qint32> readParentIds();
    // The documents of a category, in display order (Info, ID).
    QList<DocumentRow> readDocuments(qint32 parentId);
    // Every category and every document, each list ordered by parent, then display order:
    // what a full build of the tree reads, in two statements.
    QList<CategoryRow> readAllCategories();
    QList<DocumentRow> readAllDocuments();

    void renameNode(bool isDocument, qint32 id, const QString &text);
    // False when the statement failed (the caller tells the user); nothing is written then.
    bool updateDocumentField(qint32 id, DocumentField field, const QString &value);
    bool updateCategoryField(qint32 id, CategoryField field, const QString &value);
    // Returns the new category's key.
    qint32 insertCategory(qint32 parentId, const QString &name, const QString &info, qint32 picIndex);
    // Returns the new document's key.
    qint32 insertDocument(qint32 parentId, const QString &subject, const QString &creater, const QString &info);
    void deleteDocumentRow(qint32 id);
    // The category, its direct subcategories and documents, then one orphan sweep; all or nothing.
    void deleteCategoryRows(qint32 id);
    // Removes the documents, then the categories, whose parent is neither the root nor an
    // existing category: one level per call.
    void removeOrphans();
    // The document's Info; empty when there is no such document.
    QString readDocumentSortKey(qint32 id);
    // The stored form of a password as the table holds it; empty when none (or no row).
    QString readPassword(bool isCategory, qint32 id);

    // Documents whose column contains text, in display order (Info, ID); protected
    // documents are included (with their Pasd) so the caller can tell "none" from "only
    // protected ones". A text too long for a LIKE pattern throws DbError with a message
    // for the user.
    QList<FoundDocument> searchDocuments(SearchField field, const QString &text);

    // The stored content; nullopt when there is no such document, an empty array when
    // it has none.
    std::optional<QByteArray> readContent(qint32 id);
    // Writes the content and its visible text in one transaction. False when there is no
    // such document (deleted elsewhere); throws when the write fails.
    bool saveContent(qint32 id, const QByteArray &content, const QString &searchableText);

    // Documents without a row in the text table (stores written elsewhere).
    QList<qint32> documentsWithoutText();
    // Fills in a missing text row; one that is there (written by a save) wins. A null
    // text (a document without content) is stored as NULL, which no search finds.
    void addMissingText(qint32 id, const QString &searchableText);

private:
    Database &m_db;
};

} // namespace qm
