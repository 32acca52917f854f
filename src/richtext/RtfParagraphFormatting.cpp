#include "richtext/RtfParagraphFormatting.h"

#include "richtext/RichTextModel.h"
#include "richtext/RtfColorTable.h"
#include "richtext/RtfListTable.h"

#include <QTextListFormat>

#include <cmath>

namespace qm {

namespace {

constexpr double kTwipsPerPx = 15.0;
constexpr int kMaxTwips = 31680; // 22 inches, Word's own limit

int clampTwips(int v)
{
    return qBound(-kMaxTwips, v, kMaxTwips);
}

} // namespace

RtfParagraphFormatting::RtfParagraphFormatting(const RtfColorTable &colors, const RtfListTable &lists,
                                               double indentWidth, RichTextModel &model)
    : m_colors(colors), m_lists(lists), m_indentWidth(indentWidth), m_model(model)
{
}

void RtfParagraphFormatting::apply(RtfParagraphAction action, int value, bool hasParam, int param, Properties &p)
{
    const bool on = !hasParam || param != 0;
    using A = RtfParagraphAction;
    switch (action) {
    case A::Reset:
        p = Properties();
        break;
    case A::Align:
        p.alignment = static_cast<Alignment>(value);
        break;
    case A::LeftIndent:
        p.leftIndent = clampTwips(param);
        break;
    case A::RightIndent:
        p.rightIndent = clampTwips(param);
        break;
    case A::FirstLineIndent:
        p.firstLineIndent = clampTwips(param);
        break;
    case A::SpaceBefore:
        p.spaceBefore = clampTwips(param);
        break;
    case A::SpaceAfter:
        p.spaceAfter = clampTwips(param);
        break;
    case A::LineSpacing:
        p.lineSpacing = clampTwips(param);
        break;
    case A::LineSpacingMultiple:
        p.lineSpacingMultiple = param != 0;
        break;
    case A::Shading:
        p.shading = param;
        break;
    case A::InTable:
        p.inTable = on;
        break;
    case A::ListOverride:
        p.listOverride = param;
        break;
    case A::ListLevel:
        p.listLevel = qBound(0, param, RtfListTable::kMaxLevels - 1);
        break;
    case A::PageBreakBefore:
        p.pageBreakBefore = on;
        break;
    }
}

int RtfParagraphFormatting::formatIndex(const Properties &properties, bool pageBreak, bool empty)
{
    if (m_colorRevision != m_colors.revision()) {
        m_indexes.clear();
        m_colorRevision = m_colors.revision();
    }
    const Key key{properties, pageBreak, properties.bottomBorder && empty};
    const auto it = m_indexes.find(key);
    if (it != m_indexes.end())
        return it->second;
    RichTextModel::ParagraphFormat format;
    int listIndent = 0;
    format.list = listIndex(properties, &listIndent);
    format.block = blockFormat(key, listIndent);
    format.own = !(properties == Properties());
    const int index = m_model.addParagraphFormat(format);
    m_indexes.emplace(key, index);
    return index;
}

// The list a paragraph belongs to: paragraphs with the same \ls and \ilvl (or the same
// \pn style) are items of one list until a table comes between them. The list looks as
// the list table says when its first item is read.
int RtfParagraphFormatting::listIndex(const Properties &p, int *indent)
{
    ListKey key;
    QTextListFormat format;
    if (p.listOverride > 0) {
        format = m_lists.format(p.listOverride, p.listLevel);
        format.setIndent(p.listLevel + 1);
        key = {0, p.listOverride, p.listLevel};
    } else if (p.numbering != 0) {
        format.setStyle(static_cast<QTextListFormat::Style>(p.numbering));
        format.setIndent(1);
        key = {1, p.numbering, 0};
    } else {
        return -1;
    }
    *indent = format.indent();
    const auto it = m_listIndexes.find(key);
    if (it != m_listIndexes.end())
        return it->second;
    const int index = m_model.addList(format);
    m_listIndexes.emplace(key, index);
    return index;
}

QTextBlockFormat RtfParagraphFormatting::blockFormat(const Key &key, int listIndent) const
{
    const Properties &p = key.properties;
    QTextBlockFormat f;
    switch (p.alignment) {
    case Center:
        f.setAlignment(Qt::AlignHCenter);
        break;
    case Right:
        f.setAlignment(Qt::AlignRight);
        break;
    case Justify:
        f.setAlignment(Qt::AlignJustify);
        break;
    case Left:
        f.setAlignment(Qt::AlignLeft);
        break;
    }
    double left = p.leftIndent / kTwipsPerPx;
    double first = p.firstLineIndent / kTwipsPerPx;
    if (listIndent > 0) {
        // The list indents its items; what the file indents beyond that stays.
        left -= listIndent * m_indentWidth;
        if (left < 20)
            left = 0;
        first = 0;
    }
    if (left != 0)
        f.setLeftMargin(left);
    if (p.rightIndent)
        f.setRightMargin(p.rightIndent / kTwipsPerPx);
    if (first != 0)
        f.setTextIndent(first);
    if (p.spaceBefore)
        f.setTopMargin(p.spaceBefore / kTwipsPerPx);
    if (p.spaceAfter)
        f.setBottomMargin(p.spaceAfter / kTwipsPerPx);
    if (p.lineSpacing != 0) {
        if (p.lineSpacingMultiple)
            f.setLineHeight(qBound(10.0, std::round(std::abs(p.lineSpacing) * 100.0 / 240.0), 1000.0),
                            QTextBlockFormat::ProportionalHeight);
        else if (p.lineSpacing > 0)
            f.setLineHeight(p.lineSpacing / kTwipsPerPx, QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(-p.lineSpacing / kTwipsPerPx, QTextBlockFormat::FixedHeight);
    }
    if (p.shading > 0) {
        const QColor color = m_colors.at(p.shading);
        if (color.isValid())
            f.setBackground(color);
    }
    if (key.pageBreak)
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (key.rule)
        f.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    return f;
}

size_t RtfParagraphFormatting::Hash::operator()(const Key &key) const
{
    const Properties &p = key.properties;
    size_t h = 0;
    for (int v : {p.leftIndent, p.rightIndent, p.firstLineIndent, p.spaceBefore, p.spaceAfter, p.lineSpacing, p.shading,
                  p.listOverride, p.listLevel, p.numbering,
                  p.alignment | p.lineSpacingMultiple << 2 | p.inTable << 3 | p.pageBreakBefore << 4 |
                      p.bottomBorder << 5 | key.pageBreak << 6 | key.rule << 7})
        h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
    return h;
}

} // namespace qm
