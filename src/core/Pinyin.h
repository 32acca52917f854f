#pragma once

#include <QString>

#include <span>

namespace qm {

// Pinyin initials of Chinese text, used to find prescription templates by the first
// letters of their names' syllables (yqs finds 银翘散).

// Three characters per code point U+4E00..U+9FA5, in code-point order: one to three
// distinct initials of the character's readings, most common first, padded with blanks.
extern const char pinyinTable[];
constexpr int pinyinTableFirst = 0x4E00; // 19968
constexpr int pinyinTableLast = 0x9FA5;  // 40869
constexpr int pinyinTableLength = 3 * (pinyinTableLast - pinyinTableFirst + 1);

// Words of drug and formula names that pharmacy reads otherwise than their characters'
// first readings (阿胶 ējiāo, 枳壳 zhǐqiào, 重楼 chónglóu), with one initial per character,
// sorted by their UTF-16 code units. Generated with the table above.
struct PinyinWord {
    const char16_t *word;
    const char *initials;
};
std::span<const PinyinWord> pinyinWords();

// The first initial of every Chinese character of text; every other UTF-16 code unit
// (ASCII, full-width punctuation, other blocks, halves of surrogate pairs) is copied.
// Where one of pinyinWords() starts (the longest one when several do), its initials
// replace those of its characters. One code unit in, one code unit out.
QString pinyinInitials(const QString &text);

// The initials of the first character of ch: its first initial only, or all of them
// (up to three). A character outside U+4E00..U+9FA5 is returned unchanged, an empty text
// gives an empty text.
QString characterInitials(const QString &ch, bool firstInitialOnly);

} // namespace qm
