#pragma once

namespace qm {

class Database;

// One transaction on a connection: committed by commit(), rolled back when it goes out
// of scope without (a failure on the way). Opened inside a transaction the caller already
// holds, it is a savepoint of that transaction, so store methods nest.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Database &m_db;
    bool m_nested;
    bool m_done = false;
};

} // namespace qm
