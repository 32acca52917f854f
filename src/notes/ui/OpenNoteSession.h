#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QTextDocument;
class QWidget;

namespace qm {

class AppDatabases;

class NoteEditor;
class NoteTextBackfill;
class NoteWriter;

// The document open in the notes page's editor, from the moment it is shown until its
// last edit is on disk: reading it (its save still waiting, if any, is its latest state),
// handing its edits to the background writer, telling the user when a write fails, and
// the fill-in of the search text that the content search waits for.
//
// Everything the page does with the editor goes through here, so a richer editor can
// take the QTextEdit's place.
class OpenNoteSession : public QObject {
    Q_OBJECT
public:
    // parent is the page: the messages' parent.
    OpenNoteSession(AppDatabases &databases, NoteEditor *editor, QWidget *parent);
    // However the program ends, an edit still in the editor is written.
    ~OpenNoteSession() override;

    // The document shown, or 0 when none is (a category or nothing is selected).
    qint32 documentId() const { return m_documentId; }
    bool isOpen() const { return m_documentId != 0; }

    // Shows a document in the editor. Nothing changes when it is gone (deleted elsewhere)
    // or cannot be read (the status bar says why).
    void open(qint32 id);
    // Empties the editor, which then takes no typing.
    void close();
    // A document was deleted: its waiting save goes, and the editor lets it go when it
    // shows it.
    void forget(qint32 id);

    // Hands the open document to the writer when it has unsaved changes: the writer puts
    // it on disk without keeping the editor waiting.
    void saveIfModified();
    // Waits until every saved document is on disk; false when some could not be written
    // (the user has been told; the content is kept and tried again).
    bool writePendingSaves();
    // Before the program ends: saves and writes, and when that fails asks whether to end anyway.
    bool saveBeforeClosing();

    // The user database has been (re)opened: the writes go there, and the search text
    // of documents written elsewhere is filled in in the background.
    void storeOpened();
    // The connection is about to close (backup, restore, compaction): writes what is
    // open, gives up what still cannot be written and stops the fill-in.
    void storeClosing();
    // Before a content search: waits for the fill-in, showing its progress.
    void waitForTextBackfill();

    // The editor seam.
    void loadDocumentIntoEditor(QTextDocument *document, bool editable);
    QByteArray serializeEditorDocument() const;
    QString searchableTextOfEditor() const;
    bool isEditorModified() const;
    void setEditorModified(bool modified);

signals:
    // A text for the page's status bar.
    void statusMessage(const QString &text);

private:
    void reportFailedSave(const QString &reason);
    void stopTextBackfill();

    AppDatabases &m_databases;
    NoteEditor *m_editor;
    QWidget *m_parent;
    qint32 m_documentId = 0;
    bool m_readOnlyContent = false;
    bool m_failedSaveReported = false;
    std::unique_ptr<NoteWriter> m_writer;
    std::unique_ptr<NoteTextBackfill> m_backfill;
};

} // namespace qm
