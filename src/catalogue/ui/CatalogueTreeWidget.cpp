#include "catalogue/ui/CatalogueTreeWidget.h"

#include "catalogue/CatalogueTree.h"
#include "catalogue/ui/CatalogueTreeItem.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>

namespace qm {

const QString CatalogueTreeWidget::mimeType = QStringLiteral("application/x-quilmedo-catalogue-node");

CatalogueTreeWidget::CatalogueTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setIndentation(19);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(false);
    setAutoScroll(true);
    setAutoScrollMargin(fontMetrics().height());
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        if (auto *n = node(item))
            n->updateIcon();
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        if (auto *n = node(item))
            n->updateIcon();
    });
}

std::vector<CatalogueTreeItem *> CatalogueTreeWidget::fill(const CatalogueTree &catalogue)
{
    const QSignalBlocker blocker(this);
    clear();
    // Items are made bottom-up and handed over a level at a time, which is much quicker
    // than adding them one by one.
    std::vector<CatalogueTreeItem *> items(catalogue.nodes.size(), nullptr);
    for (int n : catalogue.treeOrder()) {
        const CatalogueTree::Node &node = catalogue.nodes[static_cast<size_t>(n)];
        items[static_cast<size_t>(n)] = new CatalogueTreeItem(node.record, node.folder, node.text, n);
    }
    const auto itemsOf = [&](const std::vector<int> &nodes) {
        QList<QTreeWidgetItem *> list;
        list.reserve(static_cast<qsizetype>(nodes.size()));
        for (int n : nodes)
            list.append(items[static_cast<size_t>(n)]);
        return list;
    };
    for (size_t i = 0; i < catalogue.nodes.size(); ++i)
        if (items[i] && !catalogue.nodes[i].children.empty())
            items[i]->addChildren(itemsOf(catalogue.nodes[i].children));
    addTopLevelItems(itemsOf(catalogue.roots));
    return items;
}

CatalogueTreeItem *CatalogueTreeWidget::node(QTreeWidgetItem *item) const
{
    return item && item->type() == CatalogueTreeItem::itemType ? static_cast<CatalogueTreeItem *>(item) : nullptr;
}

CatalogueTreeItem *CatalogueTreeWidget::currentNode() const
{
    return node(currentItem());
}

CatalogueTreeItem *CatalogueTreeWidget::nodeAt(const QPoint &viewportPos) const
{
    return node(itemAt(viewportPos));
}

CatalogueTreeItem *CatalogueTreeWidget::findNode(qint64 id) const
{
    for (QTreeWidgetItemIterator it(const_cast<CatalogueTreeWidget *>(this)); *it; ++it) {
        CatalogueTreeItem *n = node(*it);
        if (n && n->id() == id)
            return n;
    }
    return nullptr;
}

QByteArray CatalogueTreeWidget::dragToken() const
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(reinterpret_cast<quintptr>(this), 16);
}

QMimeData *CatalogueTreeWidget::dragData(const CatalogueTreeItem *dragged) const
{
    auto *mime = new QMimeData;
    mime->setData(mimeType, dragToken() + ':' + QByteArray::number(dragged->id()));
    return mime;
}

bool CatalogueTreeWidget::canDrop(const CatalogueTreeItem *node, const CatalogueTreeItem *target)
{
    if (!node)
        return false;
    if (!target) // the top level takes directories only
        return !node->isDrug() && node->parent() != nullptr;
    if (target->isDrug() || target == node->parent())
        return false;
    return !node->contains(target);
}

void CatalogueTreeWidget::mousePressEvent(QMouseEvent *event)
{
    // A right-button press selects the node under the pointer before the menu opens;
    // on empty space the selection stays.
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        if (QTreeWidgetItem *item = itemAt(event->position().toPoint()))
            setCurrentItem(item);
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void CatalogueTreeWidget::startDrag(Qt::DropActions)
{
    CatalogueTreeItem *dragged = currentNode();
    if (!dragged)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(dragData(dragged));
    drag->setPixmap(dragged->icon(0).pixmap(16, 16));
    // The move is done by the drop; nothing is taken out of the model here afterwards.
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

bool CatalogueTreeWidget::dropTarget(const QMimeData *mime, const QPoint &viewportPos, CatalogueTreeItem **dragged,
                                     CatalogueTreeItem **target) const
{
    if (!mime || !mime->hasFormat(mimeType))
        return false;
    const QByteArray carried = mime->data(mimeType);
    const QByteArray token = QByteArray(dragToken() + ':');
    if (!carried.startsWith(token))
        return false;
    bool ok = false;
    const qint64 id = carried.mid(token.size()).toLongLong(&ok);
    if (!ok)
        return false;
    // The dragged node is the selected one; look it up by ID only if that changed.
    CatalogueTreeItem *n = currentNode();
    if (!n || n->id() != id)
        n = findNode(id);
    CatalogueTreeItem *t = nodeAt(viewportPos);
    if (!canDrop(n, t))
        return false;
    *dragged = n;
    *target = t;
    return true;
}

void CatalogueTreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(mimeType) &&
        event->mimeData()->data(mimeType).startsWith(QByteArray(dragToken() + ':'))) {
        setState(QAbstractItemView::DraggingState);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void CatalogueTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // The base class scrolls when the pointer nears the top or bottom edge.
    QTreeWidget::dragMoveEvent(event);
    // A collapsed directory under the pointer opens, so the node can go deeper.
    CatalogueTreeItem *under = nodeAt(event->position().toPoint());
    if (under && !under->isDrug() && !under->isExpanded() && under->childCount() > 0)
        under->setExpanded(true);
    CatalogueTreeItem *dragged = nullptr;
    CatalogueTreeItem *target = nullptr;
    if (dropTarget(event->mimeData(), event->position().toPoint(), &dragged, &target))
        event->acceptProposedAction();
    else
        event->ignore();
}

bool CatalogueTreeWidget::drop(const QMimeData *mime, const QPoint &viewportPos)
{
    CatalogueTreeItem *dragged = nullptr;
    CatalogueTreeItem *target = nullptr;
    if (!dropTarget(mime, viewportPos, &dragged, &target))
        return false;
    emit nodeDropped(dragged, target);
    return true;
}

void CatalogueTreeWidget::dropEvent(QDropEvent *event)
{
    setState(QAbstractItemView::NoState);
    stopAutoScroll();
    if (drop(event->mimeData(), event->position().toPoint())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace qm
