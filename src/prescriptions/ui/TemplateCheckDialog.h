#pragma once

#include "prescriptions/PrescriptionCheckAll.h"

#include <QDialog>

class QLabel;
class QTableWidget;

// The templates that have warnings, from "审查全部模版": name, diagnosis, the rules they
// break and the warnings themselves. Enter or a double click opens a template on the page.
class TemplateCheckDialog : public QDialog {
    Q_OBJECT
public:
    explicit TemplateCheckDialog(QWidget *parent = nullptr);

    void setResult(const qm::CheckAllResult &result);

    QLabel *summaryLabel;
    QTableWidget *resultTable;

    // Opens the template of the current row.
    void openCurrent();

signals:
    void templateChosen(qint64 id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<qint64> m_ids;
};
