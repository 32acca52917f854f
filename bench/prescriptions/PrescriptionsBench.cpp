// Figures of the prescriptions page: pinyin initials over a large text, the search and
// the list over 20,000 templates, the print preview from the press to its first page,
// and the preview of a 45-page sheet with its memory.
//
// Run (offscreen, with QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"):
//   build/bench/prescriptions_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "core/AppDir.h"
#include "core/Pinyin.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "prescriptions/PrescriptionStore.h"
#include "prescriptions/ui/PrescriptionListModel.h"
#include "prescriptions/ui/PrescriptionPage.h"
#include "prescriptions/ui/PrescriptionPreviewPane.h"
#include "ui/HtmlView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>

#include "support/GeneratedData.h"
#include "support/ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using qm::bench::randomText;

constexpr int templateCount = 20000;

// Characters of drug and formula names, and of diagnoses.
const QString nameChars = QStringLiteral(
    "银翘散小柴胡汤补中益气六味地黄丸四君子物逍遥归脾参苓白术川芎茶调半夏泻心大承龙胆肝温经独活寄生二陈麻桂枝"
    "葛根麦门冬五苓真武清燥救肺藿香正天王丹酸枣仁血府逐瘀镇熄风止嗽感冒灵颗粒胶囊片口服液注射用阿莫西林头孢");
const QString diagnosisChars =
    QStringLiteral("风热表证外感寒湿阻中焦脾胃气虚血瘀阴阳两亏痰咳嗽头痛失眠月经不调高压糖尿病");

// 1 MB (as UTF-16) of text mixing Chinese with ASCII words, digits and punctuation.
QString mixedText()
{
    QRandomGenerator rng(7);
    QString s;
    const int units = 512 * 1024;
    s.reserve(units + 64);
    while (s.size() < units) {
        if (rng.bounded(3) == 0)
            s += QStringLiteral("Amoxicillin 0.25g×24 ");
        else
            s += QChar(static_cast<char16_t>(qm::pinyinTableFirst +
                                             rng.bounded(qm::pinyinTableLast - qm::pinyinTableFirst + 1)));
        if (rng.bounded(10) == 0)
            s += QStringLiteral("，");
    }
    s.truncate(units);
    return s;
}

