#pragma once

#include <QString>

namespace qm {

// The catalogue search's test of one node text against a keyword. The keyword is used as
// typed, spaces included; only the Latin letters A to Z are lower-cased on both sides,
// every other character must match exactly. A text also matches when the keyword occurs
// in the pinyin initials of its Chinese characters (dyxajf finds 对乙酰氨基酚), so a drug
// can be found without typing Chinese.
class KeywordMatcher {
public:
    explicit KeywordMatcher(const QString &keyword);

    bool isEmpty() const { return m_keyword.isEmpty(); }
    bool matches(const QString &text) const;

    // Lower-cases A to Z and nothing else.
    static QString asciiLower(const QString &text);

private:
    QString m_keyword; // lower-cased
    bool m_mayMatchInitials = false;
};

} // namespace qm
