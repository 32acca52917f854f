#include "app/MainWindow.h"
#include "app/SettingsWindow.h"
#include "core/PasswordScrambler.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppDir.h"

#include "dictionary/ui/LookupWindow.h"
#include "imagetool/ui/ImageToolWindow.h"
#include "prescriptions/ui/PrescriptionPage.h"
#include "ui/HtmlView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextCursor>

#include <QAccessible>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct App {
    qm::TempAppDir dir;
    qm::ScopedScriptedPrompts prompts;
    std::unique_ptr<qm::AppDatabases> module;
    std::unique_ptr<qm::MainWindow> window;

    explicit App(bool config = true, bool dictionary = true, bool user = true, QStringList settings = {})
    {
        if (config)
            dir.writeConfig(settings);
        if (dictionary)
            dir.createDictionary();
        if (user)
            dir.createUserDatabase();
    }
    void create()
    {
        module = std::make_unique<qm::AppDatabases>();
        module->open();
        window = std::make_unique<qm::MainWindow>(*module);
        window->prepare();
    }
};

} // namespace

TEST(MainWindow, FrameHasCaptionSizeAndHeaderButtons)
{
    App app;
    app.create();
    qm::MainWindow &w = *app.window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quilmedo V4.5"));
    EXPECT_EQ(w.size(), QSize(1064, 689));
    const std::tuple<QToolButton *, const char *, int> buttons[] = {
        {w.catalogueButton, "常用药品", 22},      {w.notesButton, "用药笔记", 117},
        {w.prescriptionsButton, "处方模版", 213}, {w.dictionaryButton, "药品字典", 309},
        {w.lookupButton, "查找药品", 405},        {w.settingsButton, "软件设置", 501}};
    for (const auto &[button, caption, x] : buttons) {
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_EQ(button->accessibleName(), QString::fromUtf8(caption));
        EXPECT_EQ(button->geometry(), QRect(x, 15, 80, 55));
    }
    EXPECT_EQ(w.pages->count(), 4);
    EXPECT_EQ(w.pages->currentIndex(), 1);
    EXPECT_TRUE(app.prompts->records().isEmpty());
    EXPECT_FALSE(w.terminationRequested());
}

// However narrow the user makes the window, the banner title keeps clear of the buttons,
// whatever width the pages themselves need (here none: they are hidden).
TEST(MainWindow, BannerTitleNeverCoversTheHeaderButtons)
{
    App app;
    app.create();
    qm::MainWindow &w = *app.window;
    w.pages->hide();
    w.show();
    const auto *title = w.headerPanel->findChild<QWidget *>(QStringLiteral("bannerTitle"));
    ASSERT_TRUE(title);
    for (const int width : {1064, 930, 900, 700, 400}) {
        w.resize(width, 689);
        QApplication::processEvents();
        SCOPED_TRACE(width);
        EXPECT_EQ(title->geometry().right(), w.headerPanel->width() - 31);
        for (const QToolButton *button : w.headerPanel->findChildren<QToolButton *>())
            EXPECT_GT(title->geometry().left(), button->geometry().right() + 8) << button->objectName().toStdString();
    }
}

TEST(MainWindow, EachMissingFileIsReportedAndEndsTheRun)
{
    struct Case {
        bool config, dictionary, user;
        QStringList messages;
    };
    const QString noConfig = QStringLiteral("出错了，找不到config.ini文件！");
    const QString noDictionary = QStringLiteral("出错了，找不到qmedo.db文件！");
    const QString noUser = QStringLiteral("出错了，找不到data.db文件！");
    const Case cases[] = {
        {false, true, true, {noConfig}},
        {true, false, true, {noDictionary}},
        {true, true, false, {noUser}},
        {false, false, false, {noConfig, noDictionary, noUser}},
    };
    for (const Case &c : cases) {
        App app(c.config, c.dictionary, c.user);
        app.create();
        EXPECT_EQ(app.prompts->messageTexts(), c.messages);
        for (const auto &m : app.prompts->messages()) {
            EXPECT_EQ(m.caption, QStringLiteral("Quilmedo"));
            EXPECT_EQ(m.buttons, qm::MsgButtons(qm::MsgButton::Ok));
        }
        EXPECT_TRUE(app.window->terminationRequested());
    }
}

TEST(MainWindow, UnusableDatabaseIsReportedClearly)
{
    App app(true, true, false);
    app.dir.writeFile(QStringLiteral("data.db"), "this is a text file, not a database at all......");
    app.create();
    ASSERT_EQ(app.prompts->messages().size(), 1);
    EXPECT_TRUE(app.prompts->messages()[0].text.startsWith(
        QStringLiteral("出错了，无法打开data.db：这不是一个数据库文件（file is not a database")))
        << app.prompts->messages()[0].text.toStdString();
    EXPECT_TRUE(app.window->terminationRequested());
}

