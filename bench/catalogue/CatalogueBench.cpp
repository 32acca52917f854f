// Figures of the catalogue: loading and sorting a catalogue of 10,000 nodes (the store
// and the sort alone, and the page filling its tree), the keyword search over it, and the
// recompression of a 12-megapixel JPEG beside `djpeg -scale 1/8 | cjpeg -quality 60` and
// ImageMagick's `convert -resize 320x -quality 60` on the same file.
//
// Run (needs libjpeg-turbo-progs and imagemagick for the two comparisons):
//   QT_QPA_PLATFORM=offscreen build/bench/catalogue_bench --benchmark_repetitions=5
//       (add --benchmark_report_aggregates_only=true for medians only)
#include "catalogue/CatalogueStore.h"
#include "catalogue/CatalogueTree.h"
#include "catalogue/KeywordMatcher.h"
#include "catalogue/PictureSizeRule.h"
#include "catalogue/ui/CatalogueBookmarkPanel.h"
#include "catalogue/ui/CataloguePage.h"
#include "catalogue/ui/CatalogueSearchPanel.h"
#include "catalogue/ui/CatalogueTreeWidget.h"
#include "core/AppDir.h"
#include "data/AppDatabases.h"
#include "data/Database.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtMath>

#include "support/GeneratedData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using qm::bench::randomText;

constexpr int nodeCount = 10000;
constexpr int topDirectories = 20;
constexpr int subdirectoriesEach = 5;

const QString nameChars =
    QStringLiteral("阿莫西林头孢克肟布洛芬对乙酰氨基酚维生素钙片胶囊颗粒口服液注射用盐酸左氧氟沙星甲硝唑复方甘草"
                   "氯雷他定西替利嗪奥美拉唑雷贝兰索硝苯地平氨氯缬沙坦厄贝二甲双胍格列齐特阿卡波糖辛伐他汀瑞舒");
const QString directoryChars = QStringLiteral("抗生素解热镇痛心血管消化呼吸内分泌神经皮肤眼科儿科妇科中成药维矿物质");

// A photograph's statistics at 4000 × 3000: smooth shapes, fine texture and sensor
// noise, written at quality 92 as a camera would.
QByteArray photoJpeg()
{
    QImage image(4000, 3000, QImage::Format_RGB888);
    QRandomGenerator rng(11);
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const double fx = x / 4000.0;
            const double fy = y / 3000.0;
            const double base = 0.5 + 0.25 * qSin(fx * 9.0 + qCos(fy * 5.0)) + 0.2 * qCos(fy * 13.0 - fx * 3.0);
            const double texture = 0.05 * qSin(x * 0.21) * qCos(y * 0.17);
            for (int c = 0; c < 3; ++c) {
                const double v = (base * (0.8 + 0.1 * c) + texture) * 255.0 + rng.bounded(17) - 8;
                line[3 * x + c] = static_cast<uchar>(std::clamp(v, 0.0, 255.0));
            }
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 92);
    return bytes;
}

