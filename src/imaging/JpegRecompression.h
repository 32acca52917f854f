#pragma once

#include "core/Result.h"

#include <QString>

namespace qm {

// Recompresses the JPEG file at sourcePath: brought to `width` pixels wide by the size
// rule (widthScaledSize; narrower pictures are enlarged) and encoded at `quality`, then
// written atomically to targetPath, replacing an earlier file there. Done, or a Failure
// saying why (the file cannot be read, is not a JPEG, or the result cannot be written);
// nothing is written then.
Status recompressJpegFile(const QString &sourcePath, int width, int quality, const QString &targetPath);

} // namespace qm
