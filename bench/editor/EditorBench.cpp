// The note editor on a large note: typing, clearing the formatting, importing RTF.
//
//   QT_QPA_PLATFORM=offscreen build/bench/editor_bench
//
// The typed-in note holds about 1 MB of text (UTF-8) in 3,000 paragraphs of mixed Chinese
// and Latin text with varied formatting, 50 tables of 6 x 4 cells and 20 JPEG pictures
// under the 100 KB limit, shown in a NoteEditor of 1000 x 700 pixels.
//
// - Typing: one key press and release on the text, then the repaint of the text area it
//   causes, at the start, in the middle and inside a table.
// - Clearing: "格式化" on a fresh copy of the note shown in the editor, with the repaint.
// - Import: NoteEditor::importFile of a 5 MB RTF note (text, tables, pictures) and of
//   5 MB of empty paragraphs (runs of them are kept up to 100) and of one-character
//   paragraphs, into the shown editor, with the repaint. "peak_MB" is the
//   growth of the peak resident set during one import, "ratio" that over the file size.
#include "editor/ClearFormatting.h"
#include "editor/NoteFiles.h"
#include "editor/ui/NoteEditor.h"
#include "richtext/RtfWriter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QUrl>

#include "support/GeneratedData.h"
#include "support/ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

using qm::bench::resetPeak;
using qm::bench::statusKb;

// A note of paragraphs paragraphs, tables tables and pictures pictures.
std::unique_ptr<QTextDocument> makeNote(int paragraphs, int tables, int pictures, int pictureWidth)
{
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor c(doc.get());
    const QString chinese =
        QStringLiteral("阿莫西林胶囊用于敏感菌所致的呼吸道感染，成人一次0.5克，每6至8小时一次，饭后服用。");
    const QString latin =
        QStringLiteral("Amoxicillin 500 mg capsules, every 8 hours; check for penicillin allergy first. ");
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat red;
    red.setForeground(QColor(200, 0, 0));
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://example.org/drug"));
    link.setForeground(QColor(0, 0, 255));
    link.setFontUnderline(true);
    QTextCharFormat plain;
    int picture = 0, table = 0;
    const int pictureEvery = std::max(1, paragraphs / std::max(1, pictures));
    const int tableEvery = std::max(1, paragraphs / std::max(1, tables));
    for (int p = 0; p < paragraphs; ++p) {
        if (p > 0)
            c.insertBlock();
        QTextBlockFormat bf;
        bf.setAlignment(p % 7 == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
        bf.setLineHeight(p % 3 == 0 ? 130 : 100, QTextBlockFormat::ProportionalHeight);
        c.setBlockFormat(bf);
        c.insertText(chinese.left(20 + p % 20), plain);
        c.insertText(latin, p % 2 ? bold : plain);
        c.insertText(chinese.mid(10, 25), red);
        if (p % 50 == 0)
            c.insertText(QStringLiteral("说明书"), link);
        c.insertText(latin.left(40 + p % 30), plain);
        if (p % pictureEvery == pictureEvery / 2 && picture < pictures) {
            const QString name = QStringLiteral("noteimg:%1").arg(picture);
            doc->addResource(QTextDocument::ImageResource, QUrl(name),
                             qm::bench::noisyJpeg(picture, QSize(pictureWidth, pictureWidth * 3 / 4), 64, 80));
            QTextImageFormat f;
            f.setName(name);
            f.setWidth(pictureWidth);
            f.setHeight(pictureWidth * 3 / 4);
            c.insertImage(f);
            ++picture;
        }
        if (p % tableEvery == tableEvery / 3 && table < tables) {
            QTextTableFormat tf;
            tf.setBorder(1);
            tf.setCellPadding(4);
            tf.setCellSpacing(0);
            tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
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
    doc->clearUndoRedoStacks();
    doc->setModified(false);
    return doc;
}

QTextDocument &typingNote()
{
    static std::unique_ptr<QTextDocument> note = makeNote(3400, 50, 20, 320);
    return *note;
}

qm::NoteEditor &shownEditor()
{
    static qm::NoteEditor *editor = [] {
        auto *e = new qm::NoteEditor;
        e->resize(1000, 700);
        e->show();
        QCoreApplication::processEvents();
        return e;
    }();
    return *editor;
}

void settle(qm::NoteEditor &editor)
{
    QCoreApplication::processEvents();
    editor.textEdit()->viewport()->repaint();
}

void typeKey(QTextEdit *edit, QChar ch)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(ch));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(edit, &press);
    QCoreApplication::sendEvent(edit, &release);
}

void BM_Typing(benchmark::State &state)
{
    qm::NoteEditor &editor = shownEditor();
    std::unique_ptr<QTextDocument> doc(typingNote().clone());
    editor.setDocument(doc.get());
    QTextCursor at(doc.get());
    if (state.range(0) == 1) {
        at.setPosition(doc->characterCount() / 2);
    } else if (state.range(0) == 2) {
        QTextCursor inTable(doc.get());
        inTable.setPosition(doc->characterCount() / 2);
        while (!inTable.currentTable() && !inTable.atEnd())
            inTable.movePosition(QTextCursor::NextBlock);
        at = inTable;
    }
    editor.textEdit()->setTextCursor(at);
    editor.textEdit()->ensureCursorVisible();
    settle(editor);
    int n = 0;
    for (auto _ : state) {
        typeKey(editor.textEdit(), QChar(u'a' + n++ % 26));
        settle(editor);
    }
    state.counters["text_MB"] = typingNote().toPlainText().toUtf8().size() / 1e6;
    editor.clear();
}

void BM_ClearFormatting(benchmark::State &state)
{
    qm::NoteEditor &editor = shownEditor();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QTextDocument> doc(typingNote().clone());
        editor.setDocument(doc.get());
        settle(editor);
        state.ResumeTiming();
        editor.clearFormatting();
        settle(editor);
        state.PauseTiming();
        editor.clear();
        doc.reset();
        state.ResumeTiming();
    }
}

