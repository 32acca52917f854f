#pragma once

class QDialog;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace qm {

// What the notes dialogs share: their typeface, their buttons and their labelled rows.

// A Song face at 12 pixels (SimSun where it is installed; on Linux the Song-style Noto
// Serif CJK).
void useNotesDialogFont(QWidget *dialog);

// "确定" (the default button) and "取消" (which rejects the dialog), right-aligned in
// their row. The caller connects "确定".
struct OkCancelButtons {
    QPushButton *ok;
    QPushButton *cancel;
    QHBoxLayout *row;
};
OkCancelButtons addOkCancelButtons(QDialog *dialog);

// A form row whose label is its field's buddy, so the mnemonic and screen readers find it.
QLabel *addLabelledRow(QFormLayout *form, const QString &text, QWidget *field);

} // namespace qm
