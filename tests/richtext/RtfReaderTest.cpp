// RTF as other programs write it: code pages, Unicode escapes, skipped destinations,
// lists, tables and pictures of Word, WordPad and LibreOffice, and input that is broken.
#include "richtext/RtfReader.h"
#include "richtext/DocSignature.h"
#include "richtext/RichTextEmitter.h"
#include "richtext/RtfTableBuilder.h"
#include "richtext/RtfWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString plain(const QByteArray &rtf)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    qm::readRtf(rtf, c);
    QString raw = doc.toRawText();
    raw.remove(QChar(0xFDD0));                     // start of a table
    raw.replace(QChar(0xFDD1), QLatin1Char('\n')); // its end
    return raw.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
}

QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(QM_RICHTEXT_FIXTURES "/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

struct TextCase {
    const char *name;
    QByteArray rtf;
    QString text;
};

class RtfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfText, Decodes)
{
    EXPECT_EQ(plain(GetParam().rtf).toStdString(), GetParam().text.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfText,
    ::testing::Values(
        // WordPad on a Chinese system: GBK bytes under a GB2312 font.
        TextCase{"gbkEscapes",
                 "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"
                 "\\pard\\f0\\fs20\\'d6\\'d0\\'ce\\'c4\\'b2\\'e2\\'ca\\'d4\\par}",
                 QStringLiteral("中文测试")},
        // GBK pair whose trail byte is an ASCII letter, written raw.
        TextCase{"rawBytes", "{\\rtf1\\ansi\\ansicpg936 \xB0\x40\xD6\xD0}", QStringLiteral("癅中")},
        // A Latin font over GBK text, as simple writers on Chinese systems do.
        TextCase{"latinFontGbkText",
                 "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0 \\'d6\\'d0 caf\\'e9}",
                 QStringLiteral("中 café")},
        TextCase{"big5Font",
                 "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f1\\fcharset136 PMingLiU;}}\\f1 \\'a4\\'a4\\'a4\\'e5}",
                 QStringLiteral("中文")},
        TextCase{"unicodeSkipsFallback", "{\\rtf1\\uc2\\u20013\\'d6\\'d0\\u25991\\'ce\\'c4 ok}",
                 QStringLiteral("中文 ok")},
        TextCase{"ucZero", "{\\rtf1\\uc0\\u20013\\u25991 x}", QStringLiteral("中文x")},
        TextCase{"negativeAndSurrogates", "{\\rtf1\\uc1\\u-3998?\\u-10179?\\u-8704?}", QStringLiteral("\uF062😀")},
        TextCase{"ucScopedToGroup", "{\\rtf1\\uc1{\\uc2\\u20013\\'d6\\'d0}\\u25991?}", QStringLiteral("中文")},
        TextCase{"fallbackStopsAtGroup", "{\\rtf1\\uc3\\u20013{x}y}", QStringLiteral("中xy")},
        TextCase{"escapes", "{\\rtf1 a\\\\b\\{c\\}\\~d\\tab e\\emdash\\lquote q\\rquote}",
                 QStringLiteral("a\\b{c}\u00A0d\te\u2014\u2018q\u2019")},
        TextCase{"paragraphsAndLines", "{\\rtf1 one\\par two\\line three\\par\n}",
                 QStringLiteral("one\ntwo\u2028three")},
        TextCase{"unknownDestinations",
                 "{\\rtf1{\\*\\unknown secret {nested \\} text}}{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}visible"
                 "{\\*\\bkmkstart b}{\\header head}{\\footnote note} end}",
                 QStringLiteral("visible end")},
        TextCase{"binInsideSkippedGroup", QByteArray("{\\rtf1{\\*\\blob\\bin4 }}{x}a", 27) + "b}",
                 QStringLiteral("ab")},
        TextCase{"hiddenText", "{\\rtf1 shown{\\v hidden}\\v also\\v0  again}", QStringLiteral("shown again")},
        TextCase{"fieldResultOnly", "{\\rtf1{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}} pages}",
                 QStringLiteral("7 pages")},
        TextCase{"listTextSkipped",
                 "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid5}}"
                 "{\\*\\listoverridetable{\\listoverride\\listid5\\ls1}}"
                 "\\pard\\ls1{\\listtext \\'b7\\tab}item\\par}",
                 QStringLiteral("item")},
        TextCase{"nestedTablesFlattened",
                 "{\\rtf1\\trowd\\cellx2000\\pard\\intbl\\itap2 in1\\nestcell in2\\nestcell{\\*\\nesttableprops\\trowd"
                 "\\cellx500\\cellx1000\\nestrow}{\\nonesttables\\par}\\pard\\intbl outer\\cell\\row\\pard after\\par}",
                 QStringLiteral("in1\nin2\nouter\nafter")},
        TextCase{"textAfterFinalBrace", "{\\rtf1 in}out", QStringLiteral("in")},
        TextCase{"truncated", "{\\rtf1{\\b bold text", QStringLiteral("bold text")}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(RtfReader, GroupsRestoreCharacterFormatting)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    ASSERT_TRUE(qm::readRtf(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
        "\\f0\\fs24 a{\\b\\i\\ul\\cf1\\f1\\fs36 b{\\b0\\strike\\highlight2 c}d}e\\super f\\nosupersub\\ulwave g}",
        c));
    EXPECT_EQ(DocSignature::of(doc).toStdString(),
              "P(left){Arial,12}a{宋体,18,b,i,u1,fg#ff0000}b{宋体,18,i,u1,s,fg#ff0000,bg#0000ff}c"
              "{宋体,18,b,i,u1,fg#ff0000}d{Arial,12}e{Arial,12,sup}f{Arial,12,u6}g\n");
}

struct SignatureCase {
    const char *name;
    QByteArray rtf;
    const char *signature;
};

class RtfCharacterPosition : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(RtfCharacterPosition, Reads)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    QTextCursor c(&doc);
    ASSERT_TRUE(qm::readRtf(GetParam().rtf, c));
    EXPECT_EQ(DocSignature::of(doc).toStdString(), GetParam().signature);
}

// LibreOffice writes sub- and superscripts as text moved up or down (\up, \dn) with the
// size it shrinks to in \updnprop; Word's own \super and \sub mean the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfCharacterPosition,
    ::testing::Values(SignatureCase{"libreOfficeSuperscript", "{\\rtf1 E=mc{{\\*\\updnprop5800}\\up9 2}}",
                                    "P(left){Times New Roman,12}E=mc{Times New Roman,12,sup}2\n"},
                      SignatureCase{"libreOfficeSubscript", "{\\rtf1 H{{\\*\\updnprop5800}\\dn9 2}O}",
                                    "P(left){Times New Roman,12}H{Times New Roman,12,sub}2{Times New Roman,12}O\n"},
                      SignatureCase{"zeroIsTheBaseline", "{\\rtf1 a\\up6 b\\up0 c\\dn6 d\\dn0 e}",
                                    "P(left){Times New Roman,12}a{Times New Roman,12,sup}b{Times New Roman,12}c"
                                    "{Times New Roman,12,sub}d{Times New Roman,12}e\n"},
                      SignatureCase{"withoutAmount", "{\\rtf1 a\\up b\\dn c}",
                                    "P(left){Times New Roman,12}a{Times New Roman,12,sup}b{Times New Roman,12,sub}c\n"},
                      SignatureCase{"negativeAmountMovesTheOtherWay", "{\\rtf1 a\\dn-4 b\\up-4 c}",
                                    "P(left){Times New Roman,12}a{Times New Roman,12,sup}b{Times New Roman,12,sub}c\n"},
                      SignatureCase{"endsWithGroupOrPlain", "{\\rtf1{\\up6 a}b\\dn6 c\\plain d\\super e\\nosupersub f}",
                                    "P(left){Times New Roman,12,sup}a{Times New Roman,12}b{Times New Roman,12,sub}c"
                                    "{Times New Roman,12}d{Times New Roman,12,sup}e{Times New Roman,12}f\n"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(RtfReader, WordStyleScriptProperties)
{
    // As Word writes Chinese documents: right-to-left properties (\\rtlch \\ab \\afs) that
    // must not leak into the text, East Asian fonts given through \\dbch\\af.
    QTextDocument doc;
    QTextCursor c(&doc);
    ASSERT_TRUE(qm::readRtf(
        "{\\rtf1\\adeflang1025\\ansi\\ansicpg936\\uc2\\adeff0\\deff0\\deflang1033\\deflangfe2052"
        "{\\fonttbl{\\f0\\fbidi \\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}"
        "{\\f13\\fbidi \\fnil\\fcharset134\\fprq2{\\*\\panose 02010600030101010101}\\'cb\\'ce\\'cc\\'e5{\\*\\falt "
        "SimSun};}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}{\\*\\rsidtbl \\rsid123}"
        "\\pard\\plain \\ltrpar\\qc \\li0\\ri0\\nowidctlpar\\wrapdefault\\faauto\\rin0\\lin0\\itap0 \\rtlch\\fcs1 "
        "\\af0\\afs24\\alang1025 \\ltrch\\fcs0 \\fs21\\lang1033\\langfe2052\\kerning2\\loch\\af0\\hich\\af0"
        "\\dbch\\af13\\cgrid {\\rtlch\\fcs1 \\ab\\af0\\afs28 \\ltrch\\fcs0 \\b\\cf2\\insrsid123 "
        "\\hich\\af0\\dbch\\af13\\loch\\f0 Word }{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\insrsid123 "
        "\\hich\\af0\\dbch\\af13\\'d6\\'d0\\'ce\\'c4}{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\insrsid123 \\par }}",
        c));
    EXPECT_EQ(DocSignature::of(doc).toStdString(), "P(center){Times New Roman,10.5,b,fg#ff0000}Word {宋体,10.5}中文\n");
}

TEST(RtfReader, ParagraphFormatting)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    QTextCursor c(&doc);
    ASSERT_TRUE(qm::readRtf("{\\rtf1{\\colortbl;\\red200\\green200\\blue200;}"
                            "\\pard\\qc\\li600\\ri300\\fi-300\\sb120\\sa240\\sl312\\slmult1\\cbpat1 centred\\par"
                            "\\pard\\sl-300\\slmult0 exact\\par\\pard\\qj\\sl400 min\\par\\pard\\pagebb next}",
                            c));
    EXPECT_EQ(DocSignature::of(doc).toStdString(),
              "P(center,fi-20,li40,ri20,sb8,sa16,lh1:130,bg#c8c8c8){Times New Roman,12}centred\n"
              "P(left,lh2:20){Times New Roman,12}exact\n"
              "P(justify,lh3:26.5){Times New Roman,12}min\n"
              "P(left,pagebreak){Times New Roman,12}next\n");
}

TEST(RtfReader, WordPadBulletsAndNumbers)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    ASSERT_TRUE(qm::readRtf(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
        "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 one\\par"
        "{\\pntext\\f1\\'B7\\tab}two\\par\\pard first\\par"
        "{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta.}}\\li720 n\\par}",
        c));
    QTextBlock b = doc.begin();
    ASSERT_TRUE(b.textList());
    EXPECT_EQ(b.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(b.text(), QStringLiteral("one"));
    EXPECT_EQ(b.next().textList(), b.textList());
    EXPECT_FALSE(b.next().next().textList());
    ASSERT_TRUE(b.next().next().next().textList());
    EXPECT_EQ(b.next().next().next().textList()->format().style(), QTextListFormat::ListDecimal);
}

TEST(RtfReader, MergedCellsBothWays)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    ASSERT_TRUE(qm::readRtf(
        "{\\rtf1"
        "\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\clvmgf\\cellx3000\\pard\\intbl wide\\cell\\cell tall\\cell\\row"
        "\\trowd\\cellx1000\\cellx2000\\clvmrg\\cellx3000\\pard\\intbl a\\cell b\\cell\\cell\\row"
        "\\trowd\\cellx2000\\cellx3000\\pard\\intbl span\\cell z\\cell\\row\\pard}",
        c));
    QTextTable *t = nullptr;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        t = t ? t : qobject_cast<QTextTable *>(f);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 3);
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(t->cellAt(0, 2).rowSpan(), 2);
    EXPECT_EQ(t->cellAt(2, 0).columnSpan(), 2);
    auto text = [t](int r, int col) {
        QTextCursor a = t->cellAt(r, col).firstCursorPosition();
        a.setPosition(t->cellAt(r, col).lastPosition(), QTextCursor::KeepAnchor);
        return a.selectedText();
    };
    EXPECT_EQ(text(0, 0), QStringLiteral("wide"));
    EXPECT_EQ(text(0, 2), QStringLiteral("tall"));
    EXPECT_EQ(text(1, 1), QStringLiteral("b"));
    EXPECT_EQ(text(2, 0), QStringLiteral("span"));
    EXPECT_EQ(text(2, 2), QStringLiteral("z"));
}

