#include "app/SettingsWindow.h"

#include "app/StartPage.h"
#include "core/Config.h"
#include "core/Guard.h"
#include "core/PasswordScrambler.h"
#include "data/AppDatabases.h"
#include "data/Maintenance.h"
#include "ui/Accessibility.h"
#include "ui/FieldLimit.h"
#include "ui/Prompts.h"
#include "ui/Skin.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcSettings, "qm.settings")

namespace qm {

namespace {

QLabel *fieldLabel(const QString &text, QWidget *field, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    qm::labelFor(label, field);
    return label;
}

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    return qm::named(new QPushButton(caption, parent), name, caption);
}

QHBoxLayout *buttonRow(QPushButton *save, QPushButton *back)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(save);
    row->addWidget(back);
    return row;
}

} // namespace

SettingsWindow::SettingsWindow(AppDatabases &databases, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_databases(databases)
{
    setObjectName(QStringLiteral("settingsWindow"));
    setWindowTitle(QStringLiteral("软件设置"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/settings.svg")));
    resize(320, 239);
    setMinimumSize(320, 239);

    pages = qm::named(new QTabWidget(this), "pages");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pages);

    buildSettingsPage();
    buildPrescriptionPage();
    buildAboutPage();
    pages->setCurrentWidget(settingsTab);

    readConfiguration();
}

void SettingsWindow::buildSettingsPage()
{
    settingsTab = qm::named(new QWidget, "settingsTab", QStringLiteral("软件设置"));
    pages->addTab(settingsTab, QStringLiteral("软件设置"));

    // A list to choose from, not a field to type in: what the box shows is always the
    // page the next start opens (any other text would open 常用药品 while showing itself).
    startPageCombo = qm::named(new QComboBox(settingsTab), "startPageCombo");
    for (qm::StartPage page : qm::startPages())
        startPageCombo->addItem(qm::startPageText(page));

    // Shown in clear: this is the user's own settings window, and a typo that nobody can
    // see would lock the user out at the next start.
    passwordEdit = qm::named(new QLineEdit(settingsTab), "passwordEdit");
    passwordEdit->setEchoMode(QLineEdit::Normal);
    qm::limitLength(passwordEdit, qm::lineTextLimit);

    splashPictureEdit = qm::named(new QLineEdit(settingsTab), "splashPictureEdit");
    splashPictureEdit->setReadOnly(true);
    splashPictureButton =
        qm::named(new QToolButton(settingsTab), "splashPictureButton", QStringLiteral("选择启动画面"));
    splashPictureButton->setText(QStringLiteral("..."));
    auto *pictureRow = new QHBoxLayout;
    pictureRow->setSpacing(4);
    pictureRow->addWidget(splashPictureEdit);
    pictureRow->addWidget(splashPictureButton);

    saveButton = button("saveButton", QStringLiteral("保存"), settingsTab);
    returnButton = button("returnButton", QStringLiteral("返回"), settingsTab);

    auto *form = new QFormLayout;
    form->addRow(fieldLabel(QStringLiteral("启动界面："), startPageCombo, settingsTab), startPageCombo);
    form->addRow(fieldLabel(QStringLiteral("启动密码："), passwordEdit, settingsTab), passwordEdit);
    form->addRow(fieldLabel(QStringLiteral("启动画面："), splashPictureEdit, settingsTab), pictureRow);
    auto *page = new QVBoxLayout(settingsTab);
    page->addLayout(form);
    page->addStretch();
    page->addLayout(buttonRow(saveButton, returnButton));

    connect(saveButton, &QPushButton::clicked, this, &SettingsWindow::save);
    connect(returnButton, &QPushButton::clicked, this, &SettingsWindow::returnToMainWindow);
    connect(splashPictureButton, &QToolButton::clicked, this, &SettingsWindow::chooseSplashPicture);
}

void SettingsWindow::buildPrescriptionPage()
{
    prescriptionTab = qm::named(new QWidget, "prescriptionTab", QStringLiteral("处方设置"));
    pages->addTab(prescriptionTab, QStringLiteral("处方设置"));

    sheetTemplateCombo = qm::named(new QComboBox(prescriptionTab), "sheetTemplateCombo");
    sheetTemplateCombo->addItem(QStringLiteral("默认"));
    sheetTemplateCombo->setCurrentText(QStringLiteral("默认"));
    sheetTitleEdit = qm::named(new QLineEdit(prescriptionTab), "sheetTitleEdit");
    signatureEdit = qm::named(new QLineEdit(prescriptionTab), "signatureEdit");
    qm::limitLength(sheetTitleEdit, qm::lineTextLimit);
    qm::limitLength(signatureEdit, qm::lineTextLimit);
    prescriptionSaveButton = button("prescriptionSaveButton", QStringLiteral("保存"), prescriptionTab);
    prescriptionReturnButton = button("prescriptionReturnButton", QStringLiteral("返回"), prescriptionTab);

    auto *form = new QFormLayout;
    form->addRow(fieldLabel(QStringLiteral("处方模版："), sheetTemplateCombo, prescriptionTab), sheetTemplateCombo);
    form->addRow(fieldLabel(QStringLiteral("处方标题："), sheetTitleEdit, prescriptionTab), sheetTitleEdit);
    form->addRow(fieldLabel(QStringLiteral("处方签名："), signatureEdit, prescriptionTab), signatureEdit);
    auto *page = new QVBoxLayout(prescriptionTab);
    page->addLayout(form);
    page->addStretch();
    page->addLayout(buttonRow(prescriptionSaveButton, prescriptionReturnButton));

    connect(prescriptionSaveButton, &QPushButton::clicked, this, &SettingsWindow::save);
    connect(prescriptionReturnButton, &QPushButton::clicked, this, &SettingsWindow::returnToMainWindow);
}

void SettingsWindow::buildAboutPage()
{
    aboutTab = qm::named(new QWidget, "aboutTab", QStringLiteral("关于软件"));
    pages->addTab(aboutTab, QStringLiteral("关于软件"));

    auto *icon = qm::named(new QLabel(aboutTab), "appIconLabel", QStringLiteral("Quilmedo"));
    icon->setPixmap(QIcon(QStringLiteral(":/icons/app.svg")).pixmap(48, 48));
    icon->setFixedSize(48, 48);

    versionLabel = qm::named(new QLabel(QStringLiteral("Quilmedo软件 版本 V4.5"), aboutTab), "versionLabel",
                             QStringLiteral("Quilmedo软件 版本 V4.5"));
    QFont titleFont = versionLabel->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    versionLabel->setFont(titleFont);
    qm::setTextColour(versionLabel, qm::skin::titleText);
    const QString about =
        QStringLiteral("      Quilmedo软件是一款适用于建立个人药品、处方、笔记，以方便查阅、学习的药学知识管理软件。");
    aboutLabel = qm::named(new QLabel(about, aboutTab), "aboutLabel", about);
    aboutLabel->setWordWrap(true);
    QFont textFont = aboutLabel->font();
    textFont.setPixelSize(15);
    aboutLabel->setFont(textFont);

    backupButton = button("backupButton", QStringLiteral("数据备份"), aboutTab);
    restoreButton = button("restoreButton", QStringLiteral("恢复数据"), aboutTab);

    auto *head = new QHBoxLayout;
    head->addWidget(icon);
    head->addWidget(versionLabel, 1);
    auto *page = new QVBoxLayout(aboutTab);
    page->addLayout(head);
    page->addWidget(aboutLabel);
    page->addStretch();
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(backupButton);
    row->addWidget(restoreButton);
    page->addLayout(row);

    connect(backupButton, &QPushButton::clicked, this, &SettingsWindow::backUp);
    connect(restoreButton, &QPushButton::clicked, this, &SettingsWindow::restore);
}

void SettingsWindow::readConfiguration()
{
    sheetTitleEdit->setText(qm::readConfig(qm::ConfigKey::sheetTitle));
    const QString password = unscramblePassword(qm::readConfig(qm::ConfigKey::password));
    // A damaged stored password is not shown as a string of odd characters.
    passwordEdit->setText(password == invalidPassword() ? QString() : password);
    // A missing, empty or unknown start page opens 常用药品, and the box says so.
    const qm::StartPage startPage = qm::startPageFromText(qm::readConfig(qm::ConfigKey::startPage));
    startPageCombo->setCurrentIndex(static_cast<int>(qm::startPages().indexOf(startPage)));
    signatureEdit->setText(qm::readConfig(qm::ConfigKey::signature));
    splashPictureEdit->setText(qm::readConfig(qm::ConfigKey::splashPicture));
}

void SettingsWindow::save()
{
    qm::guard(
        "save",
        [&] {
            if (!passwordCanBeTypedBack())
                return;
            const std::pair<QString, QString> values[] = {
                {qm::ConfigKey::sheetTitle, sheetTitleEdit->text()},
                {qm::ConfigKey::password, scramblePassword(passwordEdit->text())},
                {qm::ConfigKey::signature, signatureEdit->text()},
                {qm::ConfigKey::startPage, startPageCombo->currentText()},
                {qm::ConfigKey::splashPicture, splashPictureEdit->text()},
            };
            for (const auto &[key, value] : values) {
                if (!qm::writeConfig(key, value)) {
                    qm::prompts().message(QStringLiteral("无法写入配置文件 ") + qm::configPath() +
                                              QStringLiteral("，设置没有保存。"),
                                          qm::appTitle, qm::MsgIcon::Warning, qm::MsgButton::Ok, this);
                    return;
                }
            }
            qm::showMessage(QStringLiteral("设置已保存，重启后生效！"), this);
        },
        lcSettings());
}

bool SettingsWindow::passwordCanBeTypedBack()
{
    // Only the low byte of each character is stored: a character above U+00FF would come
    // back as another one, and the password could never be answered at start-up.
    const QString password = passwordEdit->text();
    const qsizetype bad = firstUnstorableCharacter(password);
    if (bad < 0)
        return true;
    const QString character = password.mid(bad, password[bad].isHighSurrogate() ? 2 : 1);
    pages->setCurrentWidget(settingsTab);
    passwordEdit->setFocus();
    passwordEdit->setSelection(static_cast<int>(bad), static_cast<int>(character.size()));
    qm::prompts().message(QStringLiteral("启动密码不能含有“%1”。启动密码只能用半角的字母、数字和符号，不能用汉字或"
                                         "全角字符，否则启动时无法输入这个密码。设置没有保存。")
                              .arg(character),
                          qm::appTitle, qm::MsgIcon::Warning, qm::MsgButton::Ok, this);
    return false;
}

void SettingsWindow::returnToMainWindow()
{
    close();
}

void SettingsWindow::chooseSplashPicture()
{
    qm::guard(
        "chooseSplashPicture",
        [&] {
            const QString file = qm::prompts().openFile(QStringLiteral("选择图片"),
                                                        QStringLiteral("JPEG Image File (*.jpg)|*.jpg"), this);
            splashPictureEdit->setText(file);
        },
        lcSettings());
}

void SettingsWindow::backUp()
{
    qm::guard(
        "backUp",
        [&] {
            // No compaction first: it needs to write data.db and its folder, and the copy
            // through SQLite's backup API does not; a backup is most wanted exactly when
            // the disk is full or data.db cannot be written.
            const QString chosen = qm::prompts().saveFile(QStringLiteral("备份文件存放路径"),
                                                          QStringLiteral("备份文件(*.qmedo)|*.qmedo"), this);
            if (chosen.isEmpty())
                return;
            const qm::Status backedUp = qm::backupUserDatabase(m_databases, chosen + QStringLiteral(".qmedo"));
            if (!backedUp) {
                qm::prompts().message(QStringLiteral("备份失败：") + backedUp.reason(), qm::appTitle,
                                      qm::MsgIcon::Warning, qm::MsgButton::Ok, this);
                return;
            }
            qm::showMessage(QStringLiteral("备份数据完成！"), this);
        },
        lcSettings());
}

void SettingsWindow::restore()
{
    qm::guard(
        "restore",
        [&] {
            const QString chosen = qm::prompts().openFile(QStringLiteral("选择备份文件"),
                                                          QStringLiteral("Bak File (*.qmedo)|*.qmedo"), this);
            if (chosen.isEmpty())
                return;
            const qm::Status restored = qm::restoreUserDatabase(m_databases, chosen);
            if (!restored) {
                qm::prompts().message(QStringLiteral("恢复失败：") + restored.reason() +
                                          QStringLiteral("。原有数据没有改变。"),
                                      qm::appTitle, qm::MsgIcon::Warning, qm::MsgButton::Ok, this);
                return;
            }
            qm::showMessage(QStringLiteral("恢复数据完成！"), this);
        },
        lcSettings());
}

} // namespace qm
