// Figures of the picture tools: a batch of 100 camera-sized JPEGs (12 megapixels) brought
// to width 640 at quality 80 through the image tool's window, side by side with
// vipsthumbnail and ImageMagick's mogrify on the same files, the longest the window's
// event loop waits during the batch, and single-picture costs.
//
// The pictures are generated once into build/bench-data/ (about 0.3 GB; QM_BENCH_PICTURES
// sets how many, default 100). vipsthumbnail (libvips-tools) and mogrify (imagemagick) are
// not installed by scripts/install-deps; without them their rows report an error.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/imaging_bench --benchmark_repetitions=3
#include "imagetool/ui/ImageToolWindow.h"
#include "imaging/JpegCodec.h"
#include "imaging/JpegScaler.h"
#include "imaging/Resample.h"
#include "ui/Prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <map>
#include <random>
#include <sys/resource.h>
#include <vector>

namespace {

const QSize cameraSize(4000, 3000);
constexpr int targetWidth = 640;
constexpr int quality = 80;

int pictureCount()
{
    const int n = qEnvironmentVariableIntValue("QM_BENCH_PICTURES");
    return n > 0 ? n : 100;
}

// A photograph's statistics: smooth light and shade, edges, fine texture and sensor
// noise, so the files have the size (3–5 MB at quality 92) and entropy of a camera's.
QImage photograph(QSize size, unsigned seed)
{
    QImage image(size, QImage::Format_RGB888);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> phase(0, 6.28);
    const double p1 = phase(random), p2 = phase(random), p3 = phase(random);
    std::vector<int> noise(4096);
    std::uniform_int_distribution<int> small(-6, 6);
    for (int &n : noise)
        n = small(random);
    size_t k = seed;
    for (int y = 0; y < size.height(); ++y) {
        uchar *row = image.scanLine(y);
        const double fy = double(y) / size.height();
        for (int x = 0; x < size.width(); ++x) {
            const double fx = double(x) / size.width();
            const double light = 0.5 + 0.35 * std::sin(3.1 * fx + p1) * std::cos(2.3 * fy + p2);
            const bool edge = std::sin(40 * fx + 25 * fy + p3) > 0.6;
            const double texture = 12 * std::sin(x * 0.9 + y * 0.35) * std::sin(y * 0.7);
            const int base = int(light * 200 + texture) + (edge ? 30 : 0);
            row[3 * x] = uchar(std::clamp(base + 20 + noise[k++ & 4095], 0, 255));
            row[3 * x + 1] = uchar(std::clamp(base + noise[k++ & 4095], 0, 255));
            row[3 * x + 2] = uchar(std::clamp(base - 30 + int(40 * fy) + noise[k++ & 4095], 0, 255));
        }
        k += 7;
    }
    return image;
}

QStringList cameraPictures()
{
    static QStringList paths;
    if (!paths.isEmpty())
        return paths;
    const QDir dir(QStringLiteral(QM_BENCH_DATA "/jpeg12mp"));
    QDir().mkpath(dir.path());
    for (int i = 0; i < pictureCount(); ++i) {
        const QString path = dir.filePath(QStringLiteral("IMG_%1.jpg").arg(i + 1, 4, 10, QLatin1Char('0')));
        if (!QFile::exists(path)) {
            // Only the first few are drawn; the rest are re-encoded with other qualities
            // so that no two files are the same.
            static std::vector<QImage> drawn;
            if (drawn.size() < 4)
                drawn.push_back(photograph(cameraSize, unsigned(drawn.size() + 1)));
            const QByteArray jpeg = qm::encodeJpeg(drawn[size_t(i) % drawn.size()], 88 + i % 8).valueOr(QByteArray());
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(jpeg) != jpeg.size())
                qFatal("cannot write %s", qPrintable(path));
        }
        paths << path;
    }
    return paths;
}

// CPU seconds (user + system) of this process or of its finished children so far.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::map<std::string, std::vector<double>> &cpuPerRun()
{
    static std::map<std::string, std::vector<double>> runs;
    return runs;
}

