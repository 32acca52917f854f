#include "ui/Prompts.h"

#include "ui/QtPrompts.h"

namespace qm {

namespace {
std::unique_ptr<Prompts> &current()
{
    static std::unique_ptr<Prompts> instance;
    return instance;
}
} // namespace

Prompts &prompts()
{
    if (!current())
        current() = std::make_unique<QtPrompts>();
    return *current();
}

std::unique_ptr<Prompts> setPrompts(std::unique_ptr<Prompts> implementation)
{
    std::unique_ptr<Prompts> previous = std::move(current());
    current() = std::move(implementation);
    return previous;
}

void showMessage(const QString &text, QWidget *parent)
{
    prompts().message(text, appTitle, MsgIcon::None, MsgButton::Ok, parent);
}

} // namespace qm
