// What the program requires of the shipped dictionary qmedo.db (built from
// data/dictionary/*.sql). Each test names the rows that break its rule.
#include "core/Pinyin.h"
#include "data/Database.h"
#include "dictionary/DrugLookup.h"
#include "dictionary/LevelSlots.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qm;

namespace {

struct ShippedDictionary : ::testing::Test {
    Database db;
    void SetUp() override
    {
        const QString path = QStringLiteral(QM_SHIPPED_DICTIONARY);
        ASSERT_TRUE(QFileInfo::exists(path)) << "build qmedo.db first";
        db.open(path, Database::Mode::ReadOnly);
    }
    // The first column of every row.
    QStringList column(const QString &sql)
    {
        Statement st = db.prepare(sql);
        QStringList out;
        while (st.step())
            out << st.text(0);
        return out;
    }
    qint64 count(const QString &sql)
    {
        Statement st = db.prepare(sql);
        return st.step() ? st.integer(0) : -1;
    }
    // One column of a western drug's detail row, found by its exact name; null when the
    // drug is missing.
    QString westernColumn(const QString &name, const QString &column)
    {
        Statement st = db.prepare(QStringLiteral("SELECT d.%1 FROM XYIndex x JOIN XYDetail d ON d.XDrugID = x.ID "
                                                 "WHERE x.GenericName = ?1")
                                      .arg(column));
        st.bind(1, name);
        return st.step() ? st.text(0) : QString();
    }
    QList<TreeRow> westernRows()
    {
        Statement st = db.prepare(
            QStringLiteral("SELECT t.DrugCategoryTreeCode, coalesce(c.Category, '') FROM CategoryTree t "
                           "LEFT JOIN Category c ON c.ID = t.DrugCategoryID ORDER BY t.DrugCategoryTreeCode"));
        QList<TreeRow> rows;
        while (st.step())
            if (st.text(0).contains(QLatin1Char('H')) && treeCodeDepth(st.text(0)) >= 2)
                rows.append({st.text(0), st.text(1)});
        return rows;
    }
    QList<TreeRow> patentRows()
    {
        QList<TreeRow> rows;
        for (const char *root : {"Z0291", "Z0292"}) {
            Statement st = db.prepare(QStringLiteral("SELECT TreeCode, Category FROM CYTree WHERE TreeCode LIKE ?1 "
                                                     "ORDER BY TreeCode"));
            st.bind(1, QString::fromLatin1(root) + QLatin1Char('%'));
            while (st.step())
                rows.append({st.text(0), st.text(1)});
        }
        return rows;
    }
};

QString shortList(const QStringList &items)
{
    return items.mid(0, 20).join(QStringLiteral(", ")) +
           (items.size() > 20 ? QStringLiteral(" … (%1 in all)").arg(items.size()) : QString());
}

// Rows out of pre-order, or whose parent depth is missing: each row of depth d >= 3 must
// extend the code of the node last read at depth d - 1.
QStringList misplaced(const QList<TreeRow> &rows)
{
    QStringList bad;
    QHash<int, QString> last;
    for (const TreeRow &r : rows) {
        const int d = treeCodeDepth(r.code);
        if (d >= 3 && (!last.contains(d - 1) || !r.code.startsWith(last.value(d - 1)) ||
                       r.code.size() != last.value(d - 1).size() + 2))
            bad << r.code;
        last[d] = r.code;
        for (int deeper = d + 1; last.contains(deeper); ++deeper)
            last.remove(deeper);
    }
    return bad;
}

} // namespace

TEST_F(ShippedDictionary, TreeCodesArePreOrderWithoutSkippedDepths)
{
    const QStringList western = misplaced(westernRows());
    EXPECT_TRUE(western.isEmpty()) << shortList(western).toStdString();
    const QStringList patent = misplaced(patentRows());
    EXPECT_TRUE(patent.isEmpty()) << shortList(patent).toStdString();
}

TEST_F(ShippedDictionary, BothPatentRootsArePresent)
{
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CYTree WHERE TreeCode = 'Z0291'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CYTree WHERE TreeCode = 'Z0292'")), 1);
}

TEST_F(ShippedDictionary, TreeNamesAreCategoriesWithTheirOwnCode)
{
    QStringList bad;
    Statement st = db.prepare(QStringLiteral("SELECT TreeCode FROM Category WHERE Category = ?1"));
    for (const TreeRow &r : westernRows() + patentRows()) {
        st.reset();
        st.bind(1, r.name);
        if (r.name.isEmpty() || !st.step() || st.text(0) != r.code)
            bad << r.code + QLatin1Char('=') + r.name;
    }
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
}

