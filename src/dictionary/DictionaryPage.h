#pragma once

#include "DrugDetail.h"
#include "DrugKind.h"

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
class QTabWidget;
class QTextEdit;
class QTreeWidget;

namespace qm {
class Database;
}

// The drug dictionary page: a search group and two category trees with a drug list on
// the left, the chosen drug's insert on five tabs on the right. It reads qmedo.db through
// DataModule1->FDConnection2.
class DictionaryPage : public QWidget {
    Q_OBJECT
public:
    explicit DictionaryPage(QWidget *parent = nullptr);

    // Runs when the page is brought to the front: builds each tree that has no nodes yet.
    void activate();

    qm::DrugKind drugKind() const;

    // Handlers.
    void sBitBtn7Click();
    void sTreeView1Change();
    void sTreeView2Change();
    void sListBox1Click();
    void sRadioButtonClick();
    void N7Click();
    void sEdit1Click();
    void memoDblClick(QPlainTextEdit *memo);

    // Tree building (also used on activation).
    void buildWesternTree();
    void buildPatentTree(const QString &rootCode);

    // Search group.
    QGroupBox *sGroupBox1;
    QRadioButton *sRadioButton1; // 化学药品
    QRadioButton *sRadioButton3; // 中成药
    QRadioButton *sRadioButton2; // 中药
    QLineEdit *sEdit1;
    QPushButton *sBitBtn7;

    // Trees and list.
    QTabWidget *sPageControl3;
    QWidget *sTabSheet10;
    QWidget *sTabSheet13;
    QWidget *sTabSheet11;
    QTreeWidget *sTreeView1;
    QTreeWidget *sTreeView2;
    QListWidget *sListBox1;
    QMenu *PopupMenu3;
    QAction *N7;

    // Details.
    QTabWidget *sPageControl2;
    QTextEdit *RichEdit1;
    QLineEdit *sEdit2;
    QLineEdit *sEdit3;
    QLineEdit *sEdit4;
    QLineEdit *sEdit5;
    QPlainTextEdit *sMemo1;
    QPlainTextEdit *sMemo2;
    QPlainTextEdit *sMemo3;
    QPlainTextEdit *sMemo4;
    QPlainTextEdit *sMemo5;
    QPlainTextEdit *sMemo6;
    QPlainTextEdit *sMemo7;
    QPlainTextEdit *sMemo8;
    QPlainTextEdit *sMemo9;
    QPlainTextEdit *sMemo10;
    QPlainTextEdit *sMemo11;
    QPlainTextEdit *sMemo12;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLeftColumn();
    void buildDetailTabs();
    QPlainTextEdit *memo(const char *name, const QString &label);
    void chooseCategory(QTreeWidget *tree);
    void showDetail(qm::DrugKind kind, const qm::DrugDetail &detail);
    static qm::Database &dictionary();

    QList<QPlainTextEdit *> m_memos;
};
