// Times runs of the program from process start to the main window painted: asked by
// QM_EXIT_AFTER_SHOW=1, the program prints the monotonic clock when it has painted its
// window, and ends. Needs a display; run it under
//   xvfb-run -a build/bench/startup_bench --benchmark_repetitions=10
// Each run uses a fresh application directory with the shipped empty data.db.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

QString prepareAppDir(QTemporaryDir &dir)
{
    const QString exe = dir.filePath(QStringLiteral("quilmedo"));
    QFile::copy(QStringLiteral(QM_EXECUTABLE), exe);
    QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner);
    QFile::copy(QStringLiteral(QM_HTML_ENGINE), dir.filePath(QStringLiteral("qm_htmlview.so")));
    QFile::copy(QStringLiteral(QM_SHIPPED_USERDB), dir.filePath(QStringLiteral("data.db")));
    QFile::copy(QStringLiteral(QM_SHIPPED_DICTIONARY), dir.filePath(QStringLiteral("qmedo.db")));
    QFile::copy(QStringLiteral(QM_SHIPPED_CONFIG), dir.filePath(QStringLiteral("config.ini")));
    return exe;
}

void timeRuns(benchmark::State &state, const QString &program, const QStringList &arguments = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QM_EXIT_AFTER_SHOW"), QStringLiteral("1"));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        timespec start{};
        clock_gettime(CLOCK_MONOTONIC, &start);
        process.start(program, arguments);
        process.waitForFinished(30000);
        const QByteArray out = process.readAllStandardOutput();
        const qsizetype at = out.indexOf("shown-at ");
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || at < 0) {
            state.SkipWithError("the program did not start and end cleanly (is there a display?)");
            break;
        }
        const long long shown = out.mid(at + 9).trimmed().toLongLong();
        const long long begun = static_cast<long long>(start.tv_sec) * 1000000000LL + start.tv_nsec;
        state.SetIterationTime(static_cast<double>(shown - begun) / 1e9);
    }
}

void BM_StartupToMainWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    timeRuns(state, prepareAppDir(dir));
}

void BM_BareQtWindow(benchmark::State &state)
{
    timeRuns(state, QStringLiteral(QM_BARE_WINDOW));
}

void BM_QtWindowWithChineseLabel(benchmark::State &state)
{
    timeRuns(state, QStringLiteral(QM_BARE_WINDOW), {QStringLiteral("--chinese-label")});
}

} // namespace

BENCHMARK(BM_StartupToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QtWindowWithChineseLabel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
