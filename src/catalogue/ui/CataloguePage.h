#pragma once

#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextEdit;
class QTreeWidgetItem;

namespace qm {
class AppDatabases;

class CatalogueListItem;
class CatalogueStore;
class CatalogueTreeItem;
class CatalogueTreeWidget;
class Database;
class PictureView;
struct DrugPicture;

// "常用药品": the user's catalogue of directories and drugs. On the left the catalogue
// tree, the bookmarks and the keyword search; on the right the picture and the
// description of the drug on display.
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

    // Shows a drug's picture and description (any unsaved description is saved first).
    void showDrug(qint64 id);
    // The drug whose description the editor holds; 0 when none.
    qint64 shownDrugId() const { return m_shownDrugId; }

    // Left side.
    QTabWidget *sideTabs;
    QWidget *treeTab;
    QWidget *bookmarkTab;
    QWidget *searchTab;
    CatalogueTreeWidget *catalogueTree;
    QListWidget *bookmarkList;
    QLabel *keywordLabel;
    QLineEdit *keywordEdit;
    QPushButton *searchButton;
    QListWidget *resultList;
    QSplitter *pageSplitter;
    // Right side.
    QSplitter *rightSplitter;
    PictureView *pictureView;
    QTextEdit *descriptionEdit;

    // The catalogue tree's menu.
    QMenu *treeMenu;
    QAction *newTopDirectoryAction;
    QAction *newDirectoryAction;
    QAction *newDrugAction;
    QAction *renameAction;
    QAction *deleteAction;
    QAction *addBookmarkAction;
    // The picture's menu.
    QMenu *pictureMenu;
    QAction *savePictureAction;
    QAction *changePictureAction;
    // The description's menu.
    QMenu *descriptionMenu;
    QAction *saveDescriptionAction;
    QAction *largerFontAction;
    QAction *smallerFontAction;
    QAction *copyAction;
    QAction *pasteAction;
    QAction *cutAction;
    QAction *undoAction;
    // The bookmark list's menu.
    QMenu *bookmarkMenu;
    QAction *removeBookmarkAction;
    QAction *removeAllBookmarksAction;
    QAction *bookmarkGoToTreeAction;
    // The search results' menu.
    QMenu *resultMenu;
    QAction *resultGoToTreeAction;
    QAction *resultAddBookmarkAction;

    // Menu states as they are when a menu opens.
    void updateTreeMenu();
    void updateBookmarkMenu(bool entryUnderPointer);
    void updateResultMenu(bool entryUnderPointer);
    void openMenuOnEntries(QListWidget *list, QMenu *menu, void (CataloguePage::*updateMenu)(bool));

    // Commands.
    void newTopDirectory();
    void newDirectory();
    void newDrug();
    void renameNode();
    void deleteNode();
    void addBookmark();
    void savePictureAs();
    void changePicture();
    void openPictureFullScreen();
    void saveDescription();
    void changeDescriptionFontSize(int deltaPoints);
    void removeBookmark();
    void removeAllBookmarks();
    void goToTreeFromBookmarks();
    void goToTreeFromResults();
    void bookmarkResult();
    void search();
    // Moves node under target (a directory; null for the top level) and stores its new parent.
    void moveNode(CatalogueTreeItem *node, CatalogueTreeItem *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Database &userDatabase();
    void buildLeft();
    void buildRight();
    void buildMenus();
    void onTreeSelection(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void expandSingle(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void showTreeTab();
    CatalogueTreeItem *selectedDrugInTree();
    // The picture of the drug chosen in the tree; none, with the message said, when it has none.
    std::optional<DrugPicture> selectedDrugPicture();
    void goToTree(QListWidget *list);
    void addBookmarkEntry(const CatalogueTreeItem *node);
    void addBookmarkEntry(const CatalogueListItem *entry);
    void showPicture(const QImage &image);
    // Saves an edited description. With tellUser, a failure is reported and false
    // returned, so the caller keeps the edit on screen.
    bool commitDescription(bool tellUser = true);
    void unbindDescription();
    // Inserts a new directory under parent (null: the top level) after asking its name.
    void createDirectory(CatalogueTreeItem *parent, const QString &prompt);

    AppDatabases &m_databases;
    qint64 m_shownDrugId = 0;
};

} // namespace qm
