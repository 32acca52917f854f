#include "notes/ui/PasswordDialog.h"

#include "notes/NotePassword.h"
#include "notes/ui/NoteIcons.h"
#include "notes/ui/NotesDialogParts.h"
#include "ui/Accessibility.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qm {

const QString PasswordDialog::defaultPrompt = QStringLiteral("请输入验证码，以便您能查看该文档．");

PasswordDialog::PasswordDialog(const QString &prompt, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("passwordDialog"));
    setWindowTitle(QStringLiteral("资格验证"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    useNotesDialogFont(this);

    pictureLabel = named(new QLabel(this), "pictureLabel");
    QPixmap padlocks =
        NoteIcons::picture(PadlocksPicture).scaled(66, 66, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    padlocks.setDevicePixelRatio(2.0);
    pictureLabel->setPixmap(padlocks);
    pictureLabel->setFixedSize(33, 33);
    promptLabel = named(new QLabel(prompt.isEmpty() ? defaultPrompt : prompt, this), "promptLabel");
    promptLabel->setWordWrap(true);
    passwordEdit = named(new QLineEdit(this), "passwordEdit");
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setAccessibleName(promptLabel->text());
    const OkCancelButtons buttons = addOkCancelButtons(this);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->addWidget(pictureLabel, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(promptLabel, 0, 1);
    grid->addWidget(passwordEdit, 1, 1);
    grid->addLayout(buttons.row, 2, 0, 1, 2);
    setFixedSize(sizeHint().expandedTo(QSize(309, 92)));
    passwordEdit->setFocus();
}

bool PasswordDialog::check(const QString &stored, const QString &prompt, QWidget *parent)
{
    PasswordDialog dialog(prompt, parent);
    if (parent) {
        QRect frame(QPoint(), dialog.size());
        frame.moveCenter(parent->window()->geometry().center());
        dialog.move(frame.topLeft());
    }
    return dialog.exec() == QDialog::Accepted && dialog.passwordEdit->text() == scrambleNotePassword(stored);
}

} // namespace qm
