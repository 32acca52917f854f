#include "data/FastLike.h"

#include "core/TextFold.h"

#include <sqlite3.h>

#include <cstring>

namespace qm {

namespace {

enum Outcome { Match, NoMatch, NoWildcardMatch };

constexpr unsigned char matchAll = '%';
constexpr unsigned char matchOne = '_';

inline unsigned char lower(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

inline bool same(unsigned a, unsigned b)
{
    return a == b || foldChar(a) == foldChar(b);
}

// Reads one character as SQLite does: a malformed sequence reads as U+FFFD.
unsigned readChar(const unsigned char *&p, const unsigned char *end)
{
    unsigned c = *p++;
    if (c >= 0xC0) {
        static const unsigned char first[] = {
            0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
            0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f,
            0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
            0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x00, 0x01, 0x02, 0x03, 0x00, 0x01, 0x00, 0x00,
        };
        c = first[c - 0xC0];
        while (p < end && (*p & 0xC0) == 0x80)
            c = (c << 6) + (0x3F & *p++);
        if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
            c = 0xFFFD;
    }
    return c;
}

// The general matcher, following SQLite's own pattern comparison step by step.
Outcome compare(const unsigned char *p, const unsigned char *pEnd, const unsigned char *s, const unsigned char *sEnd)
{
    while (p < pEnd) {
        unsigned c = readChar(p, pEnd);
        if (c == matchAll) {
            while (p < pEnd && (*p == matchAll || *p == matchOne)) {
                if (*p++ == matchOne) {
                    if (s >= sEnd)
                        return NoWildcardMatch;
                    readChar(s, sEnd);
                }
            }
            if (p >= pEnd)
                return Match;
            const unsigned char *rest = p;
            const unsigned first = readChar(rest, pEnd);
            while (s < sEnd) {
                const unsigned c2 = readChar(s, sEnd);
                if (same(first, c2)) {
                    const Outcome r = compare(rest, pEnd, s, sEnd);
                    if (r != NoMatch)
                        return r;
                }
            }
            return NoWildcardMatch;
        }
        if (s >= sEnd)
            return NoMatch;
        const unsigned c2 = readChar(s, sEnd);
        if (same(c, c2))
            continue;
        if (c == matchOne)
            continue;
        return NoMatch;
    }
    return s >= sEnd ? Match : NoMatch;
}

// "%literal%": a byte search. UTF-8 is self-synchronising, so a byte match of well-formed
// text is a character match; ASCII letters are folded, other bytes compared as they are.
bool containsFolded(const unsigned char *text, int textLength, const unsigned char *needle, int needleLength)
{
    if (needleLength == 0)
        return true;
    bool hasLetter = false;
    for (int i = 0; i < needleLength; ++i)
        hasLetter |= (needle[i] >= 'A' && needle[i] <= 'Z') || (needle[i] >= 'a' && needle[i] <= 'z');
    if (!hasLetter)
        return memmem(text, static_cast<size_t>(textLength), needle, static_cast<size_t>(needleLength)) != nullptr;
    const unsigned char head = lower(needle[0]);
    for (int i = 0; i + needleLength <= textLength; ++i) {
        if (lower(text[i]) != head)
            continue;
        int k = 1;
        while (k < needleLength && lower(text[i + k]) == lower(needle[k]))
            ++k;
        if (k == needleLength)
            return true;
    }
    return false;
}

bool isPlainContains(const unsigned char *pattern, int length)
{
    if (length < 2 || pattern[0] != matchAll || pattern[length - 1] != matchAll)
        return false;
    for (int i = 1; i < length - 1; ++i)
        if (pattern[i] == matchAll || pattern[i] == matchOne)
            return false;
    return true;
}

void likeFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    const auto *pattern = sqlite3_value_text(argv[0]);
    const int patternLength = sqlite3_value_bytes(argv[0]);
    const auto *text = sqlite3_value_text(argv[1]);
    const int textLength = sqlite3_value_bytes(argv[1]);
    if (!pattern || !text)
        return; // NULL, as SQLite gives
    sqlite3 *db = sqlite3_context_db_handle(context);
    if (patternLength > sqlite3_limit(db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1)) {
        sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
        return;
    }
    // SQLite reads both as NUL-terminated strings: stop at an embedded NUL as it does.
    const int pLen =
        static_cast<int>(strnlen(reinterpret_cast<const char *>(pattern), static_cast<size_t>(patternLength)));
    const int tLen = static_cast<int>(strnlen(reinterpret_cast<const char *>(text), static_cast<size_t>(textLength)));
    sqlite3_result_int(context, likeMatch(pattern, pLen, text, tLen) ? 1 : 0);
}

} // namespace

bool likeMatch(const unsigned char *pattern, int patternLength, const unsigned char *text, int textLength)
{
    if (isPlainContains(pattern, patternLength)) {
        // A byte search finds the literal as typed, ASCII letters folded. Folding can add
        // matches only where the literal holds a character that other characters fold to
        // and the text holds one of those others: a full-width form (lead byte 0xEF) for
        // an ASCII character, a variant for 卓, 蛰 and the like; those go the long way.
        const unsigned char *needle = pattern + 1;
        const int needleLength = patternLength - 2;
        bool foldable = false;
        bool asciiOnly = true;
        for (const unsigned char *p = needle; p < needle + needleLength && !foldable;) {
            const unsigned c = readChar(p, needle + needleLength);
            asciiOnly &= c < 0x80;
            foldable = c >= 0x80 && (foldChar(c) != c || isFoldTarget(c));
        }
        if (!foldable) {
            if (containsFolded(text, textLength, needle, needleLength))
                return true;
            if (asciiOnly && !memchr(text, 0xEF, static_cast<size_t>(textLength)))
                return false;
            if (!asciiOnly) {
                bool hasAsciiTarget = false;
                for (int i = 0; i < needleLength; ++i)
                    hasAsciiTarget |= needle[i] > 0x20 && needle[i] < 0x80;
                if (!hasAsciiTarget || !memchr(text, 0xEF, static_cast<size_t>(textLength)))
                    return false;
            }
        }
    }
    return compare(pattern, pattern + patternLength, text, text + textLength) == Match;
}

void installFastLike(sqlite3 *db)
{
    sqlite3_create_function(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, likeFunction,
                            nullptr, nullptr);
}

} // namespace qm
