#pragma once

#include <QString>

namespace qm {

// A minimal INI reader and writer that keeps what it does not touch: other sections,
// other keys, comments and line order survive a write. Files are read as UTF-16 when
// they start with its byte-order mark, as UTF-8 (with or without a mark), or as GBK when
// they are not valid UTF-8 (files written by Windows programs); they are written as
// UTF-8 without a byte-order mark.
class IniFile {
public:
    // The value of key in section; empty when the file, section or key is missing.
    static QString read(const QString &path, const QString &section, const QString &key);
    // Sets key in section, creating the file, section or key when needed. The file is
    // replaced atomically. Returns false (and leaves the file as it was) on failure.
    static bool write(const QString &path, const QString &section, const QString &key, const QString &value);
};

} // namespace qm
