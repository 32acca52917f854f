#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace qm {

// Brings a JPEG to exactly `target` pixels and encodes it at `quality`: libjpeg-turbo
// decodes with DCT-domain scaling to the smallest of its sizes not below the target,
// the rest is area averaging (or bilinear where the picture grows). A camera's Exif
// orientation is kept (as the only Exif field), so the result shows upright. A Failure
// with the reason on corrupt, truncated or non-JPEG input.
Result<QByteArray> scaleJpeg(const QByteArray &jpeg, QSize target, int quality);

// The pixel size of a JPEG, from its header alone.
std::optional<QSize> jpegSize(const QByteArray &jpeg);

} // namespace qm
