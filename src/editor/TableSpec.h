#pragma once

#include <QColor>
#include <QString>
#include <QTextLength>

#include <optional>

class QTextCursor;
class QTextTable;

namespace qm {

// A table as the table panel describes it.
struct TableSpec {
    int rows = 1;
    int columns = 1;
    QTextLength width{QTextLength::PercentageLength, 100};
    int cellMargin = 10;
    QColor color;
    bool solidBorders = false;
};

// What the table panel's fields read.
struct TableFields {
    QString rows;
    QString columns;
    QString width;
    QString cellMargin;
    QColor color;
    QString style;
};

// The width field's word for "the whole available width".
inline const QString kDefaultTableWidth = QStringLiteral("默认");
inline const QString kDashedBorders = QStringLiteral("虚线");
inline const QString kSolidBorders = QStringLiteral("实线");
// The fields hold at most three digits (the width four characters, for a minus sign).
inline constexpr int kMaxTableRows = 999;
inline constexpr int kMaxTableColumns = 999;
// A table of more cells than this would take the editor minutes and gigabytes.
inline constexpr int kMaxTableCells = 20000;

// Reads the panel's fields. Rows, columns and cell margin are decimal integers; the width
// is "默认" (100 % of the available width) or an integer, pixels when positive, percent
// when negative, the table's natural width for 0. No table (nothing) for a field that is
// not a number, for fewer than one row or column, a negative margin, a percentage above
// 100, or more cells than the editor can hold.
std::optional<TableSpec> parseTableSpec(const TableFields &fields);

// Inserts the table at the cursor: the colour as the table's and every cell's background;
// borders in the window-text colour, cell borders in
// the inactive-caption-text colour, both one pixel wide, dashed or solid; no spacing
// between cells; every column an equal share of the table's width.
QTextTable *insertTable(QTextCursor &cursor, const TableSpec &spec, const QColor &borderColor,
                        const QColor &cellBorderColor);

} // namespace qm
