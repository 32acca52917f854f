#include "catalogue/KeywordMatcher.h"

#include "core/Pinyin.h"

namespace qm {

namespace {

inline bool isChineseCharacter(char16_t c)
{
    return c >= pinyinTableFirst && c <= pinyinTableLast;
}

inline char16_t lowerAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

} // namespace

KeywordMatcher::KeywordMatcher(const QString &keyword) : m_keyword(asciiLower(keyword))
{
    // Initials are Latin letters: a keyword with a Chinese character in it can only match
    // the text itself.
    m_mayMatchInitials = !m_keyword.isEmpty();
    for (QChar c : m_keyword) {
        if (isChineseCharacter(c.unicode())) {
            m_mayMatchInitials = false;
            break;
        }
    }
}

QString KeywordMatcher::asciiLower(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = QChar(lowerAscii(c.unicode()));
    return result;
}

bool KeywordMatcher::matches(const QString &text) const
{
    if (m_keyword.isEmpty())
        return false;
    const qsizetype n = text.size();
    const qsizetype m = m_keyword.size();
    if (m > n)
        return false;
    const char16_t *t = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *k = reinterpret_cast<const char16_t *>(m_keyword.utf16());
    // Compared in place, one character at a time, without building lower-case or
    // initials copies of every name: the search runs over the whole catalogue.
    const auto contains = [&](auto fold) {
        for (qsizetype i = 0; i + m <= n; ++i) {
            qsizetype j = 0;
            while (j < m && fold(t[i + j]) == k[j])
                ++j;
            if (j == m)
                return true;
        }
        return false;
    };
    if (contains(lowerAscii))
        return true;
    if (!m_mayMatchInitials)
        return false;
    bool hasChinese = false;
    for (qsizetype i = 0; i < n && !hasChinese; ++i)
        hasChinese = isChineseCharacter(t[i]);
    if (!hasChinese)
        return false;
    // The initials as the rest of the program reads them, pharmacy word readings included
    // (阿胶 ej); one initial per character, so positions line up with the text.
    const QString initials = pinyinInitials(text);
    t = reinterpret_cast<const char16_t *>(initials.utf16());
    return contains(lowerAscii);
}

} // namespace qm
