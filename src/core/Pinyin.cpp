#include "core/Pinyin.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace qm {

const char pinyinTable[] =
#include "core/PinyinTable.inc"
    ;

static_assert(sizeof(pinyinTable) == pinyinTableLength + 1, "one three-character entry per code point");

namespace {

constexpr PinyinWord wordTable[] = {
#include "core/PinyinWords.inc"
};

constexpr qsizetype length(const char16_t *s)
{
    qsizetype n = 0;
    while (s[n])
        ++n;
    return n;
}

static_assert(
    [] {
        for (const PinyinWord &w : wordTable)
            if (std::size_t(length(w.word)) != std::char_traits<char>::length(w.initials))
                return false;
        return true;
    }(),
    "one initial per character of each word");
static_assert(std::is_sorted(std::begin(wordTable), std::end(wordTable),
                             [](const PinyinWord &a, const PinyinWord &b) { return a.word[0] < b.word[0]; }),
              "words sorted by their first code unit");

// One bit per code unit of the CJK blocks (Extension A to the end of the unified
// ideographs) that starts a word: every other character is ruled out by one look-up.
constexpr char16_t wordStartFirst = 0x3400;
constexpr char16_t wordStartLast = 0x9FFF;
constexpr auto wordStarts = [] {
    std::array<quint64, (wordStartLast - wordStartFirst) / 64 + 1> bits{};
    for (const PinyinWord &w : wordTable)
        bits[(w.word[0] - wordStartFirst) / 64] |= quint64(1) << ((w.word[0] - wordStartFirst) % 64);
    return bits;
}();
static_assert(
    [] {
        for (const PinyinWord &w : wordTable)
            if (w.word[0] < wordStartFirst || w.word[0] > wordStartLast)
                return false;
        return true;
    }(),
    "words start with a CJK character");

inline bool mayStartWord(char16_t c)
{
    return c >= wordStartFirst && c <= wordStartLast &&
           (wordStarts[(c - wordStartFirst) / 64] >> ((c - wordStartFirst) % 64) & 1);
}

// The longest word of the table that starts at in[0] (n code units available), or null.
const PinyinWord *wordAt(const char16_t *in, qsizetype n)
{
    const char16_t first = in[0];
    const PinyinWord *found = nullptr;
    qsizetype foundLength = 0;
    const auto *it = std::lower_bound(std::begin(wordTable), std::end(wordTable), first,
                                      [](const PinyinWord &w, char16_t c) { return w.word[0] < c; });
    for (; it != std::end(wordTable) && it->word[0] == first; ++it) {
        const qsizetype len = length(it->word);
        if (len > n || len <= foundLength)
            continue;
        if (std::equal(it->word, it->word + len, in)) {
            found = it;
            foundLength = len;
        }
    }
    return found;
}

inline bool inTable(char16_t c)
{
    return c >= pinyinTableFirst && c <= pinyinTableLast;
}

inline const char *entry(char16_t c)
{
    return pinyinTable + 3 * (c - pinyinTableFirst);
}

} // namespace

std::span<const PinyinWord> pinyinWords()
{
    return wordTable;
}

QString pinyinInitials(const QString &text)
{
    // One code unit in, one code unit out.
    QString result(text.size(), Qt::Uninitialized);
    const char16_t *in = reinterpret_cast<const char16_t *>(text.utf16());
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (mayStartWord(c)) {
            if (const PinyinWord *word = wordAt(in + i, n - i)) {
                for (const char *initial = word->initials; *initial; ++initial)
                    out[i++] = static_cast<char16_t>(*initial);
                --i;
                continue;
            }
        }
        out[i] = inTable(c) ? static_cast<char16_t>(*entry(c)) : c;
    }
    return result;
}

QString characterInitials(const QString &ch, bool firstInitialOnly)
{
    if (ch.isEmpty())
        return QString();
    const char16_t c = ch.at(0).unicode();
    if (!inTable(c))
        return ch;
    const char *e = entry(c);
    if (firstInitialOnly)
        return QString(QLatin1Char(e[0]));
    QString result{QLatin1Char(e[0])};
    for (int i = 1; i < 3 && e[i] != ' '; ++i)
        result += QLatin1Char(e[i]);
    return result;
}

} // namespace qm
