#include "catalogue/KeywordMatcher.h"

#include <gtest/gtest.h>

namespace {

TEST(KeywordMatcher, MatchesNamesAndTheirPinyinInitials)
{
    struct Case {
        const char *keyword;
        const char *text;
        bool matches;
    };
    const Case cases[] = {
        {"ab", "XABy", true},
        {"ab", "xaby", true},
        {"AB", "xaby", true},
        {"ab", "a b", false},
        {"a b", "ta bc", true},   // spaces are part of the keyword
        {"%", "50%葡萄糖", true}, // no wildcards: % is a character
        {"%", "葡萄糖", false},
        {"_", "ab", false},
        {"é", "É", false}, // only A to Z ignore case
        {"乙酰", "对乙酰氨基酚", true},
        {"dyxajf", "对乙酰氨基酚", true},
        {"YXA", "对乙酰氨基酚片", true},
        {"dyxajfp", "对乙酰氨基酚", false},
        {"wssc", "维生素C", true}, // initials and Latin letters together
        {"xl", "阿莫西林胶囊", true},
        {"asp", "Aspirin", true},
        {"乙x", "对乙酰氨基酚", false}, // a Chinese keyword matches the text only
        {"", "anything", false},
    };
    for (const Case &c : cases) {
        const qm::KeywordMatcher matcher(QString::fromUtf8(c.keyword));
        EXPECT_EQ(matcher.matches(QString::fromUtf8(c.text)), c.matches) << c.keyword << " in " << c.text;
    }
}

} // namespace
