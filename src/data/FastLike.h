#pragma once

struct sqlite3;

namespace qm {

// Replaces SQLite's two-argument LIKE on a connection by an implementation with the same
// meaning ("%" any run, "_" one character, ASCII letters matched regardless of case,
// everything else only itself) that is several times faster on the program's usual
// pattern, "%text%" without wildcards inside: a byte search instead of decoding every
// character. The dictionary's searches scan whole tables with such patterns.
void installFastLike(sqlite3 *db);

// The matching itself, for tests: pattern and text are UTF-8 without terminating NUL.
bool likeMatch(const unsigned char *pattern, int patternLength, const unsigned char *text, int textLength);

} // namespace qm
