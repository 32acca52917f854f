#include "richtext/RtfKeywordTable.h"

#include "richtext/RtfPictureReader.h"

#include <QTextCharFormat>
#include <QTextFrameFormat>
#include <QTextListFormat>

#include <unordered_map>

namespace qm {

namespace {

using Keyword = RtfKeywordTable::Keyword;

struct Entry {
    std::string_view word;
    Keyword keyword;
};

constexpr Keyword destination(RtfDestinationAction a)
{
    return {RtfFamily::Destination, static_cast<quint8>(a)};
}

constexpr Keyword document(RtfDocumentAction a, int value = 0)
{
    return {RtfFamily::Document, static_cast<quint8>(a), static_cast<qint16>(value)};
}

constexpr Keyword character(RtfCharacterAction a, int value = 0)
{
    return {RtfFamily::Character, static_cast<quint8>(a), static_cast<qint16>(value)};
}

constexpr Keyword paragraph(RtfParagraphAction a, int value = 0)
{
    return {RtfFamily::Paragraph, static_cast<quint8>(a), static_cast<qint16>(value)};
}

constexpr Keyword text(RtfTextAction a, int value = 0)
{
    return {RtfFamily::Text, static_cast<quint8>(a), static_cast<qint16>(value)};
}

constexpr Keyword symbol(char16_t c)
{
    return {RtfFamily::Text, static_cast<quint8>(RtfTextAction::Symbol), static_cast<qint16>(c)};
}

constexpr Keyword table(RtfTableAction a, int value = 0)
{
    return {RtfFamily::Table, static_cast<quint8>(a), static_cast<qint16>(value)};
}

constexpr Keyword border(RtfBorderAction a, int value = 0)
{
    return {RtfFamily::Border, static_cast<quint8>(a), static_cast<qint16>(value)};
}

constexpr Keyword picture(RtfPictureAction a, int value = 0)
{
    return {RtfFamily::Picture, static_cast<quint8>(a), static_cast<qint16>(value)};
}

constexpr Keyword list(RtfListAction a, int value = 0)
{
    return {RtfFamily::List, static_cast<quint8>(a), static_cast<qint16>(value)};
}

using D = RtfDestinationAction;
using C = RtfCharacterAction;
using P = RtfParagraphAction;
using T = RtfTableAction;
using B = RtfBorderAction;

// Words that do nothing here (\ansi, \trpaddr, \levelstartat, ...) are left out: an
// unknown word is ignored just the same.
const Entry kEntries[] = {
    // destinations
    {"rtf", destination(D::Document)},
    {"fonttbl", destination(D::FontTable)},
    {"colortbl", destination(D::ColorTable)},
    {"pict", destination(D::Picture)},
    {"shppict", destination(D::Container)},
    {"shp", destination(D::Container)},
    {"shpinst", destination(D::Container)},
    {"sp", destination(D::Container)},
    {"sv", destination(D::Container)},
    {"object", destination(D::Container)},
    {"result", destination(D::ObjectResult)},
    {"field", destination(D::Field)},
    {"fldinst", destination(D::FieldInstruction)},
    {"fldrslt", destination(D::FieldResult)},
    {"listtable", destination(D::ListTable)},
    {"list", destination(D::List)},
    {"listlevel", destination(D::ListLevel)},
    {"leveltext", destination(D::LevelText)},
    {"listoverridetable", destination(D::ListOverrideTable)},
    {"listoverride", destination(D::ListOverride)},
    {"pn", destination(D::ParagraphNumbering)},
    {"upr", destination(D::UnicodeAlternative)},
    {"ud", destination(D::UnicodeText)},
    {"stylesheet", destination(D::Skipped)},
    {"info", destination(D::Skipped)},
    {"header", destination(D::Skipped)},
    {"headerl", destination(D::Skipped)},
    {"headerr", destination(D::Skipped)},
    {"headerf", destination(D::Skipped)},
    {"footer", destination(D::Skipped)},
    {"footerl", destination(D::Skipped)},
    {"footerr", destination(D::Skipped)},
    {"footerf", destination(D::Skipped)},
    {"footnote", destination(D::Skipped)},
    {"annotation", destination(D::Skipped)},
    {"nonshppict", destination(D::Skipped)},
    {"shprslt", destination(D::Skipped)},
    {"shptxt", destination(D::Skipped)},
    {"sn", destination(D::Skipped)},
    {"objdata", destination(D::Skipped)},
    {"nonesttables", destination(D::Skipped)},
    {"xe", destination(D::Skipped)},
    {"tc", destination(D::Skipped)},
    {"txe", destination(D::Skipped)},
    {"listtext", destination(D::Skipped)},
    {"pntext", destination(D::Skipped)},
    {"pntxta", destination(D::Skipped)},
    {"pntxtb", destination(D::Skipped)},
    {"levelnumbers", destination(D::Skipped)},
    {"listname", destination(D::Skipped)},
    {"lfolevel", destination(D::Skipped)},
    {"revtbl", destination(D::Skipped)},
    {"rsidtbl", destination(D::Skipped)},
    {"filetbl", destination(D::Skipped)},
    {"themedata", destination(D::Skipped)},
    {"colorschememapping", destination(D::Skipped)},
    {"latentstyles", destination(D::Skipped)},
    {"datastore", destination(D::Skipped)},
    {"xmlnstbl", destination(D::Skipped)},
    {"generator", destination(D::Skipped)},
    {"picprop", destination(D::Skipped)},
    {"blipuid", destination(D::Skipped)},
    {"bkmkstart", destination(D::Skipped)},
    {"bkmkend", destination(D::Skipped)},
    {"pgdsctbl", destination(D::Skipped)},
    {"do", destination(D::Skipped)},
    {"fldtype", destination(D::Skipped)},
    {"datafield", destination(D::Skipped)},
    {"template", destination(D::Skipped)},
    {"docvar", destination(D::Skipped)},
    {"falt", destination(D::Skipped)},
    {"panose", destination(D::Skipped)},
    {"atnid", destination(D::Skipped)},
    {"atnauthor", destination(D::Skipped)},
    {"atnref", destination(D::Skipped)},
    {"atrfstart", destination(D::Skipped)},
    {"atrfend", destination(D::Skipped)},
    {"ftnsep", destination(D::Skipped)},
    {"ftnsepc", destination(D::Skipped)},
    {"ftncn", destination(D::Skipped)},
    {"aftnsep", destination(D::Skipped)},
    {"aftnsepc", destination(D::Skipped)},
    {"aftncn", destination(D::Skipped)},
    {"listpicture", destination(D::Skipped)},
    {"private", destination(D::Skipped)},
    {"comment", destination(D::Skipped)},
    {"mmathPr", destination(D::Skipped)},
    {"defchp", destination(D::Skipped)},
    {"defpap", destination(D::Skipped)},
    {"userprops", destination(D::Skipped)},
    {"wgrffmtfilter", destination(D::Skipped)},
    {"passwordhash", destination(D::Skipped)},
    {"xmlopen", destination(D::Skipped)},
    {"xmlclose", destination(D::Skipped)},
    {"ffdeftext", destination(D::Skipped)},
    {"formfield", destination(D::Skipped)},
    {"fchars", destination(D::Skipped)},
    {"lchars", destination(D::Skipped)},

    // document: code pages, font and colour tables
    {"mac", document(RtfDocumentAction::CodePage, 10000)},
    {"pc", document(RtfDocumentAction::CodePage, 437)},
    {"pca", document(RtfDocumentAction::CodePage, 850)},
    {"ansicpg", document(RtfDocumentAction::AnsiCodePage)},
    {"deff", document(RtfDocumentAction::DefaultFont)},
    {"fcharset", document(RtfDocumentAction::FontCharset)},
    {"cpg", document(RtfDocumentAction::FontCodePage)},
    {"red", document(RtfDocumentAction::Red)},
    {"green", document(RtfDocumentAction::Green)},
    {"blue", document(RtfDocumentAction::Blue)},

    // characters
    {"plain", character(C::Plain)},
    {"f", character(C::Font)},
    {"b", character(C::Bold)},
    {"i", character(C::Italic)},
    {"ul", character(C::Underline, QTextCharFormat::SingleUnderline)},
    {"uldb", character(C::Underline, QTextCharFormat::SingleUnderline)},
    {"ulth", character(C::Underline, QTextCharFormat::SingleUnderline)},
    {"ulw", character(C::Underline, QTextCharFormat::SingleUnderline)},
    {"ulthd", character(C::Underline, QTextCharFormat::SingleUnderline)},
    {"ulthdash", character(C::Underline, QTextCharFormat::SingleUnderline)},
    {"ulthldash", character(C::Underline, QTextCharFormat::SingleUnderline)},
    {"ulldash", character(C::Underline, QTextCharFormat::SingleUnderline)},
    {"uld", character(C::Underline, QTextCharFormat::DotLine)},
    {"ulthdashd", character(C::Underline, QTextCharFormat::DashDotLine)},
    {"uldash", character(C::Underline, QTextCharFormat::DashUnderline)},
    {"uldashd", character(C::Underline, QTextCharFormat::DashDotLine)},
    {"uldashdd", character(C::Underline, QTextCharFormat::DashDotDotLine)},
    {"ulthdashdd", character(C::Underline, QTextCharFormat::DashDotDotLine)},
    {"ulwave", character(C::Underline, QTextCharFormat::WaveUnderline)},
    {"ulhwave", character(C::Underline, QTextCharFormat::WaveUnderline)},
    {"ululdbwave", character(C::Underline, QTextCharFormat::WaveUnderline)},
    {"ulnone", character(C::NoUnderline)},
    {"strike", character(C::Strike)},
    {"striked", character(C::Strike)},
    {"fs", character(C::FontSize)},
    {"cf", character(C::Foreground)},
    {"cb", character(C::Background)},
    {"highlight", character(C::Background)},
    {"chcbpat", character(C::Background)},
    {"super", character(C::Superscript)},
    {"sub", character(C::Subscript)},
    {"nosupersub", character(C::NoSuperSub)},
    {"up", character(C::Raise)},
    {"dn", character(C::Lower)},
    {"caps", character(C::Caps)},
    {"scaps", character(C::SmallCaps)},
    {"v", character(C::Hidden)},
    {"ltrch", character(C::LatinScript)},
    {"loch", character(C::LatinScript)},
    {"hich", character(C::LatinScript)},
    {"rtlch", character(C::RightToLeftScript)},
    {"dbch", character(C::EastAsianScript)},
    {"ab", character(C::AssociatedBold)},
    {"ai", character(C::AssociatedItalic)},
    {"aul", character(C::AssociatedUnderline)},
    {"afs", character(C::AssociatedFontSize)},
    {"af", character(C::AssociatedFont)},

    // paragraphs
    {"pard", paragraph(P::Reset)},
    {"ql", paragraph(P::Align, 0)},
    {"qc", paragraph(P::Align, 1)},
    {"qr", paragraph(P::Align, 2)},
    {"qj", paragraph(P::Align, 3)},
    {"qd", paragraph(P::Align, 3)},
    {"li", paragraph(P::LeftIndent)},
    {"ri", paragraph(P::RightIndent)},
    {"fi", paragraph(P::FirstLineIndent)},
    {"sb", paragraph(P::SpaceBefore)},
    {"sa", paragraph(P::SpaceAfter)},
    {"sl", paragraph(P::LineSpacing)},
    {"slmult", paragraph(P::LineSpacingMultiple)},
    {"cbpat", paragraph(P::Shading)},
    {"intbl", paragraph(P::InTable)},
    {"ls", paragraph(P::ListOverride)},
    {"ilvl", paragraph(P::ListLevel)},
    {"pagebb", paragraph(P::PageBreakBefore)},

    // breaks and symbols
    {"par", text(RtfTextAction::ParagraphEnd)},
    {"sect", text(RtfTextAction::ParagraphEnd)},
    {"page", text(RtfTextAction::PageBreak)},
    {"line", symbol(0x2028)},
    {"tab", symbol(u'\t')},
    {"emdash", symbol(0x2014)},
    {"endash", symbol(0x2013)},
    {"bullet", symbol(0x2022)},
    {"lquote", symbol(0x2018)},
    {"rquote", symbol(0x2019)},
    {"ldblquote", symbol(0x201C)},
    {"rdblquote", symbol(0x201D)},
    {"emspace", symbol(0x2003)},
    {"enspace", symbol(0x2002)},
    {"qmspace", symbol(0x2005)},
    {"zwj", symbol(0x200D)},
    {"zwnj", symbol(0x200C)},
    {"bin", text(RtfTextAction::Binary)},
    {"uc", text(RtfTextAction::UnicodeSkipCount)},

    // tables
    {"trowd", table(T::RowDefaults)},
    {"trgaph", table(T::CellGap)},
    {"trleft", table(T::RowLeft)},
    {"trql", table(T::RowAlign, 0)},
    {"trqc", table(T::RowAlign, 1)},
    {"trqr", table(T::RowAlign, 2)},
    {"trhdr", table(T::HeaderRow)},
    {"trpaddl", table(T::LeftPadding)},
    {"trftsWidth", table(T::RowWidthUnit)},
    {"trwWidth", table(T::RowWidth)},
    {"cellx", table(T::CellRight)},
    {"clcbpat", table(T::CellShading)},
    {"clvmgf", table(T::VerticalMergeFirst)},
    {"clvmrg", table(T::VerticalMergeNext)},
    {"clmgf", table(T::MergeFirst)},
    {"clmrg", table(T::MergeNext)},
    {"clvertalt", table(T::CellVerticalAlign, 0)},
    {"clvertalc", table(T::CellVerticalAlign, 1)},
    {"clvertalb", table(T::CellVerticalAlign, 2)},
    {"clftsWidth", table(T::CellWidthUnit)},
    {"clwWidth", table(T::CellWidth)},
    {"cell", table(T::CellEnd)},
    {"row", table(T::RowEnd)},
    {"nestcell", table(T::NestedCellEnd)},
    {"nestrow", table(T::NestedCellEnd)},

    // borders
    {"clbrdrt", border(B::CellSide, 0)},
    {"clbrdrl", border(B::CellSide, 1)},
    {"clbrdrb", border(B::CellSide, 2)},
    {"clbrdrr", border(B::CellSide, 3)},
    {"trbrdrt", border(B::RowSide, 0)},
    {"trbrdrl", border(B::RowSide, 1)},
    {"trbrdrb", border(B::RowSide, 2)},
    {"trbrdrr", border(B::RowSide, 3)},
    {"trbrdrh", border(B::RowSide, 4)},
    {"trbrdrv", border(B::RowSide, 5)},
    {"brdrb", border(B::ParagraphRule)},
    {"brdrt", border(B::ParagraphSide)},
    {"brdrl", border(B::ParagraphSide)},
    {"brdrr", border(B::ParagraphSide)},
    {"brdrbtw", border(B::ParagraphSide)},
    {"brdrbar", border(B::ParagraphSide)},
    {"box", border(B::ParagraphSide)},
    {"chbrdr", border(B::ParagraphSide)},
    {"brdrs", border(B::Style, QTextFrameFormat::BorderStyle_Solid)},
    {"brdrth", border(B::Style, QTextFrameFormat::BorderStyle_Solid)},
    {"brdrsh", border(B::Style, QTextFrameFormat::BorderStyle_Solid)},
    {"brdrhair", border(B::Style, QTextFrameFormat::BorderStyle_Solid)},
    {"brdrsingle", border(B::Style, QTextFrameFormat::BorderStyle_Solid)},
    {"brdrdb", border(B::Style, QTextFrameFormat::BorderStyle_Double)},
    {"brdrtriple", border(B::Style, QTextFrameFormat::BorderStyle_Double)},
    {"brdrdot", border(B::Style, QTextFrameFormat::BorderStyle_Dotted)},
    {"brdrdash", border(B::Style, QTextFrameFormat::BorderStyle_Dashed)},
    {"brdrdashsm", border(B::Style, QTextFrameFormat::BorderStyle_Dashed)},
    {"brdrdashd", border(B::Style, QTextFrameFormat::BorderStyle_DotDash)},
    {"brdrdashdd", border(B::Style, QTextFrameFormat::BorderStyle_DotDotDash)},
    {"brdrinset", border(B::Style, QTextFrameFormat::BorderStyle_Inset)},
    {"brdroutset", border(B::Style, QTextFrameFormat::BorderStyle_Outset)},
    {"brdrengrave", border(B::Style, QTextFrameFormat::BorderStyle_Groove)},
    {"brdremboss", border(B::Style, QTextFrameFormat::BorderStyle_Ridge)},
    {"brdrnone", border(B::None)},
    {"brdrnil", border(B::None)},
    {"brdrtbl", border(B::None)},
    {"brdrw", border(B::Width)},
    {"brdrcf", border(B::Color)},

    // pictures
    {"pngblip", picture(RtfPictureAction::Format, RtfPictureReader::Png)},
    {"jpegblip", picture(RtfPictureAction::Format, RtfPictureReader::Jpeg)},
    {"dibitmap", picture(RtfPictureAction::Format, RtfPictureReader::Dib)},
    {"wmetafile", picture(RtfPictureAction::Format, RtfPictureReader::Unsupported)},
    {"emfblip", picture(RtfPictureAction::Format, RtfPictureReader::Unsupported)},
    {"macpict", picture(RtfPictureAction::Format, RtfPictureReader::Unsupported)},
    {"pmmetafile", picture(RtfPictureAction::Format, RtfPictureReader::Unsupported)},
    {"wbitmap", picture(RtfPictureAction::Format, RtfPictureReader::Unsupported)},
    {"picw", picture(RtfPictureAction::Width)},
    {"pich", picture(RtfPictureAction::Height)},
    {"picwgoal", picture(RtfPictureAction::GoalWidth)},
    {"pichgoal", picture(RtfPictureAction::GoalHeight)},
    {"picscalex", picture(RtfPictureAction::ScaleX)},
    {"picscaley", picture(RtfPictureAction::ScaleY)},

    // lists
    {"levelnfc", list(RtfListAction::LevelNumberFormat)},
    {"levelnfcn", list(RtfListAction::LevelNumberFormat)},
    {"listid", list(RtfListAction::ListId)},
    {"pnlvlblt", list(RtfListAction::Numbering, QTextListFormat::ListDisc)},
    {"pnlvlbody", list(RtfListAction::Numbering, QTextListFormat::ListDecimal)},
    {"pnlvlcont", list(RtfListAction::Numbering, QTextListFormat::ListDecimal)},
    {"pndec", list(RtfListAction::Numbering, QTextListFormat::ListDecimal)},
    {"pnucltr", list(RtfListAction::Numbering, QTextListFormat::ListUpperAlpha)},
    {"pnlcltr", list(RtfListAction::Numbering, QTextListFormat::ListLowerAlpha)},
    {"pnucrm", list(RtfListAction::Numbering, QTextListFormat::ListUpperRoman)},
    {"pnlcrm", list(RtfListAction::Numbering, QTextListFormat::ListLowerRoman)},
};

} // namespace

const RtfKeywordTable::Keyword *RtfKeywordTable::find(std::string_view word)
{
    static const std::unordered_map<std::string_view, RtfKeywordTable::Keyword> map = [] {
        std::unordered_map<std::string_view, RtfKeywordTable::Keyword> m;
        m.reserve(std::size(kEntries));
        for (const Entry &e : kEntries)
            m.emplace(e.word, e.keyword);
        return m;
    }();
    const auto it = map.find(word);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace qm
