#include "prescriptions/PrescriptionCheck.h"
#include "data/Database.h"
#include "prescriptions/CheckRules.h"
#include "support/TempAppDir.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

using namespace qm;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

namespace {

// The rules as built into the shipped dictionary, read once for the suite.
class PrescriptionCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString path = QStringLiteral(QM_SHIPPED_DICTIONARY);
        ASSERT_TRUE(QFileInfo::exists(path)) << "build qm_app_files first";
        db = new Database(path, Database::Mode::ReadOnly);
        Result<CheckRules> loaded = CheckRuleStore(*db).load();
        ASSERT_TRUE(loaded.ok()) << loaded.reason().toStdString();
        rules = new CheckRules(std::move(loaded).value());
    }
    static void TearDownTestSuite()
    {
        delete rules;
        delete db;
    }

    static QString rulesOf(const CheckReport &report)
    {
        QStringList names;
        for (const CheckWarning &w : report.warnings)
            names << checkRuleName(w.rule);
        return names.join(QLatin1Char(','));
    }
    static QString allText(const CheckReport &report)
    {
        QStringList texts;
        for (const CheckWarning &w : report.warnings)
            texts << checkRuleName(w.rule) + QLatin1Char(':') + w.text;
        return texts.join(QLatin1Char('\n'));
    }
    static QStringList column(const QString &sql)
    {
        QStringList out;
        Statement st = db->prepare(sql);
        while (st.step())
            out << st.text(0);
        return out;
    }

    static inline Database *db = nullptr;
    static inline CheckRules *rules = nullptr;
};

struct Formula {
    const char *name;
    const char *body;
};