// The same without the editor: the document work alone, no layout.
void BM_ClearFormattingDocumentOnly(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QTextDocument> doc(typingNote().clone());
        state.ResumeTiming();
        qm::clearFormatting(*doc);
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

QTemporaryDir &temporaryDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString writeTemporary(const QString &name, const QByteArray &bytes)
{
    const QString path = temporaryDir().filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// An RTF of one paragraph written again and again, up to the import limit.
QByteArray repeatedParagraphsRtf(const QByteArray &paragraph)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0 SimSun;}}\\f0\\fs24\n";
    while (rtf.size() < qm::kMaxImportBytes - paragraph.size() - 1)
        rtf += paragraph;
    rtf += "}";
    return rtf;
}

// A 5 MB RTF note: text, tables and pictures, written by our RTF writer; as many
// paragraphs as stay under the import limit.
const QString &richRtfFile()
{
    static const QString path = [] {
        QByteArray rtf;
        for (int paragraphs = 3600; paragraphs > 0; paragraphs -= 100) {
            const std::unique_ptr<QTextDocument> note = makeNote(paragraphs, 50, 20, 600);
            rtf = qm::writeRtf(*note);
            if (rtf.size() <= qm::kMaxImportBytes)
                break;
        }
        return writeTemporary(QStringLiteral("rich.rtf"), rtf);
    }();
    return path;
}

// The worst shape: 5 MB of nothing but empty paragraphs.
const QString &emptyParagraphsFile()
{
    static const QString path =
        writeTemporary(QStringLiteral("empty-paragraphs.rtf"), repeatedParagraphsRtf("\\par\n"));
    return path;
}

// Nearly as many paragraphs, each holding one character: none of them is left out.
const QString &shortParagraphsFile()
{
    static const QString path =
        writeTemporary(QStringLiteral("short-paragraphs.rtf"), repeatedParagraphsRtf("\\par x\n"));
    return path;
}

void importInto(benchmark::State &state, const QString &path)
{
    qm::NoteEditor &editor = shownEditor();
    const double fileBytes = static_cast<double>(QFileInfo(path).size());
    if (fileBytes > qm::kMaxImportBytes) {
        state.SkipWithError("the generated file is above the import limit");
        return;
    }
    double worstMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<QTextDocument>();
        doc->setPlainText(QStringLiteral("a short note"));
        editor.setDocument(doc.get());
        settle(editor);
        const long base = resetPeak();
        state.ResumeTiming();
        const qm::ImportOutcome outcome = editor.importFile(path);
        settle(editor);
        state.PauseTiming();
        if (outcome != qm::ImportOutcome::Imported)
            state.SkipWithError("not imported");
        worstMb = std::max(worstMb, (statusKb("VmHWM:") - base) / 1024.0);
        state.counters["paragraphs"] = doc->blockCount();
        editor.clear();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = fileBytes / 1048576.0;
    state.counters["peak_MB"] = worstMb;
    state.counters["ratio"] = worstMb * 1048576.0 / fileBytes;
}

void BM_ImportRichRtf(benchmark::State &state)
{
    importInto(state, richRtfFile());
}

void BM_ImportEmptyParagraphs(benchmark::State &state)
{
    importInto(state, emptyParagraphsFile());
}

void BM_ImportShortParagraphs(benchmark::State &state)
{
    importInto(state, shortParagraphsFile());
}

BENCHMARK(BM_Typing)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(3);
BENCHMARK(BM_ClearFormatting)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_ClearFormattingDocumentOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_ImportRichRtf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_ImportEmptyParagraphs)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ImportShortParagraphs)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
