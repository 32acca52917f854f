#include "notes/NotePassword.h"

namespace qm {

QString scrambleNotePassword(const QString &password)
{
    const auto n = static_cast<quint64>(password.size());
    QString result(password.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < password.size(); ++i) {
        const quint64 position = static_cast<quint64>(i) + 1;
        const auto mask = static_cast<char16_t>((n * position * position) & 0xFFFF);
        result[i] = QChar(static_cast<char16_t>(password[i].unicode() ^ mask));
    }
    return result;
}

QString notePasswordProblem(const QString &password)
{
    if (password.isEmpty())
        return QStringLiteral("密码不能为空！");
    if (password.size() > maxNotePasswordLength)
        return QStringLiteral("密码最多只能有%1个字符！").arg(maxNotePasswordLength);
    const QString stored = scrambleNotePassword(password);
    if (stored.contains(QChar(u'\0')) || QString::fromUtf8(stored.toUtf8()) != stored)
        return QStringLiteral("密码中有无法保存的字符，请换用其他字符！");
    return {};
}

} // namespace qm
