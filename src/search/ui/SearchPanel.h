#pragma once

#include "search/GlobalSearch.h"

#include <QFrame>
#include <QTimer>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace qm {

class Database;

// The one search over everything: a field for the header and the panel of results that
// opens under it. Results come as the user types (after a short pause), grouped under
// 药品字典, 常用药品, 用药笔记 and 处方模版, each with its name, where it lives and a piece
// of its text with the match marked. Up and Down move through the results while the
// focus stays in the field; Enter (or a double click) opens one, Esc closes the panel.
//
// The panel only finds things; what opening means is the main window's business, told
// through openRequested.
class SearchPanel : public QFrame {
    Q_OBJECT
public:
    SearchPanel(Database *dictionary, Database *user, QWidget *parent);

    // The field to put into the header; its key presses drive the panel.
    QLineEdit *field() const { return m_field; }
    QTreeWidget *resultsTree() const { return m_results; }
    QLabel *statusLabel() const { return m_status; }

    // Puts the focus into the field with its text selected (Ctrl+K).
    void activate();
    // Searches at once for what the field holds (the pause after typing is skipped).
    void searchNow();
    // Makes sure data.db has its index (a store from elsewhere gets one) and brings it up
    // to date in the background, a step at a time, showing how far it is while the panel
    // is open. Safe to call at any time; the main window calls it once data.db is open.
    void keepIndexUpToDate();
    bool isIndexing() const { return m_indexing; }

signals:
    // The user chose a result; typed is what was searched for, to be shown selected.
    void openRequested(const qm::SearchHit &hit, const QString &typed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showResults(const QList<SearchHit> &hits);
    void moveSelection(int step);
    void openItem(QTreeWidgetItem *item);
    void close();
    void placeUnderField();
    void catchUpStep();

    QLineEdit *m_field;
    QLabel *m_status;
    QTreeWidget *m_results;
    QTimer m_pause;
    GlobalSearch m_search;
    Database *m_user;
    QList<SearchHit> m_hits;
    Database *m_dictionary = nullptr;
    bool m_indexing = false;
    int m_indexTotal = 0;
};

} // namespace qm

Q_DECLARE_METATYPE(qm::SearchHit)
