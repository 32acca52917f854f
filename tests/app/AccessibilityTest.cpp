#include "app/MainWindow.h"
#include "app/SettingsWindow.h"
#include "data/AppDatabases.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppDir.h"

#include "dictionary/ui/DictionaryPage.h"
#include "prescriptions/ui/PrescriptionPage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The name assistive technology reads for a control.
QString spokenName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// A mnemonic is announced as the control's shortcut, not as part of its name:
// "查找下一个(&F)" is spoken "查找下一个", "查找内容(&N):" is spoken "查找内容".
QString withoutMnemonic(QString caption)
{
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\):?$")));
    caption.remove(QLatin1Char('&'));
    return caption;
}

// Every captioned control is announced by its caption, and every labelled field by its
// label's text. A caption of punctuation only ("...") is announced by what it does.
void expectNamed(QWidget *root)
{
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        QString caption = button->text();
        caption = withoutMnemonic(caption);
        if (caption.isEmpty() || button->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (caption.trimmed() == QLatin1String("..."))
            EXPECT_FALSE(spokenName(button).isEmpty()) << button->objectName().toStdString();
        else
            EXPECT_EQ(spokenName(button), caption) << button->objectName().toStdString();
    }
    for (QGroupBox *box : root->findChildren<QGroupBox *>()) {
        if (!box->title().isEmpty()) {
            EXPECT_EQ(spokenName(box), box->title()) << box->objectName().toStdString();
        }
    }
    for (QLabel *label : root->findChildren<QLabel *>()) {
        QWidget *field = label->buddy();
        if (!field)
            continue;
        EXPECT_EQ(spokenName(field), withoutMnemonic(label->text())) << field->objectName().toStdString();
    }
}

} // namespace

TEST(Accessibility, CaptionedAndLabelledControlsCarryTheirNames)
{
    qm::TempAppDir dir;
    qm::ScopedScriptedPrompts prompts;
    dir.writeConfig();
    dir.createUserDatabase();
    dir.createDictionary();
    qm::AppDatabases module;
    module.open();
    {
        qm::MainWindow window(module);
        expectNamed(&window);
        qm::SettingsWindow settings(module);
        expectNamed(&settings);
    }
}

// What a screen reader says for each control, listed by hand so that a control whose
// label lost its buddy, or a combo box that speaks its value instead of its label, fails.
TEST(Accessibility, ControlsAreSpokenByTheirCaptionOrLabel)
{
    qm::TempAppDir dir;
    qm::ScopedScriptedPrompts prompts;
    dir.writeConfig({QStringLiteral("startui=处方模版")});
    dir.createUserDatabase();
    dir.createDictionary();
    qm::AppDatabases databases;
    databases.open();
    qm::MainWindow window(databases);
    qm::SettingsWindow settings(databases);
    const struct {
        QWidget *root;
        const char *control;
        const char *spoken;
    } expected[] = {
        {&window, "catalogueButton", "常用药品"},
        {&window, "notesButton", "用药笔记"},
        {&window, "prescriptionsButton", "处方模版"},
        {&window, "dictionaryButton", "药品字典"},
        {&window, "lookupButton", "查找药品"},
        {&window, "settingsButton", "软件设置"},
        {&settings, "startPageCombo", "启动界面："},
        {&settings, "passwordEdit", "启动密码："},
        {&settings, "splashPictureEdit", "启动画面："},
        {&settings, "splashPictureButton", "选择启动画面"},
        {&settings, "sheetTemplateCombo", "处方模版："},
        {&settings, "sheetTitleEdit", "处方标题："},
        {&settings, "signatureEdit", "处方签名："},
        {&settings, "backupButton", "数据备份"},
        {&settings, "restoreButton", "恢复数据"},
        {window.dictionaryPage(), "searchButton", "查找"},
        {window.dictionaryPage(), "westernRadio", "化学药品"},
        {window.dictionaryPage(), "nameEdit", "名称："},
        {window.dictionaryPage(), "contraindicationsText", "用药禁忌："},
        {window.prescriptionPage(), "templateList", "处方模版列表"},
        {window.prescriptionPage(), "nameEdit", "姓名："},
        {window.prescriptionPage(), "diagnosisEdit", "诊断："},
        {window.prescriptionPage(), "bodyText", "处方："},
        {window.prescriptionPage(), "newButton", "新建"},
        {window.prescriptionPage(), "printButton", "打印"},
    };
    for (const auto &e : expected) {
        const QList<QWidget *> found = e.root->findChildren<QWidget *>(QString::fromLatin1(e.control));
        ASSERT_FALSE(found.isEmpty()) << e.control;
        EXPECT_EQ(spokenName(found.first()), QString::fromUtf8(e.spoken)) << e.control;
    }
    // A combo box keeps its label as its name whatever value is chosen.
    auto *start = settings.findChild<QComboBox *>(QStringLiteral("startPageCombo"));
    start->setCurrentIndex(2);
    EXPECT_EQ(spokenName(start), QStringLiteral("启动界面："));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(start);
    EXPECT_EQ(face->text(QAccessible::Value), start->currentText());
}

// Assistive technology presses a checkable page button through its toggle action (it
// offers no press action); that brings the page to the front as a click does.
TEST(Accessibility, PageButtonsSwitchPagesThroughTheirActions)
{
    qm::TempAppDir dir;
    qm::ScopedScriptedPrompts prompts;
    dir.writeConfig();
    dir.createUserDatabase();
    dir.createDictionary();
    qm::AppDatabases databases;
    databases.open();
    qm::MainWindow window(databases);
    const struct {
        QToolButton *button;
        int page;
        const QString &action;
    } presses[] = {
        {window.notesButton, qm::MainWindow::NotesPageIndex, QAccessibleActionInterface::toggleAction()},
        {window.prescriptionsButton, qm::MainWindow::PrescriptionPageIndex, QAccessibleActionInterface::toggleAction()},
        {window.catalogueButton, qm::MainWindow::CataloguePageIndex, QAccessibleActionInterface::toggleAction()},
        {window.dictionaryButton, qm::MainWindow::DictionaryPageIndex, QAccessibleActionInterface::toggleAction()},
    };
    for (const auto &p : presses) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(p.button);
        ASSERT_TRUE(face && face->actionInterface());
        ASSERT_TRUE(face->actionInterface()->actionNames().contains(p.action))
            << p.action.toStdString() << " not in "
            << face->actionInterface()->actionNames().join(QLatin1Char(',')).toStdString();
        face->actionInterface()->doAction(p.action);
        EXPECT_EQ(window.pages->currentIndex(), p.page) << p.button->objectName().toStdString();
        EXPECT_TRUE(p.button->isChecked());
    }
}
