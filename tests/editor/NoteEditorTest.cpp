#include "editor/ui/NoteEditor.h"

#include "editor/NoteFiles.h"
#include "editor/ui/ColorListBox.h"
#include "editor/ui/FindDialog.h"
#include "editor/ui/ReplaceDialog.h"
#include "editor/ui/TablePanel.h"
#include "support/DesktopRecorder.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace qm;

using qm::test::DesktopRecorder;

namespace {

// A JPEG file of exactly size bytes: a small picture padded after its end marker.
QString jpegOfSize(const QString &path, qint64 size)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

class NoteEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor = std::make_unique<NoteEditor>();
        editor->resize(800, 500);
        document = std::make_unique<QTextDocument>();
        document->setPlainText(QStringLiteral("阿司匹林 aspirin tablets\nsecond paragraph"));
        document->setModified(false);
        editor->setDocument(document.get());
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    }
    void TearDown() override
    {
        editor.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void select(int from, int to)
    {
        QTextCursor c(editor->document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        editor->textEdit()->setTextCursor(c);
    }
    QTextCharFormat formatAt(int position) const
    {
        QTextCursor c(editor->document());
        c.setPosition(position + 1);
        return c.charFormat();
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    ScopedScriptedPrompts prompts;
    QTemporaryDir dir;
    std::unique_ptr<QTextDocument> document;
    std::unique_ptr<NoteEditor> editor;
};

} // namespace

TEST_F(NoteEditorTest, ToolbarButtonsInTheirPlacesWithHintsAndIcons)
{
    const struct {
        QToolButton *button;
        const char *name;
        int x;
        const char16_t *hint;
    } buttons[] = {
        {editor->saveButton, "saveButton", 5, u""},
        {editor->wordProcessorButton, "wordProcessorButton", 33, u"调用word打开"},
        {editor->compactButton, "compactButton", 62, u"压缩"},
        {editor->replaceButton, "replaceButton", 91, u"替换"},
        {editor->wideSpacingButton, "wideSpacingButton", 120, u"1.5行间距"},
        {editor->normalSpacingButton, "normalSpacingButton", 149, u"1.0行间距"},
        {editor->alignLeftButton, "alignLeftButton", 178, u"居左"},
        {editor->alignCenterButton, "alignCenterButton", 207, u"居中"},
        {editor->alignRightButton, "alignRightButton", 236, u"居右"},
        {editor->boldButton, "boldButton", 265, u"加粗"},
        {editor->italicButton, "italicButton", 293, u"倾斜"},
        {editor->underlineButton, "underlineButton", 322, u"下划线"},
        {editor->fontButton, "fontButton", 351, u"设置字体"},
        {editor->fontColorButton, "fontColorButton", 380, u"字体颜色"},
        {editor->pictureButton, "pictureButton", 409, u"插入图片"},
        {editor->imageToolButton, "imageToolButton", 438, u"图片压缩"},
        {editor->tableButton, "tableButton", 467, u"插入表格"},
        {editor->clearFormattingButton, "clearFormattingButton", 496, u"格式化"},
        {editor->undoButton, "undoButton", 525, u"撤消"},
    };
    for (const auto &b : buttons) {
        EXPECT_EQ(b.button->objectName(), QString::fromLatin1(b.name));
        EXPECT_EQ(b.button->x(), b.x) << b.name;
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf16(b.hint)) << b.name;
        EXPECT_FALSE(b.button->icon().pixmap(16, 16).isNull()) << b.name;
        EXPECT_FALSE(b.button->accessibleName().isEmpty()) << b.name;
        EXPECT_EQ(b.button->focusPolicy(), Qt::NoFocus) << b.name;
    }
    EXPECT_EQ(editor->imageToolButton->width(), 23);
    EXPECT_EQ(editor->toolBar->height(), 28);
    EXPECT_TRUE(editor->alignmentGroup->exclusive());

    QDir().mkpath(QStringLiteral(QM_TEST_ARTIFACTS));
    editor->grab().save(QDir(QStringLiteral(QM_TEST_ARTIFACTS)).filePath(QStringLiteral("note-editor.png")));
}