TEST_F(ShippedDictionary, NamesAreUnique)
{
    for (const char *sql : {"SELECT Category FROM Category GROUP BY Category HAVING count(*) > 1",
                            "SELECT GenericName FROM XYIndex GROUP BY GenericName HAVING count(*) > 1",
                            "SELECT GenericName FROM CYIndex GROUP BY GenericName HAVING count(*) > 1",
                            "SELECT GenericName FROM ZYDetail GROUP BY GenericName HAVING count(*) > 1"}) {
        const QStringList dup = column(QString::fromLatin1(sql));
        EXPECT_TRUE(dup.isEmpty()) << sql << ": " << shortList(dup).toStdString();
    }
}

TEST_F(ShippedDictionary, SearchNamesMatchIndexNames)
{
    const QStringList bad = column(
        QStringLiteral("SELECT d.drugID || ':' || d.name_cn FROM druginfo d LEFT JOIN XYIndex x ON x.ID = d.drugID "
                       "WHERE x.GenericName IS NOT d.name_cn "
                       "UNION ALL SELECT x.ID || ':' || x.GenericName FROM XYIndex x WHERE x.ID NOT IN (SELECT drugID "
                       "FROM druginfo)"));
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
}

TEST_F(ShippedDictionary, EveryIndexRowHasOneDetailRow)
{
    const QStringList western =
        column(QStringLiteral("SELECT ID || ':' || GenericName FROM XYIndex x "
                              "WHERE (SELECT count(*) FROM XYDetail d WHERE d.XDrugID = x.ID) <> 1"));
    EXPECT_TRUE(western.isEmpty()) << "XYIndex: " << shortList(western).toStdString();
    const QStringList patent =
        column(QStringLiteral("SELECT ID || ':' || GenericName FROM CYIndex c "
                              "WHERE (SELECT count(*) FROM CYDetail d WHERE d.HerbPreparationID = c.ID) <> 1"));
    EXPECT_TRUE(patent.isEmpty()) << "CYIndex: " << shortList(patent).toStdString();
    const QStringList orphans = column(QStringLiteral(
        "SELECT 'XYDetail ' || XDrugID FROM XYDetail WHERE XDrugID NOT IN (SELECT ID FROM XYIndex) UNION ALL "
        "SELECT 'CYDetail ' || HerbPreparationID FROM CYDetail WHERE HerbPreparationID NOT IN (SELECT ID FROM "
        "CYIndex)"));
    EXPECT_TRUE(orphans.isEmpty()) << shortList(orphans).toStdString();
}

TEST_F(ShippedDictionary, EveryDrugIsInACategoryOfItsTree)
{
    const QStringList western = column(QStringLiteral(
        "SELECT ID || ':' || GenericName FROM XYIndex WHERE ID NOT IN (SELECT l.drugID FROM CategoryLink l "
        "JOIN CategoryTree t ON t.DrugCategoryTreeCode = l.DrugCategoryTreeCode "
        "WHERE instr(l.DrugCategoryTreeCode, 'H') > 0 AND length(l.DrugCategoryTreeCode) >= 4)"));
    EXPECT_TRUE(western.isEmpty()) << "western: " << shortList(western).toStdString();
    const QStringList patent = column(QStringLiteral(
        "SELECT ID || ':' || GenericName FROM CYIndex WHERE ID NOT IN (SELECT l.drugID FROM CategoryLink l "
        "JOIN CYTree t ON t.TreeCode = l.DrugCategoryTreeCode "
        "WHERE l.DrugCategoryTreeCode LIKE 'Z0291%' OR l.DrugCategoryTreeCode LIKE 'Z0292%')"));
    EXPECT_TRUE(patent.isEmpty()) << "patent: " << shortList(patent).toStdString();
    // And every membership names a drug that exists.
    const QStringList dangling =
        column(QStringLiteral("SELECT DrugCategoryTreeCode || '/' || drugID FROM CategoryLink l WHERE "
                              "(instr(DrugCategoryTreeCode, 'H') > 0 AND drugID NOT IN (SELECT ID FROM XYIndex)) OR "
                              "(instr(DrugCategoryTreeCode, 'Z') > 0 AND drugID NOT IN (SELECT ID FROM CYIndex))"));
    EXPECT_TRUE(dangling.isEmpty()) << "memberships: " << shortList(dangling).toStdString();
}

