#include "prescriptions/PrescriptionCheckAll.h"

#include "data/Database.h"
#include "data/StoreCall.h"
#include "prescriptions/PrescriptionStore.h"

#include <QStringList>

namespace qm {

Result<CheckAllResult> checkAllTemplates(const QString &userDbPath, const CheckRules &rules, CheckProgress &progress)
{
    Database db;
    const Status opened = storeCall([&] { db.open(userDbPath, Database::Mode::ReadOnly); });
    if (!opened.ok())
        return opened.failure();
    const Result<QList<PrescriptionRow>> rows = PrescriptionStore(db).listWithBodies();
    if (!rows.ok())
        return rows.failure();
    CheckAllResult result;
    progress.total = static_cast<int>(rows->size());
    for (const PrescriptionRow &row : rows.value()) {
        if (progress.cancelled) {
            result.cancelled = true;
            break;
        }
        CheckReport report = checkPrescription(rules, row.chufang);
        if (!report.warnings.isEmpty())
            result.withWarnings.append({row.id, row.cfname, row.zhenduan, std::move(report.warnings)});
        ++result.checked;
        ++progress.done;
    }
    return result;
}

QString warningRules(const QList<CheckWarning> &warnings)
{
    QStringList names;
    for (const CheckWarning &w : warnings)
        if (!names.contains(checkRuleName(w.rule)))
            names << checkRuleName(w.rule);
    return names.join(QStringLiteral("、"));
}

} // namespace qm
