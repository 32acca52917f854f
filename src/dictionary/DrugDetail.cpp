#include "dictionary/DrugDetail.h"

#include <initializer_list>
#include <utility>

namespace qm {

namespace {

const QString crlf = QStringLiteral("\r\n");

struct Section {
    const char16_t *heading;
    bool ownLine;
    const QString DrugDetail::*box;
};

QString join(const DrugDetail &d, std::initializer_list<Section> sections)
{
    QString text;
    bool first = true;
    for (const Section &s : sections) {
        if (!first)
            text += crlf + crlf;
        first = false;
        text += QString::fromUtf16(s.heading);
        if (s.ownLine)
            text += crlf;
        text += d.*(s.box);
    }
    return text;
}

} // namespace

DrugDetail detailFromRow(DrugKind kind, const QString &entry, const ColumnReader &column)
{
    auto c = [&](const char *name) { return column(QString::fromLatin1(name)); };
    DrugDetail d;
    d.name = entry;
    switch (kind) {
    case DrugKind::Western:
        d.type = c("InstructionsType");
        d.specification = c("Specification");
        d.characters = c("Characters");
        d.ingredients = c("Ingredients");
        d.usage = c("PAT");
        d.pharmacokinetics = c("Pharmacokinetics");
        d.indications = c("Indications");
        d.dosage = c("DAA");
        d.adverseReactions = c("AdverseReactions");
        d.contraindications = c("Contraindications");
        d.cautions = c("Cautions");
        d.overdosage = c("Overdosage");
        d.pregnancy = c("PAN");
        d.pediatric = c("PediatricUse");
        d.geriatric = c("GeriatricUse");
        break;
    case DrugKind::Patent:
        d.type = c("InstructionsType");
        d.specification = c("Specification");
        d.characters = c("Characters");
        d.ingredients = c("Ingredients");
        d.usage = c("EffectsAndIndications");
        // A patent medicine's insert states functions and indications in one section;
        // the 适应症 box shows that section too, as the lookup window does.
        d.indications = c("EffectsAndIndications");
        d.dosage = c("DosageAndAdministration");
        d.adverseReactions = c("AdverseReactions");
        d.contraindications = c("Contraindications");
        d.cautions = c("Cautions");
        d.overdosage = c("Overdosage");
        break;
    case DrugKind::Herbal:
        d.type = c("GenericNamePaleoOrigin");
        d.characters = c("Effects");
        d.ingredients = c("ChemIngredients");
        d.usage = c("PropertiesAndFlavours");
        d.pharmacokinetics = c("PharmacologicalAction");
        d.indications = c("Indications");
        d.dosage = c("DosageAndAdministration");
        d.adverseReactions = c("AdverseReactions");
        d.cautions = c("Cautions");
        d.pregnancy = c("PaleoOriginAbstract");
        break;
    }
    d.specification = cleanSpecification(d.specification);
    return d;
}

QString cleanSpecification(QString text)
{
    text.remove(QLatin1Char(' '));
    if (text.contains(QLatin1String("<sub>"))) {
        text.remove(QStringLiteral("<sub>"));
        text.remove(QStringLiteral("</sub>"));
    }
    if (text.contains(crlf))
        text.remove(crlf);
    return text;
}

QString detailText(DrugKind kind, const DrugDetail &d)
{
    using D = DrugDetail;
    if (kind == DrugKind::Herbal) {
        // The herb's nature and flavour sit in the 作用用途 memo and its effects in the
        // 性状 edit: each is read under the heading that fits its content.
        return join(d, {
                           {u"【名称】", false, &D::name},
                           {u"【类型】", false, &D::type},
                           {u"【规格】", false, &D::specification},
                           {u"【性状】", false, &D::usage},
                           {u"【成份】", false, &D::ingredients},
                           {u"【作用用途】", true, &D::characters},
                           {u"【药物动力学】", true, &D::pharmacokinetics},
                           {u"【适应症】", true, &D::indications},
                           {u"【用法用量】", true, &D::dosage},
                           {u"【不良反应】", true, &D::adverseReactions},
                           {u"【注意事项】", true, &D::cautions},
                           {u"【哺乳期用药】", true, &D::pregnancy},
                       });
    }
    return join(d, {
                       {u"【名称】", false, &D::name},
                       {u"【类型】", false, &D::type},
                       {u"【规格】", false, &D::specification},
                       {u"【性状】", false, &D::characters},
                       {u"【成份】", false, &D::ingredients},
                       {u"【作用用途】", true, &D::usage},
                       {u"【药物动力学】", true, &D::pharmacokinetics},
                       {u"【适应症】", true, &D::indications},
                       {u"【用法用量】", true, &D::dosage},
                       {u"【不良反应】", true, &D::adverseReactions},
                       {u"【用药禁忌】", true, &D::contraindications},
                       {u"【注意事项】", true, &D::cautions},
                       {u"【哺乳期用药】", true, &D::pregnancy},
                       {u"【儿童用药】", true, &D::pediatric},
                       {u"【老人用药】", true, &D::geriatric},
                       {u"【用药过量】", true, &D::overdosage},
                   });
}

} // namespace qm