TEST_F(NoteEditorTest, BoldItalicUnderlineToggleAndFollowTheCaret)
{
    select(0, 4);
    editor->boldButton->click();
    EXPECT_EQ(formatAt(0).fontWeight(), QFont::Bold);
    EXPECT_TRUE(editor->boldButton->isChecked());
    editor->italicButton->click();
    editor->underlineButton->click();
    EXPECT_TRUE(formatAt(2).fontItalic());
    EXPECT_TRUE(formatAt(2).fontUnderline());

    select(6, 10); // plain text: the buttons come up
    EXPECT_FALSE(editor->boldButton->isChecked());
    EXPECT_FALSE(editor->italicButton->isChecked());
    select(1, 3);
    EXPECT_TRUE(editor->boldButton->isChecked());
    editor->boldButton->click(); // up again: bold off
    EXPECT_NE(formatAt(1).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(0).fontWeight(), QFont::Bold) << "only the selection changes";

    QTest::keyClick(editor->textEdit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(formatAt(1).fontWeight(), QFont::Bold) << "undo";
}

TEST_F(NoteEditorTest, AlignmentGroupAndLineSpacing)
{
    select(0, 0);
    EXPECT_TRUE(editor->alignLeftButton->isChecked()) << "a left paragraph sets the left button down";
    editor->alignCenterButton->click();
    EXPECT_EQ(editor->document()->begin().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_FALSE(editor->alignLeftButton->isChecked());
    editor->alignCenterButton->click();
    EXPECT_TRUE(editor->alignCenterButton->isChecked()) << "pressing the button that is down keeps it down";

    QTextCursor justify(editor->document()->lastBlock());
    QTextBlockFormat f;
    f.setAlignment(Qt::AlignJustify);
    justify.setBlockFormat(f);
    editor->textEdit()->setTextCursor(justify);
    EXPECT_TRUE(editor->alignCenterButton->isChecked()) << "a justified paragraph changes no button";

    select(0, editor->document()->characterCount() - 1);
    editor->normalSpacingButton->click();
    EXPECT_EQ(editor->document()->begin().blockFormat().lineHeight(), 130);
    EXPECT_EQ(editor->document()->lastBlock().blockFormat().lineHeight(), 130);
    editor->wideSpacingButton->click();
    EXPECT_EQ(editor->document()->lastBlock().blockFormat().lineHeight(), 180);
}

TEST_F(NoteEditorTest, FontAndColourDialogs)
{
    select(0, 4);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSize(18);
    prompts->answerFont(font);
    editor->fontButton->click();
    EXPECT_EQ(formatAt(1).fontPointSize(), 18);
    ASSERT_EQ(prompts->records().size(), 1);
    EXPECT_EQ(prompts->records()[0].kind, ScriptedPrompts::Kind::Font);

    prompts->answerColor(QColor(Qt::red));
    editor->fontColorButton->click();
    EXPECT_EQ(formatAt(1).foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(editor->textEdit()->hasFocus());

    editor->fontColorButton->click(); // cancelled: nothing changes
    EXPECT_EQ(formatAt(1).foreground().color(), QColor(Qt::red));

    prompts->answerFont(QFont(QStringLiteral("Noto Serif CJK SC"), 9));
    editor->fontAction->trigger();
    EXPECT_EQ(formatAt(1).fontPointSize(), 9) << "the menu's font item does what the button does";
}

TEST_F(NoteEditorTest, TablePanelInsertsOrLeavesBadNumbersAlone)
{
    editor->tableButton->click();
    TablePanel *panel = editor->tablePanel;
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(401, 27));
    EXPECT_EQ(panel->rowsEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(panel->columnsEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(panel->widthEdit->text(), QStringLiteral("默认"));
    EXPECT_EQ(panel->marginEdit->text(), QStringLiteral("10"));
    EXPECT_EQ(panel->styleBox->currentText(), QStringLiteral("虚线"));
    EXPECT_EQ(panel->colorBox->color(), editor->palette().color(QPalette::Button));
    EXPECT_EQ(panel->widthEdit->maxLength(), 4);
    editor->grab().save(
        QDir(QStringLiteral(QM_TEST_ARTIFACTS)).filePath(QStringLiteral("note-editor-table-panel.png")));

    const QString before = editor->document()->toHtml();
    panel->rowsEdit->setText(QStringLiteral("x"));
    panel->insertButton->click();
    EXPECT_TRUE(panel->isVisible()) << "nothing inserted, the panel stays open";
    EXPECT_EQ(editor->document()->toHtml(), before);

    panel->rowsEdit->setText(QStringLiteral("3"));
    panel->columnsEdit->setText(QStringLiteral("2"));
    panel->styleBox->setCurrentText(QStringLiteral("实线"));
    select(4, 4);
    panel->insertButton->click();
    EXPECT_FALSE(panel->isVisible());
    QTextCursor probe = editor->textEdit()->textCursor();
    QTextTable *table = probe.currentTable();
    ASSERT_NE(table, nullptr) << "the caret is in the new table";
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->format().width(), QTextLength(QTextLength::PercentageLength, 100));
    EXPECT_EQ(table->format().borderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_TRUE(editor->isModified());

    editor->tableButton->click();
    EXPECT_EQ(panel->rowsEdit->text(), QStringLiteral("3")) << "the panel keeps its values";
    panel->cancelButton->click();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(NoteEditorTest, PicturesUpToOneHundredThousandBytes)
{
    QSignalSpy imageTool(editor.get(), &NoteEditor::imageToolRequested);
    select(4, 4);
    prompts->answerFile(jpegOfSize(path(QStringLiteral("exact.jpg")), 100000));
    editor->pictureButton->click();
    ASSERT_EQ(prompts->records().size(), 1);
    EXPECT_EQ(prompts->records()[0].caption, QStringLiteral("插入图像"));
    EXPECT_EQ(prompts->records()[0].filter, QStringLiteral("图片(*.jpg)|*.jpg"));
    const QTextCharFormat picture = formatAt(4);
    ASSERT_TRUE(picture.isImageFormat());
    EXPECT_EQ(picture.toImageFormat().width(), 40);
    EXPECT_EQ(picture.verticalAlignment(), QTextCharFormat::AlignBaseline);
    const QVariant bytes =
        editor->document()->resource(QTextDocument::ImageResource, QUrl(picture.toImageFormat().name()));
    EXPECT_EQ(bytes.toByteArray().size(), 100000) << "the note keeps the JPEG's own bytes";
    editor->grab();
    EXPECT_EQ(
        editor->document()->resource(QTextDocument::ImageResource, QUrl(picture.toImageFormat().name())).userType(),
        QMetaType::QByteArray)
        << "showing the picture leaves its bytes alone";
    EXPECT_EQ(imageTool.count(), 0);

    const QString html = editor->document()->toHtml();
    EXPECT_FALSE(editor->insertPictureFile(jpegOfSize(path(QStringLiteral("over.jpg")), 100001)));
    EXPECT_EQ(editor->document()->toHtml(), html);
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("导入图片超过100KB请压缩\r\n减小图片大小再导入！"));
    EXPECT_EQ(imageTool.count(), 1) << "the image tool opens so the picture can be shrunk";

    const QString broken = path(QStringLiteral("broken.jpg"));
    QFile f(broken);
    f.open(QIODevice::WriteOnly);
    f.write("not a picture");
    f.close();
    EXPECT_FALSE(editor->insertPictureFile(broken));
    ASSERT_EQ(prompts->messages().size(), 2);
    EXPECT_EQ(prompts->messages()[1].text, QStringLiteral("无法从文件中读取图片") + broken);
    EXPECT_EQ(prompts->messages()[1].caption, QStringLiteral("错误"));
    EXPECT_EQ(prompts->messages()[1].icon, MsgIcon::Critical);
    EXPECT_EQ(prompts->messages()[1].buttons, MsgButtons(MsgButton::Ok));
}

TEST_F(NoteEditorTest, ClearFormattingLeavesOneStepToUndo)
{
    select(0, 4);
    editor->boldButton->click();
    editor->alignRightButton->click();
    editor->clearFormattingButton->click();
    EXPECT_NE(formatAt(1).fontWeight(), QFont::Bold);
    EXPECT_EQ(editor->document()->begin().blockFormat().lineHeight(), 130);
    EXPECT_TRUE(editor->isModified());
    editor->undoButton->click();
    EXPECT_FALSE(editor->document()->isUndoAvailable());
    EXPECT_NE(formatAt(1).fontWeight(), QFont::Bold) << "the clearing itself cannot be undone";
}

TEST_F(NoteEditorTest, FindDialogTakesTheSelectionAndReportsAMiss)
{
    editor->document()->setPlainText(QStringLiteral("dose one\nDose two\nthird"));
    select(0, 4);
    editor->findAction->trigger();
    EXPECT_TRUE(editor->findDialog->isVisible());
    EXPECT_FALSE(editor->findDialog->isModal());
    EXPECT_EQ(editor->findDialog->searchText(), QStringLiteral("dose"));

    editor->findDialog->findNextButton->click();
    EXPECT_EQ(editor->textEdit()->textCursor().selectionStart(), 9) << "next one, ignoring case";
    editor->findDialog->findNextButton->click();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("找不到字符串"));
    EXPECT_EQ(prompts->messages()[0].caption, QStringLiteral("查找"));
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Information);

    editor->findDialog->upButton->setChecked(true);
    editor->findDialog->findNextButton->click();
    EXPECT_EQ(editor->textEdit()->textCursor().selectionStart(), 0) << "upward";

    select(9, 20); // a selection over a line break: its first line only
    editor->replaceButton->click();
    EXPECT_FALSE(editor->findDialog->isVisible()) << "one dialog at a time";
    EXPECT_TRUE(editor->replaceDialog->isVisible());
    EXPECT_EQ(editor->replaceDialog->searchText(), QStringLiteral("Dose two"));
}

TEST_F(NoteEditorTest, ReplaceAndReplaceAll)
{
    editor->document()->setPlainText(QStringLiteral("tid tid TID\ntid"));
    select(4, 7);
    editor->showReplaceDialog();
    ReplaceDialog *dialog = editor->replaceDialog;
    dialog->replacementEdit->setText(QStringLiteral("每日三次"));
    dialog->replaceButton->click();
    EXPECT_EQ(editor->document()->toPlainText(), QStringLiteral("tid 每日三次 TID\ntid"));
    EXPECT_EQ(editor->textEdit()->textCursor().selectedText(), QStringLiteral("TID")) << "then the next is selected";

    dialog->replaceAllButton->click();
    EXPECT_EQ(editor->document()->toPlainText(), QStringLiteral("tid 每日三次 每日三次\n每日三次"));
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("找到并替换了 2 处内容")) << "the selected one counts";
    EXPECT_EQ(prompts->messages()[0].caption, QStringLiteral("替换"));
    EXPECT_EQ(prompts->messages()[0].icon, MsgIcon::Information);

    dialog->replaceButton->click();
    ASSERT_EQ(prompts->messages().size(), 2);
    EXPECT_EQ(prompts->messages()[1].text, QStringLiteral("找不到字符串"));
    EXPECT_EQ(prompts->messages()[1].caption, QStringLiteral("查找和替换"));
}

TEST_F(NoteEditorTest, WordProcessorGetsTmpRtfOnlyWithADocument)
{
    DesktopRecorder desktop;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", dir.path().toLocal8Bit());

    editor->clear();
    editor->wordProcessorButton->click();
    EXPECT_TRUE(desktop.opened.isEmpty()) << "no document open: nothing happens";
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("tmp.rtf"))));

    editor->setDocument(document.get());
    editor->wordProcessorButton->click();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened[0], path(QStringLiteral("tmp.rtf")));
    QFile rtf(desktop.opened[0]);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rtf.readAll().startsWith("{\\rtf1"));
    qputenv("TMPDIR", oldTmp);
}

