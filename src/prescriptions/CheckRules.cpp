#include "prescriptions/CheckRules.h"

#include "data/Database.h"
#include "data/StoreCall.h"

namespace qm {

namespace {

const QStringList saltPrefixes = {
    QStringLiteral("注射用"), QStringLiteral("葡萄糖酸"), QStringLiteral("门冬氨酸"), QStringLiteral("氢溴酸"),
    QStringLiteral("枸橼酸"), QStringLiteral("马来酸"),   QStringLiteral("甲磺酸"),   QStringLiteral("苯磺酸"),
    QStringLiteral("酒石酸"), QStringLiteral("富马酸"),   QStringLiteral("琥珀酸"),   QStringLiteral("盐酸"),
    QStringLiteral("硫酸"),   QStringLiteral("磷酸"),     QStringLiteral("醋酸"),     QStringLiteral("乳酸"),
    QStringLiteral("硝酸"),   QStringLiteral("碳酸"),
};
// Longest first: 肠溶片 before 片.
const QStringList formSuffixes = {
    QStringLiteral("口腔崩解片"), QStringLiteral("肠溶缓释片"), QStringLiteral("缓释胶囊"), QStringLiteral("肠溶胶囊"),
    QStringLiteral("干混悬剂"),   QStringLiteral("口服溶液"),   QStringLiteral("肠溶片"),   QStringLiteral("缓释片"),
    QStringLiteral("控释片"),     QStringLiteral("分散片"),     QStringLiteral("咀嚼片"),   QStringLiteral("泡腾片"),
    QStringLiteral("软胶囊"),     QStringLiteral("注射液"),     QStringLiteral("口服液"),   QStringLiteral("滴眼液"),
    QStringLiteral("滴耳液"),     QStringLiteral("滴鼻液"),     QStringLiteral("气雾剂"),   QStringLiteral("吸入剂"),
    QStringLiteral("粉雾剂"),     QStringLiteral("混悬液"),     QStringLiteral("喷雾剂"),   QStringLiteral("胶囊"),
    QStringLiteral("颗粒"),       QStringLiteral("糖浆"),       QStringLiteral("眼膏"),     QStringLiteral("软膏"),
    QStringLiteral("乳膏"),       QStringLiteral("凝胶"),       QStringLiteral("贴剂"),     QStringLiteral("溶液"),
    QStringLiteral("栓"),         QStringLiteral("片"),         QStringLiteral("丸"),       QStringLiteral("散"),
};
const QStringList saltSuffixes = {QStringLiteral("钠"), QStringLiteral("钾"), QStringLiteral("钙")};

} // namespace

QString westernCore(const QString &name)
{
    QString core = name;
    for (const QString &p : saltPrefixes) {
        if (core.startsWith(p) && core.size() > p.size() + 1) {
            core.remove(0, p.size());
            break;
        }
    }
    for (const QString &f : formSuffixes) {
        if (core.endsWith(f) && core.size() > f.size() + 1) {
            core.chop(f.size());
            break;
        }
    }
    for (const QString &f : saltSuffixes) {
        if (core.endsWith(f) && core.size() > f.size() + 2) {
            core.chop(f.size());
            break;
        }
    }
    return core;
}

bool CheckRules::isKnownName(QStringView text) const
{
    const QString name = text.toString();
    return herbNames.contains(name) || aliases.contains(name) || patentNames.contains(name) ||
           westernNames.contains(name);
}

void CheckRules::index()
{
    herbNames = herbEntries;
    for (auto it = aliases.cbegin(); it != aliases.cend(); ++it)
        herbNames.insert(it.value().name);
    for (auto it = members.cbegin(); it != members.cend(); ++it)
        herbNames.insert(it.key());
    for (auto it = pregnancy.cbegin(); it != pregnancy.cend(); ++it)
        if (it.value().kind == QStringLiteral("中药"))
            herbNames.insert(it.key());
    for (auto it = doses.cbegin(); it != doses.cend(); ++it)
        herbNames.insert(it.key());
    westernByCore.clear();
    for (const QString &w : std::as_const(westernNames)) {
        const QString core = westernCore(w);
        // Several products of one generic: any of them stands for it; keep the shortest name.
        auto it = westernByCore.find(core);
        if (it == westernByCore.end() || w.size() < it.value().size() || (w.size() == it.value().size() && w < *it))
            westernByCore.insert(core, w);
    }
}

Result<CheckRules> CheckRuleStore::load()
{
    return storeCall([&] {
        CheckRules rules;
        {
            Statement st = m_db.prepare(QStringLiteral("SELECT Alias, Name, Kind FROM RxAlias"));
            while (st.step())
                rules.aliases.insert(st.text(0), {st.text(1), st.text(2) == QStringLiteral("炮制品")});
        }
        QHash<qint64, int> pairIndex;
        {
            Statement st =
                m_db.prepare(QStringLiteral("SELECT ID, Rule, SideA, SideB, Source FROM RxPair ORDER BY ID"));
            while (st.step()) {
                pairIndex.insert(st.integer(0), static_cast<int>(rules.pairs.size()));
                rules.pairs.append({st.text(1), st.text(2), st.text(3), st.text(4)});
            }
        }
        {
            Statement st = m_db.prepare(QStringLiteral("SELECT PairID, Side, Herb, Note FROM RxPairMember"));
            while (st.step()) {
                const auto it = pairIndex.constFind(st.integer(0));
                if (it != pairIndex.cend())
                    rules.members[st.text(2)].append({it.value(), static_cast<int>(st.integer(1)), st.text(3)});
            }
        }
        {
            Statement st = m_db.prepare(QStringLiteral("SELECT Drug, Kind, Level, Wording, Source FROM RxPregnancy"));
            while (st.step())
                rules.pregnancy.insert(st.text(0), {st.text(1), st.text(2), st.text(3), st.text(4)});
        }
        {
            Statement st = m_db.prepare(QStringLiteral(
                "SELECT Herb, Toxicity, MaxGrams, MaxText, PowderMaxGrams, PowderText, Source FROM RxDoseLimit"));
            while (st.step()) {
                CheckRules::DoseLimit limit;
                limit.toxicity = st.text(1);
                limit.maxGrams = st.value(2).toDouble();
                limit.maxText = st.text(3);
                limit.powderMaxGrams = st.isNull(4) ? -1 : st.value(4).toDouble();
                limit.powderText = st.text(5);
                limit.source = st.text(6);
                rules.doses.insert(st.text(0), limit);
            }
        }
        {
            Statement st = m_db.prepare(QStringLiteral("SELECT Medicine, Ingredient FROM RxPatentIngredient"));
            while (st.step())
                rules.patentIngredients[st.text(0)].append(st.text(1));
        }
        const auto names = [&](const char *sql, QSet<QString> &into) {
            Statement st = m_db.prepare(QString::fromLatin1(sql));
            while (st.step())
                into.insert(st.text(0));
        };
        names("SELECT GenericName FROM ZYDetail", rules.herbEntries);
        names("SELECT GenericName FROM CYIndex", rules.patentNames);
        names("SELECT GenericName FROM XYIndex", rules.westernNames);
        rules.index();
        return rules;
    });
}

} // namespace qm
