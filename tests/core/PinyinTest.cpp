#include "core/Pinyin.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

namespace {

QString entryOf(char16_t c)
{
    return QString::fromLatin1(qm::pinyinTable + 3 * (c - qm::pinyinTableFirst), 3);
}

// Every initial of every character (flag not set), other characters copied.
QString allInitials(const QString &text)
{
    QString result;
    for (const QChar c : text)
        result += c.unicode() < 128 ? QString(c) : qm::characterInitials(QString(c), false);
    return result;
}

struct Row {
    const char16_t *text;
    const char *first;
    const char *all;
};

} // namespace

TEST(Pinyin, TellingRowsOfTheTable)
{
    const std::pair<char16_t, const char *> rows[] = {
        {u'一', "y  "}, {u'丁', "dz "}, {u'万', "wm "}, {u'不', "bf "}, {u'长', "cz "},
        {u'重', "zc "}, {u'行', "xh "}, {u'乐', "ly "}, {u'单', "dcs"}, {u'药', "y  "},
    };
    for (const auto &[c, entry] : rows) {
        SCOPED_TRACE(QString(QChar(c)).toStdString());
        EXPECT_EQ(entryOf(c), QLatin1String(entry));
        EXPECT_EQ(qm::characterInitials(QString(QChar(c)), false), QString::fromLatin1(entry).trimmed());
        EXPECT_EQ(qm::characterInitials(QString(QChar(c)), true), QString(QLatin1Char(entry[0])));
    }
}

