// Times the program's start from process start to its splash painted and to its main
// window painted, against a floor built beside it that does the same visible work at the
// least cost (StartupFloor.cpp). Asked by QM_EXIT_AFTER_SHOW=1, the program prints the
// monotonic clock at both moments ("splash-at", "shown-at") and ends. Needs a display:
//   xvfb-run -a build/bench/startup_bench --benchmark_repetitions=3
// Each iteration starts, one after the other with a short pause before each, so that a
// virtual machine's changing speed falls on all alike:
//   - the floor;
//   - the program itself, told its application directory (QUILMEDO_APPDIR);
//   - the program through the installed launcher (build/stage/usr/bin/quilmedo, the
//     package's tree), the user's directory already set up;
//   - the same on a first start: a new user's directory, made from the package's defaults.
// The counters are the medians of the iteration's runs in milliseconds; the ratios divide
// the launcher's medians by the floor's (marks: splash <= 1.1, main window <= 1.15). The
// *_cpu_ms counters are the CPU time each start took (the process and what it waited
// for, not the display server): on a machine busy with other work they stay put while
// the wall-clock times grow.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

const QString defaultsDir = QStringLiteral(QM_PACKAGE_DIR "/defaults");

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Moments {
    double splashMs;
    double mainMs;
    double cpuMs;
};

double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double msAfter(const QByteArray &out, const char *tag, long long begun)
{
    const qsizetype at = out.indexOf(tag);
    if (at < 0)
        return -1;
    const qsizetype from = at + qstrlen(tag) + 1;
    const qsizetype end = out.indexOf('\n', from);
    return static_cast<double>(out.mid(from, end - from).toLongLong() - begun) / 1e6;
}

// Milliseconds from starting the process to the moments it reports its splash and its
// main window painted.
std::optional<Moments> timeRun(const QString &program, const QProcessEnvironment &env)
{
    QThread::msleep(150); // let the display server finish with the previous run
    QProcess process;
    QProcessEnvironment withTiming = env;
    withTiming.insert(QStringLiteral("QM_EXIT_AFTER_SHOW"), QStringLiteral("1"));
    process.setProcessEnvironment(withTiming);
    const double cpuBefore = childrenCpuMs();
    const long long begun = monotonicNs();
    process.start(program, {});
    process.waitForFinished(30000);
    const QByteArray out = process.readAllStandardOutput();
    const Moments moments{msAfter(out, "splash-at", begun), msAfter(out, "shown-at", begun),
                          childrenCpuMs() - cpuBefore};
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || moments.splashMs < 0 ||
        moments.mainMs < 0)
        return std::nullopt;
    return moments;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    std::vector<double> splash, main, cpu;
    void add(const Moments &m)
    {
        splash.push_back(m.splashMs);
        main.push_back(m.mainMs);
        cpu.push_back(m.cpuMs);
    }
    void report(benchmark::State &state, const std::string &name) const
    {
        state.counters[name + "_splash_ms"] = median(splash);
        state.counters[name + "_main_ms"] = median(main);
        state.counters[name + "_cpu_ms"] = median(cpu);
    }
};

void BM_StartupBesideFloor(benchmark::State &state)
{
    const QProcessEnvironment base = QProcessEnvironment::systemEnvironment();

    // The program told a directory holding the package's defaults.
    QTemporaryDir appDir;
    for (const char *name : {"config.ini", "data.db", "qmedo.db"})
        QFile::copy(defaultsDir + u'/' + QLatin1String(name), appDir.filePath(QLatin1String(name)));
    QProcessEnvironment told = base;
    told.insert(QStringLiteral("QUILMEDO_APPDIR"), appDir.path());

    // A user who has started the program before.
    QTemporaryDir dataHome;
    QProcessEnvironment returning = base;
    returning.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    if (!timeRun(QStringLiteral(QM_LAUNCHER), returning)) {
        state.SkipWithError("the launcher did not start the program (is there a display?)");
        return;
    }

    Series floor, program, launcher, first;
    for (auto _ : state) {
        QTemporaryDir newHome; // a new user each time
        QProcessEnvironment newUser = base;
        newUser.insert(QStringLiteral("XDG_DATA_HOME"), newHome.path());
        const auto f = timeRun(QStringLiteral(QM_STARTUP_FLOOR), base);
        const auto p = timeRun(QStringLiteral(QM_PACKAGE_DIR "/quilmedo"), told);
        const auto l = timeRun(QStringLiteral(QM_LAUNCHER), returning);
        const auto n = timeRun(QStringLiteral(QM_LAUNCHER), newUser);
        if (!f || !p || !l || !n || !QFile::exists(newHome.filePath(QStringLiteral("quilmedo/data.db")))) {
            state.SkipWithError("a program did not start and end cleanly (is there a display?)");
            return;
        }
        floor.add(*f);
        program.add(*p);
        launcher.add(*l);
        first.add(*n);
        state.SetIterationTime(l->mainMs / 1000);
    }
    floor.report(state, "floor");
    program.report(state, "program");
    launcher.report(state, "launcher");
    first.report(state, "first");
    state.counters["splash_ratio"] = median(launcher.splash) / median(floor.splash);
    state.counters["main_ratio"] = median(launcher.main) / median(floor.main);
    state.counters["first_splash_ratio"] = median(first.splash) / median(floor.splash);
    state.counters["first_main_ratio"] = median(first.main) / median(floor.main);
}

} // namespace

BENCHMARK(BM_StartupBesideFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_MAIN();
