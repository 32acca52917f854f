#include "prescriptions/PrescriptionStore.h"

#include "data/Database.h"
#include "data/StoreCall.h"
#include "data/Transaction.h"

namespace {

// Columns named, not read by position, so the code does not depend on the table's order.
const QString columns = QStringLiteral("id, cfname, pinyin, zhenduan, chufang, yizhu");
// What the list shows: the bodies stay in the database until a row is opened.
const QString listColumns = QStringLiteral("id, cfname, pinyin, zhenduan");

PrescriptionRow readRow(const qm::Statement &st)
{
    PrescriptionRow row;
    row.id = st.integer(0);
    row.cfname = st.text(1);
    row.pinyin = st.text(2);
    row.zhenduan = st.text(3);
    if (st.columnCount() > 4) {
        row.chufang = st.text(4);
        row.yizhu = st.text(5);
    }
    return row;
}

QList<PrescriptionRow> readAll(qm::Statement &st)
{
    QList<PrescriptionRow> rows;
    while (st.step())
        rows.append(readRow(st));
    return rows;
}

} // namespace

qm::Result<QList<PrescriptionRow>> PrescriptionStore::list()
{
    return qm::storeCall([&] {
        qm::Statement st = m_db.prepare(QStringLiteral("SELECT ") + listColumns + QStringLiteral(" FROM mycf"));
        return readAll(st);
    });
}

qm::Result<QList<PrescriptionRow>> PrescriptionStore::listWithBodies()
{
    return qm::storeCall([&] {
        qm::Statement st = m_db.prepare(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM mycf ORDER BY id"));
        return readAll(st);
    });
}

qm::Result<QList<PrescriptionRow>> PrescriptionStore::search(const QString &text)
{
    return qm::storeCall([&] {
        qm::Statement st =
            m_db.prepare(QStringLiteral("SELECT ") + listColumns +
                         QStringLiteral(" FROM mycf WHERE cfname LIKE ?1 OR pinyin LIKE ?1 OR zhenduan LIKE ?1"));
        st.bind(1, QStringLiteral("%") + text + QStringLiteral("%"));
        return readAll(st);
    });
}

qm::Result<qint64> PrescriptionStore::predictNextId()
{
    return qm::storeCall([&] {
        qm::Statement st = m_db.prepare(QStringLiteral("SELECT max(id) FROM mycf"));
        return st.step() ? st.integer(0) + 1 : qint64(1);
    });
}

qm::Result<std::optional<PrescriptionRow>> PrescriptionStore::find(qint64 id)
{
    return qm::storeCall([&]() -> std::optional<PrescriptionRow> {
        qm::Statement st =
            m_db.prepare(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM mycf WHERE id = ?1"));
        st.bind(1, id);
        if (!st.step())
            return std::nullopt;
        return readRow(st);
    });
}

qm::Result<bool> PrescriptionStore::update(const PrescriptionRow &row)
{
    return qm::storeCall([&] {
        qm::Statement st = m_db.prepare(QStringLiteral(
            "UPDATE mycf SET cfname = ?1, pinyin = ?2, zhenduan = ?3, chufang = ?4, yizhu = ?5 WHERE id = ?6"));
        st.bind(1, row.cfname).bind(2, row.pinyin).bind(3, row.zhenduan).bind(4, row.chufang).bind(5, row.yizhu);
        st.bind(6, row.id);
        st.run();
        return m_db.changes() > 0;
    });
}

qm::Result<qint64> PrescriptionStore::insert(const PrescriptionRow &row)
{
    return qm::storeCall([&] {
        // The id is read inside the insert's transaction, so it is this row's.
        qm::Transaction transaction(m_db);
        qm::Statement st = m_db.prepare(
            QStringLiteral("INSERT INTO mycf (cfname, pinyin, zhenduan, chufang, yizhu) VALUES (?1, ?2, ?3, ?4, ?5)"));
        st.bind(1, row.cfname).bind(2, row.pinyin).bind(3, row.zhenduan).bind(4, row.chufang).bind(5, row.yizhu);
        st.run();
        const qint64 id = m_db.lastInsertRowId();
        transaction.commit();
        return id;
    });
}

qm::Status PrescriptionStore::remove(qint64 id)
{
    return qm::storeCall([&] {
        qm::Statement st = m_db.prepare(QStringLiteral("DELETE FROM mycf WHERE id = ?1"));
        st.bind(1, id);
        st.run();
    });
}
