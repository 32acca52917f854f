#include "support/GeneratedData.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

namespace qm::bench {

QByteArray noisyJpeg(int seed, QSize size, int noise, int quality)
{
    QImage img(size, QImage::Format_RGB32);
    QRandomGenerator rng(static_cast<quint32>(seed));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb((x * 3 + seed * 40) % 256, (y * 2) % 256, static_cast<int>(rng.bounded(noise))));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG", quality);
    return bytes;
}

QString randomText(const QString &alphabet, int length, QRandomGenerator &rng)
{
    QString s;
    s.reserve(length);
    for (int i = 0; i < length; ++i)
        s += alphabet.at(rng.bounded(static_cast<int>(alphabet.size())));
    return s;
}

} // namespace qm::bench
