#include "notes/ui/NewCategoryDialog.h"

#include "notes/ui/NotesDialogFont.h"
#include "ui/Accessibility.h"
#include "ui/Prompts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

NewCategoryDialog::NewCategoryDialog(const QString &parentName, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("newCategoryDialog"));
    setWindowTitle(QStringLiteral("添加分类"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    useNotesDialogFont(this);

    parentNameEdit = named(new QLineEdit(parentName, this), "parentNameEdit");
    parentNameEdit->setReadOnly(true);
    parentNameEdit->setCursorPosition(0);
    categoryNameEdit = named(new QLineEdit(this), "categoryNameEdit");
    categoryInfoEdit = named(new QLineEdit(this), "categoryInfoEdit");
    okButton = named(new QPushButton(QStringLiteral("确定"), this), "okButton", QStringLiteral("确定"));
    cancelButton = named(new QPushButton(QStringLiteral("取消"), this), "cancelButton", QStringLiteral("取消"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &NewCategoryDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *form = new QFormLayout;
    const auto row = [&](const QString &text, QLineEdit *field) {
        auto *label = new QLabel(text, this);
        labelFor(label, field);
        form->addRow(label, field);
    };
    row(QStringLiteral("父类名称"), parentNameEdit);
    row(QStringLiteral("分类名称"), categoryNameEdit);
    row(QStringLiteral("分类说明"), categoryInfoEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(318, 130)));
    categoryNameEdit->setFocus();
}

void NewCategoryDialog::confirm()
{
    if (categoryNameEdit->text().isEmpty()) {
        prompts().message(QStringLiteral("请输入类别名称！"), QStringLiteral("消息"), MsgIcon::Warning, MsgButton::Ok,
                          this);
        categoryNameEdit->setFocus();
        return;
    }
    accept();
}

} // namespace qm
