#pragma once

#include "ui/HtmlView.h"

#include <QString>
#include <QVariant>

namespace qm::test {

// Renders the view when needed and evaluates an expression in its page. A view that
// does not render, or a page that gives no answer in time, fails the running test.
QVariant evaluateOrFail(HtmlView &view, const QString &expression);

// Waits until the view has rendered its current document; fails the test when it does not.
void renderOrFail(HtmlView &view);

} // namespace qm::test
