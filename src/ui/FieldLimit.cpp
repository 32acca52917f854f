#include "ui/FieldLimit.h"

#include "ui/Prompts.h"

#include <QLineEdit>
#include <QToolTip>

namespace qm {

namespace {
// Qt's own limit stays far above ours, so the cut is ours and can be told.
constexpr int qtLimit = 1 << 24;
} // namespace

QString cutNotice(int maxLength)
{
    return QStringLiteral("最多可以输入%1个字，多出的部分已截去。").arg(maxLength);
}

void limitLength(QLineEdit *edit, int maxLength)
{
    edit->setMaxLength(qtLimit);
    auto cut = [edit, maxLength] {
        const QString text = edit->text();
        const qsizetype excess = text.size() - maxLength;
        if (excess <= 0)
            return;
        // Whatever came in ends at the cursor: drop the end of what came in.
        const int end = edit->cursorPosition();
        int start = static_cast<int>(qMax<qsizetype>(0, end - excess));
        // Never leave half of a character outside the BMP.
        if (start > 0 && text[start - 1].isHighSurrogate() && end - start == excess)
            --start;
        if (end - start >= excess && !edit->isReadOnly()) {
            edit->setSelection(start, end - start);
            edit->del();
        }
        if (edit->text().size() > maxLength) {
            QString kept = edit->text().left(maxLength);
            if (!kept.isEmpty() && kept.back().isHighSurrogate())
                kept.chop(1);
            edit->setText(kept);
        }
        QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), cutNotice(maxLength), edit);
    };
    QObject::connect(edit, &QLineEdit::textChanged, edit, cut);
    cut();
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
