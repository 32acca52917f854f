#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace qm::test {

// Left half red, right half blue (RGB888); grey: left 40, right 220 (Grayscale8).
QImage twoHalves(QSize size, bool grey = false);
// Smooth gradients and a little noise: a photograph's statistics, reproducible.
QImage photoLike(QSize size, unsigned seed = 1);

enum class JpegKind { Baseline, Progressive, Grey, AdobeCmyk };
// A JPEG written by libjpeg itself, independent of the code under test. AdobeCmyk
// stores the inks inverted with an Adobe marker, as Photoshop does.
// `app1`, when given, is written as an APP1 segment (an Exif block, say).
QByteArray makeJpeg(const QImage &image, JpegKind kind = JpegKind::Baseline, int quality = 90,
                    const QByteArray &app1 = {});
QByteArray makePng(const QImage &image);

} // namespace qm::test

namespace qm::test {
// A PNG written by libpng itself, optionally Adam7-interlaced.
QByteArray makeInterlacedPng(const QImage &rgb);
} // namespace qm::test