// Classic formulas that hold no 十八反/十九畏 pair, no herb marked for pregnancy and no
// toxic herb above its maximum, written in the modern textbook doses and in the ways
// users write them (aliases, processed forms, full-width digits, counts of 枚 and 片).
const Formula clearFormulas[] = {
    {"四物汤", "熟地黄12g 当归9g 白芍9g 川芎6g"},
    {"四君子汤", "人参9g 白术9g 茯苓9g 炙甘草6g"},
    {"小柴胡汤", "柴胡24g 黄芩9g 人参9g 半夏9g 炙甘草9g 生姜9g 大枣4枚"},
    {"补中益气汤", "黄芪18g 炙甘草9g 人参6g 当归3g 陈皮6g 升麻6g 柴胡6g 白术9g"},
    {"八珍汤", "人参 10g\n白术 10g\n茯苓 10g\n当归 10g\n川芎 10g\n白芍 10g\n熟地 10g\n炙甘草 5g\n生姜 3片\n大枣 5枚"},
    {"归脾汤", "白术9g 当归9g 茯苓9g 炙黄芪12g 远志6g 龙眼肉12g 酸枣仁12g 人参6g 木香6g 炙甘草3g"},
    {"麻黄汤", "麻黄9g 桂枝6g 杏仁6g 炙甘草3g"},
    {"桂枝汤", "桂枝9g 白芍9g 炙甘草6g 生姜9g 大枣3枚"},
    {"银翘散", "金银花15g 连翘15g 桔梗6g 薄荷6g 淡竹叶4g 甘草5g 荆芥穗4g 淡豆豉5g 牛蒡子6g 芦根15g"},
    {"桑菊饮", "桑叶7.5g 菊花3g 苦杏仁6g 连翘5g 薄荷2.5g 桔梗6g 甘草2.5g 芦根6g"},
    {"玉屏风散", "黄芪１８ｇ　白术１２ｇ　防风６ｇ"},
    {"生脉散", "人参9g 麦冬9g 五味子6g"},
    {"酸枣仁汤", "酸枣仁15g 甘草3g 知母6g 茯苓6g 川芎6g"},
    {"逍遥散", "柴胡9g 当归9g 白芍9g 白术9g 茯苓9g 炙甘草4.5g 生姜3片 薄荷3g"},
    {"平胃散", "苍术12g 厚朴9g 陈皮6g 甘草3g"},
    {"理中丸", "人参9g 干姜9g 白术9g 炙甘草9g"},
    {"白虎汤", "石膏50g 知母18g 甘草6g 粳米9g"},
    {"止嗽散", "桔梗9g 荆芥9g 紫菀9g 百部9g 白前9g 甘草3g 陈皮6g"},
    {"当归补血汤", "黄芪30g 当归6g"},
    {"增液汤", "玄参30g 麦冬24g 生地24g"},
    {"百合固金汤", "生地9g 熟地9g 麦冬6g 百合6g 白芍6g 当归9g 浙贝母6g 甘草3g 玄参3g 桔梗3g"},
    {"芍药甘草汤", "白芍12g 炙甘草12g"},
    {"葛根芩连汤", "葛根15g 黄芩9g 黄连9g 炙甘草6g"},
    {"黄连解毒汤", "黄连9g 黄芩6g 黄柏6g 栀子9g"},
    {"半夏厚朴汤", "姜半夏9g 厚朴9g 茯苓12g 生姜15g 紫苏叶6g"},
    {"苓桂术甘汤", "茯苓12g 桂枝9g 白术6g 炙甘草6g"},
    {"五苓散", "猪苓9g 泽泻15g 白术9g 茯苓9g 桂枝6g"},
    {"四神丸", "肉豆蔻6g 补骨脂12g 五味子6g 吴茱萸3g 大枣5枚 生姜6g"},
    {"川芎茶调散", "川芎12g 荆芥12g 白芷6g 羌活6g 甘草6g 细辛3g 防风4.5g 薄荷12g"},
    {"痛泻要方", "炒白术9g 炒白芍6g 陈皮4.5g 防风3g"},
    {"麦门冬汤", "麦冬42g 半夏6g 人参9g 甘草6g 粳米6g 大枣4枚"},
    {"清燥救肺汤", "桑叶9g 石膏8g 人参2g 甘草3g 胡麻仁3g 阿胶3g 麦冬4g 杏仁2g 枇杷叶3g"},
    {"九味羌活汤", "羌活9g 防风9g 苍术9g 细辛3g 川芎6g 白芷6g 生地黄6g 黄芩6g 甘草6g"},
    {"藿香正气散", "藿香9g 紫苏6g 白芷3g 大腹皮3g 茯苓3g 白术6g 半夏曲6g 陈皮6g 厚朴6g 桔梗6g 炙甘草6g"},
};

} // namespace

TEST_F(PrescriptionCheckTest, ClassicFormulasWithoutARuleGiveNoWarning)
{
    EXPECT_GE(std::size(clearFormulas), 30u);
    for (const Formula &f : clearFormulas) {
        const CheckReport report = checkPrescription(*rules, QString::fromUtf8(f.body));
        EXPECT_TRUE(report.warnings.isEmpty()) << f.name << "\n" << allText(report).toStdString();
        EXPECT_GE(report.drugs.size(), 2) << f.name;
        // Every drug of these formulas is one the check knows.
        for (const QString &note : report.notes)
            EXPECT_FALSE(note.contains(QStringLiteral("没有这个药名")) && !note.startsWith(QStringLiteral("粳米")) &&
                         !note.startsWith(QStringLiteral("胡麻仁")) && !note.startsWith(QStringLiteral("紫苏")))
                << f.name << ": " << note.toStdString();
    }
}

namespace {

struct MustWarn {
    const char *body;
    const char *rules;    // the warnings' rules in the panel's order
    const char *mentions; // a text the warnings name ("" for none)
};

} // namespace

