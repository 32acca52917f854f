#include "notes/ui/NotesPage.h"

#include "editor/ui/NoteEditor.h"

#include "core/Background.h"
#include "core/Guard.h"
#include "core/TextFold.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "notes/NotesLog.h"
#include "notes/ui/NoteTreeCommands.h"
#include "notes/ui/NoteTreeItem.h"
#include "notes/ui/NotesSearchPanel.h"
#include "notes/ui/NotesTreeWidget.h"
#include "notes/ui/OpenNoteSession.h"
#include "notes/ui/PasswordDialog.h"
#include "ui/Accessibility.h"
#include "ui/Prompts.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace qm {

NotesPage::NotesPage(AppDatabases &databases, QWidget *parent) : QWidget(parent), m_databases(databases)
{
    setObjectName(QStringLiteral("notesPage"));
    m_refreshPool.setMaxThreadCount(1);
    buildLeftPane();
    buildEditorPane();
    session = new OpenNoteSession(m_databases, noteEditor, this);
    connect(session, &OpenNoteSession::statusMessage, this, &NotesPage::showStatus);
    treeCommands = new NoteTreeCommands(*this);
    connect(notesTree, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        guard(
            "treeMenu",
            [&] {
                if (treeCommands->prepareTreeMenu())
                    treeCommands->treeMenu->exec(notesTree->viewport()->mapToGlobal(position));
            },
            lcNotes());
    });

    // The editor's context menu opens only while a node of the tree is selected.
    noteEditor->setContextMenuEnabled(false);
    connect(notesTree, &QTreeWidget::currentItemChanged, noteEditor,
            [this](QTreeWidgetItem *current) { noteEditor->setContextMenuEnabled(current != nullptr); });

    splitter = named(new QSplitter(Qt::Horizontal, this), "splitter");
    splitter->setHandleWidth(3);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(leftPanel);
    splitter->addWidget(editorPanel);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({289, 775});

    statusBar = named(new QStatusBar(this), "statusBar");
    statusBar->setSizeGripEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(splitter, 1);
    layout->addWidget(statusBar);

    connect(&m_databases, &AppDatabases::userDatabaseClosing, this, &NotesPage::databaseClosing);
    session->close();
}

NotesPage::~NotesPage()
{
    // The session writes what is in the editor, so it goes while the editor is there.
    delete session;
    session = nullptr;
}

NotesStore NotesPage::store()
{
    return NotesStore(m_databases.userDb);
}

void NotesPage::saveIfModified()
{
    session->saveIfModified();
}

bool NotesPage::writePendingSaves()
{
    return session->writePendingSaves();
}

bool NotesPage::saveBeforeClosing()
{
    return session->saveBeforeClosing();
}

qint32 NotesPage::openDocumentId() const
{
    return session->documentId();
}

bool NotesPage::isDocumentOpen() const
{
    return session->isOpen();
}

bool NotesPage::isSaveAsConnected() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&NotesPage::saveAsRequested));
}

bool NotesPage::isImportConnected() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&NotesPage::importRequested));
}

// ---------------------------------------------------------------------------------------
// Layout