TEST(RtfReader, PictureFromBinaryAndDib)
{
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(qRgb(10, 20, 30));
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
    }
    // 2 x 1 pixel, 24-bit DIB: BITMAPINFOHEADER then one padded row.
    QByteArray dib(40, '\0');
    dib[0] = 40;
    dib[4] = 2;
    dib[8] = 1;
    dib[12] = 1;
    dib[14] = 24;
    dib += QByteArray("\x00\x00\xff\x00\xff\x00\x00\x00", 8);
    const QByteArray rtf = "{\\rtf1 a{\\pict\\pngblip\\picwgoal90\\pichgoal60\\bin" + QByteArray::number(png.size()) +
                           " " + png + "}b{\\*\\shppict{\\pict\\dibitmap0\\picscalex200\\picscaley200 " + dib.toHex() +
                           "}}{\\nonshppict{\\pict\\wmetafile8 0102}}c}";
    QTextDocument doc;
    QTextCursor c(&doc);
    ASSERT_TRUE(qm::readRtf(rtf, c));
    const QString sig = DocSignature::of(doc);
    EXPECT_TRUE(sig.contains(QStringLiteral("}a[img 6x4 3x2 "))) << sig.toStdString();
    EXPECT_TRUE(sig.contains(QStringLiteral("b[img 4x2 2x1 "))) << sig.toStdString();
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("a\uFFFCb\uFFFCc"));
}