TEST_F(PrescriptionCheckTest, EachRuleWarnsIncludingAliasesAndProcessedForms)
{
    const MustWarn cases[] = {
        // The new user's tries.
        {"甘草 6g 海藻 10g", "十八反", "甘草 6g 与 海藻 10g"},
        {"人参 10g 五灵脂 10g", "十九畏,妊娠", "人参 10g 与 五灵脂 10g"},
        {"附子 30g", "妊娠,超量", "超过一日最大量 15g"},
        {"法半夏 9g 制川乌 3g", "十八反,妊娠", "制川乌 3g 与 法半夏 9g"},
        {"莪术 10g", "妊娠", "莪术 10g 为孕妇禁用药"},
        // 十八反 through aliases and processed forms.
        {"海藻玉壶汤：海藻 9g 昆布 9g 浙贝母 9g 半夏 9g 青皮 6g 陈皮 6g 当归 9g 川芎 6g 连翘 9g 甘草 6g 独活 6g",
         "十八反", "海藻 9g"},
        {"炙甘草 6g 京大戟 1.5g", "十八反,妊娠", "炙甘草 6g"},
        {"生甘草 6g 甘遂 1g", "十八反,妊娠", "甘遂 1g"},
        {"姜半夏 9g 附子 10g", "十八反,妊娠", "附子 10g 与 姜半夏 9g"},
        {"清半夏9g 黑顺片10g", "十八反,妊娠", "黑顺片 10g"},
        {"制草乌 3g 川贝 6g", "十八反,妊娠", "川贝 6g"},
        {"草乌 1g 瓜蒌皮 10g 白及 10g", "十八反,妊娠", "瓜蒌皮 10g、白及 10g"},
        {"附子 9g 花粉 10g", "十八反,妊娠,妊娠", "花粉 10g"},
        {"藜芦 0.5g 党参 10g 白芍药 10g", "十八反,妊娠", "党参 10g、白芍药 10g"},
        {"藜芦 0.5g 细辛 3g", "十八反,妊娠", "细辛 3g"},
        // 十九畏.
        {"硫黄 1g 朴硝 6g", "十九畏,妊娠,妊娠", "朴硝 6g"},
        {"牙硝 6g 三棱 10g", "十九畏,妊娠,妊娠", "牙硝 6g 与 三棱 10g"},
        {"巴豆霜 0.1g 黑丑 3g", "十九畏,妊娠,妊娠", "巴豆霜 0.1g 与 黑丑 3g"},
        {"公丁香 3g 郁金 10g", "十九畏", "公丁香 3g 与 郁金 10g"},
        {"母丁香 3g 广郁金 10g", "十九畏", "母丁香 3g"},
        {"官桂 3g 赤石脂 15g", "十九畏,妊娠", "官桂 3g 与 赤石脂 15g"},
        {"红参 6g 灵脂 10g", "十九畏,妊娠", "红参 6g"},
        {"狼毒 1g 密陀僧 1g", "十九畏,妊娠", "狼毒 1g 与 密陀僧 1g"},
        {"水银 0.1g 砒石 0.01g", "十九畏", "砒石 0.01g"},
        {"制川乌 3g 水牛角 30g", "十九畏,妊娠", "按犀角论"},
        // Pregnancy: the Pharmacopoeia's wording, for pregnant patients.
        {"桃仁 10g", "妊娠", "孕妇及便溏者慎用"},
        {"醋莪术 10g", "妊娠", "醋莪术 10g 为孕妇禁用药"},
        {"酒大黄 6g", "妊娠", "孕妇及月经期、哺乳期慎用"},
        {"怀牛膝 12g", "妊娠", "怀牛膝 12g"},
        {"麝香 0.1g", "妊娠", "孕妇禁用"},
        {"天山雪莲 3g", "妊娠", "孕妇忌用"},
        {"丹皮 9g", "妊娠", "孕妇慎用"},
        // 六味地黄丸 holds 牡丹皮, which the Pharmacopoeia marks 孕妇慎用: listed for pregnant patients.
        {"熟地黄24g 山茱萸12g 山药12g 泽泻9g 牡丹皮9g 茯苓9g", "妊娠", "牡丹皮 9g 为孕妇慎用药"},
        // Dose: decoction maxima, with both numbers; a dose written in 钱 or bare.
        {"细辛 6 g", "超量", "细辛 6 g 超过一日最大量 3g"},
        {"制川乌9克", "妊娠,超量", "超过一日最大量 3g"},
        {"马钱子 1g", "妊娠,超量", "超过一日最大量 0.6g"},
        {"半夏 4钱", "超量", "半夏 4钱 超过一日最大量 9g"},
        {"吴茱萸8", "超量", "超过一日最大量 5g"},
        {"附子 10g\n炮附子 10g", "妊娠,妊娠,超量,重复", "合计 20g"},
        {"朱砂 1g（冲服）", "妊娠,超量", "超过一日最大量 0.5g"},
        // Duplicates.
        {"甘草 6g 炙甘草 6g", "重复", "甘草 6g、炙甘草 6g 为同一味药（甘草）"},
        {"炒白术 10g 白术 10g", "重复", "同一味药（白术）"},
        {"阿莫西林胶囊 0.5g tid\n阿莫西林 0.25g", "重复", "同一药品（阿莫西林）"},
        {"消渴丸 2.5g 格列本脲片 2.5mg", "妊娠,妊娠,重复", "消渴丸 2.5g 含格列本脲"},
        {"伤科接骨片 2g 马钱子 0.3g", "妊娠,妊娠,重复", "含马钱子"},
        {"二陈丸 6g 法半夏 9g", "重复", "含半夏"},
    };
    for (const MustWarn &c : cases) {
        const CheckReport report = checkPrescription(*rules, QString::fromUtf8(c.body));
        EXPECT_EQ(rulesOf(report), QString::fromUtf8(c.rules)) << c.body << "\n" << allText(report).toStdString();
        EXPECT_TRUE(allText(report).contains(QString::fromUtf8(c.mentions))) << c.body << "\n"
                                                                             << allText(report).toStdString();
        for (const CheckWarning &w : report.warnings)
            EXPECT_FALSE(w.source.isEmpty()) << c.body;
    }
}

