#pragma once

#include <QWidget>

class QPlainTextEdit;

// The detail popup: one field of a drug's insert in a window of its own. Each popup is
// independent and lives until the user closes it.
class Tyaopin : public QWidget {
    Q_OBJECT
public:
    explicit Tyaopin(QWidget *parent = nullptr);

    void SetParam(const QString &YaoPinValue);

    QPlainTextEdit *Memo1;
};
