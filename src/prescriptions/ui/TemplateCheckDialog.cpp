#include "prescriptions/ui/TemplateCheckDialog.h"

#include "prescriptions/ui/PrescriptionCheckPanel.h"
#include "ui/Accessibility.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TemplateCheckDialog::TemplateCheckDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TemplateCheckDialog"));
    setWindowTitle(QStringLiteral("有审查提示的处方模版"));
    resize(760, 480);
    auto *layout = new QVBoxLayout(this);

    summaryLabel = qm::named(new QLabel(this), "summaryLabel");
    summaryLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(summaryLabel);

    resultTable = qm::named(new QTableWidget(0, 4, this), "resultTable", QStringLiteral("有审查提示的处方模版"));
    resultTable->setHorizontalHeaderLabels(
        {QStringLiteral("名称"), QStringLiteral("诊断"), QStringLiteral("规则"), QStringLiteral("提示")});
    resultTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultTable->setSelectionMode(QAbstractItemView::SingleSelection);
    resultTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultTable->verticalHeader()->hide();
    resultTable->horizontalHeader()->setStretchLastSection(true);
    resultTable->setColumnWidth(0, 120);
    resultTable->setColumnWidth(1, 120);
    resultTable->setColumnWidth(2, 110);
    resultTable->setWordWrap(true);
    resultTable->installEventFilter(this);
    connect(resultTable, &QTableWidget::cellDoubleClicked, this, [this] { openCurrent(); });
    layout->addWidget(resultTable, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    qm::named(buttons->button(QDialogButtonBox::Close), "closeButton", QStringLiteral("关闭"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TemplateCheckDialog::setResult(const qm::CheckAllResult &result)
{
    m_ids.clear();
    resultTable->setRowCount(0);
    for (const qm::TemplateCheck &t : result.withWarnings) {
        const int row = resultTable->rowCount();
        resultTable->insertRow(row);
        QStringList lines;
        for (const qm::CheckWarning &w : t.warnings)
            lines << PrescriptionCheckPanel::lineOf(w);
        resultTable->setItem(row, 0, new QTableWidgetItem(t.name));
        resultTable->setItem(row, 1, new QTableWidgetItem(t.diagnosis));
        resultTable->setItem(row, 2, new QTableWidgetItem(qm::warningRules(t.warnings)));
        auto *text = new QTableWidgetItem(lines.join(QLatin1Char('\n')));
        text->setToolTip(lines.join(QLatin1Char('\n')));
        resultTable->setItem(row, 3, text);
        m_ids.append(t.id);
    }
    resultTable->resizeRowsToContents();
    QString summary = QStringLiteral("共审查 %1 个处方模版，其中 %2 个有审查提示。")
                          .arg(result.checked)
                          .arg(result.withWarnings.size());
    if (result.cancelled)
        summary = QStringLiteral("审查已取消。") + summary;
    if (!result.withWarnings.isEmpty())
        summary += QStringLiteral("双击或按回车键打开模版。");
    summaryLabel->setText(summary);
    summaryLabel->setAccessibleName(summary);
}

void TemplateCheckDialog::openCurrent()
{
    const int row = resultTable->currentRow();
    if (row >= 0 && row < m_ids.size())
        emit templateChosen(m_ids[row]);
}

bool TemplateCheckDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == resultTable && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
