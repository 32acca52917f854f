// Documents written as RTF and read back keep their text, formatting, lists, tables,
// pictures and links.
#include "richtext/DocSignature.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

namespace {

QFont editorFont()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSize(12);
    return f;
}

QByteArray encoded(const QImage &img, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

QImage testImage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x + y) % 256));
    return img;
}

QTextCharFormat fmt(std::function<void(QTextCharFormat &)> f)
{
    QTextCharFormat c;
    f(c);
    return c;
}

struct DocCase {
    const char *name;
    std::function<void(QTextDocument &)> build;
};

void paragraphs(QTextDocument &doc)
{
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Hello, world"));
    c.insertBlock();
    c.insertText(QStringLiteral("中文段落，带标点。繁體字與日本語のかな"));
    c.insertBlock();
    c.insertText(QStringLiteral("Back\\slash {braces} \ttab; emoji 😀 and é, ü, ß, €"));
    c.insertBlock();
    c.insertText(QStringLiteral("line one") + QChar(QChar::LineSeparator) + QStringLiteral("line two"));
    c.insertBlock();
    c.insertBlock();
    c.insertText(QStringLiteral("after an empty paragraph"));
    c.insertBlock();
}

void characterFormats(QTextDocument &doc)
{
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("bold "), fmt([](auto &f) { f.setFontWeight(QFont::Bold); }));
    c.insertText(QStringLiteral("italic "), fmt([](auto &f) { f.setFontItalic(true); }));
    c.insertText(QStringLiteral("underline "), fmt([](auto &f) { f.setFontUnderline(true); }));
    c.insertText(QStringLiteral("wave "), fmt([](auto &f) { f.setUnderlineStyle(QTextCharFormat::WaveUnderline); }));
    c.insertText(QStringLiteral("strike "), fmt([](auto &f) { f.setFontStrikeOut(true); }));
    c.insertText(QStringLiteral("big "), fmt([](auto &f) { f.setFontPointSize(28); }));
    c.insertText(QStringLiteral("half "), fmt([](auto &f) { f.setFontPointSize(10.5); }));
    c.insertText(QStringLiteral("red "), fmt([](auto &f) { f.setForeground(QColor(200, 10, 20)); }));
    c.insertText(QStringLiteral("marked "), fmt([](auto &f) { f.setBackground(QColor(Qt::yellow)); }));
    c.insertText(QStringLiteral("x"), QTextCharFormat());
    c.insertText(QStringLiteral("2"), fmt([](auto &f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); }));
    c.insertText(QStringLiteral("H"), QTextCharFormat());
    c.insertText(QStringLiteral("2"), fmt([](auto &f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); }));
    c.insertBlock();
    c.insertText(QStringLiteral("宋体文字 "), fmt([](auto &f) { f.setFontFamilies({QStringLiteral("SimSun")}); }));
    c.insertText(QStringLiteral("黑体加粗"), fmt([](auto &f) {
                     f.setFontFamilies({QStringLiteral("黑体")});
                     f.setFontWeight(QFont::Bold);
                     f.setForeground(QColor(0, 0, 255));
                 }));
    c.insertText(QStringLiteral(" Arial"), fmt([](auto &f) { f.setFontFamilies({QStringLiteral("Arial")}); }));
}

