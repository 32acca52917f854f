#include "prescriptions/PrescriptionCheck.h"

#include <algorithm>
#include <array>

namespace qm {

namespace {

enum class Kind { Unknown, Herb, Patent, Western };

struct Resolved {
    Kind kind = Kind::Unknown;
    QString name; // the entry or rule name the drug goes by
    QString base; // the herb or generic it counts as for pairs and duplicates
};

// Processing written before or after a herb's name: 炙甘草, 醋莪术, 大黄炭, 三七粉.
const QStringList processingPrefixes = {
    QStringLiteral("滑石粉炒"), QStringLiteral("蛤粉炒"), QStringLiteral("麸炒"), QStringLiteral("土炒"),
    QStringLiteral("米炒"),     QStringLiteral("砂烫"),   QStringLiteral("蜜炙"), QStringLiteral("酒炙"),
    QStringLiteral("醋炙"),     QStringLiteral("盐炙"),   QStringLiteral("姜炙"), QStringLiteral("炒焦"),
    QStringLiteral("酒制"),     QStringLiteral("醋制"),   QStringLiteral("盐制"), QStringLiteral("姜制"),
    QStringLiteral("酒洗"),     QStringLiteral("生"),     QStringLiteral("炒"),   QStringLiteral("焦"),
    QStringLiteral("炙"),       QStringLiteral("蜜"),     QStringLiteral("酒"),   QStringLiteral("醋"),
    QStringLiteral("盐"),       QStringLiteral("姜"),     QStringLiteral("煅"),   QStringLiteral("制"),
    QStringLiteral("炮"),       QStringLiteral("净"),     QStringLiteral("鲜"),   QStringLiteral("熟"),
    QStringLiteral("烫"),
};
const QStringList processingSuffixes = {QStringLiteral("炭"), QStringLiteral("粉"), QStringLiteral("末"),
                                        QStringLiteral("片"), QStringLiteral("丝"), QStringLiteral("块")};

QString baseOf(const CheckRules &rules, const QString &name)
{
    const auto it = rules.aliases.constFind(name);
    return it != rules.aliases.cend() && it->processedForm ? it->name : name;
}

bool resolveHerb(const CheckRules &rules, const QString &name, Resolved *out)
{
    const auto it = rules.aliases.constFind(name);
    if (it != rules.aliases.cend()) {
        out->kind = Kind::Herb;
        if (it->processedForm) {
            // A form with an entry of its own (法半夏) keeps its own entry's rules.
            out->name = rules.herbEntries.contains(name) ? name : it->name;
            out->base = it->name;
        } else {
            out->name = it->name;
            out->base = baseOf(rules, it->name);
        }
        return true;
    }
    if (rules.herbNames.contains(name)) {
        out->kind = Kind::Herb;
        out->name = name;
        out->base = baseOf(rules, name);
        return true;
    }
    return false;
}

QString withoutPrefix(const QString &name)
{
    for (const QString &p : processingPrefixes)
        if (name.startsWith(p) && name.size() >= p.size() + 2)
            return name.mid(p.size());
    return QString();
}

QString withoutSuffix(const QString &name)
{
    for (const QString &s : processingSuffixes)
        if (name.endsWith(s) && name.size() >= s.size() + 2)
            return name.left(name.size() - s.size());
    return QString();
}

Resolved resolve(const CheckRules &rules, const QString &written)
{
    Resolved r;
    if (resolveHerb(rules, written, &r))
        return r;
    if (rules.patentNames.contains(written))
        return {Kind::Patent, written, written};
    if (rules.westernNames.contains(written))
        return {Kind::Western, written, westernCore(written)};
    const QString core = westernCore(written);
    const auto western = rules.westernByCore.constFind(core);
    if (western != rules.westernByCore.cend())
        return {Kind::Western, western.value(), core};
    const QString noPrefix = withoutPrefix(written);
    for (const QString &candidate :
         {withoutSuffix(written), noPrefix, withoutSuffix(noPrefix), withoutPrefix(noPrefix)})
        if (!candidate.isEmpty() && resolveHerb(rules, candidate, &r))
            return r;
    return {Kind::Unknown, written, written};
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString listed(const QList<PrescribedDrug> &drugs, const QList<int> &which)
{
    QStringList parts;
    for (int i : which)
        parts << drugs[i].display();
    return parts.join(QStringLiteral("、"));
}

QStringList displays(const QList<PrescribedDrug> &drugs, const QList<int> &which)
{
    QStringList parts;
    for (int i : which)
        parts << drugs[i].display();
    return parts;
}

QString duplicateKey(const Resolved &r)
{
    switch (r.kind) {
    case Kind::Herb:
        return QStringLiteral("中药:") + r.base;
    case Kind::Western:
        return QStringLiteral("化学药品:") + r.base;
    case Kind::Patent:
        return QStringLiteral("中成药:") + r.base;
    case Kind::Unknown:
        break;
    }
    return QString();
}

} // namespace

QString checkRuleName(CheckRule rule)
{
    switch (rule) {
    case CheckRule::EighteenIncompatibilities:
        return QStringLiteral("十八反");
    case CheckRule::NineteenAntagonisms:
        return QStringLiteral("十九畏");
    case CheckRule::Pregnancy:
        return QStringLiteral("妊娠");
    case CheckRule::Overdose:
        return QStringLiteral("超量");
    case CheckRule::Duplicate:
        return QStringLiteral("重复");
    }
    return QString();
}

CheckReport checkPrescription(const CheckRules &rules, const QString &body)
{
    CheckReport report;
    const PrescriptionText text = readPrescription(body, [&](QStringView name) { return rules.isKnownName(name); });
    report.drugs = text.drugs;
    const QList<PrescribedDrug> &drugs = report.drugs;

    QList<Resolved> resolved;
    resolved.reserve(drugs.size());
    QList<int> counted; // the drugs the rules look at
    for (int i = 0; i < drugs.size(); ++i) {
        const PrescribedDrug &d = drugs[i];
        resolved.append(resolve(rules, d.name));
        if (resolved[i].kind == Kind::Unknown) {
            // A word without a dose is most likely an instruction (水煎服); one with a dose is a drug
            // the rules do not know, and the writer should know it was not checked.
            if (!d.amountText.isEmpty())
                report.notes << d.display() + QStringLiteral("：词典和审查规则中没有这个药名，未审查。");
            continue;
        }
        counted.append(i);
        if (d.bareNumber)
            report.notes << d.display() + QStringLiteral("：未写单位，按 ") + number(d.grams) +
                                QStringLiteral(" g 计。");
        if (!d.unreadUnit.isEmpty())
            report.notes << d.display() + QStringLiteral("：单位“") + d.unreadUnit +
                                QStringLiteral("”不能换算为克，未按剂量审查。");
    }

    // 十八反 and 十九畏: a pair warns when both its sides are prescribed.
    QHash<int, std::array<QList<int>, 2>> sides;
    QHash<int, QStringList> memberNotes;
    for (int i : std::as_const(counted)) {
        const Resolved &r = resolved[i];
        if (r.kind != Kind::Herb)
            continue;
        QStringList keys{r.name};
        if (r.base != r.name)
            keys << r.base;
        for (const QString &key : std::as_const(keys)) {
            const auto it = rules.members.constFind(key);
            if (it == rules.members.cend())
                continue;
            for (const CheckRules::Member &m : it.value()) {
                QList<int> &side = sides[m.pair][m.side == 2 ? 1 : 0];
                if (!side.contains(i))
                    side.append(i);
                if (!m.note.isEmpty())
                    memberNotes[m.pair] << drugs[i].name + QStringLiteral("：") + m.note;
            }
        }
    }
    for (int p = 0; p < rules.pairs.size(); ++p) {
        const auto it = sides.constFind(p);
        if (it == sides.cend() || it.value()[0].isEmpty() || it.value()[1].isEmpty())
            continue;
        const CheckRules::Pair &pair = rules.pairs[p];
        const bool eighteen = pair.rule == QStringLiteral("十八反");
        QString sentence = listed(drugs, it.value()[0]) + QStringLiteral(" 与 ") + listed(drugs, it.value()[1]) +
                           QStringLiteral(" 同用，犯") + pair.rule + QStringLiteral("（") + pair.sideA +
                           (eighteen ? QStringLiteral("反") : QStringLiteral("畏")) + pair.sideB +
                           QStringLiteral("）。");
        const QStringList notes = memberNotes.value(p);
        if (!notes.isEmpty())
            sentence += notes.join(QStringLiteral("；")) + QStringLiteral("。");
        report.warnings.append({eighteen ? CheckRule::EighteenIncompatibilities : CheckRule::NineteenAntagonisms,
                                sentence, displays(drugs, it.value()[0]) + displays(drugs, it.value()[1]),
                                pair.source});
    }

    // Pregnancy: every marked drug, worded for a pregnant patient.
    for (int i : std::as_const(counted)) {
        const Resolved &r = resolved[i];
        auto it = rules.pregnancy.constFind(r.name);
        if (it == rules.pregnancy.cend() && r.kind == Kind::Herb && !rules.herbEntries.contains(r.name))
            it = rules.pregnancy.constFind(r.base);
        if (it == rules.pregnancy.cend())
            continue;
        report.warnings.append({CheckRule::Pregnancy,
                                QStringLiteral("用于孕妇时：") + drugs[i].display() + QStringLiteral(" 为孕妇") +
                                    it->level + QStringLiteral("药（“") + it->wording + QStringLiteral("”）。"),
                                {drugs[i].display()},
                                it->source});
    }

    // Dose: the day's amount of each toxic herb against its maximum.
    QStringList order;
    QHash<QString, QList<int>> byName;
    for (int i : std::as_const(counted)) {
        if (resolved[i].kind != Kind::Herb || !drugs[i].doseRead)
            continue;
        if (!byName.contains(resolved[i].name))
            order << resolved[i].name;
        byName[resolved[i].name].append(i);
    }
    for (const QString &name : std::as_const(order)) {
        const QList<int> &lines = byName[name];
        auto limit = rules.doses.constFind(name);
        if (limit == rules.doses.cend() && !rules.herbEntries.contains(name))
            limit = rules.doses.constFind(resolved[lines.first()].base);
        if (limit == rules.doses.cend())
            continue;
        bool powder = text.powderOrPill;
        double total = 0;
        for (int i : lines) {
            total += drugs[i].grams;
            powder = powder || drugs[i].takenAsPowder();
        }
        if (powder && limit->powderMaxGrams < 0)
            continue; // no daily maximum stated for 散/丸/冲服
        const double max = powder ? limit->powderMaxGrams : limit->maxGrams;
        const QString &rangeText = powder ? limit->powderText : limit->maxText;
        if (total <= max + 1e-9)
            continue;
        QString sentence = listed(drugs, lines);
        if (lines.size() > 1)
            sentence += QStringLiteral(" 合计 ") + number(total) + QStringLiteral("g");
        sentence += QStringLiteral(" 超过一日最大量 ") + number(max) + QStringLiteral("g（") + name + limit->toxicity +
                    QStringLiteral("；") + rangeText + QStringLiteral("）。");
        report.warnings.append({CheckRule::Overdose, sentence, displays(drugs, lines), limit->source});
    }

    // Duplicates: one herb in two forms, one generic twice, one patent medicine twice.
    QStringList keyOrder;
    QHash<QString, QList<int>> byKey;
    for (int i : std::as_const(counted)) {
        const QString key = duplicateKey(resolved[i]);
        if (!byKey.contains(key))
            keyOrder << key;
        byKey[key].append(i);
    }
    for (const QString &key : std::as_const(keyOrder)) {
        const QList<int> &same = byKey[key];
        if (same.size() < 2)
            continue;
        const Resolved &r = resolved[same.first()];
        const QString what = r.kind == Kind::Herb ? QStringLiteral("同一味药") : QStringLiteral("同一药品");
        report.warnings.append({CheckRule::Duplicate,
                                listed(drugs, same) + QStringLiteral(" 为") + what + QStringLiteral("（") + r.base +
                                    QStringLiteral("），重复开具。"),
                                displays(drugs, same),
                                QStringLiteral("《中国药典》2020年版一部（炮制品与其原药材同列一药）；本词典条目")});
    }
    // A patent medicine with a toxic ingredient of its own prescribed beside it.
    for (int p : std::as_const(counted)) {
        if (resolved[p].kind != Kind::Patent)
            continue;
        for (const QString &ingredient : rules.patentIngredients.value(resolved[p].name)) {
            const QString key = duplicateKey(resolve(rules, ingredient));
            for (int j : byKey.value(key)) {
                if (j == p)
                    continue;
                report.warnings.append({CheckRule::Duplicate,
                                        drugs[p].display() + QStringLiteral(" 含") + ingredient +
                                            QStringLiteral("，与 ") + drugs[j].display() +
                                            QStringLiteral(" 同用，成分重复。"),
                                        {drugs[p].display(), drugs[j].display()},
                                        QStringLiteral("本词典条目【成份】")});
            }
        }
    }

    std::stable_sort(report.warnings.begin(), report.warnings.end(),
                     [](const CheckWarning &a, const CheckWarning &b) { return a.rule < b.rule; });
    return report;
}

} // namespace qm
