#include "support/ScriptedPrompts.h"

#include <QColor>
#include <QFont>

namespace qm {

namespace {
struct InputAnswer {
    QString text;
    bool accepted;
};
} // namespace

} // namespace qm

Q_DECLARE_METATYPE(qm::InputAnswer)

namespace qm {

void ScriptedPrompts::answerInput(const QString &text, bool accepted)
{
    m_answers.push_back(QVariant::fromValue(InputAnswer{text, accepted}));
}

QList<ScriptedPrompts::Record> ScriptedPrompts::messages() const
{
    QList<Record> result;
    for (const Record &r : m_records)
        if (r.kind == Kind::Message)
            result << r;
    return result;
}

QStringList ScriptedPrompts::messageTexts() const
{
    QStringList result;
    for (const Record &r : messages())
        result << r.text;
    return result;
}

QVariant ScriptedPrompts::next()
{
    if (m_answers.empty())
        return {};
    QVariant v = m_answers.front();
    m_answers.pop_front();
    return v;
}

MsgButton ScriptedPrompts::message(const QString &text, const QString &caption, MsgIcon icon, MsgButtons buttons,
                                   QWidget *)
{
    m_records << Record{Kind::Message, text, caption, icon, buttons, {}, false, {}};
    const QVariant v = next();
    if (v.isValid())
        return static_cast<MsgButton>(v.toInt());
    for (MsgButton b : {MsgButton::Ok, MsgButton::Yes, MsgButton::No, MsgButton::Cancel})
        if (buttons.testFlag(b))
            return b;
    return MsgButton::Ok;
}

InputResult ScriptedPrompts::input(const QString &caption, const QString &prompt, const QString &initial, bool masked,
                                   QWidget *)
{
    m_records << Record{Kind::Input, prompt, caption, MsgIcon::None, {}, {}, masked, initial};
    const QVariant v = next();
    if (!v.canConvert<InputAnswer>())
        return {};
    const auto a = v.value<InputAnswer>();
    return InputResult{a.accepted, a.accepted ? a.text : QString()};
}

QString ScriptedPrompts::openFile(const QString &title, const QString &filter, QWidget *)
{
    m_records << Record{Kind::OpenFile, {}, title, MsgIcon::None, {}, filter, false, {}};
    return next().toString();
}

QString ScriptedPrompts::saveFile(const QString &title, const QString &filter, QWidget *)
{
    m_records << Record{Kind::SaveFile, {}, title, MsgIcon::None, {}, filter, false, {}};
    return next().toString();
}

QString ScriptedPrompts::chooseDirectory(const QString &title, QWidget *)
{
    m_records << Record{Kind::Directory, {}, title, MsgIcon::None, {}, {}, false, {}};
    return next().toString();
}

std::optional<QColor> ScriptedPrompts::chooseColor(const QColor &, QWidget *)
{
    m_records << Record{Kind::Color, {}, {}, MsgIcon::None, {}, {}, false, {}};
    const QVariant v = next();
    if (!v.canConvert<QColor>())
        return std::nullopt;
    return v.value<QColor>();
}

std::optional<QFont> ScriptedPrompts::chooseFont(const QFont &, QWidget *)
{
    m_records << Record{Kind::Font, {}, {}, MsgIcon::None, {}, {}, false, {}};
    const QVariant v = next();
    if (!v.canConvert<QFont>())
        return std::nullopt;
    return v.value<QFont>();
}

QStringList ScriptedPrompts::openFiles(const QString &title, const QString &filter, QWidget *)
{
    m_records << Record{Kind::OpenFiles, {}, title, MsgIcon::None, {}, filter, false, {}};
    return next().toStringList();
}

ScopedScriptedPrompts::ScopedScriptedPrompts()
{
    auto owned = std::make_unique<ScriptedPrompts>();
    m_prompts = owned.get();
    m_previous = setPrompts(std::move(owned));
}

ScopedScriptedPrompts::~ScopedScriptedPrompts()
{
    setPrompts(std::move(m_previous));
}

SaveFileChoice ScriptedPrompts::saveFileAs(const QString &title, const QString &filter, const QString &proposedName,
                                           const QString &, QWidget *)
{
    m_records << Record{Kind::SaveFile, {}, title, MsgIcon::None, {}, filter, false, proposedName};
    SaveFileChoice choice;
    choice.path = next().toString();
    choice.filterIndex = filterIndexOf(filter, choice.path);
    return choice;
}

} // namespace qm
