#pragma once

#include "data/AppDatabases.h"
#include "support/TempAppDir.h"

#include <memory>

namespace qm::test {

// A temporary application directory with a small dictionary (qmedo.db), opened through
// the program's databases object.
class DictionaryFixture {
public:
    DictionaryFixture();
    ~DictionaryFixture();

    Database &db() { return m_module->dictionaryDb; }
    qm::AppDatabases &databases() { return *m_module; }
    // Runs SQL on the dictionary (to add or remove rows for one test).
    void exec(const QString &sql) { db().exec(sql); }

    TempAppDir dir;

private:
    std::unique_ptr<qm::AppDatabases> m_module;
};

} // namespace qm::test
