#include "notes/NoteDocumentFormat.h"

#include "core/TextCodec.h"
#include "imaging/PictureLimits.h"
#include "notes/NotesLog.h"
#include "richtext/RtfReader.h"

#include <QBuffer>
#include <QColor>
#include <QDataStream>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QtEndian>

#include <vector>

namespace qm {

namespace {

// A signature that text-mode mangling or truncation of the first bytes would break.
const QByteArray signature("\x89QMNOTE\r\n\x1a", 10);
constexpr quint32 formatVersion = 1;
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;

enum Tag : quint8 { BlockTag = 'B', TableTag = 'T', FrameTag = 'F', EndTag = 'E' };

// ---------------------------------------------------------------------------------------
// Writing

class Writer {
public:
    explicit Writer(const QTextDocument &document) : m_document(document) {}

    QByteArray write()
    {
        QByteArray out = signature;
        out.reserve(m_document.characterCount() * 2 + 4096);
        QBuffer buffer(&out);
        buffer.open(QIODevice::Append);
        m_stream.setDevice(&buffer);
        m_stream.setVersion(streamVersion);

        m_stream << formatVersion;
        const QList<QTextFormat> formats = m_document.allFormats();
        m_stream << quint32(formats.size());
        for (QTextFormat format : formats) {
            // Object indices tie a format to a list, table or frame of this document;
            // the reader makes its own objects and ties them afresh.
            format.clearProperty(QTextFormat::ObjectIndex);
            m_stream << format;
        }
        m_stream << m_document.metaInformation(QTextDocument::DocumentTitle);
        m_stream << qint32(m_document.rootFrame()->formatIndex());
        writeContent(m_document.rootFrame()->begin());
        writeResources();
        m_stream.setDevice(nullptr);
        return out;
    }

private:
    void writeContent(QTextFrame::iterator it)
    {
        for (; !it.atEnd(); ++it) {
            if (QTextFrame *frame = it.currentFrame()) {
                if (auto *table = qobject_cast<QTextTable *>(frame))
                    writeTable(table);
                else
                    writeFrame(frame);
            } else {
                writeBlock(it.currentBlock());
            }
        }
        m_stream << quint8(EndTag);
    }

    void writeBlock(const QTextBlock &block)
    {
        m_stream << quint8(BlockTag) << qint32(block.blockFormatIndex()) << qint32(block.charFormatIndex());
        qint32 listId = -1;
        qint32 listFormat = -1;
        if (QTextList *list = block.textList()) {
            listId = static_cast<qint32>(m_lists.value(list, m_lists.size()));
            m_lists.insert(list, listId);
            listFormat = list->formatIndex();
        }
        m_stream << listId << listFormat;
        m_fragments.clear();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            m_fragments.append(it.fragment());
        m_stream << quint32(m_fragments.size());
        for (const QTextFragment &fragment : std::as_const(m_fragments)) {
            m_stream << qint32(fragment.charFormatIndex()) << fragment.text();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat())
                m_pictures.insert(format.toImageFormat().name());
        }
    }

