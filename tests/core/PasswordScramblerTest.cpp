#include "core/PasswordScrambler.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

TEST(PasswordScrambler, RoundTripsLatin1Passwords)
{
    const QString passwords[] = {QStringLiteral("abc"), QStringLiteral(" pass word "), QStringLiteral("ÿ\u00A0é!~"),
                                 QStringLiteral("0123456789abcdefXYZ")};
    for (const QString &p : passwords) {
        const QString stored = qm::scramblePassword(p);
        EXPECT_EQ(stored.size(), p.size() * 2);
        EXPECT_EQ(stored, stored.toUpper());
        EXPECT_EQ(qm::unscramblePassword(stored), p);
    }
    EXPECT_EQ(qm::scramblePassword(QString()), QString());
    EXPECT_EQ(qm::unscramblePassword(QString()), QString());
}

TEST(PasswordScrambler, KeyPositionCyclesEveryEightCharacters)
{
    const QString stored = qm::scramblePassword(QStringLiteral("aaaaaaaaa")); // positions 0..8
    EXPECT_EQ(stored.mid(0, 2), stored.mid(16, 2));                           // 0 and 8 agree
    EXPECT_NE(stored.mid(0, 2), stored.mid(2, 2));                            // 0 and 1 differ with this key
}

TEST(PasswordScrambler, StoredFormEdgeCases)
{
    const QString stored = qm::scramblePassword(QStringLiteral("xyz"));
    EXPECT_EQ(qm::unscramblePassword(stored + QLatin1Char('F')), QStringLiteral("xyz")); // odd tail ignored
    EXPECT_EQ(qm::unscramblePassword(stored.toLower()), QStringLiteral("xyz"));          // either letter case
    EXPECT_EQ(qm::unscramblePassword(QStringLiteral("ZZ")), qm::invalidPassword());      // not hex: fails closed
    EXPECT_EQ(qm::unscramblePassword(stored + QStringLiteral("G1")), qm::invalidPassword());
    // Only the low byte survives: a Chinese password cannot come back.
    EXPECT_NE(qm::unscramblePassword(qm::scramblePassword(QStringLiteral("密码"))), QStringLiteral("密码"));
}

TEST(PasswordScrambler, TellsWhichCharacterCannotBeKept)
{
    const std::pair<QString, qsizetype> cases[] = {
        {QString(), -1},
        {QStringLiteral("abc 123 !~"), -1},
        {QStringLiteral("ÿé\u00A0"), -1},   // Latin-1 comes back unchanged
        {QStringLiteral("药a1"), 0},        // Chinese
        {QStringLiteral("ab\uFF43"), 2},    // full-width c from an input method
        {QStringLiteral("a\u3000b"), 1},    // ideographic space
        {QStringLiteral("x\U0001F600"), 1}, // outside the BMP
        {QStringLiteral("pass\u0100"), 4},  // just above U+00FF
    };
    for (const auto &[password, position] : cases) {
        EXPECT_EQ(qm::firstUnstorableCharacter(password), position) << password.toStdString();
        // The promise behind it: what passes comes back exactly.
        if (position < 0) {
            EXPECT_EQ(qm::unscramblePassword(qm::scramblePassword(password)), password) << password.toStdString();
        }
    }
}

TEST(PasswordScrambler, KeyCanBeConfigured)
{
    qm::TempAppDir dir;
    EXPECT_EQ(qm::passwordKey(), qm::defaultPasswordKey());
    dir.writeConfig({QStringLiteral("uidkey=0001020304050607")});
    EXPECT_EQ(qm::passwordKey(), QByteArray::fromHex("0001020304050607"));
    EXPECT_EQ(qm::scramblePassword(QStringLiteral("A")), QStringLiteral("41"));
    dir.writeConfig({QStringLiteral("uidkey=nonsense")});
    EXPECT_EQ(qm::passwordKey(), qm::defaultPasswordKey());
}
