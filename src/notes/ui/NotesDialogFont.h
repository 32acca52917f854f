#pragma once

class QWidget;

namespace qm {

// The notes dialogs' typeface: a Song face at 12 pixels (SimSun where it is installed;
// on Linux the Song-style Noto Serif CJK).
void useNotesDialogFont(QWidget *dialog);

} // namespace qm
