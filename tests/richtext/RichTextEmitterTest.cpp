// The emitter on models built by hand: what a reader hands it becomes the document.
#include "richtext/RichTextEmitter.h"
#include "richtext/DocSignature.h"
#include "richtext/RichTextModel.h"

#include <QBuffer>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

using Model = qm::RichTextModel;

Model::Paragraph paragraph(int format, std::initializer_list<std::pair<QString, int>> runs)
{
    Model::Paragraph p;
    p.format = format;
    for (const auto &[text, charFormat] : runs)
        p.append(text, charFormat);
    return p;
}

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString emitted(const std::vector<const Model *> &parts)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    QTextCursor cursor(&doc);
    qm::RichTextEmitter emitter(cursor);
    for (const Model *part : parts)
        emitter.insert(*part);
    emitter.finish();
    return DocSignature::of(doc);
}

TEST(RichTextEmitter, WritesAHandBuiltModel)
{
    Model model;
    QTextCharFormat plain;
    plain.setFontPointSize(12);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    const int plainRun = model.addCharFormat(plain);
    const int boldRun = model.addCharFormat(bold);
    Model::ParagraphFormat centred;
    centred.block.setAlignment(Qt::AlignHCenter);
    const int centredParagraph = model.addParagraphFormat(centred);
    Model::ParagraphFormat left;
    left.block.setAlignment(Qt::AlignLeft);
    const int leftParagraph = model.addParagraphFormat(left);

    model.blocks().push_back(
        paragraph(centredParagraph, {{QStringLiteral("Hello, "), plainRun}, {QStringLiteral("world"), boldRun}}));
    Model::Table table;
    table.rows = table.columns = 2;
    table.format.setBorder(1);
    table.format.setCellPadding(2);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            Model::Cell cell;
            cell.row = r;
            cell.column = c;
            if (r == 1 && c == 1)
                cell.format.emplace().setBackground(QColor(255, 255, 0));
            cell.paragraphs.push_back(paragraph(leftParagraph, {{QStringLiteral("r%1c%2").arg(r).arg(c), plainRun}}));
            table.cells.push_back(std::move(cell));
        }
    }
    model.blocks().push_back(std::move(table));
    QTextImageFormat image;
    image.setName(QStringLiteral("img:red"));
    image.setWidth(30);
    image.setHeight(20);
    model.blocks().push_back(paragraph(
        leftParagraph, {{QStringLiteral("see "), plainRun},
                        {QString(QChar::ObjectReplacementCharacter), model.addImage(image.name(), png(3, 2), image)}}));

    const QString signature = emitted({&model});
    EXPECT_EQ(signature.left(signature.indexOf(QLatin1String("[img"))).toStdString(),
              "P(center){Times New Roman,12}Hello, {Times New Roman,12,b}world\n"
              "T(2x2,border1/10/#808080,pad2,width0:0,align0,hdr0,cols[])\n"
              "C(0,0,1x1,bg-,va0)\n  P(left){Times New Roman,12}r0c0\n"
              "C(0,1,1x1,bg-,va0)\n  P(left){Times New Roman,12}r0c1\n"
              "C(1,0,1x1,bg-,va0)\n  P(left){Times New Roman,12}r1c0\n"
              "C(1,1,1x1,bg#ffff00,va0)\n  P(left){Times New Roman,12}r1c1\n"
              "/T\n"
              "P(left){Times New Roman,12}see ");
    EXPECT_TRUE(signature.contains(QLatin1String("see [img 30x20 3x2 "))) << signature.toStdString();
}

