#include "dictionary/ui/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace qm {

void centreOverMainWindow(QWidget *window)
{
    QRect area;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != window && w->isVisible() && w->inherits("MainWindow")) {
            area = w->frameGeometry();
            break;
        }
    }
    if (area.isEmpty()) {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
        else
            return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

} // namespace qm
