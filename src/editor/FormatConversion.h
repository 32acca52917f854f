#pragma once

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <optional>

class QTextCursor;

namespace qm {

// The editor's commands change a document by conversions: each command names a
// conversion by its number, and every paragraph or run of text it touches gets a
// converted copy of its own format. Qt's documents keep one shared copy of equal formats,
// so a conversion that yields a format the document already has reuses it.

// Paragraph conversions.
enum class ParagraphConversion : int {
    Alignment = 1,     // the alignment of the pressed alignment button; justified when none is
    IndentMore = 2,    // left indent + 20, at most 200
    IndentLess = 3,    // left indent - 20, at least 0
    Background = 4,    // background colour = the chosen colour
    NormalSpacing = 5, // line spacing 130 % (the "1.0" button)
    WideSpacing = 6,   // line spacing 180 % (the "1.5" button)
};

// Text conversions.
enum class TextConversion : int {
    Bold = 1,       // bold as the bold button says
    Italic = 2,     // italic as the italic button says
    Underline = 3,  // underline as the underline button says
    Font = 5,       // every font property = the chosen font
    Color = 7,      // text colour = the chosen colour
    Background = 8, // text background = the chosen colour
};

inline constexpr int kIndentStep = 20;
inline constexpr int kMaxIndent = 200;
inline constexpr int kNormalLineSpacing = 130;
inline constexpr int kWideLineSpacing = 180;

// What the controls that drive the conversions say at the moment one is applied.
struct ConversionInputs {
    std::optional<Qt::Alignment> alignment; // the alignment button that is down, if any
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QFont font;   // the font dialog's font
    QColor color; // the colour dialog's colour
};

// The converted copy of one format. Numbers that name no conversion leave it unchanged.
QTextBlockFormat convertParagraphFormat(QTextBlockFormat format, int code, const ConversionInputs &inputs);
QTextCharFormat convertTextFormat(QTextCharFormat format, int code, const ConversionInputs &inputs);
QTextBlockFormat convertParagraphFormat(const QTextBlockFormat &format, ParagraphConversion code,
                                        const ConversionInputs &inputs);
QTextCharFormat convertTextFormat(const QTextCharFormat &format, TextConversion code, const ConversionInputs &inputs);

// Converts every paragraph the cursor's selection touches (the caret's paragraph when
// nothing is selected), as one undo step.
void convertParagraphs(const QTextCursor &cursor, ParagraphConversion code, const ConversionInputs &inputs);

// Converts every run of text in the cursor's selection, as one undo step. Without a
// selection, the word the caret stands inside is converted. Returns the format that text
// typed at the caret should take.
QTextCharFormat convertText(const QTextCursor &cursor, TextConversion code, const ConversionInputs &inputs);

// Converts the text between two positions of the cursor's document, run by run.
void convertTextRange(const QTextCursor &cursor, int start, int end, TextConversion code,
                      const ConversionInputs &inputs);

} // namespace qm
