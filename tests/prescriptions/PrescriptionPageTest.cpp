#include "prescriptions/ui/PrescriptionPage.h"
#include "PrintedPages.h"
#include "data/AppDatabases.h"
#include "prescriptions/PrescriptionSheet.h"
#include "prescriptions/PrescriptionStore.h"
#include "prescriptions/ui/PrescriptionCheckPanel.h"
#include "prescriptions/ui/PrescriptionListModel.h"
#include "prescriptions/ui/PrescriptionPreviewPane.h"
#include "prescriptions/ui/TemplateCheckDialog.h"
#include "support/DesktopRecorder.h"
#include "support/HtmlViewProbe.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppDir.h"
#include "ui/HtmlView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPageRanges>
#include <QPdfView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

#include <memory>

using qm::test::DesktopRecorder;

namespace {

QString artifact(const QString &name)
{
    return QDir(QStringLiteral(QM_TEST_ARTIFACTS)).filePath(name);
}

class PrescriptionPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.writeConfig({QStringLiteral("skin=仁心诊所"), QStringLiteral("nickname=李医师")});
        dir.createUserDatabase();
        module = std::make_unique<qm::AppDatabases>();
        module->open();
        page = std::make_unique<PrescriptionPage>(*module);
        page->resize(1064, 600);
    }
    void TearDown() override
    {
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    qint64 addRow(const QString &name, const QString &diagnosis, const QString &body = QStringLiteral("甘草 6g"),
                  const QString &signature = QStringLiteral("王医师"))
    {
        PrescriptionRow row;
        row.cfname = name;
        row.pinyin = QString();
        row.zhenduan = diagnosis;
        row.chufang = body;
        row.yizhu = signature;
        return store().insert(row).value();
    }
    PrescriptionStore store() { return PrescriptionStore(module->userDb); }
    QStringList listedNames() const
    {
        QStringList names;
        for (int r = 0; r < page->templateListModel->rowCount(); ++r)
            names.append(page->templateListModel->item(r).name);
        return names;
    }
    int rowOf(const QString &name) const { return static_cast<int>(listedNames().indexOf(name)); }
    void select(const QString &name)
    {
        page->templateList->selectRow(rowOf(name));
        page->selectTemplate();
    }
    void fill(const QString &name, const QString &diagnosis, const QString &body)
    {
        page->nameEdit->setText(name);
        page->diagnosisEdit->setText(diagnosis);
        page->bodyText->setPlainText(body);
    }

    qm::TempAppDir dir;
    qm::ScopedScriptedPrompts prompts;
    std::unique_ptr<qm::AppDatabases> module;
    std::unique_ptr<PrescriptionPage> page;
};

} // namespace

TEST_F(PrescriptionPageTest, StartsWithPromptDefaultsAndTheDesignTimeSheet)
{
    EXPECT_EQ(page->searchEdit->text(), QStringLiteral("请输入关键词或拼音编码查找"));
    EXPECT_EQ(page->sexEdit->text(), QStringLiteral("男"));
    EXPECT_EQ(page->ageEdit->text(), QStringLiteral("33"));
    EXPECT_EQ(page->saveButton->text(), QStringLiteral("保存"));
    EXPECT_EQ(page->editedId, 0);
    EXPECT_EQ(page->sheetView->html(), placeholderPrescriptionSheet());
    EXPECT_EQ(page->sheetView->size(), QSize(500, 570));
    EXPECT_EQ(page->templateListModel->headerData(0, Qt::Horizontal), QStringLiteral("名称"));
    EXPECT_EQ(page->templateListModel->headerData(1, Qt::Horizontal), QStringLiteral("诊断"));
    EXPECT_EQ(page->bodyText->accessibleName(), QStringLiteral("处方："));
    EXPECT_EQ(page->nameEdit->accessibleName(), QStringLiteral("姓名："));
}

