#include "notes/ui/NotesDialogParts.h"

#include "ui/Accessibility.h"
#include "ui/Skin.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qm {

void useNotesDialogFont(QWidget *dialog)
{
    dialog->setFont(songFont(12));
}

OkCancelButtons addOkCancelButtons(QDialog *dialog)
{
    OkCancelButtons buttons{};
    buttons.ok = named(new QPushButton(QStringLiteral("确定"), dialog), "okButton", QStringLiteral("确定"));
    buttons.cancel = named(new QPushButton(QStringLiteral("取消"), dialog), "cancelButton", QStringLiteral("取消"));
    buttons.ok->setDefault(true);
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    buttons.row = new QHBoxLayout;
    buttons.row->addStretch();
    buttons.row->addWidget(buttons.ok);
    buttons.row->addWidget(buttons.cancel);
    return buttons;
}

QLabel *addLabelledRow(QFormLayout *form, const QString &text, QWidget *field)
{
    auto *label = new QLabel(text, field->parentWidget());
    labelFor(label, field);
    form->addRow(label, field);
    return label;
}

} // namespace qm
