#include "app/SettingsWindow.h"
#include "core/Config.h"
#include "core/PasswordScrambler.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppDir.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <QSet>

#include <gtest/gtest.h>

namespace {

struct Settings {
    qm::TempAppDir dir;
    qm::ScopedScriptedPrompts prompts;
    qm::AppDatabases module;
    std::unique_ptr<qm::SettingsWindow> form;

    explicit Settings(const QStringList &config)
    {
        dir.writeConfig(config);
        dir.createUserDatabase();
        dir.createDictionary();
        module.open();
        form = std::make_unique<qm::SettingsWindow>(module);
    }
};

} // namespace

TEST(SettingsWindow, FieldsAreFilledOnceFromConfiguration)
{
    Settings s({QStringLiteral("skin=某某医院处方笺"),
                QStringLiteral("uid=") + qm::scramblePassword(QStringLiteral("secret")),
                QStringLiteral("nickname=李医生"), QStringLiteral("startimg=/tmp/x.jpg")});
    qm::SettingsWindow &f = *s.form;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("软件设置"));
    EXPECT_EQ(f.pages->currentWidget(), f.settingsTab);
    EXPECT_EQ(f.sheetTitleEdit->text(), QStringLiteral("某某医院处方笺"));
    EXPECT_EQ(f.passwordEdit->text(), QStringLiteral("secret"));
    EXPECT_EQ(f.passwordEdit->echoMode(), QLineEdit::Normal);               // the user sees what is typed
    EXPECT_EQ(f.startPageCombo->currentText(), QStringLiteral("常用药品")); // no startui: the page that opens
    EXPECT_FALSE(f.startPageCombo->isEditable());
    EXPECT_EQ(f.signatureEdit->text(), QStringLiteral("李医生"));
    EXPECT_EQ(f.splashPictureEdit->text(), QStringLiteral("/tmp/x.jpg"));
    EXPECT_EQ(f.sheetTemplateCombo->currentText(), QStringLiteral("默认"));
    EXPECT_EQ(f.passwordEdit->accessibleName(), QStringLiteral("启动密码："));
    EXPECT_EQ(f.signatureEdit->accessibleName(), QStringLiteral("处方签名："));

    s.dir.writeConfig({QStringLiteral("skin=changed elsewhere")});
    f.show();
    f.hide();
    EXPECT_EQ(f.sheetTitleEdit->text(), QStringLiteral("某某医院处方笺"));
}

TEST(SettingsWindow, EitherSaveButtonWritesAllFiveKeysInOrder)
{
    for (bool prescriptionPage : {false, true}) {
        Settings s({QStringLiteral("extra=keep")});
        qm::SettingsWindow &f = *s.form;
        f.sheetTitleEdit->setText(QStringLiteral("标题"));
        f.passwordEdit->setText(QStringLiteral("pw"));
        f.signatureEdit->setText(QStringLiteral("王医生"));
        f.startPageCombo->setCurrentText(QStringLiteral("处方模版"));
        QTest::mouseClick(prescriptionPage ? f.prescriptionSaveButton : f.saveButton, Qt::LeftButton);

        EXPECT_EQ(s.prompts->messageTexts(), QStringList{QStringLiteral("设置已保存，重启后生效！")});
        EXPECT_EQ(qm::readConfig(qm::ConfigKey::sheetTitle), QStringLiteral("标题"));
        EXPECT_EQ(qm::unscramblePassword(qm::readConfig(qm::ConfigKey::password)), QStringLiteral("pw"));
        EXPECT_EQ(qm::readConfig(qm::ConfigKey::signature), QStringLiteral("王医生"));
        EXPECT_EQ(qm::readConfig(qm::ConfigKey::startPage), QStringLiteral("处方模版"));
        EXPECT_EQ(qm::readConfig(qm::ConfigKey::splashPicture), QString());
        EXPECT_EQ(qm::readConfig(QStringLiteral("extra")), QStringLiteral("keep"));
        const QByteArray bytes = s.dir.readFile(QStringLiteral("config.ini"));
        const QByteArray order[] = {"skin=", "uid=", "nickname=", "startui=", "startimg="};
        for (int i = 1; i < 5; ++i)
            EXPECT_LT(bytes.indexOf(order[i - 1]), bytes.indexOf(order[i]));
    }
}