TEST(RichTextEmitter, CellsSpanAndShare)
{
    // A merged cell, and a second cell naming an area already taken: its text joins it.
    Model model;
    const int run = model.addCharFormat(QTextCharFormat());
    const int format = model.addParagraphFormat(Model::ParagraphFormat());
    Model::Table table;
    table.rows = 2;
    table.columns = 2;
    auto cell = [&](int row, int column, int rowSpan, int columnSpan, const char *text) {
        Model::Cell c;
        c.row = row;
        c.column = column;
        c.rowSpan = rowSpan;
        c.columnSpan = columnSpan;
        c.paragraphs.push_back(paragraph(format, {{QString::fromLatin1(text), run}}));
        table.cells.push_back(std::move(c));
    };
    cell(0, 0, 1, 2, "wide");
    cell(1, 0, 1, 1, "a");
    cell(1, 1, 1, 1, "b");
    cell(1, 1, 1, 1, "more");
    model.blocks().push_back(std::move(table));
    const QString signature = emitted({&model});
    EXPECT_TRUE(signature.contains(QLatin1String("C(0,0,1x2,bg-,va0)\n  P(left){Times New Roman,12}wide\n")))
        << signature.toStdString();
    EXPECT_TRUE(signature.contains(QLatin1String("C(1,1,1x1,bg-,va0)\n  P(left){Times New Roman,12}b\n"
                                                 "  P(left){Times New Roman,12}more\n")))
        << signature.toStdString();
}

TEST(RichTextEmitter, PartsMakeTheSameDocumentAsTheWhole)
{
    // A list that goes on across parts stays one list, a table ends it; a paragraph written
    // in parts is one paragraph with the format its last part gives.
    Model whole;
    const int run = whole.addCharFormat(QTextCharFormat());
    QTextCharFormat italic;
    italic.setFontItalic(true);
    const int italicRun = whole.addCharFormat(italic);
    QTextListFormat decimal;
    decimal.setStyle(QTextListFormat::ListDecimal);
    Model::ParagraphFormat item;
    item.list = whole.addList(decimal);
    const int itemFormat = whole.addParagraphFormat(item);
    const int plainFormat = whole.addParagraphFormat(Model::ParagraphFormat());
    Model::ParagraphFormat right;
    right.block.setAlignment(Qt::AlignRight);
    const int rightFormat = whole.addParagraphFormat(right);
    for (int i = 0; i < 6; ++i)
        whole.blocks().push_back(paragraph(itemFormat, {{QStringLiteral("item %1").arg(i), run}}));
    Model::Table table;
    table.rows = table.columns = 1;
    table.cells.push_back(Model::Cell());
    table.cells.back().paragraphs.push_back(paragraph(plainFormat, {{QStringLiteral("cell"), run}}));
    whole.blocks().push_back(table);
    whole.blocks().push_back(paragraph(itemFormat, {{QStringLiteral("new list"), run}}));
    whole.blocks().push_back(paragraph(rightFormat, {{QStringLiteral("long "), run},
                                                     {QStringLiteral("paragraph "), italicRun},
                                                     {QStringLiteral("in parts"), run}}));
    Model::Paragraph last = paragraph(plainFormat, {{QStringLiteral("unended"), run}});
    last.ended = false;
    whole.blocks().push_back(last);

    // Parts: the first four items; the rest of the list, the table and the first two runs of
    // the long paragraph; its last run and the unended paragraph.
    Model first = whole, second = whole, third = whole;
    first.blocks().erase(first.blocks().begin() + 4, first.blocks().end());
    second.blocks().erase(second.blocks().begin(), second.blocks().begin() + 4);
    second.blocks().pop_back();
    auto &split = std::get<Model::Paragraph>(second.blocks().back());
    split = paragraph(plainFormat, {{QStringLiteral("long "), run}, {QStringLiteral("paragraph "), italicRun}});
    split.complete = false;
    third.blocks() = {paragraph(rightFormat, {{QStringLiteral("in parts"), run}}), last};

    const QString inOne = emitted({&whole});
    EXPECT_EQ(emitted({&first, &second, &third}).toStdString(), inOne.toStdString());
    EXPECT_EQ(inOne.count(QLatin1String("list-4/1")), 7) << inOne.toStdString();
    EXPECT_TRUE(inOne.contains(QLatin1String("P(right){Times New Roman,12}long {Times New Roman,12,i}paragraph "
                                             "{Times New Roman,12}in parts\n")))
        << inOne.toStdString();

    QTextDocument doc;
    QTextCursor cursor(&doc);
    {
        qm::RichTextEmitter emitter(cursor);
        for (const Model *part : {&first, &second, &third})
            emitter.insert(*part);
    }
    const QTextList *list = doc.begin().textList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 6);
    // One editing operation.
    doc.undo();
    EXPECT_TRUE(doc.isEmpty());
}

} // namespace
