#pragma once

class QApplication;

// The start-up sequence: splash, data module, every window in its fixed order, then the
// main window and the event loop. Returns the process's exit code.
int runQuilmedo(QApplication &app);
