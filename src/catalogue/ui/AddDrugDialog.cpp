#include "catalogue/ui/AddDrugDialog.h"

#include "catalogue/CatalogueLog.h"
#include "catalogue/PictureSizeRule.h"
#include "core/Guard.h"
#include "ui/Accessibility.h"
#include "ui/Prompts.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace qm {

namespace {

QFont buttonFont()
{
    QFont font(QStringLiteral("SimSun"));
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")});
    font.setPixelSize(13);
    return font;
}

} // namespace

AddDrugDialog::AddDrugDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("addDrugDialog"));
    setWindowTitle(QStringLiteral("添加药品"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(421, 414);
    QFont font(QStringLiteral("Tahoma"));
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSize(8);
    setFont(font);

    nameLabel = named(new QLabel(QStringLiteral("药品名称："), this), "nameLabel");
    nameLabel->setGeometry(27, 22, 66, 20);
    nameEdit = named(new QLineEdit(this), "nameEdit");
    nameEdit->setGeometry(93, 20, 301, 24);
    labelFor(nameLabel, nameEdit);

    pictureLabel = named(new QLabel(QStringLiteral("药品图片："), this), "pictureLabel");
    pictureLabel->setGeometry(27, 56, 66, 20);
    picturePathEdit = named(new QLineEdit(this), "picturePathEdit");
    picturePathEdit->setGeometry(93, 54, 277, 24);
    labelFor(pictureLabel, picturePathEdit);
    choosePictureButton = named(new QToolButton(this), "choosePictureButton", QStringLiteral("选择图片"));
    choosePictureButton->setText(QStringLiteral("..."));
    choosePictureButton->setToolTip(QStringLiteral("选择图片"));
    choosePictureButton->setGeometry(372, 54, 22, 24);
    choosePictureButton->setFocusPolicy(Qt::NoFocus);
    connect(choosePictureButton, &QToolButton::clicked, this, &AddDrugDialog::choosePicture);

    descriptionLabel = named(new QLabel(QStringLiteral("详细说明："), this), "descriptionLabel");
    descriptionLabel->setGeometry(27, 88, 80, 20);
    descriptionEdit = named(new QPlainTextEdit(this), "descriptionEdit");
    descriptionEdit->setGeometry(27, 110, 367, 230);
    descriptionEdit->setTabChangesFocus(true);
    labelFor(descriptionLabel, descriptionEdit);

    okButton = named(new QPushButton(QStringLiteral("确 定[&Y]"), this), "okButton", QStringLiteral("确定"));
    okButton->setGeometry(196, 362, 95, 30);
    okButton->setFont(buttonFont());
    okButton->setDefault(true);
    cancelButton = named(new QPushButton(QStringLiteral("取 消[&C]"), this), "cancelButton", QStringLiteral("取消"));
    cancelButton->setGeometry(299, 362, 95, 30);
    cancelButton->setFont(buttonFont());
    connect(okButton, &QPushButton::clicked, this, &AddDrugDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &AddDrugDialog::reject);

    // The description first, then the buttons, then the picture and the name.
    setTabOrder(descriptionEdit, okButton);
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, picturePathEdit);
    setTabOrder(picturePathEdit, nameEdit);
    descriptionEdit->setFocus();
}

QString AddDrugDialog::drugName() const
{
    return nameEdit->text();
}

QString AddDrugDialog::picturePath() const
{
    return picturePathEdit->text();
}

QString AddDrugDialog::description() const
{
    return descriptionEdit->toPlainText();
}

void AddDrugDialog::choosePicture()
{
    guard(
        "choosePicture",
        [&] {
            const QString chosen =
                prompts().openFile(QStringLiteral("选择图片"), QStringLiteral("JPEG Image File (*.jpg)|*.jpg"), this);
            if (chosen.isEmpty())
                return;
            const std::optional<QString> stored = pictureFileToStore(chosen);
            if (!stored)
                return; // a file that cannot be read leaves the field as it was
            picturePathEdit->setText(*stored);
        },
        lcCatalogue());
}

void AddDrugDialog::accept()
{
    // A picture path that names no readable file would give a drug without its picture;
    // say so while the user can still fix it.
    const QString path = picturePath().trimmed();
    if (!path.isEmpty()) {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable()) {
            prompts().message(QStringLiteral("找不到图片文件：%1").arg(path), appTitle, MsgIcon::Warning, MsgButton::Ok,
                              this);
            picturePathEdit->setFocus();
            return;
        }
    }
    if (m_save && !m_save())
        return;
    QDialog::accept();
}

} // namespace qm
