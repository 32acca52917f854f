#include "ui/FontRole.h"

#include <QWidget>

namespace qm {

void setFontRole(QWidget *widget, const QFont &font, const QString &role)
{
    widget->setProperty("qmFont", role);
    widget->setFont(font);
}

} // namespace qm