std::map<std::string, std::vector<double>> &secondsPerRun()
{
    static std::map<std::string, std::vector<double>> runs;
    return runs;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The dialog seam for an unattended window: the file dialog gives the pictures, the
// closing message is only counted.
class BenchPrompts : public qm::Prompts {
public:
    QStringList files;
    int messages = 0;
    qm::MsgButton message(const QString &, const QString &, qm::MsgIcon, qm::MsgButtons, QWidget *) override
    {
        ++messages;
        return qm::MsgButton::Ok;
    }
    qm::InputResult input(const QString &, const QString &, const QString &, bool, QWidget *) override { return {}; }
    QString openFile(const QString &, const QString &, QWidget *) override { return {}; }
    QString saveFile(const QString &, const QString &, QWidget *) override { return {}; }
    QString chooseDirectory(const QString &, QWidget *) override { return {}; }
    std::optional<QColor> chooseColor(const QColor &, QWidget *) override { return std::nullopt; }
    std::optional<QFont> chooseFont(const QFont &, QWidget *) override { return std::nullopt; }
    QStringList openFiles(const QString &, const QString &, QWidget *) override { return files; }
};

// Times every event the GUI thread handles while asked to: the longest is the longest
// the program itself kept its event loop from running.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!measuring || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        QElapsedTimer clock;
        clock.start();
        const qint64 cpuBefore = threadCpuNs();
        const bool result = QApplication::notify(receiver, event);
        longestEventCpuNs = std::max(longestEventCpuNs, threadCpuNs() - cpuBefore);
        if (clock.nsecsElapsed() > longestEventNs) {
            longestEventNs = clock.nsecsElapsed();
            longestEvent = QStringLiteral("%1 to %2")
                               .arg(int(event->type()))
                               .arg(QString::fromLatin1(receiver->metaObject()->className()));
        }
        return result;
    }
    static inline bool measuring = false;
    static inline qint64 longestEventNs = 0;
    static inline qint64 longestEventCpuNs = 0; // the CPU time the GUI thread spent in it
    static inline QString longestEvent;

    static qint64 threadCpuNs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    }
};

// The longest gap between the ticks of a 5 ms timer on the GUI thread while `body` runs
// the event loop: what a user would feel, the machine's own scheduling included.
template <class Body> qint64 longestTickGapNs(Body body)
{
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    sinceTick.start();
    ticker.start();
    body();
    ticker.stop();
    return std::max(longest, sinceTick.nsecsElapsed()) - 5'000'000;
}

// The image tool as a user drives it: add the pictures, press "压缩图片", wait for the
// closing message. Reported: the longest event the GUI thread handled during the batch
// (the program's own blocking), the longest wait of a 5 ms timer during the batch, and
// the same timer's longest wait over two idle seconds before it (the machine's share).
void BM_ImageToolWindow(benchmark::State &state)
{
    const QStringList pictures = cameraPictures();
    auto owned = std::make_unique<BenchPrompts>();
    BenchPrompts *prompts = owned.get();
    prompts->files = pictures;
    auto previous = qm::setPrompts(std::move(owned));
    qint64 longestEvent = 0, longestEventCpu = 0, longestWait = 0, idleWait = 0;
    for (auto _ : state) {
        QTemporaryDir out;
        qm::ImageToolWindow window;
        window.show();
        window.widthBox->setCurrentText(QString::number(targetWidth));
        window.qualityBox->setCurrentText(QString::number(quality));
        window.addPictures();
        window.outputFolderEdit->setText(out.path());
        QSignalSpy finished(&window, &qm::ImageToolWindow::compressionFinished);

        idleWait = std::max(idleWait, longestTickGapNs([] {
                                QEventLoop idle;
                                QTimer::singleShot(2000, &idle, &QEventLoop::quit);
                                idle.exec();
                            }));
        TimedApplication::longestEventNs = 0;
        TimedApplication::longestEventCpuNs = 0;
        TimedApplication::measuring = true;
        QElapsedTimer clock;
        const double cpuBefore = cpuSeconds(RUSAGE_SELF);
        bool done = false;
        const qint64 gap = longestTickGapNs([&] {
            clock.start();
            QElapsedTimer press;
            press.start();
            const qint64 pressCpu = TimedApplication::threadCpuNs();
            window.compressButton->click(); // not an event of its own here: timed apart
            TimedApplication::longestEventNs = std::max(TimedApplication::longestEventNs, press.nsecsElapsed());
            TimedApplication::longestEventCpuNs =
                std::max(TimedApplication::longestEventCpuNs, TimedApplication::threadCpuNs() - pressCpu);
            done = finished.wait(600000);
        });
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        cpuPerRun()["window"].push_back(cpuSeconds(RUSAGE_SELF) - cpuBefore);
        TimedApplication::measuring = false;
        if (!done) {
            state.SkipWithError("the batch did not finish");
            break;
        }
        state.SetIterationTime(seconds);
        secondsPerRun()["window"].push_back(seconds);
        longestEvent = std::max(longestEvent, TimedApplication::longestEventNs);
        longestEventCpu = std::max(longestEventCpu, TimedApplication::longestEventCpuNs);
        if (qEnvironmentVariableIsSet("QM_BENCH_VERBOSE"))
            std::printf("longest GUI event: %s\n", qPrintable(TimedApplication::longestEvent));
        longestWait = std::max(longestWait, gap);
        if (QDir(out.path()).entryList(QDir::Files).size() != pictures.size())
            state.SkipWithError("not every picture was written");
    }
    qm::setPrompts(std::move(previous));
    state.counters["pictures_per_s"] =
        benchmark::Counter(double(pictures.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["longest_gui_event_ms"] = double(longestEvent) / 1e6;
    state.counters["longest_gui_event_cpu_ms"] = double(longestEventCpu) / 1e6;
    state.counters["longest_timer_wait_ms"] = double(longestWait) / 1e6;
    state.counters["idle_timer_wait_ms"] = double(idleWait) / 1e6;
}
BENCHMARK(BM_ImageToolWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void runOutsideTool(benchmark::State &state, const char *key, const QString &program,
                    const std::function<QStringList(const QString &outDir)> &arguments)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        state.SkipWithError(qPrintable(program + QStringLiteral(" is not installed")));
        return;
    }
    const QStringList pictures = cameraPictures();
    for (auto _ : state) {
        QTemporaryDir out;
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
        process.start(found, arguments(out.path()));
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError(qPrintable(program + QStringLiteral(" failed")));
            break;
        }
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        secondsPerRun()[key].push_back(seconds);
        cpuPerRun()[key].push_back(cpuSeconds(RUSAGE_CHILDREN) - cpuBefore);
        if (QDir(out.path()).entryList(QDir::Files).size() != pictures.size())
            state.SkipWithError(qPrintable(program + QStringLiteral(" did not write every picture")));
    }
    state.counters["pictures_per_s"] =
        benchmark::Counter(double(pictures.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Vipsthumbnail(benchmark::State &state)
{
    runOutsideTool(state, "vipsthumbnail", QStringLiteral("vipsthumbnail"), [](const QString &out) {
        return QStringList{QStringLiteral("--size"), QStringLiteral("%1x").arg(targetWidth), QStringLiteral("-o"),
                           out + QStringLiteral("/%s.jpg[Q=%1]").arg(quality)} +
               cameraPictures();
    });
}
BENCHMARK(BM_Vipsthumbnail)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Mogrify(benchmark::State &state)
{
    runOutsideTool(state, "mogrify", QStringLiteral("mogrify"), [](const QString &out) {
        return QStringList{QStringLiteral("-path"),    out,
                           QStringLiteral("-resize"),  QStringLiteral("%1x").arg(targetWidth),
                           QStringLiteral("-quality"), QString::number(quality)} +
               cameraPictures();
    });
}
BENCHMARK(BM_Mogrify)->UseManualTime()->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond); // 2–3 minutes a
                                                                                                      // run

// One picture on one thread: read from memory, DCT-scaled decode, area averaging, encode.
void BM_ScaleOneJpeg(benchmark::State &state)
{
    QFile file(cameraPictures().first());
    file.open(QIODevice::ReadOnly);
    const QByteArray jpeg = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::scaleJpeg(jpeg, {640, 480}, quality));
}
BENCHMARK(BM_ScaleOneJpeg)->Unit(benchmark::kMillisecond);

// The same picture decoded at full size: what the DCT scaling saves.
void BM_DecodeOneJpegFullSize(benchmark::State &state)
{
    QFile file(cameraPictures().first());
    file.open(QIODevice::ReadOnly);
    const QByteArray jpeg = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::decodeJpeg(jpeg));
}
BENCHMARK(BM_DecodeOneJpegFullSize)->Unit(benchmark::kMillisecond);