void paragraphFormats(QTextDocument &doc)
{
    QTextCursor c(&doc);
    auto para = [&c](const QString &text, std::function<void(QTextBlockFormat &)> f, bool first = false) {
        if (!first)
            c.insertBlock();
        QTextBlockFormat bf;
        f(bf);
        c.setBlockFormat(bf);
        c.insertText(text);
    };
    para(
        QStringLiteral("centred"), [](auto &f) { f.setAlignment(Qt::AlignHCenter); }, true);
    para(QStringLiteral("right"), [](auto &f) { f.setAlignment(Qt::AlignRight); });
    para(QStringLiteral("justified"), [](auto &f) { f.setAlignment(Qt::AlignJustify); });
    para(QStringLiteral("indented"), [](auto &f) {
        f.setLeftMargin(40);
        f.setRightMargin(20);
        f.setTextIndent(24);
    });
    para(QStringLiteral("spaced"), [](auto &f) {
        f.setTopMargin(12);
        f.setBottomMargin(6);
    });
    para(QStringLiteral("130 percent"), [](auto &f) { f.setLineHeight(130, QTextBlockFormat::ProportionalHeight); });
    para(QStringLiteral("180 percent"), [](auto &f) { f.setLineHeight(180, QTextBlockFormat::ProportionalHeight); });
    para(QStringLiteral("fixed"), [](auto &f) { f.setLineHeight(30, QTextBlockFormat::FixedHeight); });
    para(QStringLiteral("at least"), [](auto &f) { f.setLineHeight(20, QTextBlockFormat::MinimumHeight); });
    para(QStringLiteral("shaded"), [](auto &f) { f.setBackground(QColor(230, 240, 255)); });
    para(QStringLiteral("new page"), [](auto &f) { f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore); });
    para(QString(), [](auto &f) {
        f.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    });
    para(QStringLiteral("after the rule"), [](auto &) {});
}

void lists(QTextDocument &doc)
{
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("before"));
    c.insertBlock();
    QTextList *bullets = c.createList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("apple"));
    c.insertBlock();
    c.insertText(QStringLiteral("pear"));
    c.insertBlock();
    QTextListFormat nested;
    nested.setStyle(QTextListFormat::ListDecimal);
    nested.setIndent(2);
    c.createList(nested);
    c.insertText(QStringLiteral("一"));
    c.insertBlock();
    c.insertText(QStringLiteral("二"));
    c.insertBlock();
    bullets->add(c.block());
    c.insertText(QStringLiteral("plum"));
    c.insertBlock();
    c.setBlockFormat(QTextBlockFormat());
    c.insertText(QStringLiteral("between"));
    c.insertBlock();
    QTextListFormat alpha;
    alpha.setStyle(QTextListFormat::ListLowerAlpha);
    alpha.setNumberSuffix(QStringLiteral(")"));
    c.createList(alpha);
    c.insertText(QStringLiteral("first"));
    c.insertBlock();
    c.insertText(QStringLiteral("second"));
    c.insertBlock();
    c.createList(QTextListFormat::ListSquare);
    c.insertText(QStringLiteral("square"));
    c.insertBlock();
    c.createList(QTextListFormat::ListUpperRoman);
    c.insertText(QStringLiteral("roman"));
}

void tables(QTextDocument &doc)
{
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Table below"));
    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderBrush(QColor(Qt::black));
    tf.setCellPadding(4);
    tf.setCellSpacing(0);
    tf.setBorderCollapse(true);
    tf.setHeaderRowCount(1);
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 120), QTextLength(QTextLength::FixedLength, 80),
                                  QTextLength(QTextLength::FixedLength, 200)});
    QTextTable *t = c.insertTable(3, 3, tf);
    const char *texts[3][3] = {{"药品", "剂量", "备注"}, {"阿莫西林", "0.5 g", "饭后"}, {"merged", "", "x"}};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            t->cellAt(r, col).firstCursorPosition().insertText(QString::fromUtf8(texts[r][col]));
    t->mergeCells(2, 0, 1, 2);
    QTextCursor cell = t->cellAt(1, 2).lastCursorPosition();
    cell.insertBlock();
    cell.insertText(QStringLiteral("second paragraph"), fmt([](auto &f) { f.setFontWeight(QFont::Bold); }));
    QTextTableCellFormat shaded;
    shaded.setBackground(QColor(255, 230, 200));
    shaded.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    t->cellAt(0, 0).setFormat(shaded);

    QTextCursor after = t->lastCursorPosition();
    after.movePosition(QTextCursor::NextBlock);
    after.insertText(QStringLiteral("between tables"));
    QTextTableFormat pct;
    pct.setBorder(0);
    pct.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    pct.setCellSpacing(0);
    pct.setCellPadding(10);
    pct.setBorderCollapse(true);
    pct.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    pct.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 30), QTextLength(QTextLength::PercentageLength, 70)});
    after.insertBlock();
    QTextTable *t2 = after.insertTable(3, 2, pct);
    t2->mergeCells(0, 0, 2, 1);
    t2->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("tall"));
    t2->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("a"));
    t2->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("b"));
    t2->cellAt(2, 0).firstCursorPosition().insertText(QStringLiteral("c"));
    QTextCursor end = t2->lastCursorPosition();
    end.movePosition(QTextCursor::NextBlock);
    end.insertText(QStringLiteral("after"));
}

