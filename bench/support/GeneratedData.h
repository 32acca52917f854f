#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QRandomGenerator;

namespace qm::bench {

// A JPEG of gradients with random noise of up to noise levels in its blue channel; the
// same seed gives the same picture.
QByteArray noisyJpeg(int seed, QSize size, int noise, int quality);

// length characters drawn from alphabet.
QString randomText(const QString &alphabet, int length, QRandomGenerator &rng);

} // namespace qm::bench
