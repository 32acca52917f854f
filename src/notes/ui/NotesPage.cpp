#include "notes/ui/NotesPage.h"

#include "editor/ui/NoteEditor.h"

#include "core/Guard.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "notes/NotePassword.h"
#include "notes/NoteTextBackfill.h"
#include "notes/NoteWriter.h"
#include "notes/NotesLog.h"
#include "notes/SortKeys.h"
#include "notes/ui/NewCategoryDialog.h"
#include "notes/ui/NoteIcons.h"
#include "notes/ui/NoteTreeItem.h"
#include "notes/ui/NotesTreeWidget.h"
#include "notes/ui/PasswordDialog.h"
#include "notes/ui/PropertyDialog.h"
#include "notes/ui/TreeRefreshThread.h"
#include "ui/Accessibility.h"
#include "ui/Prompts.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace qm {

namespace {

const QString rootLabel = QStringLiteral("用药笔记");
const QString messageCaption = QStringLiteral("消息");

// Pictures of the tree (NoteIcons).
constexpr int folderPicture = 0;
constexpr int openFolderPicture = 1;
constexpr int selectedDocumentPicture = 2;
constexpr int documentPicture = 3;
constexpr int nonePicture = NoteIcons::none;

// The deepest category nesting the tree follows; only a damaged store goes deeper.
constexpr int maxDepth = 256;

enum ResultRole { DocumentIdRole = Qt::UserRole + 1, ParentIdRole };

// Sets a flag for the lifetime of the object and restores it afterwards.
class FlagScope {
public:
    explicit FlagScope(bool &flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~FlagScope() { m_flag = m_old; }

private:
    bool &m_flag;
    bool m_old;
};

QAction *menuAction(QMenu *menu, const char *name, const QString &caption, int picture, const QString &hint = {})
{
    auto *action = menu->addAction(NoteIcons::icon(picture), caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    return action;
}

} // namespace

// Where a build reads its rows: the whole store in two statements (full build), or one
// statement per category (node reload, which usually covers a small part).
struct NotesPage::Source {
    explicit Source(NotesStore s, bool readAll) : store(s), bulk(readAll)
    {
        if (bulk) {
            for (CategoryRow &row : store.readAllCategories()) {
                parentIds.insert(row.parentId);
                categories[row.parentId].append(std::move(row));
            }
            for (DocumentRow &row : store.readAllDocuments())
                documents[row.parentId].append(std::move(row));
        } else {
            parentIds = store.readParentIds();
        }
    }
    QList<CategoryRow> categoriesOf(qint32 parent)
    {
        return bulk ? categories.take(parent) : store.readCategories(parent);
    }
    QList<DocumentRow> documentsOf(qint32 parent)
    {
        return bulk ? documents.take(parent) : store.readDocuments(parent);
    }

    NotesStore store;
    bool bulk;
    QSet<qint32> parentIds;
    QHash<qint32, QList<CategoryRow>> categories;
    QHash<qint32, QList<DocumentRow>> documents;
};

NotesPage::NotesPage(AppDatabases &databases, QWidget *parent) : QWidget(parent), m_databases(databases)
{
    setObjectName(QStringLiteral("notesPage"));
    buildLeftPane();
    buildEditorPane();
    buildTreeMenu();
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

    m_writer = std::make_unique<NoteWriter>();
    connect(m_writer.get(), &NoteWriter::saveFailed, this, &NotesPage::reportFailedSave, Qt::QueuedConnection);
    connect(&m_databases, &AppDatabases::userDatabaseClosing, this, &NotesPage::databaseClosing);
    closeDocument();
}

NotesPage::~NotesPage()
{
    // However the program ends, an edit still in the editor is written.
    guard(
        "saveOnExit", [&] { saveIfModified(); }, lcNotes());
    m_writer.reset(); // writes what is still waiting
    if (m_backfill) {
        m_backfill->cancel();
        m_backfill->wait();
    }
    // A refresh thread still about to hand its unit to this page is released: its posted
    // call is dropped (which ends its wait) until the thread has ended.
    for (const QPointer<TreeRefreshThread> &thread : std::as_const(m_refreshThreads)) {
        if (!thread)
            continue;
        do
            QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
        while (!thread->wait(5));
        delete thread.data();
    }
}

Database &NotesPage::database()
{
    if (!m_databases.userDb.isOpen())
        throw DbError(QStringLiteral("the user database is not open"));
    return m_databases.userDb;
}

NotesStore NotesPage::store()
{
    return NotesStore(database());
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

    notesTree = named(new NotesTreeWidget(leftPanel), "notesTree", rootLabel);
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
    connect(notesTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { selectionChanged(static_cast<NoteTreeItem *>(current)); });
    connect(notesTree, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { nodeExpanded(static_cast<NoteTreeItem *>(item)); });
    connect(notesTree, &NotesTreeWidget::labelEdited, this, &NotesPage::labelEdited);
    connect(notesTree, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        guard(
            "treeMenu",
            [&] {
                if (prepareTreeMenu())
                    treeMenu->exec(notesTree->viewport()->mapToGlobal(position));
            },
            lcNotes());
    });
    // The shortcuts act while the tree has the focus, whether or not their menu item is
    // shown; each operation checks its own preconditions.
    const std::pair<QKeySequence, void (NotesPage::*)()> shortcuts[] = {
        {QKeySequence(Qt::Key_F2), &NotesPage::renameSelected},
        {QKeySequence(Qt::CTRL | Qt::Key_U), &NotesPage::moveUp},
        {QKeySequence(Qt::CTRL | Qt::Key_D), &NotesPage::moveDown},
        {QKeySequence(Qt::Key_Delete), &NotesPage::deleteSelected},
    };
    for (const auto &[keys, handler] : shortcuts) {
        auto *shortcut = new QShortcut(keys, notesTree);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    }

