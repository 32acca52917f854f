#include "editor/TableSpec.h"

#include <QTextCursor>
#include <QTextTable>

#include <cstdlib>

namespace qm {

namespace {

// A decimal integer with an optional sign and nothing else around it.
std::optional<int> decimal(const QString &text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<TableSpec> parseTableSpec(const TableFields &fields)
{
    const std::optional<int> rows = decimal(fields.rows);
    const std::optional<int> columns = decimal(fields.columns);
    const std::optional<int> margin = decimal(fields.cellMargin);
    if (!rows || !columns || !margin)
        return std::nullopt;
    if (*rows < 1 || *rows > kMaxTableRows || *columns < 1 || *columns > kMaxTableColumns || *margin < 0)
        return std::nullopt;
    if (*rows * *columns > kMaxTableCells)
        return std::nullopt;

    TableSpec spec;
    spec.rows = *rows;
    spec.columns = *columns;
    spec.cellMargin = *margin;
    spec.color = fields.color;
    spec.solidBorders = fields.style == kSolidBorders;
    if (fields.width == kDefaultTableWidth) {
        spec.width = QTextLength(QTextLength::PercentageLength, 100);
    } else {
        const std::optional<int> width = decimal(fields.width);
        if (!width || *width < -100)
            return std::nullopt;
        if (*width > 0)
            spec.width = QTextLength(QTextLength::FixedLength, *width);
        else if (*width < 0)
            spec.width = QTextLength(QTextLength::PercentageLength, -*width);
        else
            spec.width = QTextLength();
    }
    return spec;
}

QTextTable *insertTable(QTextCursor &cursor, const TableSpec &spec, const QColor &borderColor,
                        const QColor &cellBorderColor)
{
    const QTextFrameFormat::BorderStyle style =
        spec.solidBorders ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_Dashed;

    QTextTableFormat format;
    format.setWidth(spec.width);
    if (spec.color.isValid())
        format.setBackground(spec.color);
    format.setBorder(1);
    format.setBorderBrush(borderColor);
    format.setBorderStyle(style);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(spec.cellMargin);
    format.setMargin(0);
    QList<QTextLength> columnWidths;
    columnWidths.reserve(spec.columns);
    for (int c = 0; c < spec.columns; ++c)
        columnWidths.append(QTextLength(QTextLength::PercentageLength, 100.0 / spec.columns));
    format.setColumnWidthConstraints(columnWidths);

    cursor.beginEditBlock();
    QTextTable *table = cursor.insertTable(spec.rows, spec.columns, format);
    QTextTableCellFormat cellFormat;
    cellFormat.setBorder(1);
    cellFormat.setBorderBrush(cellBorderColor);
    cellFormat.setBorderStyle(style);
    // The colour goes on the cells as well, so RTF readers, which know cell shading but
    // no table background, show it too.
    if (spec.color.isValid())
        cellFormat.setBackground(spec.color);
    for (int r = 0; r < spec.rows; ++r)
        for (int c = 0; c < spec.columns; ++c)
            table->cellAt(r, c).setFormat(cellFormat);
    cursor.endEditBlock();
    return table;
}

} // namespace qm