TEST(SettingsWindow, APasswordThatCouldNotBeTypedBackIsRefused)
{
    struct Case {
        QString password;
        QString refused; // the character named in the message; empty when saved
    };
    const Case cases[] = {
        {QStringLiteral("药a1"), QStringLiteral("药")},
        {QStringLiteral("ab\uFF43"), QStringLiteral("\uFF43")}, // full-width c from an input method
        {QStringLiteral("pw\U0001F600"), QStringLiteral("\U0001F600")},
        {QStringLiteral("pass word"), QString()},
        {QStringLiteral("mot-de-passé"), QString()}, // Latin-1 comes back as typed
    };
    for (const Case &c : cases) {
        Settings s({QStringLiteral("skin=old")});
        qm::SettingsWindow &f = *s.form;
        f.pages->setCurrentWidget(f.prescriptionTab);
        f.sheetTitleEdit->setText(QStringLiteral("new"));
        f.passwordEdit->setText(c.password);
        QTest::mouseClick(f.prescriptionSaveButton, Qt::LeftButton);
        ASSERT_EQ(s.prompts->messages().size(), 1);
        const auto message = s.prompts->messages()[0];
        if (c.refused.isEmpty()) {
            EXPECT_EQ(message.text, QStringLiteral("设置已保存，重启后生效！"));
            EXPECT_EQ(qm::unscramblePassword(qm::readConfig(qm::ConfigKey::password)), c.password);
            continue;
        }
        EXPECT_EQ(message.text, QStringLiteral("启动密码不能含有“") + c.refused +
                                    QStringLiteral("”。启动密码只能用半角的字母、数字和符号，不能用汉字或全角字符，"
                                                   "否则启动时无法输入这个密码。设置没有保存。"));
        EXPECT_EQ(message.caption, QStringLiteral("Quilmedo"));
        EXPECT_EQ(message.icon, qm::MsgIcon::Warning);
        // Nothing written, and the user is shown the character.
        EXPECT_EQ(qm::readConfig(qm::ConfigKey::sheetTitle), QStringLiteral("old"));
        EXPECT_EQ(qm::readConfig(qm::ConfigKey::password), QString());
        EXPECT_EQ(f.pages->currentWidget(), f.settingsTab);
        EXPECT_EQ(f.passwordEdit->selectedText(), c.refused);
    }
}

TEST(SettingsWindow, OneLineFieldsTakeATextOfDocumentedLength)
{
    Settings s({});
    qm::SettingsWindow &f = *s.form;
    for (QLineEdit *field : {f.passwordEdit, f.sheetTitleEdit, f.signatureEdit}) {
        field->setText(QString(1500, QLatin1Char('x')));
        EXPECT_EQ(field->text().size(), 1000) << field->objectName().toStdString();
    }
}

TEST(SettingsWindow, ReturnHidesAndPictureChooserCancelEmptiesField)
{
    Settings s({QStringLiteral("startimg=/old.jpg")});
    qm::SettingsWindow &f = *s.form;
    f.show();
    QTest::mouseClick(f.prescriptionReturnButton, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());

    s.prompts->answerFile(QStringLiteral("/pictures/new.jpg"));
    QTest::mouseClick(f.splashPictureButton, Qt::LeftButton);
    EXPECT_EQ(f.splashPictureEdit->text(), QStringLiteral("/pictures/new.jpg"));
    ASSERT_EQ(s.prompts->records().size(), 1);
    EXPECT_EQ(s.prompts->records()[0].caption, QStringLiteral("选择图片"));
    EXPECT_EQ(s.prompts->records()[0].filter, QStringLiteral("JPEG Image File (*.jpg)|*.jpg"));

    QTest::mouseClick(f.splashPictureButton, Qt::LeftButton); // cancelled
    EXPECT_EQ(f.splashPictureEdit->text(), QString());
}

TEST(SettingsWindow, BackupAppendsExtensionAndReportsSuccessOrFailure)
{
    Settings s({});
    qm::SettingsWindow &f = *s.form;

    s.prompts->answerFile(s.dir.file(QStringLiteral("mine")));
    QTest::mouseClick(f.backupButton, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(s.dir.file(QStringLiteral("mine.qmedo"))));
    ASSERT_EQ(s.prompts->records().size(), 2);
    EXPECT_EQ(s.prompts->records()[0].caption, QStringLiteral("备份文件存放路径"));
    EXPECT_EQ(s.prompts->records()[0].filter, QStringLiteral("备份文件(*.qmedo)|*.qmedo"));
    EXPECT_EQ(s.prompts->records()[1].text, QStringLiteral("备份数据完成！"));

    s.prompts->clear();
    s.prompts->answerFile(s.dir.file(QStringLiteral("mine.qmedo")));
    QTest::mouseClick(f.backupButton, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(s.dir.file(QStringLiteral("mine.qmedo.qmedo"))));

    s.prompts->clear();
    QTest::mouseClick(f.backupButton, Qt::LeftButton); // cancelled: no message
    EXPECT_TRUE(s.prompts->messages().isEmpty());
    EXPECT_TRUE(s.module.userDb.isOpen());

    s.prompts->clear();
    s.prompts->answerFile(QStringLiteral("/proc/not-writable/b"));
    QTest::mouseClick(f.backupButton, Qt::LeftButton);
    ASSERT_EQ(s.prompts->messages().size(), 1);
    const QString failure = s.prompts->messages()[0].text;
    EXPECT_TRUE(failure.startsWith(QStringLiteral("备份失败：无法写入“/proc/not-writable/b.qmedo”：")))
        << failure.toStdString();
    EXPECT_FALSE(failure.contains(QStringLiteral(".part"))) << failure.toStdString();
    EXPECT_EQ(s.prompts->messages()[0].icon, qm::MsgIcon::Warning);
}

