#include "TForm_About.h"

#include "Accessibility.h"
#include "Config.h"
#include "Guard.h"
#include "Maintenance.h"
#include "Prompts.h"
#include "TDataModule1.h"
#include "UidScrambler.h"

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

TForm_About *Form_About = nullptr;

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

TForm_About::TForm_About(TDataModule1 &dataModule, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_dataModule(dataModule)
{
    setObjectName(QStringLiteral("Form_About"));
    setWindowTitle(QStringLiteral("软件设置"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/settings.svg")));
    resize(320, 239);
    setMinimumSize(320, 239);

    sPageControl1 = qm::named(new QTabWidget(this), "sPageControl1");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(sPageControl1);

    buildSettingsPage();
    buildPrescriptionPage();
    buildAboutPage();
    sPageControl1->setCurrentWidget(sTabSheet2);

    readConfiguration();
}

void TForm_About::buildSettingsPage()
{
    sTabSheet2 = qm::named(new QWidget, "sTabSheet2", QStringLiteral("软件设置"));
    sPageControl1->addTab(sTabSheet2, QStringLiteral("软件设置"));

    StartUIComboBox = qm::named(new QComboBox(sTabSheet2), "StartUIComboBox");
    StartUIComboBox->setEditable(true);
    StartUIComboBox->addItems({QStringLiteral("常用药品"), QStringLiteral("用药笔记"), QStringLiteral("处方模版")});
    StartUIComboBox->setCurrentText(QStringLiteral("常用药品"));

    // The password is masked while typed and shown: it is a secret, even here.
    sEdit3 = qm::named(new QLineEdit(sTabSheet2), "sEdit3");
    sEdit3->setEchoMode(QLineEdit::Password);

    sEdit1 = qm::named(new QLineEdit(sTabSheet2), "sEdit1");
    sEdit1->setReadOnly(true);
    sSpeedButton1 = qm::named(new QToolButton(sTabSheet2), "sSpeedButton1", QStringLiteral("选择启动画面"));
    sSpeedButton1->setText(QStringLiteral("..."));
    auto *pictureRow = new QHBoxLayout;
    pictureRow->setSpacing(4);
    pictureRow->addWidget(sEdit1);
    pictureRow->addWidget(sSpeedButton1);

    sButton1 = button("sButton1", QStringLiteral("保存"), sTabSheet2);
    sButton2 = button("sButton2", QStringLiteral("返回"), sTabSheet2);

    auto *form = new QFormLayout;
    form->addRow(fieldLabel(QStringLiteral("启动界面："), StartUIComboBox, sTabSheet2), StartUIComboBox);
    form->addRow(fieldLabel(QStringLiteral("启动密码："), sEdit3, sTabSheet2), sEdit3);
    form->addRow(fieldLabel(QStringLiteral("启动画面："), sEdit1, sTabSheet2), pictureRow);
    auto *page = new QVBoxLayout(sTabSheet2);
    page->addLayout(form);
    page->addStretch();
    page->addLayout(buttonRow(sButton1, sButton2));

    connect(sButton1, &QPushButton::clicked, this, &TForm_About::sButton1Click);
    connect(sButton2, &QPushButton::clicked, this, &TForm_About::sButton2Click);
    connect(sSpeedButton1, &QToolButton::clicked, this, &TForm_About::sSpeedButton1Click);
}

void TForm_About::buildPrescriptionPage()
{
    sTabSheet4 = qm::named(new QWidget, "sTabSheet4", QStringLiteral("处方设置"));
    sPageControl1->addTab(sTabSheet4, QStringLiteral("处方设置"));

    sComboBox1 = qm::named(new QComboBox(sTabSheet4), "sComboBox1");
    sComboBox1->addItem(QStringLiteral("默认"));
    sComboBox1->setCurrentText(QStringLiteral("默认"));
    sEdit4 = qm::named(new QLineEdit(sTabSheet4), "sEdit4");
    Nickname = qm::named(new QLineEdit(sTabSheet4), "Nickname");
    sButton4 = button("sButton4", QStringLiteral("保存"), sTabSheet4);
    sButton5 = button("sButton5", QStringLiteral("返回"), sTabSheet4);

    auto *form = new QFormLayout;
    form->addRow(fieldLabel(QStringLiteral("处方模版："), sComboBox1, sTabSheet4), sComboBox1);
    form->addRow(fieldLabel(QStringLiteral("处方标题："), sEdit4, sTabSheet4), sEdit4);
    form->addRow(fieldLabel(QStringLiteral("处方签名："), Nickname, sTabSheet4), Nickname);
    auto *page = new QVBoxLayout(sTabSheet4);
    page->addLayout(form);
    page->addStretch();
    page->addLayout(buttonRow(sButton4, sButton5));

    connect(sButton4, &QPushButton::clicked, this, &TForm_About::sButton1Click);
    connect(sButton5, &QPushButton::clicked, this, &TForm_About::sButton2Click);
}

void TForm_About::buildAboutPage()
{
    sTabSheet3 = qm::named(new QWidget, "sTabSheet3", QStringLiteral("关于软件"));
    sPageControl1->addTab(sTabSheet3, QStringLiteral("关于软件"));

    auto *icon = qm::named(new QLabel(sTabSheet3), "Image1", QStringLiteral("Quilmedo"));
    icon->setPixmap(QIcon(QStringLiteral(":/icons/app.svg")).pixmap(48, 48));
    icon->setFixedSize(48, 48);

    sLabel4 = qm::named(new QLabel(QStringLiteral("Quilmedo软件 版本 V4.5"), sTabSheet3), "sLabel4",
                        QStringLiteral("Quilmedo软件 版本 V4.5"));
    QFont titleFont = sLabel4->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    sLabel4->setFont(titleFont);
    const QString about = QStringLiteral("      Quilmedo软件是一款适用于建立个人药品、处方、笔记，以方便查阅、学习的药学知识管理软件。");
    sLabel6 = qm::named(new QLabel(about, sTabSheet3), "sLabel6", about);
    sLabel6->setWordWrap(true);
    QFont textFont = sLabel6->font();
    textFont.setPixelSize(15);
    sLabel6->setFont(textFont);

    sButton6 = button("sButton6", QStringLiteral("数据备份"), sTabSheet3);
    sButton7 = button("sButton7", QStringLiteral("恢复数据"), sTabSheet3);

    auto *head = new QHBoxLayout;
    head->addWidget(icon);
    head->addWidget(sLabel4, 1);
    auto *page = new QVBoxLayout(sTabSheet3);
    page->addLayout(head);
    page->addWidget(sLabel6);
    page->addStretch();
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(sButton6);
    row->addWidget(sButton7);
    page->addLayout(row);

    connect(sButton6, &QPushButton::clicked, this, &TForm_About::sButton6Click);
    connect(sButton7, &QPushButton::clicked, this, &TForm_About::sButton7Click);
}

void TForm_About::readConfiguration()
{
    sEdit4->setText(qm::readConfig(qm::ConfigKey::skin));
    const QString password = UnscrambleUid(qm::readConfig(qm::ConfigKey::uid));
    // A damaged stored password is not shown as a string of odd characters.
    sEdit3->setText(password == InvalidUid() ? QString() : password);
    StartUIComboBox->setCurrentText(qm::readConfig(qm::ConfigKey::startui));
    Nickname->setText(qm::readConfig(qm::ConfigKey::nickname));
    sEdit1->setText(qm::readConfig(qm::ConfigKey::startimg));
}

void TForm_About::sButton1Click()
{
    qm::guard("sButton1Click", [&] {
        const std::pair<QString, QString> values[] = {
            {qm::ConfigKey::skin, sEdit4->text()},
            {qm::ConfigKey::uid, ScrambleUid(sEdit3->text())},
            {qm::ConfigKey::nickname, Nickname->text()},
            {qm::ConfigKey::startui, StartUIComboBox->currentText()},
            {qm::ConfigKey::startimg, sEdit1->text()},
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
    }, lcSettings());
}

void TForm_About::sButton2Click()
{
    close();
}

void TForm_About::sSpeedButton1Click()
{
    qm::guard("sSpeedButton1Click", [&] {
        const QString file = qm::prompts().openFile(QStringLiteral("选择图片"),
                                                     QStringLiteral("JPEG Image File (*.jpg)|*.jpg"), this);
        sEdit1->setText(file);
    }, lcSettings());
}

void TForm_About::sButton6Click()
{
    qm::guard("sButton6Click", [&] {
        TDataModule1::CompactDatabase(m_dataModule.FDConnection1);
        const QString chosen = qm::prompts().saveFile(QStringLiteral("备份文件存放路径"),
                                                      QStringLiteral("备份文件(*.qmedo)|*.qmedo"), this);
        if (chosen.isEmpty())
            return;
        const QString error = qm::backupUserDatabase(m_dataModule, chosen + QStringLiteral(".qmedo"));
        if (!error.isEmpty()) {
            qm::prompts().message(QStringLiteral("备份失败：") + error, qm::appTitle, qm::MsgIcon::Warning,
                                  qm::MsgButton::Ok, this);
            return;
        }
        qm::showMessage(QStringLiteral("备份数据完成！"), this);
    }, lcSettings());
}

void TForm_About::sButton7Click()
{
    qm::guard("sButton7Click", [&] {
        const QString chosen = qm::prompts().openFile(QStringLiteral("选择备份文件"),
                                                      QStringLiteral("Bak File (*.qmedo)|*.qmedo"), this);
        if (chosen.isEmpty())
            return;
        const QString error = qm::restoreUserDatabase(m_dataModule, chosen);
        if (!error.isEmpty()) {
            qm::prompts().message(QStringLiteral("恢复失败：") + error + QStringLiteral("。原有数据没有改变。"),
                                  qm::appTitle, qm::MsgIcon::Warning, qm::MsgButton::Ok, this);
            return;
        }
        qm::showMessage(QStringLiteral("恢复数据完成！"), this);
    }, lcSettings());
}
