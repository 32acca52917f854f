#pragma once

#include "core/Result.h"
#include "editor/FormatConversion.h"
#include "editor/NoteFiles.h"

#include <QWidget>

#include <functional>

class QAction;
class QButtonGroup;
class QMenu;
class QTextDocument;
class QTextEdit;
class QToolButton;

namespace qm {

class FindDialog;
class ReplaceDialog;
class Speaker;
class TablePanel;

// The rich-text editor of a note: a toolbar over a QTextEdit, the editor's context menu,
// the table panel and the find and replace dialogs.
//
// The notes page owns the documents: it shows one with setDocument() and stores it when
// the editor asks (saveRequested, editingFinished) or when it switches documents. With no
// document shown (clear()), the editor shows an empty page and commands that hand the
// document on (word processor, import) do nothing.
class NoteEditor : public QWidget {
    Q_OBJECT
public:
    explicit NoteEditor(QWidget *parent = nullptr);
    ~NoteEditor() override;

    QTextEdit *textEdit() const { return m_textEdit; }
    QTextDocument *document() const;
    // Shows document (not taken over: the caller keeps it alive while it is shown).
    void setDocument(QTextDocument *document);
    // Shows no document: an empty page of the editor's own.
    void clear();
    bool hasDocument() const { return m_hasDocument; }

    bool isModified() const;
    void setModified(bool modified);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    // The notes page lets the context menu open only while a node of its tree is selected.
    void setContextMenuEnabled(bool enabled) { m_contextMenuEnabled = enabled; }
    // What "压缩" runs: the compaction of the user database, done or why not.
    void setDatabaseCompaction(std::function<Status()> compact) { m_compact = std::move(compact); }

    // Toolbar and menu commands.
    void save();
    void openInWordProcessor();
    void compactDatabase();
    void showFindDialog();
    void showReplaceDialog();
    void applyWideSpacing();
    void applyNormalSpacing();
    void applyAlignment();
    void applyBold();
    void applyItalic();
    void applyUnderline();
    void chooseFont();
    void chooseFontColor();
    void insertPicture();
    // Inserts the picture file at the caret, or refuses it with the user told why.
    bool insertPictureFile(const QString &path);
    void openImageTool();
    void toggleTablePanel();
    void insertTableFromPanel();
    void clearFormatting();
    void undo();
    void readAloud();
    void selectAll();

    // Find and replace, as the dialogs' buttons run them.
    void findNext();
    void findNextForReplace();
    void replaceOnce();
    void replaceAll();

    // Export and import (the notes tree's "另存为" and "导入文档").
    void saveAs(const QString &proposedName);
    bool saveDocumentTo(const QString &path, NoteFileFormat format);
    void importDocument();
    ImportOutcome importFile(const QString &path);

    // Sends a paragraph or text conversion to the selection, as the toolbar does.
    void convertParagraphs(ParagraphConversion code, const ConversionInputs &inputs);
    void convertText(TextConversion code, const ConversionInputs &inputs);
    // What the toolbar's buttons say now.
    ConversionInputs currentInputs() const;

    // Toolbar, left to right.
    QWidget *toolBar;
    QToolButton *saveButton;
    QToolButton *wordProcessorButton;
    QToolButton *compactButton;
    QToolButton *replaceButton;
    QToolButton *wideSpacingButton;
    QToolButton *normalSpacingButton;
    QToolButton *alignLeftButton;
    QToolButton *alignCenterButton;
    QToolButton *alignRightButton;
    QToolButton *boldButton;
    QToolButton *italicButton;
    QToolButton *underlineButton;
    QToolButton *fontButton;
    QToolButton *fontColorButton;
    QToolButton *pictureButton;
    QToolButton *imageToolButton;
    QToolButton *tableButton;
    QToolButton *clearFormattingButton;
    QToolButton *undoButton;
    QButtonGroup *alignmentGroup;

    // The editor's context menu.
    QMenu *contextMenu;
    QAction *fontAction;
    QAction *readAloudAction;
    QAction *cutAction;
    QAction *copyAction;
    QAction *pasteAction;
    QAction *findAction;
    QAction *replaceAction;
    QAction *selectAllAction;

    TablePanel *tablePanel;
    FindDialog *findDialog;
    ReplaceDialog *replaceDialog;

signals:
    void modifiedChanged(bool modified);
    // "保存" was pressed: store the document now.
    void saveRequested();
    // The editor lost the keyboard focus: store pending changes.
    void editingFinished();
    // A picture was too large for a note: open the image tool so the user can shrink it.
    void imageToolRequested();
    // A file's content replaced the document.
    void documentImported();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolBar();
    void buildContextMenu();
    void showContextMenu(const QPoint &position);
    void watchDocument(QTextDocument *document);
    void syncParagraphButtons();
    void syncTextButtons(const QTextCharFormat &format);
    void afterCommand();
    // Runs an edit that touches the whole document with the document taken off the screen
    // and its layout dropped, so the edit does not lay out the whole note on the spot:
    // shown again, the note is laid out from the top, the visible part first.
    void editOffScreen(const std::function<void()> &edit);

    QTextEdit *m_textEdit;
    QTextDocument *m_emptyDocument;
    QTextDocument *m_placeholderDocument;
    Speaker *m_speaker;
    std::function<Status()> m_compact;
    bool m_hasDocument = false;
    bool m_contextMenuEnabled = true;
    QMetaObject::Connection m_modifiedConnection;
};

} // namespace qm