TEST_F(NoteEditorTest, SaveAsProposesTheTitleAndReportsFailure)
{
    const QString target = path(QStringLiteral("阿司匹林.rtf"));
    prompts->answerFile(target);
    editor->saveAs(QStringLiteral("阿司匹林"));
    ASSERT_EQ(prompts->records().size(), 1);
    const ScriptedPrompts::Record dialog = prompts->records()[0];
    EXPECT_EQ(dialog.kind, ScriptedPrompts::Kind::SaveFile);
    EXPECT_EQ(dialog.caption, QStringLiteral("另存为"));
    EXPECT_EQ(dialog.initial, QStringLiteral("阿司匹林"));
    EXPECT_EQ(dialog.filter, QStringLiteral("RTF文档(*.rtf)|*.rtf|Text文本(*.txt)|*.txt|"));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("{\\rtf1"));

    const QString text = path(QStringLiteral("note.txt"));
    prompts->answerFile(text);
    editor->saveAs(QStringLiteral("note"));
    QFile plain(text);
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(plain.readAll()).contains(QStringLiteral("阿司匹林 aspirin")));
    EXPECT_TRUE(prompts->messages().isEmpty());

    prompts->answerFile(path(QStringLiteral("missing/dir/x.rtf")));
    editor->saveAs(QStringLiteral("x"));
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("保存错误"));
    EXPECT_EQ(prompts->messages()[0].caption, QStringLiteral("错误"));
    EXPECT_EQ(prompts->messages()[0].buttons, MsgButtons(MsgButton::Ok));
}

