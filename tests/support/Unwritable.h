#pragma once

#include <QString>

namespace qm::test {

// Makes a file or a folder unwritable for the lifetime of this object: its write
// permissions are taken away and, when the test runs as root (whom permissions do not
// stop), it is also marked immutable where the file system allows that. effective() says
// whether writing is really refused; tests skip when it is not.
class Unwritable {
public:
    explicit Unwritable(const QString &path);
    ~Unwritable();
    Unwritable(const Unwritable &) = delete;
    Unwritable &operator=(const Unwritable &) = delete;

    bool effective() const;

private:
    QString m_path;
    bool m_immutable = false;
};

} // namespace qm::test
