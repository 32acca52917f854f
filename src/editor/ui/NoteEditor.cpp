#include "editor/ui/NoteEditor.h"

#include "core/Guard.h"
#include "editor/ClearFormatting.h"
#include "editor/DocumentSearch.h"
#include "editor/EditorLog.h"
#include "editor/NoteDocument.h"
#include "editor/NotePicture.h"
#include "editor/Speaker.h"
#include "editor/TableSpec.h"
#include "editor/ui/FindDialog.h"
#include "editor/ui/ReplaceDialog.h"
#include "editor/ui/TablePanel.h"
#include "ui/Accessibility.h"
#include "ui/Desktop.h"
#include "ui/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm {

namespace {

constexpr int kToolBarHeight = 28;
constexpr int kButtonWidth = 25;
constexpr int kButtonHeight = 22;
const QPoint kTablePanelPosition(401, 27);
const QSize kTablePanelSize(172, 164);

// Shows a wait cursor while a long command runs.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

NoteEditor::NoteEditor(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("noteEditor"));
    m_emptyDocument = new QTextDocument(this);
    prepareNoteDocument(*m_emptyDocument);
    m_placeholderDocument = new QTextDocument(this);
    m_speaker = new Speaker(this);

    m_textEdit = named(new QTextEdit(this), "textEdit", QStringLiteral("笔记内容"));
    m_textEdit->setFont(normalTextFont());
    m_textEdit->setDocument(m_emptyDocument);
    m_textEdit->setAcceptRichText(true);
    m_textEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    m_textEdit->installEventFilter(this);

    buildToolBar();
    buildContextMenu();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_textEdit, 1);

    tablePanel = new TablePanel(this);
    tablePanel->resize(tablePanel->sizeHint().expandedTo(kTablePanelSize));
    tablePanel->move(kTablePanelPosition);
    tablePanel->hide();
    connect(tablePanel, &TablePanel::insertRequested, this, &NoteEditor::insertTableFromPanel);

    findDialog = new FindDialog(this);
    replaceDialog = new ReplaceDialog(this);
    connect(findDialog, &FindDialog::findNextRequested, this, &NoteEditor::findNext);
    connect(replaceDialog, &ReplaceDialog::findNextRequested, this, &NoteEditor::findNextForReplace);
    connect(replaceDialog, &ReplaceDialog::replaceRequested, this, &NoteEditor::replaceOnce);
    connect(replaceDialog, &ReplaceDialog::replaceAllRequested, this, &NoteEditor::replaceAll);

    connect(m_textEdit, &QTextEdit::customContextMenuRequested, this, &NoteEditor::showContextMenu);
    connect(m_textEdit, &QTextEdit::cursorPositionChanged, this, &NoteEditor::syncParagraphButtons);
    connect(m_textEdit, &QTextEdit::currentCharFormatChanged, this, &NoteEditor::syncTextButtons);
    watchDocument(m_emptyDocument);

    const auto shortcut = [this](const QKeySequence &keys, QToolButton *button) {
        auto *s = new QShortcut(keys, this, [button] {
            if (button->isEnabled())
                button->click();
        });
        s->setContext(Qt::WidgetWithChildrenShortcut);
    };
    shortcut(QKeySequence::Bold, boldButton);
    shortcut(QKeySequence::Italic, italicButton);
    shortcut(QKeySequence::Underline, underlineButton);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_H), replaceButton);
    auto *find = new QShortcut(QKeySequence::Find, this, [this] { showFindDialog(); });
    find->setContext(Qt::WidgetWithChildrenShortcut);
}

NoteEditor::~NoteEditor() = default;

