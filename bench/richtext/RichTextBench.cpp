// Reading and writing a large note as RTF: 2,000 paragraphs of mixed Chinese and Latin
// text with varied formatting, 50 tables and 20 JPEG pictures, about 5 MB of RTF.
// Next to it, 5 MB of RTF in the shapes that cost a reader most per byte read: nothing
// but empty paragraphs (\par\par\par...), one-letter paragraphs, runs of one letter
// under changing formatting, small table rows and line breaks. The document itself holds
// a paragraph in about 100 bytes and its undo record in 32 more; BM_InsertEmptyBlocks
// shows that cost for the paragraphs of the first shape, inserted without a reader.
//
//   QT_QPA_PLATFORM=offscreen build/bench/richtext_bench
//
// Times are per operation; "peak_MB" is the growth of the process's peak resident set
// during one operation (the kernel's high-water mark is reset first), "ratio" that
// growth over the RTF size. Repetitions after the first of a shape may peak higher:
// once Qt has freed its large arrays, glibc serves their regrowth from the heap, where
// growing copies them, instead of from fresh mappings.
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include "support/GeneratedData.h"
#include "support/ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using qm::bench::resetPeak;
using qm::bench::statusKb;

std::unique_ptr<QTextDocument> makeDocument()
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    QTextCursor c(doc.get());
    const QString chinese =
        QStringLiteral("阿莫西林胶囊用于敏感菌所致的呼吸道感染，成人一次0.5克，每6至8小时一次，饭后服用。");
    const QString latin =
        QStringLiteral("Amoxicillin 500 mg capsules, every 8 hours; check for penicillin allergy first. ");
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat red;
    red.setForeground(QColor(200, 0, 0));
    red.setFontFamilies({QStringLiteral("SimSun")});
    QTextCharFormat plain;
    int picture = 0, table = 0;
    for (int p = 0; p < 2000; ++p) {
        if (p > 0)
            c.insertBlock();
        QTextBlockFormat bf;
        bf.setAlignment(p % 7 == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
        bf.setLineHeight(p % 3 == 0 ? 130 : 100, QTextBlockFormat::ProportionalHeight);
        c.setBlockFormat(bf);
        c.insertText(chinese.left(20 + p % 20), plain);
        c.insertText(latin, p % 2 ? bold : plain);
        c.insertText(chinese.mid(10, 25), red);
        c.insertText(latin.left(40 + p % 30), plain);
        if (p % 100 == 50 && picture < 20) {
            const QString name = QStringLiteral("pic%1.jpg").arg(picture);
            doc->addResource(QTextDocument::ImageResource, QUrl(name),
                             qm::bench::noisyJpeg(picture, QSize(520, 400), 256, 85));
            QTextImageFormat f;
            f.setName(name);
            f.setWidth(210);
            f.setHeight(160);
            c.insertImage(f);
            ++picture;
        }
        if (p % 40 == 20 && table < 50) {
            QTextTableFormat tf;
            tf.setBorder(1);
            tf.setCellPadding(4);
            tf.setCellSpacing(0);
            QTextTable *t = c.insertTable(6, 4, tf);
            for (int r = 0; r < 6; ++r)
                for (int col = 0; col < 4; ++col)
                    t->cellAt(r, col).firstCursorPosition().insertText(chinese.mid(r + col, 8) +
                                                                       QString::number(r * 4 + col));
            c = t->lastCursorPosition();
            c.movePosition(QTextCursor::NextBlock);
            ++table;
        }
    }
    return doc;
}

struct Data {
    std::unique_ptr<QTextDocument> doc;
    QByteArray rtf;
};

Data &data()
{
    static Data d = [] {
        Data x;
        x.doc = makeDocument();
        x.rtf = qm::writeRtf(*x.doc);
        return x;
    }();
    return d;
}

void report(benchmark::State &state, long baseKb, qsizetype rtfBytes)
{
    const double peakMb = (statusKb("VmHWM:") - baseKb) / 1024.0;
    state.counters["rtf_MB"] = rtfBytes / 1048576.0;
    state.counters["peak_MB"] = peakMb;
    state.counters["ratio"] = peakMb * 1048576.0 / rtfBytes;
}

void report(benchmark::State &state, long baseKb)
{
    report(state, baseKb, data().rtf.size());
}

// 5 MB of RTF repeating one piece of content after a short header.
struct Shape {
    const char *name;
    const char *unit;
};

constexpr Shape kShapes[] = {
    {"emptyParagraphs", "\\par"},
    {"oneLetterParagraphs", "x\\par "},
    {"formattingRuns", "{\\b a}{\\i\\cf1 b}"},
    {"tableRows", "\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row"},
    {"lineBreaks", "\\line"},
};

QByteArray shapeRtf(const Shape &shape)
{
    constexpr qsizetype kSize = 5 * 1024 * 1024;
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                     "{\\colortbl;\\red200\\green0\\blue0;}\\pard\\f0\\fs24 ";
    const QByteArray unit = shape.unit;
    rtf.reserve(kSize + unit.size() + 1);
    while (rtf.size() + unit.size() + 1 <= kSize)
        rtf += unit;
    rtf += '}';
    return rtf;
}

void BM_WriteRtf(benchmark::State &state)
{
    Data &d = data();
    const long base = resetPeak();
    for (auto _ : state) {
        QByteArray rtf = qm::writeRtf(*d.doc);
        benchmark::DoNotOptimize(rtf.data());
    }
    report(state, base);
}

void BM_ReadRtf(benchmark::State &state)
{
    Data &d = data();
    const long base = resetPeak();
    for (auto _ : state) {
        QTextDocument doc;
        QTextCursor c(&doc);
        qm::readRtf(d.rtf, c);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    report(state, base);
}

void BM_ReadRtfShape(benchmark::State &state)
{
    const Shape &shape = kShapes[state.range(0)];
    const QByteArray rtf = shapeRtf(shape);
    state.SetLabel(shape.name);
    const long base = resetPeak();
    for (auto _ : state) {
        QTextDocument doc;
        QTextCursor c(&doc);
        qm::readRtf(rtf, c);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    report(state, base, rtf.size());
}

void BM_InsertEmptyBlocks(benchmark::State &state)
{
    const qsizetype paragraphs = shapeRtf(kShapes[0]).count("\\par");
    const long base = resetPeak();
    for (auto _ : state) {
        QTextDocument doc;
        QTextCursor c(&doc);
        c.beginEditBlock();
        for (qsizetype i = 0; i < paragraphs; ++i)
            c.insertBlock();
        c.endEditBlock();
        benchmark::DoNotOptimize(doc.characterCount());
    }
    report(state, base, paragraphs * 4);
}

void BM_WritePlainText(benchmark::State &state)
{
    Data &d = data();
    for (auto _ : state) {
        QByteArray text = qm::writePlainText(*d.doc);
        benchmark::DoNotOptimize(text.data());
    }
}

BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(BM_ReadRtfShape)
    ->DenseRange(0, std::size(kShapes) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_InsertEmptyBlocks)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_WritePlainText)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--save") {
        // Writes the generated document as RTF, to look at it in a word processor.
        QFile f(QString::fromLocal8Bit(argv[2]));
        return f.open(QIODevice::WriteOnly) && f.write(data().rtf) == data().rtf.size() ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
