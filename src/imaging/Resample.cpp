#include "imaging/Resample.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qm {

namespace {

constexpr int weightBits = 14;
constexpr std::int32_t weightOne = 1 << weightBits;
constexpr std::int32_t weightHalf = 1 << (weightBits - 1);

// For each output pixel along one direction: its first source pixel and the weights of
// the source pixels it draws from, in fixed point summing to exactly weightOne.
struct Taps {
    int taps = 0; // weights per output pixel (some trailing ones may be 0)
    std::vector<int> first;
    std::vector<std::int32_t> weights;
};

Taps makeTaps(int from, int to)
{
    Taps t;
    t.first.resize(size_t(to));
    if (to <= from) {
        // Positions in units of 1/to of a source pixel, so everything is an integer:
        // output pixel i covers [i·from, (i+1)·from), source pixel j covers [j·to, (j+1)·to).
        t.taps = (from + to - 1) / to + 1;
        t.weights.assign(size_t(to) * size_t(t.taps), 0);
        for (int i = 0; i < to; ++i) {
            const std::int64_t left = std::int64_t(i) * from;
            const std::int64_t right = left + from;
            const int first = int(left / to);
            const int last = std::min(from - 1, int((right - 1) / to));
            t.first[size_t(i)] = first;
            std::int32_t *w = &t.weights[size_t(i) * size_t(t.taps)];
            std::int32_t sum = 0;
            int heaviest = 0;
            for (int j = first; j <= last; ++j) {
                const std::int64_t overlap =
                    std::min(right, std::int64_t(j + 1) * to) - std::max(left, std::int64_t(j) * to);
                w[j - first] = std::int32_t((overlap * weightOne + from / 2) / from);
                sum += w[j - first];
                if (w[j - first] > w[heaviest])
                    heaviest = j - first;
            }
            w[heaviest] += weightOne - sum;
        }
    } else {
        // Bilinear with pixel centres aligned: output centre i + ½ sits at source
        // position (i + ½)·from/to − ½, clamped to the picture.
        t.taps = 2;
        t.weights.assign(size_t(to) * 2, 0);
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
                first = std::max(0, from - 2);
                frac = from > 1 ? weightOne : 0;
            }
            t.first[size_t(i)] = first;
            t.weights[size_t(i) * 2] = weightOne - frac;
            t.weights[size_t(i) * 2 + 1] = frac;
        }
    }
    return t;
}

template <int N>
void resampleRow(const uchar *src, uchar *dst, int dstWidth, const Taps &t)
{
    for (int x = 0; x < dstWidth; ++x) {
        const uchar *p = src + size_t(t.first[size_t(x)]) * N;
        const std::int32_t *w = &t.weights[size_t(x) * size_t(t.taps)];
        std::int32_t acc[N];
        for (int c = 0; c < N; ++c)
            acc[c] = weightHalf;
        for (int k = 0; k < t.taps; ++k) {
            if (w[k] == 0)
                continue;
            for (int c = 0; c < N; ++c)
                acc[c] += w[k] * p[k * N + c];
        }
        for (int c = 0; c < N; ++c)
            dst[x * N + c] = uchar(std::min(255, acc[c] >> weightBits));
    }
}

void resampleHorizontally(const QImage &src, QImage &dst, int channels)
{
    const Taps t = makeTaps(src.width(), dst.width());
    // A source row read past its end would be a fault; the taps never do, since the
    // last tap of the last output pixel is the last source pixel or a zero weight that
    // is skipped.
    for (int y = 0; y < src.height(); ++y) {
        const uchar *in = src.constScanLine(y);
        uchar *out = dst.scanLine(y);
        switch (channels) {
        case 1: resampleRow<1>(in, out, dst.width(), t); break;
        case 3: resampleRow<3>(in, out, dst.width(), t); break;
        default: resampleRow<4>(in, out, dst.width(), t); break;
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
            if (w[k] == 0)
                continue;
            const std::int32_t weight = w[k];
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
    case QImage::Format_Grayscale8: return 1;
    case QImage::Format_RGB888:
    case QImage::Format_BGR888: return 3;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888_Premultiplied: return 4;
    default: return 0;
    }
}

} // namespace

QImage resampleImage(const QImage &source, QSize target)
{
    if (source.isNull() || target.width() <= 0 || target.height() <= 0)
        return {};
    QImage src = source;
    int channels = channelsOf(src.format());
    if (channels == 0) {
        src = src.convertToFormat(src.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                        : QImage::Format_RGB32);
        channels = 4;
    }
    if (src.size() == target)
        return src.copy();

    QImage wide = src;
    if (src.width() != target.width()) {
        wide = QImage(target.width(), src.height(), src.format());
        if (wide.isNull())
            return {};
        resampleHorizontally(src, wide, channels);
    }
    if (wide.height() == target.height())
        return wide;
    QImage out(target, src.format());
    if (out.isNull())
        return {};
    resampleVertically(wide, out, channels);
    return out;
}

} // namespace qm
