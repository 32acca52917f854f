#pragma once

class QWidget;

namespace qm {

// Moves a top-level window so that it stands over the centre of the main window (the
// first other visible top-level window), or of the screen when there is none.
void centreOverMainWindow(QWidget *window);

} // namespace qm
