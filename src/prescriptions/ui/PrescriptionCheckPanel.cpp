#include "prescriptions/ui/PrescriptionCheckPanel.h"

#include "ui/Accessibility.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor noteColour(0x60, 0x60, 0x60);
const QColor pregnancyColour(0x9a, 0x5b, 0x00);
const QColor warningColour(0xb0, 0x1c, 0x1c);

} // namespace

PrescriptionCheckPanel::PrescriptionCheckPanel(QWidget *parent) : QWidget(parent)
{
    qm::named(this, "checkPanel", QStringLiteral("处方审查"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto *top = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("处方审查："), this);
    summaryLabel = qm::named(new QLabel(this), "checkSummary");
    summaryLabel->setTextFormat(Qt::PlainText);
    checkAllButton = qm::named(new QPushButton(QStringLiteral("审查全部模版"), this), "checkAllButton",
                               QStringLiteral("审查全部模版"));
    checkAllButton->setToolTip(QStringLiteral("列出所有有审查提示的处方模版"));
    top->addWidget(title);
    top->addWidget(summaryLabel, 1);
    top->addWidget(checkAllButton);
    layout->addLayout(top);

    warningList = qm::named(new QListWidget(this), "warningList", QStringLiteral("处方审查提示"));
    warningList->setWordWrap(true);
    warningList->setSelectionMode(QAbstractItemView::SingleSelection);
    warningList->setTextElideMode(Qt::ElideNone);
    qm::labelFor(title, warningList);
    warningList->setAccessibleName(QStringLiteral("处方审查提示"));
    layout->addWidget(warningList, 1);

    printWarningsBox = qm::named(new QCheckBox(QStringLiteral("打印处方笺时附上审查提示"), this), "printWarningsBox",
                                 QStringLiteral("打印处方笺时附上审查提示"));
    layout->addWidget(printWarningsBox);

    connect(printWarningsBox, &QCheckBox::toggled, this, &PrescriptionCheckPanel::printWarningsToggled);
    connect(checkAllButton, &QPushButton::clicked, this, &PrescriptionCheckPanel::checkAllRequested);
    display(m_report);
}

void PrescriptionCheckPanel::setRules(std::shared_ptr<const qm::CheckRules> rules)
{
    m_rules = std::move(rules);
    m_unavailable.clear();
}

void PrescriptionCheckPanel::setRulesUnavailable(const QString &reason)
{
    m_rules.reset();
    m_unavailable = reason;
    display(m_report);
}

void PrescriptionCheckPanel::check(const QString &body)
{
    m_report = m_rules ? qm::checkPrescription(*m_rules, body) : qm::CheckReport();
    display(m_report);
}

QString PrescriptionCheckPanel::lineOf(const qm::CheckWarning &warning)
{
    return QStringLiteral("【") + qm::checkRuleName(warning.rule) + QStringLiteral("】") + warning.text;
}

QStringList PrescriptionCheckPanel::lines() const
{
    QStringList out;
    for (int i = 0; i < warningList->count(); ++i)
        out << warningList->item(i)->text();
    return out;
}

void PrescriptionCheckPanel::display(const qm::CheckReport &report)
{
    warningList->clear();
    if (!m_rules && !m_unavailable.isEmpty()) {
        const QString text = QStringLiteral("审查规则不可用：") + m_unavailable;
        summaryLabel->setText(QStringLiteral("无法审查"));
        warningList->addItem(text);
        warningList->setAccessibleDescription(text);
        return;
    }
    for (const qm::CheckWarning &w : report.warnings) {
        auto *item = new QListWidgetItem(lineOf(w), warningList);
        item->setToolTip(QStringLiteral("依据：") + w.source);
        item->setForeground(w.rule == qm::CheckRule::Pregnancy ? pregnancyColour : warningColour);
    }
    for (const QString &note : report.notes) {
        auto *item = new QListWidgetItem(QStringLiteral("【说明】") + note, warningList);
        item->setForeground(noteColour);
    }
    QString summary;
    if (report.drugs.isEmpty())
        summary = QStringLiteral("处方中没有药品");
    else if (report.warnings.isEmpty())
        summary = QStringLiteral("未发现问题");
    else
        summary = QStringLiteral("%1 条提示").arg(report.warnings.size());
    summaryLabel->setText(summary);
    summaryLabel->setAccessibleName(QStringLiteral("处方审查结果：") + summary);
    warningList->setAccessibleDescription(QStringLiteral("处方审查结果：") + summary);
}