// Its parts: the DCT-scaled decode (to 1000 × 750) and the encode of the result.
void BM_DecodeOneJpegScaled(benchmark::State &state)
{
    QFile file(cameraPictures().first());
    file.open(QIODevice::ReadOnly);
    const QByteArray jpeg = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::decodeJpeg(jpeg, {640, 480}));
}
BENCHMARK(BM_DecodeOneJpegScaled)->Unit(benchmark::kMillisecond);

void BM_EncodeOne640(benchmark::State &state)
{
    const QImage picture =
        qm::resampleImage(photograph(cameraSize, 3).convertToFormat(QImage::Format_RGB888), {640, 480});
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::encodeJpeg(picture, quality));
}
BENCHMARK(BM_EncodeOne640)->Unit(benchmark::kMillisecond);

// The PNG path's resampler (the Fant stand-in) on a 12-megapixel picture with alpha.
void BM_ResampleRgba12Mp(benchmark::State &state)
{
    const QImage picture = photograph(cameraSize, 9).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::resampleImage(picture, {640, 480}));
}
BENCHMARK(BM_ResampleRgba12Mp)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    cameraPictures();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    auto &runs = secondsPerRun();
    auto &cpu = cpuPerRun();
    const double ours = median(runs["window"]);
    if (ours > 0) {
        std::printf("\nImage tool, %d pictures: median %.2f s (%.1f pictures/s), %.2f CPU s\n", pictureCount(), ours,
                    pictureCount() / ours, median(cpu["window"]));
        for (const char *other : {"vipsthumbnail", "mogrify"})
            if (const double theirs = median(runs[other]); theirs > 0)
                std::printf("  %-14s median %.2f s, %.2f CPU s: the image tool's throughput is %.2fx "
                            "(CPU time per picture: %.2fx less)\n",
                            other, theirs, median(cpu[other]), theirs / ours,
                            median(cpu[other]) / median(cpu["window"]));
    }
    return 0;
}
