#pragma once

#include "dictionary/DrugDetail.h"
#include "dictionary/DrugKind.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QTextEdit;
class QTreeWidget;

namespace qm {

class Database;

// The drug dictionary page: a search group and two category trees with a drug list on
// the left, the chosen drug's insert on five tabs on the right. It reads qmedo.db through
// DataModule1->dictionaryDb.
class DictionaryPage : public QWidget {
    Q_OBJECT
public:
    explicit DictionaryPage(qm::Database &dictionary, QWidget *parent = nullptr);

    // Runs when the page is brought to the front: builds each tree that has no nodes yet.
    void activate();

    qm::DrugKind drugKind() const;
    // Shows one drug's insert, its kind chosen (a result of the search over everything).
    void showDrug(qm::DrugKind kind, const QString &name);

    // Handlers.
    void search();
    void showWesternCategory();
    void showPatentCategory();
    void showSelectedDrug();
    void changeKind();
    void compactDictionary();
    void clearSearchPrompt();
    void showTextPopup(QPlainTextEdit *memo);

    // Tree building (also used on activation).
    // False when the tree could not be read (logged; the tree is tried again on the next
    // activation).
    bool buildWesternTree();
    bool buildPatentTree(const QString &rootCode);

    // Search group.
    QGroupBox *searchGroup;
    QRadioButton *westernRadio; // 化学药品
    QRadioButton *patentRadio;  // 中成药
    QRadioButton *herbalRadio;  // 中药
    QLineEdit *searchEdit;
    QPushButton *searchButton;

    // The left column and the details beside it; the user may widen the column.
    QSplitter *columnSplitter;

    // Trees and list.
    QTabWidget *browseTabs;
    QWidget *westernTab;
    QWidget *patentTab;
    QWidget *drugListTab;
    QTreeWidget *westernTree;
    QTreeWidget *patentTree;
    QListWidget *drugList;
    QMenu *treeMenu;
    QAction *compactAction;

    // Details.
    QTabWidget *detailTabs;
    QTextEdit *infoText;
    QLineEdit *nameEdit;
    QLineEdit *typeEdit;
    QLineEdit *charactersEdit;
    QLineEdit *specificationEdit;
    QPlainTextEdit *ingredientsText;
    QPlainTextEdit *usageText;
    QPlainTextEdit *pharmacokineticsText;
    QPlainTextEdit *indicationsText;
    QPlainTextEdit *dosageText;
    QPlainTextEdit *adverseReactionsText;
    QPlainTextEdit *contraindicationsText;
    QPlainTextEdit *cautionsText;
    QPlainTextEdit *pregnancyText;
    QPlainTextEdit *pediatricText;
    QPlainTextEdit *geriatricText;
    QPlainTextEdit *overdosageText;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLeftColumn();
    void buildDetailTabs();
    QPlainTextEdit *textBox(const char *name, const QString &label);
    void chooseCategory(QTreeWidget *tree);
    void showDetail(qm::DrugKind kind, const qm::DrugDetail &detail);
    qm::Database &dictionary() { return m_dictionary; }
    qm::Database &m_dictionary;

    QList<QPlainTextEdit *> m_texts;
};

} // namespace qm
