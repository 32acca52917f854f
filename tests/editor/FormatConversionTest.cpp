#include "editor/FormatConversion.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace qm;

namespace {

QTextCursor select(QTextDocument &doc, int from, int to)
{
    QTextCursor c(&doc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    return c;
}

QTextCharFormat formatAt(QTextDocument &doc, int position)
{
    QTextCursor c(&doc);
    c.setPosition(position + 1);
    return c.charFormat();
}

} // namespace

TEST(FormatConversion, ParagraphCodesChangeWhatTheyName)
{
    ConversionInputs inputs;
    inputs.color = QColor(Qt::yellow);
    QTextBlockFormat base;
    base.setLeftMargin(40);

    inputs.alignment = Qt::AlignHCenter;
    EXPECT_EQ(convertParagraphFormat(base, 1, inputs).alignment(), Qt::AlignHCenter);
    inputs.alignment.reset();
    EXPECT_EQ(convertParagraphFormat(base, 1, inputs).alignment(), Qt::AlignJustify) << "no button down: justified";
    EXPECT_EQ(convertParagraphFormat(base, 2, inputs).leftMargin(), 60);
    EXPECT_EQ(convertParagraphFormat(base, 3, inputs).leftMargin(), 20);
    EXPECT_EQ(convertParagraphFormat(base, 4, inputs).background().color(), QColor(Qt::yellow));

    const QTextBlockFormat normal = convertParagraphFormat(base, 5, inputs);
    EXPECT_EQ(normal.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_EQ(normal.lineHeight(), 130) << "the \"1.0\" button gives 130 %, not 100 %";
    EXPECT_EQ(convertParagraphFormat(base, 6, inputs).lineHeight(), 180);

    for (int unknown : {0, 7, 99, -1})
        EXPECT_EQ(convertParagraphFormat(base, unknown, inputs), base) << unknown;
}

TEST(FormatConversion, IndentStaysBetweenZeroAndTwoHundred)
{
    const ConversionInputs inputs;
    const struct {
        qreal before;
        int code;
        qreal after;
    } cases[] = {{190, 2, 200}, {200, 2, 200}, {0, 2, 20}, {10, 3, 0}, {0, 3, 0}, {200, 3, 180}};
    for (const auto &c : cases) {
        QTextBlockFormat f;
        f.setLeftMargin(c.before);
        EXPECT_EQ(convertParagraphFormat(f, c.code, inputs).leftMargin(), c.after) << c.before << " code " << c.code;
    }
}

TEST(FormatConversion, TextCodesFollowTheButtonsAndDialogs)
{
    ConversionInputs inputs;
    inputs.bold = true;
    inputs.italic = true;
    inputs.underline = true;
    inputs.color = QColor(Qt::red);
    inputs.font = QFont(QStringLiteral("Noto Sans CJK SC"), 20);
    QTextCharFormat base;
    base.setFontWeight(QFont::Bold);

    EXPECT_EQ(convertTextFormat(base, 1, inputs).fontWeight(), QFont::Bold);
    EXPECT_TRUE(convertTextFormat(base, 2, inputs).fontItalic());
    EXPECT_TRUE(convertTextFormat(base, 3, inputs).fontUnderline());
    const QTextCharFormat font = convertTextFormat(base, 5, inputs);
    EXPECT_EQ(font.fontPointSize(), 20);
    EXPECT_EQ(font.fontWeight(), QFont::Normal) << "every font property comes from the dialog's font";
    EXPECT_EQ(convertTextFormat(base, 7, inputs).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(convertTextFormat(base, 8, inputs).background().color(), QColor(Qt::red));

    inputs.bold = false;
    EXPECT_EQ(convertTextFormat(base, 1, inputs).fontWeight(), QFont::Normal) << "button up: bold off";
    for (int unknown : {0, 4, 6, 9})
        EXPECT_EQ(convertTextFormat(base, unknown, inputs), base) << unknown;
}

TEST(FormatConversion, EachRunKeepsItsOwnFormatBesideTheConversion)
{
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>plain <i>italic</i> <span style='color:#ff0000'>red</span></p>"));
    ConversionInputs inputs;
    inputs.bold = true;
    convertText(select(doc, 0, doc.characterCount() - 1), TextConversion::Bold, inputs);

    EXPECT_EQ(formatAt(doc, 0).fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatAt(doc, 0).fontItalic());
    EXPECT_EQ(formatAt(doc, 6).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatAt(doc, 6).fontItalic());
    EXPECT_EQ(formatAt(doc, 13).foreground().color(), QColor(Qt::red));
    doc.undo();
    EXPECT_FALSE(doc.isUndoAvailable()) << "one command, one undo step";
    EXPECT_NE(formatAt(doc, 0).fontWeight(), QFont::Bold);
}

TEST(FormatConversion, AnEqualFormatIsReusedNotAddedAgain)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("first second third"));
    ConversionInputs inputs;
    inputs.bold = true;
    convertText(select(doc, 0, 5), TextConversion::Bold, inputs);
    const qsizetype formats = doc.allFormats().size();
    convertText(select(doc, 13, 18), TextConversion::Bold, inputs);
    EXPECT_EQ(doc.allFormats().size(), formats);
    EXPECT_EQ(formatAt(doc, 0), formatAt(doc, 13));
}

TEST(FormatConversion, WithoutSelectionTheWordAroundTheCaretIsConverted)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("alpha beta"));
    ConversionInputs inputs;
    inputs.italic = true;

    QTextCursor inside(&doc);
    inside.setPosition(8); // be|ta
    const QTextCharFormat typing = convertText(inside, TextConversion::Italic, inputs);
    EXPECT_TRUE(typing.fontItalic());
    EXPECT_TRUE(formatAt(doc, 6).fontItalic());
    EXPECT_TRUE(formatAt(doc, 9).fontItalic());
    EXPECT_FALSE(formatAt(doc, 0).fontItalic());

    QTextCursor edge(&doc);
    edge.setPosition(5); // alpha|
    ConversionInputs bold;
    bold.bold = true;
    const QTextCharFormat atEdge = convertText(edge, TextConversion::Bold, bold);
    EXPECT_EQ(atEdge.fontWeight(), QFont::Bold) << "what is typed next is bold";
    EXPECT_NE(formatAt(doc, 4).fontWeight(), QFont::Bold) << "the word beside the caret is left alone";
}

TEST(FormatConversion, ParagraphsOfTheSelectionIncludingTableCells)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("one"));
    c.insertBlock();
    c.insertText(QStringLiteral("two"));
    QTextTable *table = c.insertTable(1, 2);
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("cell"));
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("after"));
    doc.clearUndoRedoStacks();

    QTextCursor all(&doc);
    all.setPosition(1);
    all.setPosition(doc.characterCount() - 2, QTextCursor::KeepAnchor);
    convertParagraphs(all, ParagraphConversion::WideSpacing, {});
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().lineHeight(), 180) << b.text().toStdString();
    doc.undo();
    EXPECT_FALSE(doc.isUndoAvailable());
    EXPECT_FALSE(doc.begin().blockFormat().hasProperty(QTextFormat::LineHeight));

    QTextCursor caret(&doc);
    caret.setPosition(1);
    ConversionInputs right;
    right.alignment = Qt::AlignRight;
    convertParagraphs(caret, ParagraphConversion::Alignment, right);
    EXPECT_EQ(doc.begin().blockFormat().alignment(), Qt::AlignRight);
    EXPECT_NE(doc.begin().next().blockFormat().alignment(), Qt::AlignRight) << "only the caret's paragraph";
}
