#include "catalogue/ui/CataloguePage.h"

#include "catalogue/CatalogueLog.h"
#include "catalogue/CatalogueStore.h"
#include "catalogue/CatalogueTree.h"
#include "catalogue/DrugDescription.h"
#include "catalogue/KeywordMatcher.h"
#include "catalogue/PictureSizeRule.h"
#include "catalogue/ui/AddDrugDialog.h"
#include "catalogue/ui/CatalogueListItem.h"
#include "catalogue/ui/CatalogueTreeItem.h"
#include "catalogue/ui/CatalogueTreeWidget.h"
#include "catalogue/ui/PictureView.h"
#include "core/AppDir.h"
#include "core/Guard.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "imaging/JpegCodec.h"
#include "ui/Accessibility.h"
#include "ui/Desktop.h"
#include "ui/Prompts.h"
#include "ui/Skin.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <stdexcept>

namespace qm {

namespace {

const QString noPictureMessage = QStringLiteral("没有图片可显示!");

QAction *menuAction(QMenu *menu, const char *name, const QString &caption, const QString &hint = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    return action;
}

// The extension a picture is stored under: the file's, lower case, with its dot.
QString storedExtension(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toLower();
}

std::optional<QByteArray> readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Every ID of the subtree below node, deepest first; node's own ID is not included.
void collectSubtreeIds(const QTreeWidgetItem *node, QList<qint64> &ids)
{
    for (int i = 0; i < node->childCount(); ++i) {
        const QTreeWidgetItem *child = node->child(i);
        collectSubtreeIds(child, ids);
        if (child->type() == CatalogueTreeItem::itemType)
            ids.append(static_cast<const CatalogueTreeItem *>(child)->id());
    }
}

// Shows the hourglass for as long as it lives.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

CataloguePage::CataloguePage(AppDatabases &databases, QWidget *parent) : QWidget(parent), m_databases(databases)
{
    setObjectName(QStringLiteral("cataloguePage"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pageSplitter = named(new QSplitter(Qt::Horizontal, this), "pageSplitter");
    pageSplitter->setChildrenCollapsible(false);
    layout->addWidget(pageSplitter);
    buildLeft();
    buildRight();
    buildMenus();
    pageSplitter->setStretchFactor(0, 0);
    pageSplitter->setStretchFactor(1, 1);
    pageSplitter->setSizes({289, 700});
    unbindDescription();

    // Closing the user database (a restore puts another one in its place): an edited
    // description is saved first, and the editor lets go of its drug until the next one
    // is shown. Once the database is open again the catalogue is read again, so no
    // command acts on rows of the database that was replaced.
    connect(&m_databases, &AppDatabases::userDatabaseClosing, this, [this] {
        guard(
            "userDatabaseClosing",
            [&] {
                commitDescription();
                unbindDescription();
            },
            lcCatalogue());
        QTimer::singleShot(0, this, [this] {
            if (!m_databases.userDb.isOpen())
                return;
            resultList->clear();
            loadCatalogue();
        });
    });
}

CataloguePage::~CataloguePage()
{
    // The last chance for an edited description when the program ends.
    guard(
        "closeCataloguePage", [&] { commitDescription(false); }, lcCatalogue());
}

Database &CataloguePage::userDatabase()
{
    if (!m_databases.userDb.isOpen())
        throw DbError(QStringLiteral("the user database is not open"));
    return m_databases.userDb;
}

void CataloguePage::buildLeft()
{
    sideTabs = named(new QTabWidget(pageSplitter), "sideTabs");
    sideTabs->setMinimumWidth(200);

    treeTab = named(new QWidget, "treeTab", QStringLiteral("目录"));
    auto *treeLayout = new QVBoxLayout(treeTab);
    treeLayout->setContentsMargins(2, 2, 2, 2);
    catalogueTree = named(new CatalogueTreeWidget(treeTab), "catalogueTree", QStringLiteral("目录"));
    catalogueTree->setFont(songFont(15));
    setTextColour(catalogueTree, Qt::black);
    catalogueTree->setContextMenuPolicy(Qt::CustomContextMenu);
    catalogueTree->installEventFilter(this);
    treeLayout->addWidget(catalogueTree);
    sideTabs->addTab(treeTab, QStringLiteral("目录"));

    bookmarkTab = named(new QWidget, "bookmarkTab", QStringLiteral("书签"));
    auto *bookmarkLayout = new QVBoxLayout(bookmarkTab);
    bookmarkLayout->setContentsMargins(2, 2, 2, 2);
    bookmarkList = named(new QListWidget(bookmarkTab), "bookmarkList", QStringLiteral("书签"));
    bookmarkList->setFont(songFont(15));
    bookmarkList->setToolTip(QStringLiteral("书签"));
    bookmarkList->setSelectionMode(QAbstractItemView::SingleSelection);
    bookmarkList->setUniformItemSizes(true);
    bookmarkList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bookmarkList->setContextMenuPolicy(Qt::CustomContextMenu);
    bookmarkList->installEventFilter(this);
    bookmarkLayout->addWidget(bookmarkList);
    sideTabs->addTab(bookmarkTab, QStringLiteral("书签"));

    searchTab = named(new QWidget, "searchTab", QStringLiteral("查找"));
    auto *searchLayout = new QGridLayout(searchTab);
    searchLayout->setContentsMargins(4, 6, 4, 2);
    searchLayout->setVerticalSpacing(4);
    keywordLabel = named(new QLabel(QStringLiteral("输入关键词查找:"), searchTab), "keywordLabel");
    keywordEdit = named(new QLineEdit(searchTab), "keywordEdit");
    keywordEdit->setFont(songFont(15));
    labelFor(keywordLabel, keywordEdit);
    searchButton = named(new QPushButton(QStringLiteral("查找"), searchTab), "searchButton", QStringLiteral("查找"));
    resultList = named(new QListWidget(searchTab), "resultList", QStringLiteral("查找结果"));
    resultList->setFont(songFont(15));
    resultList->setToolTip(QStringLiteral("查找结果"));
    resultList->setSelectionMode(QAbstractItemView::SingleSelection);
    resultList->setUniformItemSizes(true);
    resultList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultList->setContextMenuPolicy(Qt::CustomContextMenu);
    searchLayout->addWidget(keywordLabel, 0, 0, 1, 2);
    searchLayout->addWidget(keywordEdit, 1, 0);
    searchLayout->addWidget(searchButton, 1, 1);
    searchLayout->addWidget(resultList, 2, 0, 1, 2);
    searchLayout->setRowStretch(2, 1);
    sideTabs->addTab(searchTab, QStringLiteral("查找"));
    sideTabs->setCurrentWidget(treeTab);

    connect(catalogueTree, &QTreeWidget::currentItemChanged, this, &CataloguePage::onTreeSelection);
    connect(catalogueTree, &CatalogueTreeWidget::nodeDropped, this, &CataloguePage::moveNode);
    // An entry shows its drug when it is selected (a list that merely gets the focus
    // marks its first entry current without selecting it).
    const auto showSelected = [this](QListWidget *list) {
        const QList<QListWidgetItem *> selected = list->selectedItems();
        if (auto *entry = dynamic_cast<CatalogueListItem *>(selected.value(0)))
            showDrug(entry->id());
    };
    connect(bookmarkList, &QListWidget::itemSelectionChanged, this,
            [this, showSelected] { showSelected(bookmarkList); });
    connect(resultList, &QListWidget::itemSelectionChanged, this, [this, showSelected] { showSelected(resultList); });
    connect(bookmarkList, &QListWidget::itemDoubleClicked, this, &CataloguePage::goToTreeFromBookmarks);
    connect(resultList, &QListWidget::itemDoubleClicked, this, &CataloguePage::goToTreeFromResults);
    connect(searchButton, &QPushButton::clicked, this, &CataloguePage::search);
    connect(keywordEdit, &QLineEdit::returnPressed, this, &CataloguePage::search);
}

void CataloguePage::buildRight()
{
    rightSplitter = named(new QSplitter(Qt::Vertical, pageSplitter), "rightSplitter");
    rightSplitter->setChildrenCollapsible(false);
    rightSplitter->setHandleWidth(6);

    pictureView = named(new PictureView(rightSplitter), "pictureView", QStringLiteral("药品图片"));
    pictureView->setToolTip(QStringLiteral("双击打开图片"));
    pictureView->setMinimumHeight(60);
    connect(pictureView, &PictureView::doubleClicked, this, &CataloguePage::openPictureFullScreen);

    descriptionEdit = named(new QTextEdit(rightSplitter), "descriptionEdit", QStringLiteral("详细说明"));
    descriptionEdit->setFont(songFont(16));
    descriptionEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    descriptionEdit->setAcceptRichText(true);
    descriptionEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    descriptionEdit->setMinimumHeight(60);

    rightSplitter->setSizes({260, 340});
    rightSplitter->setStretchFactor(0, 0);
    rightSplitter->setStretchFactor(1, 1);
}

void CataloguePage::buildMenus()
{
    treeMenu = named(new QMenu(catalogueTree), "treeMenu");
    treeMenu->setToolTipsVisible(true);
    newTopDirectoryAction = menuAction(treeMenu, "newTopDirectoryAction", QStringLiteral("新建目录"));
    newDirectoryAction = menuAction(treeMenu, "newDirectoryAction", QStringLiteral("新建分类"));
    newDrugAction = menuAction(treeMenu, "newDrugAction", QStringLiteral("新建药品"));
    treeMenu->addSeparator();
    renameAction = menuAction(treeMenu, "renameAction", QStringLiteral("重命名"), QStringLiteral("重命名"));
    deleteAction = menuAction(treeMenu, "deleteAction", QStringLiteral("删除药品"));
    addBookmarkAction =
        menuAction(treeMenu, "addBookmarkAction", QStringLiteral("添加书签"), QStringLiteral("添加到书签"));
    connect(newTopDirectoryAction, &QAction::triggered, this, &CataloguePage::newTopDirectory);
    connect(newDirectoryAction, &QAction::triggered, this, &CataloguePage::newDirectory);
    connect(newDrugAction, &QAction::triggered, this, &CataloguePage::newDrug);
    connect(renameAction, &QAction::triggered, this, &CataloguePage::renameNode);
    connect(deleteAction, &QAction::triggered, this, &CataloguePage::deleteNode);
    connect(addBookmarkAction, &QAction::triggered, this, &CataloguePage::addBookmark);
    connect(catalogueTree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        updateTreeMenu();
        treeMenu->exec(catalogueTree->viewport()->mapToGlobal(pos));
    });

    pictureMenu = named(new QMenu(pictureView), "pictureMenu");
    pictureMenu->setToolTipsVisible(true);
    savePictureAction =
        menuAction(pictureMenu, "savePictureAction", QStringLiteral("另存图片"), QStringLiteral("图片另存"));
    changePictureAction =
        menuAction(pictureMenu, "changePictureAction", QStringLiteral("更改图片"), QStringLiteral("更改图片"));
    connect(savePictureAction, &QAction::triggered, this, &CataloguePage::savePictureAs);
    connect(changePictureAction, &QAction::triggered, this, &CataloguePage::changePicture);
    connect(pictureView, &PictureView::menuRequested, this,
            [this](const QPoint &globalPos) { pictureMenu->exec(globalPos); });

    descriptionMenu = named(new QMenu(descriptionEdit), "descriptionMenu");
    saveDescriptionAction = menuAction(descriptionMenu, "saveDescriptionAction", QStringLiteral("保存修改"));
    largerFontAction = menuAction(descriptionMenu, "largerFontAction", QStringLiteral("加大字体"));
    smallerFontAction = menuAction(descriptionMenu, "smallerFontAction", QStringLiteral("减小字体"));
    copyAction = menuAction(descriptionMenu, "copyAction", QStringLiteral("复制  &C"));
    pasteAction = menuAction(descriptionMenu, "pasteAction", QStringLiteral("粘贴  &V"));
    cutAction = menuAction(descriptionMenu, "cutAction", QStringLiteral("剪切  &X"));
    descriptionMenu->addSeparator();
    undoAction = menuAction(descriptionMenu, "undoAction", QStringLiteral("辙消操作"));
    connect(saveDescriptionAction, &QAction::triggered, this, &CataloguePage::saveDescription);
    connect(largerFontAction, &QAction::triggered, this, [this] { changeDescriptionFontSize(1); });
    connect(smallerFontAction, &QAction::triggered, this, [this] { changeDescriptionFontSize(-1); });
    connect(copyAction, &QAction::triggered, descriptionEdit, &QTextEdit::copy);
    connect(pasteAction, &QAction::triggered, descriptionEdit, &QTextEdit::paste);
    connect(cutAction, &QAction::triggered, descriptionEdit, &QTextEdit::cut);
    connect(undoAction, &QAction::triggered, descriptionEdit, &QTextEdit::undo);
    connect(descriptionEdit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { descriptionMenu->exec(descriptionEdit->viewport()->mapToGlobal(pos)); });

    bookmarkMenu = named(new QMenu(bookmarkList), "bookmarkMenu");
    bookmarkMenu->setToolTipsVisible(true);
    removeBookmarkAction =
        menuAction(bookmarkMenu, "removeBookmarkAction", QStringLiteral("删除书签"), QStringLiteral("删除书签"));
    removeAllBookmarksAction =
        menuAction(bookmarkMenu, "removeAllBookmarksAction", QStringLiteral("全部删除"), QStringLiteral("全部删除"));
    bookmarkMenu->addSeparator();
    bookmarkGoToTreeAction =
        menuAction(bookmarkMenu, "bookmarkGoToTreeAction", QStringLiteral("转到目录"), QStringLiteral("转到目录"));
    connect(removeBookmarkAction, &QAction::triggered, this, &CataloguePage::removeBookmark);
    connect(removeAllBookmarksAction, &QAction::triggered, this, &CataloguePage::removeAllBookmarks);
    connect(bookmarkGoToTreeAction, &QAction::triggered, this, &CataloguePage::goToTreeFromBookmarks);
    openMenuOnEntries(bookmarkList, bookmarkMenu, &CataloguePage::updateBookmarkMenu);

    resultMenu = named(new QMenu(resultList), "resultMenu");
    resultMenu->setToolTipsVisible(true);
    resultGoToTreeAction =
        menuAction(resultMenu, "resultGoToTreeAction", QStringLiteral("转到目录"), QStringLiteral("转到目录"));
    resultMenu->addSeparator();
    resultAddBookmarkAction =
        menuAction(resultMenu, "resultAddBookmarkAction", QStringLiteral("添加到书签"), QStringLiteral("添加到书签"));
    connect(resultGoToTreeAction, &QAction::triggered, this, &CataloguePage::goToTreeFromResults);
    connect(resultAddBookmarkAction, &QAction::triggered, this, &CataloguePage::bookmarkResult);
    openMenuOnEntries(resultList, resultMenu, &CataloguePage::updateResultMenu);
}

// A right click on a list selects the entry under the pointer, if any, and opens the
// list's menu with its items enabled for that.
void CataloguePage::openMenuOnEntries(QListWidget *list, QMenu *menu, void (CataloguePage::*updateMenu)(bool))
{
    connect(list, &QWidget::customContextMenuRequested, this, [this, list, menu, updateMenu](const QPoint &pos) {
        QListWidgetItem *entry = list->itemAt(pos);
        if (entry)
            list->setCurrentItem(entry);
        (this->*updateMenu)(entry != nullptr);
        menu->exec(list->viewport()->mapToGlobal(pos));
    });
}

// ---- Loading and selection ----

void CataloguePage::loadCatalogue()
{
    guard(
        "loadCatalogue",
        [&] {
            bookmarkList->clear();
            {
                const QSignalBlocker blocker(catalogueTree);
                catalogueTree->clear();
            }
            CatalogueStore store(userDatabase());
            const CatalogueTree tree = loadCatalogueTree(store);

            // Items are made bottom-up and handed over a level at a time, which is much
            // quicker than adding them one by one.
            std::vector<CatalogueTreeItem *> items(tree.nodes.size(), nullptr);
            for (size_t i = 0; i < tree.nodes.size(); ++i) {
                const CatalogueTree::Node &n = tree.nodes[i];
                items[i] = new CatalogueTreeItem(n.record, n.folder, n.text);
            }
            for (size_t i = 0; i < tree.nodes.size(); ++i) {
                const auto &children = tree.nodes[i].children;
                if (children.empty())
                    continue;
                QList<QTreeWidgetItem *> kids;
                kids.reserve(static_cast<qsizetype>(children.size()));
                for (int c : children)
                    kids.append(items[static_cast<size_t>(c)]);
                items[i]->addChildren(kids);
            }
            QList<QTreeWidgetItem *> roots;
            roots.reserve(static_cast<qsizetype>(tree.roots.size()));
            for (int r : tree.roots)
                roots.append(items[static_cast<size_t>(r)]);
            {
                const QSignalBlocker blocker(catalogueTree);
                catalogueTree->addTopLevelItems(roots);
            }
            for (int b : tree.bookmarks)
                addBookmarkEntry(items[static_cast<size_t>(b)]);
        },
        lcCatalogue());
    QCoreApplication::processEvents();
}

void CataloguePage::expandOpeningNodes()
{
    guard(
        "expandOpeningNodes",
        [&] {
            QTreeWidgetItemIterator it(catalogueTree);
            for (int i = 0; i < 2 && *it; ++i, ++it)
                (*it)->setExpanded(true);
        },
        lcCatalogue());
}

void CataloguePage::activate()
{
    guard(
        "activateCatalogue",
        [&] {
            if (QTreeWidgetItem *first = catalogueTree->topLevelItem(0))
                first->setExpanded(true);
        },
        lcCatalogue());
}

void CataloguePage::onTreeSelection(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    guard(
        "selectCatalogueNode",
        [&] {
            expandSingle(current, previous);
            if (!commitDescription())
                return;
            CatalogueTreeItem *node = catalogueTree->node(current);
            if (node && node->isDrug())
                showDrug(node->id());
        },
        lcCatalogue());
}

void CataloguePage::expandSingle(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    // One branch open at a time: what led to the previous selection closes, except the
    // directories the new selection lies in; the new node opens.
    QSet<QTreeWidgetItem *> keep;
    for (QTreeWidgetItem *p = current; p; p = p->parent())
        keep.insert(p);
    for (QTreeWidgetItem *p = previous; p; p = p->parent())
        if (!keep.contains(p))
            p->setExpanded(false);
    if (current) {
        current->setExpanded(true);
        catalogueTree->scrollToItem(current);
    }
}

void CataloguePage::showTreeTab()
{
    if (sideTabs->currentWidget() != treeTab)
        sideTabs->setCurrentWidget(treeTab);
}

CatalogueTreeItem *CataloguePage::selectedDrugInTree()
{
    showTreeTab();
    CatalogueTreeItem *node = catalogueTree->currentNode();
    return node && node->isDrug() ? node : nullptr;
}

// ---- The tree's menu and commands ----

void CataloguePage::updateTreeMenu()
{
    CatalogueTreeItem *node = catalogueTree->currentNode();
    const QList<QAction *> items = {newTopDirectoryAction, newDirectoryAction, newDrugAction,
                                    renameAction,          deleteAction,       addBookmarkAction};
    if (!node) {
        // Nothing selected: every command needs a node except a new top-level directory,
        // without which an empty catalogue could never get its first one. The other
        // items stay shown or hidden as they were.
        for (QAction *a : items)
            a->setEnabled(a == newTopDirectoryAction);
        newTopDirectoryAction->setVisible(true);
        return;
    }
    for (QAction *a : items)
        a->setEnabled(true);
    const bool directory = !node->isDrug();
    newTopDirectoryAction->setVisible(directory);
    newDirectoryAction->setVisible(directory);
    newDrugAction->setVisible(directory);
    addBookmarkAction->setVisible(!directory);
    renameAction->setVisible(true);
    deleteAction->setVisible(true);
}

void CataloguePage::createDirectory(CatalogueTreeItem *parent, const QString &prompt)
{
    const InputResult answer = prompts().input(QStringLiteral("新建"), prompt, QString(), false, this);
    if (!answer.accepted)
        return;
    CatalogueStore store(userDatabase());
    const qint64 id = store.maxId() + 1;
    const qint64 parentId = parent ? parent->id() : 0;
    store.insertDirectory(id, parentId, answer.text);
    auto *item = new CatalogueTreeItem(makeCatalogueRecord(id, answer.text), 1, answer.text);
    if (parent)
        parent->addChild(item);
    else
        catalogueTree->addTopLevelItem(item);
    catalogueTree->setCurrentItem(item);
}

void CataloguePage::newTopDirectory()
{
    guard(
        "newTopDirectory",
        [&] {
            showTreeTab();
            createDirectory(nullptr, QStringLiteral("根目录名称："));
        },
        lcCatalogue());
}

void CataloguePage::newDirectory()
{
    guard(
        "newDirectory",
        [&] {
            showTreeTab();
            CatalogueTreeItem *node = catalogueTree->currentNode();
            if (!node) {
                prompts().message(QStringLiteral("请选择一个目录,以便建立子目录!"), appTitle, MsgIcon::Information,
                                  MsgButton::Ok, this);
                return;
            }
            // Inside the selected directory, or beside the selected drug (a drug at the top
            // level, from data written elsewhere, gets a top-level directory beside it).
            createDirectory(node->isDrug() ? node->parentNode() : node, QStringLiteral("子目录名称："));
        },
        lcCatalogue());
}

void CataloguePage::newDrug()
{
    guard(
        "newDrug",
        [&] {
            showTreeTab();
            CatalogueTreeItem *node = catalogueTree->currentNode();
            if (node && node->isDrug())
                node = node->parentNode();
            if (!node) {
                prompts().message(QStringLiteral("必须先选择一个目录,以便添加图片!"), appTitle, MsgIcon::Critical,
                                  MsgButton::Ok, this);
                return;
            }
            if (catalogueTree->currentItem() != node)
                catalogueTree->setCurrentItem(node);
            CatalogueTreeItem *directory = node;

            // A fresh dialog for every drug.
            auto dialog = std::make_unique<AddDrugDialog>(window());
            if (dialog->exec() != QDialog::Accepted)
                return;
            const QString name = dialog->drugName();
            const QString picturePath = dialog->picturePath().trimmed();
            const QString description = dialog->description();
            dialog.reset();

            QString ext;
            QByteArray picture;
            bool pictureMissing = false;
            if (!picturePath.isEmpty()) {
                if (const auto bytes = readWholeFile(picturePath)) {
                    picture = *bytes;
                    ext = storedExtension(picturePath);
                } else {
                    pictureMissing = true;
                }
            }
            CatalogueStore store(userDatabase());
            const qint64 id = store.maxId() + 1;
            catalogueTree->setUpdatesEnabled(false);
            const auto resume = qScopeGuard([this] { catalogueTree->setUpdatesEnabled(true); });
            store.insertDrug(id, directory->id(), name, ext, picture, description);
            auto *item = new CatalogueTreeItem(makeCatalogueRecord(id, name), 0, name);
            directory->addChild(item);
            catalogueTree->setCurrentItem(item);
            if (pictureMissing)
                prompts().message(QStringLiteral("无法读取图片文件：%1\n药品已添加，但没有图片。").arg(picturePath),
                                  appTitle, MsgIcon::Warning, MsgButton::Ok, this);
        },
        lcCatalogue());
}

void CataloguePage::renameNode()
{
    guard(
        "renameNode",
        [&] {
            showTreeTab();
            CatalogueTreeItem *node = catalogueTree->currentNode();
            if (!node)
                return;
            const InputResult answer =
                prompts().input(QStringLiteral("重命名"), QStringLiteral("输入新名称："), node->text(0), false, this);
            if (!answer.accepted || answer.text.isEmpty())
                return;
            if (answer.text == node->record->name)
                return;
            CatalogueStore(userDatabase()).rename(node->id(), answer.text);
            node->record->name = catalogueName(answer.text);
            node->setText(0, answer.text);
        },
        lcCatalogue());
}

void CataloguePage::deleteNode()
{
    guard(
        "deleteNode",
        [&] {
            showTreeTab();
            CatalogueTreeItem *node = catalogueTree->currentNode();
            if (!node)
                return;
            const QString question =
                node->isDrug()
                    ? QStringLiteral("确认删除图片:") + node->text(0) + QStringLiteral("吗?")
                    : QStringLiteral("确认删除目录:") + node->text(0) + QStringLiteral("\r及以下的所有内容吗?");
            if (prompts().message(question, appTitle, MsgIcon::Information, MsgButton::Yes | MsgButton::No, this) !=
                MsgButton::Yes)
                return;
            QList<qint64> ids;
            collectSubtreeIds(node, ids);
            ids.append(node->id());
            CatalogueStore(userDatabase()).removeNodes(ids);

            // A drug that is gone is no longer on display: its description cannot be saved.
            if (ids.contains(m_shownDrugId)) {
                unbindDescription();
                pictureView->clear();
            }
            // The selection moves to a neighbour first, as the tree would on its own, so the
            // node is not selected while it goes.
            if (catalogueTree->currentItem() == node) {
                QTreeWidgetItem *parent = node->parent();
                const int index = parent ? parent->indexOfChild(node) : catalogueTree->indexOfTopLevelItem(node);
                const int count = parent ? parent->childCount() : catalogueTree->topLevelItemCount();
                const auto sibling = [&](int i) { return parent ? parent->child(i) : catalogueTree->topLevelItem(i); };
                QTreeWidgetItem *next =
                    index + 1 < count ? sibling(index + 1) : (index > 0 ? sibling(index - 1) : parent);
                catalogueTree->setCurrentItem(next);
            }
            delete node;
        },
        lcCatalogue());
}

void CataloguePage::addBookmark()
{
    guard(
        "addBookmark",
        [&] {
            showTreeTab();
            CatalogueTreeItem *node = catalogueTree->currentNode();
            if (!node || !node->isDrug())
                return;
            CatalogueStore(userDatabase()).setBookmark(node->id(), true);
            addBookmarkEntry(node);
        },
        lcCatalogue());
}

void CataloguePage::moveNode(CatalogueTreeItem *node, CatalogueTreeItem *target)
{
    guard(
        "moveNode",
        [&] {
            if (!CatalogueTreeWidget::canDrop(node, target))
                return;
            CatalogueStore(userDatabase()).setParent(node->id(), target ? target->id() : 0);
            // The node keeps its selection and the page what it shows: this is a move, not
            // a new selection.
            const bool wasCurrent = catalogueTree->currentItem() == node;
            const QSignalBlocker blocker(catalogueTree);
            if (QTreeWidgetItem *parent = node->parent())
                parent->takeChild(parent->indexOfChild(node));
            else
                catalogueTree->takeTopLevelItem(catalogueTree->indexOfTopLevelItem(node));
            if (target) {
                target->addChild(node);
                target->setExpanded(true);
            } else {
                catalogueTree->addTopLevelItem(node);
            }
            node->updateIcon();
            if (wasCurrent)
                catalogueTree->setCurrentItem(node);
            catalogueTree->scrollToItem(node);
        },
        lcCatalogue());
}

// ---- Showing a drug ----

void CataloguePage::unbindDescription()
{
    m_shownDrugId = 0;
    descriptionEdit->clear();
    descriptionEdit->document()->clearUndoRedoStacks();
    descriptionEdit->document()->setModified(false);
    descriptionEdit->setReadOnly(true);
}

bool CataloguePage::commitDescription(bool tellUser)
{
    if (m_shownDrugId == 0 || !descriptionEdit->document()->isModified())
        return true;
    try {
        CatalogueStore(userDatabase()).saveNote(m_shownDrugId, storedDescription(*descriptionEdit->document()));
        descriptionEdit->document()->setModified(false);
        return true;
    } catch (const std::exception &e) {
        qCWarning(lcCatalogue).noquote() << "saving the description failed:" << QString::fromUtf8(e.what());
        if (tellUser)
            prompts().message(QStringLiteral("药品说明未能保存：%1").arg(QString::fromUtf8(e.what())), appTitle,
                              MsgIcon::Warning, MsgButton::Ok, this);
        return false;
    }
}

void CataloguePage::showDrug(qint64 id)
{
    guard(
        "showDrug",
        [&] {
            // An edited description is saved before another drug takes the editor.
            if (!commitDescription())
                return;
            const std::optional<DrugPicture> row = CatalogueStore(userDatabase()).picture(id);
            if (row && row->folder == 1)
                return;
            if (!row) {
                prompts().message(noPictureMessage, appTitle, MsgIcon::Warning, MsgButton::Ok, this);
                return;
            }
            if (row->folder != 0) {
                unbindDescription();
                pictureView->clear();
                return;
            }
            m_shownDrugId = id;
            descriptionEdit->setReadOnly(false);
            loadDescription(*descriptionEdit->document(), row->note);

            if (row->ext.toLower() == QLatin1String(".jpg")) {
                const Result<QImage> image = decodeJpeg(row->picture);
                if (!image) {
                    // The description is shown; the previous picture stays.
                    qCInfo(lcCatalogue).noquote()
                        << "the picture of drug" << id << "cannot be shown:" << image.reason();
                    return;
                }
                pictureView->setPicture(*image);
            } else if (row->picture.isEmpty()) {
                pictureView->clear(); // a drug added without a picture
            }
        },
        lcCatalogue());
}

// ---- Picture commands ----

std::optional<DrugPicture> CataloguePage::selectedDrugPicture()
{
    CatalogueTreeItem *node = selectedDrugInTree();
    if (!node)
        return std::nullopt;
    std::optional<DrugPicture> row = CatalogueStore(userDatabase()).picture(node->id());
    if (!row || row->picture.isEmpty()) {
        prompts().message(noPictureMessage, appTitle, MsgIcon::Warning, MsgButton::Ok, this);
        return std::nullopt;
    }
    return row;
}

void CataloguePage::openPictureFullScreen()
{
    guard(
        "openPictureFullScreen",
        [&] {
            const std::optional<DrugPicture> row = selectedDrugPicture();
            if (!row)
                return;
            const QString path = appFile(QStringLiteral("tmp") + safePictureExtension(row->ext));
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(row->picture) != row->picture.size() || !file.commit())
                throw std::runtime_error(
                    QString(QStringLiteral("cannot write ") + path + QStringLiteral(": ") + file.errorString())
                        .toStdString());
            // The desktop's picture viewer; the program does not wait for it.
            if (!openWithDesktop(path)) {
                qCWarning(lcCatalogue).noquote() << "no program took" << path;
                prompts().message(QStringLiteral("没有可以打开图片的程序：%1").arg(path), appTitle, MsgIcon::Warning,
                                  MsgButton::Ok, this);
            }
        },
        lcCatalogue());
}

void CataloguePage::savePictureAs()
{
    guard(
        "savePictureAs",
        [&] {
            const std::optional<DrugPicture> row = selectedDrugPicture();
            if (!row)
                return;
            const QString ext = safePictureExtension(row->ext);
            QString path = prompts().saveFile(QStringLiteral("图片另存为:"),
                                              QLatin1Char('*') + ext + QStringLiteral("|*") + ext, this);
            if (path.isEmpty())
                return;
            // The picture's extension goes on the name unless it is already there.
            if (!ext.isEmpty() && !path.endsWith(ext, Qt::CaseInsensitive))
                path += ext;
            bool written = false;
            QString reason;
            {
                const BusyCursor busy;
                QSaveFile file(path);
                written =
                    file.open(QIODevice::WriteOnly) && file.write(row->picture) == row->picture.size() && file.commit();
                reason = file.errorString();
            }
            if (!written)
                prompts().message(QStringLiteral("图片未能保存到%1：%2").arg(path, reason), appTitle, MsgIcon::Warning,
                                  MsgButton::Ok, this);
        },
        lcCatalogue());
}

void CataloguePage::changePicture()
{
    guard(
        "changePicture",
        [&] {
            CatalogueTreeItem *node = selectedDrugInTree();
            if (!node)
                return;
            const QString chosen =
                prompts().openFile(QStringLiteral("更改图片"), QStringLiteral("JPEG Image File (*.jpg)|*.jpg"), this);
            if (chosen.isEmpty())
                return;
            const std::optional<QString> toStore = pictureFileToStore(chosen);
            // A large picture that cannot be recompressed is stored as chosen.
            const QString path = toStore && !toStore->isEmpty() ? *toStore : chosen;
            const std::optional<QByteArray> bytes = toStore ? readWholeFile(path) : std::nullopt;
            if (!bytes) {
                prompts().message(QStringLiteral("无法读取图片文件：%1").arg(chosen), appTitle, MsgIcon::Warning,
                                  MsgButton::Ok, this);
                return;
            }
            CatalogueStore(userDatabase()).replacePicture(node->id(), storedExtension(path), *bytes);
            QImage image;
            if (image.loadFromData(*bytes))
                pictureView->setPicture(image);
        },
        lcCatalogue());
}

// ---- Description commands ----

void CataloguePage::saveDescription()
{
    guard(
        "saveDescription", [&] { commitDescription(); }, lcCatalogue());
}

void CataloguePage::changeDescriptionFontSize(int deltaPoints)
{
    guard(
        "changeDescriptionFontSize",
        [&] {
            if (descriptionEdit->isReadOnly())
                return;
            QTextCursor cursor = descriptionEdit->textCursor();
            changeFontSize(cursor, deltaPoints, descriptionEdit->document()->defaultFont());
            descriptionEdit->setTextCursor(cursor);
        },
        lcCatalogue());
}

// ---- Bookmarks ----

void CataloguePage::addBookmarkEntry(const CatalogueTreeItem *node)
{
    bookmarkList->addItem(new CatalogueListItem(node->record, node->text(0)));
}

void CataloguePage::addBookmarkEntry(const CatalogueListItem *entry)
{
    bookmarkList->addItem(new CatalogueListItem(entry->record, entry->text()));
}

void CataloguePage::updateBookmarkMenu(bool entryUnderPointer)
{
    removeBookmarkAction->setEnabled(entryUnderPointer);
    bookmarkGoToTreeAction->setEnabled(entryUnderPointer);
    removeAllBookmarksAction->setEnabled(true);
}

void CataloguePage::updateResultMenu(bool entryUnderPointer)
{
    resultGoToTreeAction->setEnabled(entryUnderPointer);
    resultAddBookmarkAction->setEnabled(entryUnderPointer);
}

void CataloguePage::removeBookmark()
{
    guard(
        "removeBookmark",
        [&] {
            auto *entry = dynamic_cast<CatalogueListItem *>(bookmarkList->currentItem());
            if (!entry || !entry->isSelected())
                return;
            if (prompts().message(QStringLiteral("确认删除书签吗?"), appTitle, MsgIcon::Information,
                                  MsgButton::Yes | MsgButton::No, this) != MsgButton::Yes)
                return;
            CatalogueStore(userDatabase()).setBookmark(entry->id(), false);
            delete entry;
        },
        lcCatalogue());
}

void CataloguePage::removeAllBookmarks()
{
    guard(
        "removeAllBookmarks",
        [&] {
            if (bookmarkList->count() == 0)
                return;
            if (prompts().message(QStringLiteral("确认删除所有书签吗?"), appTitle, MsgIcon::Information,
                                  MsgButton::Yes | MsgButton::No, this) != MsgButton::Yes)
                return;
            QList<qint64> ids;
            for (int i = 0; i < bookmarkList->count(); ++i)
                if (auto *entry = dynamic_cast<CatalogueListItem *>(bookmarkList->item(i)))
                    ids.append(entry->id());
            CatalogueStore(userDatabase()).setBookmarks(ids, false);
            const QSignalBlocker blocker(bookmarkList);
            bookmarkList->clear();
        },
        lcCatalogue());
}

void CataloguePage::goToTree(QListWidget *list)
{
    auto *entry = dynamic_cast<CatalogueListItem *>(list->currentItem());
    if (!entry || !entry->isSelected())
        return;
    CatalogueTreeItem *node = catalogueTree->findNode(entry->id());
    if (!node)
        return;
    showTreeTab();
    node->setExpanded(true);
    catalogueTree->setCurrentItem(node);
    catalogueTree->scrollToItem(node);
}

void CataloguePage::goToTreeFromBookmarks()
{
    guard(
        "goToTreeFromBookmarks", [&] { goToTree(bookmarkList); }, lcCatalogue());
}

void CataloguePage::goToTreeFromResults()
{
    guard(
        "goToTreeFromResults", [&] { goToTree(resultList); }, lcCatalogue());
}

void CataloguePage::bookmarkResult()
{
    guard(
        "bookmarkResult",
        [&] {
            auto *entry = dynamic_cast<CatalogueListItem *>(resultList->currentItem());
            if (!entry || !entry->isSelected())
                return;
            CatalogueStore(userDatabase()).setBookmark(entry->id(), true);
            addBookmarkEntry(entry);
        },
        lcCatalogue());
}

// ---- Search ----

void CataloguePage::search()
{
    guard(
        "searchCatalogue",
        [&] {
            const QString keyword = keywordEdit->text();
            if (keyword.isEmpty())
                return;
            searchButton->setEnabled(false);
            const auto enable = qScopeGuard([this] { searchButton->setEnabled(true); });
            const QSignalBlocker blocker(resultList);
            resultList->clear();
            const KeywordMatcher matcher(keyword);
            for (QTreeWidgetItemIterator it(catalogueTree); *it; ++it) {
                CatalogueTreeItem *node = catalogueTree->node(*it);
                if (node && node->isDrug() && matcher.matches(node->text(0)))
                    resultList->addItem(new CatalogueListItem(node->record, node->text(0)));
            }
        },
        lcCatalogue());
}

// ---- Keys and lifetime ----

bool CataloguePage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == catalogueTree && catalogueTree->currentItem()) {
            if (key == Qt::Key_F2) {
                renameNode();
                return true;
            }
            if (key == Qt::Key_Delete) {
                deleteNode();
                return true;
            }
        }
        if (watched == bookmarkList && key == Qt::Key_Delete && bookmarkList->currentItem()) {
            removeBookmark();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CataloguePage::hideEvent(QHideEvent *event)
{
    // Another page comes to the front, or the window closes: keep what was typed.
    guard(
        "hideCataloguePage", [&] { commitDescription(); }, lcCatalogue());
    QWidget::hideEvent(event);
}

} // namespace qm
