// Figures of the dictionary on a generated qmedo.db of realistic size: 50,000 western
// drugs, 20,000 patent medicines, 5,000 herbs, 3,000 western and 200 patent categories.
//   lookup (the three passes of the lookup window, without rendering),
//   building the western tree, listing a category of 1,000 drugs, a name search
//   returning 5,000 names into the list.
#include "core/AppDir.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "dictionary/DictionaryStore.h"
#include "dictionary/DrugLookup.h"
#include "dictionary/ui/DictionaryPage.h"
#include "search/SearchIndex.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int westernCount = 50000;
constexpr int patentCount = 20000;
constexpr int herbCount = 5000;
constexpr int bigCategoryMembers = 1000;

const QString hanzi = QStringLiteral(
    "阿莫西林头孢氨苄克拉霉素阿奇红罗左氧氟沙星环丙诺美洛培南亚胺他唑巴坦舒钠钾钙镁锌铁维生素甲乙丙丁戊己庚辛"
    "壬癸布洛芬对乙酰氨基酚双氯酸吲哚美辛塞来昔萘普生尼群地平硝苯氨氯缬沙坦厄贝替米卡托洛尔比索普美托卡维"
    "地高辛胺碘酮华法林氯吡格雷阿司匹林他汀辛伐瓦阿托瑞舒二甲双胍格列本脲吡嗪齐特美波糖胰岛素奥美拉唑兰泰雷");
const QStringList forms = {QStringLiteral("片"),   QStringLiteral("胶囊"),   QStringLiteral("注射液"),
                           QStringLiteral("颗粒"), QStringLiteral("口服液"), QStringLiteral("滴眼液")};

QString randomName(QRandomGenerator &rng, int length)
{
    QString s;
    for (int i = 0; i < length; ++i)
        s += hanzi.at(rng.bounded(static_cast<int>(hanzi.size())));
    return s;
}

QString randomInitials(QRandomGenerator &rng, int length)
{
    QString s;
    for (int i = 0; i < length; ++i)
        s += QLatin1Char(static_cast<char>('A' + rng.bounded(26)));
    return s;
}

QString text(QRandomGenerator &rng, int length)
{
    return randomName(rng, length);
}

// A unique Chinese suffix for drug i, so names stay unique and Chinese.
QString serial(int i)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    QString s;
    do {
        s.prepend(digits.at(i % 10));
        i /= 10;
    } while (i > 0);
    return s;
}

