#include "catalogue/KeywordMatcher.h"

#include "core/Pinyin.h"

namespace qm {

namespace {

inline bool isChineseCharacter(char16_t c)
{
    return c >= pinyinTableFirst && c <= pinyinTableLast;
}

// The initials of the Chinese characters of text, everything else as it is, lower case.
QString lowerInitials(const QString &text)
{
    return KeywordMatcher::asciiLower(pinyinInitials(text));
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
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(static_cast<char16_t>(u + (u'a' - u'A')));
    }
    return result;
}

bool KeywordMatcher::matches(const QString &text) const
{
    if (m_keyword.isEmpty())
        return false;
    const QString lower = asciiLower(text);
    if (lower.contains(m_keyword))
        return true;
    if (!m_mayMatchInitials)
        return false;
    bool hasChinese = false;
    for (QChar c : text) {
        if (isChineseCharacter(c.unicode())) {
            hasChinese = true;
            break;
        }
    }
    return hasChinese && lowerInitials(text).contains(m_keyword);
}

} // namespace qm
