#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qm {

// "添加分类": the name and the description (sort key) of a new category under a parent.
class NewCategoryDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewCategoryDialog(const QString &parentName, QWidget *parent = nullptr);

    QLineEdit *parentNameEdit;
    QLineEdit *categoryNameEdit;
    QLineEdit *categoryInfoEdit;
    QPushButton *okButton;
    QPushButton *cancelButton;

    // "确定": refuses an empty name, otherwise closes with the positive result.
    void confirm();
};

} // namespace qm
