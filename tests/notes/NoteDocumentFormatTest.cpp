#include "notes/NoteDocumentFormat.h"

#include "core/TextCodec.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QImage>
#include <QPen>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QVariant>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

using qm::NoteDocumentFormat;

namespace {

QString properties(QTextFormat format)
{
    format.clearProperty(QTextFormat::ObjectIndex);
    QString text;
    QDebug(&text) << format.properties();
    return text;
}

// A description of everything a reader sees: structure, texts and every format property.
void describeFrame(QTextFrame::iterator it, QString &out, int depth);

void describeBlock(const QTextBlock &block, QString &out, int depth)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    out += indent + QStringLiteral("block ") + properties(block.blockFormat()) + QStringLiteral(" char ") +
           properties(block.charFormat());
    if (QTextList *list = block.textList())
        out += QStringLiteral(" list#%1 item %2 ").arg(list->count()).arg(list->itemNumber(block)) +
               properties(list->format());
    out += QLatin1Char('\n');
    for (auto f = block.begin(); !f.atEnd(); ++f)
        out += indent + QStringLiteral("  [") + f.fragment().text() + QStringLiteral("] ") +
               properties(f.fragment().charFormat()) + QLatin1Char('\n');
}

void describeFrame(QTextFrame::iterator it, QString &out, int depth)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    for (; !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            if (auto *table = qobject_cast<QTextTable *>(frame)) {
                out += indent + QStringLiteral("table %1x%2 ").arg(table->rows()).arg(table->columns()) +
                       properties(table->format()) + QLatin1Char('\n');
                for (int r = 0; r < table->rows(); ++r)
                    for (int c = 0; c < table->columns(); ++c) {
                        const QTextTableCell cell = table->cellAt(r, c);
                        if (cell.row() != r || cell.column() != c)
                            continue;
                        out += indent +
                               QStringLiteral(" cell %1,%2 span %3x%4 ")
                                   .arg(r)
                                   .arg(c)
                                   .arg(cell.rowSpan())
                                   .arg(cell.columnSpan()) +
                               properties(cell.format()) + QLatin1Char('\n');
                        describeFrame(cell.begin(), out, depth + 2);
                    }
            } else {
                out += indent + QStringLiteral("frame ") + properties(frame->frameFormat()) + QLatin1Char('\n');
                describeFrame(frame->begin(), out, depth + 1);
            }
        } else {
            describeBlock(it.currentBlock(), out, depth);
        }
    }
}