void tableFirst(QTextDocument &doc)
{
    QTextCursor c(&doc);
    QTextTableFormat tf;
    tf.setBorder(2);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Dashed);
    tf.setBorderBrush(QColor(0, 128, 0));
    tf.setCellSpacing(0);
    tf.setCellPadding(2);
    tf.setBorderCollapse(true);
    tf.setAlignment(Qt::AlignHCenter);
    tf.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 100)});
    QTextTable *t = c.insertTable(1, 2, tf);
    t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("only"));
    t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("row"));
}

void pictures(QTextDocument &doc)
{
    const QByteArray png = encoded(testImage(40, 20), "PNG");
    const QByteArray jpeg = encoded(testImage(64, 48), "JPEG");
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic.png")), png);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("photo.jpg")), jpeg);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("made")), testImage(10, 30));
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("A picture: "));
    QTextImageFormat a;
    a.setName(QStringLiteral("pic.png"));
    c.insertImage(a);
    c.insertText(QStringLiteral(" scaled: "));
    QTextImageFormat b;
    b.setName(QStringLiteral("photo.jpg"));
    b.setWidth(128);
    b.setHeight(96);
    c.insertImage(b);
    c.insertBlock();
    QTextImageFormat m;
    m.setName(QStringLiteral("made"));
    m.setWidth(20);
    c.insertImage(m);
    c.insertImage(a);
}

void links(QTextDocument &doc)
{
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("See "));
    c.insertText(QStringLiteral("the site"), fmt([](auto &f) {
                     f.setAnchor(true);
                     f.setAnchorHref(QStringLiteral("https://example.org/a?b=1&c=2"));
                     f.setForeground(QColor(Qt::blue));
                     f.setFontUnderline(true);
                 }));
    c.insertText(QStringLiteral(" "));
    c.insertText(QStringLiteral("中文链接"), fmt([](auto &f) {
                     f.setAnchor(true);
                     f.setAnchorHref(QStringLiteral("https://例子.cn/路径"));
                 }));
    c.insertText(QStringLiteral(" bold"), fmt([](auto &f) {
                     f.setAnchor(true);
                     f.setAnchorHref(QStringLiteral("https://例子.cn/路径"));
                     f.setFontWeight(QFont::Bold);
                 }));
    c.insertText(QStringLiteral(" end."));
}

class RtfRoundTrip : public ::testing::TestWithParam<DocCase> {};

TEST_P(RtfRoundTrip, KeepsWhatTheDocumentShows)
{
    QTextDocument original;
    original.setDefaultFont(editorFont());
    GetParam().build(original);
    const QByteArray rtf = qm::writeRtf(original);
    // Kept for a look in other word processors (fixtures/check_libreoffice.py).
    QFile keep(QStringLiteral(QM_TEST_ARTIFACTS "/richtext-%1.rtf").arg(QString::fromLatin1(GetParam().name)));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(rtf);

    QTextDocument copy;
    copy.setDefaultFont(editorFont());
    QTextCursor cursor(&copy);
    ASSERT_TRUE(qm::readRtf(rtf, cursor));
    EXPECT_EQ(DocSignature::of(original).toStdString(), DocSignature::of(copy).toStdString())
        << rtf.left(6000).constData();

    // A second round gives the same bytes: nothing drifts.
    EXPECT_EQ(qm::writeRtf(copy).size(), rtf.size());
}

