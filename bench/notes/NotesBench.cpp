// Figures of the notes page on a generated store of 500 categories and 20,000 documents
// (about 200 MB of content): the full tree build, the reload of a category of 1,000
// documents, selecting a 1 MB document with 5 pictures until it is painted, saving it,
// the content and title searches, filling in the search text of a store that has none,
// and the resident memory after opening the page on the large and on a small store.
//
// Run (the stores are generated on first use, in the temporary directory):
//   QT_QPA_PLATFORM=offscreen build/bench/notes_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "NotesBenchStore.h"

#include "core/AppDir.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "editor/ui/NoteEditor.h"
#include "notes/NoteTextBackfill.h"
#include "notes/NotesStore.h"
#include "notes/ui/NoteTreeItem.h"
#include "notes/ui/NotesPage.h"
#include "notes/ui/NotesSearchPanel.h"
#include "notes/ui/NotesTreeWidget.h"
#include "ui/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace qm;

namespace {

// Answers every message with its first button, without showing anything.
class QuietPrompts : public Prompts {
public:
    MsgButton message(const QString &, const QString &, MsgIcon, MsgButtons buttons, QWidget *) override
    {
        for (MsgButton b : {MsgButton::Ok, MsgButton::Yes, MsgButton::No, MsgButton::Cancel})
            if (buttons.testFlag(b))
                return b;
        return MsgButton::Ok;
    }
    InputResult input(const QString &, const QString &, const QString &, bool, QWidget *) override { return {}; }
    QString openFile(const QString &, const QString &, QWidget *) override { return {}; }
    QString saveFile(const QString &, const QString &, QWidget *) override { return {}; }
    QString chooseDirectory(const QString &, QWidget *) override { return {}; }
    std::optional<QColor> chooseColor(const QColor &, QWidget *) override { return std::nullopt; }
    std::optional<QFont> chooseFont(const QFont &, QWidget *) override { return std::nullopt; }
};

qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// The page opened on a store, as the header button opens it.
struct OpenPage {
    std::unique_ptr<qm::AppDatabases> databases;
    std::unique_ptr<NotesPage> page;

    explicit OpenPage(const QString &directory)
    {
        setAppDir(directory);
        databases = std::make_unique<qm::AppDatabases>();
        databases->open();
        page = std::make_unique<NotesPage>(*databases);
        page->resize(1064, 600);
        page->show();
        QSignalSpy finished(page.get(), &NotesPage::refreshFinished);
        page->activate();
        finished.wait(60000);
    }

