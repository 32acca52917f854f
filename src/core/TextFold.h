#pragma once

#include <QString>

namespace qm {

// Folding for search: what a user types and what the data holds are compared in one
// form, so that the everyday spelling finds the rare one and the other way round.
//
// - the variant characters drug names use, to the everyday form: 䓬 → 卓 (地尔硫䓬),
//   䗪 and 蟅 → 蛰 (大黄䗪虫丸), 㖞 and 喎 → 歪, 甙 → 苷, 硷 → 碱, 粘 → 黏, 醯 → 酰, 痺 → 痹;
// - full-width ASCII (Ｂ６, ＡＢＣ, ０．５) to half-width, the ideographic space to a space;
// - ASCII letters (after the above) to lower case.
// One code point in, one code point out, and every folded character stays in the Basic
// Multilingual Plane when it was there: a folded text has the length of the original in
// UTF-16 code units, so positions found in it are positions in the original.
char32_t foldChar(char32_t c);
QString foldText(const QString &text);

// True for the characters that foldChar turns other characters into (卓, 蛰, 歪, 苷 … and
// ASCII letters and digits): a text without any of them matches its variants only by
// itself, so a plain byte search is enough.
bool isFoldTarget(char32_t c);

// True for a Han character (CJK unified ideographs, their extensions and compatibility
// ideographs): the unit of Chinese text search.
bool isHan(char32_t c);

} // namespace qm
