#pragma once

#include "data/DbError.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;
struct sqlite3;

namespace qm {

// A prepared statement. Values are always bound, never spliced into the text.
// Columns can be read by position or by name; names match regardless of case.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3 *db, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;

    // Parameters count from 1, as in SQLite.
    Statement &bind(int index, const QString &value);
    Statement &bind(int index, const char *value) { return bind(index, QString::fromUtf8(value)); }
    Statement &bind(int index, qint64 value);
    Statement &bind(int index, int value) { return bind(index, static_cast<qint64>(value)); }
    Statement &bind(int index, double value);
    Statement &bind(int index, bool value) { return bind(index, static_cast<qint64>(value ? 1 : 0)); }
    Statement &bindBlob(int index, const QByteArray &value);
    Statement &bindNull(int index);

    // Advances to the next row; false when the statement is done.
    bool step();
    // Runs a statement that returns no rows (or ignores them).
    void run();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    // Position of a column by name, regardless of case; -1 when there is none.
    int findColumn(const QString &name) const;
    // Same, but throws DbError when the column is missing.
    int columnIndex(const QString &name) const;

    bool isNull(int column) const;
    // Texts: NULL reads as the empty text.
    QString text(int column) const;
    QString text(const QString &name) const { return text(columnIndex(name)); }
    qint64 integer(int column) const;
    qint64 integer(const QString &name) const { return integer(columnIndex(name)); }
    QByteArray blob(int column) const;
    QByteArray blob(const QString &name) const { return blob(columnIndex(name)); }
    QVariant value(int column) const;
    QVariant value(const QString &name) const { return value(columnIndex(name)); }

    const QString &sql() const { return m_sql; }

private:
    void check(int rc, const char *what) const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_sql;
    mutable QHash<QString, int> m_columns; // lower-case name -> position, filled on first lookup
};

} // namespace qm
