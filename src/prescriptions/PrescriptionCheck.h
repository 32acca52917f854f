#pragma once

#include "prescriptions/CheckRules.h"
#include "prescriptions/PrescriptionText.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qm {

// The rules a warning comes from, in the order the panel lists them.
enum class CheckRule { EighteenIncompatibilities, NineteenAntagonisms, Pregnancy, Overdose, Duplicate };

// 十八反, 十九畏, 妊娠, 超量, 重复.
QString checkRuleName(CheckRule rule);

struct CheckWarning {
    CheckRule rule;
    QString text;      // one sentence for the user, naming the drugs and doses
    QStringList drugs; // the drugs involved, as written with their doses
    QString source;    // where the rule comes from
};

struct CheckReport {
    QList<PrescribedDrug> drugs;
    QList<CheckWarning> warnings;
    // How the text was read where it may not be what the writer meant: a bare number read
    // as grams, a unit that was not read, a name the dictionary does not know.
    QStringList notes;
};

// Checks a prescription's text against the rules: 十八反 and 十九畏 pairs, drugs marked
// for pregnancy (always listed: a template is written for any patient), toxic herbs
// above their daily maximum, and duplicates (the same herb in two forms, the same
// western generic twice, a patent medicine with one of its own toxic ingredients).
CheckReport checkPrescription(const CheckRules &rules, const QString &body);

} // namespace qm
