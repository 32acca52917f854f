#include "notes/ui/NotesDialogFont.h"

#include "ui/Skin.h"

#include <QWidget>

namespace qm {

void useNotesDialogFont(QWidget *dialog)
{
    dialog->setFont(songFont(12));
}

} // namespace qm
