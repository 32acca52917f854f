#include "richtext/RtfReader.h"

#include "richtext/RichTextEmitter.h"
#include "richtext/RtfParser.h"

#include <QTextCursor>
#include <QTextDocument>

#include <exception>

namespace qm {

struct RtfReader::Impl {
    QByteArray data;
};

RtfReader::RtfReader(const QByteArray &rtf) : d(std::make_unique<Impl>(Impl{rtf}))
{
}

RtfReader::~RtfReader() = default;

bool RtfReader::read(QTextCursor &cursor)
{
    const QByteArray &data = d->data;
    qsizetype start = 0;
    if (data.startsWith("\xEF\xBB\xBF"))
        start = 3;
    while (start < data.size() &&
           (data[start] == ' ' || data[start] == '\r' || data[start] == '\n' || data[start] == '\t'))
        ++start;
    if (data.mid(start, 5) != "{\\rtf")
        return false;
    QTextDocument *document = cursor.document();
    if (!document)
        return false;
    // The document is written part by part while the file is read, so that what was read
    // is never held twice.
    RichTextEmitter emitter(cursor);
    RtfParser parser(start > 0 ? data.mid(start) : data, document->indentWidth());
    parser.setPartHandler([&emitter](RichTextModel &model) { emitter.insert(model); });
    try {
        parser.parse();
    } catch (const std::exception &) {
        // Out of memory and the like: keep what was read so far.
    }
    try {
        emitter.insert(parser.model());
    } catch (const std::exception &) {
    }
    emitter.finish();
    return emitter.hasInserted();
}

bool readRtf(const QByteArray &rtf, QTextCursor &cursor)
{
    return RtfReader(rtf).read(cursor);
}

} // namespace qm