TEST_F(PrescriptionPageTest, SaveInsertsUntilARowWithCfidExistsThenUpdates)
{
    // Empty required fields: the message, nothing written. Blanks count as content.
    page->save();
    EXPECT_EQ(prompts->messageTexts(), QStringList{QStringLiteral("请先填写完整再保存！")});
    EXPECT_TRUE(store().list().value().isEmpty());

    // editedId 0: every press inserts.
    fill(QStringLiteral("银翘散"), QStringLiteral(" "), QStringLiteral("金银花 15g\n连翘 15g"));
    page->save();
    page->save();
    EXPECT_EQ(store().list().value().size(), 2);
    EXPECT_EQ(listedNames(), (QStringList{QStringLiteral("银翘散"), QStringLiteral("银翘散")}));
    EXPECT_EQ(prompts->messages().last().text, QStringLiteral("新建内容已保存！"));
    EXPECT_EQ(prompts->messages().last().caption, QStringLiteral("Quilmedo"));
    EXPECT_EQ(page->sheetView->html(), placeholderPrescriptionSheet()); // an insert does not render

    // "新建" predicts the next id; the first save inserts it, the second updates it.
    page->newTemplate();
    EXPECT_EQ(page->editedId, 3);
    EXPECT_TRUE(page->nameEdit->text().isEmpty());
    EXPECT_EQ(page->sexEdit->text(), QStringLiteral("男"));
    fill(QStringLiteral("小柴胡汤"), QStringLiteral("少阳证"), QStringLiteral("柴胡 24g\n黄芩 9g"));
    prompts->clear();
    page->save();
    EXPECT_EQ(prompts->messageTexts(), QStringList{QStringLiteral("新建内容已保存！")});
    page->diagnosisEdit->setText(QStringLiteral("往来寒热"));
    page->save();
    EXPECT_EQ(prompts->messageTexts().size(), 1); // an update says nothing

    const std::optional<PrescriptionRow> found = store().find(3).value();
    ASSERT_TRUE(found);
    const PrescriptionRow &row = *found;
    EXPECT_EQ(row.cfname, QStringLiteral("小柴胡汤"));
    EXPECT_EQ(row.pinyin, QStringLiteral("xcht"));
    EXPECT_EQ(row.zhenduan, QStringLiteral("往来寒热"));
    EXPECT_EQ(row.chufang, QStringLiteral("柴胡 24g\r\n黄芩 9g"));
    EXPECT_EQ(row.yizhu, QStringLiteral("李医师"));
    EXPECT_EQ(store().list().value().size(), 3);
    EXPECT_EQ(page->sheetView->html(),
              renderPrescriptionSheet(QStringLiteral("仁心诊所"), QStringLiteral("小柴胡汤"), QStringLiteral("男"),
                                      QStringLiteral("33"), QStringLiteral("往来寒热"),
                                      QStringLiteral("柴胡 24g\r\n黄芩 9g"), QStringLiteral("李医师")));
}

TEST_F(PrescriptionPageTest, ASaveThatFailsSaysSoAndKeepsTheForm)
{
    fill(QStringLiteral("银翘散"), QStringLiteral("风热"), QStringLiteral("金银花 15g"));
    module->userDb.close();
    page->save();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_TRUE(prompts->messages().first().text.startsWith(QStringLiteral("处方没有保存。\n原因：")))
        << prompts->messages().first().text.toStdString();
    EXPECT_EQ(prompts->messages().first().icon, qm::MsgIcon::Warning);
    EXPECT_EQ(page->nameEdit->text(), QStringLiteral("银翘散"));
    // Reads that fail are told as well.
    page->newTemplate();
    page->listAll();
    ASSERT_EQ(prompts->messages().size(), 3);
    EXPECT_TRUE(prompts->messages()[1].text.startsWith(QStringLiteral("没有新建处方模版。")));
    EXPECT_TRUE(prompts->messages()[2].text.startsWith(QStringLiteral("处方模版列表没有读出。")));
}

// Writes the database refuses: the user is told what was not stored, with the reason,
// and what they typed or see stays.
TEST_F(PrescriptionPageTest, RefusedWritesAreToldAndNothingIsLost)
{
    const qint64 id = addRow(QStringLiteral("四物汤"), QStringLiteral("血虚"), QStringLiteral("熟地黄 12g"));
    page->listAll();
    module->userDb.exec(QStringLiteral(
        "CREATE TRIGGER no_insert BEFORE INSERT ON mycf BEGIN SELECT RAISE(ABORT, 'insert refused'); END;"
        "CREATE TRIGGER no_update BEFORE UPDATE ON mycf BEGIN SELECT RAISE(ABORT, 'update refused'); END;"
        "CREATE TRIGGER no_delete BEFORE DELETE ON mycf BEGIN SELECT RAISE(ABORT, 'delete refused'); END;"));

    fill(QStringLiteral("银翘散"), QStringLiteral("风热"), QStringLiteral("金银花 15g"));
    page->editedId = 0;
    page->save(); // insert
    select(QStringLiteral("四物汤"));
    page->bodyText->setPlainText(QStringLiteral("熟地黄 12g 当归 9g"));
    page->save(); // update
    prompts->answerMessage(qm::MsgButton::Yes);
    page->deleteTemplate();

    const QStringList texts = prompts->messageTexts();
    ASSERT_EQ(texts.size(), 4) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("处方没有保存。")) &&
                texts[0].contains(QStringLiteral("insert refused")));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("处方没有保存。")) &&
                texts[1].contains(QStringLiteral("update refused")));
    EXPECT_TRUE(texts[3].startsWith(QStringLiteral("处方模版[四物汤]没有删除。")) &&
                texts[3].contains(QStringLiteral("delete refused")));
    EXPECT_EQ(page->bodyText->toPlainText(), QStringLiteral("熟地黄 12g 当归 9g"));
    EXPECT_EQ(listedNames(), QStringList{QStringLiteral("四物汤")});
    EXPECT_EQ(store().find(id).value()->chufang, QStringLiteral("熟地黄 12g"));
}

TEST_F(PrescriptionPageTest, NewOnAnEmptyTablePredictsOne)
{
    page->newTemplate();
    EXPECT_EQ(page->editedId, 1);
}

