#include "notes/NoteDocumentFormat.h"

#include "core/TextCodec.h"
#include "notes/NotesLog.h"
#include "richtext/RtfReader.h"

#include <QBuffer>
#include <QDataStream>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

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
// Reading: builds a document (cursor given) or collects the searchable text (text given).

class Reader {
public:
    Reader(const QByteArray &content, QTextCursor *cursor, QString *text)
        : m_content(content), m_cursor(cursor), m_text(text)
    {
    }

    bool read()
    {
        if (!m_content.startsWith(signature))
            return false;
        QByteArray payload =
            QByteArray::fromRawData(m_content.constData() + signature.size(), m_content.size() - signature.size());
        m_stream.setVersion(streamVersion);
        QBuffer buffer(&payload);
        buffer.open(QIODevice::ReadOnly);
        m_stream.setDevice(&buffer);

        quint32 version = 0;
        m_stream >> version;
        if (!ok() || version == 0 || version > formatVersion)
            return false;
        quint32 count = 0;
        m_stream >> count;
        // Each format takes at least a few bytes; a count beyond the data is damage.
        if (!ok() || count > quint32(payload.size()))
            return false;
        m_formats.reserve(count);
        for (quint32 i = 0; i < count && ok(); ++i) {
            QTextFormat format;
            m_stream >> format;
            m_formats.append(format);
        }
        QString title;
        qint32 rootFormat = -1;
        m_stream >> title >> rootFormat;
        if (!ok())
            return false;
        if (m_cursor) {
            QTextDocument *document = m_cursor->document();
            if (!title.isEmpty())
                document->setMetaInformation(QTextDocument::DocumentTitle, title);
            const QTextFormat root = format(rootFormat);
            if (root.isFrameFormat())
                document->rootFrame()->setFrameFormat(root.toFrameFormat());
        }
        const bool complete = readContent(0) && readResources();
        m_stream.setDevice(nullptr);
        return complete;
    }

private:
    bool ok() const { return m_stream.status() == QDataStream::Ok; }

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
        // A table cell's format belongs to the cell, not to text inside it.
        if (result.objectType() == QTextFormat::TableCellObject)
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
    // mark. The cursor starts at the frame's first, empty block.
    bool readContent(int depth)
    {
        if (depth > NoteDocumentFormat::maxNesting)
            return false;
        bool freshBlock = true; // the cursor stands in an empty block waiting for a record
        for (;;) {
            quint8 tag = 0;
            m_stream >> tag;
            if (!ok())
                return false;
            switch (tag) {
            case EndTag:
                return true;
            case BlockTag:
                if (!readBlock(freshBlock))
                    return false;
                freshBlock = false;
                break;
            case TableTag:
                if (!readTable(depth))
                    return false;
                freshBlock = true;
                break;
            case FrameTag:
                if (!readFrame(depth))
                    return false;
                freshBlock = true;
                break;
            default:
                return false;
            }
        }
    }