TEST(MainWindow, AnEmptyDataDbIsMadeUsableAndTheUserIsTold)
{
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray(), QStringLiteral("data.db是一个空文件（0字节），已在其中新建了空的数据库。")},
        {"SQLite header", QStringLiteral("data.db中没有任何数据表，已在其中新建了空的数据表。")},
    };
    for (const auto &[bytes, what] : cases) {
        App app(true, true, false);
        if (bytes.isEmpty()) {
            app.dir.writeFile(QStringLiteral("data.db"), QByteArray());
        } else {
            qm::Database db(app.dir.file(QStringLiteral("data.db")), qm::Database::Mode::ReadWriteCreate);
            db.exec(QStringLiteral("PRAGMA user_version = 3"));
        }
        app.create();
        EXPECT_EQ(app.prompts->messageTexts(),
                  QStringList{what + QStringLiteral("如果原来存有数据，请在“软件设置”的“关于软件”页中用“恢复数据”"
                                                    "从备份恢复。")});
        EXPECT_EQ(app.prompts->messages().value(0).icon, qm::MsgIcon::Warning);
        EXPECT_FALSE(app.window->terminationRequested());
        EXPECT_TRUE(app.module->userDb.hasTable(QStringLiteral("mycf")));
    }
}

TEST(MainWindow, StartupPasswordAsksOnceAndComparesExactly)
{
    struct Case {
        QString stored;
        bool asks;
        QString answer;
        bool accepted;
        bool terminates;
    };
    const Case cases[] = {
        {QString(), false, {}, true, false},
        {QStringLiteral("   "), false, {}, true, false},
        {QStringLiteral("pw"), true, QStringLiteral("pw"), true, false},
        {QStringLiteral("pw"), true, QStringLiteral("pw "), true, true},
        {QStringLiteral("pw"), true, QStringLiteral("PW"), true, true},
        {QStringLiteral("pw"), true, QString(), true, true},
        {QStringLiteral("pw"), true, QStringLiteral("pw"), false, true}, // Cancel
    };
    for (const Case &c : cases) {
        App app(true, true, true, {QStringLiteral("uid=") + qm::scramblePassword(c.stored)});
        if (c.asks)
            app.prompts->answerInput(c.answer, c.accepted);
        app.create();
        const auto &records = app.prompts->records();
        ASSERT_EQ(records.size(), c.asks ? 1 : 0) << c.stored.toStdString();
        if (c.asks) {
            EXPECT_EQ(records[0].caption, QStringLiteral("操作提示"));
            EXPECT_EQ(records[0].text, QStringLiteral("请输入访问密码:"));
            EXPECT_TRUE(records[0].masked);
        }
        EXPECT_EQ(app.window->terminationRequested(), c.terminates) << c.answer.toStdString();
    }
}

TEST(MainWindow, DamagedStoredPasswordFailsClosed)
{
    App app(true, true, true, {QStringLiteral("uid=XYZ")});
    app.prompts->answerInput(QString());
    app.create();
    EXPECT_TRUE(app.window->terminationRequested());
}

TEST(MainWindow, StartPageFollowsConfigurationAndTheSettingsShowIt)
{
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("startui=用药笔记"), 0}, {QStringLiteral("startui=处方模版"), 3},
        {QStringLiteral("startui=常用药品"), 1}, {QStringLiteral("startui=查找药品"), 1},
        {QStringLiteral("startui="), 1},         {QStringLiteral("skin=no startui"), 1}};
    for (const auto &[line, page] : cases) {
        App app(true, true, true, {line});
        app.create();
        app.window->showStartPage();
        EXPECT_EQ(app.window->pages->currentIndex(), page) << line.toStdString();
        // The settings window's start-page box names the page that opened.
        app.window->openSettingsWindow();
        ASSERT_NE(app.window->settingsWindow(), nullptr);
        EXPECT_EQ(app.window->settingsWindow()->startPageCombo->currentText(),
                  app.window->pages->currentWidget()->accessibleName())
            << line.toStdString();
    }
}

TEST(MainWindow, HeaderButtonsSwitchPages)
{
    App app;
    app.create();
    qm::MainWindow &w = *app.window;
    const std::pair<QToolButton *, int> cases[] = {{w.notesButton, 0},
                                                   {w.prescriptionsButton, 3},
                                                   {w.dictionaryButton, 2},
                                                   {w.catalogueButton, 1},
                                                   {w.dictionaryButton, 2}};
    for (const auto &[button, page] : cases) {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(w.pages->currentIndex(), page);
        EXPECT_TRUE(button->isChecked());
    }
}

