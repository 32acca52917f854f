#include "catalogue/ui/CataloguePanelParts.h"

#include "catalogue/ui/CatalogueListItem.h"
#include "ui/Accessibility.h"
#include "ui/Skin.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

namespace qm {

QAction *menuAction(QMenu *menu, const char *name, const QString &caption, const QString &hint)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    return action;
}

QListWidget *makeEntryList(QWidget *parent, const char *name, const QString &caption)
{
    auto *list = named(new QListWidget(parent), name, caption);
    list->setFont(songFont(15));
    list->setToolTip(caption);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    return list;
}

CatalogueListItem *selectedEntry(const QListWidget *list)
{
    auto *entry = dynamic_cast<CatalogueListItem *>(list->currentItem());
    return entry && entry->isSelected() ? entry : nullptr;
}

void openMenuOnEntries(QListWidget *list, QMenu *menu, std::function<void(bool)> updateMenu)
{
    QObject::connect(list, &QWidget::customContextMenuRequested, menu,
                     [list, menu, updateMenu = std::move(updateMenu)](const QPoint &pos) {
                         QListWidgetItem *entry = list->itemAt(pos);
                         if (entry)
                             list->setCurrentItem(entry);
                         updateMenu(entry != nullptr);
                         menu->exec(list->viewport()->mapToGlobal(pos));
                     });
}

} // namespace qm
