#include "ui/FailureReport.h"

#include "ui/Prompts.h"

namespace qm {

void reportFailure(const QString &whatFailed, const Failure &failure, QWidget *parent)
{
    QString text = whatFailed;
    if (!failure.reason.isEmpty())
        text += QStringLiteral("\n原因：") + failure.reason;
    prompts().message(text, appTitle, MsgIcon::Warning, MsgButton::Ok, parent);
}

} // namespace qm
