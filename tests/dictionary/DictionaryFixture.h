#pragma once

#include "TDataModule1.h"
#include "TempAppDir.h"

#include <memory>

namespace qm::test {

// A temporary application directory with a small dictionary (qmedo.db), opened through
// a data module that is the program's DataModule1 while the fixture lives.
class DictionaryFixture {
public:
    DictionaryFixture();
    ~DictionaryFixture();

    Database &db() { return m_module->FDConnection2; }
    // Runs SQL on the dictionary (to add or remove rows for one test).
    void exec(const QString &sql) { db().exec(sql); }

    TempAppDir dir;

private:
    std::unique_ptr<TDataModule1> m_module;
};

} // namespace qm::test
