#include "richtext/RtfTableBuilder.h"

#include "richtext/RtfColorTable.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

constexpr double kTwipsPerPx = 15.0;
constexpr int kMaxTwips = 31680;
constexpr size_t kMaxCellDefinitions = 256;
// Cell edges closer than this (in twips) are one column edge.
constexpr int kEdgeTolerance = 20;

int clampTwips(int v)
{
    return qBound(-kMaxTwips, v, kMaxTwips);
}

} // namespace

RtfTableBuilder::RtfTableBuilder(const RtfColorTable &colors) : m_colors(colors)
{
}

void RtfTableBuilder::apply(RtfTableAction action, int value, int param)
{
    RowDefinition &row = m_rowDefinition;
    CellDefinition &cell = m_cellDefinition;
    using A = RtfTableAction;
    switch (action) {
    case A::RowDefaults:
        row = RowDefinition();
        cell = CellDefinition();
        m_target = Target::None;
        break;
    case A::CellGap:
        row.gap = qBound(0, param, kMaxTwips);
        break;
    case A::RowLeft:
        row.left = clampTwips(param);
        break;
    case A::RowAlign:
        row.alignment = static_cast<quint8>(value);
        break;
    case A::HeaderRow:
        row.header = true;
        break;
    case A::LeftPadding:
        row.leftPadding = qBound(0, param, kMaxTwips);
        break;
    case A::RowWidthUnit:
        row.widthUnit = param;
        break;
    case A::RowWidth:
        row.width = qBound(0, param, 100000);
        break;
    case A::CellRight:
        cell.right = clampTwips(param);
        if (row.cells.size() < kMaxCellDefinitions)
            row.cells.push_back(cell);
        cell = CellDefinition();
        m_target = Target::None;
        break;
    case A::CellShading:
        cell.background = param;
        break;
    case A::VerticalMergeFirst:
        cell.verticalMerge = 1;
        break;
    case A::VerticalMergeNext:
        cell.verticalMerge = 2;
        break;
    case A::MergeFirst:
        cell.merge = 1;
        break;
    case A::MergeNext:
        cell.merge = 2;
        break;
    case A::CellVerticalAlign:
        cell.verticalAlignment = static_cast<quint8>(value);
        break;
    case A::CellWidthUnit:
        cell.widthUnit = param;
        break;
    case A::CellWidth:
        cell.width = qBound(0, param, 100000);
        break;
    case A::CellEnd:
    case A::RowEnd:
    case A::NestedCellEnd:
        break; // they end paragraphs: the reader calls endCell() and endRow()
    }
}

RtfTableBuilder::Border *RtfTableBuilder::borderTarget()
{
    switch (m_target) {
    case Target::None:
        return nullptr;
    case Target::Paragraph:
        return &m_paragraphBorder;
    case Target::Cell:
        return &m_cellDefinition.border[m_targetSide];
    case Target::Row:
        return &m_rowDefinition.border[m_targetSide];
    }
    return nullptr;
}

void RtfTableBuilder::applyBorder(RtfBorderAction action, int value, int param)
{
    using A = RtfBorderAction;
    switch (action) {
    case A::CellSide:
        m_target = Target::Cell;
        m_targetSide = value;
        return;
    case A::RowSide:
        m_target = Target::Row;
        m_targetSide = value;
        return;
    case A::ParagraphRule:
    case A::ParagraphSide:
        m_target = Target::Paragraph;
        return;
    default:
        break;
    }
    Border *border = borderTarget();
    if (!border)
        return;
    switch (action) {
    case A::Style:
        border->style = value;
        if (border->width == 0)
            border->width = 15;
        break;
    case A::None:
        border->style = -1;
        break;
    case A::Width:
        border->width = qBound(0, param, 1000);
        break;
    case A::Color:
        border->color = param;
        break;
    default:
        break;
    }
}

void RtfTableBuilder::addParagraph(RichTextModel::Paragraph &&paragraph)
{
    m_cell.push_back(std::move(paragraph));
}

void RtfTableBuilder::endCell()
{
    m_rowCells.push_back(std::move(m_cell));
    m_cell.clear();
}

void RtfTableBuilder::endRow()
{
    if (!m_cell.empty())
        endCell();
    if (m_rowCells.empty())
        return;
    if (!m_rows.empty() && m_cellCount + m_rowCells.size() > static_cast<size_t>(kMaxCells)) {
        m_fullRows = std::move(m_rows);
        m_rows.clear();
        m_cellCount = 0;
    }
    m_cellCount += m_rowCells.size();
    if (!m_lastDefinition || !(*m_lastDefinition == m_rowDefinition))
        m_lastDefinition = std::make_shared<const RowDefinition>(m_rowDefinition);
    m_rows.push_back(Row{std::move(m_rowCells), m_lastDefinition});
    m_rowCells.clear();
}