QString describe(const QTextDocument &document)
{
    QString out;
    describeFrame(document.rootFrame()->begin(), out, 0);
    return out;
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QImage picture(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A note with something of everything the editor can hold.
void fillRichNote(QTextDocument &document, const QByteArray &jpeg)
{
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pictures/one.jpg")), jpeg);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pasted")), picture(3, 2, Qt::green));
    QTextCursor c(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setLineHeight(130, QTextBlockFormat::ProportionalHeight);
    centred.setBackground(QColor(255, 255, 200));
    centred.setLeftMargin(20);
    c.setBlockFormat(centred);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontFamilies({QStringLiteral("宋体")});
    bold.setFontPointSize(14.5);
    bold.setForeground(Qt::red);
    c.insertText(QStringLiteral("阿莫西林胶囊"), bold);
    QTextCharFormat odd;
    odd.setFontItalic(true);
    odd.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    odd.setUnderlineColor(Qt::blue);
    odd.setFontLetterSpacing(120);
    odd.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    odd.setBackground(QBrush(Qt::yellow, Qt::Dense4Pattern));
    QPen outline(Qt::darkGreen, 0.5, Qt::CustomDashLine);
    outline.setDashPattern({2, 1, 0.5, 1});
    odd.setTextOutline(outline);
    c.insertText(QStringLiteral(" 0.5g tid 😀 ") + QChar(QChar::LineSeparator) + QStringLiteral("second line"), odd);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://example.org/?a='b'&c=<d>"));
    c.insertText(QStringLiteral("链接"), link);

    QTextImageFormat image;
    image.setName(QStringLiteral("pictures/one.jpg"));
    image.setWidth(40);
    image.setHeight(30);
    image.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    c.insertBlock();
    c.insertImage(image);
    QTextImageFormat pasted;
    pasted.setName(QStringLiteral("pasted"));
    c.insertImage(pasted);

    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(2);
    c.insertList(bullets);
    c.insertText(QStringLiteral("first item"));
    c.insertBlock();
    c.insertText(QStringLiteral("second item"));
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.setBlockFormat(QTextBlockFormat());
    c.insertText(QStringLiteral("between"));
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    c.insertBlock();
    c.insertList(numbers);
    c.insertText(QStringLiteral("one"));

    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.setBlockFormat(QTextBlockFormat());
    QTextTableFormat tableFormat;
    tableFormat.setBorder(1);
    tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Dashed);
    tableFormat.setCellPadding(10);
    tableFormat.setCellSpacing(0);
    tableFormat.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tableFormat.setBackground(QColor(220, 220, 220));
    tableFormat.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 30),
                                           QTextLength(QTextLength::FixedLength, 80),
                                           QTextLength(QTextLength::VariableLength, 0)});
    QTextTable *table = c.insertTable(3, 3, tableFormat);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("药名"), bold);
    QTextTableCellFormat cellFormat;
    cellFormat.setBackground(Qt::cyan);
    cellFormat.setPadding(3);
    table->cellAt(0, 1).setFormat(cellFormat);
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("用法"));
    table->mergeCells(1, 0, 2, 2);
    QTextCursor inCell = table->cellAt(1, 0).firstCursorPosition();
    inCell.insertText(QStringLiteral("合并的格"));
    inCell.insertBlock();
    inCell.insertText(QStringLiteral("第二段"));
    QTextCursor nested = table->cellAt(2, 2).firstCursorPosition();
    nested.insertText(QStringLiteral("外"));
    QTextTable *inner = nested.insertTable(1, 2);
    inner->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("内"));

    c.movePosition(QTextCursor::End);
    // A table reshaped after merging: rows removed across a merged area, a column added.
    QTextTable *reshaped = c.insertTable(4, 3);
    reshaped->mergeCells(0, 0, 3, 2);
    reshaped->removeRows(1, 1);
    reshaped->insertColumns(1, 1);
    reshaped->cellAt(1, 3).firstCursorPosition().insertText(QStringLiteral("改过的表"));

    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("after the table 'quoted' %_ <b>not markup</b>"));
    QTextFrameFormat frameFormat;
    frameFormat.setBorder(2);
    frameFormat.setPadding(4);
    c.insertFrame(frameFormat);
    c.insertText(QStringLiteral("in a frame"));
    document.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("标题"));
}

} // namespace

TEST(NoteDocumentFormat, RoundTripKeepsTextFormatsListsTablesAndPictures)
{
    const QByteArray jpeg = encoded(picture(12, 8, Qt::blue), "JPEG", 80);
    QTextDocument original;
    fillRichNote(original, jpeg);
    const QByteArray stored = NoteDocumentFormat::write(original);

    QTextDocument copy;
    const NoteDocumentFormat::Reading reading = NoteDocumentFormat::readNote(stored, &copy);
    EXPECT_EQ(reading.kind, NoteDocumentFormat::Kind::Native);
    EXPECT_TRUE(reading.complete);
    EXPECT_TRUE(NoteDocumentFormat::isWhole(stored));
    EXPECT_EQ(describe(copy), describe(original));
    EXPECT_EQ(copy.toPlainText(), original.toPlainText());
    EXPECT_EQ(copy.metaInformation(QTextDocument::DocumentTitle), QStringLiteral("标题"));
    EXPECT_FALSE(copy.isModified());

    // The JPEG keeps its bytes; the pasted image comes back as the same picture.
    const QUrl jpegName(QStringLiteral("pictures/one.jpg"));
    EXPECT_EQ(copy.resource(NoteDocumentFormat::originalBytesResource,
                            NoteDocumentFormat::originalBytesUrl(jpegName.toString()))
                  .toByteArray(),
              jpeg);
    EXPECT_EQ(copy.resource(QTextDocument::ImageResource, jpegName).value<QImage>().size(), QSize(12, 8));
    const QImage pasted = copy.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("pasted"))).value<QImage>();
    EXPECT_EQ(pasted.size(), QSize(3, 2));
    EXPECT_EQ(pasted.pixelColor(1, 1), QColor(Qt::green));

    // Saved again and again, the note stays the same bytes: nothing drifts.
    const QByteArray again = NoteDocumentFormat::write(copy);
    QTextDocument third;
    NoteDocumentFormat::read(again, &third);
    EXPECT_EQ(NoteDocumentFormat::write(third), again);
}

