// Pure functions of the dictionary: level slots, the detail boxes and text, the chat
// fragments and the escaping of answers.
#include "dictionary/ChatHtml.h"
#include "dictionary/DrugDetail.h"
#include "dictionary/DrugLookup.h"
#include "dictionary/LevelSlots.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

using namespace qm;

namespace {

// Each node as "name<parentName" (roots: "name<").
QStringList shape(const QList<PlacedNode> &nodes)
{
    QStringList out;
    for (const PlacedNode &n : nodes)
        out << n.name + QLatin1Char('<') + (n.parent < 0 ? QString() : nodes.at(n.parent).name);
    return out;
}

QList<TreeRow> rows(std::initializer_list<std::pair<const char *, const char *>> list)
{
    QList<TreeRow> out;
    for (auto [code, name] : list)
        out.append(TreeRow{QString::fromUtf8(code), QString::fromUtf8(name)});
    return out;
}

} // namespace

TEST(LevelSlots, DepthIsHalfTheLengthRoundedDown)
{
    EXPECT_EQ(treeCodeDepth(QString()), 0);
    EXPECT_EQ(treeCodeDepth(QStringLiteral("H01")), 1);
    EXPECT_EQ(treeCodeDepth(QStringLiteral("Z0291")), 2);
    EXPECT_EQ(treeCodeDepth(QStringLiteral("H010101")), 3);
    EXPECT_EQ(treeCodeDepth(QStringLiteral("H01010101")), 4);
}

TEST(LevelSlots, PreOrderRowsBuildTheTreeAndShallowCodesAreSkipped)
{
    const auto nodes = placeByLevelSlots(rows({{"H", "x"},
                                               {"H01", "label"},
                                               {"H0101", "A"},
                                               {"H010101", "A1"},
                                               {"H01010101", "A1a"},
                                               {"H010102", "A2"},
                                               {"H0102", "B"},
                                               {"H010201", "B1"}}));
    EXPECT_EQ(shape(nodes), (QStringList{"A<", "A1<A", "A1a<A1", "A2<A", "B<", "B1<B"}));
}

TEST(LevelSlots, OutOfOrderAndSkippedDepthsHangUnderTheLastNodeReadAbove)
{
    // A category listed out of order hangs under whichever node of the depth above was
    // read last; one whose parent depth was never filled becomes a root.
    const auto nodes = placeByLevelSlots(rows({{"H01010101", "deep"},
                                               {"H0101", "A"},
                                               {"H010101", "A1"},
                                               {"H0102", "B"},
                                               {"H01010102", "late"},
                                               {"H010201", "B1"}}));
    EXPECT_EQ(shape(nodes), (QStringList{"deep<", "A<", "A1<A", "B<", "late<A1", "B1<B"}));
    EXPECT_TRUE(placeByLevelSlots({}).isEmpty());
}

TEST(DrugDetail, SpecificationCleanUp)
{
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("0.25 g × 24 粒"), QStringLiteral("0.25g×24粒")},
        {QStringLiteral("H<sub>2</sub>O 10ml"), QStringLiteral("H2O10ml")},
        {QStringLiteral("a</sub>b"), QStringLiteral("a</sub>b")}, // no opening tag: kept
        {QStringLiteral("10mg\r\n20mg"), QStringLiteral("10mg20mg")},
        {QStringLiteral("10mg\n20mg"), QStringLiteral("10mg\n20mg")}, // only CR LF pairs go
        {QStringLiteral("  "), QString()},
        {QStringLiteral("每片\u3000含"), QStringLiteral("每片\u3000含")}, // only U+0020 is a blank here
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(cleanSpecification(in), out) << in.toStdString();
}

