#include "richtext/RtfCharacterFormatting.h"

#include "richtext/RichTextModel.h"
#include "richtext/RtfColorTable.h"
#include "richtext/RtfFontTable.h"

#include <QFont>

namespace qm {

namespace {

constexpr int kMaxHalfPoints = 3276;
// \up and \dn without a number raise or lower by 3 points.
constexpr int kDefaultShift = 6;

} // namespace

RtfCharacterFormatting::RtfCharacterFormatting(const RtfFontTable &fonts, const RtfColorTable &colors,
                                               const QStringList &links, RichTextModel &model)
    : m_fonts(fonts), m_colors(colors), m_links(links), m_model(model)
{
}

void RtfCharacterFormatting::apply(RtfCharacterAction action, int value, bool hasParam, int param, bool inFontTable,
                                   Properties &p)
{
    const bool on = !hasParam || param != 0;
    using A = RtfCharacterAction;
    switch (action) {
    case A::Plain: {
        const int link = p.link;
        p = Properties();
        p.link = link;
        break;
    }
    case A::Font:
        p.font = param;
        break;
    case A::Bold:
        p.bold = on;
        break;
    case A::Italic:
        p.italic = on;
        break;
    case A::Underline:
        p.underline = on ? static_cast<quint8>(value) : 0;
        break;
    case A::NoUnderline:
        p.underline = 0;
        break;
    case A::Strike:
        p.strike = on;
        break;
    case A::FontSize:
        p.halfPoints = hasParam ? qBound(1, param, kMaxHalfPoints) : 24;
        break;
    case A::Foreground:
        p.foreground = param;
        break;
    case A::Background:
        p.background = param > 0 ? param : -1;
        break;
    case A::Superscript:
        p.position = Raised;
        break;
    case A::Subscript:
        p.position = Lowered;
        break;
    case A::NoSuperSub:
        p.position = Baseline;
        break;
    // LibreOffice writes sub- and superscripts as text moved down or up by some half-points
    // ({\*\updnprop5800}\up6); the amount is left to the superscript and subscript styles.
    case A::Raise: {
        const int shift = hasParam ? param : kDefaultShift;
        p.position = shift > 0 ? Raised : shift < 0 ? Lowered : Baseline;
        break;
    }
    case A::Lower: {
        const int shift = hasParam ? param : kDefaultShift;
        p.position = shift > 0 ? Lowered : shift < 0 ? Raised : Baseline;
        break;
    }
    case A::Caps:
        p.caps = on;
        break;
    case A::SmallCaps:
        p.smallCaps = on;
        break;
    case A::Hidden:
        p.hidden = on;
        break;
    // Associated properties describe the text of one script; LibreOffice and Word give
    // Chinese text its font, size and weight through them after \dbch.
    case A::LatinScript:
        p.script = Latin;
        break;
    case A::RightToLeftScript:
        p.script = RightToLeft;
        break;
    case A::EastAsianScript:
        p.script = EastAsian;
        break;
    case A::AssociatedBold:
        if (p.script == EastAsian)
            p.bold = on;
        break;
    case A::AssociatedItalic:
        if (p.script == EastAsian)
            p.italic = on;
        break;
    case A::AssociatedUnderline:
        if (p.script == EastAsian)
            p.underline = on ? QTextCharFormat::SingleUnderline : 0;
        break;
    case A::AssociatedFontSize:
        if (p.script == EastAsian && hasParam)
            p.halfPoints = qBound(1, param, kMaxHalfPoints);
        break;
    case A::AssociatedFont:
        if (p.script == EastAsian && !inFontTable)
            p.font = param;
        break;
    }
}

int RtfCharacterFormatting::formatIndex(const Properties &properties)
{
    if (m_fontRevision != m_fonts.revision() || m_colorRevision != m_colors.revision()) {
        m_indexes.clear();
        m_fontRevision = m_fonts.revision();
        m_colorRevision = m_colors.revision();
    }
    const auto it = m_indexes.find(properties);
    if (it != m_indexes.end())
        return it->second;
    const int index = m_model.addCharFormat(format(properties));
    m_indexes.emplace(properties, index);
    return index;
}

QTextCharFormat RtfCharacterFormatting::format(const Properties &p) const
{
    QTextCharFormat f;
    const RtfFontTable::Font *font = m_fonts.font(p.font);
    if (font && !font->name.isEmpty())
        f.setFontFamilies(QStringList{font->name});
    f.setFontPointSize(qBound(1, p.halfPoints, kMaxHalfPoints) / 2.0);
    f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(p.italic);
    f.setUnderlineStyle(static_cast<QTextCharFormat::UnderlineStyle>(p.underline));
    f.setFontStrikeOut(p.strike);
    if (p.foreground >= 0) {
        const QColor color = m_colors.at(p.foreground);
        if (color.isValid())
            f.setForeground(color);
    }
    if (p.background >= 0) {
        const QColor color = m_colors.at(p.background);
        if (color.isValid())
            f.setBackground(color);
    }
    if (p.position == Raised)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (p.position == Lowered)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (p.caps)
        f.setFontCapitalization(QFont::AllUppercase);
    else if (p.smallCaps)
        f.setFontCapitalization(QFont::SmallCaps);
    if (p.link >= 0 && p.link < m_links.size()) {
        f.setAnchor(true);
        f.setAnchorHref(m_links[p.link]);
    }
    return f;
}

size_t RtfCharacterFormatting::Hash::operator()(const Properties &p) const
{
    size_t h = 0;
    for (int v : {p.font, p.halfPoints, p.foreground, p.background, p.link,
                  p.underline | p.position << 4 | p.script << 6 | p.bold << 8 | p.italic << 9 | p.strike << 10 |
                      p.hidden << 11 | p.caps << 12 | p.smallCaps << 13})
        h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
    return h;
}

} // namespace qm