TEST_F(NoteEditorTest, ImportReplacesTheNoteAndMarksItChanged)
{
    QSignalSpy imported(editor.get(), &NoteEditor::documentImported);
    const QString big = path(QStringLiteral("big.txt"));
    {
        QFile f(big);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(kMaxImportBytes + 1, 'a'));
    }
    prompts->answerFile(big);
    editor->importDocument();
    ASSERT_EQ(prompts->records().size(), 2);
    EXPECT_EQ(prompts->records()[0].caption, QStringLiteral("打开笔记文件"));
    EXPECT_EQ(prompts->records()[0].filter, QStringLiteral("支持文件(*.rtf;*.txt)|*.rtf;*.txt"));
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("导入文档超过5M建议分成多个文档导入"));
    EXPECT_FALSE(editor->isModified());

    const QString bigRtf = path(QStringLiteral("big.rtf"));
    {
        QFile f(bigRtf);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(kMaxImportBytes + 1, ' '));
    }
    editor->importFile(bigRtf);
    EXPECT_EQ(prompts->messages()[1].text,
              QStringLiteral("导入文档超过5M建议另存为TXT格式\r\n文档再导入或分成多个文档导入。"));

    const QString rtf = path(QStringLiteral("from-word.rtf"));
    {
        QFile f(rtf);
        f.open(QIODevice::WriteOnly);
        f.write("{\\rtf1\\ansi {\\b Imported} note\\par}");
    }
    QSignalSpy modified(editor.get(), &NoteEditor::modifiedChanged);
    EXPECT_EQ(editor->importFile(rtf), ImportOutcome::Imported);
    EXPECT_EQ(editor->document()->toPlainText(), QStringLiteral("Imported note"));
    EXPECT_TRUE(editor->isModified());
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(imported.count(), 1);
    EXPECT_EQ(editor->document(), document.get()) << "the page's own document holds the import";
}