TEST(NoteDocumentFormat, EmptyDocumentAndDataUrlPictures)
{
    QTextDocument empty;
    QTextDocument back;
    EXPECT_EQ(NoteDocumentFormat::read(NoteDocumentFormat::write(empty), &back), NoteDocumentFormat::Kind::Native);
    EXPECT_EQ(back.toPlainText(), QString());
    EXPECT_EQ(back.blockCount(), 1);

    // A picture named by a data: URL carries its bytes in its name.
    const QByteArray png = encoded(picture(4, 4, Qt::red), "PNG");
    QTextDocument html;
    html.setHtml(
        QStringLiteral("<p>x<img src=\"data:image/png;base64,%1\"></p>").arg(QString::fromLatin1(png.toBase64())));
    QTextDocument copy;
    NoteDocumentFormat::read(NoteDocumentFormat::write(html), &copy);
    EXPECT_EQ(describe(copy), describe(html));
    copy.documentLayout(); // the picture is found when the note is laid out
    EXPECT_EQ(copy.size(), html.size());
}

TEST(NoteDocumentFormat, SearchableTextIsWhatTheReaderSees)
{
    QTextDocument document;
    fillRichNote(document, encoded(picture(12, 8, Qt::blue), "JPEG"));
    const QByteArray stored = NoteDocumentFormat::write(document);
    const QString fromDocument = NoteDocumentFormat::searchableText(document);
    EXPECT_EQ(NoteDocumentFormat::searchableText(stored), fromDocument);
    EXPECT_TRUE(fromDocument.contains(QStringLiteral("阿莫西林胶囊")));
    EXPECT_TRUE(fromDocument.contains(QStringLiteral("合并的格")));
    EXPECT_TRUE(fromDocument.contains(QStringLiteral("<b>not markup</b>")));
    EXPECT_FALSE(fromDocument.contains(QChar::ObjectReplacementCharacter));
    EXPECT_FALSE(fromDocument.contains(QStringLiteral("pictures/one.jpg")));
    EXPECT_FALSE(fromDocument.contains(QStringLiteral("font")));
}

TEST(NoteDocumentFormat, NotesWrittenElsewhereAreRead)
{
    struct Case {
        QByteArray content;
        NoteDocumentFormat::Kind kind;
        QString text;
    };
    // Only unknown content is not read whole.
    const QImage red = picture(2, 2, Qt::red);
    const Case cases[] = {
        {QByteArray(), NoteDocumentFormat::Kind::Empty, QString()},
        {QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg936 {\\b \\'d2\\'a9} plain\\par}"), NoteDocumentFormat::Kind::Rtf,
         QStringLiteral("药 plain")},
        {QStringLiteral("<html><body><p>青霉素<b>过敏</b></p></body></html>").toUtf8(), NoteDocumentFormat::Kind::Html,
         QStringLiteral("青霉素过敏")},
        {QStringLiteral("\xFEFF第一行\n第二行").toUtf8(), NoteDocumentFormat::Kind::PlainText,
         QStringLiteral("第一行\n第二行")},
        {qm::toGbk(QStringLiteral("国标码的文字")), NoteDocumentFormat::Kind::PlainText,
         QStringLiteral("国标码的文字")},
        {QByteArray("\x00\x01\x02RVF\x00\xff", 9), NoteDocumentFormat::Kind::Unknown, QString()},
    };
    for (const Case &c : cases) {
        QTextDocument document;
        const NoteDocumentFormat::Reading reading = NoteDocumentFormat::readNote(c.content, &document);
        EXPECT_EQ(reading.kind, c.kind) << c.content.toStdString();
        EXPECT_EQ(reading.complete, c.kind != NoteDocumentFormat::Kind::Unknown);
        EXPECT_EQ(document.toPlainText().trimmed(), c.text);
        EXPECT_EQ(NoteDocumentFormat::searchableText(c.content).trimmed(), c.text);
    }
}

