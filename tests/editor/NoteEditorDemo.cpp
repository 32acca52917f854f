// Shows the note editor alone, for trying it by hand:
//   note_editor_demo [note.rtf]
// The note is read from the RTF file (created when missing) and written back to it on
// "保存", when the editor loses the focus and when the window closes, so a change
// survives closing and starting again.
#include "editor/NoteFiles.h"
#include "editor/ui/NoteEditor.h"
#include "richtext/RtfReader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::home().filePath(QStringLiteral("note-demo.rtf"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("笔记编辑器 — ") + path);
    auto *editor = new qm::NoteEditor(&window);
    window.setCentralWidget(editor);
    window.resize(900, 640);

    auto *document = new QTextDocument(&window);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QTextCursor cursor(document);
        qm::readRtf(file.readAll(), cursor);
        document->clearUndoRedoStacks();
        document->setModified(false);
    }
    editor->setDocument(document);

    const auto store = [&] {
        if (!editor->isModified())
            return;
        if (qm::saveNoteFile(*document, path, qm::NoteFileFormat::Rtf)) {
            editor->setModified(false);
            window.statusBar()->showMessage(QStringLiteral("已保存"), 2000);
        } else {
            window.statusBar()->showMessage(QStringLiteral("保存失败"));
        }
    };
    QObject::connect(editor, &qm::NoteEditor::saveRequested, store);
    QObject::connect(editor, &qm::NoteEditor::editingFinished, store);
    QObject::connect(editor, &qm::NoteEditor::imageToolRequested, [&] {
        window.statusBar()->showMessage(QStringLiteral("（此处主窗口会打开图片压缩工具）"), 4000);
    });
    QObject::connect(&app, &QApplication::aboutToQuit, store);

    window.show();
    // QM_DEMO_SCREENSHOT=file.png: saves a picture of the window after a second and ends.
    const QString screenshot = qEnvironmentVariable("QM_DEMO_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        QTimer::singleShot(1000, &window, [&] {
            window.grab().save(screenshot);
            app.quit();
        });
    }
    return app.exec();
}