void NoteEditor::buildToolBar()
{
    toolBar = named(new QWidget(this), "toolBar", QStringLiteral("编辑工具栏"));
    toolBar->setFixedHeight(kToolBarHeight);
    toolBar->setMinimumWidth(525 + kButtonWidth + 5);

    const auto button = [this](const char *name, int x, const QString &hint, const char *icon,
                               const QString &accessibleName = {}, int width = kButtonWidth) {
        auto *b = named(new QToolButton(toolBar), name, accessibleName.isEmpty() ? hint : accessibleName);
        b->setToolTip(hint);
        b->setIcon(QIcon(QStringLiteral(":/editor/icons/%1.svg").arg(QLatin1String(icon))));
        b->setIconSize(QSize(16, 16));
        b->setAutoRaise(true);
        // Like the buttons of a tool strip they never take the focus from the text.
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(x, (kToolBarHeight - kButtonHeight) / 2, width, kButtonHeight);
        return b;
    };
    saveButton = button("saveButton", 5, QString(), "save", QStringLiteral("保存"));
    wordProcessorButton = button("wordProcessorButton", 33, QStringLiteral("调用word打开"), "word");
    compactButton = button("compactButton", 62, QStringLiteral("压缩"), "compact");
    replaceButton = button("replaceButton", 91, QStringLiteral("替换"), "replace");
    wideSpacingButton = button("wideSpacingButton", 120, QStringLiteral("1.5行间距"), "spacing-wide");
    normalSpacingButton = button("normalSpacingButton", 149, QStringLiteral("1.0行间距"), "spacing-normal");
    alignLeftButton = button("alignLeftButton", 178, QStringLiteral("居左"), "align-left");
    alignCenterButton = button("alignCenterButton", 207, QStringLiteral("居中"), "align-center");
    alignRightButton = button("alignRightButton", 236, QStringLiteral("居右"), "align-right");
    boldButton = button("boldButton", 265, QStringLiteral("加粗"), "bold");
    italicButton = button("italicButton", 293, QStringLiteral("倾斜"), "italic");
    underlineButton = button("underlineButton", 322, QStringLiteral("下划线"), "underline");
    fontButton = button("fontButton", 351, QStringLiteral("设置字体"), "font");
    fontColorButton = button("fontColorButton", 380, QStringLiteral("字体颜色"), "font-color");
    pictureButton = button("pictureButton", 409, QStringLiteral("插入图片"), "picture");
    imageToolButton = button("imageToolButton", 438, QStringLiteral("图片压缩"), "image-tool", {}, 23);
    tableButton = button("tableButton", 467, QStringLiteral("插入表格"), "table");
    clearFormattingButton = button("clearFormattingButton", 496, QStringLiteral("格式化"), "clear-format");
    undoButton = button("undoButton", 525, QStringLiteral("撤消"), "undo");

    // One of the three alignments is down at a time; pressing the one that is down keeps it down.
    alignmentGroup = new QButtonGroup(this);
    alignmentGroup->setObjectName(QStringLiteral("alignmentGroup"));
    alignmentGroup->setExclusive(true);
    for (QToolButton *b : {alignLeftButton, alignCenterButton, alignRightButton}) {
        b->setCheckable(true);
        alignmentGroup->addButton(b);
    }
    // Bold, italic and underline toggle on their own.
    for (QToolButton *b : {boldButton, italicButton, underlineButton})
        b->setCheckable(true);

    connect(saveButton, &QToolButton::clicked, this, &NoteEditor::save);
    connect(wordProcessorButton, &QToolButton::clicked, this, &NoteEditor::openInWordProcessor);
    connect(compactButton, &QToolButton::clicked, this, &NoteEditor::compactDatabase);
    connect(replaceButton, &QToolButton::clicked, this, &NoteEditor::showReplaceDialog);
    connect(wideSpacingButton, &QToolButton::clicked, this, &NoteEditor::applyWideSpacing);
    connect(normalSpacingButton, &QToolButton::clicked, this, &NoteEditor::applyNormalSpacing);
    for (QToolButton *b : {alignLeftButton, alignCenterButton, alignRightButton})
        connect(b, &QToolButton::clicked, this, &NoteEditor::applyAlignment);
    connect(boldButton, &QToolButton::clicked, this, &NoteEditor::applyBold);
    connect(italicButton, &QToolButton::clicked, this, &NoteEditor::applyItalic);
    connect(underlineButton, &QToolButton::clicked, this, &NoteEditor::applyUnderline);
    connect(fontButton, &QToolButton::clicked, this, &NoteEditor::chooseFont);
    connect(fontColorButton, &QToolButton::clicked, this, &NoteEditor::chooseFontColor);
    connect(pictureButton, &QToolButton::clicked, this, &NoteEditor::insertPicture);
    connect(imageToolButton, &QToolButton::clicked, this, &NoteEditor::openImageTool);
    connect(tableButton, &QToolButton::clicked, this, &NoteEditor::toggleTablePanel);
    connect(clearFormattingButton, &QToolButton::clicked, this, &NoteEditor::clearFormatting);
    connect(undoButton, &QToolButton::clicked, this, &NoteEditor::undo);
}

