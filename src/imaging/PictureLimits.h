#pragma once

#include <QtGlobal>

namespace qm {

// The largest picture (in pixels) the decoders accept: beyond it the memory a picture
// would need is refused instead of tried.
constexpr qint64 maxPicturePixels = qint64(1) << 28;

} // namespace qm
