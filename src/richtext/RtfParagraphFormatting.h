#pragma once

#include "richtext/RtfKeywordTable.h"

#include <QTextFormat>

#include <map>
#include <tuple>
#include <unordered_map>

namespace qm {

class RichTextModel;
class RtfColorTable;
class RtfListTable;

// Paragraph formatting: the properties a group sets (\qc, \li, \sl, \ls ...) and the
// block and list formats they stand for, entered once per distinct look into the model.
class RtfParagraphFormatting {
public:
    enum Alignment : quint8 { Left, Center, Right, Justify };

    // Lengths in twips.
    struct Properties {
        int leftIndent = 0, rightIndent = 0, firstLineIndent = 0;
        int spaceBefore = 0, spaceAfter = 0, lineSpacing = 0;
        int shading = -1;     // colour index
        int listOverride = 0; // \ls
        int listLevel = 0;    // \ilvl
        int numbering = 0;    // old-style \pn numbering: a QTextListFormat::Style
        Alignment alignment = Left;
        bool lineSpacingMultiple = false, inTable = false, pageBreakBefore = false, bottomBorder = false;
        bool operator==(const Properties &) const = default;
    };

    // indentWidth is the target document's: list items are indented by it per level.
    RtfParagraphFormatting(const RtfColorTable &colors, const RtfListTable &lists, double indentWidth,
                           RichTextModel &model);

    static void apply(RtfParagraphAction action, int value, bool hasParam, int param, Properties &properties);

    // The model's index of the format of a paragraph that ended with properties; empty
    // when it holds no text (a bottom border under it is a horizontal rule then).
    int formatIndex(const Properties &properties, bool pageBreak, bool empty);

private:
    struct Key {
        Properties properties;
        bool pageBreak, rule;
        bool operator==(const Key &) const = default;
    };
    struct Hash {
        size_t operator()(const Key &key) const;
    };
    using ListKey = std::tuple<int, int, int>;

    QTextBlockFormat blockFormat(const Key &key, int listIndent) const;
    int listIndex(const Properties &properties, int *indent);

    const RtfColorTable &m_colors;
    const RtfListTable &m_lists;
    double m_indentWidth;
    RichTextModel &m_model;
    std::unordered_map<Key, int, Hash> m_indexes;
    std::map<ListKey, int> m_listIndexes;
    int m_colorRevision = -1;
};

} // namespace qm
