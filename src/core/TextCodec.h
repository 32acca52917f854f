#pragma once

#include <QByteArray>
#include <QString>

#include "core/Utf8.h" // qm::isValidUtf8

namespace qm {

// The code page Chinese Windows systems use for "ANSI" text: GBK (CP936), through iconv.
QByteArray toGbk(const QString &text);
QString fromGbk(const QByteArray &bytes);
// Converts with any iconv code page name ("CP936", "GB18030", "UTF-8", "BIG5", ...).
// Returns false (and leaves result alone) when the code page is unknown.
bool decodeWith(const QByteArray &bytes, const char *codePage, QString *result);
bool encodeWith(const QString &text, const char *codePage, QByteArray *result);

// Cuts text to at most maxBytes bytes of GBK without splitting a character.
QString cutToGbkBytes(const QString &text, int maxBytes);

} // namespace qm