void NotesPage::buildLeftPane()
{
    leftPanel = named(new QWidget(this), "leftPanel");
    leftPanel->setMinimumWidth(160);
    auto *layout = new QVBoxLayout(leftPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    notesTree = named(new NotesTreeWidget(leftPanel), "notesTree", noteTreeRootLabel());
    notesTree->setHeaderHidden(true);
    notesTree->setColumnCount(1);
    notesTree->setIndentation(19);
    notesTree->setIconSize(QSize(16, 16));
    notesTree->setSelectionMode(QAbstractItemView::SingleSelection);
    notesTree->setEditTriggers(QAbstractItemView::SelectedClicked);
    notesTree->setContextMenuPolicy(Qt::CustomContextMenu);
    notesTree->setMouseTracking(true);
    notesTree->setUniformRowHeights(true);
    notesTree->viewport()->installEventFilter(this);
    connect(notesTree, &NotesTreeWidget::nodeChosen, this, &NotesPage::nodeChosen);
    connect(notesTree, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { nodeExpanded(static_cast<NoteTreeItem *>(item)); });
    connect(notesTree, &NotesTreeWidget::released, this, &NotesPage::treeReleased);

    searchPanel =
        new NotesSearchPanel([this](SearchField field, const QString &text) { return search(field, text); }, leftPanel);
    connect(searchPanel, &NotesSearchPanel::statusMessage, this, &NotesPage::showStatus);
    connect(searchPanel, &NotesSearchPanel::locateRequested, this, &NotesPage::locateDocument);

    leftStack = named(new QStackedWidget(leftPanel), "leftStack");
    leftStack->addWidget(notesTree);
    leftStack->addWidget(searchPanel);
    layout->addWidget(leftStack, 1);

    treeSearchTabs = named(new QTabBar(leftPanel), "treeSearchTabs");
    treeSearchTabs->setShape(QTabBar::RoundedSouth);
    treeSearchTabs->setDrawBase(false);
    treeSearchTabs->setExpanding(false);
    treeSearchTabs->addTab(QStringLiteral("文档"));
    treeSearchTabs->addTab(QStringLiteral("搜索"));
    treeSearchTabs->setAccessibleName(QStringLiteral("文档/搜索"));
    connect(treeSearchTabs, &QTabBar::currentChanged, this, [this](int index) {
        guard(
            "switchTab",
            [&] {
                if (index == 1)
                    showSearchTab();
                else
                    showTreeTab();
            },
            lcNotes());
    });
    layout->addWidget(treeSearchTabs);
}

void NotesPage::buildEditorPane()
{
    editorPanel = named(new QWidget(this), "editorPanel");
    auto *layout = new QVBoxLayout(editorPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    noteEditor = named(new NoteEditor(editorPanel), "noteEditor");
    named(noteEditor->textEdit(), "noteText", QStringLiteral("笔记内容"));
    noteEditor->textEdit()->installEventFilter(this);
    layout->addWidget(noteEditor, 1);

    connect(noteEditor, &NoteEditor::saveRequested, this, [this] {
        guard(
            "saveFromToolbar", [&] { saveIfModified(); }, lcNotes());
    });
    connect(noteEditor, &NoteEditor::imageToolRequested, this, &NotesPage::imageToolRequested);
    connect(this, &NotesPage::saveAsRequested, this, [this] {
        const QTreeWidgetItem *current = notesTree->currentItem();
        noteEditor->saveAs(current ? current->text(0) : QString());
    });
    connect(this, &NotesPage::importRequested, noteEditor, &NoteEditor::importDocument);
    noteEditor->setDatabaseCompaction([this] {
        saveIfModified();
        writePendingSaves();
        return AppDatabases::compact(m_databases.userDb);
    });
}

void NotesPage::showStatus(const QString &text)
{
    statusBar->showMessage(text);
}

QString NotesPage::statusText() const
{
    return statusBar->currentMessage();
}

// ---------------------------------------------------------------------------------------
// Opening, building, refreshing

void NotesPage::activate()
{
    guard(
        "activate",
        [&] {
            if (isDocumentOpen())
                return;
            openNotesStore();
            requestRefresh();
        },
        lcNotes());
}

void NotesPage::openNotesStore()
{
    {
        const auto quiet = notesTree->quiet();
        notesTree->clear();
    }
    session->close();
    m_databases.connectUserDatabase();
    if (!m_databases.userDb.isOpen())
        return; // the refresh builds only the root
    if (const Status prepared = store().prepareSchema(); !prepared)
        qCWarning(lcNotes) << "the notes' search table could not be prepared:" << prepared.reason();
    session->storeOpened();
}

void NotesPage::requestRefresh()
{
    ++m_refreshesRunning;
    startRefreshRead();
}

void NotesPage::startRefreshRead()
{
    const QString path = m_databases.userDb.isOpen() ? m_databases.userDb.path() : QString();
    const int generation = m_storeGeneration;
    // The rows go over in a shared box they are moved out of, so that the finished task
    // does not keep a second reference to them until it is cleaned up.
    using Rows = std::shared_ptr<Result<NoteTreeRows>>;
    runInBackground(
        this,
        [path]() -> Rows {
            if (path.isEmpty())
                return std::make_shared<Result<NoteTreeRows>>(NoteTreeRows{}); // no store: only the root
            return std::make_shared<Result<NoteTreeRows>>(NoteTreeRows::read(path));
        },
        [this, generation](const Rows &rows) { refreshRowsRead(generation, std::move(*rows)); }, &m_refreshPool);
}

void NotesPage::refreshRowsRead(int generation, Result<NoteTreeRows> rows)
{
    if (generation != m_storeGeneration) {
        startRefreshRead(); // read from a database that has since been replaced
        return;
    }
    if (notesTree->isHeld()) {
        // A handler has items of the tree in hand (a dialog of it is open): the rebuild
        // would delete them under it. The rows are read again once it is done.
        ++m_refreshesWaiting;
        return;
    }
    runRefresh(std::move(rows));
    endRefresh();
}

void NotesPage::treeReleased()
{
    for (; m_refreshesWaiting > 0; --m_refreshesWaiting)
        startRefreshRead();
}

void NotesPage::runRefresh(Result<NoteTreeRows> rows)
{
    emit closeCommandEnabledChanged(false);
    showStatus(QStringLiteral("正在更新数据请稍后······"));
    if (!rows)
        qCWarning(lcNotes) << "the notes could not be read:" << rows.reason();
    guard(
        "refresh",
        [&] {
            if (NoteTreeItem *selected = notesTree->currentNode()) {
                NoteTreeItem *target = selected->isCategory() ? selected : selected->parentNode();
                if (!target)
                    target = selected;
                if (rows) {
                    showStatus(QStringLiteral("正在更新目录以及文件······"));
                    notesTree->replaceChildren(target,
                                               NoteTreeBuilder::buildChildren(std::move(rows).value(), target->id()));
                }
                notesTree->selectNode(target);
            } else {
                showStatus(QStringLiteral("正在更新目录以及文件······"));
                notesTree->showTree(rows ? NoteTreeBuilder::buildTree(std::move(rows).value())
                                         : NoteTreeNode{noteTreeRootLabel(), rootNodeData(), {}});
                if (NoteTreeItem *root = notesTree->rootNode()) {
                    root->setExpanded(true);
                    notesTree->selectNode(root);
                }
            }
        },
        lcNotes());
}

void NotesPage::endRefresh()
{
    --m_refreshesRunning;
    emit closeCommandEnabledChanged(true);
    showStatus(QStringLiteral("就绪"));
    emit refreshFinished();
}

void NotesPage::loadTree()
{
    showStatus(QStringLiteral("正在更新目录以及文件······"));
    NoteTreeNode root{noteTreeRootLabel(), rootNodeData(), {}};
    if (m_databases.userDb.isOpen()) {
        NotesStore notes = store();
        Result<NoteTreeNode> built = NoteTreeBuilder::buildTree(notes);
        if (built)
            root = std::move(built).value();
        else
            qCWarning(lcNotes) << "the notes could not be read:" << built.reason();
    }
    notesTree->showTree(root);
}

void NotesPage::reloadNode(NoteTreeItem *node)
{
    if (!node)
        return;
    bool lostCurrent = false;
    for (QTreeWidgetItem *item = notesTree->currentItem(); item; item = item->parent())
        if (item->parent() == node)
            lostCurrent = true;
    showStatus(QStringLiteral("正在更新目录以及文件······"));
    NotesStore notes = store();
    const Result<QList<NoteTreeNode>> children = NoteTreeBuilder::buildChildren(notes, node->id());
    if (!children) {
        qCWarning(lcNotes) << "the notes could not be read:" << children.reason();
        return;
    }
    notesTree->replaceChildren(node, *children);
    // The selected node was among the children rebuilt: the reloaded node takes its place.
    if (lostCurrent)
        notesTree->selectNode(node);
}

void NotesPage::databaseClosing()
{
    // The connection is about to close (backup, restore, compaction): write what is open,
    // stop the fill-in, and read everything again once the connection is back.
    guard(
        "databaseClosing",
        [&] {
            ++m_storeGeneration;
            session->storeClosing();
            const auto quiet = notesTree->quiet();
            notesTree->clear();
        },
        lcNotes());
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && m_databases.userDb.isOpen())
            activate();
    });
}