    buildSearchPanel();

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

void NotesPage::buildSearchPanel()
{
    searchPanel = named(new QWidget(leftPanel), "searchPanel");
    auto *layout = new QVBoxLayout(searchPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    searchFieldButton = named(new QToolButton(searchPanel), "searchFieldButton", QStringLiteral("搜索范围"));
    searchFieldButton->setIcon(NoteIcons::icon(24));
    searchFieldButton->setToolTip(QStringLiteral("搜索范围"));
    searchFieldButton->setAutoRaise(true);
    searchFieldButton->setFixedSize(20, 23);
    searchValueBox = named(new QComboBox(searchPanel), "searchValueBox", QStringLiteral("搜索内容"));
    searchValueBox->setEditable(true);
    searchValueBox->setInsertPolicy(QComboBox::NoInsert);
    searchValueBox->setMinimumContentsLength(8);
    searchValueBox->lineEdit()->setMaxLength(32767);
    searchValueBox->lineEdit()->setPlaceholderText(QStringLiteral("输入要搜索的文字，按回车"));
    connect(searchValueBox->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        guard(
            "search", [&] { runSearchFromBox(); }, lcNotes());
    });
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(searchFieldButton);
    row->addWidget(searchValueBox, 1);
    layout->addLayout(row);

    resultList = named(new QListWidget(searchPanel), "resultList", QStringLiteral("文档标题"));
    resultList->setIconSize(QSize(16, 16));
    resultList->setMouseTracking(true);
    resultList->setSelectionMode(QAbstractItemView::SingleSelection);
    resultList->setToolTip(QStringLiteral("文档标题（双击或回车定位）"));
    resultList->installEventFilter(this);
    connect(resultList, &QListWidget::itemDoubleClicked, this, [this] {
        guard(
            "locate", [&] { locateSelectedResult(); }, lcNotes());
    });
    layout->addWidget(resultList, 1);

    searchFieldMenu = named(new QMenu(searchFieldButton), "searchFieldMenu");
    auto *group = new QActionGroup(searchFieldMenu);
    group->setExclusive(true);
    const auto fieldAction = [&](const char *name, const QString &caption, int tag, bool visible) {
        auto *action = searchFieldMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setData(tag);
        action->setVisible(visible);
        group->addAction(action);
        return action;
    };
    titleFieldAction = fieldAction("titleFieldAction", QStringLiteral("标题"), 101, true);
    authorFieldAction = fieldAction("authorFieldAction", QStringLiteral("作者"), 102, false);
    contentFieldAction = fieldAction("contentFieldAction", QStringLiteral("文档内容"), 103, true);
    urlFieldAction = fieldAction("urlFieldAction", QStringLiteral("URL地址"), 104, false);
    searchFieldMenu->addSeparator();
    allFieldsAction = fieldAction("allFieldsAction", QStringLiteral("全部检索"), 100, false);
    allFieldsAction->setChecked(true);
    connect(searchFieldButton, &QToolButton::clicked, this, [this] { searchFieldMenu->popup(QCursor::pos()); });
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

void NotesPage::buildTreeMenu()
{
    treeMenu = named(new QMenu(notesTree), "treeMenu");
    treeMenu->setToolTipsVisible(true);
    newCategoryAction = menuAction(treeMenu, "newCategoryAction", QStringLiteral("新建分类(&D)"), 0);
    newDocumentAction = menuAction(treeMenu, "newDocumentAction", QStringLiteral("新建内容(&C)"), 3);
    treeMenu->addSeparator();
    renameAction = menuAction(treeMenu, "renameAction", QStringLiteral("重命名(&R)"), 14, QStringLiteral("文档重命名"));
    moveUpAction = menuAction(treeMenu, "moveUpAction", QStringLiteral("向上移动"), 27);
    moveDownAction = menuAction(treeMenu, "moveDownAction", QStringLiteral("向下移动"), 26);
    deleteAction = menuAction(treeMenu, "deleteAction", QStringLiteral("删除(&D)"), 15, QStringLiteral("删除文档"));
    saveAsAction = menuAction(treeMenu, "saveAsAction", QStringLiteral("另存为"), 6);
    importAction = menuAction(treeMenu, "importAction", QStringLiteral("导入文档"), 20);
    treeMenu->addSeparator();
    cancelPasswordAction =
        menuAction(treeMenu, "cancelPasswordAction", QStringLiteral("取消密码(&P)"), 4, QStringLiteral("取消密码"));
    propertiesAction =
        menuAction(treeMenu, "propertiesAction", QStringLiteral("文档属性(&P)"), 17, QStringLiteral("文档属性"));
    cancelPasswordAction->setVisible(false);

    // The shortcuts are shown in the menu; the tree's own shortcuts do the work.
    const std::pair<QAction *, QKeySequence> keys[] = {{renameAction, QKeySequence(Qt::Key_F2)},
                                                       {moveUpAction, QKeySequence(Qt::CTRL | Qt::Key_U)},
                                                       {moveDownAction, QKeySequence(Qt::CTRL | Qt::Key_D)},
                                                       {deleteAction, QKeySequence(Qt::Key_Delete)}};
    for (const auto &[action, sequence] : keys) {
        action->setShortcut(sequence);
        action->setShortcutContext(Qt::WidgetShortcut);
    }

    const auto handle = [this](QAction *action, const char *name, void (NotesPage::*handler)()) {
        connect(action, &QAction::triggered, this, [this, name, handler] {
            guard(
                name, [&] { (this->*handler)(); }, lcNotes());
        });
    };
    handle(newCategoryAction, "newCategory", &NotesPage::newCategory);
    handle(newDocumentAction, "newDocument", &NotesPage::newDocument);
    handle(renameAction, "rename", &NotesPage::renameSelected);
    handle(moveUpAction, "moveUp", &NotesPage::moveUp);
    handle(moveDownAction, "moveDown", &NotesPage::moveDown);
    handle(deleteAction, "delete", &NotesPage::deleteSelected);
    handle(cancelPasswordAction, "cancelPassword", &NotesPage::cancelPassword);
    handle(propertiesAction, "properties", &NotesPage::editProperties);
    connect(saveAsAction, &QAction::triggered, this, &NotesPage::saveAsRequested);
    connect(importAction, &QAction::triggered, this, &NotesPage::importRequested);
}

bool NotesPage::prepareTreeMenu()
{
    NoteTreeItem *node = notesTree->currentNode();
    if (!node)
        return false;
    if (node->data.hasPassword()) {
        cancelPasswordAction->setVisible(node->data.unlocked);
        propertiesAction->setVisible(isDocumentOpen());
    } else {
        cancelPasswordAction->setVisible(false);
        propertiesAction->setVisible(true);
    }
    const bool open = isDocumentOpen();
    newCategoryAction->setVisible(!open);
    newDocumentAction->setVisible(true);
    for (QAction *action : {saveAsAction, importAction, moveUpAction, moveDownAction})
        action->setVisible(open);
    renameAction->setVisible(true);
    deleteAction->setVisible(true);
    // Export and import belong to the editor's toolbar; until it is there they do nothing.
    saveAsAction->setEnabled(isSignalConnected(QMetaMethod::fromSignal(&NotesPage::saveAsRequested)));
    importAction->setEnabled(isSignalConnected(QMetaMethod::fromSignal(&NotesPage::importRequested)));
    return true;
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
        FlagScope changing(m_changingSelection);
        notesTree->clear();
    }
    closeDocument();
    m_databases.connectUserDatabase();
    if (!m_databases.userDb.isOpen())
        return; // the refresh builds only the root
    m_writer->setDatabasePath(m_databases.userDb.path());
    guard(
        "prepareNotesSchema", [&] { store().prepareSchema(); }, lcNotes());
    startTextBackfill();
}

void NotesPage::startTextBackfill()
{
    if (m_backfill && m_backfill->isRunning())
        return;
    guard(
        "startTextBackfill",
        [&] {
            const QList<qint32> missing = store().documentsWithoutText();
            if (missing.isEmpty())
                return;
            qCInfo(lcNotes) << "filling in the search text of" << missing.size() << "documents";
            m_backfill = std::make_unique<NoteTextBackfill>(m_databases.userDb.path(), missing);
            m_backfill->start(QThread::LowPriority);
        },
        lcNotes());
}

void NotesPage::waitForTextBackfill()
{
    if (!m_backfill || !m_backfill->isRunning())
        return;
    showStatus(QStringLiteral("正在建立全文检索，请稍候······"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_backfill->wait();
    QApplication::restoreOverrideCursor();
}

void NotesPage::requestRefresh()
{
    auto *thread = new TreeRefreshThread(this, [this] { runRefresh(); });
    ++m_refreshesRunning;
    m_refreshThreads.append(thread);
    connect(thread, &QThread::finished, this, [this, thread] {
        m_refreshThreads.removeAll(thread);
        thread->deleteLater();
        endRefresh();
    });
    thread->start();
}

void NotesPage::runRefresh()
{
    emit closeCommandEnabledChanged(false);
    showStatus(QStringLiteral("正在更新数据请稍后······"));
    guard(
        "refresh",
        [&] {
            if (NoteTreeItem *selected = notesTree->currentNode()) {
                NoteTreeItem *target = selected->isCategory() ? selected : selected->parentNode();
                if (!target)
                    target = selected;
                reloadNode(target);
                selectNode(target);
            } else {
                loadTree();
                if (NoteTreeItem *root = notesTree->rootNode()) {
                    root->setExpanded(true);
                    selectNode(root);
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
    FlagScope changing(m_changingSelection);
    notesTree->clear();
    showStatus(QStringLiteral("正在更新目录以及文件······"));
    auto *root = new NoteTreeItem(rootLabel, rootNodeData(), folderPicture, folderPicture);
    if (m_databases.userDb.isOpen()) {
        guard(
            "loadTree",
            [&] {
                Source source(store(), true);
                appendDocuments(root, rootId, source);
                appendCategories(root, rootId, source, 0);
            },
            lcNotes());
    }
    notesTree->addTopLevelItem(root);
}

void NotesPage::reloadNode(NoteTreeItem *node)
{
    if (!node)
        return;
    bool lostCurrent = false;
    {
        FlagScope changing(m_changingSelection);
        for (QTreeWidgetItem *item = notesTree->currentItem(); item; item = item->parent())
            if (item->parent() == node)
                lostCurrent = true;
        showStatus(QStringLiteral("正在更新目录以及文件······"));
        const QList<QTreeWidgetItem *> old = node->takeChildren();
        Source source(store(), false);
        auto *holder = new QTreeWidgetItem;
        appendCategories(static_cast<NoteTreeItem *>(holder), node->id(), source, 0);
        appendDocuments(static_cast<NoteTreeItem *>(holder), node->id(), source);
        node->addChildren(holder->takeChildren());
        delete holder;
        qDeleteAll(old);
        node->setExpanded(true);
    }
    // The selected node was among the children rebuilt: the reloaded node takes its place.
    if (lostCurrent)
        selectNode(node);
}

void NotesPage::appendCategories(NoteTreeItem *parent, qint32 parentKey, Source &source, int depth)
{
    if (depth > maxDepth)
        return;
    for (const CategoryRow &row : source.categoriesOf(parentKey)) {
        if (row.typeId == rootId || row.typeId == parentKey)
            continue; // a category that would be its own ancestor
        const bool locked = !row.pasd.isEmpty();
        const NoteNodeData nodeData = newNodeData(row.typeId, row.creater, row.info, row.canDelete, row.picIndex,
                                                  row.picIndex, true, !locked, row.url, row.pasd);
        auto *item = new NoteTreeItem(row.name, nodeData, locked ? nonePicture : folderPicture,
                                      locked ? nonePicture : openFolderPicture);
        parent->addChild(item);
        appendDocuments(item, row.typeId, source);
        if (source.parentIds.contains(row.typeId))
            appendCategories(item, row.typeId, source, depth + 1);
    }
}

void NotesPage::appendDocuments(NoteTreeItem *parent, qint32 parentKey, Source &source)
{
    const QList<DocumentRow> rows = source.documentsOf(parentKey);
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const DocumentRow &row : rows) {
        const bool locked = !row.pasd.isEmpty();
        const NoteNodeData nodeData = newNodeData(row.id, row.creater, row.info, row.canDelete, row.picIndex,
                                                  row.picIndex, false, false, row.url, row.pasd);
        items.append(new NoteTreeItem(row.subject, nodeData, locked ? nonePicture : documentPicture,
                                      locked ? nonePicture : selectedDocumentPicture));
    }
    parent->addChildren(items);
}

// ---------------------------------------------------------------------------------------
// Selection, protection, the open document

void NotesPage::selectionChanged(NoteTreeItem *current)
{
    if (m_changingSelection)
        return;
    guard(
        "select",
        [&] {
            saveIfModified();
            runSelectionSteps(current);
        },
        lcNotes());
}

void NotesPage::selectNode(NoteTreeItem *node)
{
    if (!node)
        return;
    if (notesTree->currentItem() == node) {
        if (!node->isSelected()) {
            FlagScope changing(m_changingSelection);
            node->setSelected(true);
        }
        selectionChanged(node);
    } else {
        notesTree->setCurrentItem(node);
    }
}

void NotesPage::clearSelection()
{
    {
        FlagScope changing(m_changingSelection);
        notesTree->setCurrentItem(nullptr);
        notesTree->clearSelection();
    }
    // A refusal during a click happens between the view making the node current and
    // selecting what is under the pointer: clear again once the click is over.
    QTimer::singleShot(0, this, [this] {
        if (notesTree->currentItem())
            return;
        FlagScope changing(m_changingSelection);
        notesTree->clearSelection();
    });
}

void NotesPage::runSelectionSteps(NoteTreeItem *node)
{
    if (!node)
        return;
    if (!passProtectionGate(node)) {
        clearSelection();
        return;
    }
    if (node->isCategory())
        closeDocument();
    else
        openDocument(node);
}

QString NotesPage::storedPasswordOf(NoteTreeItem *node)
{
    // The password as the table holds it: the record keeps only 8 bytes of GBK, in which
    // a stored form with characters GBK lacks could never be matched.
    QString stored;
    if (node->id() != rootId || !node->isCategory())
        guard(
            "readPassword", [&] { stored = store().readPassword(node->isCategory(), node->id()); }, lcNotes());
    return stored.isEmpty() ? node->data.pasd.text() : stored;
}

bool NotesPage::passProtectionGate(NoteTreeItem *node)
{
    if (!node->data.hasPassword() || node->data.unlocked)
        return true;
    if (!PasswordDialog::check(storedPasswordOf(node), QString(), this))
        return false;
    node->data.unlocked = true;
    if (node->isCategory()) {
        node->setPictures(folderPicture, openFolderPicture);
        node->setExpanded(true);
    } else {
        node->setPictures(documentPicture, node->selectedPicture());
    }
    return true;
}

void NotesPage::nodeExpanded(NoteTreeItem *node)
{
    if (m_changingSelection || !node || node->data.unlocked)
        return;
    {
        FlagScope changing(m_changingSelection);
        node->setExpanded(false);
    }
    // A locked category opens only through its password: select it, which asks.
    guard(
        "expand", [&] { selectNode(node); }, lcNotes());
}

void NotesPage::openDocument(NoteTreeItem *node)
{
    // A save not yet on disk is the document's latest state.
    std::optional<QByteArray> content = m_writer->pendingContent(node->id());
    if (!content)
        content = store().readContent(node->id());
    if (!content)
        return; // removed elsewhere: the editor stays as it is
    auto *document = new QTextDocument(noteEditor);
    document->setDefaultFont(noteEditor->textEdit()->font());
    const NoteDocumentFormat::Kind kind = NoteDocumentFormat::read(*content, document);
    const bool readable = kind != NoteDocumentFormat::Kind::Unknown;
    loadDocumentIntoEditor(document, readable);
    m_openDocumentId = node->id();
    m_editorReadOnlyContent = !readable;
    if (!readable)
        showStatus(QStringLiteral("无法识别此文档的内容格式；为保护原有内容，此文档不能在这里编辑。"));
}

void NotesPage::closeDocument()
{
    m_openDocumentId = 0;
    m_editorReadOnlyContent = false;
    loadDocumentIntoEditor(new QTextDocument(noteEditor), false);
}

void NotesPage::loadDocumentIntoEditor(QTextDocument *document, bool editable)
{
    document->setModified(false);
    document->setUndoRedoEnabled(true);
    QPointer<QTextDocument> previous = noteEditor->document();
    noteEditor->setDocument(document);
    noteEditor->setReadOnly(!editable);
    noteEditor->textEdit()->moveCursor(QTextCursor::Start);
    if (previous && previous != document && previous->parent() == noteEditor)
        delete previous.data();
}

QByteArray NotesPage::takeDocumentFromEditor() const
{
    return NoteDocumentFormat::write(*noteEditor->document());
}

QString NotesPage::searchableTextOfEditor() const
{
    return NoteDocumentFormat::searchableText(*noteEditor->document());
}

bool NotesPage::isEditorModified() const
{
    return noteEditor->isModified();
}

void NotesPage::setEditorModified(bool modified)
{
    noteEditor->setModified(modified);
}

void NotesPage::saveIfModified()
{
    if (!isDocumentOpen() || m_editorReadOnlyContent || !isEditorModified())
        return;
    if (m_databases.userDb.isOpen())
        m_writer->setDatabasePath(m_databases.userDb.path());
    m_writer->save(m_openDocumentId, takeDocumentFromEditor(), searchableTextOfEditor());
    setEditorModified(false);
}

bool NotesPage::writePendingSaves()
{
    const bool written = m_writer->flush();
    if (written)
        m_failedSaveReported = false;
    return written;
}

bool NotesPage::saveBeforeClosing()
{
    saveIfModified();
    if (writePendingSaves())
        return true;
    return prompts().message(QStringLiteral("有文档的修改没能写入数据库，现在退出将丢失这些修改。仍要退出吗？"),
                             messageCaption, MsgIcon::Question, MsgButton::Yes | MsgButton::No, this) == MsgButton::Yes;
}

void NotesPage::reportFailedSave(qint32 id, const QString &reason)
{
    Q_UNUSED(id);
    // One message for a run of failures (the writer tries again with every save), until
    // everything has been written again.
    if (m_failedSaveReported)
        return;
    m_failedSaveReported = true;
    prompts().message(
        QStringLiteral("文档保存失败：%1\n修改的内容仍保留在程序中，下次保存时会再写入；问题解决之前请不要退出程序。")
            .arg(reason),
        messageCaption, MsgIcon::Critical, MsgButton::Ok, this);
}

void NotesPage::editorLostFocus()
{
    guard(
        "saveOnFocusLoss", [&] { saveIfModified(); }, lcNotes());
}

void NotesPage::databaseClosing()
{
    // The connection is about to close (backup, restore, compaction): write what is open,
    // stop the fill-in, and read everything again once the connection is back.
    guard(
        "databaseClosing",
        [&] {
            saveIfModified();
            writePendingSaves();
            // What still cannot be written must not land in a database put in its place.
            if (const int lost = m_writer->discardFailed())
                qCWarning(lcNotes) << lost << "unwritten notes given up: the database is being replaced";
            if (m_backfill) {
                m_backfill->cancel();
                m_backfill->wait();
            }
            {
                FlagScope changing(m_changingSelection);
                notesTree->clear();
            }
            closeDocument();
        },
        lcNotes());
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && m_databases.userDb.isOpen())
            activate();
    });
}

bool NotesPage::eventFilter(QObject *watched, QEvent *event)
{
    if (noteEditor && watched == noteEditor->textEdit() && event->type() == QEvent::FocusOut) {
        // Opening the editor's own context menu is not leaving it.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            editorLostFocus();
    } else if (watched == notesTree->viewport() && event->type() == QEvent::MouseMove) {
        showPointerStatus(static_cast<QMouseEvent *>(event)->position().toPoint());
    } else if (watched == resultList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guard(
                "locate", [&] { locateSelectedResult(); }, lcNotes());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NotesPage::showPointerStatus(const QPoint &position)
{
    NoteTreeItem *selected = notesTree->currentNode();
    if (notesTree->itemAt(position) && selected)
        showStatus(QStringLiteral("当前选中节点：") + selected->label());
    else
        showStatus(rootLabel);
}

NoteTreeItem *NotesPage::findDocument(qint32 id) const
{
    if (id == 0)
        return nullptr;
    for (QTreeWidgetItemIterator it(notesTree); *it; ++it) {
        auto *node = static_cast<NoteTreeItem *>(*it);
        if (node->isDocument() && node->id() == id)
            return node;
    }
    return nullptr;
}

NoteTreeItem *NotesPage::findCategory(qint32 id) const
{
    for (QTreeWidgetItemIterator it(notesTree); *it; ++it) {
        auto *node = static_cast<NoteTreeItem *>(*it);
        if (node->isCategory() && node->id() == id)
            return node;
    }
    return nullptr;
}

void NotesPage::labelEdited(NoteTreeItem *node, const QString &text)
{
    guard(
        "rename",
        [&] {
            store().renameNode(node->isDocument(), node->id(), text);
            node->setText(0, text);
            noteEditor->textEdit()->setFocus();
        },
        lcNotes());
}

// ---------------------------------------------------------------------------------------
// Operations

void NotesPage::newCategory()
{
    NoteTreeItem *node = notesTree->currentNode();
    if (!node)
        return;
    NoteTreeItem *target = node->isCategory() ? node : node->parentNode();
    if (!target)
        return;
    NewCategoryDialog dialog(target->label(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    store().insertCategory(target->id(), dialog.categoryNameEdit->text(), dialog.categoryInfoEdit->text(), 0);
    reloadNode(target);
}

void NotesPage::newDocument()
{
    NoteTreeItem *node = notesTree->currentNode();
    if (!node)
        return;
    if (node->label() == rootLabel) {
        showMessage(QStringLiteral("不支持在根目录下新建子节点，请先新建分类。"), this);
        return;
    }
    NoteTreeItem *parent = nullptr;
    if (!isDocumentOpen()) {
        parent = node->isCategory() ? node : node->parentNode();
    } else {
        selectNode(node->parentNode());
        parent = notesTree->currentNode();
    }
    if (!parent || !parent->isCategory())
        return;
    const QString sortKey = newDocumentSortKey(parent->childCount());
    const QString subject = QStringLiteral("新建内容");
    const qint32 id = store().insertDocument(parent->id(), subject, QString(), sortKey);
    auto *item =
        new NoteTreeItem(subject, newNodeData(id, QString(), sortKey, true, 3, 3, false, true, QString(), QString()),
                         documentPicture, documentPicture);
    parent->addChild(item);
    parent->setExpanded(true);
    selectNode(item);
    notesTree->editLabel(item);
}

void NotesPage::renameSelected()
{
    if (NoteTreeItem *node = notesTree->currentNode())
        notesTree->editLabel(node);
}

void NotesPage::moveUp()
{
    guard(
        "moveUp", [&] { moveDocument(true); }, lcNotes());
}

void NotesPage::moveDown()
{
    guard(
        "moveDown", [&] { moveDocument(false); }, lcNotes());
}

bool NotesPage::moveDocument(bool up)
{
    NoteTreeItem *node = notesTree->currentNode();
    if (!node || !node->isDocument() || !node->parentNode())
        return false;
    NoteTreeItem *parent = node->parentNode();
    const int index = parent->indexOfChild(node);
    const int siblingIndex = up ? index - 1 : index + 1;
    if (siblingIndex < 0 || siblingIndex >= parent->childCount())
        return false;
    NoteTreeItem *sibling = parent->childNode(siblingIndex);
    if (!sibling->isDocument())
        return false;

    NotesStore notes = store();
    const QString moved = notes.readDocumentSortKey(node->id());
    const QString other = notes.readDocumentSortKey(sibling->id());
    const std::optional<SortKeyExchange> keys =
        up ? exchangeForMoveUp(moved, other) : exchangeForMoveDown(moved, other);
    if (!keys)
        return false; // equal keys that are not numbers: nothing changes
    const auto update = [&](NoteTreeItem *item, const QString &key) {
        if (notes.updateDocumentField(item->id(), DocumentField::Info, key))
            item->data.info.set(key); // the record follows, so the property dialog shows the new key
        else
            prompts().message(QStringLiteral("输入的内容中包含非法字符，本次更改无效！"), messageCaption,
                              MsgIcon::Question, MsgButton::Ok, this);
    };
    update(node, keys->movedKey);
    update(sibling, keys->siblingKey);

    FlagScope changing(m_changingSelection);
    parent->takeChild(index);
    parent->insertChild(siblingIndex, node);
    notesTree->setCurrentItem(node);
    return true;
}

void NotesPage::deleteSelected()
{
    guard(
        "delete",
        [&] {
            NoteTreeItem *node = notesTree->currentNode();
            if (!node)
                return;
            if (node->childCount() > 0) {
                prompts().message(QStringLiteral("非空目录不允许被删除！"), messageCaption, MsgIcon::Critical,
                                  MsgButton::Ok, this);
                return;
            }
            const QString question =
                (node->isCategory() ? QStringLiteral("确定要删除目录 \"") : QStringLiteral("确定要删除文件 \"")) +
                node->label() + QStringLiteral("\" 吗？");
            if (prompts().message(question, messageCaption, MsgIcon::Question, MsgButton::Yes | MsgButton::No, this) !=
                MsgButton::Yes)
                return;
            NoteTreeItem *parent = node->parentNode();
            if (node->isDocument()) {
                m_writer->discard(node->id());
                store().deleteDocumentRow(node->id());
                if (node->id() == m_openDocumentId)
                    closeDocument(); // its changes went with it
            } else if (parent) {
                store().deleteCategoryRows(node->id());
            }
            // The root is not a row: removing it only takes it off the tree until the next build.
            {
                FlagScope changing(m_changingSelection);
                delete node;
            }
            if (parent)
                selectNode(parent);
            else
                clearSelection();
        },
        lcNotes());
}

void NotesPage::cancelPassword()
{
    NoteTreeItem *node = notesTree->currentNode();
    if (!node || !node->data.hasPassword())
        return;
    if (!PasswordDialog::check(storedPasswordOf(node), QString(), this))
        return;
    NotesStore notes = store();
    if (node->isCategory()) {
        if (!notes.updateCategoryField(node->id(), CategoryField::Pasd, QString())) {
            prompts().message(QStringLiteral("输入的内容中包含非法字符，本次更改可能无效！"), messageCaption,
                              MsgIcon::Information, MsgButton::Ok, this);
            return;
        }
    } else if (!notes.updateDocumentField(node->id(), DocumentField::Pasd, QString())) {
        prompts().message(QStringLiteral("输入的内容中包含非法字符，本次更改无效！"), messageCaption, MsgIcon::Question,
                          MsgButton::Ok, this);
        return;
    }
    node->data.pasd.set(QString());
    prompts().message(QStringLiteral("文档密码已经被取消！"), messageCaption, MsgIcon::Warning, MsgButton::Ok, this);
}

void NotesPage::editProperties()
{
    NoteTreeItem *node = notesTree->currentNode();
    if (!node || !node->parent()) {
        prompts().message(QStringLiteral("顶级分类目录无法设置属性"), QStringLiteral("操作提示"), MsgIcon::Information,
                          MsgButton::Ok, this);
        return;
    }
    PropertyDialog dialog(this);
    const QString url = node->data.url.text();
    const QString author = node->data.creater.text();
    dialog.setValues(node->label(), node->data.info.text(), url, author);
    if (dialog.exec() != QDialog::Accepted)
        return;

    NotesStore notes = store();
    const auto documentField = [&](DocumentField field, const QString &value) {
        if (!notes.updateDocumentField(node->id(), field, value))
            prompts().message(QStringLiteral("输入的内容中包含非法字符，本次更改无效！"), messageCaption,
                              MsgIcon::Question, MsgButton::Ok, this);
    };
    const auto categoryField = [&](CategoryField field, const QString &value) {
        if (!notes.updateCategoryField(node->id(), field, value))
            prompts().message(QStringLiteral("输入的内容中包含非法字符，本次更改可能无效！"), messageCaption,
                              MsgIcon::Information, MsgButton::Ok, this);
    };
    // The address and the author have no visible field: they are written back only when
    // they changed, so the record's shortened copies never overwrite the full columns.
    const bool urlChanged = dialog.url() != url;
    const bool authorChanged = dialog.author() != author;
    if (node->isCategory()) {
        categoryField(CategoryField::Name, dialog.name());
        if (authorChanged)
            categoryField(CategoryField::Creater, dialog.author());
        categoryField(CategoryField::Info, dialog.sortKey());
        if (urlChanged)
            categoryField(CategoryField::Url, dialog.url());
    } else {
        notes.renameNode(true, node->id(), dialog.name());
        documentField(DocumentField::Info, dialog.sortKey());
        if (urlChanged)
            documentField(DocumentField::Url, dialog.url());
        if (authorChanged)
            documentField(DocumentField::Creater, dialog.author());
    }
    const QString password = dialog.newPassword();
    if (!password.isEmpty()) {
        const QString stored = scrambleNotePassword(password);
        const bool written = node->isCategory() ? notes.updateCategoryField(node->id(), CategoryField::Pasd, stored)
                                                : notes.updateDocumentField(node->id(), DocumentField::Pasd, stored);
        if (written) {
            node->data.pasd.set(stored);
            node->data.unlocked = true;
        } else {
            prompts().message(QStringLiteral("密码没有设置成功，请稍后再试。"), messageCaption, MsgIcon::Warning,
                              MsgButton::Ok, this);
        }
    }
    node->data.creater.set(dialog.author());
    node->data.info.set(dialog.sortKey());
    node->data.url.set(dialog.url());
    node->setText(0, dialog.name());

    saveIfModified();
    // The node's category is where the user goes on: it is selected again after the
    // rebuild (unless it is protected, which the rebuild locks), so the refresh opens it.
    const NoteTreeItem *place = node->parentNode();
    const qint32 placeId = place ? place->id() : rootId;
    reloadNode(notesTree->rootNode());
    NoteTreeItem *again = placeId == rootId ? notesTree->rootNode() : findCategory(placeId);
    if (again && !again->data.hasPassword())
        selectNode(again);
    requestRefresh();
}

// ---------------------------------------------------------------------------------------
// Search

SearchField NotesPage::searchField() const
{
    if (titleFieldAction->isChecked())
        return SearchField::Subject;
    if (authorFieldAction->isChecked())
        return SearchField::Creater;
    if (contentFieldAction->isChecked())
        return SearchField::Content;
    if (urlFieldAction->isChecked())
        return SearchField::Url;
    return SearchField::All;
}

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
    searchValueBox->lineEdit()->selectAll();
    searchValueBox->setFocus();
}

void NotesPage::runSearchFromBox()
{
    runSearch(searchField(), searchValueBox->currentText());
    searchValueBox->lineEdit()->selectAll();
}

void NotesPage::runSearch(SearchField field, const QString &text)
{
    showStatus(QStringLiteral("正在搜索符合条件的记录······"));
    resultList->clear();
    if (field == SearchField::Content || field == SearchField::All) {
        writePendingSaves();
        waitForTextBackfill();
    }
    QList<FoundDocument> rows;
    try {
        rows = store().searchDocuments(field, text);
    } catch (const DbError &e) {
        qCWarning(lcNotes) << "search failed:" << e.what();
        showStatus(QStringLiteral("搜索没有完成：") + e.message());
        return;
    }
    const QIcon icon = NoteIcons::icon(documentPicture);
    for (const FoundDocument &row : std::as_const(rows)) {
        if (!row.pasd.isEmpty())
            continue; // protected documents are never listed
        auto *item = new QListWidgetItem(icon, row.subject);
        item->setData(DocumentIdRole, row.id);
        item->setData(ParentIdRole, row.parentId);
        resultList->addItem(item);
    }
    if (rows.isEmpty())
        prompts().message(QStringLiteral("噢，没有找到相符或相似的记录！"), messageCaption, MsgIcon::Information,
                          MsgButton::Ok, this);
    showStatus(QStringLiteral("搜索完毕，共有 %1 条记录符合条件").arg(resultList->count()));
}

void NotesPage::locateSelectedResult()
{
    QListWidgetItem *item = resultList->currentItem();
    if (!item || !item->isSelected())
        return;
    locateDocument(item->data(DocumentIdRole).toInt());
}

void NotesPage::locateDocument(qint32 id)
{
    showStatus(QStringLiteral("正在定位记录，请稍后······"));
    if (NoteTreeItem *target = findDocument(id)) {
        bool blocked = false;
        for (NoteTreeItem *ancestor = target->parentNode(); ancestor; ancestor = ancestor->parentNode()) {
            if (ancestor->data.hasPassword()) {
                prompts().message(QStringLiteral("对不起，此类文档不方便被查看！"), messageCaption,
                                  MsgIcon::Information, MsgButton::Ok, this);
                blocked = true;
                break;
            }
            ancestor->setExpanded(true);
        }
        if (!blocked) {
            showTreeTab();
            notesTree->scrollToItem(target);
            selectNode(target);
        }
    }
    showStatus(QStringLiteral("就绪"));
}

} // namespace qm
