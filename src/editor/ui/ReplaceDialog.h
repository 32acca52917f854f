#pragma once

#include "editor/DocumentSearch.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qm {

// The modeless replace dialog: what to find, what to put in its place, whole word, match
// case. It always searches downward.
class ReplaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReplaceDialog(QWidget *parent = nullptr);

    QString searchText() const;
    void setSearchText(const QString &text);
    QString replacementText() const;
    SearchOptions options() const;

    QLineEdit *searchEdit;
    QLineEdit *replacementEdit;
    QCheckBox *wholeWordBox;
    QCheckBox *matchCaseBox;
    QPushButton *findNextButton;
    QPushButton *replaceButton;
    QPushButton *replaceAllButton;
    QPushButton *cancelButton;

signals:
    void findNextRequested();
    void replaceRequested();
    void replaceAllRequested();
};

} // namespace qm