TEST_F(NoteEditorTest, ContextMenuCompactionReadAloudAndFocus)
{
    EXPECT_FALSE(editor->readAloudAction->isVisible());
    EXPECT_EQ(editor->selectAllAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    QStringList captions;
    for (QAction *a : editor->contextMenu->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions, (QStringList{QStringLiteral("字体设置(&F)"), QStringLiteral("朗读内容"), QStringLiteral("-"),
                                     QStringLiteral("剪切(&X)"), QStringLiteral("复制(&C)"), QStringLiteral("粘贴(&P)"),
                                     QStringLiteral("-"), QStringLiteral("查找内容"), QStringLiteral("替换内容"),
                                     QStringLiteral("全选内容")}));

    editor->setContextMenuEnabled(false);
    emit editor->textEdit()->customContextMenuRequested(QPoint(10, 10));
    EXPECT_FALSE(editor->contextMenu->isVisible()) << "no node selected in the tree: no menu";
    editor->setContextMenuEnabled(true);
    emit editor->textEdit()->customContextMenuRequested(QPoint(10, 10));
    EXPECT_TRUE(editor->contextMenu->isVisible());
    editor->contextMenu->hide();

    select(0, 0);
    editor->readAloudAction->trigger();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("请选择你要朗读的内容"));
    EXPECT_EQ(prompts->messages()[0].caption, QStringLiteral("提示信息"));

    int compactions = 0;
    editor->setDatabaseCompaction([&] {
        ++compactions;
        return qm::Status();
    });
    editor->compactButton->click();
    EXPECT_EQ(compactions, 1);
    ASSERT_EQ(prompts->messages().size(), 2);
    EXPECT_EQ(prompts->messages()[1].text, QStringLiteral("压缩数据库完毕"));
    editor->setDatabaseCompaction([] { return qm::Status(qm::Failure{QStringLiteral("文件正被其他程序锁定")}); });
    editor->compactButton->click();
    EXPECT_EQ(prompts->messages().size(), 2) << "a failed compaction shows no completion";
    editor->setDatabaseCompaction([]() -> qm::Status { throw std::runtime_error("database is locked"); });
    editor->compactButton->click();
    EXPECT_EQ(prompts->messages().size(), 2) << "nor does one that throws";

    QSignalSpy left(editor.get(), &NoteEditor::editingFinished);
    QLineEdit other(editor.get());
    other.show();
    editor->textEdit()->setFocus();
    QApplication::processEvents();
    other.setFocus();
    QApplication::processEvents();
    EXPECT_GE(left.count(), 1) << "leaving the editor asks the page to store the note";

    QSignalSpy saves(editor.get(), &NoteEditor::saveRequested);
    editor->saveButton->click();
    EXPECT_EQ(saves.count(), 1);
}

