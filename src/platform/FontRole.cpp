#include "FontRole.h"

#include <QStyle>
#include <QWidget>

namespace qm {

void setFontRole(QWidget *widget, const QFont &font, const QString &role)
{
    widget->setFont(font);
    widget->setProperty("qmFont", role);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace qm