// Only the two specification columns may carry markup (<sub>, <sup>); every other text of
// every table is shown as it stands, so a tag there would reach the reader raw.
TEST_F(ShippedDictionary, MarkupOnlyInSpecifications)
{
    const QSet<QString> allowed = {QStringLiteral("XYDetail.Specification"), QStringLiteral("CYDetail.Specification")};
    QStringList bad;
    const QStringList tables =
        column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    ASSERT_FALSE(tables.isEmpty());
    for (const QString &table : tables) {
        Statement cols = db.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
        cols.bind(1, table);
        QStringList names;
        while (cols.step())
            names << cols.text(0);
        for (const QString &name : names) {
            if (allowed.contains(table + QLatin1Char('.') + name))
                continue;
            // Identifiers come from the schema itself; quoted so that any name reads as one.
            const auto quoted = [](QString id) -> QString {
                return QLatin1Char('"') + id.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
            };
            const qint64 n = count(QStringLiteral("SELECT count(*) FROM %1 WHERE CAST(%2 AS TEXT) GLOB '*<[a-zA-Z/]*'")
                                       .arg(quoted(table), quoted(name)));
            if (n != 0)
                bad << QStringLiteral("%1.%2 (%3 rows)").arg(table, name).arg(n);
        }
    }
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
}

TEST_F(ShippedDictionary, Sizes)
{
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM XYIndex")), 450);
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM CYIndex")), 250);
    EXPECT_GE(count(QStringLiteral("SELECT count(*) FROM ZYDetail")), 400);
    const QList<TreeRow> western = westernRows();
    QSet<int> depths;
    for (const TreeRow &r : western)
        depths.insert(treeCodeDepth(r.code));
    EXPECT_GE(western.size(), 120);
    EXPECT_GE(depths.size(), 3);
    // Categories below the two patent roots.
    EXPECT_GE(patentRows().size() - 2, 20);
}

TEST_F(ShippedDictionary, PinyinCodesAreAscii)
{
    const QStringList bad =
        column(QStringLiteral("SELECT 'druginfo ' || drugID || ':' || coalesce(ab_phonetic, 'NULL') FROM druginfo "
                              "WHERE coalesce(ab_phonetic, '') = '' OR ab_phonetic GLOB '*[^ -~]*' UNION ALL "
                              "SELECT 'CYIndex ' || ID || ':' || coalesce(PinYin, 'NULL') FROM CYIndex "
                              "WHERE coalesce(PinYin, '') = '' OR PinYin GLOB '*[^ -~]*'"));
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
}

// The initials of every Chinese character must be one of its readings' initials (or the
// reading pharmacy gives it inside a word, 阿胶 ej), as pinyinInitials() and
// characterInitials() give them; letters and digits are kept in lower case, Roman numerals
// read as digits (口服补液盐Ⅲ kfbyy3), everything else is dropped.
namespace {

bool initialsMatch(const QString &name, const QString &code)
{
    const QString words = pinyinInitials(name);
    QString expected;
    qsizetype at = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool inTable = c.unicode() >= pinyinTableFirst && c.unicode() <= pinyinTableLast;
        const bool inWord = words.at(i) != c;
        // Extension A characters (地尔硫䓬) have no table entry: any one initial.
        const bool extensionA = c.unicode() >= 0x3400 && c.unicode() <= 0x4DBF;
        if (inTable || inWord || extensionA) {
            if (at >= code.size())
                return false;
            const QChar got = code.at(at++);
            if (got != words.at(i).toLower() && !(inTable && characterInitials(QString(c), false).contains(got)) &&
                !(extensionA && !inWord && got >= QLatin1Char('a') && got <= QLatin1Char('z')))
                return false;
            continue;
        }
        if (c.unicode() >= 0x2160 && c.unicode() <= 0x2168) // Ⅰ to Ⅸ
            expected = QString::number(c.unicode() - 0x2160 + 1);
        else if (c.isLetterOrNumber() && c.unicode() < 128)
            expected = c.toLower();
        else
            continue;
        if (code.mid(at, expected.size()) != expected)
            return false;
        at += expected.size();
    }
    return at == code.size();
}

} // namespace

