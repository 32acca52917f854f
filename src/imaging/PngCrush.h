#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

#include <atomic>

namespace qm {

// The outside PNG optimiser, Debian's pngcrush, found on PATH and started with an
// argument list (never through a shell). Below quality 80 it tries every method
// (-brute); from 80 on it takes its quick default. Both remove every ancillary chunk
// and reduce the colour type and bit depth where no information is lost.
QStringList pngcrushArguments(int quality, const QString &input, const QString &output);

// The program that runs: the environment variable QM_PNGCRUSH when set (for tests and
// unusual installs), otherwise "pngcrush" looked up on PATH.
QString pngcrushProgram();

// Runs pngcrush from `input` to `output` and waits for it (call it off the GUI thread:
// -brute on a large picture takes seconds). Done when it ended normally, with exit
// code 0, and left a PNG at `output`; otherwise a Failure saying why. A set `cancel`
// ends the run early (a Failure). Give absolute paths: pngcrush would take a name
// starting with "-" for an option.
Status runPngcrush(int quality, const QString &input, const QString &output, const std::atomic_bool *cancel = nullptr);

} // namespace qm
