#include "notes/NoteDocumentFormat.h"

#include "core/TextCodec.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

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
    odd.setBackground(Qt::yellow);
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
    EXPECT_EQ(NoteDocumentFormat::read(stored, &copy), NoteDocumentFormat::Kind::Native);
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
        EXPECT_EQ(NoteDocumentFormat::read(c.content, &document), c.kind) << c.content.toStdString();
        EXPECT_EQ(document.toPlainText().trimmed(), c.text);
        EXPECT_EQ(NoteDocumentFormat::searchableText(c.content).trimmed(), c.text);
    }
}

TEST(NoteDocumentFormat, DamagedContentNeverCrashesAndGivesWhatCouldBeRead)
{
    QTextDocument document;
    fillRichNote(document, encoded(picture(12, 8, Qt::blue), "JPEG"));
    const QByteArray stored = NoteDocumentFormat::write(document);

    // Every truncation point, and random damage to bytes past the signature.
    for (qsizetype length = 0; length < stored.size(); length += 7) {
        QTextDocument back;
        NoteDocumentFormat::read(stored.left(length), &back);
        NoteDocumentFormat::searchableText(stored.left(length));
    }
    QRandomGenerator random(42);
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = stored;
        for (int k = 0; k < 1 + round % 8; ++k)
            damaged[10 + random.bounded(damaged.size() - 10)] = static_cast<char>(random.bounded(256));
        QTextDocument back;
        NoteDocumentFormat::read(damaged, &back);
        NoteDocumentFormat::searchableText(damaged);
    }
    // A note cut off in its last paragraphs keeps what comes before.
    QByteArray marker;
    for (QChar c : QStringLiteral("after the table"))
        marker.append(char(0)).append(char(c.unicode()));
    const qsizetype cut = stored.indexOf(marker);
    ASSERT_GT(cut, 0);
    QTextDocument truncated;
    NoteDocumentFormat::read(stored.left(cut + 6), &truncated);
    EXPECT_TRUE(truncated.toPlainText().startsWith(QStringLiteral("阿莫西林胶囊")));
    EXPECT_TRUE(truncated.toPlainText().contains(QStringLiteral("合并的格")));
}
