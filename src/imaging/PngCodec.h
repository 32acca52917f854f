#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace qm {

// PNG through libpng. Total over any bytes: damaged or foreign input gives a null
// picture and, when asked, a reason. Safe to call from several threads at once.

// Palette, low bit depths and tRNS are expanded and 16-bit samples scaled to 8 bits:
// grey pictures come back as Format_Grayscale8, colour ones as Format_RGB888, and
// anything with transparency as Format_RGBA8888 (not premultiplied).
QImage decodePng(const QByteArray &png, QString *error = nullptr);

// Writes grey, RGB or RGBA (premultiplied images are unpremultiplied first) at a zlib
// level from 0 (store) to 9. Empty on failure.
QByteArray encodePng(const QImage &image, int compressionLevel = 6, QString *error = nullptr);

} // namespace qm
