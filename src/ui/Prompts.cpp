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

QStringList Prompts::openFiles(const QString &title, const QString &filter, QWidget *parent)
{
    const QString file = openFile(title, filter, parent);
    return file.isEmpty() ? QStringList() : QStringList{file};
}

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
