#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace qm {

// PNG through libpng. Total over any bytes: damaged or foreign input gives a Failure
// with libpng's reason. Safe to call from several threads at once.

// Palette, low bit depths and tRNS are expanded and 16-bit samples scaled to 8 bits:
// grey pictures come back as Format_Grayscale8, colour ones as Format_RGB888, and
// anything with transparency as Format_RGBA8888 (not premultiplied).
Result<QImage> decodePng(const QByteArray &png);

// Writes grey, RGB or RGBA (premultiplied images are unpremultiplied first) at a zlib
// level from 0 (store) to 9.
Result<QByteArray> encodePng(const QImage &image, int compressionLevel = 6);

} // namespace qm
