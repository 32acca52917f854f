#pragma once

#include <QString>
#include <QStringList>

namespace qm {

struct ProcessResult {
    bool started = false;
    int exitCode = -1;
    QString errorText;
};

// Runs an outside program with an argument list (never through a shell) and waits for
// it while the event loop keeps running, so windows stay responsive.
ProcessResult runProgram(const QString &program, const QStringList &arguments, int timeoutMs = -1);

} // namespace qm
