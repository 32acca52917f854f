#pragma once

#include "catalogue/CatalogueNodeData.h"

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace qm {

struct CatalogueTree;

// "查找": the keyword search over the catalogue. It lists the drugs of the catalogue whose
// names contain the keyword (or whose pinyin initials do), in tree order. An entry shows
// its drug when it is selected; a double click or "转到目录" asks for it in the tree, and
// "添加到书签" asks for a bookmark.
class CatalogueSearchPanel : public QWidget {
    Q_OBJECT
public:
    // catalogue is the page's: the search reads it as it is at the time.
    explicit CatalogueSearchPanel(const CatalogueTree &catalogue, QWidget *parent = nullptr);

    // "查找" and Enter in the keyword field; an empty keyword does nothing.
    void search();
    void clearResults();
    // "转到目录" and "添加到书签" of the selected result.
    void goToTree();
    void bookmarkResult();

    QLabel *keywordLabel;
    QLineEdit *keywordEdit;
    QPushButton *searchButton;
    QListWidget *resultList;
    QMenu *resultMenu;
    QAction *resultGoToTreeAction;
    QAction *resultAddBookmarkAction;

    // The menu's states for a right click with or without an entry under the pointer.
    void updateMenu(bool entryUnderPointer);

signals:
    void drugChosen(qint64 id);
    void goToTreeRequested(qint64 id);
    void bookmarkRequested(const qm::CatalogueRecord &record, const QString &text);

private:
    const CatalogueTree &m_catalogue;
};

} // namespace qm
