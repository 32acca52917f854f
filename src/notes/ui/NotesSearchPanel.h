#pragma once

#include "core/Result.h"
#include "notes/NotesStore.h"

#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QListWidget;
class QMenu;
class QToolButton;

namespace qm {

// The notes page's search panel (the "搜索" tab): the field menu, the search box and the
// list of documents found. Protected documents are never listed; Enter or a double click
// on a result asks the page to show it in the tree.
class NotesSearchPanel : public QWidget {
    Q_OBJECT
public:
    // What a search asks of the store (the page makes sure what it searches is written).
    using Query = std::function<Result<QList<FoundDocument>>(SearchField, const QString &)>;

    NotesSearchPanel(Query query, QWidget *parent = nullptr);

    SearchField searchField() const;
    // Searches and lists what was found, or tells that nothing was.
    void runSearch(SearchField field, const QString &text);
    // The search the box holds, in the field the menu has checked.
    void runSearchFromBox();
    // Asks for the selected result to be shown in the tree.
    void locateSelectedResult();
    // Puts the focus in the search box with its text selected.
    void focusSearchBox();

    QToolButton *searchFieldButton;
    QComboBox *searchValueBox;
    QListWidget *resultList;

    // The search field menu.
    QMenu *searchFieldMenu;
    QAction *titleFieldAction;
    QAction *authorFieldAction;
    QAction *contentFieldAction;
    QAction *urlFieldAction;
    QAction *allFieldsAction;

signals:
    void statusMessage(const QString &text);
    void locateRequested(qint32 documentId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Query m_query;
};

} // namespace qm