TEST(RtfReader, OversizedAndBrokenPicturesAreLeftOut)
{
    // A PNG header claiming 100000 x 100000 pixels, and bytes that are no picture at all.
    QByteArray huge = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a00806000000");
    const QByteArray rtf = "{\\rtf1 x{\\pict\\pngblip " + huge.toHex() + "}{\\pict\\jpegblip 00112233}y}";
    EXPECT_EQ(plain(rtf), QStringLiteral("xy"));
}

TEST(RtfReader, HyperlinkFields)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    ASSERT_TRUE(qm::readRtf("{\\rtf1{\\field{\\*\\fldinst{HYPERLINK \"https://a.example/x\" \\\\o \"tip\"}}"
                            "{\\fldrslt{\\ul\\cf1 link}}} and "
                            "{\\field{\\*\\fldinst HYPERLINK \\\\l \"mark\"}{\\fldrslt here}} plain}",
                            c));
    const QString sig = DocSignature::of(doc);
    EXPECT_TRUE(sig.contains(QStringLiteral("u1,href=https://a.example/x}link"))) << sig.toStdString();
    EXPECT_TRUE(sig.contains(QStringLiteral("href=#mark}here"))) << sig.toStdString();
    EXPECT_TRUE(sig.endsWith(QStringLiteral("12} plain\n"))) << sig.toStdString();
}