void NoteEditor::buildContextMenu()
{
    contextMenu = named(new QMenu(this), "contextMenu");
    const auto item = [this](const char *name, const QString &caption, void (NoteEditor::*handler)()) {
        QAction *action = contextMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    fontAction = item("fontAction", QStringLiteral("字体设置(&F)"), &NoteEditor::chooseFont);
    readAloudAction = item("readAloudAction", QStringLiteral("朗读内容"), &NoteEditor::readAloud);
    readAloudAction->setVisible(false);
    contextMenu->addSeparator();
    cutAction = contextMenu->addAction(QStringLiteral("剪切(&X)"));
    cutAction->setObjectName(QStringLiteral("cutAction"));
    connect(cutAction, &QAction::triggered, this, [this] { m_textEdit->cut(); });
    copyAction = contextMenu->addAction(QStringLiteral("复制(&C)"));
    copyAction->setObjectName(QStringLiteral("copyAction"));
    connect(copyAction, &QAction::triggered, this, [this] { m_textEdit->copy(); });
    pasteAction = contextMenu->addAction(QStringLiteral("粘贴(&P)"));
    pasteAction->setObjectName(QStringLiteral("pasteAction"));
    connect(pasteAction, &QAction::triggered, this, [this] { m_textEdit->paste(); });
    contextMenu->addSeparator();
    findAction = item("findAction", QStringLiteral("查找内容"), &NoteEditor::showFindDialog);
    replaceAction = item("replaceAction", QStringLiteral("替换内容"), &NoteEditor::showReplaceDialog);
    selectAllAction = item("selectAllAction", QStringLiteral("全选内容"), &NoteEditor::selectAll);
    selectAllAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
}

QTextDocument *NoteEditor::document() const
{
    return m_textEdit->document();
}

void NoteEditor::setDocument(QTextDocument *document)
{
    if (!document) {
        clear();
        return;
    }
    prepareNoteDocument(*document);
    m_textEdit->setDocument(document);
    m_hasDocument = true;
    watchDocument(document);
    syncParagraphButtons();
    syncTextButtons(m_textEdit->currentCharFormat());
}

void NoteEditor::clear()
{
    m_emptyDocument->clear();
    m_emptyDocument->setModified(false);
    prepareNoteDocument(*m_emptyDocument);
    m_textEdit->setDocument(m_emptyDocument);
    m_hasDocument = false;
    watchDocument(m_emptyDocument);
    syncParagraphButtons();
    syncTextButtons(m_textEdit->currentCharFormat());
}

void NoteEditor::watchDocument(QTextDocument *document)
{
    disconnect(m_modifiedConnection);
    m_modifiedConnection = connect(document, &QTextDocument::modificationChanged, this, &NoteEditor::modifiedChanged);
    emit modifiedChanged(document->isModified());
}

bool NoteEditor::isModified() const
{
    return document()->isModified();
}

void NoteEditor::setModified(bool modified)
{
    document()->setModified(modified);
}

void NoteEditor::setReadOnly(bool readOnly)
{
    m_textEdit->setReadOnly(readOnly);
    for (QToolButton *b : {replaceButton, wideSpacingButton, normalSpacingButton, alignLeftButton, alignCenterButton,
                           alignRightButton, boldButton, italicButton, underlineButton, fontButton, fontColorButton,
                           pictureButton, tableButton, clearFormattingButton, undoButton})
        b->setEnabled(!readOnly);
    for (QAction *a : {fontAction, cutAction, pasteAction, replaceAction})
        a->setEnabled(!readOnly);
    if (readOnly)
        tablePanel->hide();
}

bool NoteEditor::isReadOnly() const
{
    return m_textEdit->isReadOnly();
}

bool NoteEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_textEdit && event->type() == QEvent::FocusOut) {
        // A context menu opening over the text is not leaving it.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            emit editingFinished();
    }
    return QWidget::eventFilter(watched, event);
}

void NoteEditor::showContextMenu(const QPoint &position)
{
    if (!m_contextMenuEnabled)
        return;
    const bool selected = m_textEdit->textCursor().hasSelection();
    cutAction->setEnabled(selected && !isReadOnly());
    copyAction->setEnabled(selected);
    pasteAction->setEnabled(!isReadOnly() && m_textEdit->canPaste());
    contextMenu->popup(m_textEdit->viewport()->mapToGlobal(position));
}

void NoteEditor::syncParagraphButtons()
{
    const Qt::Alignment alignment = m_textEdit->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    QToolButton *down = nullptr;
    if (alignment & Qt::AlignHCenter)
        down = alignCenterButton;
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        down = alignRightButton;
    else if (!(alignment & Qt::AlignJustify))
        down = alignLeftButton; // left, leading or nothing set: Qt lays those out on the left
    if (down)
        down->setChecked(true);
}

