#include "dictionary/DictionaryStore.h"

#include "data/Database.h"
#include "data/StoreCall.h"

namespace qm {

namespace {
QString likePattern(const QString &text)
{
    return QLatin1Char('%') + text + QLatin1Char('%');
}
} // namespace

void tuneDictionaryConnection(Database &db)
{
    db.exec(QStringLiteral("PRAGMA cache_size = -16384"));
}

Result<QList<TreeRow>> DictionaryStore::westernTreeRows()
{
    return storeCall([&]() -> QList<TreeRow> {
        Statement tree = m_db.prepare(QStringLiteral("select * from CategoryTree order by DrugCategoryTreeCode"));
        Statement name = m_db.prepare(QStringLiteral("select * from Category where ID = ?1"));
        QList<TreeRow> rows;
        while (tree.step()) {
            const QString code = tree.text(QStringLiteral("DrugCategoryTreeCode"));
            if (!code.contains(QLatin1Char('H')))
                continue;
            name.reset();
            name.bind(1, tree.text(QStringLiteral("DrugCategoryID")));
            rows.append(TreeRow{code, name.step() ? name.text(QStringLiteral("Category")) : QString()});
        }
        return rows;
    });
}

Result<QList<TreeRow>> DictionaryStore::patentTreeRows(const QString &rootCode)
{
    return storeCall([&]() -> QList<TreeRow> {
        Statement st = m_db.prepare(QStringLiteral("select Category,TreeID,TreeCode from CYTree \n"
                                                   "where TreeCode LIKE ?1 order by TreeCode"));
        st.bind(1, rootCode + QLatin1Char('%'));
        QList<TreeRow> rows;
        while (st.step())
            rows.append(TreeRow{st.text(QStringLiteral("TreeCode")), st.text(QStringLiteral("Category"))});
        return rows;
    });
}

Result<QString> DictionaryStore::categoryCode(const QString &name)
{
    return storeCall([&]() -> QString {
        Statement st = m_db.prepare(QStringLiteral("select * from Category where Category = ?1"));
        st.bind(1, name);
        return st.step() ? st.text(QStringLiteral("TreeCode")) : QString();
    });
}

Result<QStringList> DictionaryStore::categoryMembers(const QString &code)
{
    return storeCall([&]() -> QStringList {
        Statement st = m_db.prepare(QStringLiteral("SELECT * FROM  CategoryLink Where DrugCategoryTreeCode = ?1"));
        st.bind(1, code);
        QStringList ids;
        while (st.step())
            ids.append(st.text(QStringLiteral("drugID")));
        return ids;
    });
}

Result<QStringList> DictionaryStore::memberNames(DrugKind kind, const QStringList &ids)
{
    return storeCall([&]() -> QStringList {
        const QString sql = kind == DrugKind::Patent ? QStringLiteral("SELECT * FROM  CYIndex Where ID = ?1")
                                                     : QStringLiteral("SELECT * FROM  XYIndex Where ID = ?1");
        Statement st = m_db.prepare(sql);
        QStringList names;
        names.reserve(ids.size());
        for (const QString &id : ids) {
            st.reset();
            st.bind(1, id);
            if (!st.step())
                continue;
            const QString name = st.text(QStringLiteral("GenericName"));
            if (!name.isEmpty())
                names.append(name);
        }
        return names;
    });
}

Result<QStringList> DictionaryStore::searchNames(DrugKind kind, const QString &text)
{
    return storeCall([&]() -> QStringList {
        QString sql;
        QString column;
        switch (kind) {
        case DrugKind::Western:
            sql = QStringLiteral("SELECT * FROM druginfo Where name_cn like ?1");
            column = QStringLiteral("name_cn");
            break;
        case DrugKind::Patent:
            sql = QStringLiteral("SELECT * FROM CYIndex Where GenericName like ?1");
            column = QStringLiteral("GenericName");
            break;
        case DrugKind::Herbal:
            sql = QStringLiteral("SELECT * FROM ZYDetail Where GenericName like ?1");
            column = QStringLiteral("GenericName");
            break;
        }
        Statement st = m_db.prepare(sql);
        st.bind(1, likePattern(text));
        QStringList names;
        if (!st.step())
            return names;
        const int at = st.columnIndex(column);
        do
            names.append(st.text(at));
        while (st.step());
        return names;
    });
}

Result<std::optional<DrugDetail>> DictionaryStore::loadDetail(DrugKind kind, const QString &entry)
{
    return storeCall([&]() -> std::optional<DrugDetail> {
        Statement detail;
        if (kind == DrugKind::Herbal) {
            detail = m_db.prepare(QStringLiteral("select * from ZYDetail where GenericName = ?1"));
            detail.bind(1, entry);
        } else {
            const bool western = kind == DrugKind::Western;
            Statement index = m_db.prepare(western ? QStringLiteral("select * from XYIndex where GenericName = ?1")
                                                   : QStringLiteral("select * from CYIndex where GenericName = ?1"));
            index.bind(1, entry);
            const QString id = index.step() ? index.text(QStringLiteral("ID")) : QString();
            detail = m_db.prepare(western ? QStringLiteral("select * from XYDetail where XDrugID = ?1")
                                          : QStringLiteral("select * from CYDetail where HerbPreparationID = ?1"));
            detail.bind(1, id);
        }
        if (!detail.step())
            return std::nullopt;
        return detailFromRow(kind, entry, [&](const QString &column) { return detail.text(column); });
    });
}

} // namespace qm