TEST(NoteDocumentFormat, DamagedContentIsNeverTakenForWholeAndGivesWhatCouldBeRead)
{
    QTextDocument document;
    fillRichNote(document, encoded(picture(12, 8, Qt::blue), "JPEG"));
    const QByteArray stored = NoteDocumentFormat::write(document);

    // Every truncation is told: none of them is the whole note, not even one cut within
    // its signature.
    for (qsizetype length = 1; length < stored.size(); ++length) {
        const QByteArray cut = stored.left(length);
        QTextDocument back;
        const NoteDocumentFormat::Reading reading = NoteDocumentFormat::readNote(cut, &back);
        ASSERT_EQ(reading.kind, NoteDocumentFormat::Kind::Native) << length;
        ASSERT_FALSE(reading.complete) << "cut at " << length << " of " << stored.size();
        ASSERT_FALSE(NoteDocumentFormat::isWhole(cut)) << length;
        NoteDocumentFormat::searchableText(cut);
    }
    // So is anything after the end.
    EXPECT_FALSE(NoteDocumentFormat::isWhole(stored + '\0'));

    // Random damage past the signature never crashes. Damage to the structure (a length, a
    // count, a tag, a type) is told; damage that leaves a readable note (a character of
    // text, a colour) gives a note that reads back whole after writing it again.
    QRandomGenerator random(42);
    int incomplete = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray damaged = stored;
        for (int k = 0; k < 1 + round % 8; ++k)
            damaged[10 + random.bounded(damaged.size() - 10)] = static_cast<char>(random.bounded(256));
        QTextDocument back;
        const NoteDocumentFormat::Reading reading = NoteDocumentFormat::readNote(damaged, &back);
        EXPECT_EQ(reading.complete, NoteDocumentFormat::isWhole(damaged));
        NoteDocumentFormat::searchableText(damaged);
        if (!reading.complete) {
            ++incomplete;
            continue;
        }
        QTextDocument again;
        EXPECT_TRUE(NoteDocumentFormat::readNote(NoteDocumentFormat::write(back), &again).complete) << round;
    }
    EXPECT_GT(incomplete, 200);

    // A note cut off in its last paragraphs keeps what comes before.
    QByteArray marker;
    for (QChar c : QStringLiteral("after the table"))
        marker.append(char(0)).append(char(c.unicode()));
    const qsizetype cut = stored.indexOf(marker);
    ASSERT_GT(cut, 0);
    QTextDocument truncated;
    EXPECT_FALSE(NoteDocumentFormat::readNote(stored.left(cut + 6), &truncated).complete);
    EXPECT_TRUE(truncated.toPlainText().startsWith(QStringLiteral("阿莫西林胶囊")));
    EXPECT_TRUE(truncated.toPlainText().contains(QStringLiteral("合并的格")));
}

