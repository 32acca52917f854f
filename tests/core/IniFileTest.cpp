#include "core/IniFile.h"
#include "core/Config.h"
#include "core/TextCodec.h"
#include "support/TempAppDir.h"

#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

using qm::IniFile;

TEST(IniFile, MissingFileSectionOrKeyReadsEmpty)
{
    qm::TempAppDir dir;
    EXPECT_EQ(qm::readConfig(qm::ConfigKey::signature), QString());
    dir.writeFile(QStringLiteral("config.ini"), "[other]\nnickname=x\n");
    EXPECT_EQ(qm::readConfig(qm::ConfigKey::signature), QString());
    dir.writeConfig({QStringLiteral("skin=标题")});
    EXPECT_EQ(qm::readConfig(qm::ConfigKey::signature), QString());
    EXPECT_EQ(qm::readConfig(qm::ConfigKey::sheetTitle), QStringLiteral("标题"));
}

TEST(IniFile, WriteKeepsOtherSectionsKeysAndComments)
{
    qm::TempAppDir dir;
    dir.writeFile(QStringLiteral("config.ini"),
                  "; kept comment\r\n[first]\r\na=1\r\n\r\n[qmedo]\r\nskin=old\r\nextra=keep me\r\n[last]\r\nb=2\r\n");
    ASSERT_TRUE(qm::writeConfig(qm::ConfigKey::sheetTitle, QStringLiteral("新标题")));
    ASSERT_TRUE(qm::writeConfig(qm::ConfigKey::signature, QStringLiteral("张医生")));
    const QString path = qm::configPath();
    EXPECT_EQ(IniFile::read(path, QStringLiteral("first"), QStringLiteral("a")), QStringLiteral("1"));
    EXPECT_EQ(IniFile::read(path, QStringLiteral("last"), QStringLiteral("b")), QStringLiteral("2"));
    EXPECT_EQ(IniFile::read(path, QStringLiteral("qmedo"), QStringLiteral("extra")), QStringLiteral("keep me"));
    EXPECT_EQ(qm::readConfig(qm::ConfigKey::sheetTitle), QStringLiteral("新标题"));
    EXPECT_EQ(qm::readConfig(qm::ConfigKey::signature), QStringLiteral("张医生"));
    const QByteArray bytes = dir.readFile(QStringLiteral("config.ini"));
    EXPECT_TRUE(bytes.startsWith("; kept comment"));
    // the new key went into its own section, not after [last]
    EXPECT_LT(bytes.indexOf("nickname="), bytes.indexOf("[last]"));
}

TEST(IniFile, FirstWriteCreatesFileAndValuesStaySingleLine)
{
    qm::TempAppDir dir;
    ASSERT_TRUE(qm::writeConfig(qm::ConfigKey::signature, QStringLiteral("a\r\nstartui=处方模版")));
    EXPECT_EQ(qm::readConfig(qm::ConfigKey::startPage), QString());
    EXPECT_EQ(qm::readConfig(qm::ConfigKey::signature), QStringLiteral("a  startui=处方模版"));
}

TEST(IniFile, ReadsEveryEncodingWindowsEditorsSave)
{
    const QString text = QStringLiteral("; 设置\r\n[qmedo]\r\nnickname=张三\r\nstartui=处方模版\r\n");
    auto utf16 = [&](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    };
    const std::pair<const char *, QByteArray> files[] = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-16LE with BOM", utf16(QStringConverter::Utf16LE)},
        {"UTF-16BE with BOM", utf16(QStringConverter::Utf16BE)},
        {"GBK", qm::toGbk(text)},
    };
    for (const auto &[encoding, bytes] : files) {
        qm::TempAppDir dir;
        dir.writeFile(QStringLiteral("config.ini"), bytes);
        EXPECT_EQ(qm::readConfig(qm::ConfigKey::signature), QStringLiteral("张三")) << encoding;
        EXPECT_EQ(qm::readConfig(qm::ConfigKey::startPage), QStringLiteral("处方模版")) << encoding;
        // A write keeps what was there, now in UTF-8.
        ASSERT_TRUE(qm::writeConfig(qm::ConfigKey::sheetTitle, QStringLiteral("标题"))) << encoding;
        EXPECT_EQ(qm::readConfig(qm::ConfigKey::signature), QStringLiteral("张三")) << encoding;
        EXPECT_EQ(qm::readConfig(qm::ConfigKey::sheetTitle), QStringLiteral("标题")) << encoding;
        EXPECT_TRUE(dir.readFile(QStringLiteral("config.ini")).startsWith("; \xE8\xAE\xBE")) << encoding;
    }
}

TEST(IniFile, SurvivesGarbage)
{
    qm::TempAppDir dir;
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(static_cast<char>((i * 7919) & 0xFF));
    dir.writeFile(QStringLiteral("config.ini"), garbage);
    EXPECT_EQ(qm::readConfig(qm::ConfigKey::password), QString());
    EXPECT_TRUE(qm::writeConfig(qm::ConfigKey::password, QStringLiteral("AB")));
    EXPECT_EQ(qm::readConfig(qm::ConfigKey::password), QStringLiteral("AB"));
}

TEST(IniFile, WriteFailsCleanlyInReadOnlyDirectory)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root ignores directory permissions";
    qm::TempAppDir dir;
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(qm::writeConfig(qm::ConfigKey::sheetTitle, QStringLiteral("x")));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
