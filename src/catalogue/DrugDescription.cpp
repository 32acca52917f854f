#include "catalogue/DrugDescription.h"

#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace qm {

namespace {

constexpr qreal pointsPerPixel = 72.0 / 96.0;

QByteArray noteBytes(const QString &note)
{
    // RTF is 7-bit text; a document written elsewhere may still hold raw bytes above that.
    for (QChar c : note)
        if (c.unicode() > 0xFF)
            return note.toUtf8();
    return note.toLatin1();
}

} // namespace

bool isRtfDescription(const QString &note)
{
    qsizetype i = 0;
    while (i < note.size() && note.at(i).isSpace())
        ++i;
    return QStringView(note).mid(i).startsWith(QLatin1String("{\\rtf"));
}

void loadDescription(QTextDocument &document, const QString &note)
{
    document.clear();
    if (isRtfDescription(note)) {
        // An RTF document with nothing in it reads as an empty description.
        QTextCursor cursor(&document);
        readRtf(noteBytes(note), cursor);
    } else {
        document.setPlainText(note);
    }
    document.clearUndoRedoStacks();
    document.setModified(false);
}

QString storedDescription(const QTextDocument &document)
{
    return QString::fromLatin1(writeRtf(document));
}

qreal pointSizeOf(const QTextCharFormat &format, const QFont &defaultFont)
{
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        return format.fontPointSize();
    if (format.hasProperty(QTextFormat::FontPixelSize)) {
        const int pixels = format.intProperty(QTextFormat::FontPixelSize);
        if (pixels > 0)
            return pixels * pointsPerPixel;
    }
    if (defaultFont.pointSizeF() > 0)
        return defaultFont.pointSizeF();
    if (defaultFont.pixelSize() > 0)
        return defaultFont.pixelSize() * pointsPerPixel;
    return 12;
}

void changeFontSize(QTextCursor &cursor, qreal deltaPoints, const QFont &defaultFont)
{
    const auto resized = [&](const QTextCharFormat &current) {
        QTextCharFormat change;
        change.setFontPointSize(std::max<qreal>(1, pointSizeOf(current, defaultFont) + deltaPoints));
        return change;
    };
    if (!cursor.hasSelection()) {
        QTextCharFormat format = cursor.charFormat();
        format.clearProperty(QTextFormat::FontPixelSize);
        format.merge(resized(cursor.charFormat()));
        cursor.setCharFormat(format);
        return;
    }

    // Each run of text keeps its own size difference: collect the runs first, then change
    // them, all in one undo step.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    struct Run {
        int from;
        int to;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    QTextDocument *document = cursor.document();
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from < to)
                runs.push_back({from, to, fragment.charFormat()});
        }
    }
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (const Run &run : runs) {
        edit.setPosition(run.from);
        edit.setPosition(run.to, QTextCursor::KeepAnchor);
        QTextCharFormat format = run.format;
        format.clearProperty(QTextFormat::FontPixelSize);
        format.merge(resized(run.format));
        edit.setCharFormat(format);
    }
    edit.endEditBlock();
}

} // namespace qm
