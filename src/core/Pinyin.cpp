#include "core/Pinyin.h"

const char pinyinTable[] =
#include "core/PinyinTable.inc"
    ;

static_assert(sizeof(pinyinTable) == pinyinTableLength + 1, "one three-character entry per code point");

namespace {

inline bool inTable(char16_t c)
{
    return c >= pinyinTableFirst && c <= pinyinTableLast;
}

inline const char *entry(char16_t c)
{
    return pinyinTable + 3 * (c - pinyinTableFirst);
}

} // namespace

QString pinyinInitials(const QString &text)
{
    // One code unit in, one code unit out.
    QString result(text.size(), Qt::Uninitialized);
    const char16_t *in = reinterpret_cast<const char16_t *>(text.utf16());
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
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