    NoteTreeItem *node(const QString &label) const
    {
        for (QTreeWidgetItemIterator it(page->notesTree); *it; ++it)
            if ((*it)->text(0) == label)
                return static_cast<NoteTreeItem *>(*it);
        return nullptr;
    }
};

OpenPage &large()
{
    // Kept to the end of the process: a page destroyed by the static destructors, after
    // the application object, would take the program down on its way out.
    static auto *open = new OpenPage(NotesBenchStore::directory(NotesBenchStore::Size::Large));
    return *open;
}

void BM_FullTreeBuild(benchmark::State &state)
{
    NotesPage &page = *large().page;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        page.loadTree();
        page.notesTree->rootNode()->setExpanded(true);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    int nodes = 0;
    for (QTreeWidgetItemIterator it(page.notesTree); *it; ++it)
        ++nodes;
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_FullTreeBuild)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_ReloadCategoryOf1000(benchmark::State &state)
{
    OpenPage &open = large();
    open.page->loadTree();
    for (auto _ : state) {
        NoteTreeItem *category = open.node(NotesBenchStore::bigCategoryName);
        QElapsedTimer timer;
        timer.start();
        open.page->reloadNode(category);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["children"] = category->childCount();
    }
}
BENCHMARK(BM_ReloadCategoryOf1000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// From the click on the document to its first page painted in the editor.
void BM_SelectDocumentOf1MB(benchmark::State &state)
{
    OpenPage &open = large();
    open.page->loadTree();
    NoteTreeItem *document = open.node(NotesBenchStore::bigDocumentName);
    NoteTreeItem *category = document->parentNode();
    qint64 bytes = 0;
    for (auto _ : state) {
        open.page->notesTree->setCurrentItem(category);
        QElapsedTimer timer;
        timer.start();
        open.page->notesTree->setCurrentItem(document);
        open.page->noteEditor->textEdit()->viewport()->repaint();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!open.page->isDocumentOpen())
            state.SkipWithError("the document did not open");
    }
    bytes = NotesStore(open.databases->userDb)
                .readContent(document->id())
                .valueOr(std::nullopt)
                .value_or(QByteArray())
                .size();
    state.counters["content_KB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_SelectDocumentOf1MB)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Leaving the edited 1 MB document: what the editor waits for, and (separately) the
// time until the writer has it on disk.
void BM_SaveDocumentOf1MB(benchmark::State &state)
{
    OpenPage &open = large();
    open.page->loadTree();
    open.page->notesTree->setCurrentItem(open.node(NotesBenchStore::bigDocumentName));
    double onDisk = 0;
    for (auto _ : state) {
        open.page->noteEditor->textEdit()->moveCursor(QTextCursor::End);
        open.page->noteEditor->textEdit()->insertPlainText(QStringLiteral("改"));
        QElapsedTimer timer;
        timer.start();
        open.page->saveIfModified();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        open.page->writePendingSaves();
        onDisk += timer.nsecsElapsed() / 1e6;
    }
    state.counters["until_on_disk_ms"] = onDisk / state.iterations();
}
BENCHMARK(BM_SaveDocumentOf1MB)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void search(benchmark::State &state, SearchField field, const QString &text)
{
    NotesPage &page = *large().page;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        page.searchPanel->runSearch(field, text);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["found"] = page.searchPanel->resultList->count();
}

void BM_ContentSearchRare(benchmark::State &state)
{
    search(state, SearchField::Content, NotesBenchStore::rareWord);
}
BENCHMARK(BM_ContentSearchRare)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ContentSearchCommon(benchmark::State &state)
{
    search(state, SearchField::Content, NotesBenchStore::commonWord);
}
BENCHMARK(BM_ContentSearchCommon)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_TitleSearch(benchmark::State &state)
{
    search(state, SearchField::Subject, QStringLiteral("笔记123"));
}
BENCHMARK(BM_TitleSearch)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// A store from elsewhere: every document's search text filled in in the background.
void BM_FillInSearchTextOf20000(benchmark::State &state)
{
    const QString source =
        QDir(NotesBenchStore::directory(NotesBenchStore::Size::Large)).filePath(QStringLiteral("data.db"));
    QTemporaryDir dir;
    const QString copy = QDir(dir.path()).filePath(QStringLiteral("data.db"));
    QFile::copy(source, copy);
    QList<qint32> missing;
    {
        Database db(copy);
        db.exec(QStringLiteral("DELETE FROM CoDispText"));
        missing = NotesStore(db).documentsWithoutText().valueOr({});
    }
    for (auto _ : state) {
        NoteTextBackfill backfill(copy, missing);
        QElapsedTimer timer;
        timer.start();
        backfill.start();
        backfill.wait();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.counters["documents"] = backfill.done();
    }
}
BENCHMARK(BM_FillInSearchTextOf20000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident memory after opening the page, measured in a fresh process per store.
void residentMemory(benchmark::State &state, NotesBenchStore::Size size)
{
    const QString directory = NotesBenchStore::directory(size);
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure-rss"), directory});
        child.waitForFinished(300000);
        const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
        if (values.size() != 2) {
            state.SkipWithError("the measuring process gave nothing");
            return;
        }
        state.counters["rss_before_MB"] = values[0].toDouble() / 1024;
        state.counters["rss_open_MB"] = values[1].toDouble() / 1024;
    }
    state.counters["store_MB"] =
        QFileInfo(QDir(directory).filePath(QStringLiteral("data.db"))).size() / (1024.0 * 1024.0);
}

void BM_ResidentMemoryLargeStore(benchmark::State &state)
{
    residentMemory(state, NotesBenchStore::Size::Large);
}
BENCHMARK(BM_ResidentMemoryLargeStore)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ResidentMemorySmallStore(benchmark::State &state)
{
    residentMemory(state, NotesBenchStore::Size::Small);
}
BENCHMARK(BM_ResidentMemorySmallStore)->Iterations(1)->Unit(benchmark::kMillisecond);

// Child process: opens the page on the store and prints the resident memory (kB) before
// and after.
int measureResidentMemory(const QString &directory)
{
    const qint64 before = residentKilobytes();
    {
        OpenPage open(directory);
        // Open a few documents, as a user would, then leave them.
        int opened = 0;
        for (QTreeWidgetItemIterator it(open.page->notesTree); *it && opened < 20; ++it) {
            auto *node = static_cast<NoteTreeItem *>(*it);
            if (node->isDocument()) {
                open.page->notesTree->setCurrentItem(node);
                ++opened;
            }
        }
        open.page->notesTree->setCurrentItem(open.page->notesTree->rootNode());
        QCoreApplication::processEvents();
        std::printf("%lld %lld\n", static_cast<long long>(before), static_cast<long long>(residentKilobytes()));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setPrompts(std::make_unique<QuietPrompts>());
    if (argc == 3 && qstrcmp(argv[1], "--measure-rss") == 0)
        return measureResidentMemory(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