namespace {

// Native content put together by hand, to say what damage says.
class NoteBytes {
public:
    NoteBytes() : m_stream(&m_bytes, QIODevice::WriteOnly)
    {
        m_stream.setVersion(QDataStream::Qt_6_4);
        m_stream.writeRawData("\x89QMNOTE\r\n\x1a", 10);
        m_stream << quint32(1);
    }
    template <typename T> NoteBytes &operator<<(const T &value)
    {
        m_stream << value;
        return *this;
    }
    // No formats, no title, no root frame format: the content comes next.
    NoteBytes &plainStart() { return *this << quint32(0) << QString() << qint32(-1); }
    NoteBytes &block(const QString &text)
    {
        return *this << quint8('B') << qint32(-1) << qint32(-1) << qint32(-1) << qint32(-1) << quint32(1) << qint32(-1)
                     << text;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

// One format of the given type with a single property holding what `value` writes after
// the variant's type number.
QByteArray noteWithProperty(quint32 variantType, const std::function<void(NoteBytes &)> &value)
{
    NoteBytes note;
    note << quint32(1) << qint32(QTextFormat::CharFormat) << quint32(1) << qint32(QTextFormat::UserProperty)
         << variantType << quint8(0);
    value(note);
    note << QString() << qint32(-1) << quint8('E') << quint32(0);
    return note.bytes();
}

} // namespace

// Stored notes that crashed the reader or asked for gigabytes are read without either and
// told as damaged.
TEST(NoteDocumentFormat, HostileContentIsRefusedBeforeAnythingIsAllocated)
{
    struct Case {
        const char *name;
        QByteArray content;
    };
    // Lists of lists, nested deeper than any stack.
    NoteBytes deep;
    deep << quint32(1) << qint32(QTextFormat::CharFormat) << quint32(1) << qint32(QTextFormat::UserProperty);
    for (int i = 0; i < 200000; ++i)
        deep << quint32(QMetaType::QVariantList) << quint8(0) << quint32(1);
    deep << quint32(QMetaType::Int) << quint8(0) << qint32(1);

    const Case cases[] = {
        // The reproduction from the field: a QBitArray of length -1 inside a text format.
        {"bit array of length -1",
         QByteArray("\x89QMNOTE\r\n\x1a", 10) +
             QByteArray::fromHex("00000001 00000001 00000001 00000001 00001000 0000000d 00 ffffffffffffffff")},
        {"a billion strings in a list",
         noteWithProperty(QMetaType::QStringList, [](NoteBytes &n) { n << quint32(0x40000000) << QString(); })},
        {"a billion values in a list",
         noteWithProperty(QMetaType::QVariantList, [](NoteBytes &n) { n << quint32(0x40000000); })},
        {"a string longer than the note",
         noteWithProperty(QMetaType::QString, [](NoteBytes &n) { n << quint32(0x7ffffffe); })},
        {"a string of an odd length",
         noteWithProperty(QMetaType::QString, [](NoteBytes &n) { n << quint32(3) << 'a'; })},
        {"a brush with a picture inside", noteWithProperty(QMetaType::QBrush,
                                                           [](NoteBytes &n) {
                                                               n << quint8(Qt::TexturePattern) << QColor(Qt::red)
                                                                 << QImage(4, 4, QImage::Format_RGB32);
                                                           })},
        {"a length of no known kind (found by fuzzing)",
         noteWithProperty(QMetaType::QTextLength, [](NoteBytes &n) { n << qint32(4474443) << 1.0; })},
        {"a colour of no known spec", noteWithProperty(QMetaType::QColor,
                                                       [](NoteBytes &n) {
                                                           n << qint8(77) << quint16(0) << quint16(0) << quint16(0)
                                                             << quint16(0) << quint16(0);
                                                       })},
        {"a type no format holds",
         noteWithProperty(QMetaType::QImage, [](NoteBytes &n) { n << QImage(4, 4, QImage::Format_RGB32); })},
        {"lists nested 200,000 deep", deep.bytes()},
        {"four billion formats", (NoteBytes() << quint32(0xffffffff)).bytes()},
        {"a block of four billion fragments",
         (NoteBytes().plainStart() << quint8('B') << qint32(-1) << qint32(-1) << qint32(-1) << qint32(-1)
                                   << quint32(0xffffffff))
             .bytes()},
        {"a text of four gigabytes",
         (NoteBytes().plainStart() << quint8('B') << qint32(-1) << qint32(-1) << qint32(-1) << qint32(-1) << quint32(1)
                                   << qint32(-1) << quint32(0xfffffffe))
             .bytes()},
        {"a picture of four gigabytes", (NoteBytes().plainStart().block(QStringLiteral("x"))
                                         << quint8('E') << quint32(1) << QStringLiteral("p") << quint32(0xfffffffe))
                                            .bytes()},
        {"a million resources", (NoteBytes().plainStart() << quint8('E') << quint32(1000000)).bytes()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        const NoteDocumentFormat::Reading reading = NoteDocumentFormat::readNote(c.content, &document);
        EXPECT_EQ(reading.kind, NoteDocumentFormat::Kind::Native);
        EXPECT_FALSE(reading.complete);
        EXPECT_FALSE(NoteDocumentFormat::isWhole(c.content));
        NoteDocumentFormat::searchableText(c.content);
    }
}

// A table's claimed shape is checked against the cells its bytes hold before the table is
// built: a few bytes claiming a million cells cost minutes and hundreds of megabytes.
TEST(NoteDocumentFormat, TableShapesBeyondTheirCellsAreDamage)
{
    const auto noteWithTable = [](qint32 rows, qint32 columns, QList<std::array<qint32, 4>> spans,
                                  const QString &before = QStringLiteral("before")) {
        NoteBytes note;
        note.plainStart().block(before) << quint8('T') << qint32(-1) << rows << columns << quint32(spans.size());
        for (const auto &s : spans)
            note << s[0] << s[1] << s[2] << s[3];
        for (qsizetype i = 0; i < spans.size(); ++i)
            note << qint32(-1) << quint8('E');
        note << quint8('E') << quint32(0);
        return note.bytes();
    };
    struct Case {
        const char *name;
        QByteArray content;
        bool whole;
    };
    const Case cases[] = {
        {"2 × 2 with a merged row", noteWithTable(2, 2, {{0, 0, 1, 2}, {1, 0, 1, 1}, {1, 1, 1, 1}}), true},
        {"claims 1000 × 1000, holds one cell", noteWithTable(1000, 1000, {{0, 0, 1, 1}}), false},
        {"one cell merged over 1000 × 1000", noteWithTable(1000, 1000, {{0, 0, 1000, 1000}}), false},
        {"one cell merged over 200 × 200 after 200 KB of text",
         noteWithTable(200, 200, {{0, 0, 200, 200}}, QStringLiteral("before") + QString(100000, QLatin1Char('x'))),
         false},
        {"cells overlap", noteWithTable(1, 2, {{0, 0, 1, 2}, {0, 1, 1, 1}}), false},
        {"a cell outside", noteWithTable(1, 1, {{0, 5, 1, 1}}), false},
        {"a span past the edge", noteWithTable(2, 2, {{1, 1, 0x7fffffff, 0x7fffffff}}), false},
        {"negative shape", noteWithTable(-1, -1000, {}), false},
    };
    // A merged cell whose first paragraph names a text format where the cell's own belongs
    // (found by fuzzing): the cell keeps its format and span, and the note written back
    // is read whole.
    NoteBytes damagedCell;
    damagedCell << quint32(1) << qint32(QTextFormat::CharFormat) << quint32(1) << qint32(QTextFormat::FontWeight)
                << QVariant(700) << QString() << qint32(-1);
    damagedCell.block(QStringLiteral("before")) << quint8('T') << qint32(-1) << qint32(2) << qint32(2) << quint32(3);
    for (const std::array<qint32, 4> &s : {std::array{0, 0, 1, 2}, {1, 0, 1, 1}, {1, 1, 1, 1}})
        damagedCell << s[0] << s[1] << s[2] << s[3];
    damagedCell << qint32(-1) << quint8('B') << qint32(-1) << qint32(0) << qint32(-1) << qint32(-1) << quint32(1)
                << qint32(0) << QStringLiteral("合并") << quint8('E');
    for (int cell = 1; cell < 3; ++cell)
        damagedCell << qint32(-1) << quint8('E');
    damagedCell << quint8('E') << quint32(0);
    QTextDocument merged;
    ASSERT_TRUE(NoteDocumentFormat::readNote(damagedCell.bytes(), &merged).complete);
    QTextDocument again;
    EXPECT_TRUE(NoteDocumentFormat::readNote(NoteDocumentFormat::write(merged), &again).complete);
    const auto *reread = qobject_cast<QTextTable *>(again.rootFrame()->childFrames().value(0));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(reread->cellAt(1, 1).column(), 1);
    EXPECT_TRUE(again.toPlainText().contains(QStringLiteral("合并")));

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        EXPECT_EQ(NoteDocumentFormat::readNote(c.content, &document).complete, c.whole);
        EXPECT_TRUE(document.toPlainText().startsWith(QStringLiteral("before")));
        int cells = 0;
        for (QTextFrame *frame : document.rootFrame()->childFrames())
            if (auto *table = qobject_cast<QTextTable *>(frame))
                cells += table->rows() * table->columns();
        EXPECT_EQ(cells, c.whole ? 4 : 0);
    }
}

// A picture whose header claims more pixels than any picture may have is not decoded, but
// its bytes are kept: the note is whole and is written back as it was.
TEST(NoteDocumentFormat, PicturesBeyondTheLimitAreKeptButNotDecoded)
{
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(128);
    QByteArray bomb = encoded(grey, "JPEG");
    const qsizetype frame = bomb.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0);
    // 8000 × 8000 from a few hundred bytes.
    bomb[frame + 5] = bomb[frame + 7] = char(8000 >> 8);
    bomb[frame + 6] = bomb[frame + 8] = char(8000 & 0xff);

