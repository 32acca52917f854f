// Figures of the one search over everything, on generated data of realistic size whose
// text is real: sentences of the shipped dictionary, shuffled and recombined.
//   50,000 drugs (30,000 western, 15,000 patent, 5,000 herbs), 10,000 catalogue nodes,
//   20,000 notes (about 2,000 characters each), 20,000 prescriptions.
// The generated databases are kept in build/bench-data/search and reused; delete them
// to measure the index build again (BM_BuildUserIndex reports its time and size).
#include "core/Pinyin.h"
#include "data/Database.h"
#include "search/GlobalSearch.h"
#include "search/SearchIndex.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QString dataDir = QStringLiteral(QM_BENCH_DATA "/search");

struct Corpus {
    QStringList sentences;
    QStringList drugNames;
    QStringList herbNames;
};

// Every sentence of the shipped dictionary's texts, and its names.
Corpus readCorpus()
{
    Corpus corpus;
    qm::Database db(QStringLiteral(QM_SHIPPED_DICTIONARY), qm::Database::Mode::ReadOnly);
    static const QRegularExpression end(QStringLiteral("(?<=[。；！？\\n])"));
    auto collect = [&](const QString &sql) {
        auto st = db.prepare(sql);
        while (st.step())
            for (int c = 0; c < st.columnCount(); ++c)
                for (const QString &s : st.text(c).split(end, Qt::SkipEmptyParts))
                    if (s.trimmed().size() > 4)
                        corpus.sentences << s.trimmed();
    };
    collect(
        QStringLiteral("SELECT Indications, DAA, AdverseReactions, Contraindications, Cautions, PAT FROM XYDetail"));
    collect(QStringLiteral("SELECT EffectsAndIndications, DosageAndAdministration, Cautions FROM CYDetail"));
    collect(QStringLiteral("SELECT Effects, Indications, Cautions FROM ZYDetail"));
    auto names = [&](const QString &sql, QStringList &out) {
        auto st = db.prepare(sql);
        while (st.step())
            out << st.text(0);
    };
    names(QStringLiteral("SELECT GenericName FROM XYIndex UNION ALL SELECT GenericName FROM CYIndex"),
          corpus.drugNames);
    names(QStringLiteral("SELECT GenericName FROM ZYDetail"), corpus.herbNames);
    return corpus;
}

QString paragraph(const Corpus &corpus, QRandomGenerator &rng, int characters)
{
    QString text;
    while (text.size() < characters) {
        text += corpus.sentences.at(rng.bounded(static_cast<int>(corpus.sentences.size())));
        if (rng.bounded(6) == 0)
            text += QLatin1Char('\n');
    }
    return text;
}

QString pick(const QStringList &list, QRandomGenerator &rng)
{
    return list.at(rng.bounded(static_cast<int>(list.size())));
}

QString dictionaryPath()
{
    return dataDir + QStringLiteral("/qmedo.db");
}

QString userPath()
{
    return dataDir + QStringLiteral("/data.db");
}

