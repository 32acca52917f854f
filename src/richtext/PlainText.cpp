#include "richtext/PlainText.h"

#include "core/TextCodec.h"
#include "richtext/RichTextEmitter.h"

#include <QStringConverter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace qm {

namespace {

QString blockText(const QTextBlock &block)
{
    QString text = block.text();
    text.remove(QChar(QChar::ObjectReplacementCharacter));
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    text.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    if (const QTextList *list = block.textList()) {
        QString marker;
        switch (list->format().style()) {
        case QTextListFormat::ListDisc:
            marker = QString(QChar(0x2022));
            break;
        case QTextListFormat::ListCircle:
            marker = QString(QChar(0x25E6));
            break;
        case QTextListFormat::ListSquare:
            marker = QString(QChar(0x25AA));
            break;
        default:
            marker = list->itemText(block);
            break;
        }
        const int indent = qMax(0, list->format().indent() - 1);
        text = QString(indent * 2, QLatin1Char(' ')) + marker + QLatin1Char(' ') + text;
    }
    return text;
}

void appendLines(QStringList &lines, const QString &paragraph)
{
    for (const QString &part : paragraph.split(QLatin1Char('\n')))
        lines += PlainText::wrap(part);
}

void frameLines(QTextFrame *frame, QStringList &lines);

QString cellText(const QTextTableCell &cell)
{
    QStringList parts;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            QStringList inner;
            frameLines(child, inner);
            parts += inner;
        } else {
            parts += blockText(it.currentBlock()).split(QLatin1Char('\n'));
        }
    }
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

void frameLines(QTextFrame *frame, QStringList &lines)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            auto *table = qobject_cast<QTextTable *>(child);
            if (!table) {
                frameLines(child, lines);
                continue;
            }
            for (int r = 0; r < table->rows(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    if (cell.row() == r && cell.column() == c)
                        cells += cellText(cell);
                }
                appendLines(lines, cells.join(QLatin1String(" | ")));
            }
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth) && block.text().isEmpty()) {
            lines += QString(PlainText::kLineWidth, QLatin1Char('-'));
            continue;
        }
        appendLines(lines, blockText(block));
    }
}

// Shortens every run of empty lines to as many as a rich-text import keeps.
void dropLongEmptyRuns(QString &text)
{
    constexpr qsizetype kMaxBreaks = RichTextEmitter::kMaxEmptyParagraphsInRow + 1;
    qsizetype out = 0;
    qsizetype breaks = 0;
    for (qsizetype in = 0; in < text.size(); ++in) {
        const QChar c = text.at(in);
        breaks = c == QLatin1Char('\n') ? breaks + 1 : 0;
        if (breaks <= kMaxBreaks)
            text[out++] = c;
    }
    text.truncate(out);
}

} // namespace

int PlainText::columns(char32_t c)
{
    // East Asian wide and fullwidth ranges.
    if ((c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
        (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
        (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
        (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD))
        return 2;
    return 1;
}

QStringList PlainText::wrap(const QString &text, int width)
{
    QStringList lines;
    QString line;
    int used = 0;
    qsizetype lastSpace = -1; // index in line just after the last space
    int usedAtSpace = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype len =
            (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        const char32_t c = len == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        const int w = c == '\t' ? 1 : columns(c);
        if (used + w > width && !line.isEmpty()) {
            if (c == ' ') {
                // A break falls on a space: the space goes.
                lines += line;
                line.clear();
                used = 0;
                lastSpace = -1;
                i += len;
                continue;
            }
            if (lastSpace > 0 && w == 1) {
                lines += line.left(lastSpace - 1);
                line = line.mid(lastSpace);
                used -= usedAtSpace;
            } else {
                lines += line;
                line.clear();
                used = 0;
            }
            lastSpace = -1;
        }
        line.append(text.mid(i, len));
        used += w;
        if (c == ' ') {
            lastSpace = line.size();
            usedAtSpace = used;
        } else if (w == 2) {
            lastSpace = -1; // wide text breaks anywhere; do not go back past it
        }
        i += len;
    }
    lines += line;
    return lines;
}

QByteArray PlainText::write(const QTextDocument &document)
{
    QStringList lines;
    frameLines(document.rootFrame(), lines);
    QString text = lines.join(QLatin1String("\r\n"));
    QByteArray out("\xEF\xBB\xBF");
    out.append(text.toUtf8());
    return out;
}

QString PlainText::read(const QByteArray &bytes, const QByteArray &codePage)
{
    QString text;
    const QByteArray cp = codePage.trimmed().toUpper();
    bool done = false;
    if (!cp.isEmpty() && cp != "ANSI" && cp != "ACP") {
        QByteArray body = bytes;
        if ((cp == "UTF-8" || cp == "UTF8") && body.startsWith("\xEF\xBB\xBF"))
            body = body.mid(3);
        done = decodeWith(body, cp.constData(), &text);
    }
    if (!done) {
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            text = QString::fromUtf8(bytes.mid(3));
        } else if (bytes.startsWith("\xFF\xFE")) {
            QStringDecoder dec(QStringConverter::Utf16LE);
            text = dec.decode(bytes.mid(2));
        } else if (bytes.startsWith("\xFE\xFF")) {
            QStringDecoder dec(QStringConverter::Utf16BE);
            text = dec.decode(bytes.mid(2));
        } else if (isValidUtf8(bytes)) {
            text = QString::fromUtf8(bytes);
        } else {
            text = fromGbk(bytes);
        }
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void PlainText::insert(const QByteArray &bytes, QTextCursor &cursor, const QByteArray &codePage)
{
    QString text = read(bytes, codePage);
    // Characters QTextDocument keeps for its own structure must not come in as text.
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u == QChar::ObjectReplacementCharacter || (u >= 0xFDD0 && u <= 0xFDEF) ||
            (u < 0x20 && u != '\t' && u != '\n'))
            c = QChar(0xFFFD);
    }
    dropLongEmptyRuns(text);
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
}

QByteArray writePlainText(const QTextDocument &document)
{
    return PlainText::write(document);
}

QString readPlainText(const QByteArray &bytes, const QByteArray &codePage)
{
    return PlainText::read(bytes, codePage);
}

} // namespace qm
