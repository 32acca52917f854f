// Times runs of the program from process start to the main window painted: asked by
// QM_EXIT_AFTER_SHOW=1, the program prints the monotonic clock when it has painted its
// window, and ends. Needs a display; run it under
//   xvfb-run -a build/bench/startup_bench --benchmark_repetitions=3
// Each iteration starts the program and the two floors built beside it (a bare Qt main
// window, and the same window showing one Chinese label) one after the other, with a
// short pause before each, so that a virtual machine's changing speed falls on all three
// alike. The counters are the medians of the iteration's runs; "ratio" is the program's
// median over the Chinese-label window's. Each run of the program uses a fresh
// application directory with the shipped empty data.db.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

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

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from starting the process to the moment it reports its window painted.
std::optional<double> timeRun(const QString &program, const QStringList &arguments)
{
    QThread::msleep(150); // let the display server finish with the previous run
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QM_EXIT_AFTER_SHOW"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    const long long begun = monotonicNs();
    process.start(program, arguments);
    process.waitForFinished(30000);
    const QByteArray out = process.readAllStandardOutput();
    const qsizetype at = out.indexOf("shown-at ");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || at < 0)
        return std::nullopt;
    return static_cast<double>(out.mid(at + 9).trimmed().toLongLong() - begun) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartupBesideFloors(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString program = prepareAppDir(dir);
    const QString floor = QStringLiteral(QM_BARE_WINDOW);
    std::vector<double> programMs, bareMs, labelMs;
    for (auto _ : state) {
        const auto own = timeRun(program, {});
        const auto bare = timeRun(floor, {});
        const auto label = timeRun(floor, {QStringLiteral("--chinese-label")});
        if (!own || !bare || !label) {
            state.SkipWithError("a program did not start and end cleanly (is there a display?)");
            return;
        }
        programMs.push_back(*own);
        bareMs.push_back(*bare);
        labelMs.push_back(*label);
        state.SetIterationTime(*own / 1000);
    }
    state.counters["program_ms"] = median(programMs);
    state.counters["bare_ms"] = median(bareMs);
    state.counters["label_ms"] = median(labelMs);
    state.counters["ratio"] = median(programMs) / median(labelMs);
}

} // namespace

BENCHMARK(BM_StartupBesideFloors)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_MAIN();