TEST(DrugDetail, ColumnsGoToTheirBoxesByKind)
{
    // Every column reads as its own name, so each box shows where it came from.
    const ColumnReader names = [](const QString &c) { return c; };
    const DrugDetail w = detailFromRow(DrugKind::Western, QStringLiteral("甲"), names);
    EXPECT_EQ(w.name, QStringLiteral("甲"));
    const QStringList western = {
        w.type,        w.specification, w.characters,       w.ingredients,       w.usage,    w.pharmacokinetics,
        w.indications, w.dosage,        w.adverseReactions, w.contraindications, w.cautions, w.overdosage,
        w.pregnancy,   w.pediatric,     w.geriatric};
    EXPECT_EQ(western, (QStringList{"InstructionsType", "Specification", "Characters", "Ingredients", "PAT",
                                    "Pharmacokinetics", "Indications", "DAA", "AdverseReactions", "Contraindications",
                                    "Cautions", "Overdosage", "PAN", "PediatricUse", "GeriatricUse"}));

    const DrugDetail p = detailFromRow(DrugKind::Patent, QStringLiteral("乙"), names);
    const QStringList patent = {
        p.type,        p.specification, p.characters,       p.ingredients,       p.usage,    p.pharmacokinetics,
        p.indications, p.dosage,        p.adverseReactions, p.contraindications, p.cautions, p.overdosage,
        p.pregnancy,   p.pediatric,     p.geriatric};
    EXPECT_EQ(patent, (QStringList{"InstructionsType", "Specification", "Characters", "Ingredients",
                                   "EffectsAndIndications", "", "EffectsAndIndications", "DosageAndAdministration",
                                   "AdverseReactions", "Contraindications", "Cautions", "Overdosage", "", "", ""}));

    const DrugDetail h = detailFromRow(DrugKind::Herbal, QStringLiteral("丙"), names);
    const QStringList herbal = {
        h.type,        h.specification, h.characters,       h.ingredients,       h.usage,    h.pharmacokinetics,
        h.indications, h.dosage,        h.adverseReactions, h.contraindications, h.cautions, h.overdosage,
        h.pregnancy,   h.pediatric,     h.geriatric};
    EXPECT_EQ(herbal, (QStringList{"GenericNamePaleoOrigin", "", "Effects", "ChemIngredients", "PropertiesAndFlavours",
                                   "PharmacologicalAction", "Indications", "DosageAndAdministration",
                                   "AdverseReactions", "", "Cautions", "", "PaleoOriginAbstract", "", ""}));
}

TEST(DrugDetail, EmptyWesternDrugTextHasEveryHeading)
{
    DrugDetail d;
    d.name = QStringLiteral("阿莫西林");
    const QString expected = QStringLiteral(
        "【名称】阿莫西林\r\n\r\n【类型】\r\n\r\n【规格】\r\n\r\n【性状】\r\n\r\n【成份】\r\n\r\n"
        "【作用用途】\r\n\r\n\r\n【药物动力学】\r\n\r\n\r\n【适应症】\r\n\r\n\r\n【用法用量】\r\n\r\n\r\n"
        "【不良反应】\r\n\r\n\r\n【用药禁忌】\r\n\r\n\r\n【注意事项】\r\n\r\n\r\n【哺乳期用药】\r\n\r\n\r\n"
        "【儿童用药】\r\n\r\n\r\n【老人用药】\r\n\r\n\r\n【用药过量】\r\n");
    EXPECT_EQ(detailText(DrugKind::Western, d), expected);
    EXPECT_EQ(detailText(DrugKind::Patent, d), expected);
}

TEST(DrugDetail, FilledTextsForEachKind)
{
    DrugDetail d;
    d.name = QStringLiteral("N");
    d.type = QStringLiteral("T");
    d.specification = QStringLiteral("S");
    d.characters = QStringLiteral("C");
    d.ingredients = QStringLiteral("I");
    d.usage = QStringLiteral("U");
    d.pharmacokinetics = QStringLiteral("K");
    d.indications = QStringLiteral("D\r\nD2");
    d.dosage = QStringLiteral("A");
    d.adverseReactions = QStringLiteral("R");
    d.contraindications = QStringLiteral("X");
    d.cautions = QStringLiteral("W");
    d.pregnancy = QStringLiteral("P");
    d.pediatric = QStringLiteral("E");
    d.geriatric = QStringLiteral("G");
    d.overdosage = QStringLiteral("O");
    EXPECT_EQ(detailText(DrugKind::Western, d),
              QStringLiteral("【名称】N\r\n\r\n【类型】T\r\n\r\n【规格】S\r\n\r\n【性状】C\r\n\r\n【成份】I\r\n\r\n"
                             "【作用用途】\r\nU\r\n\r\n【药物动力学】\r\nK\r\n\r\n【适应症】\r\nD\r\nD2\r\n\r\n"
                             "【用法用量】\r\nA\r\n\r\n【不良反应】\r\nR\r\n\r\n【用药禁忌】\r\nX\r\n\r\n"
                             "【注意事项】\r\nW\r\n\r\n【哺乳期用药】\r\nP\r\n\r\n【儿童用药】\r\nE\r\n\r\n"
                             "【老人用药】\r\nG\r\n\r\n【用药过量】\r\nO"));
    // Herbal: 12 sections; 性状 and 作用用途 read the two boxes crosswise.
    EXPECT_EQ(detailText(DrugKind::Herbal, d),
              QStringLiteral("【名称】N\r\n\r\n【类型】T\r\n\r\n【规格】S\r\n\r\n【性状】U\r\n\r\n【成份】I\r\n\r\n"
                             "【作用用途】\r\nC\r\n\r\n【药物动力学】\r\nK\r\n\r\n【适应症】\r\nD\r\nD2\r\n\r\n"
                             "【用法用量】\r\nA\r\n\r\n【不良反应】\r\nR\r\n\r\n【注意事项】\r\nW\r\n\r\n"
                             "【哺乳期用药】\r\nP"));
}

