#pragma once

#include "catalogue/CatalogueTree.h"

#include <QWidget>

class QSplitter;
class QTabWidget;
class QTreeWidgetItem;

namespace qm {

class AppDatabases;
class CatalogueBookmarkPanel;
class CatalogueSearchPanel;
class CatalogueTreeCommands;
class CatalogueTreeWidget;
class DrugPane;

// "常用药品": the user's catalogue of directories and drugs. On the left the catalogue
// tree, the bookmarks and the keyword search; on the right the picture and the
// description of the drug on display. The page lays these out and wires them together;
// the tree's commands, the bookmarks, the search and the drug on display are each a
// part of their own, and the catalogue as shown is a CatalogueTree the page keeps.
class CataloguePage : public QWidget {
    Q_OBJECT
public:
    explicit CataloguePage(AppDatabases &databases, QWidget *parent = nullptr);
    ~CataloguePage() override;

    // Empties the tree and the bookmark list and loads the whole catalogue, each level
    // sorted: directories first, names in Chinese order.
    void loadCatalogue();
    // After the first load: opens the first and the second node in tree order.
    void expandOpeningNodes();
    // The page comes to the front: opens the first node.
    void activate();

    // Selects the first node with this ID in the tree, inside its opened directory, and
    // shows the drug (bookmarks, search results and the search over everything go there).
    void goToTree(qint64 id);

    // The catalogue as the tree shows it.
    const CatalogueTree &catalogue() const { return m_catalogue; }

    QSplitter *pageSplitter;
    QTabWidget *sideTabs;
    QWidget *treeTab;
    CatalogueTreeWidget *catalogueTree;
    CatalogueBookmarkPanel *bookmarkPanel;
    CatalogueSearchPanel *searchPanel;
    DrugPane *drugPane;
    CatalogueTreeCommands *treeCommands;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void onTreeSelection(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void expandSingle(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void showTreeTab();
    // The ID of the drug selected in the tree, after bringing the tree to the front; 0 when none.
    qint64 selectedDrugInTree();

    AppDatabases &m_databases;
    CatalogueTree m_catalogue;
};

} // namespace qm
