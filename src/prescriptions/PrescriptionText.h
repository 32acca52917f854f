#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

namespace qm {

// One drug as a prescription's text names it, with the dose written beside it.
struct PrescribedDrug {
    QString name;       // as written, without its dose: "制川乌", "阿莫西林胶囊"
    QString amountText; // the dose as written ("9克", "6", "5枚"), empty when none
    double grams = 0;   // the dose in grams, when it was read
    bool doseRead = false;
    bool bareNumber = false; // a number without a unit, read as grams
    QString unreadUnit;      // a unit that does not convert to grams (枚, 片, 条 …)
    QString usage;           // what is written with it: 先煎, 冲服, tid …
    int line = 1;            // line of the text, from 1

    // "附子 30g", or the name alone when no dose was written.
    QString display() const;
    // Whether the drug is taken as a powder or pill (冲服, 吞服, 研末 …) by its own note.
    bool takenAsPowder() const;
};

struct PrescriptionText {
    QList<PrescribedDrug> drugs;
    // The text says the whole prescription is made into a powder or pills (为散, 为末,
    // 为丸, 冲服 …): the decoction ranges of the dose rule do not apply.
    bool powderOrPill = false;
};

// Reads the drugs and doses of a prescription as users write them: "附子 30g",
// "制川乌9克", "当归10g 川芎6g" on one line, "阿莫西林胶囊 0.5g tid", full-width digits,
// units g/克/mg/毫克/kg/千克 and 钱 (3 g), a bare number as grams. Words with a count
// unit of their own (每日1剂, 分2次) are instructions, not drugs. isKnownName, when given,
// tells a drug name from a unit that begins it ("6片姜黄" is 片姜黄, not 6 片).
PrescriptionText readPrescription(const QString &body, const std::function<bool(QStringView)> &isKnownName = nullptr);

} // namespace qm
