#include "catalogue/ui/CatalogueTreeCommands.h"

#include "catalogue/CatalogueLog.h"
#include "catalogue/CatalogueStore.h"
#include "catalogue/CatalogueTree.h"
#include "catalogue/PictureSizeRule.h"
#include "catalogue/ui/AddDrugDialog.h"
#include "catalogue/ui/CataloguePanelParts.h"
#include "catalogue/ui/CatalogueTreeItem.h"
#include "catalogue/ui/CatalogueTreeWidget.h"
#include "core/Guard.h"
#include "data/AppDatabases.h"
#include "ui/Accessibility.h"
#include "ui/FailureReport.h"
#include "ui/Prompts.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>

#include <memory>

namespace qm {

CatalogueTreeCommands::CatalogueTreeCommands(AppDatabases &databases, CatalogueTree &catalogue,
                                             CatalogueTreeWidget *tree, std::function<void()> showTree, QWidget *page)
    : QObject(page), m_databases(databases), m_catalogue(catalogue), m_tree(tree), m_showTree(std::move(showTree)),
      m_page(page)
{
    setObjectName(QStringLiteral("treeCommands"));
    treeMenu = named(new QMenu(m_tree), "treeMenu");
    treeMenu->setToolTipsVisible(true);
    newTopDirectoryAction = menuAction(treeMenu, "newTopDirectoryAction", QStringLiteral("新建目录"));
    newDirectoryAction = menuAction(treeMenu, "newDirectoryAction", QStringLiteral("新建分类"));
    newDrugAction = menuAction(treeMenu, "newDrugAction", QStringLiteral("新建药品"));
    treeMenu->addSeparator();
    renameAction = menuAction(treeMenu, "renameAction", QStringLiteral("重命名"), QStringLiteral("重命名"));
    deleteAction = menuAction(treeMenu, "deleteAction", QStringLiteral("删除药品"));
    addBookmarkAction =
        menuAction(treeMenu, "addBookmarkAction", QStringLiteral("添加书签"), QStringLiteral("添加到书签"));
    connect(newTopDirectoryAction, &QAction::triggered, this, &CatalogueTreeCommands::newTopDirectory);
    connect(newDirectoryAction, &QAction::triggered, this, &CatalogueTreeCommands::newDirectory);
    connect(newDrugAction, &QAction::triggered, this, &CatalogueTreeCommands::newDrug);
    connect(renameAction, &QAction::triggered, this, &CatalogueTreeCommands::renameNode);
    connect(deleteAction, &QAction::triggered, this, &CatalogueTreeCommands::deleteNode);
    connect(addBookmarkAction, &QAction::triggered, this, &CatalogueTreeCommands::addBookmark);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        updateTreeMenu();
        treeMenu->exec(m_tree->viewport()->mapToGlobal(pos));
    });
    connect(m_tree, &CatalogueTreeWidget::nodeDropped, this, &CatalogueTreeCommands::moveNode);
    m_tree->installEventFilter(this);
}

