#include "notes/ui/OpenNoteSession.h"

#include "editor/ui/NoteEditor.h"

#include "core/Guard.h"
#include "data/AppDatabases.h"
#include "notes/NoteDocumentFormat.h"
#include "notes/NoteTextBackfill.h"
#include "notes/NoteWriter.h"
#include "notes/NotesLog.h"
#include "notes/NotesStore.h"
#include "ui/Prompts.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace qm {

namespace {

const QString sessionMessageCaption = QStringLiteral("消息");

} // namespace

OpenNoteSession::OpenNoteSession(AppDatabases &databases, NoteEditor *editor, QWidget *parent)
    : QObject(parent), m_databases(databases), m_editor(editor), m_parent(parent),
      m_writer(std::make_unique<NoteWriter>())
{
    connect(m_writer.get(), &NoteWriter::saveFailed, this,
            [this](qint32, const QString &reason) { reportFailedSave(reason); });
}

OpenNoteSession::~OpenNoteSession()
{
    guard(
        "saveOnExit", [&] { saveIfModified(); }, lcNotes());
    m_writer.reset(); // writes what is still waiting
    stopTextBackfill();
}

void OpenNoteSession::open(qint32 id)
{
    // A save not yet on disk is the document's latest state.
    std::optional<QByteArray> content = m_writer->pendingContent(id);
    if (!content) {
        Result<std::optional<QByteArray>> stored = NotesStore(m_databases.userDb).readContent(id);
        if (!stored) {
            qCWarning(lcNotes) << "reading document" << id << "failed:" << stored.reason();
            emit statusMessage(QStringLiteral("文档没有打开：") + stored.reason());
            return;
        }
        content = std::move(stored).value();
    }
    if (!content)
        return; // removed elsewhere: the editor stays as it is
    auto *document = new QTextDocument(m_editor);
    document->setDefaultFont(m_editor->textEdit()->font());
    const NoteDocumentFormat::Kind kind = NoteDocumentFormat::read(*content, document);
    const bool readable = kind != NoteDocumentFormat::Kind::Unknown;
    loadDocumentIntoEditor(document, readable);
    m_documentId = id;
    m_readOnlyContent = !readable;
    if (!readable)
        emit statusMessage(QStringLiteral("无法识别此文档的内容格式；为保护原有内容，此文档不能在这里编辑。"));
}

void OpenNoteSession::close()
{
    m_documentId = 0;
    m_readOnlyContent = false;
    loadDocumentIntoEditor(new QTextDocument(m_editor), false);
}

void OpenNoteSession::forget(qint32 id)
{
    m_writer->discard(id);
    if (id == m_documentId)
        close(); // its changes went with it
}

void OpenNoteSession::loadDocumentIntoEditor(QTextDocument *document, bool editable)
{
    document->setModified(false);
    document->setUndoRedoEnabled(true);
    QPointer<QTextDocument> previous = m_editor->document();
    m_editor->setDocument(document);
    m_editor->setReadOnly(!editable);
    m_editor->textEdit()->moveCursor(QTextCursor::Start);
    if (previous && previous != document && previous->parent() == m_editor)
        delete previous.data();
}

QByteArray OpenNoteSession::serializeEditorDocument() const
{
    return NoteDocumentFormat::write(*m_editor->document());
}

QString OpenNoteSession::searchableTextOfEditor() const
{
    return NoteDocumentFormat::searchableText(*m_editor->document());
}

bool OpenNoteSession::isEditorModified() const
{
    return m_editor->isModified();
}

void OpenNoteSession::setEditorModified(bool modified)
{
    m_editor->setModified(modified);
}

void OpenNoteSession::saveIfModified()
{
    if (!isOpen() || m_readOnlyContent || !isEditorModified())
        return;
    if (m_databases.userDb.isOpen())
        m_writer->setDatabasePath(m_databases.userDb.path());
    m_writer->save(m_documentId, serializeEditorDocument(), searchableTextOfEditor());
    setEditorModified(false);
}

bool OpenNoteSession::writePendingSaves()
{
    const bool written = m_writer->flush();
    if (written)
        m_failedSaveReported = false;
    return written;
}

bool OpenNoteSession::saveBeforeClosing()
{
    saveIfModified();
    if (writePendingSaves())
        return true;
    // Quitting loses the edits: like a delete, Enter keeps them.
    return confirmDeletion(QStringLiteral("有文档的修改没能写入数据库，现在退出将丢失这些修改。仍要退出吗？"),
                           sessionMessageCaption, MsgIcon::Question, m_parent);
}

void OpenNoteSession::reportFailedSave(const QString &reason)
{
    // One message for a run of failures (the writer tries again with every save), until
    // everything has been written again.
    if (m_failedSaveReported)
        return;
    m_failedSaveReported = true;
    prompts().message(
        QStringLiteral("文档保存失败：%1\n修改的内容仍保留在程序中，下次保存时会再写入；问题解决之前请不要退出程序。")
            .arg(reason),
        sessionMessageCaption, MsgIcon::Critical, MsgButton::Ok, m_parent);
}

void OpenNoteSession::storeOpened()
{
    m_writer->setDatabasePath(m_databases.userDb.path());
    if (m_backfill && m_backfill->isRunning())
        return;
    const Result<QList<qint32>> missing = NotesStore(m_databases.userDb).documentsWithoutText();
    if (!missing) {
        qCWarning(lcNotes) << "the documents without search text could not be read:" << missing.reason();
        return;
    }
    if (missing->isEmpty())
        return;
    qCInfo(lcNotes) << "filling in the search text of" << missing->size() << "documents";
    m_backfill = std::make_unique<NoteTextBackfill>(m_databases.userDb.path(), *missing);
    m_backfill->start();
}

void OpenNoteSession::waitForTextBackfill()
{
    if (!m_backfill || !m_backfill->isRunning())
        return;
    const QString waiting = QStringLiteral("正在建立全文检索，请稍候······");
    emit statusMessage(waiting);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The window keeps painting and the status bar counts the documents done; what the
    // user types waits until the search runs.
    QEventLoop loop;
    connect(m_backfill.get(), &NoteTextBackfill::progress, &loop, [this, waiting](int done, int total) {
        emit statusMessage(waiting + QStringLiteral(" %1/%2").arg(done).arg(total));
    });
    connect(m_backfill.get(), &NoteTextBackfill::finished, &loop, &QEventLoop::quit);
    if (m_backfill->isRunning())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
}

void OpenNoteSession::stopTextBackfill()
{
    if (!m_backfill)
        return;
    m_backfill->cancel();
    m_backfill.reset(); // waits for the document at hand
}

void OpenNoteSession::storeClosing()
{
    saveIfModified();
    writePendingSaves();
    // What still cannot be written must not land in a database put in its place.
    if (const int lost = m_writer->discardFailed())
        qCWarning(lcNotes) << lost << "unwritten notes given up: the database is being replaced";
    stopTextBackfill();
    close();
}

} // namespace qm
