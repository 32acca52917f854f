#pragma once

class QWidget;

namespace qm {

// The notes dialogs' typeface: the Song face of the original screens at 12 pixels (Linux
// has no SimSun; the Song-style Noto Serif CJK stands in).
void useNotesDialogFont(QWidget *dialog);

} // namespace qm
