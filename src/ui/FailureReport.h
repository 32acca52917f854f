#pragma once

#include "core/Result.h"

class QWidget;

namespace qm {

// Tells the user that something they did was not done or not stored: whatFailed is a
// Chinese sentence naming it ("药品没有添加。"), followed by the reason. The one way a page
// reports a failed write; the caller keeps what the user typed (the dialog stays open,
// the edit stays in the editor).
void reportFailure(const QString &whatFailed, const Failure &failure, QWidget *parent);

} // namespace qm
