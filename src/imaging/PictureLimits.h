#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

namespace qm {

// The largest picture (in pixels) that is decoded anywhere in the program: 60 million,
// more than any camera picture a user keeps here. A header of a few bytes can claim far
// more, and decoding what it claims would take gigabytes and many seconds, so such a
// picture is refused from its header, before any decoding.
constexpr qint64 maxPicturePixels = 60'000'000;

inline bool pictureTooLarge(qint64 width, qint64 height)
{
    return width * height > maxPicturePixels;
}

// Why a picture of that size is refused, for the user.
inline QString pictureTooLargeReason(qint64 width, qint64 height)
{
    return QStringLiteral("图片太大（%1 × %2 像素），超过 6000 万像素的图片不能打开").arg(width).arg(height);
}

} // namespace qm
