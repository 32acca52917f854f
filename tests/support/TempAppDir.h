#pragma once

#include <QString>
#include <QTemporaryDir>

namespace qm {

// A temporary application directory for one test: qm::appDir() points at it while the
// object lives (these do not nest). Helpers create the files the program expects beside its executable.
class TempAppDir {
public:
    TempAppDir();
    ~TempAppDir();

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const;

    // config.ini with section "qmedo" and the given raw lines ("key=value").
    void writeConfig(const QStringList &lines = {});
    // An empty user database made from the shipped schema.
    void createUserDatabase();
    // An empty dictionary with the shipped tables.
    void createDictionary();
    void writeFile(const QString &name, const QByteArray &bytes);
    // The bytes of a file in the directory; empty when it cannot be read.
    QByteArray readFile(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

} // namespace qm