TEST_F(PrescriptionPageTest, SearchByNameInitialsOrDiagnosisWithWildcards)
{
    const QString yqs = QStringLiteral("银翘散");
    page->nameEdit->setText(yqs);
    page->diagnosisEdit->setText(QStringLiteral("风热表证"));
    page->bodyText->setPlainText(QStringLiteral("金银花"));
    page->save(); // stores the initials yqs
    addRow(QStringLiteral("O'Brien's mix"), QStringLiteral("100% 止咳"));
    addRow(QStringLiteral("a_b"), QStringLiteral("x"));
    addRow(QStringLiteral("axb"), QStringLiteral("y"));
    module->userDb.exec(QStringLiteral("INSERT INTO mycf (cfname) VALUES (NULL)"));

    const std::pair<QString, QStringList> rows[] = {
        {QStringLiteral("yqs"), {yqs}},
        {QStringLiteral("YQS"), {yqs}},
        {QStringLiteral("风热"), {yqs}},
        {QStringLiteral("O'Brien"), {QStringLiteral("O'Brien's mix")}},
        {QStringLiteral("'"), {QStringLiteral("O'Brien's mix")}},
        {QStringLiteral("a_b"), {QStringLiteral("a_b"), QStringLiteral("axb")}}, // _ is any one character
        {QStringLiteral("0%止"), {QStringLiteral("O'Brien's mix")}},             // % is any run
        {QStringLiteral("<script>"), {}},
        {QString(), {yqs, QStringLiteral("O'Brien's mix"), QStringLiteral("a_b"), QStringLiteral("axb")}},
        {QStringLiteral("请输入关键词或拼音编码查找"), {}},
    };
    for (const auto &[text, names] : rows) {
        page->searchEdit->setText(text);
        page->searchAction->trigger();
        EXPECT_EQ(listedNames(), names) << text.toStdString();
    }
    // The list shows every row again on the header button.
    page->listAll();
    EXPECT_EQ(page->templateListModel->rowCount(), 5);
}

TEST_F(PrescriptionPageTest, ClickInTheSearchBoxClearsOnlyThePrompt)
{
    page->show();
    QTest::mouseClick(page->searchEdit, Qt::LeftButton);
    EXPECT_TRUE(page->searchEdit->text().isEmpty());
    page->searchEdit->setText(QStringLiteral("yqs"));
    QTest::mouseClick(page->searchEdit, Qt::LeftButton);
    EXPECT_EQ(page->searchEdit->text(), QStringLiteral("yqs"));
    addRow(QStringLiteral("银翘散"), QStringLiteral("x"));
    (void)store().update(
        {1, QStringLiteral("银翘散"), QStringLiteral("yqs"), QStringLiteral("x"), QString(), QString()});
    QTest::keyClick(page->searchEdit, Qt::Key_Return);
    EXPECT_EQ(listedNames(), QStringList{QStringLiteral("银翘散")});
}

TEST_F(PrescriptionPageTest, SelectingFillsTheFormAndRendersWithTheStoredSignature)
{
    addRow(QStringLiteral("四君子汤"), QStringLiteral("脾胃气虚"), QStringLiteral("人参 9g\r\n白术 9g"),
           QStringLiteral("王医师"));
    addRow(QStringLiteral("四物汤"), QStringLiteral("血虚"), QStringLiteral("当归 9g"), QString());
    page->listAll();
    page->sexEdit->setText(QStringLiteral("女"));
    page->ageEdit->setText(QStringLiteral("41"));

    // A click with nothing selected does nothing.
    page->selectTemplate();
    EXPECT_EQ(page->editedId, 0);

    page->show();
    const QRect cell =
        page->templateList->visualRect(page->templateListModel->index(rowOf(QStringLiteral("四君子汤")), 0));
    QTest::mouseClick(page->templateList->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(page->editedId, 1);
    EXPECT_EQ(page->nameEdit->text(), QStringLiteral("四君子汤"));
    EXPECT_EQ(page->diagnosisEdit->text(), QStringLiteral("脾胃气虚"));
    EXPECT_EQ(page->bodyText->toPlainText(), QStringLiteral("人参 9g\n白术 9g"));
    EXPECT_EQ(page->saveButton->text(), QStringLiteral("更新"));
    EXPECT_EQ(page->sheetView->html(),
              renderPrescriptionSheet(QStringLiteral("仁心诊所"), QStringLiteral("四君子汤"), QStringLiteral("女"),
                                      QStringLiteral("41"), QStringLiteral("脾胃气虚"),
                                      QStringLiteral("人参 9g\r\n白术 9g"), QStringLiteral("王医师")));
    // An absent signature reads as empty text.
    select(QStringLiteral("四物汤"));
    EXPECT_TRUE(page->sheetView->html().contains(QStringLiteral("医师:</span>")));
    // "新建" turns the caption back.
    page->newTemplate();
    EXPECT_EQ(page->saveButton->text(), QStringLiteral("保存"));
}

TEST_F(PrescriptionPageTest, DeleteAsksThenRemovesExactlyThatRow)
{
    addRow(QStringLiteral("甲方"), QStringLiteral("a"));
    addRow(QStringLiteral("乙方"), QStringLiteral("b"));
    addRow(QStringLiteral("丙方"), QStringLiteral("c"));
    page->listAll();

    page->deleteTemplate(); // nothing selected: no question
    EXPECT_TRUE(prompts->records().isEmpty());

    page->templateList->selectRow(rowOf(QStringLiteral("乙方")));
    prompts->answerMessage(qm::MsgButton::No);
    page->deleteTemplate();
    ASSERT_EQ(prompts->messages().size(), 1);
    const auto question = prompts->messages().first();
    EXPECT_EQ(question.text, QStringLiteral("您是否确定要删除[乙方]？"));
    EXPECT_EQ(question.caption, QStringLiteral("警告"));
    EXPECT_EQ(question.icon, qm::MsgIcon::Question);
    EXPECT_EQ(question.buttons, qm::MsgButtons(qm::MsgButton::Yes | qm::MsgButton::No));
    EXPECT_EQ(store().list().value().size(), 3);

    prompts->answerMessage(qm::MsgButton::Yes);
    page->deleteTemplate();
    EXPECT_EQ(listedNames(), (QStringList{QStringLiteral("甲方"), QStringLiteral("丙方")}));
    QStringList stored;
    const QList<PrescriptionRow> rows = store().list().value();
    for (const PrescriptionRow &r : rows)
        stored.append(r.cfname);
    EXPECT_EQ(stored, listedNames());
}

TEST_F(PrescriptionPageTest, DeletingTheRowBeingEditedThenSavingInsertsIt)
{
    addRow(QStringLiteral("甲方"), QStringLiteral("a"));
    addRow(QStringLiteral("乙方"), QStringLiteral("b"));
    page->listAll();
    select(QStringLiteral("甲方"));
    ASSERT_EQ(page->editedId, 1);
    prompts->answerMessage(qm::MsgButton::Yes);
    page->deleteTemplate();
    // The form keeps what was typed; saving puts it back as a new row.
    EXPECT_EQ(page->nameEdit->text(), QStringLiteral("甲方"));
    page->diagnosisEdit->setText(QStringLiteral("改过的诊断"));
    page->save();
    EXPECT_EQ(prompts->messageTexts().last(), QStringLiteral("新建内容已保存！"));
    const QList<PrescriptionRow> rows = store().list().value();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.last().cfname, QStringLiteral("甲方"));
    EXPECT_EQ(rows.last().zhenduan, QStringLiteral("改过的诊断"));
    EXPECT_EQ(page->editedId, 1); // kept
}