    const QByteArray small = encoded(picture(5, 4, Qt::red), "JPEG");
    QTextDocument original;
    original.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("bomb.jpg")), bomb);
    original.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("small.jpg")), small);
    QTextCursor cursor(&original);
    for (const char *name : {"bomb.jpg", "small.jpg"}) {
        QTextImageFormat image;
        image.setName(QString::fromLatin1(name));
        cursor.insertImage(image);
    }
    const QByteArray stored = NoteDocumentFormat::write(original);

    QTextDocument back;
    EXPECT_TRUE(NoteDocumentFormat::readNote(stored, &back).complete);
    EXPECT_FALSE(back.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("bomb.jpg"))).isValid());
    EXPECT_EQ(back.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("small.jpg"))).value<QImage>().size(),
              QSize(5, 4));
    EXPECT_EQ(back.resource(NoteDocumentFormat::originalBytesResource, NoteDocumentFormat::originalBytesUrl("bomb.jpg"))
                  .toByteArray(),
              bomb);
    EXPECT_EQ(NoteDocumentFormat::write(back), stored);
}

// Lengths far beyond any page (found by fuzzing: a cell spacing of 10^38 kept the layout
// busy for minutes) are brought within reach, and what is not a number goes.
TEST(NoteDocumentFormat, AbsurdLengthsAreBroughtWithinReach)
{
    QTextDocument original;
    QTextCursor cursor(&original);
    QTextBlockFormat block;
    block.setLeftMargin(std::numeric_limits<double>::quiet_NaN());
    block.setTextIndent(-1e300);
    cursor.setBlockFormat(block);
    cursor.insertText(QStringLiteral("x"));
    QTextTableFormat tableFormat;
    tableFormat.setCellSpacing(6.8e38);
    tableFormat.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 1e300)});
    tableFormat.setWidth(QTextLength(QTextLength::FixedLength, 1e200));
    cursor.insertTable(2, 1, tableFormat);

    QTextDocument back;
    EXPECT_TRUE(NoteDocumentFormat::readNote(NoteDocumentFormat::write(original), &back).complete);
    const QTextBlockFormat readBlock = back.begin().blockFormat();
    EXPECT_FALSE(readBlock.hasProperty(QTextFormat::BlockLeftMargin));
    EXPECT_EQ(readBlock.textIndent(), -1e5);
    const auto *table = qobject_cast<QTextTable *>(back.rootFrame()->childFrames().value(0));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->format().cellSpacing(), 1e5);
    EXPECT_EQ(table->format().columnWidthConstraints().value(0).rawValue(), 1e5);
    EXPECT_EQ(table->format().width().rawValue(), 1e5);
    back.setTextWidth(300);
    EXPECT_GT(back.documentLayout()->documentSize().height(), 0);
}
