// Backup and restore of a user database of about 70 MB: 3,000 prescription templates,
// 2,000 notes of 20 KB, 1,000 catalogue pictures of 30 KB. The backup is set beside what
// it replaced: compacting data.db first, then copying the file.
//
// Run: build/bench/data_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "core/AppDir.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "data/Maintenance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray randomBytes(qsizetype size, QRandomGenerator &rng)
{
    QByteArray bytes(size, Qt::Uninitialized);
    rng.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// The application directory with a filled data.db, made once for all benchmarks.
struct Fixture {
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    qm::AppDatabases module;
    qint64 size = 0;

    Fixture()
    {
        qm::setAppDir(dir.path());
        const QString path = QDir(dir.path()).filePath(QStringLiteral("data.db"));
        {
            QFile schema(QStringLiteral(QM_SOURCE_DIR "/data/user-schema.sql"));
            schema.open(QIODevice::ReadOnly);
            qm::Database db(path, qm::Database::Mode::ReadWriteCreate);
            db.exec(QString::fromUtf8(schema.readAll()));
            db.exec(QStringLiteral("BEGIN"));
            QRandomGenerator rng(11);
            auto prescription = db.prepare(QStringLiteral(
                "INSERT INTO mycf (cfname, pinyin, zhenduan, chufang, yizhu) VALUES (?1, ?2, ?3, ?4, ?5)"));
            for (int i = 0; i < 3000; ++i) {
                prescription.bind(1, QStringLiteral("银翘散加减%1").arg(i))
                    .bind(2, QStringLiteral("yqsjj"))
                    .bind(3, QStringLiteral("风热表证"))
                    .bind(4, QStringLiteral("金银花 15g  连翘 15g  薄荷 6g  荆芥 9g\n").repeated(15))
                    .bind(5, QStringLiteral("张医生"));
                prescription.run();
                prescription.reset();
            }
            auto note =
                db.prepare(QStringLiteral("INSERT INTO CoDisp (ParentID, Subject, Content) VALUES (1, ?1, ?2)"));
            for (int i = 0; i < 2000; ++i) {
                note.bind(1, QStringLiteral("笔记%1").arg(i)).bindBlob(2, randomBytes(20 * 1024, rng));
                note.run();
                note.reset();
            }
            auto picture = db.prepare(QStringLiteral("INSERT INTO PDataIMG (ID, Ext, Pic) VALUES (?1, '.jpg', ?2)"));
            for (int i = 0; i < 1000; ++i) {
                picture.bind(1, i + 1).bindBlob(2, randomBytes(30 * 1024, rng));
                picture.run();
                picture.reset();
            }
            db.exec(QStringLiteral("COMMIT"));
        }
        size = QFileInfo(path).size();
        module.open();
    }

    QString target() const { return QDir(elsewhere.path()).filePath(QStringLiteral("backup.qmedo")); }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_Backup(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        const qm::Status done = qm::backupUserDatabase(f.module, f.target());
        if (!done)
            state.SkipWithError(done.reason().toUtf8().constData());
    }
    state.counters["MB"] = static_cast<double>(f.size) / 1e6;
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the backup did before: compact data.db, then copy the file.
void BM_CompactThenCopy(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        if (!qm::AppDatabases::compact(f.module.userDb))
            state.SkipWithError("compaction failed");
        QFile::remove(f.target());
        QFile::copy(QDir(f.dir.path()).filePath(QStringLiteral("data.db")), f.target());
    }
    state.counters["MB"] = static_cast<double>(f.size) / 1e6;
}
BENCHMARK(BM_CompactThenCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// Checking the backup (every table and column, SQLite's quick check), copying it beside
// data.db, keeping the old data.db and renaming the copy over it.
void BM_Restore(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!QFileInfo::exists(f.target()) && !qm::backupUserDatabase(f.module, f.target()))
        state.SkipWithError("backup failed");
    for (auto _ : state) {
        const qm::Status done = qm::restoreUserDatabase(f.module, f.target());
        if (!done)
            state.SkipWithError(done.reason().toUtf8().constData());
    }
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