TEST(SettingsWindow, BackupWhileAnotherProgramWritesDataDb)
{
    Settings s({});
    qm::Database other(s.dir.file(QStringLiteral("data.db")));
    other.exec(QStringLiteral("INSERT INTO mycf (cfname) VALUES ('银翘散');"
                              "BEGIN IMMEDIATE; INSERT INTO mycf (cfname) VALUES ('not yet')"));
    s.prompts->answerFile(s.dir.file(QStringLiteral("while-locked")));
    QTest::mouseClick(s.form->backupButton, Qt::LeftButton);
    ASSERT_EQ(s.prompts->records().size(), 2);
    EXPECT_EQ(s.prompts->records()[0].caption, QStringLiteral("备份文件存放路径"));
    EXPECT_EQ(s.prompts->records()[1].text, QStringLiteral("备份数据完成！"));
    qm::Database copy(s.dir.file(QStringLiteral("while-locked.qmedo")), qm::Database::Mode::ReadOnly);
    auto st = copy.prepare(QStringLiteral("SELECT group_concat(cfname) FROM mycf"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), QStringLiteral("银翘散"));
}

TEST(SettingsWindow, RestoreChecksTheFileBeforeReplacingData)
{
    Settings s({});
    qm::SettingsWindow &f = *s.form;
    s.prompts->answerFile(s.dir.file(QStringLiteral("good")));
    QTest::mouseClick(f.backupButton, Qt::LeftButton);
    s.module.userDb.exec(QStringLiteral("INSERT INTO mycf (cfname) VALUES ('after backup')"));

    s.prompts->clear();
    s.dir.writeFile(QStringLiteral("bad.qmedo"), "not a database");
    s.prompts->answerFile(s.dir.file(QStringLiteral("bad.qmedo")));
    QTest::mouseClick(f.restoreButton, Qt::LeftButton);
    ASSERT_EQ(s.prompts->messages().size(), 1);
    EXPECT_TRUE(s.prompts->messages()[0].text.startsWith(QStringLiteral("恢复失败：")));
    EXPECT_EQ(s.prompts->records()[0].caption, QStringLiteral("选择备份文件"));
    EXPECT_EQ(s.prompts->records()[0].filter, QStringLiteral("Bak File (*.qmedo)|*.qmedo"));

    s.prompts->clear();
    s.prompts->answerFile(s.dir.file(QStringLiteral("good.qmedo")));
    QTest::mouseClick(f.restoreButton, Qt::LeftButton);
    EXPECT_EQ(s.prompts->messageTexts(), QStringList{QStringLiteral("恢复数据完成！")});
    auto st = s.module.userDb.prepare(QStringLiteral("SELECT count(*) FROM mycf"));
    st.step();
    EXPECT_EQ(st.integer(0), 0);

    s.prompts->clear();
    QTest::mouseClick(f.restoreButton, Qt::LeftButton); // cancelled
    EXPECT_TRUE(s.prompts->messages().isEmpty());
}

TEST(SettingsWindow, PagesRenderForReview)
{
    Settings s(
        {QStringLiteral("skin=仁济医院处方笺"), QStringLiteral("nickname=张医生"), QStringLiteral("startui=常用药品")});
    qm::SettingsWindow &f = *s.form;
    f.show();
    for (int i = 0; i < f.pages->count(); ++i) {
        f.pages->setCurrentIndex(i);
        const QImage shot = f.grab().toImage();
        shot.save(QStringLiteral(QM_TEST_ARTIFACTS "/settings-%1.png").arg(i));
        // The page is drawn: the whole window, with text and controls on it (a blank or
        // half-drawn page has only a few colours).
        EXPECT_EQ(shot.size(), f.size() * f.devicePixelRatio());
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2)
                colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 20) << "page " << i;
    }
}