TEST_F(ShippedDictionary, PinyinCodesMatchTheNames)
{
    QStringList bad;
    Statement st = db.prepare(QStringLiteral("SELECT name_cn, coalesce(ab_phonetic, '') FROM druginfo UNION ALL "
                                             "SELECT GenericName, coalesce(PinYin, '') FROM CYIndex"));
    while (st.step())
        if (!initialsMatch(st.text(0), st.text(1)))
            bad << st.text(0) + QLatin1Char('=') + st.text(1);
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
    EXPECT_TRUE(initialsMatch(QStringLiteral("口服补液盐Ⅲ"), QStringLiteral("kfbyy3")));
    EXPECT_TRUE(initialsMatch(QStringLiteral("碳酸钙D3片"), QStringLiteral("tsgd3p")));
    EXPECT_FALSE(initialsMatch(QStringLiteral("地西泮注射液"), QStringLiteral("dxpzs")));
    EXPECT_FALSE(initialsMatch(QStringLiteral("地西泮注射液"), QStringLiteral("dxpzsyy")));
}

// Every controlled drug names its class in 类型 (InstructionsType) and in the text a reader
// sees (pharmacology or cautions).
TEST_F(ShippedDictionary, ControlledDrugsNameTheirClass)
{
    const QString narcotic = QStringLiteral("麻醉药品");
    const QString first = QStringLiteral("第一类精神药品");
    const QString second = QStringLiteral("第二类精神药品");
    const QString compound = QStringLiteral("含麻醉药品复方制剂");
    const QList<QPair<QString, QString>> controlled = {
        {QStringLiteral("硫酸吗啡缓释片"), narcotic}, {QStringLiteral("盐酸吗啡注射液"), narcotic},
        {QStringLiteral("磷酸可待因片"), narcotic},   {QStringLiteral("芬太尼"), narcotic},
        {QStringLiteral("舒芬太尼"), narcotic},       {QStringLiteral("哌替啶"), narcotic},
        {QStringLiteral("羟考酮"), narcotic},         {QStringLiteral("美沙酮"), narcotic},
        {QStringLiteral("布桂嗪"), narcotic},         {QStringLiteral("氯胺酮"), first},
        {QStringLiteral("盐酸曲马多缓释片"), second}, {QStringLiteral("地西泮片"), second},
        {QStringLiteral("地西泮注射液"), second},     {QStringLiteral("艾司唑仑片"), second},
        {QStringLiteral("阿普唑仑片"), second},       {QStringLiteral("佐匹克隆片"), second},
        {QStringLiteral("酒石酸唑吡坦片"), second},   {QStringLiteral("咪达唑仑"), second},
        {QStringLiteral("苯巴比妥"), second},         {QStringLiteral("氯硝西泮"), second},
        {QStringLiteral("枸橼酸咖啡因"), second},     {QStringLiteral("麦角胺咖啡因片"), second},
        {QStringLiteral("复方地芬诺酯"), compound},   {QStringLiteral("复方甘草"), compound},
    };
    QStringList bad;
    for (const auto &[name, cls] : controlled) {
        const QString type = westernColumn(name, QStringLiteral("InstructionsType"));
        const QString text =
            westernColumn(name, QStringLiteral("PAT")) + westernColumn(name, QStringLiteral("Cautions"));
        if (!type.contains(cls) || !text.contains(cls))
            bad << name + QLatin1Char('/') + cls;
    }
    // Of the western toxic drugs only arsenious acid injection and botulinum toxin A are
    // held as preparations; for the others the rule covers the raw material alone.
    const QString toxic = QStringLiteral("医疗用毒性药品");
    if (!westernColumn(QStringLiteral("亚砷酸"), QStringLiteral("InstructionsType")).contains(toxic) ||
        !westernColumn(QStringLiteral("亚砷酸"), QStringLiteral("Cautions")).contains(toxic))
        bad << QStringLiteral("亚砷酸/") + toxic;
    for (const QString &name : {QStringLiteral("阿托品"), QStringLiteral("毛果芸香碱"), QStringLiteral("东莨菪碱")})
        if (westernColumn(name, QStringLiteral("InstructionsType")).contains(toxic))
            bad << name + QStringLiteral(" is not held as a toxic drug");
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
}

