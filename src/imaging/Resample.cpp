#include "imaging/Resample.h"

#include "imaging/ScratchImage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qm {

namespace {

constexpr int weightBits = 14;
constexpr std::int32_t weightOne = 1 << weightBits;
constexpr std::int32_t weightHalf = 1 << (weightBits - 1);

// For each output pixel along one direction: its first source pixel and the weights of
// the `taps` source pixels from there, in fixed point summing to exactly weightOne. The
// window of taps always lies inside the source (leading or trailing weights are 0), so
// the loops read every tap without a test.
struct Taps {
    int taps = 0;
    std::vector<int> first;
    std::vector<std::int32_t> weights;
};

Taps makeTaps(int from, int to)
{
    // Per output pixel, the source pixels it draws from (first, weights).
    std::vector<int> starts(static_cast<size_t>(to));
    std::vector<std::vector<std::int32_t>> lists(static_cast<size_t>(to));
    if (to <= from) {
        // Positions in units of 1/to of a source pixel, so everything is an integer:
        // output pixel i covers [i·from, (i+1)·from), source pixel j covers [j·to, (j+1)·to).
        for (int i = 0; i < to; ++i) {
            const std::int64_t left = std::int64_t(i) * from;
            const std::int64_t right = left + from;
            const int first = int(left / to);
            const int last = std::min(from - 1, int((right - 1) / to));
            std::vector<std::int32_t> &w = lists[size_t(i)];
            std::int32_t sum = 0;
            size_t heaviest = 0;
            for (int j = first; j <= last; ++j) {
                const std::int64_t overlap =
                    std::min(right, std::int64_t(j + 1) * to) - std::max(left, std::int64_t(j) * to);
                w.push_back(std::int32_t((overlap * weightOne + from / 2) / from));
                sum += w.back();
                if (w.back() > w[heaviest])
                    heaviest = w.size() - 1;
            }
            w[heaviest] += weightOne - sum;
            starts[size_t(i)] = first;
        }
    } else {
        // Bilinear with pixel centres aligned: output centre i + ½ sits at source
        // position (i + ½)·from/to − ½, clamped to the picture.
        for (int i = 0; i < to; ++i) {
            const std::int64_t num = (2 * std::int64_t(i) + 1) * from - to; // position · 2·to
            const std::int64_t den = 2 * std::int64_t(to);
            int first = 0;
            std::int32_t frac = 0;
            if (num > 0) {
                first = int(num / den);
                frac = std::int32_t((num % den) * weightOne / den);
            }
            if (first >= from - 1) {
                first = from - 1;
                frac = 0;
            }
            starts[size_t(i)] = first;
            lists[size_t(i)] =
                frac ? std::vector<std::int32_t>{weightOne - frac, frac} : std::vector<std::int32_t>{weightOne};
        }
    }

    Taps t;
    for (const auto &w : lists)
        t.taps = std::max(t.taps, int(w.size()));
    t.taps = std::min(t.taps, from);
    t.first.resize(size_t(to));
    t.weights.assign(size_t(to) * size_t(t.taps), 0);
    for (int i = 0; i < to; ++i) {
        const int first = std::min(starts[size_t(i)], from - t.taps);
        const int offset = starts[size_t(i)] - first;
        t.first[size_t(i)] = first;
        const std::vector<std::int32_t> &w = lists[size_t(i)];
        for (size_t k = 0; k < w.size(); ++k)
            t.weights[size_t(i) * size_t(t.taps) + size_t(offset) + k] = w[k];
    }
    return t;
}

template <int N> void resampleRow(const uchar *src, uchar *dst, int dstWidth, const Taps &t)
{
    for (int x = 0; x < dstWidth; ++x) {
        const uchar *p = src + size_t(t.first[size_t(x)]) * N;
        const std::int32_t *w = &t.weights[size_t(x) * size_t(t.taps)];
        std::int32_t acc[N];
        for (int c = 0; c < N; ++c)
            acc[c] = weightHalf;
        for (int k = 0; k < t.taps; ++k)
            for (int c = 0; c < N; ++c)
                acc[c] += w[k] * p[k * N + c];
        for (int c = 0; c < N; ++c)
            dst[x * N + c] = uchar(std::min(255, acc[c] >> weightBits));
    }
}

void resampleHorizontally(const QImage &src, QImage &dst, int channels)
{
    const Taps t = makeTaps(src.width(), dst.width());
    for (int y = 0; y < src.height(); ++y) {
        const uchar *in = src.constScanLine(y);
        uchar *out = dst.scanLine(y);
        switch (channels) {
        case 1:
            resampleRow<1>(in, out, dst.width(), t);
            break;
        case 3:
            resampleRow<3>(in, out, dst.width(), t);
            break;
        default:
            resampleRow<4>(in, out, dst.width(), t);
            break;
        }
    }
}

void resampleVertically(const QImage &src, QImage &dst, int channels)
{
    const Taps t = makeTaps(src.height(), dst.height());
    const size_t rowBytes = size_t(dst.width()) * size_t(channels);
    std::vector<std::int32_t> acc(rowBytes);
    for (int y = 0; y < dst.height(); ++y) {
        std::fill(acc.begin(), acc.end(), weightHalf);
        const std::int32_t *w = &t.weights[size_t(y) * size_t(t.taps)];
        for (int k = 0; k < t.taps; ++k) {
            const std::int32_t weight = w[k];
            if (weight == 0)
                continue; // a whole row is worth skipping
            const uchar *in = src.constScanLine(t.first[size_t(y)] + k);
            std::int32_t *a = acc.data();
            for (size_t i = 0; i < rowBytes; ++i)
                a[i] += weight * in[i];
        }
        uchar *out = dst.scanLine(y);
        const std::int32_t *a = acc.data();
        for (size_t i = 0; i < rowBytes; ++i)
            out[i] = uchar(std::min(255, a[i] >> weightBits));
    }
}

int channelsOf(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Grayscale8:
        return 1;
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
        return 3;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return 4;
    default:
        return 0;
    }
}

} // namespace