TEST(MainWindow, DatabasesWithoutTheirTablesOrColumnsAreReportedButNotFatal)
{
    struct Case {
        QString dictionaryChange; // empty: a zero-byte dictionary
        QString userChange;
        QStringList messages;
    };
    const Case cases[] = {
        {QString(),
         QString(),
         {QStringLiteral("qmedo.db中缺少数据表：Category、CategoryTree、CYTree、CategoryLink、XYIndex、druginfo、"
                         "XYDetail、CYIndex、CYDetail、ZYDetail。相关功能将无法使用。")}},
        {QStringLiteral("ALTER TABLE XYDetail DROP COLUMN Indications; ALTER TABLE druginfo DROP COLUMN ab_phonetic"),
         QString(),
         {QStringLiteral("qmedo.db中缺少数据列：druginfo.ab_phonetic、XYDetail.Indications。相关功能将无法使用。")}},
        {QStringLiteral("DROP TABLE ZYDetail; ALTER TABLE CYIndex DROP COLUMN PinYin"),
         QStringLiteral("DROP TABLE mycf; CREATE TABLE mycf (id INTEGER PRIMARY KEY, cfname TEXT)"),
         {QStringLiteral(
              "data.db中缺少数据列：mycf.pinyin、mycf.zhenduan、mycf.chufang、mycf.yizhu。相关功能将无法使用。"),
          QStringLiteral("qmedo.db中缺少数据表：ZYDetail；缺少数据列：CYIndex.PinYin。相关功能将无法使用。")}},
    };
    for (const Case &c : cases) {
        App app(true, false, true);
        if (c.dictionaryChange.isEmpty()) {
            app.dir.writeFile(QStringLiteral("qmedo.db"), QByteArray()); // zero bytes: an empty database
        } else {
            app.dir.createDictionary();
            qm::Database(app.dir.file(QStringLiteral("qmedo.db"))).exec(c.dictionaryChange);
        }
        if (!c.userChange.isEmpty())
            qm::Database(app.dir.file(QStringLiteral("data.db"))).exec(c.userChange);
        app.create();
        EXPECT_EQ(app.prompts->messageTexts(), c.messages);
        for (const auto &m : app.prompts->messages())
            EXPECT_EQ(m.icon, qm::MsgIcon::Warning);
        EXPECT_FALSE(app.window->terminationRequested());
    }
}

TEST(MainWindow, PrescriptionDrugIsHandedToTheLookupWindow)
{
    App app;
    app.create();
    {
        qm::Database &db = app.module->dictionaryDb;
        db.exec(QStringLiteral("INSERT INTO XYIndex VALUES (7, '阿莫西林胶囊');"
                               "INSERT INTO druginfo VALUES (7, '阿莫西林胶囊', 'amxljn');"
                               "INSERT INTO XYDetail (XDrugID, Indications) VALUES (7, '敏感菌所致的感染。');"));
    }
    PrescriptionPage &page = *app.window->prescriptionPage();
    page.bodyText->setPlainText(QStringLiteral("阿莫西林胶囊 0.5g tid"));
    QTextCursor cursor = page.bodyText->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    page.bodyText->setTextCursor(cursor);

    QTest::mouseClick(page.lookUpDrugButton, Qt::LeftButton);
    qm::LookupWindow *lookup = app.window->lookupWindow();
    ASSERT_NE(lookup, nullptr);
    EXPECT_TRUE(lookup->isVisible());
    EXPECT_TRUE(lookup->pendingDrugName.isEmpty()); // consumed by the showing
    EXPECT_EQ(lookup->questionEdit->text(), QStringLiteral("阿莫西林胶囊"));
    EXPECT_TRUE(
        lookup->conversationView->html().contains(QStringLiteral("&#38463;&#33707;"))); // 阿莫, escaped in the answer
    EXPECT_TRUE(app.prompts->messages().isEmpty());

    // With the window still open, the next drug is looked up at once.
    page.bodyText->setPlainText(QStringLiteral("阿莫西林胶囊 0.5g tid\n阿莫"));
    cursor = page.bodyText->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    page.bodyText->setTextCursor(cursor);
    QTest::mouseClick(page.lookUpDrugButton, Qt::LeftButton);
    EXPECT_TRUE(lookup->pendingDrugName.isEmpty());
    EXPECT_EQ(lookup->questionEdit->text(), QStringLiteral("阿莫"));

    // A selection too long to be a drug's name is refused with a message, not cut and looked up.
    const QString conversation = lookup->conversationView->html();
    lookup->close();                                          // a hand-over is taken up when the window shows
    page.bodyText->setPlainText(QString(250, QChar(0x836F))); // 药 × 250
    page.bodyText->selectAll();
    QTest::mouseClick(page.lookUpDrugButton, Qt::LeftButton);
    EXPECT_EQ(app.prompts->messageTexts(),
              QStringList{QStringLiteral("要查找的内容太长（250个字），最多可以查找200个字。没有查找。")});
    EXPECT_EQ(lookup->conversationView->html(), conversation);
    EXPECT_EQ(lookup->questionEdit->text(), QStringLiteral("阿莫"));
}

TEST(MainWindow, ImageToolIsOneModelessWindowCentredOnTheMainWindow)
{
    App app;
    app.create();
    app.window->show();
    EXPECT_EQ(app.window->imageToolWindow(), nullptr); // made on first use
    app.window->showImageTool();
    qm::ImageToolWindow *tool = app.window->imageToolWindow();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_FALSE(tool->isModal());
    // Centred, give or take the width of a window frame.
    EXPECT_LE((tool->geometry().center() - app.window->geometry().center()).manhattanLength(), 6);
    tool->close(); // closing only hides it
    app.window->showImageTool();
    EXPECT_EQ(app.window->imageToolWindow(), tool);
    EXPECT_TRUE(tool->isVisible());
}