TEST(RtfReader, InsertsAtTheCursorAsOneUndoStep)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("before|after"));
    QTextCursor c(&doc);
    c.setPosition(7);
    ASSERT_TRUE(qm::readRtf("{\\rtf1 one\\par two}", c));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("before|one\ntwoafter"));
    EXPECT_EQ(c.position(), 14);
    EXPECT_TRUE(doc.isUndoAvailable());
    doc.undo();
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("before|after"));
    EXPECT_FALSE(doc.isUndoAvailable());
}

TEST(RtfReader, LongRunsOfEmptyParagraphsAreShortened)
{
    constexpr int kept = qm::RichTextEmitter::kMaxEmptyParagraphsInRow;
    QByteArray pars;
    for (int i = 0; i < 5000; ++i)
        pars += "\\par\n";
    // Runs longer than kept lose the rest, in the body and in a cell; shorter ones, list
    // items and paragraphs with text stay as they are.
    const QByteArray rtf = "{\\rtf1 top" + pars + "middle\\par\\par\\par end" +
                           "\\par{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\ls1 " + pars +
                           "\\pard\\par\\trowd\\cellx2000\\intbl in" + pars + "cell\\cell\\row\\pard after}";
    QTextDocument doc;
    QTextCursor c(&doc);
    ASSERT_TRUE(qm::readRtf(rtf, c));
    const QStringList lines = plain(rtf).split(QLatin1Char('\n'));
    const auto at = [&](const QString &text) { return lines.indexOf(text); };
    EXPECT_EQ(at(QStringLiteral("middle")) - at(QStringLiteral("top")), kept + 1);
    EXPECT_EQ(at(QStringLiteral("end")) - at(QStringLiteral("middle")), 3);
    EXPECT_EQ(at(QStringLiteral("cell")) - at(QStringLiteral("in")), kept + 1);
    EXPECT_GE(at(QStringLiteral("in")) - at(QStringLiteral("end")), 5000);
    EXPECT_LT(doc.blockCount(), 5000 + 3 * kept);
}