void generateDictionary(const Corpus &corpus)
{
    QRandomGenerator rng(2026);
    const QString tmp = dictionaryPath() + QStringLiteral(".tmp");
    QFile::remove(tmp);
    qm::Database db(tmp, qm::Database::Mode::ReadWriteCreate);
    QFile schema(QStringLiteral(QM_SOURCE_DIR "/data/dictionary/00-schema.sql"));
    schema.open(QIODevice::ReadOnly);
    db.exec(QString::fromUtf8(schema.readAll()));
    db.exec(QStringLiteral("BEGIN"));
    auto category = db.prepare(QStringLiteral("INSERT INTO Category VALUES (?1, ?2, ?3)"));
    for (int i = 0; i < 300; ++i) {
        category.reset();
        category.bind(1, i + 1).bind(2, pick(corpus.drugNames, rng).left(3) + QStringLiteral("类"));
        category.bind(3, QStringLiteral("H%1").arg(i, 4, 10, QLatin1Char('0')));
        category.step();
    }
    auto xy = db.prepare(QStringLiteral("INSERT INTO XYIndex VALUES (?1, ?2)"));
    auto info = db.prepare(QStringLiteral("INSERT INTO druginfo VALUES (?1, ?2, ?3)"));
    auto link = db.prepare(QStringLiteral("INSERT INTO CategoryLink VALUES (?1, ?2)"));
    auto detail = db.prepare(
        QStringLiteral("INSERT INTO XYDetail (XDrugID, Indications, DAA, Cautions) VALUES (?1, ?2, ?3, ?4)"));
    for (int id = 1; id <= 30000; ++id) {
        const QString name = pick(corpus.drugNames, rng) + QString::number(id);
        xy.reset();
        xy.bind(1, id).bind(2, name).step();
        info.reset();
        info.bind(1, id).bind(2, name).bind(3, qm::pinyinInitials(name)).step();
        link.reset();
        link.bind(1, QStringLiteral("H%1").arg(rng.bounded(300), 4, 10, QLatin1Char('0'))).bind(2, id).step();
        detail.reset();
        detail.bind(1, id).bind(2, paragraph(corpus, rng, 200)).bind(3, paragraph(corpus, rng, 300));
        detail.bind(4, paragraph(corpus, rng, 300)).step();
    }
    auto cy = db.prepare(QStringLiteral("INSERT INTO CYIndex VALUES (?1, ?2, ?3)"));
    auto cyDetail = db.prepare(QStringLiteral(
        "INSERT INTO CYDetail (HerbPreparationID, EffectsAndIndications, Cautions) VALUES (?1, ?2, ?3)"));
    for (int id = 1; id <= 15000; ++id) {
        const QString name = pick(corpus.drugNames, rng) + QString::number(id);
        cy.reset();
        cy.bind(1, id).bind(2, name).bind(3, qm::pinyinInitials(name)).step();
        cyDetail.reset();
        cyDetail.bind(1, id).bind(2, paragraph(corpus, rng, 400)).bind(3, paragraph(corpus, rng, 200)).step();
    }
    auto zy = db.prepare(QStringLiteral("INSERT INTO ZYDetail (GenericName, Effects, Cautions) VALUES (?1, ?2, ?3)"));
    for (int id = 1; id <= 5000; ++id) {
        zy.reset();
        zy.bind(1, pick(corpus.herbNames, rng) + QString::number(id)).bind(2, paragraph(corpus, rng, 300));
        zy.bind(3, paragraph(corpus, rng, 200)).step();
    }
    db.exec(QStringLiteral("COMMIT"));
    if (!qm::SearchIndex::buildDictionaryIndex(db).ok())
        std::fprintf(stderr, "dictionary index failed\n");
    db.close();
    QFile::rename(tmp, dictionaryPath());
}

void generateUserData(const Corpus &corpus)
{
    QRandomGenerator rng(1213);
    const QString tmp = userPath() + QStringLiteral(".tmp");
    QFile::remove(tmp);
    qm::Database db(tmp, qm::Database::Mode::ReadWriteCreate);
    QFile schema(QStringLiteral(QM_SOURCE_DIR "/data/user-schema.sql"));
    schema.open(QIODevice::ReadOnly);
    db.exec(QString::fromUtf8(schema.readAll()));
    db.exec(QStringLiteral("BEGIN"));
    auto board = db.prepare(QStringLiteral("INSERT INTO CoBoards (TypeID, ParentID, Name) VALUES (?1, ?2, ?3)"));
    for (int id = 2; id < 502; ++id) {
        board.reset();
        board.bind(1, id).bind(2, id < 52 ? 1 : 2 + rng.bounded(50)).bind(3, pick(corpus.drugNames, rng)).step();
    }
    auto doc = db.prepare(QStringLiteral("INSERT INTO CoDisp (ID, ParentID, Subject) VALUES (?1, ?2, ?3)"));
    auto text = db.prepare(QStringLiteral("INSERT INTO CoDispText (ID, Body) VALUES (?1, ?2)"));
    for (int id = 2; id < 20002; ++id) {
        doc.reset();
        doc.bind(1, id)
            .bind(2, 2 + rng.bounded(500))
            .bind(3, pick(corpus.drugNames, rng) + QStringLiteral("笔记"))
            .step();
        text.reset();
        text.bind(1, id).bind(2, paragraph(corpus, rng, 500 + rng.bounded(3000))).step();
    }
    auto node = db.prepare(QStringLiteral("INSERT INTO PData VALUES (?1, ?2, ?3, ?4, 0)"));
    auto img = db.prepare(QStringLiteral("INSERT INTO PDataIMG (ID, Folder, Note) VALUES (?1, ?2, ?3)"));
    for (int id = 1; id <= 10000; ++id) {
        const bool folder = id <= 500;
        node.reset();
        node.bind(1, id).bind(2, folder ? 0 : 1 + rng.bounded(500)).bind(3, pick(corpus.drugNames, rng));
        node.bind(4, folder ? 1 : 0).step();
        img.reset();
        img.bind(1, id).bind(2, folder ? 1 : 0).bind(3, folder ? QString() : paragraph(corpus, rng, 150)).step();
    }
    auto cf = db.prepare(QStringLiteral("INSERT INTO mycf VALUES (?1, ?2, ?3, ?4, ?5, '')"));
    for (int id = 1; id <= 20000; ++id) {
        QString body;
        for (int k = 0; k < 8; ++k)
            body += pick(corpus.herbNames, rng) + QStringLiteral(" %1g ").arg(3 + rng.bounded(15));
        const QString name = pick(corpus.drugNames, rng).left(4) + QStringLiteral("方");
        cf.reset();
        cf.bind(1, id)
            .bind(2, name)
            .bind(3, qm::pinyinInitials(name))
            .bind(4, paragraph(corpus, rng, 20))
            .bind(5, body)
            .step();
    }
    db.exec(QStringLiteral("COMMIT"));
    db.close();
    QFile::rename(tmp, userPath());
}

