#include "notes/ui/PropertyDialog.h"

#include "ui/Skin.h"

#include "notes/NotePassword.h"
#include "notes/ui/NotesDialogParts.h"
#include "ui/Accessibility.h"
#include "ui/Prompts.h"
#include "ui/Skin.h"

#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

namespace {

void setWhole(QLineEdit *edit, const QString &text, int limit)
{
    edit->setMaxLength(qMax(limit, static_cast<int>(text.size())));
    edit->setText(text);
    edit->setCursorPosition(0);
}

} // namespace

PropertyDialog::PropertyDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("propertyDialog"));
    setWindowTitle(QStringLiteral("属性"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    useNotesDialogFont(this);

    nameEdit = named(new QLineEdit(this), "nameEdit");
    nameEdit->setMaxLength(nameLength);
    sortKeyEdit = named(new QLineEdit(this), "sortKeyEdit");
    sortKeyEdit->setMaxLength(sortKeyLength);
    sortKeyEdit->installEventFilter(this);
    urlEdit = named(new QLineEdit(this), "urlEdit");
    urlEdit->setMaxLength(urlLength);
    authorEdit = named(new QLineEdit(this), "authorEdit");
    authorEdit->setMaxLength(authorLength);
    newPasswordEdit = named(new QLineEdit(this), "newPasswordEdit");
    confirmPasswordEdit = named(new QLineEdit(this), "confirmPasswordEdit");
    for (QLineEdit *edit : {newPasswordEdit, confirmPasswordEdit}) {
        edit->setMaxLength(maxNotePasswordLength);
        edit->setEchoMode(QLineEdit::Password);
    }
    const OkCancelButtons buttons = addOkCancelButtons(this);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    connect(okButton, &QPushButton::clicked, this, &PropertyDialog::confirm);

    auto *form = new QFormLayout;
    addLabelledRow(form, QStringLiteral("名称(&N)"), nameEdit);
    addLabelledRow(form, QStringLiteral("排序号"), sortKeyEdit);
    urlLabel = addLabelledRow(form, QStringLiteral("网址(&U)"), urlEdit);
    authorLabel = addLabelledRow(form, QStringLiteral("作者(&A)"), authorEdit);
    addLabelledRow(form, QStringLiteral("新密码"), newPasswordEdit);
    addLabelledRow(form, QStringLiteral("再确认"), confirmPasswordEdit);
    // The address and the author have no visible place; they pass through unchanged.
    for (QWidget *hidden : {static_cast<QWidget *>(urlEdit), static_cast<QWidget *>(authorEdit),
                            static_cast<QWidget *>(urlLabel), static_cast<QWidget *>(authorLabel)})
        hidden->hide();
    form->setRowVisible(urlEdit, false);
    form->setRowVisible(authorEdit, false);

    auto *hint = new QLabel(QStringLiteral("新密码留空则不更改密码（最多%1个字符）").arg(maxNotePasswordLength), this);
    hint->setObjectName(QStringLiteral("passwordHint"));
    setTextColour(hint, QColor(0x6b, 0x7c, 0x80));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addLayout(buttons.row);
    setFixedSize(sizeHint().expandedTo(QSize(268, 143)));
}

void PropertyDialog::setValues(const QString &name, const QString &sortKey, const QString &url, const QString &author)
{
    setWhole(nameEdit, name, nameLength);
    setWhole(sortKeyEdit, sortKey, sortKeyLength);
    setWhole(urlEdit, url, urlLength);
    setWhole(authorEdit, author, authorLength);
}

QString PropertyDialog::name() const
{
    return nameEdit->text();
}

QString PropertyDialog::sortKey() const
{
    return sortKeyEdit->text();
}

QString PropertyDialog::url() const
{
    return urlEdit->text();
}

QString PropertyDialog::author() const
{
    return authorEdit->text();
}

QString PropertyDialog::newPassword() const
{
    return newPasswordEdit->text();
}

void PropertyDialog::confirm()
{
    const QString password = newPasswordEdit->text();
    if (!password.isEmpty() || !confirmPasswordEdit->text().isEmpty()) {
        QString problem;
        if (password != confirmPasswordEdit->text())
            problem = QStringLiteral("两次输入的密码不一致，请重新输入！");
        else
            problem = notePasswordProblem(password);
        if (!problem.isEmpty()) {
            prompts().message(problem, QStringLiteral("消息"), MsgIcon::Warning, MsgButton::Ok, this);
            newPasswordEdit->setFocus();
            newPasswordEdit->selectAll();
            return;
        }
    }
    accept();
}

bool PropertyDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The sort number takes digits only: any other typed character is dropped and
    // explained. Editing keys and shortcuts (no printable text) pass.
    if (watched == sortKeyEdit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !(text.at(0) >= u'0' && text.at(0) <= u'9')) {
            showMessage(QStringLiteral("节点排序只能输入数字！"), this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qm