// The warnings the inserts box, in the cautions of the drugs that must carry them.
TEST_F(ShippedDictionary, DrugsCarryTheirBoxedWarnings)
{
    const QStringList neuraxial = {QStringLiteral("椎管内"), QStringLiteral("硬膜外"), QStringLiteral("血肿")};
    const QStringList cast = {QStringLiteral("CAST")};
    const QStringList nsaid = {QStringLiteral("心血管血栓"), QStringLiteral("胃肠道"), QStringLiteral("穿孔")};
    const QStringList estrogen = {QStringLiteral("痴呆"), QStringLiteral("乳腺癌")};
    const QStringList nitroimidazole = {QStringLiteral("致癌")};
    const QList<QPair<QString, QStringList>> warnings = {
        {QStringLiteral("利伐沙班片"), neuraxial + QStringList{QStringLiteral("提前停药")}},
        {QStringLiteral("达比加群酯"), neuraxial + QStringList{QStringLiteral("提前停药")}},
        {QStringLiteral("依诺肝素"), neuraxial},
        {QStringLiteral("美西律"), cast},
        {QStringLiteral("盐酸普罗帕酮片"), cast},
        {QStringLiteral("布洛芬缓释胶囊"), nsaid},
        {QStringLiteral("布洛芬混悬液"), nsaid},
        {QStringLiteral("双氯芬酸钠缓释片"), nsaid},
        {QStringLiteral("塞来昔布胶囊"), nsaid},
        {QStringLiteral("美洛昔康片"), nsaid},
        {QStringLiteral("洛索洛芬钠片"), nsaid},
        {QStringLiteral("吲哚美辛"), nsaid},
        {QStringLiteral("戊酸雌二醇"), estrogen},
        {QStringLiteral("尼尔雌醇片"), estrogen},
        {QStringLiteral("左炔诺孕酮"), {QStringLiteral("宫外孕")}},
        {QStringLiteral("甲硝唑片"), nitroimidazole},
        {QStringLiteral("甲硝唑注射液"), nitroimidazole},
        {QStringLiteral("替硝唑片"), nitroimidazole},
        {QStringLiteral("格列本脲"), {QStringLiteral("心血管死亡")}},
        {QStringLiteral("左氧氟沙星注射液"), {QStringLiteral("肌腱"), QStringLiteral("重症肌无力")}},
        {QStringLiteral("索磷布韦维帕他韦片"), {QStringLiteral("HBV再激活"), QStringLiteral("胺碘酮")}},
        {QStringLiteral("盐酸多塞平片"), {QStringLiteral("自杀")}},
    };
    QStringList bad;
    for (const auto &[name, needles] : warnings) {
        const QString cautions = westernColumn(name, QStringLiteral("Cautions"));
        for (const QString &needle : needles)
            if (!cautions.contains(needle))
                bad << name + QLatin1Char('/') + needle;
    }
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
}

// One way of writing units and no empty qualifiers, in every text of every table.
TEST_F(ShippedDictionary, UnitsAreWrittenOneWay)
{
    QStringList bad;
    const QStringList tables =
        column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    for (const QString &table : tables) {
        Statement cols = db.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
        cols.bind(1, table);
        QStringList names;
        while (cols.step())
            names << cols.text(0);
        for (const QString &name : names) {
            // m2 after a figure or a slash (mg/m2, 1.73m2), powers written with a caret
            // (×10^9/L), and "（按适应症）", which qualifies nothing.
            const qint64 n = count(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE CAST(\"%2\" AS TEXT) GLOB "
                                                  "'*[0-9/]m2*' OR CAST(\"%2\" AS TEXT) GLOB '*^[0-9]*' OR "
                                                  "instr(CAST(\"%2\" AS TEXT), '按适应症') > 0")
                                       .arg(table, name));
            if (n != 0)
                bad << QStringLiteral("%1.%2 (%3 rows)").arg(table, name).arg(n);
        }
    }
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
}

// A patent medicine's dose names no pill form that its specification does not list.
TEST_F(ShippedDictionary, PatentDosesUseListedPillForms)
{
    const QStringList bad = column(QStringLiteral(
        "SELECT c.ID || ':' || c.GenericName || '/' || f.form FROM CYIndex c JOIN CYDetail d "
        "ON d.HerbPreparationID = c.ID, (SELECT '大蜜丸' AS form UNION ALL SELECT '小蜜丸' UNION ALL SELECT '水蜜丸' "
        "UNION ALL SELECT '水丸' UNION ALL SELECT '浓缩丸') f "
        "WHERE instr(d.DosageAndAdministration, f.form) > 0 AND instr(d.Specification, f.form) = 0"));
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
}