// ---------------------------------------------------------------------------------------
// Selection, protection

void NotesPage::nodeChosen(NoteTreeItem *current)
{
    const auto hold = notesTree->hold();
    guard(
        "select",
        [&] {
            saveIfModified();
            runSelectionSteps(current);
        },
        lcNotes());
}

void NotesPage::runSelectionSteps(NoteTreeItem *node)
{
    if (!node)
        return;
    if (!passProtectionGate(node)) {
        notesTree->clearNodeSelection();
        return;
    }
    if (node->isCategory())
        session->close();
    else
        session->open(node->id());
}

QString NotesPage::storedPasswordOf(NoteTreeItem *node)
{
    // The password as the table holds it: the record keeps only 8 bytes of GBK, in which
    // a stored form with characters GBK lacks could never be matched.
    QString stored;
    if (node->id() != rootId || !node->isCategory()) {
        const Result<QString> read = store().readPassword(node->kind(), node->id());
        if (read)
            stored = *read;
        else
            qCWarning(lcNotes) << "the password could not be read:" << read.reason();
    }
    return stored.isEmpty() ? node->data.storedPassword.text() : stored;
}

bool NotesPage::passProtectionGate(NoteTreeItem *node)
{
    if (!node->data.hasPassword() || node->data.unlocked)
        return true;
    if (!PasswordDialog::check(storedPasswordOf(node), QString(), this))
        return false;
    node->data.unlocked = true;
    if (node->isCategory()) {
        node->setPictures(ClosedFolderPicture, OpenFolderPicture);
        node->setExpanded(true);
    } else {
        node->setPictures(DocumentWithLinesPicture, node->selectedPicture());
    }
    return true;
}