    bool readBlock(bool freshBlock)
    {
        qint32 blockIndex = -1, charIndex = -1, listId = -1, listFormat = -1;
        quint32 fragments = 0;
        m_stream >> blockIndex >> charIndex >> listId >> listFormat >> fragments;
        if (!ok())
            return false;
        if (m_cursor) {
            const QTextBlockFormat block = blockFormat(blockIndex);
            const QTextCharFormat blockChar = charFormat(charIndex);
            if (freshBlock) {
                m_cursor->setBlockFormat(block);
                // The first block of a cell, and the block after a table, start with the
                // table's own mark, which keeps the format the table gave it.
                if (format(charIndex).toCharFormat().objectType() != QTextFormat::TableCellObject)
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
            qint32 index = -1;
            QString text;
            m_stream >> index >> text;
            if (!ok())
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
        qint32 formatIndex = -1, rows = 0, columns = 0;
        quint32 cellCount = 0;
        m_stream >> formatIndex >> rows >> columns >> cellCount;
        // A table has a record of some bytes for nearly every cell: a shape far beyond
        // the size of the data is damage, not a table.
        const qint64 cells = qint64(rows) * columns;
        if (!ok() || rows < 1 || columns < 1 || cells > NoteDocumentFormat::maxTableCells ||
            cells > qMax<qint64>(256, m_content.size()) || cellCount > quint64(cells))
            return false;
        struct Span {
            qint32 row, column, rowSpan, columnSpan;
        };
        QList<Span> spans(cellCount);
        for (Span &span : spans)
            m_stream >> span.row >> span.column >> span.rowSpan >> span.columnSpan;
        if (!ok())
            return false;
        QTextTable *table = nullptr;
        if (m_cursor) {
            const QTextFormat f = format(formatIndex);
            table = m_cursor->insertTable(rows, columns, f.isTableFormat() ? f.toTableFormat() : QTextTableFormat());
            for (const Span &span : std::as_const(spans)) {
                if (span.row < 0 || span.column < 0 || span.row >= rows || span.column >= columns || span.rowSpan < 1 ||
                    span.columnSpan < 1 || span.row + span.rowSpan > rows || span.column + span.columnSpan > columns)
                    continue;
                if (span.rowSpan > 1 || span.columnSpan > 1)
                    table->mergeCells(span.row, span.column, span.rowSpan, span.columnSpan);
            }
        }
        for (const Span &span : std::as_const(spans)) {
            qint32 cellFormat = -1;
            m_stream >> cellFormat;
            if (!ok())
                return false;
            QTextCursor *outer = m_cursor;
            QTextCursor cellCursor;
            if (m_cursor) {
                QTextTableCell cell = table->cellAt(qBound(0, span.row, rows - 1), qBound(0, span.column, columns - 1));
                const QTextFormat f = format(cellFormat);
                if (f.isCharFormat())
                    cell.setFormat(f.toCharFormat());
                cellCursor = cell.firstCursorPosition();
                m_cursor = &cellCursor;
            }
            const bool complete = readContent(depth + 1);
            m_cursor = outer;
            if (!complete)
                return false;
        }
        if (m_cursor)
            m_cursor->setPosition(table->lastPosition() + 1);
        return true;
    }

    bool readFrame(int depth)
    {
        qint32 formatIndex = -1;
        m_stream >> formatIndex;
        if (!ok())
            return false;
        QTextFrame *frame = nullptr;
        if (m_cursor) {
            const QTextFormat f = format(formatIndex);
            frame = m_cursor->insertFrame(f.isFrameFormat() ? f.toFrameFormat() : QTextFrameFormat());
        }
        if (!readContent(depth + 1))
            return false;
        if (m_cursor)
            m_cursor->setPosition(frame->lastPosition() + 1);
        return true;
    }

    bool readResources()
    {
        if (!m_cursor)
            return true;
        quint32 count = 0;
        m_stream >> count;
        if (!ok())
            return false;
        QTextDocument *document = m_cursor->document();
        for (quint32 i = 0; i < count; ++i) {
            QString name;
            QByteArray bytes;
            m_stream >> name >> bytes;
            if (!ok())
                return false;
            document->addResource(NoteDocumentFormat::originalBytesResource, NoteDocumentFormat::originalBytesUrl(name),
                                  bytes);
            // Decoded once here; the editor would otherwise decode the bytes at every paint.
            const QImage image = QImage::fromData(bytes);
            if (!image.isNull())
                document->addResource(QTextDocument::ImageResource, QUrl(name), image);
        }
        return true;
    }

    const QByteArray &m_content;
    QTextCursor *m_cursor;
    QString *m_text;
    bool m_firstLine = true;
    QDataStream m_stream;
    QList<QTextFormat> m_formats;
    QHash<qint32, QTextList *> m_lists;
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
    if (content.startsWith(signature))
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
    const Kind kind = kindOf(content);
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    switch (kind) {
    case Kind::Empty:
    case Kind::Unknown:
        break;
    case Kind::Native: {
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        if (!Reader(content, &cursor, nullptr).read())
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
    return kind;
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