void generate(const QString &path)
{
    QRandomGenerator rng(20240601);
    qm::Database db(path, qm::Database::Mode::ReadWriteCreate);
    QFile schema(QStringLiteral(QM_SOURCE_DIR "/data/dictionary/00-schema.sql"));
    schema.open(QIODevice::ReadOnly);
    db.exec(QString::fromUtf8(schema.readAll()));
    db.exec(QStringLiteral("BEGIN"));

    // Western categories: 20 roots, 10 children each, 14 grandchildren each = 3,000 (with the label row H01).
    qm::Statement cat = db.prepare(QStringLiteral("INSERT INTO Category VALUES (?1, ?2, ?3)"));
    qm::Statement tree = db.prepare(QStringLiteral("INSERT INTO CategoryTree VALUES (?1, ?2)"));
    int id = 0;
    QStringList leafCodes;
    auto addWestern = [&](const QString &code) {
        ++id;
        cat.reset();
        cat.bind(1, id).bind(2, QStringLiteral("类别") + serial(id) + randomName(rng, 3)).bind(3, code);
        cat.run();
        tree.reset();
        tree.bind(1, code).bind(2, id);
        tree.run();
    };
    addWestern(QStringLiteral("H01"));
    for (int a = 1; a <= 20; ++a) {
        const QString ca = QStringLiteral("H01%1").arg(a, 2, 10, QLatin1Char('0'));
        addWestern(ca);
        for (int b = 1; b <= 10; ++b) {
            const QString cb = ca + QStringLiteral("%1").arg(b, 2, 10, QLatin1Char('0'));
            addWestern(cb);
            for (int c = 1; c <= 14 && id < 3000; ++c) {
                const QString cc = cb + QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
                addWestern(cc);
                leafCodes << cc;
            }
        }
    }
    // Patent categories: two roots with 99 children each.
    qm::Statement cy = db.prepare(QStringLiteral("INSERT INTO CYTree VALUES (?1, ?2, ?3)"));
    QStringList patentCodes;
    for (const char *root : {"Z0291", "Z0292"}) {
        for (int k = 0; k <= 99; ++k) {
            const QString code = k == 0
                                     ? QString::fromLatin1(root)
                                     : QString::fromLatin1(root) + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            ++id;
            const QString name = QStringLiteral("中成药类") + serial(id);
            cat.reset();
            cat.bind(1, id).bind(2, name).bind(3, code);
            cat.run();
            cy.reset();
            cy.bind(1, name).bind(2, id).bind(3, code);
            cy.run();
            if (k > 0)
                patentCodes << code;
        }
    }

    qm::Statement link = db.prepare(QStringLiteral("INSERT INTO CategoryLink VALUES (?1, ?2)"));
    qm::Statement xy = db.prepare(QStringLiteral("INSERT INTO XYIndex VALUES (?1, ?2)"));
    qm::Statement info = db.prepare(QStringLiteral("INSERT INTO druginfo VALUES (?1, ?2, ?3)"));
    qm::Statement xyd = db.prepare(QStringLiteral(
        "INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Indications, DAA, Cautions) "
        "VALUES (?1, '化学药品', ?2, ?3, ?4, ?5, ?6)"));
    for (int i = 1; i <= westernCount; ++i) {
        // Every tenth drug is a sustained-release form: 5,000 names contain "缓释".
        const QString name = randomName(rng, 3 + rng.bounded(3)) + (i % 10 == 0 ? QStringLiteral("缓释") : QString()) +
                             forms.at(rng.bounded(static_cast<int>(forms.size()))) + serial(i);
        xy.reset();
        xy.bind(1, i).bind(2, name);
        xy.run();
        info.reset();
        info.bind(1, i).bind(2, name).bind(3, randomInitials(rng, 4 + rng.bounded(4)));
        info.run();
        xyd.reset();
        xyd.bind(1, i)
            .bind(2, QStringLiteral("0.25g×24粒"))
            .bind(3, text(rng, 20))
            .bind(4, text(rng, 80))
            .bind(5, text(rng, 60))
            .bind(6, text(rng, 120));
        xyd.run();
        link.reset();
        link.bind(1, i <= bigCategoryMembers ? leafCodes.first() : leafCodes.at(1 + i % (leafCodes.size() - 1)))
            .bind(2, i);
        link.run();
    }
    qm::Statement cyi = db.prepare(QStringLiteral("INSERT INTO CYIndex VALUES (?1, ?2, ?3)"));
    qm::Statement cyd = db.prepare(QStringLiteral(
        "INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, EffectsAndIndications, "
        "DosageAndAdministration) VALUES (?1, '中成药', '每袋装10g', ?2, ?3)"));
    for (int i = 1; i <= patentCount; ++i) {
        const int pid = 100000 + i;
        cyi.reset();
        cyi.bind(1, pid)
            .bind(2, randomName(rng, 3 + rng.bounded(3)) + forms.at(rng.bounded(4)) + serial(i))
            .bind(3, randomInitials(rng, 4 + rng.bounded(4)));
        cyi.run();
        cyd.reset();
        cyd.bind(1, pid).bind(2, text(rng, 80)).bind(3, text(rng, 40));
        cyd.run();
        link.reset();
        link.bind(1, patentCodes.at(i % patentCodes.size())).bind(2, pid);
        link.run();
    }
    qm::Statement zy = db.prepare(QStringLiteral(
        "INSERT INTO ZYDetail (GenericName, GenericNamePaleoOrigin, Effects, PropertiesAndFlavours, Indications, "
        "DosageAndAdministration, Cautions) VALUES (?1, ?2, ?3, '苦，寒', ?4, '9～15g', ?5)"));
    for (int i = 1; i <= herbCount; ++i) {
        zy.reset();
        zy.bind(1, randomName(rng, 2 + rng.bounded(2)) + serial(i))
            .bind(2, text(rng, 30))
            .bind(3, text(rng, 20))
            .bind(4, text(rng, 60))
            .bind(5, text(rng, 40));
        zy.run();
    }
    db.exec(QStringLiteral("COMMIT"));
    // The search index the build gives the shipped dictionary: the lookup finds Chinese
    // names through it.
    if (!qm::SearchIndex::buildDictionaryIndex(db).ok())
        qFatal("the dictionary's search index could not be built");
}

