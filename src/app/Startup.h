#pragma once

class QApplication;

namespace qm {

// The start-up sequence: splash, the databases, every window in its fixed order, then the
// main window and the event loop. Returns the process's exit code.
int runQuilmedo(QApplication &app);

} // namespace qm
