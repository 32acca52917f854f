#include "ui/FieldLimit.h"

#include "ui/Prompts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QToolTip>

#include <memory>

namespace qm {

namespace {

void showNotice(QLineEdit *edit, int maxLength)
{
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), cutNotice(maxLength), edit);
}

// Tells when a key would add to a full field: Qt then drops the key without a word.
class FullFieldWatcher : public QObject {
public:
    FullFieldWatcher(QLineEdit *edit, int maxLength) : QObject(edit), m_edit(edit), m_maxLength(maxLength) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_edit && event->type() == QEvent::KeyPress && !m_edit->isReadOnly() &&
            m_edit->text().size() >= m_maxLength && !m_edit->hasSelectedText()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool typed = !key->text().isEmpty() && key->text().front().isPrint() &&
                               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            if (typed || key->matches(QKeySequence::Paste))
                showNotice(m_edit, m_maxLength);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_edit;
    int m_maxLength;
};

} // namespace

QString cutNotice(int maxLength)
{
    return QStringLiteral("这里最多可以输入%1个字，超出的部分不会输入。").arg(maxLength);
}

void limitLength(QLineEdit *edit, int maxLength)
{
    // Qt cuts what comes in at the limit, as one editing step that undo takes back whole;
    // what it does not do is say so. The field says so whenever a change fills it.
    edit->setMaxLength(maxLength);
    auto previousLength = std::make_shared<qsizetype>(edit->text().size());
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, maxLength, previousLength](const QString &text) {
        if (text.size() >= maxLength && text.size() > *previousLength)
            showNotice(edit, maxLength);
        *previousLength = text.size();
    });
    edit->installEventFilter(new FullFieldWatcher(edit, maxLength));
}

bool refuseOverlongSearch(const QString &text, QWidget *parent)
{
    if (text.size() <= searchTextLimit)
        return false;
    prompts().message(QStringLiteral("要查找的内容太长（%1个字），最多可以查找%2个字。没有查找。")
                          .arg(text.size())
                          .arg(searchTextLimit),
                      appTitle, MsgIcon::Warning, MsgButton::Ok, parent);
    return true;
}

} // namespace qm