TEST(Pinyin, InitialsOfNamesInBothModes)
{
    const Row rows[] = {
        {u"感冒灵颗粒", "gmlkl", "gmlkl"},
        {u"阿莫西林胶囊", "amxljn", "aemxljn"},
        {u"小柴胡汤", "xcht", "xchts"},
        {u"重感冒", "zgm", "zcgm"},
        {u"单方", "df", "dcsf"},
        {u"VC银翘片", "VCyqp", "VCyqp"},
        {u"补中益气汤2号", "bzyqt2h", "bzyqts2h"},
        {u"六味地黄丸（浓缩）", "lwdhw（ns）", "lwdhw（ns）"},
        {u"", "", ""},
        {u"a b 1", "a b 1", "a b 1"},
    };
    for (const Row &row : rows) {
        const QString text = QString::fromUtf16(row.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(qm::pinyinInitials(text), QString::fromUtf8(row.first));
        EXPECT_EQ(allInitials(text), QString::fromUtf8(row.all));
    }
}

// Names of drugs and formulas are read the way pharmacists say them.
TEST(Pinyin, DrugAndFormulaNamesUseTheirSpokenReadings)
{
    const std::pair<const char16_t *, const char *> rows[] = {
        {u"止咳", "zk"},    {u"人参", "rs"},    {u"白术", "bz"},          {u"川芎", "cx"},
        {u"调经", "tj"},    {u"蛤蚧", "gj"},    {u"淡豆豉", "ddc"},       {u"长春西汀", "ccxt"},
        {u"藏红花", "zhh"}, {u"银翘散", "yqs"}, {u"柴胡疏肝散", "chsgs"}, {u"川芎茶调散", "cxcts"},
    };
    for (const auto &[text, initials] : rows)
        EXPECT_EQ(qm::pinyinInitials(QString::fromUtf16(text)), QLatin1String(initials))
            << QString::fromUtf16(text).toStdString();
}

// Words that pharmacy reads otherwise than their characters' first readings take their
// own initials; the characters keep their first initial everywhere else.
TEST(Pinyin, PharmacyReadingsOfWords)
{
    const std::pair<const char16_t *, const char *> rows[] = {
        {u"桑螵蛸散", "spxs"},
        {u"海螵蛸", "hpx"},
        {u"黄连阿胶汤", "hlejt"},
        {u"阿胶", "ej"},
        {u"东阿阿胶", "deej"},
        {u"复方阿胶浆", "ffejj"},
        {u"枳壳", "zq"},
        {u"枳实", "zs"},
        {u"罂粟壳", "ysq"},
        {u"蛤壳", "gq"},
        {u"蛤蟆油", "hmy"},
        {u"蛤蚧", "gj"},
        {u"贝壳", "bk"},
        {u"重楼", "cl"},
        {u"重组人胰岛素", "czryds"},
        {u"枸橼酸铋钾胶囊", "jysbjjn"},
        {u"枸杞子", "gqz"},
        {u"大黄䗪虫丸", "dhzcw"},
        {u"地尔硫䓬", "delz"},
        {u"苯二氮䓬类", "bedzl"},
        {u"颠茄", "dq"},
        {u"荜澄茄", "bcq"},
        {u"左炔诺孕酮", "zqnyt"},
        {u"依沙吖啶", "ysad"},
        // The characters' own first initials still hold.
        {u"阿莫西林", "amxl"},
        {u"阿莫西林胶囊", "amxljn"},
        {u"重感冒", "zgm"},
        {u"阿", "a"},
        {u"重", "z"},
        // A word is found among other text, at either end, and only when whole.
        {u"VC阿胶2号", "VCej2h"},
        {u"阿 胶", "a j"},
        {u"阿阿胶胶", "aejj"},
        {u"重楼阿胶", "clej"},
        {u"螵", "p"},
    };
    for (const auto &[text, initials] : rows) {
        const QString input = QString::fromUtf16(text);
        SCOPED_TRACE(input.toStdString());
        EXPECT_EQ(qm::pinyinInitials(input), QString::fromUtf8(initials));
    }
}

// The word table as generated: sorted, one lower-case initial per character, each word
// reading differently from its characters' first initials (else it would be useless).
TEST(Pinyin, WordTableIsWellFormed)
{
    const auto words = qm::pinyinWords();
    ASSERT_GE(words.size(), 5u);
    QString previous;
    for (const qm::PinyinWord &w : words) {
        const QString word = QString::fromUtf16(w.word);
        const QString initials = QString::fromLatin1(w.initials);
        SCOPED_TRACE(word.toStdString());
        EXPECT_GT(word, previous);
        previous = word;
        EXPECT_GE(word.size(), 2);
        EXPECT_EQ(initials.size(), word.size());
        for (const QChar c : initials)
            EXPECT_TRUE(c >= u'a' && c <= u'z');
        QString byCharacter;
        for (const QChar c : word)
            byCharacter += qm::characterInitials(QString(c), true);
        EXPECT_NE(byCharacter, initials);
        EXPECT_EQ(qm::pinyinInitials(word), initials);
    }
}

TEST(Pinyin, CharactersOutsideTheBlockPassThrough)
{
    const QString outside[] = {
        QStringLiteral("（"),   QStringLiteral("é"),    QString(QChar(0x3400)), QString(QChar(0x4DFF)),
        QString(QChar(0x9FA6)), QString(QChar(0xF900)), QStringLiteral("Ａ"),
    };
    for (const QString &s : outside) {
        EXPECT_EQ(qm::pinyinInitials(s), s);
        EXPECT_EQ(qm::characterInitials(s, true), s);
        EXPECT_EQ(qm::characterInitials(s, false), s);
    }
    // Each half of a surrogate pair is copied, so the pair survives.
    const QString pair = QString::fromUcs4(U"\U00020000\U0002A6D6");
    EXPECT_EQ(qm::pinyinInitials(pair), pair);
    EXPECT_EQ(qm::characterInitials(QString(), true), QString());
    EXPECT_EQ(qm::characterInitials(QString(), false), QString());
    // The two ends of the block are in the table.
    EXPECT_EQ(qm::characterInitials(QString(QChar(0x4E00)), true), QStringLiteral("y"));
    EXPECT_NE(qm::characterInitials(QString(QChar(0x9FA5)), true), QString(QChar(0x9FA5)));
}

TEST(Pinyin, EveryEntryIsOneToThreeDistinctInitials)
{
    const QByteArray allowed("abcdefghjklmnopqrstwxyz");
    int counts[4] = {};
    for (int c = qm::pinyinTableFirst; c <= qm::pinyinTableLast; ++c) {
        const QByteArray e(qm::pinyinTable + 3 * (c - qm::pinyinTableFirst), 3);
        ASSERT_TRUE(allowed.contains(e[0])) << std::hex << c;
        int letters = 1;
        QSet<char> seen{e[0]};
        for (int i = 1; i < 3; ++i) {
            if (e[i] == ' ') {
                for (int j = i; j < 3; ++j)
                    ASSERT_EQ(e[j], ' ') << "letter after a blank at U+" << std::hex << c;
                break;
            }
            ASSERT_TRUE(allowed.contains(e[i])) << std::hex << c;
            ASSERT_FALSE(seen.contains(e[i])) << "repeated initial at U+" << std::hex << c;
            seen.insert(e[i]);
            ++letters;
        }
        ++counts[letters];
    }
    EXPECT_EQ(counts[1] + counts[2] + counts[3], 20902);
    RecordProperty("one_letter", counts[1]);
    RecordProperty("two_letters", counts[2]);
    RecordProperty("three_letters", counts[3]);
}
