#pragma once

#include <QByteArray>

namespace qm {

// True when bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF). Files from Chinese Windows systems are often GBK instead.
bool isValidUtf8(const QByteArray &bytes);

} // namespace qm