TEST_F(PrescriptionPageTest, HardInputInEveryBoxRoundTrips)
{
    QString longBody;
    for (int i = 0; i < 5000; ++i)
        longBody += QStringLiteral("第%1味 '\"%_<i>药</i>\n").arg(i);
    longBody.chop(1);
    const QString nasty[] = {
        QStringLiteral("O'Neil \"x\" 100% a_b"),
        QStringLiteral("<b>粗体</b><script>document.title='ran'</script>"),
        QStringLiteral("'); DROP TABLE mycf; --"),
    };
    for (const QString &text : nasty) {
        page->newTemplate();
        page->nameEdit->setText(text);
        page->diagnosisEdit->setText(text);
        page->bodyText->setPlainText(text + QStringLiteral("\n") + longBody);
        page->save(); // insert
        page->save(); // update, renders
        const std::optional<PrescriptionRow> found = store().find(page->editedId).value();
        ASSERT_TRUE(found) << text.toStdString();
        const PrescriptionRow &row = *found;
        EXPECT_EQ(row.cfname, text);
        EXPECT_EQ(row.zhenduan, text);
        EXPECT_EQ(row.chufang.count(QStringLiteral("\r\n")), 5000);
        EXPECT_TRUE(page->sheetView->html().contains(text));
    }
    page->listAll();
    EXPECT_EQ(page->templateListModel->rowCount(), 3);
    select(nasty[1]);
    EXPECT_EQ(page->nameEdit->text(), nasty[1]);
    EXPECT_EQ(page->bodyText->toPlainText(), nasty[1] + QStringLiteral("\n") + longBody);
}

TEST_F(PrescriptionPageTest, SButtonHandsTheSelectedNameToTheLookup)
{
    QSignalSpy spy(page.get(), &PrescriptionPage::lookupRequested);
    page->bodyText->setPlainText(QStringLiteral("阿莫西林胶囊 0.5g\n布洛芬"));
    page->lookUpSelectedDrug();
    EXPECT_EQ(prompts->messageTexts(), QStringList{QStringLiteral("请选择要查询的药品名称！")});
    EXPECT_EQ(spy.count(), 0);

    QTextCursor cursor = page->bodyText->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    page->bodyText->setTextCursor(cursor);
    page->lookUpDrugButton->click();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.first().first().toString(), QStringLiteral("阿莫西林胶囊"));
}

TEST_F(PrescriptionPageTest, ExportWritesTempHtmlTwiceAndOpensIt)
{
    DesktopRecorder desktop;
    const QString path = dir.file(QStringLiteral("temp.html"));

    // Before anything was chosen: the design-time sheet.
    page->exportSheet();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    EXPECT_EQ(bytes.left(4), QByteArray("\xFF\xFE\xFF\xFE", 4));
    QString text = QString(reinterpret_cast<const QChar *>(bytes.constData() + 4), (bytes.size() - 4) / 2);
    EXPECT_EQ(text,
              QStringLiteral("<html><style></style>") + placeholderPrescriptionSheet() + QStringLiteral("</html>"));
    EXPECT_EQ(desktop.opened, QStringList{path});

    addRow(QStringLiteral("四物汤"), QStringLiteral("血虚"));
    page->listAll();
    select(QStringLiteral("四物汤"));
    page->exportSheet();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    bytes = file.readAll();
    file.close();
    text = QString(reinterpret_cast<const QChar *>(bytes.constData() + 4), (bytes.size() - 4) / 2);
    EXPECT_EQ(text, QStringLiteral("<html><style></style>") + page->sheetView->html() + QStringLiteral("</html>"));
    EXPECT_EQ(desktop.opened.size(), 2);
    EXPECT_TRUE(prompts->records().isEmpty());
}

