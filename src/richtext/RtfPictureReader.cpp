#include "richtext/RtfPictureReader.h"
#include "core/HexDigit.h"

#include "richtext/RtfReader.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>

#include <cmath>

namespace qm {

namespace {

constexpr double kTwipsPerPx = 15.0;
constexpr int kMaxTwips = 31680;
constexpr int kMaxSide = 30000;

} // namespace

void RtfPictureReader::begin(size_t depth)
{
    *this = RtfPictureReader();
    m_depth = depth;
}

void RtfPictureReader::apply(RtfPictureAction action, int value, int param, bool inPicture)
{
    switch (action) {
    case RtfPictureAction::Format:
        // Once a picture is known to be unusable it stays so.
        if (inPicture && (m_format != Unsupported || value == Unsupported))
            m_format = static_cast<Format>(value);
        break;
    case RtfPictureAction::Width:
        m_width = qBound(0, param, 100000);
        break;
    case RtfPictureAction::Height:
        m_height = qBound(0, param, 100000);
        break;
    case RtfPictureAction::GoalWidth:
        m_goalWidth = qBound(0, param, kMaxTwips * 4);
        break;
    case RtfPictureAction::GoalHeight:
        m_goalHeight = qBound(0, param, kMaxTwips * 4);
        break;
    case RtfPictureAction::ScaleX:
        m_scaleX = qBound(1, param, 1000);
        break;
    case RtfPictureAction::ScaleY:
        m_scaleY = qBound(1, param, 1000);
        break;
    }
}

void RtfPictureReader::appendHex(char c)
{
    const int v = hexDigitValue(static_cast<unsigned char>(c));
    if (v < 0)
        return;
    if (m_nibble < 0) {
        m_nibble = v;
        return;
    }
    if (m_data.size() < RtfReader::kMaxPictureBytes)
        m_data.append(static_cast<char>(m_nibble * 16 + v));
    else
        m_format = Unsupported;
    m_nibble = -1;
}

void RtfPictureReader::appendBinary(const char *data, qsizetype size)
{
    if (m_data.size() + size <= RtfReader::kMaxPictureBytes)
        m_data.append(data, size);
    else
        m_format = Unsupported;
}

bool RtfPictureReader::finish(Picture *picture)
{
    const Format format = m_format;
    const QByteArray data = std::move(m_data);
    const int goalWidth = m_goalWidth, goalHeight = m_goalHeight, scaleX = m_scaleX, scaleY = m_scaleY;
    const size_t depth = m_depth;
    *this = RtfPictureReader();
    m_depth = depth;
    if (format == None || format == Unsupported || data.isEmpty())
        return false;
    QByteArray bytes = format == Dib ? bmpOfDib(data) : data;
    if (bytes.isEmpty())
        return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize natural = reader.size();
    if (!natural.isValid() || natural.isEmpty() || natural.width() > kMaxSide || natural.height() > kMaxSide ||
        static_cast<qint64>(natural.width()) * natural.height() > RtfReader::kMaxPicturePixels)
        return false;
    double w = goalWidth > 0 ? goalWidth / kTwipsPerPx : natural.width();
    double h = goalHeight > 0 ? goalHeight / kTwipsPerPx : natural.height();
    w = w * scaleX / 100.0;
    h = h * scaleY / 100.0;
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(20);
    picture->name = QStringLiteral("rtfimg:") + QString::fromLatin1(hash);
    picture->bytes = bytes;
    picture->format = QTextImageFormat();
    picture->format.setName(picture->name);
    picture->format.setWidth(qBound(1.0, std::round(w * 100) / 100, 20000.0));
    picture->format.setHeight(qBound(1.0, std::round(h * 100) / 100, 20000.0));
    return true;
}

// Prepends a BITMAPFILEHEADER to a device-independent bitmap so image readers take it.
QByteArray RtfPictureReader::bmpOfDib(const QByteArray &dib)
{
    if (dib.size() < 40)
        return {};
    auto le32 = [&dib](int at) {
        return static_cast<quint32>(static_cast<unsigned char>(dib[at])) |
               static_cast<quint32>(static_cast<unsigned char>(dib[at + 1])) << 8 |
               static_cast<quint32>(static_cast<unsigned char>(dib[at + 2])) << 16 |
               static_cast<quint32>(static_cast<unsigned char>(dib[at + 3])) << 24;
    };
    const quint32 headerSize = le32(0);
    if (headerSize < 40 || headerSize > static_cast<quint32>(dib.size()))
        return {};
    const int bitCount = static_cast<unsigned char>(dib[14]) | static_cast<unsigned char>(dib[15]) << 8;
    quint32 colors = le32(32);
    if (colors == 0 && bitCount > 0 && bitCount <= 8)
        colors = 1u << bitCount;
    const quint32 compression = le32(16);
    const quint32 masks = (headerSize == 40 && compression == 3) ? 12 : 0;
    const quint64 offset = 14ull + headerSize + masks + colors * 4ull;
    if (offset > static_cast<quint64>(dib.size()) + 14)
        return {};
    QByteArray bmp;
    bmp.reserve(dib.size() + 14);
    const quint32 fileSize = static_cast<quint32>(dib.size() + 14);
    bmp.append("BM");
    for (quint32 v : {fileSize, 0u, static_cast<quint32>(offset)})
        for (int k = 0; k < 4; ++k)
            bmp.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    bmp.append(dib);
    return bmp;
}

} // namespace qm
