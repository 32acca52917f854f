#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>

#include <optional>

namespace qm {
class Database;
}

// One row of the table mycf.
struct PrescriptionRow {
    qint64 id = 0;
    QString cfname;   // name
    QString pinyin;   // pinyin initials of the name
    QString zhenduan; // diagnosis
    QString chufang;  // prescription body, lines separated by CR LF
    QString yizhu;    // the doctor's signature when the row was last saved
};

// The prescription templates of the user database. Every value is bound; nothing typed
// by the user is ever part of a statement's text. Every method answers with a Result:
// the value, or the database's reason in Chinese.
class PrescriptionStore {
public:
    explicit PrescriptionStore(qm::Database &db) : m_db(db) {}

    // Every row, in the order the database returns them. The list and the search read
    // what the list shows (id, name, initials, diagnosis), not the bodies.
    qm::Result<QList<PrescriptionRow>> list();
    // Every row with its body (id, name, diagnosis, body), for checking them all.
    qm::Result<QList<PrescriptionRow>> listWithBodies();
    // Rows whose name, initials or diagnosis contain text. The text goes into a LIKE
    // pattern as typed, so % and _ act as wildcards; ASCII letters match in any case.
    qm::Result<QList<PrescriptionRow>> search(const QString &text);
    // The id the next inserted row will get: one above the largest, 1 for an empty table.
    qm::Result<qint64> predictNextId();
    // The row with this id; none when there is no such row.
    qm::Result<std::optional<PrescriptionRow>> find(qint64 id);
    // Updates the row with this id; false when there is none.
    qm::Result<bool> update(const PrescriptionRow &row);
    // Inserts a row, leaving the id to the database; returns the new id.
    qm::Result<qint64> insert(const PrescriptionRow &row);
    qm::Status remove(qint64 id);

private:
    qm::Database &m_db;
};
