#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace qm {

// JPEG through libjpeg-turbo. Every function here is total: corrupt, truncated or
// foreign bytes give a Failure with libjpeg's reason; libjpeg never ends the process.
// Safe to call from several threads at once.

// Width and height from the header alone.
Result<QSize> readJpegSize(const QByteArray &jpeg);

// Decodes a JPEG. With a valid `atLeast`, libjpeg scales in the DCT domain to the
// smallest of its M/8 sizes that is not smaller than `atLeast` in either direction
// (the full size when the picture is smaller), which skips most of the work for
// pictures that are about to be shrunk. Grey pictures come back as Format_Grayscale8,
// everything else (YCbCr, RGB, CMYK, YCCK) as Format_RGB888.
Result<QImage> decodeJpeg(const QByteArray &jpeg, QSize atLeast = {});

// As decodeJpeg, with the pixels in `storage` (see scratchImage): for workers that decode
// picture after picture. The image refers to `storage`. `orientation`, when given,
// receives the picture's Exif orientation (1 when it has none).
Result<QImage> decodeJpegInto(const QByteArray &jpeg, QSize atLeast, std::vector<uchar> &storage,
                              int *orientation = nullptr);

// Encodes at the given quality (clamped to 1…100), optimised Huffman tables, 4:2:0.
// Grey images are written with one component. An Exif orientation from 2 to 8 is
// written as the only Exif field, so viewers show a camera's picture upright (the
// pixels are never turned).
Result<QByteArray> encodeJpeg(const QImage &image, int quality, int orientation = 1);

// The Exif orientation (1…8) of a JPEG; 1 when it has none or the bytes are not a JPEG.
int jpegOrientation(const QByteArray &jpeg);

} // namespace qm
