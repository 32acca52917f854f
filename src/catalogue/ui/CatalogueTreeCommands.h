#pragma once

#include "catalogue/CatalogueNodeData.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace qm {

class AppDatabases;

class CatalogueTreeItem;
class CatalogueTreeWidget;
struct CatalogueTree;

// The commands that change the catalogue tree: its menu (新建目录, 新建分类, 新建药品,
// 重命名, 删除药品, 添加书签), F2 and Delete on the tree, and moving a node by dragging it.
// Each writes the tables first and changes the tree and the page's CatalogueTree only
// when the write is stored, so the tree always shows what is stored; a write that fails
// is reported, and what the user typed is offered again (the add-drug dialog stays open).
class CatalogueTreeCommands : public QObject {
    Q_OBJECT
public:
    // showTree brings the tree's tab to the front; page is the parent of the questions.
    CatalogueTreeCommands(AppDatabases &databases, CatalogueTree &catalogue, CatalogueTreeWidget *tree,
                          std::function<void()> showTree, QWidget *page);

    QMenu *treeMenu;
    QAction *newTopDirectoryAction;
    QAction *newDirectoryAction;
    QAction *newDrugAction;
    QAction *renameAction;
    QAction *deleteAction;
    QAction *addBookmarkAction;

    // The menu's states as it opens, for the node selected then.
    void updateTreeMenu();

    void newTopDirectory();
    void newDirectory();
    void newDrug();
    void renameNode();
    void deleteNode();
    void addBookmark();
    // Moves node under target (a directory; null for the top level) and stores its new parent.
    void moveNode(qm::CatalogueTreeItem *node, qm::CatalogueTreeItem *target);

signals:
    // 添加书签 on a drug of the tree.
    void bookmarkRequested(const qm::CatalogueRecord &record, const QString &text);
    // A delete took these nodes out of the tables.
    void nodesRemoved(const QList<qint64> &ids);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Inserts a new directory under parent (null: the top level) after asking its name.
    void createDirectory(CatalogueTreeItem *parent, const QString &prompt);
    // A node made while the program runs: at the end of parent's children (null: the top level).
    CatalogueTreeItem *addNode(CatalogueTreeItem *parent, qint64 id, int folder, const QString &text);

    AppDatabases &m_databases;
    CatalogueTree &m_catalogue;
    CatalogueTreeWidget *m_tree;
    std::function<void()> m_showTree;
    QWidget *m_page;
};

} // namespace qm
