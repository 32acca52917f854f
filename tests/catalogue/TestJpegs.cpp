#include "TestJpegs.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <random>

namespace qm::test {

QByteArray jpeg(QSize size, bool noisy, int quality)
{
    QImage image(size, QImage::Format_RGB888);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(0, 255);
    for (int y = 0; y < size.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            uchar *p = line + 3 * x;
            if (noisy) {
                p[0] = static_cast<uchar>(noise(random));
                p[1] = static_cast<uchar>(noise(random));
                p[2] = static_cast<uchar>(noise(random));
            } else {
                p[0] = static_cast<uchar>(255 * x / std::max(1, size.width() - 1));
                p[1] = static_cast<uchar>(255 * y / std::max(1, size.height() - 1));
                p[2] = 128;
            }
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

QByteArray paddedTo(const QByteArray &jpegBytes, qint64 bytes)
{
    Q_ASSERT(jpegBytes.size() <= bytes);
    QByteArray result = jpegBytes;
    result.append(QByteArray(bytes - jpegBytes.size(), '\0'));
    return result;
}

QSize pictureSize(const QByteArray &bytes)
{
    QImage image;
    if (!image.loadFromData(bytes))
        return {};
    return image.size();
}

} // namespace qm::test
