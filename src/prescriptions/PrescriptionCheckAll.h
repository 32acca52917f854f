#pragma once

#include "core/Result.h"
#include "prescriptions/PrescriptionCheck.h"

#include <QList>
#include <QString>

#include <atomic>

namespace qm {

// A template that has warnings.
struct TemplateCheck {
    qint64 id = 0;
    QString name;
    QString diagnosis;
    QList<CheckWarning> warnings;
};

// Shared between the checking thread and the window that shows its progress.
struct CheckProgress {
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    std::atomic<bool> cancelled{false};
};

struct CheckAllResult {
    int checked = 0;
    bool cancelled = false;
    QList<TemplateCheck> withWarnings;
};

// Checks every template of the user database at userDbPath, read on a connection of its
// own (it runs off the GUI thread), and answers with those that have warnings, in id
// order. Counts progress as it goes; stops early when progress.cancelled is set.
Result<CheckAllResult> checkAllTemplates(const QString &userDbPath, const CheckRules &rules, CheckProgress &progress);

// The rules of a template's warnings, each once, in the panel's order: "十八反、妊娠".
QString warningRules(const QList<CheckWarning> &warnings);

} // namespace qm
