#pragma once

#include "editor/DocumentSearch.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm {

// The modeless find dialog: what to find, whole word, match case, direction.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(QWidget *parent = nullptr);

    QString searchText() const;
    void setSearchText(const QString &text);
    SearchOptions options() const;

    QLineEdit *searchEdit;
    QCheckBox *wholeWordBox;
    QCheckBox *matchCaseBox;
    QRadioButton *upButton;
    QRadioButton *downButton;
    QPushButton *findNextButton;
    QPushButton *cancelButton;

signals:
    void findNextRequested();
};

} // namespace qm
