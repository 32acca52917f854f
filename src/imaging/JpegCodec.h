#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace qm {

// JPEG through libjpeg-turbo. Every function here is total: corrupt, truncated or
// foreign bytes give an empty result and, when asked, a reason; libjpeg never ends the
// process. Safe to call from several threads at once.

// Width and height from the header alone.
std::optional<QSize> readJpegSize(const QByteArray &jpeg, QString *error = nullptr);

// Decodes a JPEG. With a valid `atLeast`, libjpeg scales in the DCT domain to the
// smallest of its M/8 sizes that is not smaller than `atLeast` in either direction
// (the full size when the picture is smaller), which skips most of the work for
// pictures that are about to be shrunk. Grey pictures come back as Format_Grayscale8,
// everything else (YCbCr, RGB, CMYK, YCCK) as Format_RGB888. Null on failure.
QImage decodeJpeg(const QByteArray &jpeg, QSize atLeast = {}, QString *error = nullptr);

// Encodes at the given quality (clamped to 1…100), optimised Huffman tables, 4:2:0.
// Grey images are written with one component. Empty on failure.
QByteArray encodeJpeg(const QImage &image, int quality, QString *error = nullptr);

// The largest picture (in pixels) the decoder accepts: beyond it the memory a picture
// needs is refused instead of tried.
constexpr qint64 maxJpegPixels = qint64(1) << 28;

} // namespace qm