TEST(DrugDetail, HerbalTextFromARowHasAnEmptySpecification)
{
    const DrugDetail h =
        detailFromRow(DrugKind::Herbal, QStringLiteral("甘草"), [](const QString &) { return QStringLiteral("v"); });
    EXPECT_TRUE(detailText(DrugKind::Herbal, h).contains(QStringLiteral("【规格】\r\n\r\n【性状】v")));
}

TEST(ChatHtml, EscapingTable)
{
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("abc XYZ 09'"), QStringLiteral("abc XYZ 09'")},
        {QStringLiteral("\"&<>"), QStringLiteral("&quot;&amp;&lt;&gt;")},
        {QStringLiteral("\r\n\t"), QStringLiteral("&#13;&#10;&#9;")},
        {QString(QChar(0)), QStringLiteral("&#0;")},
        {QStringLiteral("\x7f~"), QStringLiteral("&#127;~")},
        {QStringLiteral("药"), QStringLiteral("&#33647;")},
        {QStringLiteral("\u00e9"), QStringLiteral("&#233;")},
        {QStringLiteral("\U0001F48A"), QStringLiteral("&#55357;&#56458;")}, // one reference per surrogate
        {QStringLiteral("&#33647;"), QStringLiteral("&amp;#33647;")},
        {QString(), QString()},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(htmlEscape(in), out) << in.toStdString();
}

TEST(ChatHtml, BubblesAreTheFixedFragments)
{
    EXPECT_EQ(questionBubble(QStringLiteral("张三"), QStringLiteral("<b>阿莫西林</b>")),
              QStringLiteral("<div class=\"message me\"> <img class=\"avatar\" src=1 /><div class=\"content\">"
                             "<div class=\"nickname\"><span class=\"time\">张三</span></div><div class=\"bubble "
                             "bubble_primary right\"><div class=\"bubble_cont\"><div class=\"plain\"><p><b>阿莫西林</b>"
                             "</p></div></div></div></div></div></div>"));
    EXPECT_EQ(answerBubble(QStringLiteral("x&amp;y")),
              QStringLiteral("<div class=\"message\"><img class=\"avatar\" src=2 /><div class=\"content\" "
                             "style=\"margin-top:-50px\"><div class=\"bubble bubble_default left\"><div "
                             "class=\"bubble_cont\"><div class=\"plain\"><p>x&amp;y</p></div></div></div></div></div>"
                             "</div>"));
}

TEST(ChatHtml, StyleSheetHasItsThirtyTwoRules)
{
    const QStringList lines = chatStyleSheet().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 32);
    EXPECT_EQ(lines.first(), QStringLiteral("body{padding:20px 10px;background-color:#f8f8f8}"));
    EXPECT_EQ(lines.at(12), QStringLiteral(".bubble:after,.bubble:before{position:absolute;top:14px;border:6px solid "
                                           "transparent;content:\" \"}"));
    EXPECT_EQ(lines.last(),
              QStringLiteral("p { margin: 0; word-break : break-all;letter-spacing:30px;line-height:20px}"));
}

TEST(DrugLookup, TrimRemovesBlanksAndControlCharactersAtBothEnds)
{
    EXPECT_EQ(trimControls(QStringLiteral(" \t\r\n 阿莫 西林 \x01\x1f")), QStringLiteral("阿莫 西林"));
    EXPECT_EQ(trimControls(QStringLiteral("\u3000药\u3000")), QStringLiteral("\u3000药\u3000")); // above 32: kept
    EXPECT_EQ(trimControls(QStringLiteral("   ")), QString());
}
