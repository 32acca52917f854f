#include "TestPictures.h"

#include <QBuffer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace qm::test {

QImage twoHalves(QSize size, bool grey)
{
    QImage image(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const bool left = x < size.width() / 2;
            if (grey) {
                row[x] = left ? 40 : 220;
            } else {
                row[3 * x] = left ? 255 : 0;
                row[3 * x + 1] = 0;
                row[3 * x + 2] = left ? 0 : 255;
            }
        }
    }
    return image;
}

QImage photoLike(QSize size, unsigned seed)
{
    QImage image(size, QImage::Format_RGB888);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < size.height(); ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const int r = 255 * x / size.width();
            const int g = 255 * y / size.height();
            const int b = 128 + ((x / 37 + y / 29) % 2 ? 60 : -60);
            row[3 * x] = uchar(std::clamp(r + noise(random), 0, 255));
            row[3 * x + 1] = uchar(std::clamp(g + noise(random), 0, 255));
            row[3 * x + 2] = uchar(std::clamp(b + noise(random), 0, 255));
        }
    }
    return image;
}

QByteArray makeJpeg(const QImage &source, JpegKind kind, int quality, const QByteArray &app1)
{
    const QImage image =
        source.convertToFormat(kind == JpegKind::Grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    switch (kind) {
    case JpegKind::Grey:
        cinfo.input_components = 1;
        cinfo.in_color_space = JCS_GRAYSCALE;
        break;
    case JpegKind::AdobeCmyk:
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_CMYK;
        break;
    default:
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
    }
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (kind == JpegKind::Progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    if (!app1.isEmpty())
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, reinterpret_cast<const JOCTET *>(app1.constData()),
                          unsigned(app1.size()));
    std::vector<JSAMPLE> cmyk(size_t(image.width()) * 4);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uchar *in = image.constScanLine(int(cinfo.next_scanline));
        JSAMPROW row = const_cast<JSAMPROW>(in);
        if (kind == JpegKind::AdobeCmyk) {
            // Naive separation with full black generation, then Adobe's inversion.
            for (int x = 0; x < image.width(); ++x) {
                const int r = in[3 * x], g = in[3 * x + 1], b = in[3 * x + 2];
                const int k = 255 - std::max({r, g, b});
                const int scale = 255 - k;
                const int c = scale ? (scale - r) * 255 / scale : 0;
                const int m = scale ? (scale - g) * 255 / scale : 0;
                const int yl = scale ? (scale - b) * 255 / scale : 0;
                cmyk[4 * size_t(x)] = JSAMPLE(255 - c);
                cmyk[4 * size_t(x) + 1] = JSAMPLE(255 - m);
                cmyk[4 * size_t(x) + 2] = JSAMPLE(255 - yl);
                cmyk[4 * size_t(x) + 3] = JSAMPLE(255 - k);
            }
            row = cmyk.data();
        }
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

QByteArray makePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace qm::test

#include <png.h>

namespace qm::test {

QByteArray makeInterlacedPng(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            static_cast<QByteArray *>(png_get_io_ptr(p))
                ->append(reinterpret_cast<const char *>(data), qsizetype(length));
        },
        [](png_structp) {});
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_bytep> rows(size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        rows[size_t(y)] = const_cast<png_bytep>(image.constScanLine(y));
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace qm::test