std::optional<RichTextModel::Table> RtfTableBuilder::takeTable()
{
    endRow();
    std::vector<Row> rows = std::move(m_rows);
    m_rows.clear();
    m_cellCount = 0;
    if (rows.empty())
        return std::nullopt;
    return layOut(rows);
}

std::optional<RichTextModel::Table> RtfTableBuilder::takeFullTable()
{
    if (m_fullRows.empty())
        return std::nullopt;
    std::vector<Row> rows = std::move(m_fullRows);
    m_fullRows.clear();
    return layOut(rows);
}

QColor RtfTableBuilder::color(int index, const QColor &fallback) const
{
    if (index > 0) {
        const QColor c = m_colors.at(index);
        if (c.isValid())
            return c;
    }
    return fallback;
}

std::optional<RichTextModel::Table> RtfTableBuilder::layOut(std::vector<Row> &table) const
{
    // Place each row's cells between their left and right edges; a cell merged into the
    // one before it widens that one.
    std::vector<std::vector<Placed>> rows;
    rows.reserve(table.size());
    static const CellDefinition undefined;
    size_t cellCount = 0;
    for (const Row &row : table)
        cellCount += row.cells.size();
    std::vector<int> edges;
    edges.reserve(cellCount * 2);
    for (Row &row : table) {
        const RowDefinition &definition = *row.definition;
        std::vector<Placed> placed;
        placed.reserve(row.cells.size());
        int previous = definition.left;
        for (size_t i = 0; i < row.cells.size(); ++i) {
            // Cells beyond the row's definitions are an inch wide.
            const bool defined = i < definition.cells.size();
            const CellDefinition &cell = defined ? definition.cells[i] : undefined;
            const int cellRight = defined ? cell.right : previous + 1440;
            if (cell.merge == 2 && !placed.empty()) {
                placed.back().right = std::max(placed.back().right, cellRight);
                previous = placed.back().right;
                continue;
            }
            const int right = std::max(cellRight, previous + 15);
            placed.push_back(Placed{&row.cells[i], &cell, previous, right});
            previous = right;
        }
        for (const Placed &p : placed) {
            edges.push_back(p.left);
            edges.push_back(p.right);
        }
        rows.push_back(std::move(placed));
    }
    std::sort(edges.begin(), edges.end());
    std::vector<int> grid;
    for (int e : edges) {
        if (grid.empty() || e - grid.back() > kEdgeTolerance)
            grid.push_back(e);
    }
    const int rowCount = static_cast<int>(rows.size());
    int columns = static_cast<int>(grid.size()) - 1;
    const bool byPosition =
        columns >= 1 && columns <= kMaxColumns && static_cast<qint64>(columns) * rowCount <= kMaxCells;
    if (byPosition) {
        auto indexOf = [&grid](int x) {
            const auto it = std::lower_bound(grid.begin(), grid.end(), x - kEdgeTolerance);
            return static_cast<int>(
                std::min<std::ptrdiff_t>(it - grid.begin(), static_cast<std::ptrdiff_t>(grid.size()) - 1));
        };
        for (auto &row : rows) {
            for (Placed &p : row) {
                p.column = indexOf(p.left);
                p.span = std::max(1, indexOf(p.right) - p.column);
            }
        }
    } else {
        // Edges that make no sense as a grid: one column per cell, as far as they go.
        size_t widest = 1;
        for (const auto &row : rows)
            widest = std::max(widest, row.size());
        columns = static_cast<int>(std::min<size_t>(widest, static_cast<size_t>(kMaxColumns)));
        if (static_cast<qint64>(columns) * rowCount > kMaxCells)
            columns = std::max(1, kMaxCells / std::max(1, rowCount));
        for (auto &row : rows) {
            for (size_t i = 0; i < row.size(); ++i) {
                row[i].column = static_cast<int>(std::min<size_t>(i, static_cast<size_t>(columns - 1)));
                row[i].span = 1;
            }
        }
    }
    if (rowCount <= 0 || columns <= 0 || static_cast<qint64>(columns) * rowCount > kMaxCells)
        return std::nullopt;

    // Vertical merges: a first cell takes the rows below that continue it.
    for (int r = 0; r < rowCount; ++r) {
        for (Placed &p : rows[static_cast<size_t>(r)]) {
            if (p.definition->verticalMerge != 1)
                continue;
            for (int below = r + 1; below < rowCount; ++below) {
                Placed *next = nullptr;
                for (Placed &other : rows[static_cast<size_t>(below)]) {
                    if (other.column == p.column && other.definition->verticalMerge == 2 && !other.absorbed)
                        next = &other;
                }
                if (!next)
                    break;
                next->absorbed = true;
                ++p.rowSpan;
            }
        }
    }

    RichTextModel::Table result;
    result.cells.reserve(cellCount);
    result.rows = rowCount;
    result.columns = columns;
    const RowDefinition &first = *table.front().definition;
    QTextTableFormat &tf = result.format;
    tf.setCellSpacing(0);
    tf.setBorderCollapse(true);
    const int padding = first.leftPadding >= 0 ? first.leftPadding : (first.gap >= 0 ? first.gap : 30);
    tf.setCellPadding(std::round(padding / kTwipsPerPx));
    // The table shows the first border a cell or the first row defines.
    const Border *border = nullptr;
    for (const auto &row : rows) {
        for (const Placed &p : row) {
            for (const Border &b : p.definition->border) {
                if (b.style >= 0 && !border)
                    border = &b;
            }
        }
    }
    if (!border) {
        for (const Border &b : first.border) {
            if (b.style >= 0 && !border)
                border = &b;
        }
    }
    if (border) {
        tf.setBorder(std::max(1.0, std::round(border->width / kTwipsPerPx)));
        tf.setBorderStyle(static_cast<QTextFrameFormat::BorderStyle>(border->style));
        tf.setBorderBrush(color(border->color, Qt::black));
    } else {
        tf.setBorder(0);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    }
    if (first.alignment == 1)
        tf.setAlignment(Qt::AlignHCenter);
    else if (first.alignment == 2)
        tf.setAlignment(Qt::AlignRight);
    int headers = 0;
    while (headers < static_cast<int>(table.size()) && table[static_cast<size_t>(headers)].definition->header)
        ++headers;
    if (headers > 0)
        tf.setHeaderRowCount(headers);
    if (first.widthUnit == 2 && first.width > 0) // fiftieths of a percent
        tf.setWidth(QTextLength(QTextLength::PercentageLength, qMin(100.0, first.width / 50.0)));
    else if (first.widthUnit == 3 && first.width > 0) // twips
        tf.setWidth(QTextLength(QTextLength::FixedLength, first.width / kTwipsPerPx));
    if (byPosition) {
        QList<QTextLength> widths;
        for (int i = 0; i < columns; ++i) {
            widths.append(QTextLength(QTextLength::FixedLength,
                                      (grid[static_cast<size_t>(i) + 1] - grid[static_cast<size_t>(i)]) / kTwipsPerPx));
        }
        // Widths the first row with a cell per column gives in percent or leaves to the layout.
        for (const auto &row : rows) {
            if (static_cast<int>(row.size()) != columns)
                continue;
            for (int i = 0; i < columns; ++i) {
                const CellDefinition &d = *row[static_cast<size_t>(i)].definition;
                if (d.widthUnit == 2 && d.width > 0)
                    widths[i] = QTextLength(QTextLength::PercentageLength, d.width / 50.0);
                else if (d.widthUnit == 1)
                    widths[i] = QTextLength(QTextLength::VariableLength, 0);
            }
            break;
        }
        tf.setColumnWidthConstraints(widths);
    }

    // Each cell takes its area of the grid if that is still free, else a single grid cell;
    // a cell that collides with another adds its paragraphs to that one.
    std::vector<char> taken(static_cast<size_t>(rowCount) * static_cast<size_t>(columns), 0);
    auto isFree = [&](int r0, int c0, int rs, int cs) {
        if (r0 + rs > rowCount || c0 + cs > columns)
            return false;
        for (int r = r0; r < r0 + rs; ++r)
            for (int c = c0; c < c0 + cs; ++c)
                if (taken[static_cast<size_t>(r) * columns + c])
                    return false;
        return true;
    };
    auto take = [&](int r0, int c0, int rs, int cs) {
        for (int r = r0; r < r0 + rs; ++r)
            for (int c = c0; c < c0 + cs; ++c)
                taken[static_cast<size_t>(r) * columns + c] = 1;
    };
    for (int r = 0; r < rowCount; ++r) {
        for (Placed &p : rows[static_cast<size_t>(r)]) {
            if (p.absorbed)
                continue;
            int span = std::min(p.span, columns - p.column);
            int rowSpan = std::min(p.rowSpan, rowCount - r);
            if (!isFree(r, p.column, rowSpan, span)) {
                span = rowSpan = 1;
                if (isFree(r, p.column, 1, 1))
                    take(r, p.column, 1, 1);
            } else {
                take(r, p.column, rowSpan, span);
            }
            RichTextModel::Cell cell;
            cell.row = r;
            cell.column = p.column;
            cell.rowSpan = rowSpan;
            cell.columnSpan = span;
            const QColor background =
                p.definition->background > 0 ? color(p.definition->background, QColor()) : QColor();
            const quint8 alignment = p.definition->verticalAlignment;
            if (background.isValid() || alignment == 1 || alignment == 2) {
                QTextTableCellFormat &format = cell.format.emplace();
                if (background.isValid())
                    format.setBackground(background);
                if (alignment == 1)
                    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                else if (alignment == 2)
                    format.setVerticalAlignment(QTextCharFormat::AlignBottom);
            }
            cell.paragraphs = std::move(*p.paragraphs);
            result.cells.push_back(std::move(cell));
        }
    }
    return result;
}

} // namespace qm