TEST_F(PrescriptionPageTest, ExportThatCannotBeWrittenSaysSo)
{
    DesktopRecorder desktop;
    // temp.html is a folder here, so no file can take its name (as root, permissions
    // alone would not stop the write).
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("temp.html")));
    page->exportSheet();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_TRUE(prompts->messages().first().text.startsWith(QStringLiteral("无法导出处方，写入文件失败：")));
    EXPECT_EQ(prompts->messages().first().icon, qm::MsgIcon::Warning);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(PrescriptionPageTest, SheetRendersMarkupButRunsNoScript)
{
    page->show();
    addRow(QStringLiteral("<b id=\"bold\">银翘散</b><script>document.title='ran'</script>"),
           QStringLiteral("<img src=x onerror=\"document.title='ran'\">"),
           QStringLiteral("金银花 15g\r\n连翘 15g\r\n薄荷 6g"));
    page->listAll();
    page->templateList->selectRow(0);
    page->selectTemplate();
    qm::test::renderOrFail(*page->sheetView);
    ASSERT_TRUE(page->sheetView->isRendered());
    EXPECT_EQ(qm::test::evaluateOrFail(*page->sheetView, QStringLiteral("document.getElementById('bold').tagName"))
                  .toString(),
              QStringLiteral("B"));
    EXPECT_NE(qm::test::evaluateOrFail(*page->sheetView, QStringLiteral("document.title")).toString(),
              QStringLiteral("ran"));
    EXPECT_EQ(
        qm::test::evaluateOrFail(*page->sheetView, QStringLiteral("document.querySelectorAll('.cfcon br').length"))
            .toInt(),
        2);
}

TEST_F(PrescriptionPageTest, PrintOpensThePaneShowsTheSheetAgainThenCloses)
{
    addRow(
        QStringLiteral("银翘散"), QStringLiteral("风热感冒"),
        QStringLiteral("金银花 15g\r\n连翘 15g\r\n薄荷 6g（后下）\r\n荆芥穗 6g\r\n淡豆豉 9g\r\n牛蒡子 9g\r\n桔梗 6g"));
    page->listAll();
    page->show();
    select(QStringLiteral("银翘散"));
    qm::test::renderOrFail(*page->sheetView);
    QTest::qWait(300);
    page->grab().save(artifact(QStringLiteral("prescription-page.png")));

    // 1: the pane takes the sheet's place.
    page->printButton->click();
    QPointer<PrescriptionPreviewPane> pane = page->previewPane;
    ASSERT_TRUE(pane);
    EXPECT_TRUE(page->sheetView->isHidden());
    EXPECT_EQ(pane->parentWidget(), page->sheetPanel);
    EXPECT_EQ(pane->geometry(), page->sheetPanel->rect());
    EXPECT_GE(pane->pageCount(), 1);
    EXPECT_EQ(pane->printer()->pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(pane->pageView()->zoomFactor(), 1.0);
    EXPECT_EQ(pane->printButton()->size(), QSize(32, 32));
    EXPECT_EQ(pane->closeButton()->size(), QSize(32, 32));
    const QString prepared = pane->preparedHtml();
    EXPECT_EQ(prepared, page->sheetView->html());
    QTest::qWait(200);
    pane->grab().save(artifact(QStringLiteral("prescription-preview.png")));

    // Saving while the pane is open changes the sheet only.
    page->diagnosisEdit->setText(QStringLiteral("改过"));
    page->save();
    EXPECT_TRUE(page->sheetView->html().contains(QStringLiteral("改过")));
    EXPECT_EQ(pane->preparedHtml(), prepared);

    // 2: the sheet shows again, in front of the pane, which stays.
    page->printButton->click();
    EXPECT_FALSE(page->sheetView->isHidden());
    EXPECT_EQ(page->previewPane, pane);
    EXPECT_TRUE(pane->isVisible());
    QWidget *front = page->sheetPanel->childAt(page->sheetView->geometry().center());
    EXPECT_TRUE(front == page->sheetView || page->sheetView->isAncestorOf(front));
    // 3: the pane closes; it is deleted once the click is over.
    page->printButton->click();
    EXPECT_FALSE(page->previewPane);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pane);

    // The close button does the same from the preview state.
    page->printButton->click();
    pane = page->previewPane;
    ASSERT_TRUE(pane);
    pane->closeButton()->click();
    EXPECT_FALSE(page->sheetView->isHidden());
    EXPECT_FALSE(page->previewPane);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pane);
}