    void writeTable(QTextTable *table)
    {
        const int rows = table->rows();
        const int columns = table->columns();
        m_stream << quint8(TableTag) << qint32(table->formatIndex()) << qint32(rows) << qint32(columns);
        // The cells that are there (the top-left cell of a merged area), with their spans.
        QList<QTextTableCell> cells;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.isValid() && cell.row() == r && cell.column() == c)
                    cells.append(cell);
            }
        m_stream << quint32(cells.size());
        for (const QTextTableCell &cell : std::as_const(cells))
            m_stream << qint32(cell.row()) << qint32(cell.column()) << qint32(cell.rowSpan())
                     << qint32(cell.columnSpan());
        for (const QTextTableCell &cell : std::as_const(cells)) {
            m_stream << qint32(cell.tableCellFormatIndex());
            writeContent(cell.begin());
        }
    }

    void writeFrame(QTextFrame *frame)
    {
        m_stream << quint8(FrameTag) << qint32(frame->formatIndex());
        writeContent(frame->begin());
    }

    // The bytes of every picture: those it came with when there are any, otherwise the
    // image encoded as PNG. A picture named by a data: URL carries its bytes in its name.
    void writeResources()
    {
        QList<std::pair<QString, QByteArray>> resources;
        for (const QString &name : std::as_const(m_pictures)) {
            if (name.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
                continue;
            const QUrl url(name);
            QByteArray bytes;
            const QVariant original = m_document.resource(NoteDocumentFormat::originalBytesResource,
                                                          NoteDocumentFormat::originalBytesUrl(name));
            if (original.userType() == QMetaType::QByteArray) {
                bytes = original.toByteArray();
            } else {
                const QVariant image = m_document.resource(QTextDocument::ImageResource, url);
                if (image.userType() == QMetaType::QByteArray) {
                    bytes = image.toByteArray();
                } else if (image.userType() == QMetaType::QImage || image.userType() == QMetaType::QPixmap) {
                    const QImage picture = image.userType() == QMetaType::QImage ? image.value<QImage>()
                                                                                 : image.value<QPixmap>().toImage();
                    QBuffer buffer(&bytes);
                    buffer.open(QIODevice::WriteOnly);
                    picture.save(&buffer, "PNG");
                }
            }
            if (!bytes.isEmpty())
                resources.append({name, bytes});
        }
        m_stream << quint32(resources.size());
        for (const auto &[name, bytes] : std::as_const(resources))
            m_stream << name << bytes;
    }

    const QTextDocument &m_document;
    QDataStream m_stream;
    QHash<QTextList *, qint32> m_lists;
    QSet<QString> m_pictures;
    QList<QTextFragment> m_fragments;
};

// ---------------------------------------------------------------------------------------
// Reading

// The stored bytes as QDataStream wrote them (big-endian), read with every length and
// count checked against the bytes left before anything is allocated for it. A read past
// the end, or a length the bytes cannot hold, fails the input for good; what was read
// before stays read.
class Input {
public:
    explicit Input(QByteArrayView bytes) : m_bytes(bytes) {}

    bool ok() const { return !m_failed; }
    bool atEnd() const { return m_position == m_bytes.size(); }
    qsizetype position() const { return m_position; }
    qsizetype left() const { return m_bytes.size() - m_position; }
    void fail()
    {
        m_failed = true;
        m_position = m_bytes.size();
    }

    // Moves past `n` bytes; fails when fewer are left.
    bool skip(qint64 n)
    {
        if (m_failed || n < 0 || n > left()) {
            fail();
            return false;
        }
        m_position += qsizetype(n);
        return true;
    }

    template <typename T> T number()
    {
        const qsizetype at = m_position;
        if (!skip(sizeof(T)))
            return T{};
        return qFromBigEndian<T>(m_bytes.data() + at);
    }

    // A count of records that take at least `least` bytes each; fails when the bytes left
    // cannot hold that many, so nothing is reserved for records that are not there.
    quint32 count(qint64 least)
    {
        const quint32 n = number<quint32>();
        if (ok() && qint64(n) * least > left()) {
            fail();
            return 0;
        }
        return n;
    }

    // A QString: its length in bytes (all ones for a null string), then UTF-16.
    QString string()
    {
        const quint32 length = number<quint32>();
        if (!ok() || length == nullLength)
            return {};
        const qsizetype at = m_position;
        if (length % 2 != 0)
            fail();
        if (!skip(length))
            return {};
        QString text(qsizetype(length / 2), Qt::Uninitialized);
        qFromBigEndian<quint16>(m_bytes.data() + at, qsizetype(length / 2), text.data());
        return text;
    }

    // A QByteArray: its length (all ones for a null array), then the bytes.
    QByteArray bytes()
    {
        const quint32 length = number<quint32>();
        const qsizetype at = m_position;
        if (!ok() || length == nullLength || !skip(length))
            return {};
        return QByteArray(m_bytes.data() + at, qsizetype(length));
    }

    void skipString()
    {
        const quint32 length = number<quint32>();
        if (ok() && length != nullLength && (length % 2 != 0 || !skip(length)))
            fail();
    }

    void skipBytes()
    {
        const quint32 length = number<quint32>();
        if (ok() && length != nullLength)
            skip(length);
    }

private:
    static constexpr quint32 nullLength = 0xFFFFFFFF;
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    bool m_failed = false;
};

