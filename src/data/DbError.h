#pragma once

#include <QString>
#include <stdexcept>

namespace qm {

// A failed SQLite call: SQLite's own message plus the statement that failed.
class DbError : public std::runtime_error {
public:
    DbError(const QString &message, const QString &sql = {})
        : std::runtime_error(
              (sql.isEmpty() ? message : message + QStringLiteral(" [") + sql + QLatin1Char(']')).toStdString()),
          m_message(message), m_sql(sql)
    {
    }

    const QString &message() const { return m_message; }
    const QString &sql() const { return m_sql; }

private:
    QString m_message;
    QString m_sql;
};

} // namespace qm
