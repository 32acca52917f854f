#pragma once

#include "editor/TableSpec.h"

#include <QFrame>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qm {

class ColorListBox;

// The small panel over the editor where a table is described before it is inserted:
// rows, columns, width ("默认" for the whole width), cell margin, colour and border
// style. It keeps its values between uses.
class TablePanel : public QFrame {
    Q_OBJECT
public:
    explicit TablePanel(QWidget *parent = nullptr);

    TableFields fields() const;

    QLineEdit *rowsEdit;
    QLineEdit *columnsEdit;
    QLineEdit *widthEdit;
    QLineEdit *marginEdit;
    ColorListBox *colorBox;
    QComboBox *styleBox;
    QPushButton *insertButton;
    QPushButton *cancelButton;

signals:
    void insertRequested();
};

} // namespace qm