// Walks one text format as QDataStream writes it (its type, then its properties as a map
// from numbers to QVariants), taking only the kinds of value text formats hold and
// checking every length and count against the bytes left. Qt's own reader reserves
// whatever a count asks for and loads any type a QVariant names (a QBitArray of length -1
// crashes it, a list of a billion strings asks for gigabytes, a brush can carry a picture
// of any size); it is only ever given a format that passed here.
class FormatCheck {
public:
    static bool format(Input &in)
    {
        in.number<qint32>(); // the format's type
        const quint32 properties = in.count(propertyBytes);
        for (quint32 i = 0; i < properties && in.ok(); ++i) {
            in.number<qint32>(); // the property's number
            variant(in, 0);
        }
        return in.ok();
    }

    static constexpr qint64 variantBytes = 5;                 // type, null flag
    static constexpr qint64 propertyBytes = 4 + variantBytes; // number, value
    static constexpr qint64 formatBytes = 4 + 4;              // type, property count

private:
    static constexpr qint64 colourBytes = 1 + 5 * 2; // spec, alpha, three components, padding
    static constexpr qint64 transformBytes = 9 * 8;  // a brush's transform: nine doubles
    static constexpr int maxListNesting = 4;         // column widths are a list of lengths

    static void variant(Input &in, int depth)
    {
        const quint32 type = in.number<quint32>();
        in.number<quint8>(); // whether it is null; the value follows all the same
        if (!in.ok())
            return;
        switch (type) {
        case QMetaType::UnknownType: // an invalid value: nothing follows
            return;
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            in.skip(1);
            return;
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::QChar:
            in.skip(2);
            return;
        case QMetaType::Int:
        case QMetaType::UInt:
            in.skip(4);
            return;
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float: // written as a double
            in.skip(8);
            return;
        case QMetaType::QString:
            in.skipString();
            return;
        case QMetaType::QByteArray:
            in.skipBytes();
            return;
        case QMetaType::QStringList: {
            const quint32 n = in.count(4);
            for (quint32 i = 0; i < n && in.ok(); ++i)
                in.skipString();
            return;
        }
        case QMetaType::QVariantList: {
            if (depth >= maxListNesting) {
                in.fail();
                return;
            }
            const quint32 n = in.count(variantBytes);
            for (quint32 i = 0; i < n && in.ok(); ++i)
                variant(in, depth + 1);
            return;
        }
        case QMetaType::QColor:
            colour(in);
            return;
        case QMetaType::QTextLength: { // type, value
            const qint32 lengthType = in.number<qint32>();
            if (lengthType < QTextLength::VariableLength || lengthType > QTextLength::PercentageLength)
                in.fail();
            in.skip(8);
            return;
        }
        case QMetaType::QBrush:
            brush(in);
            return;
        case QMetaType::QPen:
            pen(in);
            return;
        default:
            in.fail();
        }
    }

    static void brush(Input &in)
    {
        // Colours and patterns only: a gradient or a texture (a picture inside the format)
        // is nothing the editor gives text.
        if (in.number<quint8>() > Qt::DiagCrossPattern) {
            in.fail();
            return;
        }
        colour(in);
        in.skip(transformBytes);
    }

    static void colour(Input &in)
    {
        // The colour's spec first; Qt takes any number for one.
        const qint8 spec = in.number<qint8>();
        if (spec < QColor::Invalid || spec > QColor::ExtendedRgb)
            in.fail();
        in.skip(colourBytes - 1);
    }

    static void pen(Input &in)
    {
        in.skip(2 + 1 + 8); // style with cap and join, cosmetic, width
        brush(in);
        in.skip(8); // mitre limit
        const quint32 dashes = in.count(8);
        in.skip(qint64(dashes) * 8 + 8 + 1); // the dashes, their offset, whether the width is the default
    }
};

// Builds a document (cursor given) or collects the searchable text (text given).
class Reader {
public:
    Reader(const QByteArray &content, QTextCursor *cursor, QString *text)
        : m_content(content), m_payload(payloadOf(content)), m_in(m_payload), m_cursor(cursor), m_text(text)
    {
    }

    // True when the note was read whole: every record, and nothing after the last.
    bool read()
    {
        if (!m_content.startsWith(signature))
            return false;
        const quint32 version = m_in.number<quint32>();
        if (!m_in.ok() || version == 0 || version > formatVersion)
            return false;
        if (!readFormats())
            return false;
        const QString title = m_in.string();
        const qint32 rootFormat = m_in.number<qint32>();
        if (!m_in.ok())
            return false;
        if (m_cursor) {
            QTextDocument *document = m_cursor->document();
            if (!title.isEmpty())
                document->setMetaInformation(QTextDocument::DocumentTitle, title);
            const QTextFormat root = format(rootFormat);
            if (root.isFrameFormat())
                document->rootFrame()->setFrameFormat(root.toFrameFormat());
        }
        return readContent(0, false) && readResources() && m_in.atEnd();
    }

private:
    static QByteArray payloadOf(const QByteArray &content)
    {
        if (!content.startsWith(signature))
            return {};
        return QByteArray::fromRawData(content.constData() + signature.size(), content.size() - signature.size());
    }