// An application directory with a data.db holding a catalogue of 10,000 nodes: 20
// top-level directories of 5 subdirectories each, the drugs spread over all of them and
// written in a shuffled order (IDs do not follow the tree), 60 of them bookmarked.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<qm::AppDatabases> databases;
    std::unique_ptr<qm::CataloguePage> page;
    QString photoPath;

    Fixture()
    {
        qm::setAppDir(dir.path());
        {
            qm::Database db(QDir(dir.path()).filePath(QStringLiteral("data.db")), qm::Database::Mode::ReadWriteCreate);
            QFile schema(QStringLiteral(":/data/user-schema.sql"));
            schema.open(QIODevice::ReadOnly);
            db.exec(QString::fromUtf8(schema.readAll()));
            fill(db);
        }
        databases = std::make_unique<qm::AppDatabases>();
        databases->open();
        page = std::make_unique<qm::CataloguePage>(*databases);
        page->resize(1064, 600);

        photoPath = QDir(dir.path()).filePath(QStringLiteral("IMG_4000x3000.jpg"));
        QFile photo(photoPath);
        photo.open(QIODevice::WriteOnly);
        photo.write(photoJpeg());
    }

    static void fill(qm::Database &db)
    {
        QRandomGenerator rng(3);
        std::vector<qint64> ids(nodeCount);
        std::iota(ids.begin(), ids.end(), 1);
        std::shuffle(ids.begin(), ids.end(), rng);
        int next = 0;
        db.exec(QStringLiteral("BEGIN"));
        qm::Statement node =
            db.prepare(QStringLiteral("INSERT INTO PData (ID, PID, FName, Folder, BMark) VALUES (?1, ?2, ?3, ?4, ?5)"));
        qm::Statement details =
            db.prepare(QStringLiteral("INSERT INTO PDataIMG (ID, Ext, Pic, Folder, Note) VALUES (?1, ?2, ?3, ?4, ?5)"));
        const auto insert = [&](qint64 parent, const QString &name, int folder, bool bookmark) {
            const qint64 id = ids[static_cast<size_t>(next++)];
            node.reset();
            node.bind(1, id).bind(2, parent).bind(3, name).bind(4, folder).bind(5, bookmark);
            node.run();
            details.reset();
            details.bind(1, id).bind(4, folder);
            if (folder == 0)
                details.bind(2, QStringLiteral(".jpg"))
                    .bindBlob(3, QByteArray(2000, 'x'))
                    .bind(5, name + QStringLiteral("的说明"));
            details.run();
            return id;
        };
        std::vector<qint64> directories;
        for (int t = 0; t < topDirectories; ++t) {
            const qint64 top = insert(0, randomText(directoryChars, 2 + rng.bounded(4), rng), 1, false);
            directories.push_back(top);
            for (int s = 0; s < subdirectoriesEach; ++s)
                directories.push_back(insert(top, randomText(directoryChars, 2 + rng.bounded(4), rng), 1, false));
        }
        while (next < nodeCount) {
            const qint64 parent = directories[static_cast<size_t>(rng.bounded(static_cast<int>(directories.size())))];
            QString name = randomText(nameChars, 3 + rng.bounded(6), rng);
            if (rng.bounded(10) == 0)
                name += QStringLiteral(" ") + QStringLiteral("Tablets %1mg").arg(rng.bounded(500));
            insert(parent, name, 0, rng.bounded(nodeCount / 60) == 0);
        }
        db.exec(QStringLiteral("COMMIT"));
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_LoadAndSortTree(benchmark::State &state)
{
    qm::CatalogueStore store(fixture().databases->userDb);
    size_t nodes = 0;
    for (auto _ : state) {
        const qm::Result<qm::CatalogueTree> tree = qm::loadCatalogueTree(store);
        nodes = tree->nodes.size();
        benchmark::DoNotOptimize(tree->roots.data());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_LoadAndSortTree)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the user waits for: the page reads, sorts and fills its tree and bookmarks.
void BM_PageLoadCatalogue(benchmark::State &state)
{
    qm::CataloguePage &page = *fixture().page;
    for (auto _ : state)
        page.loadCatalogue();
    state.counters["bookmarks"] = page.bookmarkPanel->bookmarkList->count();
}
BENCHMARK(BM_PageLoadCatalogue)->Unit(benchmark::kMillisecond)->UseRealTime();

// The search over the loaded page: Chinese, pinyin initials, and a letter that matches
// many drugs (every result goes into the list).
void BM_PageSearch(benchmark::State &state, const QString &keyword)
{
    qm::CataloguePage &page = *fixture().page;
    if (page.catalogueTree->topLevelItemCount() == 0)
        page.loadCatalogue();
    page.searchPanel->keywordEdit->setText(keyword);
    for (auto _ : state)
        page.searchPanel->search();
    state.counters["results"] = page.searchPanel->resultList->count();
}
BENCHMARK_CAPTURE(BM_PageSearch, chinese, QStringLiteral("阿莫"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PageSearch, initials, QStringLiteral("amx"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PageSearch, many, QStringLiteral("t"))->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecompressForCatalogue(benchmark::State &state)
{
    const QString path = fixture().photoPath;
    for (auto _ : state) {
        const QString out = qm::recompressForCatalogue(path);
        if (out.isEmpty())
            state.SkipWithError("recompression failed");
    }
    state.counters["source_MB"] = QFileInfo(path).size() / 1e6;
}
BENCHMARK(BM_RecompressForCatalogue)->Unit(benchmark::kMillisecond)->UseRealTime();

bool haveProgram(const char *name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

// djpeg -scale 1/8 photo.jpg | cjpeg -quality 60 -outfile out.jpg, the two processes
// joined by a pipe as a shell would.
void BM_DjpegCjpeg(benchmark::State &state)
{
    if (!haveProgram("djpeg") || !haveProgram("cjpeg")) {
        state.SkipWithError("djpeg/cjpeg not installed (libjpeg-turbo-progs)");
        return;
    }
    const QString path = fixture().photoPath;
    const QString out = QDir(fixture().dir.path()).filePath(QStringLiteral("djpeg-cjpeg.jpg"));
    for (auto _ : state) {
        QProcess decode;
        QProcess encode;
        decode.setStandardOutputProcess(&encode);
        decode.start(QStringLiteral("djpeg"), {QStringLiteral("-scale"), QStringLiteral("1/8"), path});
        encode.start(QStringLiteral("cjpeg"),
                     {QStringLiteral("-quality"), QStringLiteral("60"), QStringLiteral("-outfile"), out});
        decode.waitForFinished(-1);
        encode.waitForFinished(-1);
        if (encode.exitCode() != 0)
            state.SkipWithError("cjpeg failed");
    }
}
BENCHMARK(BM_DjpegCjpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImageMagickConvert(benchmark::State &state)
{
    if (!haveProgram("convert")) {
        state.SkipWithError("convert not installed (imagemagick)");
        return;
    }
    const QString path = fixture().photoPath;
    const QString out = QDir(fixture().dir.path()).filePath(QStringLiteral("convert.jpg"));
    for (auto _ : state) {
        QProcess convert;
        convert.start(QStringLiteral("convert"), {path, QStringLiteral("-resize"), QStringLiteral("320x"),
                                                  QStringLiteral("-quality"), QStringLiteral("60"), out});
        convert.waitForFinished(-1);
        if (convert.exitCode() != 0)
            state.SkipWithError("convert failed");
    }
}
BENCHMARK(BM_ImageMagickConvert)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