// The injections a reference is opened for in an emergency, and children's oral forms:
// typing the name in the lookup window finds the entry, and its dose gives route and rate.
TEST_F(ShippedDictionary, EmergencyFormsAreFoundByName)
{
    const QList<QPair<QString, QStringList>> forms = {
        {QStringLiteral("地西泮注射液"), {QStringLiteral("静脉注射"), QStringLiteral("每分钟2～5mg")}},
        {QStringLiteral("盐酸胺碘酮注射液"), {QStringLiteral("静脉"), QStringLiteral("1mg/min")}},
        {QStringLiteral("呋塞米注射液"), {QStringLiteral("静脉注射"), QStringLiteral("每分钟不超过4mg")}},
        {QStringLiteral("氨茶碱注射液"), {QStringLiteral("静脉注射"), QStringLiteral("不得短于10分钟")}},
        {QStringLiteral("地塞米松磷酸钠注射液"), {QStringLiteral("静脉注射"), QStringLiteral("肌内注射")}},
        {QStringLiteral("硝酸甘油注射液"), {QStringLiteral("静脉滴注"), QStringLiteral("每分钟5μg")}},
        {QStringLiteral("注射用苯妥英钠"), {QStringLiteral("静脉"), QStringLiteral("每分钟不超过50mg")}},
        {QStringLiteral("地高辛注射液"), {QStringLiteral("静脉注射"), QStringLiteral("不少于5分钟")}},
        {QStringLiteral("注射用丙戊酸钠"), {QStringLiteral("静脉"), QStringLiteral("每小时1mg/kg")}},
        {QStringLiteral("甲硝唑注射液"), {QStringLiteral("静脉滴注"), QStringLiteral("约1小时")}},
        {QStringLiteral("左氧氟沙星注射液"), {QStringLiteral("静脉滴注"), QStringLiteral("不少于60分钟")}},
        {QStringLiteral("注射用乳糖酸阿奇霉素"), {QStringLiteral("静脉滴注"), QStringLiteral("滴注1小时")}},
        {QStringLiteral("盐酸吗啡注射液"), {QStringLiteral("静脉注射"), QStringLiteral("皮下注射")}},
        {QStringLiteral("布洛芬混悬液"), {QStringLiteral("口服"), QStringLiteral("5～10mg/kg")}},
        {QStringLiteral("对乙酰氨基酚口服溶液"), {QStringLiteral("口服"), QStringLiteral("10～15mg/kg")}},
    };
    DrugLookup lookup(db, [](int) { return 0; });
    QStringList bad;
    for (const auto &[name, needles] : forms) {
        const QStringList lines = lookup.answerLines(name);
        if (lines.isEmpty() || lines.first() != QStringLiteral("药品名称：") + name)
            bad << name + QStringLiteral(" not found: ") + lines.value(0);
        const QString dosage = westernColumn(name, QStringLiteral("DAA"));
        for (const QString &needle : needles)
            if (!dosage.contains(needle))
                bad << name + QLatin1Char('/') + needle;
    }
    EXPECT_TRUE(bad.isEmpty()) << shortList(bad).toStdString();
}

// The lookup finds names through the search index built into qmedo.db when the text is
// Chinese; it must find exactly what the LIKE scan of every row finds, in the same order.
TEST_F(ShippedDictionary, LookupThroughTheIndexAnswersAsTheScan)
{
    ASSERT_TRUE(db.hasTable(QStringLiteral("SearchText"))) << "qmedo.db is built with its search index";
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("qmedo.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QM_SHIPPED_DICTIONARY), copy));
    Database scanned(copy);
    scanned.exec(QStringLiteral("DROP TABLE SearchText"));
    for (const char *text :
         {"阿莫西林", "地", "硫卓", "地尔硫䓬", "注射液", "胶囊", "黄", "大黄蛰虫丸", "不存在的药"}) {
        for (int pick : {0, 3, 9}) {
            DrugLookup indexed(db, [pick](int count) { return std::min(pick, count - 1); });
            DrugLookup scan(scanned, [pick](int count) { return std::min(pick, count - 1); });
            const QString t = QString::fromUtf8(text);
            EXPECT_EQ(indexed.answerLines(t), scan.answerLines(t)) << text << " pick " << pick;
        }
    }
}
