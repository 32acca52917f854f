#pragma once

#include "core/Result.h"
#include "notes/NoteNodeData.h"
#include "notes/NotePicture.h"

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
    QString sortKey; // Info
    bool canDelete = true;
    QString storedPassword; // Pasd
    QString url;
    QString author; // Creater
};

// A row of CoDisp without its content, one document.
struct DocumentRow {
    qint32 id = 0;
    QString author; // Creater
    QString subject;
    QString sortKey; // Info
    qint32 parentId = 0;
    qint32 picIndex = 0;
    bool canDelete = true;
    QString url;
    QString storedPassword; // Pasd
};

// A document found by a search.
struct FoundDocument {
    qint32 id = 0;
    qint32 parentId = 0;
    QString subject;
    QString storedPassword;
};

// The columns a search looks in; All is subject, author, content and address together.
enum class SearchField { Subject, Author, Content, Url, All };
// The columns the notes page updates one at a time.
enum class DocumentField { Subject, SortKey, Url, Author, StoredPassword };
enum class CategoryField { Name, SortKey, Url, Author, StoredPassword };

// The notes' categories (CoBoards) and documents (CoDisp) in the user database.
//
// Every value is bound, so quotes, % and _ are stored as typed; a search text goes into
// a LIKE pattern as typed, so % and _ act as wildcards. Every method answers with a
// Result: what it read, or why the database refused.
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
    Status prepareSchema();

    // The child categories of a parent, in display order (Info, TypeID).
    Result<QList<CategoryRow>> readCategories(qint32 parentId);
    // The keys that are some category's parent: a category has subcategories when its
    // key is among them.
    Result<QSet<qint32>> readParentIds();
    // The documents of a category, in display order (Info, ID).
    Result<QList<DocumentRow>> readDocuments(qint32 parentId);
    // Every category and every document, each list ordered by parent, then display order:
    // what a full build of the tree reads, in two statements.
    Result<QList<CategoryRow>> readAllCategories();
    Result<QList<DocumentRow>> readAllDocuments();

    // The name of a category or the subject of a document.
    Status rename(NodeKind kind, qint32 id, const QString &text);
    Status updateDocumentField(qint32 id, DocumentField field, const QString &value);
    Status updateCategoryField(qint32 id, CategoryField field, const QString &value);
    // The new row's key, taken by the insert itself.
    Result<qint32> insertCategory(qint32 parentId, const QString &name, const QString &sortKey,
                                  qint32 picIndex = ClosedFolderPicture);
    Result<qint32> insertDocument(qint32 parentId, const QString &subject, const QString &author,
                                  const QString &sortKey);
    Status deleteDocument(qint32 id);
    // The category with every category and document below it, then one orphan sweep;
    // all or nothing.
    Status deleteCategory(qint32 id);
    // Removes the documents, then the categories, whose parent is neither the root nor an
    // existing category: one level per call.
    Status removeOrphans();
    // The document's Info; empty when there is no such document.
    Result<QString> readDocumentSortKey(qint32 id);
    // The stored form of a password as the table holds it; empty when none (or no row).
    Result<QString> readPassword(NodeKind kind, qint32 id);

    // Documents whose column contains text, in display order (Info, ID); protected
    // documents are included (with their Pasd) so the caller can tell "none" from "only
    // protected ones". A text too long for a LIKE pattern fails with a reason for the user.
    Result<QList<FoundDocument>> searchDocuments(SearchField field, const QString &text);

    // The stored content; nullopt when there is no such document, an empty array when
    // it has none.
    Result<std::optional<QByteArray>> readContent(qint32 id);
    // Writes the content and its visible text in one transaction. False when there is no
    // such document (deleted elsewhere); nothing is written then.
    Result<bool> saveContent(qint32 id, const QByteArray &content, const QString &searchableText);

    // Documents without a row in the text table (stores written elsewhere).
    Result<QList<qint32>> documentsWithoutText();
    // Fills in the missing text rows of a batch of documents in one transaction; a row
    // that is there (written by a save) wins. A null text (a document without content) is
    // stored as NULL, which no search finds.
    Status addMissingTexts(const QList<std::pair<qint32, QString>> &texts);

private:
    void removeOrphansNow();

    Database &m_db;
};

} // namespace qm
