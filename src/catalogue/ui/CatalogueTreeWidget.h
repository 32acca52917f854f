#pragma once

#include <QTreeWidget>

#include <vector>

class QMimeData;

namespace qm {

class CatalogueTreeItem;
struct CatalogueTree;

// The catalogue tree. Besides showing the nodes it lets the user move a node by
// dragging it onto a directory (or a directory onto the empty space below the nodes, to
// the top level). A node is never dropped into its own subtree, onto a drug, or onto the
// directory it already sits in; the move itself is left to whoever handles nodeDropped.
class CatalogueTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    static const QString mimeType;

    explicit CatalogueTreeWidget(QWidget *parent = nullptr);

    // Empties the tree and shows the catalogue, without signals; the items by node position
    // (null for a node that is not in the tree).
    std::vector<CatalogueTreeItem *> fill(const CatalogueTree &catalogue);

    CatalogueTreeItem *node(QTreeWidgetItem *item) const;
    CatalogueTreeItem *currentNode() const;
    CatalogueTreeItem *nodeAt(const QPoint &viewportPos) const;
    // The first node with this ID in tree order (inside collapsed directories too).
    CatalogueTreeItem *findNode(qint64 id) const;

    // What a drag of node carries: the node's ID and which tree it came from, so a drop
    // from another window (another catalogue) is never taken for one of ours.
    QMimeData *dragData(const CatalogueTreeItem *node) const;

    // What a drop of mime at a viewport position would do: the node it moves and where to
    // (a null target is the top level). False when the drop is refused.
    bool dropTarget(const QMimeData *mime, const QPoint &viewportPos, CatalogueTreeItem **node,
                    CatalogueTreeItem **target) const;
    // Takes a drop: emits nodeDropped when it is allowed. False when it is refused.
    bool drop(const QMimeData *mime, const QPoint &viewportPos);

    // Whether node may be moved under target (a null target is the top level).
    static bool canDrop(const CatalogueTreeItem *node, const CatalogueTreeItem *target);

signals:
    void nodeDropped(qm::CatalogueTreeItem *node, qm::CatalogueTreeItem *target);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QByteArray dragToken() const;
};

} // namespace qm
