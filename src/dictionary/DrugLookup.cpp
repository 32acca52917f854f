#include "dictionary/DrugLookup.h"

#include "core/TextFold.h"
#include "data/Database.h"
#include "dictionary/ChatHtml.h"

#include <QList>
#include <QPair>
#include <QRandomGenerator>

namespace qm {

namespace {

// One candidate of a pass: identifier and name.
using Candidate = QPair<QString, QString>;

} // namespace

QString trimControls(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

DrugLookup::DrugLookup(Database &db, Picker picker) : m_db(db), m_picker(std::move(picker))
{
}

int DrugLookup::pick(int count) const
{
    if (m_picker) {
        const int i = m_picker(count);
        return i >= 0 && i < count ? i : 0;
    }
    return static_cast<int>(QRandomGenerator::global()->bounded(count));
}

Statement DrugLookup::namesStatement(const QString &likeSql, const QString &indexedSql, SearchKind kind,
                                     const QString &text)
{
    bool chineseOnly = !text.isEmpty();
    for (const QChar c : text)
        chineseOnly &= isHan(c.unicode());
    if (chineseOnly && m_db.hasTable(QStringLiteral("SearchText"))) {
        Statement names = m_db.prepare(indexedSql);
        names.bind(1, QStringLiteral("Name : \"") + foldText(text) + QLatin1Char('"'));
        names.bind(2, searchItemLimit - 1).bind(3, firstSearchKey(kind)).bind(4, lastSearchKey(kind));
        return names;
    }
    Statement names = m_db.prepare(likeSql);
    names.bind(1, QLatin1Char('%') + text + QLatin1Char('%'));
    return names;
}

void DrugLookup::randomPass(const Pass &pass, const QString &text, QStringList *memo)
{
    Statement names = namesStatement(pass.namesSql, pass.indexedNamesSql, pass.kind, text);
    QList<Candidate> candidates;
    while (names.step()) {
        const QString name = names.text(pass.nameColumn);
        if (!pass.skipEmptyNames || !name.trimmed().isEmpty())
            candidates.append({names.text(pass.idColumn), name});
    }
    if (candidates.isEmpty())
        return;
    const Candidate &c = candidates.at(pick(static_cast<int>(candidates.size())));
    Statement detail = m_db.prepare(pass.detailSql);
    detail.bind(1, c.first);
    if (detail.step())
        *memo = {QStringLiteral("药品名称：") + c.second, QStringLiteral("适用于：") + detail.text(pass.usesColumn)};
}

QStringList DrugLookup::answerLines(const QString &text)
{
    QStringList memo;
    // The rows of a table whose key the name index lists, in key order.
    auto indexed = [](const QString &table, const QString &key, int limit) {
        return QStringLiteral(
                   "SELECT * FROM %1 WHERE %2 IN (SELECT rowid & ?2 FROM SearchText WHERE SearchText MATCH ?1 "
                   "AND rowid BETWEEN ?3 AND ?4) ORDER BY %2 LIMIT %3")
            .arg(table, key)
            .arg(limit);
    };

    // Western drugs: a candidate for every row with a name, one picked at random.
    randomPass({QStringLiteral("SELECT * FROM druginfo Where name_cn like ?1 or ab_phonetic like ?1 limit 0,10"),
                indexed(QStringLiteral("druginfo"), QStringLiteral("drugID"), 10), SearchKind::WesternDrug,
                QStringLiteral("drugID"), QStringLiteral("name_cn"), true,
                QStringLiteral("select * from XYDetail where XDrugID = ?1"), QStringLiteral("Indications")},
               text, &memo);

    // Patent medicines: every row is a candidate, empty names included.
    randomPass({QStringLiteral("SELECT * FROM CYIndex Where GenericName like ?1 or PinYin like ?1 limit 0,10"),
                indexed(QStringLiteral("CYIndex"), QStringLiteral("ID"), 10), SearchKind::PatentMedicine,
                QStringLiteral("ID"), QStringLiteral("GenericName"), false,
                QStringLiteral("select * from CYDetail where HerbPreparationID = ?1"),
                QStringLiteral("EffectsAndIndications")},
               text, &memo);

    // Herbal medicines: the first row, by name only.
    {
        Statement herbs =
            namesStatement(QStringLiteral("SELECT * FROM ZYDetail Where GenericName like ?1 limit 0,5"),
                           indexed(QStringLiteral("ZYDetail"), QStringLiteral("rowid"), 5), SearchKind::Herb, text);
        if (herbs.step())
            memo = {QStringLiteral("药品名称：") + herbs.text(QStringLiteral("GenericName")),
                    QStringLiteral("适用于：") + herbs.text(QStringLiteral("Indications"))};
    }
    return memo;
}

QString DrugLookup::answer(const QString &text, QStringList *memoOut)
{
    if (text.isEmpty() || text == lookupPrompt)
        return QStringLiteral("请先输入要查询的药品名称。");
    const QStringList memo = answerLines(text);
    if (memoOut)
        *memoOut = memo;
    if (memo.isEmpty())
        return QStringLiteral("没有找到“") + text + QStringLiteral("”药品资料！");
    QString lines;
    for (const QString &line : memo)
        lines += line + QStringLiteral("\r\n");
    return htmlEscape(lines);
}

} // namespace qm