TEST_F(PrescriptionPageTest, PanePrintsThroughThePrintSettingsToAnA5Pdf)
{
    page->show();
    page->printButton->click();
    PrescriptionPreviewPane *pane = page->previewPane;
    ASSERT_TRUE(pane);
    const QString pdf = artifact(QStringLiteral("prescription-sheet.pdf"));
    QFile::remove(pdf);
    int asked = 0;
    pane->askPrintSettings = [&](QPrinter *printer, QWidget *) {
        ++asked;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    };
    pane->printButton()->click();
    EXPECT_EQ(asked, 1);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    const qm::test::PrintedText text = qm::test::printedText(pdf);
    ASSERT_EQ(text.pageSizes.size(), 1);
    EXPECT_NEAR(text.pageSizes[0].width(), 419.5, 1.0); // A5: 148 x 210 mm
    EXPECT_NEAR(text.pageSizes[0].height(), 595.3, 1.0);
    // Cancelling the settings prints nothing.
    pane->askPrintSettings = [](QPrinter *, QWidget *) { return false; };
    const QDateTime written = QFileInfo(pdf).lastModified();
    QTest::qWait(50);
    pane->printButton()->click();
    EXPECT_EQ(QFileInfo(pdf).lastModified(), written);
    EXPECT_TRUE(prompts->messages().isEmpty());
    // A file that cannot be written is reported, naming it.
    const QString unwritable = dir.path() + QStringLiteral("/no such folder/处方.pdf");
    pane->askPrintSettings = [&](QPrinter *printer, QWidget *) {
        printer->setOutputFileName(unwritable);
        return true;
    };
    pane->printButton()->click();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_TRUE(prompts->messages()[0].text.startsWith(QStringLiteral("处方没有打印：无法写入文件 ") + unwritable));
    EXPECT_EQ(prompts->messages()[0].icon, qm::MsgIcon::Warning);
}

namespace {

struct PrintCase {
    const char *what;
    int lines;   // body lines "L1 …" to "Ln …"
    bool square; // a 100-pixel black square first in the body
    int minPages;
    int maxPages;
    int printerDpi; // of the printer that takes pictures
};

} // namespace

