#pragma once

#include "richtext/RtfKeywordTable.h"

#include <QStringList>
#include <QTextCharFormat>

#include <unordered_map>

namespace qm {

class RichTextModel;
class RtfColorTable;
class RtfFontTable;

// Character formatting: the properties a group sets (\b, \fs, \cf, \up ...) and the
// QTextCharFormat they stand for, entered once per distinct look into the model.
class RtfCharacterFormatting {
public:
    // Which script the associated properties (\ab, \afs ...) describe.
    enum Script : quint8 { Latin, RightToLeft, EastAsian };
    enum Position : quint8 { Baseline, Raised, Lowered };

    struct Properties {
        int font = -1;
        int halfPoints = 24;
        int foreground = -1;
        int background = -1;
        int link = -1; // index into the links of RtfFieldReader
        quint8 underline = 0;
        Position position = Baseline;
        Script script = Latin;
        bool bold = false, italic = false, strike = false, hidden = false, caps = false, smallCaps = false;
        bool operator==(const Properties &) const = default;
    };

    RtfCharacterFormatting(const RtfFontTable &fonts, const RtfColorTable &colors, const QStringList &links,
                           RichTextModel &model);

    // Applies a character word to the properties of the current group. \f inside the font
    // table is not a character word; the reader gives it to the font table instead.
    static void apply(RtfCharacterAction action, int value, bool hasParam, int param, bool inFontTable,
                      Properties &properties);

    // The model's index of the format for properties.
    int formatIndex(const Properties &properties);
    QTextCharFormat format(const Properties &properties) const;

private:
    struct Hash {
        size_t operator()(const Properties &p) const;
    };

    const RtfFontTable &m_fonts;
    const RtfColorTable &m_colors;
    const QStringList &m_links;
    RichTextModel &m_model;
    std::unordered_map<Properties, int, Hash> m_indexes;
    int m_fontRevision = -1, m_colorRevision = -1;
};

} // namespace qm