TEST(RtfReader, RefusesWhatIsNotRtf)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("keep"));
    QTextCursor c(&doc);
    for (const QByteArray &bad : {QByteArray(), QByteArray("plain text"), QByteArray("{\\rtf"), QByteArray("{\\rtf1}"),
                                  QByteArray("\x00\xff{\\rtf1 x}", 11)}) {
        EXPECT_FALSE(qm::readRtf(bad, c)) << bad.constData();
    }
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("keep"));
    EXPECT_FALSE(doc.isUndoAvailable());
    EXPECT_TRUE(qm::readRtf("\xEF\xBB\xBF\r\n{\\rtf1 x}", c));
}

TEST(RtfReader, HostileInputGivesWhatCanBeRead)
{
    // Nesting past the depth limit is skipped as a whole; the text around it stays.
    const QByteArray deep = "{\\rtf1 a" + QByteArray(200000, '{') + "x" + QByteArray(200000, '}') + " y}";
    EXPECT_EQ(plain(deep), QStringLiteral("a y"));

    // Thousands of rows under more cell definitions than are kept, whose right edges all
    // lie left of where the row starts: one column, every row with its text.
    QByteArray cells = "{\\rtf1\\trowd\\trleft500";
    for (int i = 0; i < 300; ++i)
        cells += "\\cellx" + QByteArray::number(i);
    cells += "\\pard\\intbl ";
    for (int r = 0; r < 2000; ++r)
        cells += "a" + QByteArray::number(r) + "\\cell\\row ";
    cells += "}";
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        ASSERT_TRUE(qm::readRtf(cells, c));
        const QList<QTextFrame *> frames = doc.rootFrame()->childFrames();
        ASSERT_EQ(frames.size(), 1);
        auto *table = qobject_cast<QTextTable *>(frames.first());
        ASSERT_TRUE(table);
        EXPECT_EQ(table->rows(), 2000);
        EXPECT_EQ(table->columns(), 1);
        auto text = [table](int row) {
            QTextCursor cell = table->cellAt(row, 0).firstCursorPosition();
            cell.setPosition(table->cellAt(row, 0).lastPosition(), QTextCursor::KeepAnchor);
            return cell.selectedText();
        };
        EXPECT_EQ(text(0), QStringLiteral("a0"));
        EXPECT_EQ(text(1999), QStringLiteral("a1999"));
    }

    // Numbers out of range are clamped: the font size to 1638 points, the indent to 22 inches,
    // \uc to 10, which lets \bin999999999999 stand for the fallback of \u99999999 (U+FFFD)
    // and swallow the rest of the file.
    const QByteArray numbers = "{\\rtf1\\fs99999999999999999\\li-99999999999\\sl999999999\\uc999999\\u99999999 x"
                               "\\bin999999999999 }";
    {
        QTextDocument doc;
        doc.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
        QTextCursor c(&doc);
        ASSERT_TRUE(qm::readRtf(numbers, c));
        EXPECT_EQ(DocSignature::of(doc).toStdString(), "P(left,li-2112,lh3:2112){Times New Roman,1638}\uFFFD\n");
    }

    // Tables past the cell limit go on in a table of their own instead of being dropped.
    QByteArray rows = "{\\rtf1";
    const int rowCount = qm::RtfTableBuilder::kMaxCells / 2 + 1;
    rows.reserve(rowCount * 40);
    for (int r = 0; r < rowCount; ++r)
        rows += "\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row";
    rows += "\\pard end}";
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        ASSERT_TRUE(qm::readRtf(rows, c));
        std::vector<std::pair<int, int>> sizes;
        for (QTextFrame *f : doc.rootFrame()->childFrames()) {
            if (auto *t = qobject_cast<QTextTable *>(f))
                sizes.emplace_back(t->rows(), t->columns());
        }
        EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{rowCount - 1, 2}, {1, 2}}));
        EXPECT_EQ(doc.lastBlock().text(), QStringLiteral("end"));
    }
}

