#include "notes/ui/NewCategoryDialog.h"

#include "notes/ui/NotesDialogParts.h"
#include "ui/Accessibility.h"
#include "ui/Prompts.h"

#include <QFormLayout>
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
    const OkCancelButtons buttons = addOkCancelButtons(this);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    connect(okButton, &QPushButton::clicked, this, &NewCategoryDialog::confirm);

    auto *form = new QFormLayout;
    addLabelledRow(form, QStringLiteral("父类名称"), parentNameEdit);
    addLabelledRow(form, QStringLiteral("分类名称"), categoryNameEdit);
    addLabelledRow(form, QStringLiteral("分类说明"), categoryInfoEdit);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(form);
    layout->addLayout(buttons.row);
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
