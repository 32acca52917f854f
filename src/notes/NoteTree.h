#pragma once

#include "core/Result.h"
#include "notes/NoteNodeData.h"
#include "notes/NotesStore.h"

#include <QHash>
#include <QList>
#include <QString>

namespace qm {

// A node of the notes tree as the logic builds it: its label, its record and its
// children in display order. The page draws it; nothing here knows of widgets.
struct NoteTreeNode {
    QString label;
    NoteNodeData data;
    QList<NoteTreeNode> children;
};

// Every category and document of a store, read in two statements: what a full build
// needs, read wherever it suits (the background refresh reads it on a thread of its own).
struct NoteTreeRows {
    QList<CategoryRow> categories;
    QList<DocumentRow> documents;

    static Result<NoteTreeRows> read(NotesStore &store);
    // On a connection of its own to the database at path.
    static Result<NoteTreeRows> read(const QString &databasePath);
};

// The deepest category nesting a build follows; only a damaged store goes deeper.
constexpr int maxNoteTreeDepth = 256;

// Builds the notes tree from the rows of CoBoards and CoDisp.
//
// Below every category come its documents, then its subcategories, each group in the
// order of its sort keys. A category that would be its own ancestor (its key is its
// parent's, or the root's) is left out, and the nesting ends at maxNoteTreeDepth, so a
// damaged store never makes the build loop. Protected categories and documents come
// locked; the rest unlocked (documents are unlocked when they are opened).
class NoteTreeBuilder {
public:
    // The root "用药笔记" with everything below it.
    static NoteTreeNode buildTree(NoteTreeRows rows);
    static Result<NoteTreeNode> buildTree(NotesStore &store);

    // What a reload puts below a category: its subcategories first, then its documents.
    // From the store, one statement per category (a reload usually covers a small part);
    // or from rows read before.
    static Result<QList<NoteTreeNode>> buildChildren(NotesStore &store, qint32 parentId);
    static QList<NoteTreeNode> buildChildren(NoteTreeRows rows, qint32 parentId);

    // The records of rows of CoBoards and CoDisp.
    static NoteNodeData categoryData(const CategoryRow &row);
    static NoteNodeData documentData(const DocumentRow &row);
};

// The label of the tree's root.
QString noteTreeRootLabel();

} // namespace qm
