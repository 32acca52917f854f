#pragma once

#include <QFont>

class QWidget;

namespace qm {

// Gives a control a typeface of its own. Under the application's style sheet a control's
// font gives way to its parent's, so the choice is also recorded as the property
// "qmFont" (role, e.g. "song15"), which the skin's rules match. The property is set
// before the font, so the style sheet's first look at the control already sees it.
void setFontRole(QWidget *widget, const QFont &font, const QString &role);

} // namespace qm