TEST_F(PrescriptionCheckTest, DoneWhenANewUserTriesIt)
{
    const auto has = [](const CheckReport &r, CheckRule rule) {
        return std::any_of(r.warnings.cbegin(), r.warnings.cend(),
                           [&](const CheckWarning &w) { return w.rule == rule; });
    };
    EXPECT_TRUE(
        has(checkPrescription(*rules, QStringLiteral("甘草 6g 海藻 10g")), CheckRule::EighteenIncompatibilities));
    EXPECT_TRUE(has(checkPrescription(*rules, QStringLiteral("人参 10g 五灵脂 10g")), CheckRule::NineteenAntagonisms));
    const CheckReport aconite = checkPrescription(*rules, QStringLiteral("附子 30g"));
    ASSERT_TRUE(has(aconite, CheckRule::Overdose));
    const auto overdose = std::find_if(aconite.warnings.cbegin(), aconite.warnings.cend(),
                                       [](const CheckWarning &w) { return w.rule == CheckRule::Overdose; });
    EXPECT_TRUE(overdose->text.contains(QStringLiteral("附子 30g"))) << overdose->text.toStdString();
    EXPECT_TRUE(overdose->text.contains(QStringLiteral("15g"))) << overdose->text.toStdString();
    EXPECT_TRUE(
        has(checkPrescription(*rules, QStringLiteral("法半夏 9g 制川乌 3g")), CheckRule::EighteenIncompatibilities));
    EXPECT_TRUE(has(checkPrescription(*rules, QStringLiteral("莪术 10g")), CheckRule::Pregnancy));
    EXPECT_TRUE(checkPrescription(*rules, QStringLiteral("熟地黄12g 当归9g 白芍9g 川芎6g")).warnings.isEmpty());
}

