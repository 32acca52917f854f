#include "editor/TableSpec.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace qm;

namespace {

TableFields fields(const QString &rows, const QString &columns, const QString &width, const QString &margin,
                   const QString &style = kDashedBorders)
{
    return {rows, columns, width, margin, QColor(Qt::lightGray), style};
}

} // namespace

TEST(TableSpec, PanelDefaultsGiveAFullWidthTable)
{
    const std::optional<TableSpec> spec =
        parseTableSpec(fields(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("默认"), QStringLiteral("10")));
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->rows, 1);
    EXPECT_EQ(spec->columns, 1);
    EXPECT_EQ(spec->width, QTextLength(QTextLength::PercentageLength, 100));
    EXPECT_EQ(spec->cellMargin, 10);
    EXPECT_EQ(spec->color, QColor(Qt::lightGray));
    EXPECT_FALSE(spec->solidBorders);
}

TEST(TableSpec, WidthIsPixelsWhenPositivePercentWhenNegative)
{
    const struct {
        const char *width;
        QTextLength expected;
    } cases[] = {
        {"300", QTextLength(QTextLength::FixedLength, 300)},
        {"-50", QTextLength(QTextLength::PercentageLength, 50)},
        {"-100", QTextLength(QTextLength::PercentageLength, 100)},
        {"0", QTextLength()},
    };
    for (const auto &c : cases) {
        const auto spec = parseTableSpec(
            fields(QStringLiteral("2"), QStringLiteral("3"), QString::fromLatin1(c.width), QStringLiteral("0")));
        ASSERT_TRUE(spec) << c.width;
        EXPECT_EQ(spec->width, c.expected) << c.width;
    }
}

TEST(TableSpec, BadNumbersGiveNoTable)
{
    const struct {
        const char16_t *rows, *columns, *width, *margin;
    } cases[] = {
        {u"", u"1", u"默认", u"10"},    {u"x", u"1", u"默认", u"10"},    {u"1", u"", u"默认", u"10"},
        {u"1", u"1", u"", u"10"},       {u"1", u"1", u"wide", u"10"},    {u"1", u"1", u"默认", u""},
        {u"1", u"1", u"默认", u"a"},    {u"0", u"1", u"默认", u"10"},    {u"1", u"0", u"默认", u"10"},
        {u"-2", u"1", u"默认", u"10"},  {u"1", u"1", u"默认", u"-1"},    {u"1", u"1", u"-101", u"10"},
        {u"1.5", u"1", u"默认", u"10"}, {u"999", u"999", u"默认", u"1"}, {u"1", u"1", u"默 认", u"10"},
    };
    for (const auto &c : cases) {
        const TableFields f = fields(QString::fromUtf16(c.rows), QString::fromUtf16(c.columns),
                                     QString::fromUtf16(c.width), QString::fromUtf16(c.margin));
        EXPECT_FALSE(parseTableSpec(f)) << f.rows.toStdString() << "|" << f.columns.toStdString() << "|"
                                        << f.width.toStdString() << "|" << f.cellMargin.toStdString();
    }
}

TEST(TableSpec, InsertedTableHasTheDescribedFormat)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral("before"));
    TableSpec spec;
    spec.rows = 3;
    spec.columns = 4;
    spec.width = QTextLength(QTextLength::FixedLength, 400);
    spec.cellMargin = 7;
    spec.color = QColor(Qt::cyan);
    spec.solidBorders = true;
    QTextTable *table = insertTable(cursor, spec, QColor(Qt::black), QColor(Qt::gray));
    ASSERT_NE(table, nullptr);

    const QTextTableFormat f = table->format();
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 4);
    EXPECT_EQ(f.width(), QTextLength(QTextLength::FixedLength, 400));
    EXPECT_EQ(f.cellPadding(), 7);
    EXPECT_EQ(f.cellSpacing(), 0);
    EXPECT_EQ(f.background().color(), QColor(Qt::cyan));
    EXPECT_EQ(f.border(), 1);
    EXPECT_EQ(f.borderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_EQ(f.borderBrush().color(), QColor(Qt::black));
    ASSERT_EQ(f.columnWidthConstraints().size(), 4);
    EXPECT_EQ(f.columnWidthConstraints()[0], QTextLength(QTextLength::PercentageLength, 25));
    const QTextTableCellFormat cell = table->cellAt(2, 3).format().toTableCellFormat();
    EXPECT_EQ(cell.topBorderBrush().color(), QColor(Qt::gray));
    EXPECT_EQ(cell.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_EQ(cell.background().color(), QColor(Qt::cyan));

    QTextCursor dashedAt(&doc);
    dashedAt.movePosition(QTextCursor::End);
    spec.solidBorders = false;
    EXPECT_EQ(insertTable(dashedAt, spec, QColor(Qt::black), QColor(Qt::gray))->format().borderStyle(),
              QTextFrameFormat::BorderStyle_Dashed);

    doc.undo();
    doc.undo();
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("before")) << "each table is one step to undo";
}
