#pragma once

#include <QString>

#include <functional>

class QAction;
class QListWidget;
class QMenu;
class QWidget;

namespace qm {

class CatalogueListItem;

// What the catalogue page's panels share: their menu items and their lists of drugs.

// A menu item named name with its caption and, when given, a hint as tool and status tip.
QAction *menuAction(QMenu *menu, const char *name, const QString &caption, const QString &hint = {});

// A list of drug entries (the bookmarks, the search results): one level, one entry
// selected at a time, names that cannot be edited in place, its own context menu.
QListWidget *makeEntryList(QWidget *parent, const char *name, const QString &caption);

// The list's current entry when it is selected; null otherwise.
CatalogueListItem *selectedEntry(const QListWidget *list);

// A right click on the list selects the entry under the pointer, if any, and opens menu
// after updateMenu has set its items for whether there is one.
void openMenuOnEntries(QListWidget *list, QMenu *menu, std::function<void(bool entryUnderPointer)> updateMenu);

} // namespace qm
