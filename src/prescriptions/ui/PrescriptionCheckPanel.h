#pragma once

#include "prescriptions/PrescriptionCheck.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// The check of the template on display: its warnings, each naming its rule (十八反, 十九畏,
// 妊娠, 超量, 重复) and the drugs and doses involved, then how the text was read. A
// template is written for any patient, so pregnancy warnings are always listed.
class PrescriptionCheckPanel : public QWidget {
    Q_OBJECT
public:
    explicit PrescriptionCheckPanel(QWidget *parent = nullptr);

    // The rules to check with; without them the panel says why.
    void setRules(std::shared_ptr<const qm::CheckRules> rules);
    void setRulesUnavailable(const QString &reason);
    bool hasRules() const { return m_rules != nullptr; }
    std::shared_ptr<const qm::CheckRules> rules() const { return m_rules; }

    // Checks this prescription text and lists what the check found.
    void check(const QString &body);
    const qm::CheckReport &report() const { return m_report; }
    // The lines the list shows, in order.
    QStringList lines() const;

    QLabel *summaryLabel;
    QListWidget *warningList;
    QCheckBox *printWarningsBox;
    QPushButton *checkAllButton;

    // One warning as the list and the printed sheet show it: "【十八反】甘草 6g 与 …".
    static QString lineOf(const qm::CheckWarning &warning);

signals:
    // "打印处方笺时附上审查提示" was switched.
    void printWarningsToggled(bool on);
    // "审查全部模版".
    void checkAllRequested();

private:
    void display(const qm::CheckReport &report);
    std::shared_ptr<const qm::CheckRules> m_rules;
    QString m_unavailable;
    qm::CheckReport m_report;
};