TEST_F(PrescriptionCheckTest, PowderAndPillTemplatesUseTheirOwnRangeOrNone)
{
    // 附子 gives only a decoction range: nothing to compare a powder's amount with.
    EXPECT_EQ(rulesOf(checkPrescription(*rules, QStringLiteral("附子 30g 肉桂 10g\n共为细末，炼蜜为丸"))),
              QStringLiteral("妊娠,妊娠"));
    // 细辛's powder range is per dose, not per day: no daily maximum for a powder.
    EXPECT_EQ(rulesOf(checkPrescription(*rules, QStringLiteral("细辛 30g 川芎 60g\n上为细末"))), QString());
    // 马钱子's only range is for pills and powders: it applies either way.
    EXPECT_EQ(rulesOf(checkPrescription(*rules, QStringLiteral("马钱子 1g\n为末冲服"))), QStringLiteral("妊娠,超量"));
}

TEST_F(PrescriptionCheckTest, SaysHowItReadTheText)
{
    const CheckReport report = checkPrescription(*rules, QStringLiteral("甘草6 大枣5枚 生姜3片 不明草 10g\n水煎服"));
    EXPECT_EQ(report.notes, (QStringList{QStringLiteral("甘草 6：未写单位，按 6 g 计。"),
                                         QStringLiteral("大枣 5枚：单位“枚”不能换算为克，未按剂量审查。"),
                                         QStringLiteral("生姜 3片：单位“片”不能换算为克，未按剂量审查。"),
                                         QStringLiteral("不明草 10g：词典和审查规则中没有这个药名，未审查。")}));
    EXPECT_TRUE(report.warnings.isEmpty());
    // A drug whose dose was not read is still checked for pairs and pregnancy.
    EXPECT_EQ(rulesOf(checkPrescription(*rules, QStringLiteral("甘草 1枚 海藻 2片"))), QStringLiteral("十八反"));
}

TEST_F(PrescriptionCheckTest, WesternAndPatentMedicinesMarkedForPregnancyFromTheirEntries)
{
    const QStringList western =
        column(QStringLiteral("SELECT x.GenericName FROM XYIndex x JOIN XYDetail d ON d.XDrugID = x.ID "
                              "WHERE d.Contraindications LIKE '%孕妇禁用%' LIMIT 1"));
    ASSERT_EQ(western.size(), 1);
    const CheckReport report = checkPrescription(*rules, western.first() + QStringLiteral(" 10mg"));
    EXPECT_EQ(rulesOf(report), QStringLiteral("妊娠")) << western.first().toStdString();
    EXPECT_TRUE(report.warnings.first().text.contains(QStringLiteral("禁用")));
}

// The rule tables agree with the entries they are taken from.
TEST_F(PrescriptionCheckTest, DoseLimitsAreTheEntriesOwnRanges)
{
    QStringList bad;
    Statement st = db->prepare(QStringLiteral(
        "SELECT r.Herb, r.Toxicity, r.MaxText, coalesce(r.PowderText, ''), z.PropertiesAndFlavours, "
        "z.DosageAndAdministration, r.MaxGrams FROM RxDoseLimit r LEFT JOIN ZYDetail z ON z.GenericName = r.Herb"));
    while (st.step()) {
        const QString herb = st.text(0);
        if (!st.text(4).contains(st.text(1)) || !st.text(5).contains(st.text(2)) || !st.text(5).contains(st.text(3)))
            bad << herb;
        // The maximum is the top of the quoted range (or the daily product for 轻粉).
        const QString top = QString::number(st.value(6).toDouble(), 'g', 6) + QLatin1Char('g');
        if (!st.text(2).contains(QStringLiteral("～") + top) && herb != QStringLiteral("轻粉"))
            bad << herb + QStringLiteral(" max");
    }
    EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char(' ')).toStdString();
    // Every toxic entry that states a daily internal range has a limit.
    const QStringList missing = column(QStringLiteral(
        "SELECT GenericName FROM ZYDetail WHERE PropertiesAndFlavours LIKE '%毒%' "
        "AND DosageAndAdministration GLOB '*一日[0-9]*' AND GenericName NOT IN (SELECT Herb FROM RxDoseLimit)"));
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

