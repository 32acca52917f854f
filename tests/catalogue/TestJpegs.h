#pragma once

#include <QByteArray>
#include <QSize>

namespace qm::test {

// A JPEG of the given size. Noisy pictures compress badly, so they make large files;
// smooth ones stay small.
QByteArray jpeg(QSize size, bool noisy = false, int quality = 90);
// The JPEG with bytes appended after its end marker, to exactly `bytes` bytes (readers
// stop at the end marker). The JPEG must be smaller than that.
QByteArray paddedTo(const QByteArray &jpeg, qint64 bytes);
// The pixel size of a picture file's bytes; invalid when they are no picture.
QSize pictureSize(const QByteArray &bytes);

} // namespace qm::test
