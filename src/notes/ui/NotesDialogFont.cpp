#include "notes/ui/NotesDialogFont.h"

#include "ui/FontRole.h"

#include <QFont>
#include <QWidget>

namespace qm {

void useNotesDialogFont(QWidget *dialog)
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")});
    font.setPixelSize(12);
    setFontRole(dialog, font, QStringLiteral("song12"));
}

} // namespace qm