bool CatalogueTreeCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree && event->type() == QEvent::KeyPress && m_tree->currentItem()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F2) {
            renameNode();
            return true;
        }
        if (key == Qt::Key_Delete) {
            deleteNode();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CatalogueTreeCommands::updateTreeMenu()
{
    CatalogueTreeItem *node = m_tree->currentNode();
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

CatalogueTreeItem *CatalogueTreeCommands::addNode(CatalogueTreeItem *parent, qint64 id, int folder, const QString &text)
{
    CatalogueRecord record = makeCatalogueRecord(id, text);
    const int index = m_catalogue.add(parent ? parent->catalogueNode : -1, record, folder, text);
    auto *item = new CatalogueTreeItem(std::move(record), folder, text, index);
    if (parent)
        parent->addChild(item);
    else
        m_tree->addTopLevelItem(item);
    return item;
}

void CatalogueTreeCommands::createDirectory(CatalogueTreeItem *parent, const QString &prompt)
{
    QString typed;
    for (;;) {
        const InputResult answer = prompts().input(QStringLiteral("新建"), prompt, typed, false, m_page);
        if (!answer.accepted)
            return;
        const Result<qint64> id =
            CatalogueStore(m_databases.userDb).insertDirectory(parent ? parent->id() : 0, answer.text);
        if (id) {
            m_tree->setCurrentItem(addNode(parent, id.value(), CatalogueFolder::directory, answer.text));
            return;
        }
        // The name is offered again, to try once more or to cancel.
        reportFailure(QStringLiteral("目录“%1”没有建立。").arg(answer.text), id.failure(), m_page);
        typed = answer.text;
    }
}

void CatalogueTreeCommands::newTopDirectory()
{
    guard(
        "newTopDirectory",
        [&] {
            m_showTree();
            createDirectory(nullptr, QStringLiteral("根目录名称："));
        },
        lcCatalogue());
}

void CatalogueTreeCommands::newDirectory()
{
    guard(
        "newDirectory",
        [&] {
            m_showTree();
            CatalogueTreeItem *node = m_tree->currentNode();
            if (!node) {
                prompts().message(QStringLiteral("请选择一个目录,以便建立子目录!"), appTitle, MsgIcon::Information,
                                  MsgButton::Ok, m_page);
                return;
            }
            // Inside the selected directory, or beside the selected drug (a drug at the top
            // level, from data written elsewhere, gets a top-level directory beside it).
            createDirectory(node->isDrug() ? node->parentNode() : node, QStringLiteral("子目录名称："));
        },
        lcCatalogue());
}

void CatalogueTreeCommands::newDrug()
{
    guard(
        "newDrug",
        [&] {
            m_showTree();
            CatalogueTreeItem *node = m_tree->currentNode();
            if (node && node->isDrug())
                node = node->parentNode();
            if (!node) {
                prompts().message(QStringLiteral("必须先选择一个目录,以便添加图片!"), appTitle, MsgIcon::Critical,
                                  MsgButton::Ok, m_page);
                return;
            }
            if (m_tree->currentItem() != node)
                m_tree->setCurrentItem(node);
            CatalogueTreeItem *directory = node;

            // A fresh dialog for every drug. OK stores the drug while the dialog is still
            // open, so a refused write leaves everything typed in it.
            auto dialog = std::make_unique<AddDrugDialog>(m_page->window());
            qint64 id = 0;
            QString name;
            QString picturePath;
            bool pictureMissing = false;
            dialog->setSave([&] {
                name = dialog->drugName();
                picturePath = dialog->picturePath().trimmed();
                QString ext;
                QByteArray picture;
                pictureMissing = false;
                if (!picturePath.isEmpty()) {
                    QFile file(picturePath);
                    if (file.open(QIODevice::ReadOnly)) {
                        picture = file.readAll();
                        ext = storedPictureExtension(picturePath);
                    } else {
                        pictureMissing = true;
                    }
                }
                const Result<qint64> stored =
                    CatalogueStore(m_databases.userDb)
                        .insertDrug(directory->id(), name, ext, picture, dialog->description());
                if (!stored) {
                    reportFailure(QStringLiteral("药品“%1”没有添加。").arg(name), stored.failure(), dialog.get());
                    return false;
                }
                id = stored.value();
                return true;
            });
            if (dialog->exec() != QDialog::Accepted)
                return;
            dialog.reset();

            m_tree->setUpdatesEnabled(false);
            const auto resume = qScopeGuard([this] { m_tree->setUpdatesEnabled(true); });
            m_tree->setCurrentItem(addNode(directory, id, CatalogueFolder::drug, name));
            if (pictureMissing)
                prompts().message(QStringLiteral("无法读取图片文件：%1\n药品已添加，但没有图片。").arg(picturePath),
                                  appTitle, MsgIcon::Warning, MsgButton::Ok, m_page);
        },
        lcCatalogue());
}

void CatalogueTreeCommands::renameNode()
{
    guard(
        "renameNode",
        [&] {
            m_showTree();
            CatalogueTreeItem *node = m_tree->currentNode();
            if (!node)
                return;
            QString typed = node->text(0);
            for (;;) {
                const InputResult answer =
                    prompts().input(QStringLiteral("重命名"), QStringLiteral("输入新名称："), typed, false, m_page);
                if (!answer.accepted || answer.text.isEmpty())
                    return;
                if (answer.text == node->record->name)
                    return;
                const Result<bool> stored = CatalogueStore(m_databases.userDb).rename(node->id(), answer.text);
                if (stored) {
                    node->record->name = catalogueName(answer.text);
                    node->setText(0, answer.text);
                    m_catalogue.nodes[static_cast<size_t>(node->catalogueNode)].text = answer.text;
                    return;
                }
                // The new name is offered again, to try once more or to cancel.
                reportFailure(QStringLiteral("“%1”没有改名为“%2”。").arg(node->text(0), answer.text), stored.failure(),
                              m_page);
                typed = answer.text;
            }
        },
        lcCatalogue());
}

void CatalogueTreeCommands::deleteNode()
{
    guard(
        "deleteNode",
        [&] {
            m_showTree();
            CatalogueTreeItem *node = m_tree->currentNode();
            if (!node)
                return;
            const QString question =
                node->isDrug()
                    ? QStringLiteral("确认删除图片:") + node->text(0) + QStringLiteral("吗?")
                    : QStringLiteral("确认删除目录:") + node->text(0) + QStringLiteral("\r及以下的所有内容吗?");
            if (!confirmDeletion(question, appTitle, MsgIcon::Information, m_page))
                return;
            const Result<QList<qint64>> removed = CatalogueStore(m_databases.userDb).removeSubtree(node->id());
            if (!removed) {
                reportFailure(QStringLiteral("“%1”没有删除。").arg(node->text(0)), removed.failure(), m_page);
                return;
            }
            emit nodesRemoved(removed.value());

            // The selection moves to a neighbour first, as the tree would on its own, so the
            // node is not selected while it goes.
            if (m_tree->currentItem() == node) {
                QTreeWidgetItem *parent = node->parent();
                const int index = parent ? parent->indexOfChild(node) : m_tree->indexOfTopLevelItem(node);
                const int count = parent ? parent->childCount() : m_tree->topLevelItemCount();
                const auto sibling = [&](int i) { return parent ? parent->child(i) : m_tree->topLevelItem(i); };
                QTreeWidgetItem *next =
                    index + 1 < count ? sibling(index + 1) : (index > 0 ? sibling(index - 1) : parent);
                m_tree->setCurrentItem(next);
            }
            m_catalogue.remove(node->catalogueNode);
            delete node;
        },
        lcCatalogue());
}

void CatalogueTreeCommands::addBookmark()
{
    guard(
        "addBookmark",
        [&] {
            m_showTree();
            CatalogueTreeItem *node = m_tree->currentNode();
            if (!node || !node->isDrug())
                return;
            emit bookmarkRequested(node->record, node->text(0));
        },
        lcCatalogue());
}

void CatalogueTreeCommands::moveNode(CatalogueTreeItem *node, CatalogueTreeItem *target)
{
    guard(
        "moveNode",
        [&] {
            if (!CatalogueTreeWidget::canDrop(node, target))
                return;
            const Result<bool> stored =
                CatalogueStore(m_databases.userDb).setParent(node->id(), target ? target->id() : 0);
            if (!stored) {
                reportFailure(QStringLiteral("“%1”没有移动。").arg(node->text(0)), stored.failure(), m_page);
                return;
            }
            m_catalogue.move(node->catalogueNode, target ? target->catalogueNode : -1);
            // The node keeps its selection and the page what it shows: this is a move, not
            // a new selection.
            const bool wasCurrent = m_tree->currentItem() == node;
            const QSignalBlocker blocker(m_tree);
            if (QTreeWidgetItem *parent = node->parent())
                parent->takeChild(parent->indexOfChild(node));
            else
                m_tree->takeTopLevelItem(m_tree->indexOfTopLevelItem(node));
            if (target) {
                target->addChild(node);
                target->setExpanded(true);
            } else {
                m_tree->addTopLevelItem(node);
            }
            node->updateIcon();
            if (wasCurrent)
                m_tree->setCurrentItem(node);
            m_tree->scrollToItem(node);
        },
        lcCatalogue());
}

} // namespace qm