// ---- files written by LibreOffice (fixtures/make_fixtures.sh) ------------------------

TEST(RtfFromLibreOffice, Formatting)
{
    const QByteArray rtf = fixture("lo-formatting.rtf");
    ASSERT_FALSE(rtf.isEmpty());
    QTextDocument doc;
    QTextCursor c(&doc);
    ASSERT_TRUE(qm::readRtf(rtf, c));
    const QString sig = DocSignature::of(doc);
    SCOPED_TRACE(sig.toStdString());
    EXPECT_TRUE(sig.contains(QStringLiteral(",b}粗体")));
    EXPECT_TRUE(sig.contains(QStringLiteral(",i}斜体")));
    EXPECT_TRUE(sig.contains(QStringLiteral(",u1}下划线")));
    EXPECT_TRUE(sig.contains(QStringLiteral(",s}删除线")));
    EXPECT_TRUE(sig.contains(QStringLiteral(",fg#ff0000}红色")));
    EXPECT_TRUE(sig.contains(QStringLiteral(",bg#ffff00}黄底")));
    EXPECT_TRUE(sig.contains(QStringLiteral(",18}大字")));
    EXPECT_TRUE(sig.contains(QStringLiteral("{SimSun,")));
    EXPECT_TRUE(sig.contains(QStringLiteral("P(center")));
    EXPECT_TRUE(sig.contains(QStringLiteral("P(right")));
    EXPECT_TRUE(sig.contains(QStringLiteral("lh1:150")));
    EXPECT_TRUE(sig.contains(QStringLiteral("href=https://example.org/药品}")));
    EXPECT_TRUE(sig.contains(QStringLiteral("Latin text: café, naïve")));
}

TEST(RtfFromLibreOffice, ListsTablesPictures)
{
    const QByteArray rtf = fixture("lo-structure.rtf");
    ASSERT_FALSE(rtf.isEmpty());
    QTextDocument doc;
    QTextCursor c(&doc);
    ASSERT_TRUE(qm::readRtf(rtf, c));
    const QString sig = DocSignature::of(doc);
    SCOPED_TRACE(sig.toStdString());
    int bullets = 0, numbers = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (const QTextList *l = b.textList()) {
            if (l->format().style() == QTextListFormat::ListDisc)
                ++bullets;
            if (l->format().style() == QTextListFormat::ListDecimal)
                ++numbers;
        }
    }
    EXPECT_EQ(bullets, 2);
    EXPECT_EQ(numbers, 3);
    QTextTable *t = nullptr;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        t = t ? t : qobject_cast<QTextTable *>(f);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 3);
    EXPECT_GT(t->format().border(), 0);
    EXPECT_TRUE(sig.contains(QStringLiteral("阿莫西林")));
    EXPECT_TRUE(sig.contains(QStringLiteral("[img ")));
    EXPECT_TRUE(sig.contains(QStringLiteral(" 40x20 "))) << "the PNG keeps its pixels";
    EXPECT_TRUE(sig.contains(QStringLiteral(" 64x48 "))) << "the JPEG keeps its pixels";
}

} // namespace