QImage resampleImage(const QImage &source, QSize target)
{
    if (source.isNull() || target.width() <= 0 || target.height() <= 0)
        return {};
    QImage src = source;
    if (channelsOf(src.format()) == 0) {
        // Averaging needs premultiplied alpha; RGBA8888 keeps its byte order.
        const QImage::Format format = src.format() == QImage::Format_RGBA8888 ? QImage::Format_RGBA8888_Premultiplied
                                      : src.hasAlphaChannel()                 ? QImage::Format_ARGB32_Premultiplied
                                                                              : QImage::Format_RGB32;
        src = src.convertToFormat(format);
    }
    if (src.size() == target)
        return src.copy();
    QImage out(target, src.format());
    if (out.isNull() || !resampleInto(src, out))
        return {};
    return out;
}

bool resampleInto(const QImage &source, QImage &destination)
{
    const int channels = channelsOf(source.format());
    if (source.isNull() || destination.isNull() || channels == 0 || source.format() != destination.format())
        return false;
    if (source.size() == destination.size()) {
        for (int y = 0; y < source.height(); ++y)
            std::copy_n(source.constScanLine(y), size_t(source.width()) * size_t(channels), destination.scanLine(y));
        return true;
    }
    // The intermediate (target width × source height) never leaves this function, so its
    // memory is kept for the thread's next picture.
    thread_local std::vector<uchar> wideStorage;
    const QImage *narrowed = &source;
    QImage wide;
    if (source.width() != destination.width()) {
        if (source.height() == destination.height()) {
            resampleHorizontally(source, destination, channels);
            return true;
        }
        wide = scratchImage(wideStorage, QSize(destination.width(), source.height()), source.format());
        if (wide.isNull())
            return false;
        resampleHorizontally(source, wide, channels);
        narrowed = &wide;
    }
    resampleVertically(*narrowed, destination, channels);
    wide = QImage();
    trimScratch(wideStorage);
    return true;
}

} // namespace qm
