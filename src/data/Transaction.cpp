#include "data/Transaction.h"

#include "data/Database.h"

#include <QLoggingCategory>

#include <sqlite3.h>

Q_DECLARE_LOGGING_CATEGORY(lcData)

namespace qm {

namespace {

// A closed connection has no transaction state to ask for: refused before SQLite is asked.
Database &openConnection(Database &db)
{
    if (!db.isOpen())
        throw DbError(QStringLiteral("the database is not open"));
    return db;
}

} // namespace

Transaction::Transaction(Database &db) : m_db(openConnection(db)), m_nested(!sqlite3_get_autocommit(db.handle()))
{
    m_db.exec(m_nested ? QStringLiteral("SAVEPOINT qm_nested") : QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        m_db.exec(m_nested ? QStringLiteral("ROLLBACK TO qm_nested; RELEASE qm_nested") : QStringLiteral("ROLLBACK"));
    } catch (const DbError &e) {
        qCWarning(lcData) << "rollback failed:" << e.what();
    }
}

void Transaction::commit()
{
    m_db.exec(m_nested ? QStringLiteral("RELEASE qm_nested") : QStringLiteral("COMMIT"));
    m_done = true;
}

} // namespace qm