// On paper the whole body is printed, at true size (a CSS pixel is 1/96 inch), centred
// between the left and right edges, with every line whole on one page, whether the pages
// go to a file (the engine's PDF itself) or to a printer (a picture of each page).
TEST_F(PrescriptionPageTest, PrintedSheetHoldsEveryLineAtTrueSizeCentred)
{
    const PrintCase cases[] = {
        {"a 20-line body, longer than the box on screen", 20, false, 1, 2, 300},
        {"a 100-pixel square", 2, true, 1, 1, 300},
        {"a 90-line body over several pages", 90, true, 3, 5, 600},
    };
    constexpr int dpi = 96;                         // one pixel of the sheet is one pixel here
    constexpr double marginPoints = 10 / 25.4 * 72; // top and bottom margins of 10 mm
    page->show();
    for (const PrintCase &c : cases) {
        SCOPED_TRACE(c.what);
        QString body;
        if (c.square)
            body += QStringLiteral("<span style=\"display:inline-block;border:50px solid #000\"></span>\r\n");
        for (int line = 1; line <= c.lines; ++line)
            body += QStringLiteral("L%1 金银花 15g 连翘 15g\r\n").arg(line);
        page->showSheet(QStringLiteral("仁心诊所"), QStringLiteral("长方"), QStringLiteral("男"), QStringLiteral("33"),
                        QStringLiteral("风热感冒"), body, QStringLiteral("李医师"));
        qm::test::renderOrFail(*page->sheetView);
        // On screen the box keeps its height and scrolls.
        if (c.lines >= 20) {
            EXPECT_EQ(qm::test::evaluateOrFail(*page->sheetView,
                                               QStringLiteral("getComputedStyle(document.querySelector('.cfcon'))"
                                                              ".overflowY"))
                          .toString(),
                      QStringLiteral("auto"));
            EXPECT_TRUE(qm::test::evaluateOrFail(*page->sheetView,
                                                 QStringLiteral("(function(b){return b.scrollHeight>b.clientHeight})"
                                                                "(document.querySelector('.cfcon'))"))
                            .toBool());
        }

        page->printButton->click();
        QPointer<PrescriptionPreviewPane> pane = page->previewPane;
        ASSERT_TRUE(pane);
        const QString file = artifact(QStringLiteral("printed-%1-lines.pdf").arg(c.lines));
        const QString pictures = artifact(QStringLiteral("printed-%1-lines-as-pictures.pdf").arg(c.lines));
        QString error;
        // To a file: the pages as the preview shows them.
        QPrinter *printer = pane->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        ASSERT_TRUE(pane->printTo(printer, &error)) << error.toStdString();
        // To a printer: the same pages as pictures (here into a PDF, as a print server would take them).
        QPrinter picturePrinter(QPrinter::HighResolution);
        picturePrinter.setResolution(c.printerDpi);
        picturePrinter.setPageLayout(printer->pageLayout());
        picturePrinter.setOutputFormat(QPrinter::PdfFormat);
        picturePrinter.setOutputFileName(pictures);
        ASSERT_TRUE(PrescriptionPreviewPane::paintPdfPages(pane->pagesPdf(), &picturePrinter, &error))
            << error.toStdString();

        // Every line is on paper once, whole, inside the margins, in order.
        const qm::test::PrintedText text = qm::test::printedText(file);
        EXPECT_EQ(pane->pageCount(), text.pageSizes.size());
        EXPECT_GE(text.pageSizes.size(), c.minPages);
        EXPECT_LE(text.pageSizes.size(), c.maxPages);
        int previousPage = 0;
        double previousTop = -1;
        for (int line = 1; line <= c.lines; ++line) {
            const QString token = QStringLiteral("L%1").arg(line);
            QList<qm::test::PrintedWord> found;
            for (const qm::test::PrintedWord &word : text.words) {
                if (word.text == token)
                    found.append(word);
            }
            ASSERT_EQ(found.size(), 1) << token.toStdString();
            const qm::test::PrintedWord &word = found[0];
            const double pageHeight = text.pageSizes[word.page].height();
            EXPECT_GT(word.box.center().y(), marginPoints) << token.toStdString();
            EXPECT_LT(word.box.center().y(), pageHeight - marginPoints) << token.toStdString();
            EXPECT_TRUE(word.page > previousPage || (word.page == previousPage && word.box.top() > previousTop))
                << token.toStdString();
            previousPage = word.page;
            previousTop = word.box.top();
        }

        // Placement and size, on the file's pages and on the pictures' pages alike.
        const QList<QImage> filePages = qm::test::printedPages(file, dpi);
        const QList<QImage> picturePages = qm::test::printedPages(pictures, dpi);
        ASSERT_EQ(filePages.size(), text.pageSizes.size());
        ASSERT_EQ(picturePages.size(), filePages.size());
        for (const QList<QImage> *pages : {&filePages, &picturePages}) {
            SCOPED_TRACE(pages == &filePages ? "to a file" : "as pictures");
            const QImage &first = pages->first();
            // The grey rule under the title spans the sheet's 470-pixel width, centred.
            const auto [left, right] = qm::test::firstLongRule(first, 300, 230);
            EXPECT_NEAR(right - left, 470, 2);
            EXPECT_NEAR(left, first.width() - right, 2);
            if (c.square) {
                EXPECT_NEAR(qm::test::longestDarkRun(first, Qt::Horizontal, 60), 100, 1);
                EXPECT_NEAR(qm::test::longestDarkRun(first, Qt::Vertical, 60), 100, 1);
            }
        }
        for (qsizetype i = 0; i < filePages.size(); ++i) {
            SCOPED_TRACE(i);
            const auto [top, bottom] = qm::test::inkRows(filePages[i], 200);
            const auto [pictureTop, pictureBottom] = qm::test::inkRows(picturePages[i], 200);
            EXPECT_NEAR(pictureTop, top, 2);
            EXPECT_NEAR(pictureBottom, bottom, 2);
            EXPECT_GE(top, marginPoints / 72 * dpi - 1);
            EXPECT_LE(bottom, filePages[i].height() - marginPoints / 72 * dpi + 1);
        }

        // Pages chosen in the print settings: only those are printed.
        if (text.pageSizes.size() >= 2) {
            printer->setPrintRange(QPrinter::PageRange);
            printer->setPageRanges(QPageRanges::fromString(QStringLiteral("2")));
            const QString second = artifact(QStringLiteral("printed-page-2.pdf"));
            printer->setOutputFileName(second);
            ASSERT_TRUE(pane->printTo(printer, &error)) << error.toStdString();
            const qm::test::PrintedText secondText = qm::test::printedText(second);
            EXPECT_EQ(secondText.pageSizes.size(), 1);
            QStringList onSecond, printedSecond;
            for (const qm::test::PrintedWord &word : text.words) {
                if (word.page == 1)
                    onSecond.append(word.text);
            }
            for (const qm::test::PrintedWord &word : secondText.words)
                printedSecond.append(word.text);
            EXPECT_EQ(printedSecond, onSecond);
            printer->setPrintRange(QPrinter::AllPages);
        }
        page->closePreview();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// The page with the shipped dictionary beside it, so the check has its rules.
class PrescriptionCheckPageTest : public PrescriptionPageTest {
protected:
    void SetUp() override
    {
        PrescriptionPageTest::SetUp();
        page.reset();
        module.reset();
        ASSERT_TRUE(QFile::copy(QStringLiteral(QM_SHIPPED_DICTIONARY), dir.file(QStringLiteral("qmedo.db"))));
        module = std::make_unique<qm::AppDatabases>();
        module->open();
        page = std::make_unique<PrescriptionPage>(*module);
        page->resize(1064, 600);
    }
    QStringList panelLines() const { return page->checkPanel->lines(); }
};

} // namespace

TEST_F(PrescriptionCheckPageTest, ThePanelListsTheWarningsOfTheTemplateAsItIsEdited)
{
    PrescriptionCheckPanel *panel = page->checkPanel;
    EXPECT_EQ(panel->warningList->accessibleName(), QStringLiteral("处方审查提示"));
    EXPECT_EQ(panel->checkAllButton->accessibleName(), QStringLiteral("审查全部模版"));
    EXPECT_EQ(panel->printWarningsBox->accessibleName(), QStringLiteral("打印处方笺时附上审查提示"));
    EXPECT_FALSE(panel->printWarningsBox->isChecked());

    // Typed in two steps: the list follows each edit.
    page->bodyText->insertPlainText(QStringLiteral("甘草 6g "));
    EXPECT_TRUE(panelLines().isEmpty());
    page->bodyText->insertPlainText(QStringLiteral("海藻 10g"));
    EXPECT_EQ(panelLines(),
              QStringList{QStringLiteral("【十八反】甘草 6g 与 海藻 10g 同用，犯十八反（甘草反甘遂、京大戟、"
                                         "红大戟、海藻、芫花）。")});
    EXPECT_EQ(panel->summaryLabel->text(), QStringLiteral("1 条提示"));
    EXPECT_EQ(panel->warningList->accessibleDescription(), QStringLiteral("处方审查结果：1 条提示"));

    page->bodyText->setPlainText(QStringLiteral("莪术 10g\n甘草6"));
    EXPECT_EQ(panelLines(), (QStringList{QStringLiteral("【妊娠】用于孕妇时：莪术 10g 为孕妇禁用药（“孕妇禁用”）。"),
                                         QStringLiteral("【说明】甘草 6：未写单位，按 6 g 计。")}));

    page->leftPanel->grab().save(artifact(QStringLiteral("prescription-check-panel.png")));

    page->bodyText->setPlainText(QStringLiteral("熟地黄12g 当归9g 白芍9g 川芎6g"));
    EXPECT_TRUE(panelLines().isEmpty());
    EXPECT_EQ(panel->summaryLabel->text(), QStringLiteral("未发现问题"));
}

TEST_F(PrescriptionCheckPageTest, TheSheetCarriesTheWarningsOnlyWhenAskedTo)
{
    addRow(QStringLiteral("海藻玉壶汤"), QStringLiteral("瘿瘤"), QStringLiteral("海藻 9g\r\n甘草 6g"));
    page->listAll();
    select(QStringLiteral("海藻玉壶汤"));
    EXPECT_EQ(page->checkPanel->lines().size(), 1);
    EXPECT_FALSE(page->sheetView->html().contains(QStringLiteral("审查提示")));

    page->checkPanel->printWarningsBox->setChecked(true);
    EXPECT_TRUE(page->sheetView->html().contains(QStringLiteral("审查提示：<br />【十八反】甘草 6g 与 海藻 9g")))
        << page->sheetView->html().toStdString();
    page->checkPanel->printWarningsBox->setChecked(false);
    EXPECT_FALSE(page->sheetView->html().contains(QStringLiteral("审查提示")));
}

TEST_F(PrescriptionCheckPageTest, CheckingAllTemplatesListsThoseWithWarnings)
{
    addRow(QStringLiteral("四物汤"), QStringLiteral("血虚"), QStringLiteral("熟地黄 12g\r\n当归 9g"));
    addRow(QStringLiteral("反药方"), QStringLiteral("试"), QStringLiteral("甘草 6g 海藻 10g"));
    addRow(QStringLiteral("附子方"), QStringLiteral("阳虚"), QStringLiteral("附子 30g"));
    page->checkPanel->checkAllButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(page->checkAllDialog && page->checkAllDialog->isVisible(), 10000);
    EXPECT_FALSE(page->checkAllProgress);
    TemplateCheckDialog *dialog = page->checkAllDialog;
    EXPECT_EQ(dialog->summaryLabel->text(),
              QStringLiteral("共审查 3 个处方模版，其中 2 个有审查提示。双击或按回车键打开模版。"));
    ASSERT_EQ(dialog->resultTable->rowCount(), 2);
    EXPECT_EQ(dialog->resultTable->item(0, 0)->text(), QStringLiteral("反药方"));
    EXPECT_EQ(dialog->resultTable->item(0, 2)->text(), QStringLiteral("十八反"));
    EXPECT_EQ(dialog->resultTable->item(1, 2)->text(), QStringLiteral("妊娠、超量"));

    dialog->resultTable->setCurrentCell(1, 0);
    QTest::keyClick(dialog->resultTable, Qt::Key_Return);
    EXPECT_EQ(page->nameEdit->text(), QStringLiteral("附子方"));
    EXPECT_EQ(page->saveButton->text(), QStringLiteral("更新"));
    EXPECT_EQ(page->checkPanel->summaryLabel->text(), QStringLiteral("2 条提示"));
}

TEST_F(PrescriptionPageTest, WithoutRulesThePanelSaysWhyAndTheCommandIsRefused)
{
    // No qmedo.db beside the program: the rules cannot be read.
    page->bodyText->setPlainText(QStringLiteral("甘草 6g 海藻 10g"));
    ASSERT_EQ(page->checkPanel->lines().size(), 1);
    EXPECT_TRUE(page->checkPanel->lines().first().startsWith(QStringLiteral("审查规则不可用：")));
    page->checkPanel->checkAllButton->click();
    ASSERT_EQ(prompts->messageTexts().size(), 1);
    EXPECT_TRUE(prompts->messageTexts().first().startsWith(QStringLiteral("处方模版没有审查。")));
}

TEST_F(PrescriptionCheckPageTest, ACheckOfAllThatCannotReadTheTemplatesSaysSo)
{
    // The background check opens data.db on its own: take the file away.
    module->userDb.close();
    ASSERT_TRUE(QFile::rename(dir.file(QStringLiteral("data.db")), dir.file(QStringLiteral("data.db.moved"))));
    page->checkPanel->checkAllButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(prompts->messageTexts().size(), 1, 10000);
    EXPECT_TRUE(prompts->messageTexts().first().startsWith(QStringLiteral("处方模版没有审查完。")))
        << prompts->messageTexts().first().toStdString();
    EXPECT_FALSE(page->checkAllDialog);
}
