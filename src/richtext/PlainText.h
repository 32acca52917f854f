#pragma once

#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace qm {

// Plain-text import and export of rich-text documents.
//
// Export: UTF-8 with a byte-order mark, CRLF line ends, lines wrapped at 80 columns
// (East Asian wide characters count two columns, so no line is longer than 80 characters
// either). List items get their bullet or number, table rows become one line per row
// with cells separated by " | ", pictures are left out, horizontal rules become a line
// of 80 '-'.
//
// Import: "ANSI" (the default) stands for the system's ANSI code page: a byte-order mark
// (UTF-8, UTF-16LE, UTF-16BE) decides; otherwise well-formed UTF-8 is read as UTF-8 and
// anything else as GBK. Any other name is an iconv code page ("CP936", "BIG5", "UTF-16LE");
// an unknown name falls back to the ANSI rule. Line ends become paragraph breaks.
class PlainText {
public:
    static constexpr int kLineWidth = 80;

    static QByteArray write(const QTextDocument &document);
    static QString read(const QByteArray &bytes, const QByteArray &codePage = QByteArrayLiteral("ANSI"));
    // Inserts the decoded text at cursor as one editing operation.
    static void insert(const QByteArray &bytes, QTextCursor &cursor,
                       const QByteArray &codePage = QByteArrayLiteral("ANSI"));

    // Wraps one paragraph's text at width columns; exposed for tests.
    static QStringList wrap(const QString &text, int width = kLineWidth);
    static int columns(char32_t c);
};

QByteArray writePlainText(const QTextDocument &document);
QString readPlainText(const QByteArray &bytes, const QByteArray &codePage = QByteArrayLiteral("ANSI"));

} // namespace qm
