#pragma once

#include "catalogue/CatalogueNodeData.h"

#include <QWidget>

class QAction;
class QListWidget;
class QMenu;

namespace qm {

class AppDatabases;

// "书签": the bookmarked drugs, in load order and then in the order they were added. An
// entry shows its drug when it is selected; a double click or "转到目录" asks for it in the
// tree. Adding and removing a bookmark sets BMark in PData; a write that fails is reported
// and leaves the list as it was.
class CatalogueBookmarkPanel : public QWidget {
    Q_OBJECT
public:
    explicit CatalogueBookmarkPanel(AppDatabases &databases, QWidget *parent = nullptr);

    // An entry at the end, as the catalogue is loaded: nothing is written.
    void addEntry(const CatalogueRecord &record, const QString &text);
    void clear();

    // Bookmarks a drug: sets its BMark and adds an entry at the end (a drug bookmarked
    // twice stands twice). False, with the failure reported, when BMark could not be set.
    bool addBookmark(const CatalogueRecord &record, const QString &text);
    // "删除书签": the selected entry, after asking.
    void removeBookmark();
    // "全部删除": every entry, after asking; all or nothing.
    void removeAllBookmarks();
    // "转到目录": asks for the selected entry's drug in the tree.
    void goToTree();

    QListWidget *bookmarkList;
    QMenu *bookmarkMenu;
    QAction *removeBookmarkAction;
    QAction *removeAllBookmarksAction;
    QAction *bookmarkGoToTreeAction;

    // The menu's states for a right click with or without an entry under the pointer.
    void updateMenu(bool entryUnderPointer);

signals:
    void drugChosen(qint64 id);
    void goToTreeRequested(qint64 id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppDatabases &m_databases;
};

} // namespace qm