void NoteEditor::syncTextButtons(const QTextCharFormat &format)
{
    boldButton->setChecked(format.fontWeight() >= QFont::Bold);
    italicButton->setChecked(format.fontItalic());
    underlineButton->setChecked(format.fontUnderline());
}

void NoteEditor::afterCommand()
{
    m_textEdit->setFocus();
    syncParagraphButtons();
    syncTextButtons(m_textEdit->currentCharFormat());
}

ConversionInputs NoteEditor::currentInputs() const
{
    ConversionInputs inputs;
    if (alignLeftButton->isChecked())
        inputs.alignment = Qt::AlignLeft;
    else if (alignCenterButton->isChecked())
        inputs.alignment = Qt::AlignHCenter;
    else if (alignRightButton->isChecked())
        inputs.alignment = Qt::AlignRight;
    inputs.bold = boldButton->isChecked();
    inputs.italic = italicButton->isChecked();
    inputs.underline = underlineButton->isChecked();
    return inputs;
}

void NoteEditor::convertParagraphs(ParagraphConversion code, const ConversionInputs &inputs)
{
    qm::convertParagraphs(m_textEdit->textCursor(), code, inputs);
}

void NoteEditor::convertText(TextConversion code, const ConversionInputs &inputs)
{
    const QTextCursor cursor = m_textEdit->textCursor();
    const QTextCharFormat typing = qm::convertText(cursor, code, inputs);
    if (!cursor.hasSelection())
        m_textEdit->setCurrentCharFormat(typing);
}

// ---- toolbar commands -----------------------------------------------------------------

void NoteEditor::save()
{
    WaitCursor wait;
    emit saveRequested();
}

void NoteEditor::openInWordProcessor()
{
    if (!m_hasDocument)
        return;
    guard(
        "openInWordProcessor",
        [&] {
            const QString path = wordProcessorFilePath();
            if (!saveNoteFile(*document(), path, NoteFileFormat::Rtf)) {
                qCWarning(lcEditor) << "could not write" << path;
                return;
            }
            if (!openWithDesktop(path))
                qCWarning(lcEditor) << "no program opened" << path;
        },
        lcEditor());
}

void NoteEditor::compactDatabase()
{
    if (!m_compact)
        return;
    Status compacted;
    if (!guard(
            "compactDatabase", [&] { compacted = m_compact(); }, lcEditor()))
        return;
    if (!compacted) {
        qCWarning(lcEditor).noquote() << "compactDatabase failed:" << compacted.reason();
        return;
    }
    showMessage(QStringLiteral("压缩数据库完毕"), this);
}

void NoteEditor::showFindDialog()
{
    m_textEdit->setFocus();
    replaceDialog->close();
    const QTextCursor cursor = m_textEdit->textCursor();
    if (cursor.hasSelection())
        findDialog->setSearchText(searchTextFromSelection(cursor));
    findDialog->show();
    findDialog->raise();
    findDialog->activateWindow();
}

void NoteEditor::showReplaceDialog()
{
    m_textEdit->setFocus();
    findDialog->close();
    const QTextCursor cursor = m_textEdit->textCursor();
    if (cursor.hasSelection())
        replaceDialog->setSearchText(searchTextFromSelection(cursor));
    replaceDialog->show();
    replaceDialog->raise();
    replaceDialog->activateWindow();
}

void NoteEditor::applyWideSpacing()
{
    convertParagraphs(ParagraphConversion::WideSpacing, currentInputs());
    afterCommand();
}

void NoteEditor::applyNormalSpacing()
{
    convertParagraphs(ParagraphConversion::NormalSpacing, currentInputs());
    afterCommand();
}

void NoteEditor::applyAlignment()
{
    convertParagraphs(ParagraphConversion::Alignment, currentInputs());
    afterCommand();
}

void NoteEditor::applyBold()
{
    convertText(TextConversion::Bold, currentInputs());
    afterCommand();
}

void NoteEditor::applyItalic()
{
    convertText(TextConversion::Italic, currentInputs());
    afterCommand();
}

void NoteEditor::applyUnderline()
{
    convertText(TextConversion::Underline, currentInputs());
    afterCommand();
}

void NoteEditor::chooseFont()
{
    const std::optional<QFont> font = prompts().chooseFont(m_textEdit->currentCharFormat().font(), this);
    if (font) {
        ConversionInputs inputs = currentInputs();
        inputs.font = *font;
        convertText(TextConversion::Font, inputs);
    }
    afterCommand();
}

