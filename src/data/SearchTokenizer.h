#pragma once

struct sqlite3;

namespace qm {

// The full-text tokenizer "qm" for the program's FTS5 indexes, registered on every
// connection the program opens (SQLite 3.40's trigram tokenizer answers nothing for
// queries shorter than three characters, and most Chinese words have two).
//
// Chinese text is indexed as single characters, each with the pair it starts as a
// colocated token (地尔硫卓: 地|地尔, 尔|尔硫, 硫|硫卓, 卓), so any run of characters is
// found as a phrase of pairs, and one character by itself. Other text is indexed as
// words of letters and digits. Everything is folded first (core/TextFold.h: variants,
// full width, case), so 地尔硫卓 finds 地尔硫䓬 and 维生素Ｂ６ finds 维生素B6.
void installSearchTokenizer(sqlite3 *db);

// The name the tokenizer is registered under, for "tokenize=…" in CREATE VIRTUAL TABLE.
inline constexpr const char *searchTokenizerName = "qm";

} // namespace qm