void ensureData()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QDir().mkpath(dataDir);
    if (QFileInfo::exists(dictionaryPath()) && QFileInfo::exists(userPath()))
        return;
    const Corpus corpus = readCorpus();
    std::fprintf(stderr, "corpus: %lld sentences\n", static_cast<long long>(corpus.sentences.size()));
    generateDictionary(corpus);
    generateUserData(corpus);
}

// Indexes the user data from scratch (once: later runs find it indexed).
void BM_BuildUserIndex(benchmark::State &state)
{
    ensureData();
    for (auto _ : state) {
        qm::Database db(userPath());
        if (qm::SearchIndex::hasIndex(db) && qm::SearchIndex::pendingCount(db).valueOr(1) == 0) {
            state.SkipWithError("already indexed: delete build/bench-data/search/data.db to measure again");
            break;
        }
        const qint64 before = QFileInfo(userPath()).size();
        QElapsedTimer timer;
        timer.start();
        (void)qm::SearchIndex::prepareUserDatabase(db);
        while (qm::SearchIndex::catchUp(db, 500).valueOr(0) > 0) {
        }
        state.counters["seconds"] = static_cast<double>(timer.elapsed()) / 1000.0;
        state.counters["MB_before"] = static_cast<double>(before) / 1e6;
        state.counters["MB_after"] = static_cast<double>(QFileInfo(userPath()).size()) / 1e6;
    }
}
BENCHMARK(BM_BuildUserIndex)->Iterations(1)->Unit(benchmark::kSecond);

void BM_GlobalSearch(benchmark::State &state, const QString &typed)
{
    ensureData();
    qm::Database dictionary(dictionaryPath());
    qm::Database user(userPath());
    if (!qm::SearchIndex::hasIndex(user)) {
        state.SkipWithError("user index missing: run BM_BuildUserIndex first");
        return;
    }
    qm::GlobalSearch search(&dictionary, &user);
    int results = 0;
    for (auto _ : state) {
        auto hits = search.find(typed, 20);
        results = hits.ok() ? static_cast<int>(hits.value().size()) : -1;
        benchmark::DoNotOptimize(results);
    }
    state.counters["results"] = results;
}
BENCHMARK_CAPTURE(BM_GlobalSearch, rare_word, QStringLiteral("横纹肌溶解"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GlobalSearch, common_word, QStringLiteral("孕妇"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GlobalSearch, one_character, QStringLiteral("痛"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GlobalSearch, two_characters, QStringLiteral("头痛"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GlobalSearch, initials, QStringLiteral("amxl"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GlobalSearch, variant, QStringLiteral("地尔硫卓"))->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