    // The formats, each checked before Qt's reader is given it.
    bool readFormats()
    {
        const quint32 count = m_in.count(FormatCheck::formatBytes);
        if (!m_in.ok())
            return false;
        QBuffer buffer(&m_payload);
        buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QDataStream stream(&buffer);
        stream.setVersion(streamVersion);
        m_formats.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            const qsizetype start = m_in.position();
            if (!FormatCheck::format(m_in))
                return false;
            QTextFormat format;
            buffer.seek(start);
            stream >> format;
            // Qt must have read exactly what was checked.
            if (stream.status() != QDataStream::Ok || buffer.pos() != m_in.position()) {
                m_in.fail();
                return false;
            }
            // An object index ties a format to a list, table or frame of the document that
            // wrote it; the writer leaves it out, and one here would tie it to whatever
            // object of ours has that number.
            format.clearProperty(QTextFormat::ObjectIndex);
            keepLengthsSane(format);
            m_formats.append(format);
        }
        return true;
    }

    // Sizes, spacings and widths far beyond any page (a cell spacing of 10^38, say) make
    // the layout run for minutes; they are brought within maxLength, and what is not a
    // number goes.
    static void keepLengthsSane(QTextFormat &format)
    {
        constexpr double limit = maxLength;
        const QMap<int, QVariant> properties = format.properties();
        for (auto it = properties.begin(); it != properties.end(); ++it) {
            const QVariant &value = it.value();
            if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float) {
                const double d = value.toDouble();
                if (!qIsFinite(d))
                    format.clearProperty(it.key());
                else if (qAbs(d) > limit)
                    format.setProperty(it.key(), qBound(-limit, d, limit));
            } else if (value.userType() == QMetaType::QTextLength) {
                const QTextLength length = value.value<QTextLength>();
                const double d = length.rawValue();
                if (!qIsFinite(d) || qAbs(d) > limit)
                    format.setProperty(it.key(),
                                       QTextLength(length.type(), qIsFinite(d) ? qBound(-limit, d, limit) : 0));
            } else if (value.userType() == QMetaType::QVariantList) {
                QList<QTextLength> lengths = format.lengthVectorProperty(it.key());
                bool changed = false;
                for (QTextLength &length : lengths) {
                    const double d = length.rawValue();
                    if (!qIsFinite(d) || qAbs(d) > limit) {
                        length = QTextLength(length.type(), qIsFinite(d) ? qBound(-limit, d, limit) : 0);
                        changed = true;
                    }
                }
                if (changed)
                    format.setProperty(it.key(), lengths);
            }
        }
    }

    QTextFormat format(qint32 index) const
    {
        return (index >= 0 && index < m_formats.size()) ? m_formats[index] : QTextFormat();
    }
    QTextBlockFormat blockFormat(qint32 index) const
    {
        const QTextFormat f = format(index);
        return f.isBlockFormat() ? f.toBlockFormat() : QTextBlockFormat();
    }
    QTextCharFormat charFormat(qint32 index) const
    {
        const QTextFormat f = format(index);
        QTextCharFormat result = f.isCharFormat() ? f.toCharFormat() : QTextCharFormat();
        // Text is text or a picture: a table cell's format belongs to the cell, and no
        // other object's format belongs to text.
        if (result.objectType() != QTextFormat::NoObject && result.objectType() != QTextFormat::ImageObject)
            result.setObjectType(QTextFormat::NoObject);
        return result;
    }

    void appendLine(const QString &line)
    {
        if (!m_firstLine)
            m_text->append(QLatin1Char('\n'));
        m_firstLine = false;
        for (QChar c : line) {
            switch (c.unicode()) {
            case QChar::ObjectReplacementCharacter:
                break;
            case QChar::LineSeparator:
            case QChar::ParagraphSeparator:
                m_text->append(QLatin1Char('\n'));
                break;
            case QChar::Nbsp:
                m_text->append(QLatin1Char(' '));
                break;
            default:
                m_text->append(c);
            }
        }
    }

    // Reads the records of one frame (the document, a table cell, a frame) up to its end
    // mark. The cursor starts at the frame's first, empty block, which stands at a table's
    // mark when the frame is a cell.
    bool readContent(int depth, bool inCell)
    {
        if (depth > NoteDocumentFormat::maxNesting)
            return false;
        bool freshBlock = true; // the cursor stands in an empty block waiting for a record
        bool atTableMark = inCell;
        for (;;) {
            const quint8 tag = m_in.number<quint8>();
            if (!m_in.ok())
                return false;
            switch (tag) {
            case EndTag:
                return true;
            case BlockTag:
                if (!readBlock(freshBlock, atTableMark))
                    return false;
                freshBlock = atTableMark = false;
                break;
            case TableTag:
                if (!readTable(depth))
                    return false;
                freshBlock = atTableMark = true;
                break;
            case FrameTag:
                if (!readFrame(depth))
                    return false;
                freshBlock = true;
                atTableMark = false;
                break;
            default:
                return false;
            }
        }
    }

    bool readBlock(bool freshBlock, bool atTableMark)
    {
        const qint32 blockIndex = m_in.number<qint32>();
        const qint32 charIndex = m_in.number<qint32>();
        const qint32 listId = m_in.number<qint32>();
        const qint32 listFormat = m_in.number<qint32>();
        const quint32 fragments = m_in.count(fragmentBytes);
        if (!m_in.ok())
            return false;
        if (m_cursor) {
            const QTextBlockFormat block = blockFormat(blockIndex);
            const QTextCharFormat blockChar = charFormat(charIndex);
            if (freshBlock) {
                m_cursor->setBlockFormat(block);
                // The first block of a cell, and the block after a table, start with the
                // table's own mark, whose format is the cell's (its span among it): it keeps
                // the format the table gave it.
                if (!atTableMark)
                    m_cursor->setBlockCharFormat(blockChar);
            } else {
                m_cursor->insertBlock(block, blockChar);
            }
            const QTextFormat list = format(listFormat);
            if (listId >= 0 && list.isListFormat()) {
                if (QTextList *existing = m_lists.value(listId))
                    existing->add(m_cursor->block());
                else
                    m_lists.insert(listId, m_cursor->createList(list.toListFormat()));
            }
        }
        QString line;
        for (quint32 i = 0; i < fragments; ++i) {
            const qint32 index = m_in.number<qint32>();
            const QString text = m_in.string();
            if (!m_in.ok())
                return false;
            if (m_cursor && !text.isEmpty())
                m_cursor->insertText(text, charFormat(index));
            if (m_text)
                line += text;
        }
        if (m_text)
            appendLine(line);
        return true;
    }

    bool readTable(int depth)
    {
        struct Span {
            qint32 row, column, rowSpan, columnSpan;
        };
        const qint32 formatIndex = m_in.number<qint32>();
        const qint32 rows = m_in.number<qint32>();
        const qint32 columns = m_in.number<qint32>();
        const quint32 cellCount = m_in.count(cellBytes);
        const qint64 gridCells = qint64(rows) * columns;
        if (!m_in.ok() || rows < 1 || columns < 1 || gridCells > NoteDocumentFormat::maxTableCells)
            return false;
        // What the bytes can hold: a table the editor could make at all, or, over the whole
        // note, a few bytes a grid cell (a cell takes 42 at least) and no more than 64 grid
        // cells for each cell there is (the rest merged into it). A shape far beyond that
        // is damage, not a table: building it would cost minutes.
        m_gridCells += gridCells;
        m_cells += cellCount;
        if (m_gridCells > qMax(freeGridCells, qMin<qint64>(m_content.size() / 4, 64 * m_cells)))
            return false;
        QList<Span> spans;
        spans.reserve(cellCount);
        for (quint32 i = 0; i < cellCount; ++i) {
            Span span;
            span.row = m_in.number<qint32>();
            span.column = m_in.number<qint32>();
            span.rowSpan = m_in.number<qint32>();
            span.columnSpan = m_in.number<qint32>();
            spans.append(span);
        }
        if (!m_in.ok())
            return false;
        // The cells there are (the top-left cell of a merged area) cover the grid exactly
        // once; anything else is damage.
        std::vector<bool> covered(size_t(gridCells), false);
        qint64 coveredCells = 0;
        for (const Span &span : std::as_const(spans)) {
            if (span.row < 0 || span.column < 0 || span.rowSpan < 1 || span.columnSpan < 1 ||
                span.rowSpan > rows - span.row || span.columnSpan > columns - span.column)
                return false;
            for (qint32 r = span.row; r < span.row + span.rowSpan; ++r)
                for (qint32 c = span.column; c < span.column + span.columnSpan; ++c) {
                    const size_t at = size_t(r) * size_t(columns) + size_t(c);
                    if (covered[at])
                        return false;
                    covered[at] = true;
                }
            coveredCells += qint64(span.rowSpan) * span.columnSpan;
        }
        if (coveredCells != gridCells)
            return false;

        QTextTable *table = nullptr;
        if (m_cursor) {
            const QTextFormat f = format(formatIndex);
            table = m_cursor->insertTable(rows, columns, f.isTableFormat() ? f.toTableFormat() : QTextTableFormat());
            for (const Span &span : std::as_const(spans))
                if (span.rowSpan > 1 || span.columnSpan > 1)
                    table->mergeCells(span.row, span.column, span.rowSpan, span.columnSpan);
        }
        for (const Span &span : std::as_const(spans)) {
            const qint32 cellFormat = m_in.number<qint32>();
            if (!m_in.ok())
                return false;
            QTextCursor *outer = m_cursor;
            QTextCursor cellCursor;
            if (m_cursor) {
                QTextTableCell cell = table->cellAt(span.row, span.column);
                const QTextFormat f = format(cellFormat);
                if (f.isCharFormat())
                    cell.setFormat(withSpanOf(cell, f.toCharFormat()));
                cellCursor = cell.firstCursorPosition();
                m_cursor = &cellCursor;
            }
            const bool complete = readContent(depth + 1, true);
            m_cursor = outer;
            if (!complete)
                return false;
        }
        if (m_cursor)
            m_cursor->setPosition(table->lastPosition() + 1);
        return true;
    }

    // A cell's format carries its span, which the span records say: one that says
    // otherwise would give the cell a shape the grid does not have.
    static QTextCharFormat withSpanOf(const QTextTableCell &cell, QTextCharFormat format)
    {
        const QTextCharFormat current = cell.format();
        for (int property : {QTextFormat::TableCellRowSpan, QTextFormat::TableCellColumnSpan}) {
            if (current.hasProperty(property))
                format.setProperty(property, current.property(property));
            else
                format.clearProperty(property);
        }
        return format;
    }

    bool readFrame(int depth)
    {
        const qint32 formatIndex = m_in.number<qint32>();
        if (!m_in.ok())
            return false;
        QTextFrame *frame = nullptr;
        if (m_cursor) {
            const QTextFormat f = format(formatIndex);
            frame = m_cursor->insertFrame(f.isFrameFormat() ? f.toFrameFormat() : QTextFrameFormat());
        }
        if (!readContent(depth + 1, false))
            return false;
        if (m_cursor)
            m_cursor->setPosition(frame->lastPosition() + 1);
        return true;
    }

    bool readResources()
    {
        const quint32 count = m_in.count(4 + 4); // a name and the bytes
        for (quint32 i = 0; i < count; ++i) {
            const QString name = m_in.string();
            const QByteArray bytes = m_in.bytes();
            if (!m_in.ok())
                return false;
            if (!m_cursor)
                continue;
            QTextDocument *document = m_cursor->document();
            document->addResource(NoteDocumentFormat::originalBytesResource, NoteDocumentFormat::originalBytesUrl(name),
                                  bytes);
            // Decoded once here; the editor would otherwise decode the bytes at every paint.
            const QImage image = decodePicture(bytes);
            if (!image.isNull())
                document->addResource(QTextDocument::ImageResource, QUrl(name), image);
        }
        return m_in.ok();
    }

    // A picture whose header claims more than any picture may have is not decoded (its
    // bytes stay in the note all the same): a few bytes could ask for gigabytes.
    static QImage decodePicture(const QByteArray &bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (!size.isValid() || pictureTooLarge(size.width(), size.height())) {
            qCInfo(lcNotes) << "a picture in a note is not shown, its size being" << size;
            return {};
        }
        return reader.read();
    }

    static constexpr qint64 fragmentBytes = 4 + 4;  // format, text length
    static constexpr qint64 cellBytes = 16 + 4 + 1; // span, format, end of its content
    static constexpr qint64 freeGridCells = 20000;  // the largest table the editor makes
    static constexpr double maxLength = 1e5;        // points or pixels: a hundred metres and more

    const QByteArray &m_content;
    QByteArray m_payload;
    Input m_in;
    QTextCursor *m_cursor;
    QString *m_text;
    bool m_firstLine = true;
    QList<QTextFormat> m_formats;
    QHash<qint32, QTextList *> m_lists;
    qint64 m_gridCells = 0; // of the tables so far
    qint64 m_cells = 0;     // there, the top-left cell of each merged area
};

