#include "data/Statement.h"

#include <sqlite3.h>

#include <cstring>
#include <utility>

namespace qm {

namespace {

// True when text holds only white space, semicolons and SQL comments.
bool isBlankSql(const char *text)
{
    const char *p = text;
    while (*p) {
        if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == ';') {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n')
                ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char *end = std::strstr(p + 2, "*/");
            if (!end)
                return true; // an unterminated comment is still a comment to SQLite
            p = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

Statement::Statement(sqlite3 *db, const QString &sql) : m_db(db), m_sql(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    const char *rest = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &m_stmt, &rest);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw DbError(message, sql);
    }
    if (!m_stmt)
        throw DbError(QStringLiteral("empty statement"), sql);
    // A second statement after the first would never run: refuse the text rather than
    // drop part of it silently. Blanks and comments after the first are fine.
    if (rest && !isBlankSql(rest)) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw DbError(QStringLiteral("more than one statement; use Database::exec for scripts"), sql);
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_sql(std::move(other.m_sql)), m_columns(std::move(other.m_columns))
{
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_sql = std::move(other.m_sql);
        m_columns = std::move(other.m_columns);
    }
    return *this;
}

void Statement::check(int rc, const char *what) const
{
    if (rc != SQLITE_OK)
        throw DbError(QString::fromUtf8(what) + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_db)), m_sql);
}

Statement &Statement::bind(int index, const QString &value)
{
    // Bound as UTF-8, the databases' encoding: a UTF-16 value would be converted again
    // every time a row is compared with it. An empty text binds as '' and not as NULL.
    const QByteArray utf8 = value.toUtf8();
    check(sqlite3_bind_text64(m_stmt, index, utf8.isNull() ? "" : utf8.constData(),
                              static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8),
          "bind");
    return *this;
}

Statement &Statement::bind(int index, qint64 value)
{
    check(sqlite3_bind_int64(m_stmt, index, value), "bind");
    return *this;
}

Statement &Statement::bind(int index, double value)
{
    check(sqlite3_bind_double(m_stmt, index, value), "bind");
    return *this;
}

Statement &Statement::bindBlob(int index, const QByteArray &value)
{
    // A zero-length blob is still a blob, not NULL.
    check(sqlite3_bind_blob64(m_stmt, index, value.isEmpty() ? "" : value.constData(),
                              static_cast<sqlite3_uint64>(value.size()), SQLITE_TRANSIENT),
          "bind");
    return *this;
}

Statement &Statement::bindNull(int index)
{
    check(sqlite3_bind_null(m_stmt, index), "bind");
    return *this;
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_stmt);
    throw DbError(message, m_sql);
}

void Statement::run()
{
    while (step()) {
    }
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

int Statement::findColumn(const QString &name) const
{
    if (m_columns.isEmpty()) {
        const int count = columnCount();
        for (int i = count - 1; i >= 0; --i) // first of equal names wins
            m_columns.insert(columnName(i).toLower(), i);
    }
    return m_columns.value(name.toLower(), -1);
}

int Statement::columnIndex(const QString &name) const
{
    const int index = findColumn(name);
    if (index < 0)
        throw DbError(QStringLiteral("no such column: ") + name, m_sql);
    return index;
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QString Statement::text(int column) const
{
    if (column < 0 || column >= columnCount())
        throw DbError(QStringLiteral("column out of range: %1").arg(column), m_sql);
    const void *data = sqlite3_column_text16(m_stmt, column);
    if (!data)
        return {};
    const int bytes = sqlite3_column_bytes16(m_stmt, column);
    return QString(reinterpret_cast<const QChar *>(data), bytes / 2);
}

qint64 Statement::integer(int column) const
{
    if (column < 0 || column >= columnCount())
        throw DbError(QStringLiteral("column out of range: %1").arg(column), m_sql);
    return sqlite3_column_int64(m_stmt, column);
}

QByteArray Statement::blob(int column) const
{
    if (column < 0 || column >= columnCount())
        throw DbError(QStringLiteral("column out of range: %1").arg(column), m_sql);
    const void *data = sqlite3_column_blob(m_stmt, column);
    const int bytes = sqlite3_column_bytes(m_stmt, column);
    if (!data || bytes <= 0)
        return {};
    return QByteArray(static_cast<const char *>(data), bytes);
}

QVariant Statement::value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant::fromValue<qint64>(sqlite3_column_int64(m_stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, column);
    case SQLITE_BLOB:
        return blob(column);
    default:
        return text(column);
    }
}

} // namespace qm
