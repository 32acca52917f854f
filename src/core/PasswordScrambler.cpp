#include "core/PasswordScrambler.h"

#include "core/Config.h"
#include "core/HexDigit.h"

namespace qm {

QByteArray defaultPasswordKey()
{
    return QByteArray::fromHex("5a13c7e2914f3b6d");
}

QByteArray passwordKey()
{
    const QByteArray configured = QByteArray::fromHex(qm::readConfig(QStringLiteral("uidkey")).toLatin1());
    return configured.size() == 8 ? configured : defaultPasswordKey();
}

QString invalidPassword()
{
    // U+FFFF is a noncharacter: no input method produces it.
    return QString(QChar(0xFFFF));
}

QString scramblePassword(const QString &password, const QByteArray &key)
{
    QString result;
    result.reserve(password.size() * 2);
    for (qsizetype i = 0; i < password.size(); ++i) {
        const auto byte =
            static_cast<unsigned char>((password[i].unicode() & 0xFF) ^ static_cast<unsigned char>(key[i % 8]));
        result += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    }
    return result;
}

QString unscramblePassword(const QString &stored, const QByteArray &key)
{
    const qsizetype n = stored.size() / 2; // a last odd character is ignored
    QString result;
    result.reserve(n);
    for (qsizetype j = 0; j < n; ++j) {
        const int hi = qm::hexDigitValue(stored[2 * j].unicode());
        const int lo = qm::hexDigitValue(stored[2 * j + 1].unicode());
        if (hi < 0 || lo < 0)
            return invalidPassword();
        const int byte = ((hi << 4) | lo) ^ static_cast<unsigned char>(key[j % 8]);
        result += QChar(static_cast<char16_t>(byte));
    }
    return result;
}

qsizetype firstUnstorableCharacter(const QString &password)
{
    for (qsizetype i = 0; i < password.size(); ++i)
        if (password[i].unicode() > 0xFF)
            return i;
    return -1;
}

} // namespace qm
