#include "data/Database.h"

#include "data/FastLike.h"
#include "data/SearchTokenizer.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <utility>

namespace qm {

Database::~Database()
{
    close();
}

Database::Database(Database &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_path(std::move(other.m_path)), m_mode(other.m_mode)
{
}

Database &Database::operator=(Database &&other) noexcept
{
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
        m_mode = other.m_mode;
    }
    return *this;
}

void Database::open(const QString &path, Mode mode)
{
    close();
    m_path = path;
    m_mode = mode;
    int flags = SQLITE_OPEN_READWRITE;
    switch (mode) {
    case Mode::ReadOnly:
        flags = SQLITE_OPEN_READONLY;
        break;
    case Mode::ReadWrite:
        flags = SQLITE_OPEN_READWRITE;
        break;
    case Mode::ReadWriteCreate:
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        throw DbError(message + QStringLiteral(": ") + path);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    installFastLike(db);
    installSearchTokenizer(db);
    m_db = db;
    // sqlite3_open_v2 is lazy: a file that is not a database only fails on first read.
    try {
        Statement probe(m_db, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        probe.step();
    } catch (const DbError &e) {
        close();
        throw DbError(e.message() + QStringLiteral(": ") + path);
    }
}

void Database::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Database::reopen()
{
    if (m_path.isEmpty())
        throw DbError(QStringLiteral("no database path to reopen"));
    open(m_path, m_mode);
}

Statement Database::prepare(const QString &sql)
{
    if (!m_db)
        throw DbError(QStringLiteral("database is not open"), sql);
    return Statement(m_db, sql);
}

void Database::exec(const QString &sql)
{
    if (!m_db)
        throw DbError(QStringLiteral("database is not open"), sql);
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(error);
        throw DbError(message, sql);
    }
}

qint64 Database::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Database::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool Database::hasTable(const QString &table)
{
    Statement st =
        prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
    st.bind(1, table);
    return st.step();
}

void checkIsDatabase(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("no such file: ") + path);
    Database db(path, Database::Mode::ReadOnly);
    Statement check = db.prepare(QStringLiteral("PRAGMA quick_check"));
    if (!check.step() || check.text(0) != QStringLiteral("ok"))
        throw DbError(QStringLiteral("database is damaged: ") + path);
}

} // namespace qm
