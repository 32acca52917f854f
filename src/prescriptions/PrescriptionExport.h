#pragma once

#include <QByteArray>
#include <QString>

// The exported prescription sheet: the bytes FF FE, then the text U+FEFF + "<html><style>"
// + style + "</style>" + document + "</html>" in UTF-16 little-endian. The byte-order mark
// therefore stands twice, as bytes and as the text's first character; browsers take it.
QByteArray prescriptionExportBytes(const QString &style, const QString &documentHtml);

// Writes bytes to path atomically: the old file stays whole until the new one is
// complete. Returns false with a readable reason when the file could not be written.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error);
