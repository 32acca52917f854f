#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace qm {

// The detail popup: one field of a drug's insert in a window of its own. Each popup is
// independent and lives until the user closes it.
class DrugTextPopup : public QWidget {
    Q_OBJECT
public:
    explicit DrugTextPopup(QWidget *parent = nullptr);

    void showText(const QString &text);

    QPlainTextEdit *textView;
};

} // namespace qm
