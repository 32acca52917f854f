#pragma once

#include <QImage>
#include <QSize>

#include <vector>

namespace qm {

// An image whose pixels live in `storage`, which grows when too small and is otherwise
// reused: a worker that handles picture after picture touches fresh memory once instead
// of for every picture (page faults cost as much as decoding on a virtual machine). The
// image is valid while `storage` is neither resized nor destroyed; null when the memory
// cannot be had. Rows are 4-byte aligned, as QImage wants them.
inline QImage scratchImage(std::vector<uchar> &storage, QSize size, QImage::Format format)
{
    if (size.isEmpty())
        return {};
    const qsizetype bytesPerLine =
        (qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() / 8 + 3) & ~3;
    const size_t needed = size_t(bytesPerLine) * size_t(size.height());
    try {
        if (storage.size() < needed)
            storage.resize(needed);
    } catch (...) {
        return {};
    }
    return QImage(storage.data(), size.width(), size.height(), bytesPerLine, format);
}

// Gives the memory back once a very large picture has passed through.
inline void trimScratch(std::vector<uchar> &storage, size_t keep = size_t(64) << 20)
{
    if (storage.capacity() > keep)
        std::vector<uchar>().swap(storage);
}

} // namespace qm
