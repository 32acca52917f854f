#pragma once

#include "richtext/RichTextModel.h"
#include "richtext/RtfKeywordTable.h"

#include <memory>
#include <optional>
#include <vector>

namespace qm {

class RtfColorTable;

// Tables as RTF writes them: each row repeats its definition (\trowd, cell right edges
// \cellxN, borders, merges), then the cells' paragraphs end with \cell and the row with
// \row. The builder collects rows until the table ends and lays them out on a grid of
// columns from the cells' edges.
class RtfTableBuilder {
public:
    static constexpr int kMaxColumns = 64;
    static constexpr int kMaxCells = 100000;

    explicit RtfTableBuilder(const RtfColorTable &colors);

    void apply(RtfTableAction action, int value, int param);
    void applyBorder(RtfBorderAction action, int value, int param);

    // The paragraphs of the cell being read.
    void addParagraph(RichTextModel::Paragraph &&paragraph);
    void endCell();
    void endRow();
    bool hasRows() const { return !m_rows.empty() || !m_rowCells.empty() || !m_cell.empty(); }
    // The table read so far, laid out; nothing when it holds no rows. A table that grows
    // past kMaxCells is cut there: the rows before become a table of their own.
    std::optional<RichTextModel::Table> takeTable();
    std::optional<RichTextModel::Table> takeFullTable();

private:
    struct Border {
        int style = -1; // QTextFrameFormat::BorderStyle, -1 none
        int width = 0;  // twips
        int color = -1;
        bool operator==(const Border &) const = default;
    };

    struct CellDefinition {
        int right = 0;
        Border border[4]; // top, left, bottom, right
        int background = -1;
        int widthUnit = 0, width = 0;
        quint8 verticalMerge = 0, merge = 0, verticalAlignment = 0; // merges: 1 first, 2 continued
        bool operator==(const CellDefinition &) const = default;
    };

    struct RowDefinition {
        std::vector<CellDefinition> cells;
        int left = 0, gap = -1, leftPadding = -1;
        int widthUnit = 0, width = 0;
        Border border[6]; // top, left, bottom, right, inside horizontal, inside vertical
        quint8 alignment = 0;
        bool header = false;
        bool operator==(const RowDefinition &) const = default;
    };

    struct Row {
        std::vector<std::vector<RichTextModel::Paragraph>> cells;
        // Rows mostly repeat the definition of the row before: they share it.
        std::shared_ptr<const RowDefinition> definition;
    };

    // A cell placed on the grid.
    struct Placed {
        std::vector<RichTextModel::Paragraph> *paragraphs;
        const CellDefinition *definition;
        int left, right;
        int column = 0, span = 1, rowSpan = 1;
        bool absorbed = false; // continues a vertically merged cell above
    };

    Border *borderTarget();
    std::optional<RichTextModel::Table> layOut(std::vector<Row> &rows) const;
    QColor color(int index, const QColor &fallback) const;

    const RtfColorTable &m_colors;
    RowDefinition m_rowDefinition;
    CellDefinition m_cellDefinition;
    enum class Target : quint8 { None, Paragraph, Cell, Row } m_target = Target::None;
    int m_targetSide = 0;
    Border m_paragraphBorder; // read and dropped: paragraphs show no borders

    std::vector<RichTextModel::Paragraph> m_cell;
    std::vector<std::vector<RichTextModel::Paragraph>> m_rowCells;
    std::vector<Row> m_rows;
    std::shared_ptr<const RowDefinition> m_lastDefinition;
    size_t m_cellCount = 0;
    std::vector<Row> m_fullRows; // a table cut at kMaxCells, waiting to be taken
};

} // namespace qm
