#pragma once

#include <QString>

namespace qm {

// The stored form of a note's password: each UTF-16 code unit at position i (counted
// from 1) XOR n·i·i, n being the length, kept to 16 bits. The transformation is its own
// inverse. It keeps the password out of plain sight; it is not encryption.
QString scrambleNotePassword(const QString &password);

// The longest password that can be set on a category or a document.
constexpr int maxNotePasswordLength = 8;

// Why a password cannot be set, or an empty text when it can: it must not be empty nor
// longer than maxNotePasswordLength, and its stored form must come back unchanged from
// the database (no NUL, no lone surrogate, which a UTF-8 text column cannot hold).
QString notePasswordProblem(const QString &password);

} // namespace qm