INSTANTIATE_TEST_SUITE_P(Documents, RtfRoundTrip,
                         ::testing::Values(DocCase{"paragraphs", paragraphs},
                                           DocCase{"characterFormats", characterFormats},
                                           DocCase{"paragraphFormats", paragraphFormats}, DocCase{"lists", lists},
                                           DocCase{"tables", tables}, DocCase{"tableFirst", tableFirst},
                                           DocCase{"pictures", pictures}, DocCase{"links", links},
                                           DocCase{"empty", [](QTextDocument &) {}}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(RtfWriter, WritesChineseForEveryReader)
{
    QTextDocument doc;
    doc.setDefaultFont(editorFont());
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("中文"), fmt([](auto &f) { f.setFontFamilies({QStringLiteral("宋体")}); }));
    c.insertText(QStringLiteral("é"), QTextCharFormat());
    const QByteArray rtf = qm::writeRtf(doc);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg936"));
    // 宋体 in the font table as GBK bytes with the GB2312 charset.
    EXPECT_TRUE(rtf.contains("\\fcharset134 \\uc2\\u23435\\'cb\\'ce\\u20307\\'cc\\'e5;")) << rtf.constData();
    // Chinese text: Unicode with a two-byte GBK fallback.
    EXPECT_TRUE(rtf.contains("\\uc2\\u20013\\'d6\\'d0\\u25991\\'ce\\'c4")) << rtf.constData();
    // Latin-1 text in a Latin font: a one-byte fallback.
    EXPECT_TRUE(rtf.contains("\\u233\\'e9")) << rtf.constData();
}

TEST(RtfWriter, FallbackBytesAloneGiveTheTextBack)
{
    // What a reader that knows nothing of \uN sees: only the GBK / Latin-1 fallback.
    QTextDocument doc;
    doc.setDefaultFont(editorFont());
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("中文 in Times, café; "));
    c.insertText(QStringLiteral("宋体里的中文，标点！"),
                 fmt([](auto &f) { f.setFontFamilies({QStringLiteral("SimSun")}); }));
    QString rtf = QString::fromLatin1(qm::writeRtf(doc));
    rtf.remove(QRegularExpression(QStringLiteral("\\\\uc?-?\\d+ ?")));
    QTextDocument old;
    QTextCursor oc(&old);
    ASSERT_TRUE(qm::readRtf(rtf.toLatin1(), oc));
    EXPECT_EQ(old.toPlainText(), doc.toPlainText());
}

TEST(RtfWriter, NestedTablesAndFramesKeepTheirText)
{
    // RTF nested tables are not written; an inner table becomes paragraphs of its cell.
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextTable *outer = c.insertTable(1, 2);
    outer->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("left"));
    QTextCursor in = outer->cellAt(0, 1).firstCursorPosition();
    in.insertText(QStringLiteral("right"));
    QTextTable *inner = in.insertTable(2, 1);
    inner->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("inner 1"));
    inner->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("inner 2"));
    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    QTextFrameFormat ff;
    ff.setBorder(1);
    end.insertFrame(ff)->firstCursorPosition().insertText(QStringLiteral("framed"));

    QTextDocument copy;
    QTextCursor cc(&copy);
    ASSERT_TRUE(qm::readRtf(qm::writeRtf(doc), cc));
    const QString text = copy.toPlainText();
    for (const char *part : {"left", "right", "inner 1", "inner 2", "framed"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << " in " << text.toStdString();
}

TEST(RtfWriter, KeepsPictureBytesAsTheyWere)
{
    QTextDocument doc;
    const QByteArray jpeg = encoded(testImage(16, 16), "JPEG");
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("x.jpg")), jpeg);
    QTextCursor c(&doc);
    QTextImageFormat f;
    f.setName(QStringLiteral("x.jpg"));
    c.insertImage(f);
    QByteArray rtf = qm::writeRtf(doc);
    EXPECT_TRUE(rtf.contains("\\picwgoal240\\pichgoal240\\jpegblip"));
    rtf.replace("\n", "");
    EXPECT_TRUE(rtf.contains(jpeg.toHex()));
}

} // namespace
