#pragma once

#include "data/DbError.h"
#include "data/Statement.h"

#include <QString>

struct sqlite3;

namespace qm {

// Owns one SQLite connection. Opening never creates a missing file unless asked to,
// so a database that is not there is reported instead of silently made empty.
class Database {
public:
    enum class Mode { ReadWrite, ReadWriteCreate, ReadOnly };

    Database() = default;
    explicit Database(const QString &path, Mode mode = Mode::ReadWrite) { open(path, mode); }
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;

    // Opens (closing any earlier connection first). Throws DbError when the file is
    // missing, unreadable or not a database.
    void open(const QString &path, Mode mode = Mode::ReadWrite);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    const QString &path() const { return m_path; }
    // Opens again on the last path, as after a close.
    void reopen();

    Statement prepare(const QString &sql);
    // Runs one or more statements without parameters (schema scripts, VACUUM).
    void exec(const QString &sql);
    qint64 lastInsertRowId() const;
    int changes() const;

    // True when the table exists in the main schema.
    bool hasTable(const QString &table);

    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    QString m_path;
    Mode m_mode = Mode::ReadWrite;
};

// Throws unless the file at path is an SQLite database that can be read.
void checkIsDatabase(const QString &path);

} // namespace qm