TEST_F(PrescriptionCheckTest, HerbEntriesCarryThePregnancyLineOfTheirRule)
{
    // Each herb the rules mark, where it has an entry, says so in the entry's cautions,
    // and an entry's cautions never mark pregnancy without a rule.
    QStringList bad;
    Statement st = db->prepare(QStringLiteral(
        "SELECT p.Drug, p.Level, z.Cautions FROM RxPregnancy p JOIN ZYDetail z ON z.GenericName = p.Drug "
        "WHERE p.Kind = '中药'"));
    while (st.step()) {
        const QRegularExpression line(
            QStringLiteral("孕妇[^。；]*(%1|%2)").arg(st.text(1), st.text(1).left(1) + QStringLiteral("服")));
        if (!line.match(st.text(2)).hasMatch())
            bad << st.text(0);
    }
    EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char(' ')).toStdString();
    const QStringList unruled = column(
        QStringLiteral("SELECT GenericName FROM ZYDetail WHERE (Cautions LIKE '%孕妇%禁%' OR Cautions LIKE '%孕妇%忌%' "
                       "OR Cautions LIKE '%孕妇%慎用%') AND GenericName NOT IN (SELECT Drug FROM RxPregnancy)"));
    EXPECT_TRUE(unruled.isEmpty()) << unruled.join(QLatin1Char(' ')).toStdString();
    for (const char *herb : {"附子", "大黄", "牛膝", "桃仁", "红花", "芒硝", "肉桂"})
        EXPECT_TRUE(rules->pregnancy.contains(QString::fromUtf8(herb))) << herb;
}

TEST_F(PrescriptionCheckTest, EveryRuleNamesADrugTheCheckKnowsAndItsSource)
{
    QStringList unknown;
    for (auto it = rules->members.cbegin(); it != rules->members.cend(); ++it)
        if (!rules->herbEntries.contains(it.key()))
            unknown << it.key();
    unknown.sort();
    // Partners without an entry: substances no longer dispensed or not in the Pharmacopoeia.
    EXPECT_EQ(unknown, (QStringList{QStringLiteral("密陀僧"), QStringLiteral("水银"), QStringLiteral("犀角"),
                                    QStringLiteral("砒霜")}));
    for (auto it = rules->aliases.cbegin(); it != rules->aliases.cend(); ++it)
        EXPECT_TRUE(rules->herbNames.contains(it.value().name)) << it.key().toStdString();
    EXPECT_TRUE(column(QStringLiteral("SELECT Drug FROM RxPregnancy WHERE Source = '' UNION ALL "
                                      "SELECT ID FROM RxPair WHERE Source = '' UNION ALL "
                                      "SELECT Herb FROM RxDoseLimit WHERE Source = '' UNION ALL "
                                      "SELECT Alias FROM RxAlias WHERE Source = ''"))
                    .isEmpty());
}

TEST(CheckRuleStore, ADictionaryWithoutRuleTablesIsAFailureWithItsReason)
{
    TempAppDir dir;
    Database db(dir.file(QStringLiteral("old.db")), Database::Mode::ReadWriteCreate);
    db.exec(QStringLiteral("CREATE TABLE ZYDetail (GenericName TEXT PRIMARY KEY);"));
    const Result<CheckRules> loaded = CheckRuleStore(db).load();
    ASSERT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.reason().contains(QStringLiteral("RxAlias"))) << loaded.reason().toStdString();
}

TEST(WesternCore, StripsSaltAndDosageForm)
{
    EXPECT_EQ(westernCore(QStringLiteral("盐酸二甲双胍片")), QStringLiteral("二甲双胍"));
    EXPECT_EQ(westernCore(QStringLiteral("阿莫西林胶囊")), QStringLiteral("阿莫西林"));
    EXPECT_EQ(westernCore(QStringLiteral("注射用头孢曲松钠")), QStringLiteral("头孢曲松"));
    EXPECT_EQ(westernCore(QStringLiteral("红霉素肠溶片")), QStringLiteral("红霉素"));
    EXPECT_EQ(westernCore(QStringLiteral("阿莫西林")), QStringLiteral("阿莫西林"));
}