TEST_F(NoteEditorTest, ClearShowsAnEmptyPageAndKeepsThePagesDocument)
{
    QTextCursor(editor->document()).insertText(QStringLiteral("edited "));
    EXPECT_TRUE(editor->isModified());
    editor->clear();
    EXPECT_FALSE(editor->hasDocument());
    EXPECT_TRUE(editor->document()->isEmpty());
    EXPECT_NE(editor->document(), document.get());
    EXPECT_TRUE(document->toPlainText().startsWith(QStringLiteral("edited 阿司匹林")));

    editor->setReadOnly(true);
    EXPECT_FALSE(editor->boldButton->isEnabled());
    EXPECT_TRUE(editor->saveButton->isEnabled());
    EXPECT_TRUE(editor->textEdit()->isReadOnly());
}

// A newcomer's round: every formatting button, a table and a picture, an RTF export, then
// the exported file read back into a fresh editor with its formatting. The export stays
// in the test artifacts for a look in LibreOffice (soffice --headless --convert-to html).
TEST_F(NoteEditorTest, FormattedNoteSurvivesExportAndImport)
{
    editor->document()->setPlainText(QStringLiteral("标题 Title\n加粗 斜体 下划线 红色 大字\n表格之后"));
    const auto selectText = [&](const QString &text) {
        const QTextCursor found = editor->document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        editor->textEdit()->setTextCursor(found);
    };
    selectText(QStringLiteral("标题 Title"));
    editor->alignCenterButton->click();
    editor->wideSpacingButton->click();
    selectText(QStringLiteral("加粗"));
    editor->boldButton->click();
    selectText(QStringLiteral("斜体"));
    editor->italicButton->click();
    selectText(QStringLiteral("下划线"));
    editor->underlineButton->click();
    selectText(QStringLiteral("红色"));
    prompts->answerColor(QColor(0xcc, 0, 0));
    editor->fontColorButton->click();
    selectText(QStringLiteral("大字"));
    QFont big(QStringLiteral("Noto Serif CJK SC"));
    big.setPointSize(20);
    prompts->answerFont(big);
    editor->fontButton->click();

    QTextCursor end(editor->document());
    end.movePosition(QTextCursor::End);
    editor->textEdit()->setTextCursor(end);
    editor->insertPictureFile(jpegOfSize(path(QStringLiteral("p.jpg")), 5000));
    selectText(QStringLiteral("表格之后"));
    QTextCursor before = editor->textEdit()->textCursor();
    before.setPosition(before.selectionStart());
    editor->textEdit()->setTextCursor(before);
    editor->tableButton->click();
    editor->tablePanel->rowsEdit->setText(QStringLiteral("2"));
    editor->tablePanel->columnsEdit->setText(QStringLiteral("3"));
    editor->tablePanel->styleBox->setCurrentText(QStringLiteral("实线"));
    editor->tablePanel->insertButton->click();
    editor->textEdit()->textCursor().insertText(QStringLiteral("单元格"));

    const QString exported = QDir(QStringLiteral(QM_TEST_ARTIFACTS)).filePath(QStringLiteral("note-editor-export.rtf"));
    QFile::remove(exported);
    prompts->answerFile(exported);
    editor->saveAs(QStringLiteral("note-editor-export"));
    ASSERT_TRUE(QFile::exists(exported));

    QTextDocument second;
    editor->setDocument(&second);
    ASSERT_EQ(editor->importFile(exported), ImportOutcome::Imported);
    const auto formatOf = [&](const QString &text) {
        QTextCursor c = second.find(text);
        EXPECT_FALSE(c.isNull()) << text.toStdString();
        c.setPosition(c.selectionStart() + 1);
        return c.charFormat();
    };
    EXPECT_EQ(formatOf(QStringLiteral("加粗")).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatOf(QStringLiteral("斜体")).fontItalic());
    EXPECT_TRUE(formatOf(QStringLiteral("下划线")).fontUnderline());
    EXPECT_EQ(formatOf(QStringLiteral("红色")).foreground().color(), QColor(0xcc, 0, 0));
    EXPECT_EQ(formatOf(QStringLiteral("大字")).fontPointSize(), 20);
    EXPECT_EQ(second.begin().blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(second.begin().blockFormat().lineHeight(), 180);
    QTextCursor cell = second.find(QStringLiteral("单元格"));
    ASSERT_FALSE(cell.isNull());
    ASSERT_NE(cell.currentTable(), nullptr);
    EXPECT_EQ(cell.currentTable()->columns(), 3);
    EXPECT_EQ(cell.currentTable()->cellAt(cell).format().background().color(),
              editor->palette().color(QPalette::Button))
        << "the table's colour";
    bool picture = false;
    for (QTextBlock b = second.begin(); b.isValid(); b = b.next())
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
            picture = picture || it.fragment().charFormat().isImageFormat();
    EXPECT_TRUE(picture);
    editor->setDocument(document.get());
}

TEST_F(NoteEditorTest, ImportsWhatLibreOfficeWrote)
{
    const QString file = QStringLiteral(QM_SOURCE_DIR "/tests/richtext/fixtures/lo-structure.rtf");
    ASSERT_EQ(editor->importFile(file), ImportOutcome::Imported);
    EXPECT_TRUE(editor->isModified());
    EXPECT_FALSE(editor->document()->find(QStringLiteral("阿莫西林")).isNull());
    bool table = false;
    for (QTextFrame *frame : editor->document()->rootFrame()->childFrames())
        table = table || qobject_cast<QTextTable *>(frame);
    EXPECT_TRUE(table);
    editor->grab().save(QDir(QStringLiteral(QM_TEST_ARTIFACTS)).filePath(QStringLiteral("note-editor-imported.png")));

    editor->clearFormattingButton->click();
    editor->grab().save(QDir(QStringLiteral(QM_TEST_ARTIFACTS)).filePath(QStringLiteral("note-editor-cleared.png")));
    for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.textList(), nullptr) << "clearing drops the bullets and numbers";
}
