#include "support/HtmlViewProbe.h"

#include <gtest/gtest.h>

namespace qm::test {

QVariant evaluateOrFail(HtmlView &view, const QString &expression)
{
    const std::optional<QVariant> value = view.evaluate(expression);
    if (!value) {
        ADD_FAILURE() << "the page gave no answer to: " << expression.toStdString()
                      << (HtmlView::engineError().isEmpty() ? "" : " (engine: ")
                      << HtmlView::engineError().toStdString();
        return {};
    }
    return *value;
}

void renderOrFail(HtmlView &view)
{
    if (!view.ensureRendered())
        ADD_FAILURE() << "the view did not render " << view.objectName().toStdString() << " "
                      << HtmlView::engineError().toStdString();
}

} // namespace qm::test
