#pragma once

#include <QByteArray>
#include <QString>

namespace qm {

// The start-up password is kept in config.ini in a reversible scrambled form: each
// character's low byte XOR one byte of passwordKey, written as two upper-case hex digits.
// It keeps the password out of plain sight; it is not encryption.

// The key comes from the optional setting "uidkey" (16 hex digits) in section "qmedo",
// falling back to the built-in default.
QByteArray passwordKey();
QByteArray defaultPasswordKey();

QString scramblePassword(const QString &password, const QByteArray &key = passwordKey());
// A stored form that is not made of hex pairs yields invalidPassword(), a text no keyboard
// can produce, so a damaged setting fails closed at the password prompt.
QString unscramblePassword(const QString &stored, const QByteArray &key = passwordKey());
QString invalidPassword();

// The stored form keeps one byte per character, so only characters up to U+00FF come
// back as typed. Returns the position of the first character above it (a Chinese or a
// full-width character, half of a surrogate pair), or -1 when the whole password can be kept.
qsizetype firstUnstorableCharacter(const QString &password);

} // namespace qm