void NoteEditor::chooseFontColor()
{
    const QTextCharFormat current = m_textEdit->currentCharFormat();
    const QColor initial = current.hasProperty(QTextFormat::ForegroundBrush)
                               ? current.foreground().color()
                               : m_textEdit->palette().color(QPalette::Text);
    const std::optional<QColor> color = prompts().chooseColor(initial, this);
    if (color) {
        ConversionInputs inputs = currentInputs();
        inputs.color = *color;
        convertText(TextConversion::Color, inputs);
    }
    afterCommand();
}

void NoteEditor::insertPicture()
{
    const QString path = prompts().openFile(QStringLiteral("插入图像"), QStringLiteral("图片(*.jpg)|*.jpg"), this);
    if (path.isEmpty())
        return;
    insertPictureFile(path);
}

bool NoteEditor::insertPictureFile(const QString &path)
{
    const NotePicture picture = readNotePicture(path);
    if (picture.isNull()) {
        prompts().message(QStringLiteral("无法从文件中读取图片") + path, QStringLiteral("错误"), MsgIcon::Critical,
                          MsgButton::Ok, this);
        return false;
    }
    if (!pictureFitsInNote(picture.bytes.size())) {
        showMessage(QStringLiteral("导入图片超过100KB请压缩\r\n减小图片大小再导入！"), this);
        emit imageToolRequested();
        return false;
    }
    QTextCursor cursor = m_textEdit->textCursor();
    insertNotePicture(cursor, picture);
    m_textEdit->setTextCursor(cursor);
    m_textEdit->setFocus();
    return true;
}

void NoteEditor::openImageTool()
{
    emit imageToolRequested();
}

void NoteEditor::toggleTablePanel()
{
    if (tablePanel->isVisible()) {
        tablePanel->hide();
        return;
    }
    tablePanel->show();
    tablePanel->raise();
    tablePanel->rowsEdit->setFocus();
}

void NoteEditor::insertTableFromPanel()
{
    const std::optional<TableSpec> spec = parseTableSpec(tablePanel->fields());
    if (!spec)
        return; // the panel stays open so the numbers can be corrected
    m_textEdit->setFocus();
    QTextCursor cursor = m_textEdit->textCursor();
    insertTable(cursor, *spec, palette().color(QPalette::WindowText), palette().color(QPalette::Mid));
    m_textEdit->setTextCursor(cursor);
    tablePanel->hide();
}

void NoteEditor::editOffScreen(const std::function<void()> &edit)
{
    QTextDocument *shown = document();
    const int vertical = m_textEdit->verticalScrollBar()->value();
    const bool updates = m_textEdit->updatesEnabled();
    m_textEdit->setUpdatesEnabled(false);
    m_textEdit->setDocument(m_placeholderDocument);
    shown->setDocumentLayout(nullptr);
    const auto restore = qScopeGuard([&] {
        m_textEdit->setDocument(shown);
        m_textEdit->verticalScrollBar()->setValue(vertical);
        m_textEdit->setUpdatesEnabled(updates);
    });
    edit();
}

void NoteEditor::clearFormatting()
{
    {
        WaitCursor wait;
        QTextDocument *doc = document();
        editOffScreen([doc] { qm::clearFormatting(*doc); });
        // The caret goes to the top, with nothing selected: to show a selection of the
        // whole note Qt would lay out all of it at once, which takes most of a second on
        // a long note.
        m_textEdit->moveCursor(QTextCursor::Start);
    }
    afterCommand();
}

void NoteEditor::undo()
{
    m_textEdit->undo();
    afterCommand();
}

void NoteEditor::readAloud()
{
    const QTextCursor cursor = m_textEdit->textCursor();
    if (!cursor.hasSelection()) {
        prompts().message(QStringLiteral("请选择你要朗读的内容"), QStringLiteral("提示信息"), MsgIcon::None,
                          MsgButton::Ok, this);
        return;
    }
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    m_speaker->say(text);
}

void NoteEditor::selectAll()
{
    m_textEdit->selectAll();
    m_textEdit->viewport()->update();
}

// ---- find and replace -----------------------------------------------------------------

void NoteEditor::findNext()
{
    const QTextCursor found = findText(m_textEdit->textCursor(), findDialog->searchText(), findDialog->options());
    if (found.isNull()) {
        prompts().message(QStringLiteral("找不到字符串"), QStringLiteral("查找"), MsgIcon::Information, MsgButton::Ok,
                          findDialog);
        return;
    }
    m_textEdit->setTextCursor(found);
    m_textEdit->ensureCursorVisible();
}