void NotesPage::nodeExpanded(NoteTreeItem *node)
{
    if (notesTree->isQuiet() || !node || node->data.unlocked)
        return;
    {
        const auto quiet = notesTree->quiet();
        node->setExpanded(false);
    }
    // A locked category opens only through its password: select it, which asks.
    guard(
        "expand", [&] { notesTree->selectNode(node); }, lcNotes());
}

bool NotesPage::eventFilter(QObject *watched, QEvent *event)
{
    if (noteEditor && watched == noteEditor->textEdit() && event->type() == QEvent::FocusOut) {
        // Opening the editor's own context menu is not leaving it.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            guard(
                "saveOnFocusLoss", [&] { saveIfModified(); }, lcNotes());
    } else if (watched == notesTree->viewport() && event->type() == QEvent::MouseMove) {
        showPointerStatus(static_cast<QMouseEvent *>(event)->position().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}

void NotesPage::showPointerStatus(const QPoint &position)
{
    NoteTreeItem *selected = notesTree->currentNode();
    if (notesTree->itemAt(position) && selected)
        showStatus(QStringLiteral("当前选中节点：") + selected->label());
    else
        showStatus(noteTreeRootLabel());
}

// ---------------------------------------------------------------------------------------
// Search

void NotesPage::showTreeTab()
{
    {
        const QSignalBlocker blocker(treeSearchTabs);
        treeSearchTabs->setCurrentIndex(0);
    }
    leftStack->setCurrentWidget(notesTree);
    notesTree->setFocus();
}

void NotesPage::showSearchTab()
{
    {
        const QSignalBlocker blocker(treeSearchTabs);
        treeSearchTabs->setCurrentIndex(1);
    }
    leftStack->setCurrentWidget(searchPanel);
    searchPanel->focusSearchBox();
}

Result<QList<FoundDocument>> NotesPage::search(SearchField field, const QString &text)
{
    if (field == SearchField::Content || field == SearchField::All) {
        // The content search looks at the stored text: what is saved and filled in.
        writePendingSaves();
        session->waitForTextBackfill();
    }
    return store().searchDocuments(field, text);
}

void NotesPage::locateDocument(qint32 id)
{
    const auto hold = notesTree->hold();
    showStatus(QStringLiteral("正在定位记录，请稍后······"));
    if (NoteTreeItem *target = notesTree->findDocument(id)) {
        bool blocked = false;
        for (NoteTreeItem *ancestor = target->parentNode(); ancestor; ancestor = ancestor->parentNode()) {
            if (ancestor->data.hasPassword()) {
                prompts().message(QStringLiteral("对不起，此类文档不方便被查看！"), QStringLiteral("消息"),
                                  MsgIcon::Information, MsgButton::Ok, this);
                blocked = true;
                break;
            }
            ancestor->setExpanded(true);
        }
        if (!blocked) {
            showTreeTab();
            notesTree->scrollToItem(target);
            notesTree->selectNode(target);
        }
    }
    showStatus(QStringLiteral("就绪"));
}

void NotesPage::openDocumentAt(qint32 id, const QString &match)
{
    locateDocument(id);
    if (openDocumentId() != id || !noteEditor)
        return;
    const QString wanted = foldText(match.simplified());
    if (wanted.isEmpty())
        return;
    QTextEdit *text = noteEditor->textEdit();
    QTextDocument *document = text->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const qsizetype at = foldText(block.text()).indexOf(wanted);
        if (at < 0)
            continue;
        QTextCursor cursor(document);
        cursor.setPosition(block.position() + static_cast<int>(at));
        cursor.setPosition(block.position() + static_cast<int>(at + wanted.size()), QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        text->ensureCursorVisible();
        text->setFocus();
        return;
    }
}

} // namespace qm