struct World {
    QTemporaryDir dir;
    std::unique_ptr<qm::AppDatabases> module;
    std::unique_ptr<qm::DictionaryPage> page;
    QString bigCategory;
    QString uniqueName;

    World()
    {
        // QM_BENCH_DIR keeps the generated dictionary for a look afterwards.
        const QString keep = qEnvironmentVariable("QM_BENCH_DIR");
        qm::setAppDir(keep.isEmpty() ? dir.path() : keep);
        QFile::remove(qm::appFile(QStringLiteral("qmedo.db")));
        generate(qm::appFile(QStringLiteral("qmedo.db")));
        module = std::make_unique<qm::AppDatabases>();
        module->open();
        page = std::make_unique<qm::DictionaryPage>(module->dictionaryDb);
        page->activate(); // also sizes the connection's cache, as the program does
        qm::Statement st = module->dictionaryDb.prepare(QStringLiteral(
            "SELECT c.Category FROM Category c JOIN CategoryLink l ON l.DrugCategoryTreeCode = c.TreeCode "
            "GROUP BY c.Category ORDER BY count(*) DESC LIMIT 1"));
        st.step();
        bigCategory = st.text(0);
        qm::Statement name =
            module->dictionaryDb.prepare(QStringLiteral("SELECT name_cn FROM druginfo WHERE drugID = 37777"));
        name.step();
        uniqueName = name.text(0);
    }
};

World &world()
{
    static World w;
    return w;
}

void lookup(benchmark::State &state, const QString &text)
{
    qm::DrugLookup lookup(world().module->dictionaryDb);
    int lines = 0;
    for (auto _ : state)
        lines += static_cast<int>(lookup.answerLines(text).size());
    benchmark::DoNotOptimize(lines);
}

// Many matches: each pass stops at its limit.
void BM_LookupManyMatches(benchmark::State &state)
{
    lookup(state, QStringLiteral("缓释"));
}
// One full name: the passes read every row to find up to 10.
void BM_LookupOneName(benchmark::State &state)
{
    lookup(state, world().uniqueName);
}
// A pinyin code typed in small letters.
void BM_LookupPinyin(benchmark::State &state)
{
    lookup(state, QStringLiteral("qkz"));
}
// Nothing found: every row of the three tables is read.
void BM_LookupMiss(benchmark::State &state)
{
    lookup(state, QStringLiteral("不存在的药名"));
}

void BM_BuildWesternTree(benchmark::State &state)
{
    qm::DictionaryPage &page = *world().page;
    for (auto _ : state)
        page.buildWesternTree();
    state.counters["nodes"] = static_cast<double>(page.westernTree->topLevelItemCount());
}

void BM_ListCategory1000(benchmark::State &state)
{
    qm::DictionaryPage &page = *world().page;
    const auto found = page.westernTree->findItems(world().bigCategory, Qt::MatchExactly | Qt::MatchRecursive);
    page.westernTree->setCurrentItem(found.value(0));
    for (auto _ : state)
        page.showWesternCategory();
    state.counters["rows"] = page.drugList->count();
}

void BM_SearchNames5000(benchmark::State &state)
{
    qm::DictionaryPage &page = *world().page;
    page.westernRadio->setChecked(true);
    page.searchEdit->setText(QStringLiteral("缓释"));
    for (auto _ : state)
        page.search();
    state.counters["rows"] = page.drugList->count();
}

} // namespace

BENCHMARK(BM_LookupManyMatches)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LookupOneName)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LookupPinyin)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LookupMiss)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BuildWesternTree)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ListCategory1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SearchNames5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    world();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
