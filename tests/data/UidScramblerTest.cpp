#include "TempAppDir.h"
#include "UidScrambler.h"

#include <gtest/gtest.h>

TEST(UidScrambler, RoundTripsLatin1Passwords)
{
    const QString passwords[] = {QStringLiteral("abc"), QStringLiteral(" pass word "), QStringLiteral("ÿ\u00A0é!~"),
                                 QStringLiteral("0123456789abcdefXYZ")};
    for (const QString &p : passwords) {
        const QString stored = ScrambleUid(p);
        EXPECT_EQ(stored.size(), p.size() * 2);
        EXPECT_EQ(stored, stored.toUpper());
        EXPECT_EQ(UnscrambleUid(stored), p);
    }
    EXPECT_EQ(ScrambleUid(QString()), QString());
    EXPECT_EQ(UnscrambleUid(QString()), QString());
}

TEST(UidScrambler, KeyPositionCyclesEveryEightCharacters)
{
    const QString stored = ScrambleUid(QStringLiteral("aaaaaaaaa")); // positions 0..8
    EXPECT_EQ(stored.mid(0, 2), stored.mid(16, 2));                  // 0 and 8 agree
    EXPECT_NE(stored.mid(0, 2), stored.mid(2, 2));                   // 0 and 1 differ with this key
}

TEST(UidScrambler, StoredFormEdgeCases)
{
    const QString stored = ScrambleUid(QStringLiteral("xyz"));
    EXPECT_EQ(UnscrambleUid(stored + QLatin1Char('F')), QStringLiteral("xyz")); // odd tail ignored
    EXPECT_EQ(UnscrambleUid(stored.toLower()), QStringLiteral("xyz"));         // either letter case
    EXPECT_EQ(UnscrambleUid(QStringLiteral("ZZ")), InvalidUid());              // not hex: fails closed
    EXPECT_EQ(UnscrambleUid(stored + QStringLiteral("G1")), InvalidUid());
    // Only the low byte survives: a Chinese password cannot come back.
    EXPECT_NE(UnscrambleUid(ScrambleUid(QStringLiteral("密码"))), QStringLiteral("密码"));
}

TEST(UidScrambler, KeyCanBeConfigured)
{
    qm::TempAppDir dir;
    EXPECT_EQ(UidKey(), DefaultUidKey());
    dir.writeConfig({QStringLiteral("uidkey=0001020304050607")});
    EXPECT_EQ(UidKey(), QByteArray::fromHex("0001020304050607"));
    EXPECT_EQ(ScrambleUid(QStringLiteral("A")), QStringLiteral("41"));
    dir.writeConfig({QStringLiteral("uidkey=nonsense")});
    EXPECT_EQ(UidKey(), DefaultUidKey());
}
