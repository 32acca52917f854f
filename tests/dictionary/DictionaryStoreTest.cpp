// The dictionary statements and the lookup passes on a small fixture database.
#include "dictionary/DictionaryStore.h"
#include "dictionary/ChatHtml.h"
#include "dictionary/DictionaryFixture.h"
#include "dictionary/DrugLookup.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace qm;
using qm::test::DictionaryFixture;

namespace {
QStringList names(const QList<TreeRow> &rows)
{
    QStringList out;
    for (const TreeRow &r : rows)
        out << r.code + QLatin1Char('=') + r.name;
    return out;
}
} // namespace

TEST(DictionaryStore, WesternTreeRowsKeepOnlyHCodesNamedById)
{
    DictionaryFixture f;
    f.exec(QStringLiteral("INSERT INTO CategoryTree VALUES ('H010204', 999)")); // no Category row: empty name
    EXPECT_EQ(names(DictionaryStore(f.db()).westernTreeRows().valueOr({})),
              (QStringList{"H01=化学药品", "H0101=抗微生物药", "H010101=青霉素类", "H010102=头孢菌素类",
                           "H0102=心血管药", "H010201=钙拮抗剂", "H010202=O'Brien类", "H010203=空类", "H010204="}));
}

TEST(DictionaryStore, PatentTreeRowsUnderOneRoot)
{
    DictionaryFixture f;
    DictionaryStore store(f.db());
    EXPECT_EQ(names(store.patentTreeRows(QStringLiteral("Z0291")).valueOr({})),
              (QStringList{"Z0291=内科用药", "Z029101=解表剂"}));
    EXPECT_EQ(names(store.patentTreeRows(QStringLiteral("Z0292")).valueOr({})),
              (QStringList{"Z0292=外科用药", "Z029201=清热剂"}));
}

TEST(DictionaryStore, CategoryMembersByNameAndCode)
{
    DictionaryFixture f;
    DictionaryStore store(f.db());
    EXPECT_EQ(store.categoryCode(QStringLiteral("青霉素类")).valueOr(QStringLiteral("failed")),
              QStringLiteral("H010101"));
    EXPECT_EQ(store.categoryCode(QStringLiteral("O'Brien类")).valueOr(QStringLiteral("failed")),
              QStringLiteral("H010202")); // a quote is just a character
    EXPECT_EQ(store.categoryCode(QStringLiteral("不存在")).valueOr(QStringLiteral("failed")), QString());
    const QStringList ids = store.categoryMembers(QStringLiteral("H010101")).valueOr({});
    EXPECT_EQ(ids, (QStringList{"1", "2", "99", "4"}));
    // Identifiers bound as text still find the integer keys; 99 is missing and skipped;
    // two drugs of the same name both appear.
    EXPECT_EQ(store.memberNames(DrugKind::Western, ids).valueOr({}),
              (QStringList{"阿莫西林", "青霉素V钾", "阿莫西林"}));
    EXPECT_EQ(
        store.memberNames(DrugKind::Patent, store.categoryMembers(QStringLiteral("Z029201")).valueOr({})).valueOr({}),
        (QStringList{"牛黄解毒片", "板蓝根颗粒"}));
    EXPECT_TRUE(store.categoryMembers(QString()).valueOr({QStringLiteral("failed")}).isEmpty());
}

