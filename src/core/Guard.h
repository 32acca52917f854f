#pragma once

#include <QLoggingCategory>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace qm {

// Runs one event handler. A failure inside it ends the handler where it happened, as
// the program has always done, but is logged as one line on the handler's category
// instead of vanishing. Returns false when the handler failed.
bool guard(const char *handler, const std::function<void()> &body, const QLoggingCategory &category = lcApp());

} // namespace qm
