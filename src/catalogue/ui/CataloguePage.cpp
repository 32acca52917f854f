#include "catalogue/ui/CataloguePage.h"

#include "catalogue/CatalogueLog.h"
#include "catalogue/CatalogueStore.h"
#include "catalogue/ui/CatalogueBookmarkPanel.h"
#include "catalogue/ui/CatalogueSearchPanel.h"
#include "catalogue/ui/CatalogueTreeCommands.h"
#include "catalogue/ui/CatalogueTreeItem.h"
#include "catalogue/ui/CatalogueTreeWidget.h"
#include "catalogue/ui/DrugPane.h"
#include "core/Guard.h"
#include "data/AppDatabases.h"
#include "ui/Accessibility.h"
#include "ui/Skin.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSet>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace qm {

CataloguePage::CataloguePage(AppDatabases &databases, QWidget *parent) : QWidget(parent), m_databases(databases)
{
    setObjectName(QStringLiteral("cataloguePage"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pageSplitter = named(new QSplitter(Qt::Horizontal, this), "pageSplitter");
    pageSplitter->setChildrenCollapsible(false);
    layout->addWidget(pageSplitter);

    // Left: the tree, the bookmarks and the search, one tab each.
    sideTabs = named(new QTabWidget(pageSplitter), "sideTabs");
    sideTabs->setMinimumWidth(200);
    treeTab = named(new QWidget, "treeTab", QStringLiteral("目录"));
    auto *treeLayout = new QVBoxLayout(treeTab);
    treeLayout->setContentsMargins(2, 2, 2, 2);
    catalogueTree = named(new CatalogueTreeWidget(treeTab), "catalogueTree", QStringLiteral("目录"));
    catalogueTree->setFont(songFont(15));
    setTextColour(catalogueTree, Qt::black);
    treeLayout->addWidget(catalogueTree);
    sideTabs->addTab(treeTab, QStringLiteral("目录"));
    bookmarkPanel = named(new CatalogueBookmarkPanel(m_databases), "bookmarkPanel", QStringLiteral("书签"));
    sideTabs->addTab(bookmarkPanel, QStringLiteral("书签"));
    searchPanel = named(new CatalogueSearchPanel(m_catalogue), "searchPanel", QStringLiteral("查找"));
    sideTabs->addTab(searchPanel, QStringLiteral("查找"));
    sideTabs->setCurrentWidget(treeTab);

    // Right: the drug on display.
    drugPane = new DrugPane(m_databases, pageSplitter);
    drugPane->setSelectedDrug([this] { return selectedDrugInTree(); });
    pageSplitter->setStretchFactor(0, 0);
    pageSplitter->setStretchFactor(1, 1);
    pageSplitter->setSizes({289, 700});

    treeCommands = new CatalogueTreeCommands(
        m_databases, m_catalogue, catalogueTree, [this] { showTreeTab(); }, this);

    connect(catalogueTree, &QTreeWidget::currentItemChanged, this, &CataloguePage::onTreeSelection);
    connect(treeCommands, &CatalogueTreeCommands::nodesRemoved, drugPane, &DrugPane::forgetDrugs);
    connect(treeCommands, &CatalogueTreeCommands::bookmarkRequested, bookmarkPanel,
            &CatalogueBookmarkPanel::addBookmark);
    connect(searchPanel, &CatalogueSearchPanel::bookmarkRequested, bookmarkPanel, &CatalogueBookmarkPanel::addBookmark);
    connect(bookmarkPanel, &CatalogueBookmarkPanel::drugChosen, drugPane, &DrugPane::showDrug);
    connect(searchPanel, &CatalogueSearchPanel::drugChosen, drugPane, &DrugPane::showDrug);
    connect(bookmarkPanel, &CatalogueBookmarkPanel::goToTreeRequested, this, &CataloguePage::goToTree);
    connect(searchPanel, &CatalogueSearchPanel::goToTreeRequested, this, &CataloguePage::goToTree);

    // Closing the user database (a restore puts another one in its place): an edited
    // description is saved first, and the editor lets go of its drug until the next one
    // is shown. Once the database is open again the catalogue is read again, so no
    // command acts on rows of the database that was replaced.
    connect(&m_databases, &AppDatabases::userDatabaseClosing, this, [this] {
        guard(
            "userDatabaseClosing", [&] { drugPane->releaseDatabase(); }, lcCatalogue());
        QTimer::singleShot(0, this, [this] {
            if (!m_databases.userDb.isOpen())
                return;
            searchPanel->clearResults();
            loadCatalogue();
        });
    });
}

CataloguePage::~CataloguePage()
{
    // The last chance for an edited description when the program ends.
    guard(
        "closeCataloguePage", [&] { (void)drugPane->commitDescription(false); }, lcCatalogue());
}

// ---- Loading and selection ----

void CataloguePage::loadCatalogue()
{
    guard(
        "loadCatalogue",
        [&] {
            bookmarkPanel->clear();
            m_catalogue = CatalogueTree();
            catalogueTree->fill(m_catalogue);
            CatalogueStore store(m_databases.userDb);
            Result<CatalogueTree> loaded = loadCatalogueTree(store);
            if (!loaded) {
                qCWarning(lcCatalogue).noquote() << "the catalogue cannot be read:" << loaded.reason();
                return;
            }
            m_catalogue = std::move(loaded).value();
            catalogueTree->fill(m_catalogue);
            for (int b : m_catalogue.bookmarks) {
                const CatalogueTree::Node &node = m_catalogue.nodes[static_cast<size_t>(b)];
                bookmarkPanel->addEntry(node.record, node.text);
            }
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
            if (!drugPane->commitDescription())
                return;
            CatalogueTreeItem *node = catalogueTree->node(current);
            if (node && node->isDrug())
                drugPane->showDrug(node->id());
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

qint64 CataloguePage::selectedDrugInTree()
{
    showTreeTab();
    CatalogueTreeItem *node = catalogueTree->currentNode();
    return node && node->isDrug() ? node->id() : 0;
}

void CataloguePage::goToTree(qint64 id)
{
    CatalogueTreeItem *node = catalogueTree->findNode(id);
    if (!node)
        return;
    showTreeTab();
    node->setExpanded(true);
    catalogueTree->setCurrentItem(node);
    catalogueTree->scrollToItem(node);
}

void CataloguePage::hideEvent(QHideEvent *event)
{
    // Another page comes to the front, or the window closes: keep what was typed.
    guard(
        "hideCataloguePage", [&] { (void)drugPane->commitDescription(); }, lcCatalogue());
    QWidget::hideEvent(event);
}

} // namespace qm