void NoteEditor::findNextForReplace()
{
    const QTextCursor found = findText(m_textEdit->textCursor(), replaceDialog->searchText(), replaceDialog->options());
    if (found.isNull()) {
        prompts().message(QStringLiteral("找不到字符串"), QStringLiteral("查找和替换"), MsgIcon::Information,
                          MsgButton::Ok, replaceDialog);
        return;
    }
    m_textEdit->setTextCursor(found);
    m_textEdit->ensureCursorVisible();
}

void NoteEditor::replaceOnce()
{
    if (isReadOnly())
        return;
    const SearchOptions options = replaceDialog->options();
    QTextCursor cursor = m_textEdit->textCursor();
    if (selectionMatches(cursor, replaceDialog->searchText(), options.matchCase)) {
        replaceSelection(cursor, replaceDialog->replacementText());
        m_textEdit->setTextCursor(cursor);
    }
    findNextForReplace();
}

void NoteEditor::replaceAll()
{
    if (isReadOnly())
        return;
    QTextCursor cursor = m_textEdit->textCursor();
    int count = 0;
    {
        WaitCursor wait;
        count = qm::replaceAll(cursor, replaceDialog->searchText(), replaceDialog->replacementText(),
                               replaceDialog->options());
    }
    m_textEdit->setTextCursor(cursor);
    m_textEdit->ensureCursorVisible();
    prompts().message(QStringLiteral("找到并替换了 %1 处内容").arg(count), QStringLiteral("替换"), MsgIcon::Information,
                      MsgButton::Ok, replaceDialog);
}

// ---- export and import ----------------------------------------------------------------

bool NoteEditor::saveDocumentTo(const QString &path, NoteFileFormat format)
{
    WaitCursor wait;
    return saveNoteFile(*document(), path, format);
}

void NoteEditor::saveAs(const QString &proposedName)
{
    const SaveFileChoice choice =
        prompts().saveFileAs(QStringLiteral("另存为"), QStringLiteral("RTF文档(*.rtf)|*.rtf|Text文本(*.txt)|*.txt|"),
                             proposedName, QStringLiteral("rtf"), this);
    if (choice.path.isEmpty())
        return;
    bool saved = false;
    guard(
        "saveAs",
        [&] {
            const std::optional<NoteFileFormat> format = chosenSaveFormat(choice.path, choice.filterIndex);
            saved = format && saveDocumentTo(choice.path, *format);
        },
        lcEditor());
    if (!saved)
        prompts().message(QStringLiteral("保存错误"), QStringLiteral("错误"), MsgIcon::None, MsgButton::Ok, this);
}

void NoteEditor::importDocument()
{
    const QString path =
        prompts().openFile(QStringLiteral("打开笔记文件"), QStringLiteral("支持文件(*.rtf;*.txt)|*.rtf;*.txt"), this);
    if (path.isEmpty())
        return;
    importFile(path);
}

ImportOutcome NoteEditor::importFile(const QString &path)
{
    if (isReadOnly())
        return ImportOutcome::NotSupported;
    ImportOutcome outcome = ImportOutcome::Unreadable;
    QTextCursor cursor = m_textEdit->textCursor();
    {
        WaitCursor wait;
        QFileInfo file(path);
        // Files that will be refused are refused without taking the note off the screen.
        if (file.size() > kMaxImportBytes || !file.isReadable()) {
            guard(
                "importFile", [&] { outcome = importNoteFile(cursor, path); }, lcEditor());
        } else {
            editOffScreen([&] {
                guard(
                    "importFile", [&] { outcome = importNoteFile(cursor, path); }, lcEditor());
            });
        }
    }
    switch (outcome) {
    case ImportOutcome::RtfTooLarge:
        showMessage(QStringLiteral("导入文档超过5M建议另存为TXT格式\r\n文档再导入或分成多个文档导入。"), this);
        break;
    case ImportOutcome::TextTooLarge:
        showMessage(QStringLiteral("导入文档超过5M建议分成多个文档导入"), this);
        break;
    case ImportOutcome::Imported:
        m_textEdit->moveCursor(QTextCursor::Start);
        m_textEdit->verticalScrollBar()->setValue(0);
        m_textEdit->setFocus();
        emit documentImported();
        break;
    case ImportOutcome::Unreadable:
    case ImportOutcome::NotSupported:
        break;
    }
    return outcome;
}

} // namespace qm