// An application directory with a data.db of 20,000 templates, and the data module on it.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<qm::AppDatabases> module;

    Fixture()
    {
        qm::setAppDir(dir.path());
        {
            qm::Database db(QDir(dir.path()).filePath(QStringLiteral("data.db")), qm::Database::Mode::ReadWriteCreate);
            QFile schema(QStringLiteral(":/data/user-schema.sql"));
            schema.open(QIODevice::ReadOnly);
            db.exec(QString::fromUtf8(schema.readAll()));
            db.exec(QStringLiteral("BEGIN"));
            PrescriptionStore store(db);
            QRandomGenerator rng(42);
            for (int i = 0; i < templateCount; ++i) {
                PrescriptionRow row;
                row.cfname = randomText(nameChars, 3 + rng.bounded(6), rng);
                row.pinyin = qm::pinyinInitials(row.cfname);
                row.zhenduan = randomText(diagnosisChars, 2 + rng.bounded(8), rng);
                for (int line = 0; line < 8; ++line)
                    row.chufang += randomText(nameChars, 2 + rng.bounded(3), rng) +
                                   QStringLiteral(" %1g\r\n").arg(3 + rng.bounded(27));
                row.yizhu = QStringLiteral("李医师");
                (void)store.insert(row).value();
            }
            db.exec(QStringLiteral("COMMIT"));
        }
        QFile config(QDir(dir.path()).filePath(QStringLiteral("config.ini")));
        config.open(QIODevice::WriteOnly);
        config.write("[qmedo]\r\nskin=\xe4\xbb\x81\xe5\xbf\x83\xe8\xaf\x8a\xe6\x89\x80\r\nnickname=Li\r\n");
        config.close();
        module = std::make_unique<qm::AppDatabases>();
        module->open();
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_GetPYInitials(benchmark::State &state)
{
    const QString text = mixedText();
    for (auto _ : state) {
        QString initials = qm::pinyinInitials(text);
        benchmark::DoNotOptimize(initials.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
    state.SetLabel("1 MB UTF-16 text");
}
BENCHMARK(BM_GetPYInitials)->Unit(benchmark::kMicrosecond);

void BM_Search(benchmark::State &state)
{
    Fixture &f = fixture();
    PrescriptionStore store(f.module->userDb);
    const QString texts[] = {QStringLiteral("yqs"), QStringLiteral("感冒"), QStringLiteral("x%y"),
                             QStringLiteral("气虚")};
    const QString &text = texts[state.range(0)];
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<PrescriptionRow> rows = store.search(text).value();
        found = rows.size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(QStringLiteral("%1 -> %2 rows").arg(text).arg(found).toStdString());
}
BENCHMARK(BM_Search)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_FillList(benchmark::State &state)
{
    fixture();
    PrescriptionPage page(*fixture().module);
    page.resize(1064, 600);
    page.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        page.listAll();
        page.templateList->repaint(); // the view lays out and draws what it shows
    }
    state.SetLabel(std::to_string(page.templateListModel->rowCount()) + " rows");
}
BENCHMARK(BM_FillList)->Unit(benchmark::kMillisecond);

void BM_PreviewFirstPage(benchmark::State &state)
{
    fixture();
    PrescriptionPage page(*fixture().module);
    page.resize(1064, 600);
    page.show();
    page.listAll();
    page.templateList->selectRow(0);
    page.selectTemplate();
    page.sheetView->ensureRendered();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        page.printButton->click();
        PrescriptionPreviewPane *pane = page.previewPane;
        pane->pageView()->grab(); // the first page drawn
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (pane->pageCount() < 1)
            state.SkipWithError("no page");
        page.printButton->click(); // sheet and pane
        page.printButton->click(); // closed
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_PreviewFirstPage)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A 45-page sheet (1,100 lines in the Rp box): the time from the press to the pages laid
// out, and the memory the preview takes while the user pages through all of it.
void BM_PreviewLongSheetMemory(benchmark::State &state)
{
    fixture();
    PrescriptionPage page(*fixture().module);
    page.resize(1064, 600);
    page.show();
    QString body;
    for (int line = 1; line <= 1100; ++line)
        body += QStringLiteral("第%1行 金银花 15g 连翘 15g\r\n").arg(line);
    page.showSheet(QStringLiteral("仁心诊所"), QStringLiteral("长方"), QStringLiteral("男"), QStringLiteral("33"),
                   QStringLiteral("诊断"), body, QStringLiteral("李医师"));
    page.sheetView->ensureRendered();
    int pages = 0;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        const qint64 before = qm::bench::statusKb("VmRSS:");
        qm::bench::resetPeak();
        QElapsedTimer timer;
        timer.start();
        page.printButton->click();
        PrescriptionPreviewPane *pane = page.previewPane;
        pages = pane->pageCount();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9); // from the press to the pages laid out
        // Every page drawn once, as a user paging through the preview would.
        // Pages are drawn in the background once in sight: give each 100 ms.
        int drawn = 0;
        for (int p = 0; p < pages; ++p) {
            pane->pageView()->pageNavigator()->jump(p, QPointF());
            QElapsedTimer shown;
            shown.start();
            while (shown.elapsed() < 100)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const QImage view = pane->pageView()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
            drawn += view.pixelColor(view.width() / 2, view.height() / 2) != QColor(Qt::black) &&
                     std::any_of(view.constBits(), view.constBits() + view.sizeInBytes(),
                                 [](uchar grey) { return grey < 64; });
        }
        state.counters["pages_drawn"] = drawn;
        state.counters["peak_MB"] = (qm::bench::statusKb("VmHWM:") - before) / 1024.0;
        state.counters["held_MB"] = (qm::bench::statusKb("VmRSS:") - before) / 1024.0;
        page.printButton->click(); // sheet and pane
        page.printButton->click(); // closed
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PreviewLongSheetMemory)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qm::HtmlView::prepareEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
