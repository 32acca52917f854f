#pragma once

#include <QImage>
#include <QSize>

namespace qm {

// Resamples a picture to exactly `target`, each direction on its own: area averaging
// where it shrinks (every source pixel counts by the part of it an output pixel covers,
// the filter Fant's method describes) and bilinear interpolation where it grows.
// Grey, RGB888, RGB32 and premultiplied 32-bit images keep their format; other formats
// are converted first (to premultiplied ARGB when they have alpha, so transparent
// pixels lend no colour to their neighbours). Null for an empty source or target.
QImage resampleImage(const QImage &source, QSize target);

} // namespace qm
