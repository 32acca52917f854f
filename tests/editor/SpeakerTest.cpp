#include "editor/Speaker.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qm;

TEST(Speaker, TextGoesThroughStandardInputNeverTheCommandLine)
{
    const QStringList args = Speaker::arguments();
    EXPECT_TRUE(args.contains(QStringLiteral("--stdin")));
    EXPECT_EQ(args.size(), 5) << "nothing of the spoken text is an argument";
}

TEST(Speaker, WithoutEspeakNothingIsSpoken)
{
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toLocal8Bit());
    Speaker speaker;
    EXPECT_FALSE(speaker.say(QStringLiteral("阿司匹林")));
    qputenv("PATH", path);
}
