#pragma once

#include <QtGlobal>

#include <string_view>

namespace qm {

// The families of RTF control words. The reader hands each family to its own handler;
// within a family, the action says what the word does and the value carries what the
// table knows beyond that (a border or underline style, the character a symbol stands for).
enum class RtfFamily : quint8 {
    Destination, // opens a destination: font table, picture, field, list table, ...
    Document,    // code page, font and colour table entries
    Character,   // character formatting
    Paragraph,   // paragraph formatting
    Text,        // breaks and symbols: \par, \line, \tab, \emdash, \bin, \uc ...
    Table,       // row and cell definitions, cell and row ends
    Border,      // borders of cells, rows and paragraphs
    Picture,     // picture format and size
    List,        // list table entries and old-style paragraph numbering
};

enum class RtfDestinationAction : quint8 {
    Document, // \rtf
    FontTable,
    ColorTable,
    Picture,
    Container, // shapes and objects: their text is dropped, their pictures are kept
    ObjectResult,
    Field,
    FieldInstruction,
    FieldResult,
    ListTable,
    List,
    ListLevel,
    LevelText,
    ListOverrideTable,
    ListOverride,
    ParagraphNumbering, // \pn
    UnicodeAlternative, // \upr: its first part is the ANSI text, dropped
    UnicodeText,        // \ud: the Unicode text inside \upr
    Skipped,            // header, footer, style sheet, information, ...
};

enum class RtfDocumentAction : quint8 {
    CodePage, // \ansi \mac \pc \pca: the value is the code page
    AnsiCodePage,
    DefaultFont,
    FontCharset,
    FontCodePage,
    Red,
    Green,
    Blue,
};

enum class RtfCharacterAction : quint8 {
    Plain,
    Font,
    Bold,
    Italic,
    Underline, // the value is the QTextCharFormat::UnderlineStyle
    NoUnderline,
    Strike,
    FontSize,
    Foreground,
    Background,
    Superscript,
    Subscript,
    NoSuperSub,
    Raise, // \up: raised text, read as superscript
    Lower, // \dn: lowered text, read as subscript
    Caps,
    SmallCaps,
    Hidden,
    // Which script the associated properties below describe.
    LatinScript,
    RightToLeftScript,
    EastAsianScript,
    AssociatedBold,
    AssociatedItalic,
    AssociatedUnderline,
    AssociatedFontSize,
    AssociatedFont,
};

enum class RtfParagraphAction : quint8 {
    Reset, // \pard
    Align, // the value is 0 left, 1 centre, 2 right, 3 justify
    LeftIndent,
    RightIndent,
    FirstLineIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineSpacingMultiple,
    Shading,
    InTable,
    ListOverride, // \ls
    ListLevel,    // \ilvl
    PageBreakBefore,
};

enum class RtfTextAction : quint8 {
    ParagraphEnd, // \par \sect
    PageBreak,
    Symbol,           // the value is the UTF-16 code unit
    Binary,           // \bin
    UnicodeSkipCount, // \uc
};

enum class RtfTableAction : quint8 {
    RowDefaults, // \trowd
    CellGap,
    RowLeft,
    RowAlign, // the value is 0 left, 1 centre, 2 right
    HeaderRow,
    LeftPadding,
    RowWidthUnit,
    RowWidth,
    CellRight, // \cellx
    CellShading,
    VerticalMergeFirst,
    VerticalMergeNext,
    MergeFirst,
    MergeNext,
    CellVerticalAlign, // the value is 0 top, 1 centre, 2 bottom
    CellWidthUnit,
    CellWidth,
    CellEnd,
    RowEnd,
    NestedCellEnd, // \nestcell \nestrow: nested tables are read as paragraphs of the outer cell
};

enum class RtfBorderAction : quint8 {
    CellSide,      // the value is 0 top, 1 left, 2 bottom, 3 right
    RowSide,       // the value is 0 top, 1 left, 2 bottom, 3 right, 4 inside horizontal, 5 inside vertical
    ParagraphRule, // \brdrb: a bottom border under an empty paragraph is a horizontal rule
    ParagraphSide,
    Style, // the value is the QTextFrameFormat::BorderStyle
    None,
    Width,
    Color,
};

enum class RtfPictureAction : quint8 {
    Format, // the value is an RtfPictureReader::Format
    Width,
    Height,
    GoalWidth,
    GoalHeight,
    ScaleX,
    ScaleY,
};

enum class RtfListAction : quint8 {
    LevelNumberFormat,
    ListId,
    Numbering, // \pnlvlblt, \pndec, ...: the value is the QTextListFormat::Style
};

// Control word -> family, action and value, for every word the reader understands.
class RtfKeywordTable {
public:
    struct Keyword {
        RtfFamily family;
        quint8 action; // the family's action enum
        qint16 value = 0;
    };

    // The entry of a control word, or nullptr when the reader does not know it.
    static const Keyword *find(std::string_view word);
};

} // namespace qm
