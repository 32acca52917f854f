#include "editor/ClearFormatting.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

using namespace qm;

namespace {

struct TextRun {
    QString text;
    QTextCharFormat format;
};

QList<TextRun> runs(const QTextDocument &doc)
{
    QList<TextRun> result;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
            result.append({it.fragment().text(), it.fragment().charFormat()});
    return result;
}

TextRun runWith(const QTextDocument &doc, const QString &text)
{
    for (const TextRun &r : runs(doc))
        if (r.text.contains(text))
            return r;
    ADD_FAILURE() << "no run with " << text.toStdString();
    return {};
}

// A note with everything clearing touches: two links of different looks, coloured and
// bold text, a bulleted and a numbered list, a centred paragraph with a page break before
// it, a picture and a coloured table with formatted text in a cell.
void buildNote(QTextDocument &doc)
{
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("noteimg:p")), [] {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::green);
        return image;
    }());
    doc.setHtml(
        QStringLiteral("<p>Intro <a href='https://a.example/' style='color:#0000ff'>first link</a> and "
                       "<a href='https://b.example/' style='color:#00aa00;font-size:20pt'><b>second link</b></a>.</p>"
                       "<p><span style='color:#ff0000'>red text</span> <b>bold text</b> <a name='mark'>marked</a></p>"
                       "<ul><li>bullet one</li><li>bullet two</li></ul>"
                       "<ol><li>number one</li></ol>"
                       "<p align='center' style='page-break-before:always;margin-left:40px'>centred <img "
                       "src='noteimg:p' width='4' height='3'></p>"
                       "<table bgcolor='#ffff00' border='1'><tr><td><i>cell text</i></td><td>plain</td></tr></table>"
                       "<p>end</p>"));
    doc.clearUndoRedoStacks();
    doc.setModified(false);
}

} // namespace

TEST(ClearFormatting, LeavesPlainTextLinksInTheFirstLinkLookAndNoLists)
{
    QTextDocument doc;
    buildNote(doc);
    const QTextCharFormat firstLink = runWith(doc, QStringLiteral("first link")).format;
    ASSERT_FALSE(doc.begin().next().next().textList() == nullptr) << "fixture has a list";

    clearFormatting(doc);

    const TextRun first = runWith(doc, QStringLiteral("first link"));
    const TextRun second = runWith(doc, QStringLiteral("second link"));
    EXPECT_EQ(first.format.anchorHref(), QStringLiteral("https://a.example/"));
    EXPECT_EQ(second.format.anchorHref(), QStringLiteral("https://b.example/")) << "links keep their targets";
    EXPECT_EQ(second.format.foreground(), firstLink.foreground()) << "both links look like the first";
    EXPECT_EQ(second.format.fontWeight(), firstLink.fontWeight());
    EXPECT_FALSE(second.format.hasProperty(QTextFormat::FontPointSize));

    for (const QString &text : {QStringLiteral("red text"), QStringLiteral("bold text"), QStringLiteral("cell text"),
                                QStringLiteral("bullet one"), QStringLiteral("Intro")}) {
        const QTextCharFormat f = runWith(doc, text).format;
        EXPECT_FALSE(f.hasProperty(QTextFormat::ForegroundBrush)) << text.toStdString();
        EXPECT_FALSE(f.hasProperty(QTextFormat::FontWeight)) << text.toStdString();
        EXPECT_FALSE(f.hasProperty(QTextFormat::FontItalic)) << text.toStdString();
    }
    bool named = false;
    for (const TextRun &r : runs(doc))
        named = named || r.format.anchorNames() == QStringList{QStringLiteral("mark")};
    EXPECT_TRUE(named) << "a named place stays";

    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        EXPECT_EQ(b.textList(), nullptr) << b.text().toStdString();
        EXPECT_EQ(b.blockFormat().lineHeight(), 130) << b.text().toStdString();
        EXPECT_EQ(b.blockFormat().lineHeightType(), QTextBlockFormat::ProportionalHeight);
        EXPECT_EQ(b.blockFormat().leftMargin(), 0);
        EXPECT_FALSE(b.blockFormat().alignment() & Qt::AlignHCenter) << b.text().toStdString();
    }
    EXPECT_TRUE(doc.isModified());
}

TEST(ClearFormatting, KeepsPicturesTablesAndPageBreaks)
{
    QTextDocument doc;
    buildNote(doc);
    clearFormatting(doc);

    bool picture = false;
    for (const TextRun &r : runs(doc))
        if (r.format.isImageFormat() && r.format.toImageFormat().name() == QStringLiteral("noteimg:p"))
            picture = true;
    EXPECT_TRUE(picture);

    QTextBlock centred;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(QStringLiteral("centred")))
            centred = b;
    ASSERT_TRUE(centred.isValid());
    EXPECT_TRUE(centred.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);

    QTextCursor inCell(&doc);
    inCell.setPosition(doc.find(QStringLiteral("cell text")).position());
    QTextTable *table = inCell.currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 1);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->format().background().color(), QColor(0xff, 0xff, 0x00));
}

TEST(ClearFormatting, TheLineSpacingIsTheOnlyStepToUndo)
{
    QTextDocument doc;
    buildNote(doc);
    QTextCursor typing(&doc);
    typing.insertText(QStringLiteral("typed before "));
    ASSERT_GT(doc.availableUndoSteps(), 0);

    clearFormatting(doc);
    EXPECT_TRUE(doc.isUndoAvailable());

    doc.undo();
    EXPECT_FALSE(doc.isUndoAvailable()) << "one step, and nothing before it";
    EXPECT_FALSE(doc.begin().blockFormat().hasProperty(QTextFormat::LineHeight));
    EXPECT_FALSE(runWith(doc, QStringLiteral("red text")).format.hasProperty(QTextFormat::ForegroundBrush))
        << "undo brings back the spacing step only";
    EXPECT_TRUE(doc.toPlainText().startsWith(QStringLiteral("typed before Intro")));
}

TEST(ClearFormatting, DocumentWithoutLinksOrFormatting)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("just text\nsecond line"));
    clearFormatting(doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("just text\nsecond line"));
    EXPECT_EQ(doc.begin().blockFormat().lineHeight(), 130);
    EXPECT_EQ(doc.lastBlock().blockFormat().lineHeight(), 130);
}