QByteArray withoutBom(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
    return bytes;
}

QString decodeText(const QByteArray &bytes)
{
    const QByteArray body = withoutBom(bytes);
    if (isValidUtf8(body))
        return QString::fromUtf8(body);
    return fromGbk(body);
}

bool looksLikeText(const QByteArray &bytes)
{
    // Text has no NUL and few control characters besides tab and line ends.
    qsizetype controls = 0;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0)
            return false;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f')
            ++controls;
    }
    return controls * 100 <= bytes.size();
}

} // namespace

QUrl NoteDocumentFormat::originalBytesUrl(const QString &pictureName)
{
    return QUrl(QStringLiteral("qm-original-bytes:") + QString::fromLatin1(QUrl::toPercentEncoding(pictureName)));
}

QByteArray NoteDocumentFormat::write(const QTextDocument &document)
{
    return Writer(document).write();
}

NoteDocumentFormat::Kind NoteDocumentFormat::kindOf(const QByteArray &content)
{
    if (content.isEmpty())
        return Kind::Empty;
    // A note cut short within its signature is still a note, if not a whole one.
    if (content.startsWith(signature) || signature.startsWith(content))
        return Kind::Native;
    const QByteArray body = withoutBom(content);
    qsizetype start = 0;
    while (start < body.size() && QChar::isSpace(static_cast<unsigned char>(body[start])))
        ++start;
    if (body.mid(start, 5) == "{\\rtf")
        return Kind::Rtf;
    if (!looksLikeText(body))
        return Kind::Unknown;
    if (start < body.size() && body[start] == '<')
        return Kind::Html;
    return Kind::PlainText;
}