TEST(DictionaryStore, SearchesByKindWithWildcardsAndQuotes)
{
    DictionaryFixture f;
    DictionaryStore store(f.db());
    struct Case {
        DrugKind kind;
        QString text;
        QStringList expected;
    };
    const QList<Case> cases = {
        {DrugKind::Western, QStringLiteral("西林"), {"阿莫西林"}}, // from druginfo: one row
        {DrugKind::Western, QStringLiteral("阿%林"), {"阿莫西林"}},
        {DrugKind::Western, QStringLiteral("头孢氨_"), {"头孢氨苄"}},
        {DrugKind::Western, QStringLiteral("仅搜索"), {"仅搜索药"}},
        {DrugKind::Western, QStringLiteral("O'Brien' OR '1'='1"), {}},
        {DrugKind::Western, QStringLiteral("阿莫西林'"), {}},
        {DrugKind::Patent, QStringLiteral("颗粒"), {"感冒清热颗粒", "板蓝根颗粒", "阿莫西林颗粒"}},
        {DrugKind::Herbal, QStringLiteral("板蓝"), {"板蓝根"}},
        {DrugKind::Herbal, QStringLiteral("%"), {"板蓝根", "黄连"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(store.searchNames(c.kind, c.text).valueOr({QStringLiteral("failed")}), c.expected)
            << c.text.toStdString();
}

TEST(DictionaryStore, DetailsByKind)
{
    DictionaryFixture f;
    DictionaryStore store(f.db());
    const auto western = store.loadDetail(DrugKind::Western, QStringLiteral("阿莫西林")).valueOr(std::nullopt);
    ASSERT_TRUE(western);
    EXPECT_EQ(western->name, QStringLiteral("阿莫西林"));
    EXPECT_EQ(western->specification, QStringLiteral("0.25gx24粒"));      // cleaned
    EXPECT_EQ(western->indications, QStringLiteral("敏感菌感染 <b>&\"")); // the first of two same-named drugs
    EXPECT_EQ(western->geriatric, QStringLiteral("减量"));

    const auto patent = store.loadDetail(DrugKind::Patent, QStringLiteral("感冒清热颗粒")).valueOr(std::nullopt);
    ASSERT_TRUE(patent);
    EXPECT_EQ(patent->specification, QStringLiteral("每袋装12g"));
    EXPECT_EQ(patent->usage, QStringLiteral("疏风散寒，解表清热。用于风寒感冒"));
    EXPECT_EQ(patent->indications, patent->usage);
    EXPECT_TRUE(patent->pharmacokinetics.isEmpty());

    const auto herb = store.loadDetail(DrugKind::Herbal, QStringLiteral("板蓝根")).valueOr(std::nullopt);
    ASSERT_TRUE(herb);
    EXPECT_EQ(herb->characters, QStringLiteral("清热解毒"));
    EXPECT_EQ(herb->usage, QStringLiteral("苦，寒"));
    EXPECT_EQ(herb->pregnancy, QStringLiteral("无"));

    // Not found: a search hit without an XYIndex row, a name of the wrong kind, a quote.
    EXPECT_FALSE(store.loadDetail(DrugKind::Western, QStringLiteral("仅搜索药")).valueOr(DrugDetail()));
    EXPECT_FALSE(store.loadDetail(DrugKind::Herbal, QStringLiteral("阿莫西林")).valueOr(DrugDetail()));
    EXPECT_FALSE(store.loadDetail(DrugKind::Patent, QStringLiteral("x' OR '1'='1")).valueOr(DrugDetail()));
}

TEST(DictionaryStore, MissingTableFails)
{
    DictionaryFixture f;
    f.exec(QStringLiteral("DROP TABLE CYTree"));
    const Result<QList<TreeRow>> rows = DictionaryStore(f.db()).patentTreeRows(QStringLiteral("Z0291"));
    ASSERT_FALSE(rows.ok());
    EXPECT_TRUE(rows.reason().contains(QStringLiteral("no such table: CYTree"))) << rows.reason().toStdString();
}

namespace {
// The answer lines with the first candidate always picked.
QStringList lookupLines(Database &db, const QString &text, QList<int> *counts = nullptr, int choice = 0)
{
    DrugLookup lookup(db, [&](int count) {
        if (counts)
            counts->append(count);
        return choice;
    });
    return lookup.answerLines(text);
}
} // namespace

TEST(DrugLookup, PassesAndTheirRanking)
{
    DictionaryFixture f;
    struct Case {
        QString text;
        QStringList lines;
    };
    const QList<Case> cases = {
        // One western match.
        {QStringLiteral("硝苯"), {"药品名称：硝苯地平", "适用于：高血压"}},
        // Pinyin code of a patent medicine only, in either case.
        {QStringLiteral("gmqr"), {"药品名称：感冒清热颗粒", "适用于：疏风散寒，解表清热。用于风寒感冒"}},
        {QStringLiteral("GMQR"), {"药品名称：感冒清热颗粒", "适用于：疏风散寒，解表清热。用于风寒感冒"}},
        // Western pinyin, lower case.
        {QStringLiteral("xbdp"), {"药品名称：硝苯地平", "适用于：高血压"}},
        // A herbal match outranks a western one, and a patent one.
        {QStringLiteral("黄连"), {"药品名称：黄连", "适用于：湿热痞满"}},
        {QStringLiteral("板蓝根"), {"药品名称：板蓝根", "适用于：温疫时毒"}},
        // A patent name found without a detail row leaves the western answer.
        {QStringLiteral("阿莫西林"), {"药品名称：阿莫西林", "适用于：敏感菌感染 <b>&\""}},
        // Western name without detail row, nothing else: no answer.
        {QStringLiteral("仅搜索"), {}},
        {QStringLiteral("不存在的药"), {}},
        {QStringLiteral("药'; DROP TABLE druginfo; --"), {}},
        // A different Chinese character matches nothing.
        {QStringLiteral("阿莫西休"), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lookupLines(f.db(), c.text), c.lines) << c.text.toStdString();
    EXPECT_TRUE(f.db().hasTable(QStringLiteral("druginfo")));
}

TEST(DrugLookup, CandidatesArePickedAmongAllMatches)
{
    DictionaryFixture f;
    QList<int> counts;
    // "KL" matches two patent medicines with detail rows (and one without).
    EXPECT_EQ(lookupLines(f.db(), QStringLiteral("kl"), &counts, 0).first(), QStringLiteral("药品名称：感冒清热颗粒"));
    EXPECT_EQ(counts, QList<int>{3});
    EXPECT_EQ(lookupLines(f.db(), QStringLiteral("kl"), nullptr, 1).first(), QStringLiteral("药品名称：板蓝根颗粒"));
    // Western candidates need a name; patent candidates do not.
    f.exec(QStringLiteral("INSERT INTO druginfo VALUES (40, '  ', 'KL'); INSERT INTO CYIndex VALUES (41, '', 'KLX')"));
    counts.clear();
    lookupLines(f.db(), QStringLiteral("kl"), &counts, 0);
    EXPECT_EQ(counts, (QList<int>{4}));
    // Without a picker the choice is random but always one of the matches: over many
    // lookups more than one of them turns up (always the first would be one). A pick
    // without a detail row (the blank-named rows, 阿莫西林颗粒) answers nothing.
    DrugLookup random(f.db());
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QStringList lines = random.answerLines(QStringLiteral("kl"));
        if (lines.isEmpty())
            continue;
        EXPECT_TRUE(lines.first().startsWith(QStringLiteral("药品名称："))) << lines.first().toStdString();
        seen.insert(lines.first());
    }
    EXPECT_GE(seen.size(), 2);
    EXPECT_TRUE(seen.contains(QStringLiteral("药品名称：感冒清热颗粒")) ||
                seen.contains(QStringLiteral("药品名称：板蓝根颗粒")));
}

TEST(DrugLookup, SearchesAreLimited)
{
    DictionaryFixture f;
    for (int i = 0; i < 30; ++i)
        f.exec(QStringLiteral("INSERT INTO druginfo VALUES (%1, '批量药%1', 'PL'); "
                              "INSERT INTO XYDetail (XDrugID, Indications) VALUES (%1, '批量')")
                   .arg(100 + i));
    QList<int> counts;
    lookupLines(f.db(), QStringLiteral("批量药"), &counts);
    EXPECT_EQ(counts, QList<int>{10});
}

TEST(DrugLookup, AnswerTexts)
{
    DictionaryFixture f;
    DrugLookup lookup(f.db(), [](int) { return 0; });
    EXPECT_EQ(lookup.answer(QString()), QStringLiteral("请先输入要查询的药品名称。"));
    EXPECT_EQ(lookup.answer(lookupPrompt), QStringLiteral("请先输入要查询的药品名称。"));
    // Not found: the typed text goes in unescaped.
    EXPECT_EQ(lookup.answer(QStringLiteral("<i>x</i>")), QStringLiteral("没有找到“<i>x</i>”药品资料！"));
    // Found: the memo lines, each with CR LF, escaped as a whole; dictionary markup stays text.
    QStringList memo;
    const QString answer = lookup.answer(QStringLiteral("阿莫西林"), &memo);
    EXPECT_EQ(memo.size(), 2);
    EXPECT_EQ(answer, htmlEscape(QStringLiteral("药品名称：阿莫西林\r\n适用于：敏感菌感染 <b>&\"\r\n")));
    EXPECT_TRUE(answer.contains(QStringLiteral("&lt;b&gt;&amp;&quot;&#13;&#10;")));
    EXPECT_FALSE(answer.contains(QStringLiteral("<b>")));
}

TEST(DrugLookup, MissingTableFails)
{
    DictionaryFixture f;
    f.exec(QStringLiteral("DROP TABLE ZYDetail"));
    DrugLookup lookup(f.db());
    EXPECT_THROW(lookup.answerLines(QStringLiteral("阿莫西林")), DbError);
}
