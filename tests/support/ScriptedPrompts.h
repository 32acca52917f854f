#pragma once

#include "ui/Prompts.h"

#include <QList>
#include <QVariant>

#include <deque>
#include <memory>

namespace qm {

// The dialog seam for tests: records every question and message exactly and answers
// from a queue. With nothing queued, a message is answered with its first button,
// an input box and a file dialog are cancelled.
class ScriptedPrompts : public Prompts {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile, Directory, Color, Font, OpenFiles };

    struct Record {
        Kind kind;
        QString text;    // message text or input prompt
        QString caption; // message caption, input caption or dialog title
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons;
        QString filter; // file dialogs
        bool masked = false;
        QString initial;
    };

    // Queue answers in the order the program will ask.
    void answerMessage(MsgButton button) { m_answers.push_back(QVariant::fromValue(static_cast<int>(button))); }
    void answerInput(const QString &text, bool accepted = true);
    void answerFile(const QString &path) { m_answers.push_back(path); } // empty = cancel
    void answerColor(const QColor &color) { m_answers.push_back(color); }
    void answerFont(const QFont &font) { m_answers.push_back(font); }
    void answerFiles(const QStringList &paths) { m_answers.push_back(paths); } // empty = cancel

    const QList<Record> &records() const { return m_records; }
    QList<Record> messages() const;
    QStringList messageTexts() const;
    void clear()
    {
        m_records.clear();
        m_answers.clear();
    }
    bool allAnswersUsed() const { return m_answers.empty(); }

    MsgButton message(const QString &text, const QString &caption, MsgIcon icon, MsgButtons buttons,
                      QWidget *parent) override;
    InputResult input(const QString &caption, const QString &prompt, const QString &initial, bool masked,
                      QWidget *parent) override;
    QString openFile(const QString &title, const QString &filter, QWidget *parent) override;
    QString saveFile(const QString &title, const QString &filter, QWidget *parent) override;
    QString chooseDirectory(const QString &title, QWidget *parent) override;
    std::optional<QColor> chooseColor(const QColor &initial, QWidget *parent) override;
    std::optional<QFont> chooseFont(const QFont &initial, QWidget *parent) override;
    QStringList openFiles(const QString &title, const QString &filter, QWidget *parent) override;
    // Records the proposed name as the record's initial text; answers from answerFile, the
    // filter following the answer's extension.
    SaveFileChoice saveFileAs(const QString &title, const QString &filter, const QString &proposedName,
                              const QString &defaultSuffix, QWidget *parent) override;

private:
    QVariant next();

    QList<Record> m_records;
    std::deque<QVariant> m_answers;
};

// Installs a ScriptedPrompts for the lifetime of this object and restores the previous one.
class ScopedScriptedPrompts {
public:
    ScopedScriptedPrompts();
    ~ScopedScriptedPrompts();
    ScriptedPrompts *operator->() { return m_prompts; }
    ScriptedPrompts &operator*() { return *m_prompts; }

private:
    ScriptedPrompts *m_prompts;
    std::unique_ptr<Prompts> m_previous;
};

} // namespace qm