NoteDocumentFormat::Kind NoteDocumentFormat::read(const QByteArray &content, QTextDocument *document)
{
    return readNote(content, document).kind;
}

NoteDocumentFormat::Reading NoteDocumentFormat::readNote(const QByteArray &content, QTextDocument *document)
{
    Reading reading{kindOf(content), true};
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    switch (reading.kind) {
    case Kind::Empty:
        break;
    case Kind::Unknown:
        reading.complete = false;
        break;
    case Kind::Native: {
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        reading.complete = Reader(content, &cursor, nullptr).read();
        if (!reading.complete)
            qCWarning(lcNotes) << "damaged note content; showing what could be read";
        cursor.endEditBlock();
        break;
    }
    case Kind::Rtf: {
        QTextCursor cursor(document);
        readRtf(content, cursor);
        break;
    }
    case Kind::Html:
        document->setHtml(decodeText(content));
        break;
    case Kind::PlainText:
        document->setPlainText(decodeText(content));
        break;
    }
    document->setUndoRedoEnabled(undo);
    document->setModified(false);
    return reading;
}

bool NoteDocumentFormat::isWhole(const QByteArray &content)
{
    switch (kindOf(content)) {
    case Kind::Unknown:
        return false;
    case Kind::Native:
        return Reader(content, nullptr, nullptr).read();
    default:
        return true;
    }
}

QString NoteDocumentFormat::searchableText(const QTextDocument &document)
{
    QString text = document.toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

QString NoteDocumentFormat::searchableText(const QByteArray &content)
{
    switch (kindOf(content)) {
    case Kind::Empty:
    case Kind::Unknown:
        return {};
    case Kind::Native: {
        QString text;
        Reader(content, nullptr, &text).read();
        return text;
    }
    case Kind::PlainText:
        return decodeText(content);
    case Kind::Rtf:
    case Kind::Html:
        break;
    }
    QTextDocument document;
    read(content, &document);
    return searchableText(document);
}

} // namespace qm
