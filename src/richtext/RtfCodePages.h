#pragma once

#include <QByteArray>
#include <QString>

namespace qm::rtf {

// Windows code page of an RTF \fcharset value; 0 when the charset names no code page
// of its own (the document's \ansicpg applies).
int codePageOfCharset(int charset);
// True for the double-byte code pages of East Asian Windows systems.
bool isDbcsCodePage(int codePage);
// iconv name for a Windows code page number ("CP936", "CP1252", ...).
QByteArray iconvName(int codePage);
// Decodes bytes written in a Windows code page; unknown code pages fall back to GBK.
QString decodeCodePage(const QByteArray &bytes, int codePage);

// Bytes under a Latin (charset 0) font in a document whose code page is double-byte:
// pairs of high bytes are read in that code page, lone high bytes as Windows-1252.
QString decodeLatinOrDbcs(const QByteArray &bytes, int dbcsCodePage);

// GBK (CP936) bytes of one UTF-16 code unit: 0 when it has none, else 1 or 2 bytes
// written to out. Backed by a table built once through iconv.
int gbkBytes(char16_t unit, char out[2]);

} // namespace qm::rtf
