#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace qm {

// Gives a control its program name and, when it shows a caption, that caption as its
// accessible name, so assistive technology (and UI tests) can find and drive it.
template <class W> W *named(W *widget, const char *objectName, const QString &accessibleName = {});

void setNames(QWidget *widget, const char *objectName, const QString &accessibleName);
// Ties a label to its field: the field's accessible name becomes the label's text.
void labelFor(QLabel *label, QWidget *field);

// Makes combo boxes speak their label as their name and their choice as their value
// (Qt on Linux speaks the choice as the name, so a screen reader never says what the
// box is for). Installed once, before the first window is shown.
void installAccessibilityFixes();

template <class W> W *named(W *widget, const char *objectName, const QString &accessibleName)
{
    setNames(widget, objectName, accessibleName);
    return widget;
}

} // namespace qm
