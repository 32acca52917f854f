#include "ui/Prompts.h"

#include "ui/QtPrompts.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qm {

namespace {
std::unique_ptr<Prompts> &current()
{
    static std::unique_ptr<Prompts> instance;
    return instance;
}
} // namespace

MsgButton Prompts::messageWithDefault(const QString &text, const QString &caption, MsgIcon icon, MsgButtons buttons,
                                      MsgButton, QWidget *parent)
{
    return message(text, caption, icon, buttons, parent);
}

bool confirmDeletion(const QString &text, const QString &caption, MsgIcon icon, QWidget *parent)
{
    return prompts().messageWithDefault(text, caption, icon, MsgButton::Yes | MsgButton::No, MsgButton::No, parent) ==
           MsgButton::Yes;
}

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

int filterIndexOf(const QString &filter, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &pattern : patterns) {
            const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern.trimmed()),
                                        QRegularExpression::CaseInsensitiveOption);
            if (re.match(name).hasMatch())
                return static_cast<int>(i / 2 + 1);
        }
    }
    return 0;
}

SaveFileChoice Prompts::saveFileAs(const QString &title, const QString &filter, const QString &, const QString &,
                                   QWidget *parent)
{
    SaveFileChoice choice;
    choice.path = saveFile(title, filter, parent);
    choice.filterIndex = filterIndexOf(filter, choice.path);
    return choice;
}

void showMessage(const QString &text, QWidget *parent)
{
    prompts().message(text, appTitle, MsgIcon::None, MsgButton::Ok, parent);
}

} // namespace qm
