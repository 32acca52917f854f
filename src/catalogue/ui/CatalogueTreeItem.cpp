#include "catalogue/ui/CatalogueTreeItem.h"

#include <QIcon>

namespace qm {

namespace {

const QIcon &nodeIcon(const char *name)
{
    // Made once per kind and shared by every node.
    static QIcon drug(QStringLiteral(":/catalogue/icons/drug.svg"));
    static QIcon folder(QStringLiteral(":/catalogue/icons/folder.svg"));
    static QIcon folderOpen(QStringLiteral(":/catalogue/icons/folder-open.svg"));
    if (qstrcmp(name, "drug") == 0)
        return drug;
    return qstrcmp(name, "open") == 0 ? folderOpen : folder;
}

} // namespace

CatalogueTreeItem::CatalogueTreeItem(CatalogueRecord nodeRecord, int nodeFolder, const QString &text, int treeNode)
    : QTreeWidgetItem(itemType), record(std::move(nodeRecord)), folder(nodeFolder), catalogueNode(treeNode)
{
    setText(0, text);
    updateIcon();
}

bool CatalogueTreeItem::contains(const QTreeWidgetItem *node) const
{
    for (const QTreeWidgetItem *p = node; p; p = p->parent())
        if (p == this)
            return true;
    return false;
}

void CatalogueTreeItem::updateIcon()
{
    setIcon(0, nodeIcon(isDrug() ? "drug" : (isExpanded() ? "open" : "closed")));
}

} // namespace qm
