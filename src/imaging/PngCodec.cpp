#include "imaging/PngCodec.h"

#include "imaging/PictureLimits.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

// libpng reports failures by jumping back to the setjmp in its png struct. As with
// libjpeg, everything that changes after setjmp lives in a state struct reached
// through a pointer, and only C frames lie between the jump and its target.

namespace qm {

namespace {

struct Messages {
    char text[200] = {};
};

void onError(png_structp png, png_const_charp message)
{
    auto *messages = static_cast<Messages *>(png_get_error_ptr(png));
    std::strncpy(messages->text, message, sizeof messages->text - 1);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp)
{
    // Odd ancillary chunks (a broken colour profile, a bad text chunk) leave a usable picture.
}

struct Reader {
    const QByteArray *bytes = nullptr;
    qsizetype position = 0;
};

void readBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto *reader = static_cast<Reader *>(png_get_io_ptr(png));
    if (qsizetype(length) > reader->bytes->size() - reader->position)
        png_error(png, "file ends too early");
    std::memcpy(out, reader->bytes->constData() + reader->position, length);
    reader->position += qsizetype(length);
}

struct DecodeState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Messages messages;
    Reader reader;
    QImage image;
    std::vector<png_bytep> rows;
    QSize tooLarge; // refused from its header at this size
};

bool runDecode(DecodeState *s)
{
    if (setjmp(png_jmpbuf(s->png)))
        return false;
    png_set_read_fn(s->png, &s->reader, readBytes);
    png_read_info(s->png, s->info);
    const png_uint_32 width = png_get_image_width(s->png, s->info);
    const png_uint_32 height = png_get_image_height(s->png, s->info);
    if (pictureTooLarge(width, height)) {
        s->tooLarge = QSize(int(width), int(height)); // libpng allows at most 1,000,000 a side
        return false;
    }

    png_set_expand(s->png);
    png_set_scale_16(s->png);
    png_set_interlace_handling(s->png);
    const png_byte type = png_get_color_type(s->png, s->info);
    const bool alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(s->png, s->info, PNG_INFO_tRNS);
    const bool colour = type & PNG_COLOR_MASK_COLOR;
    if (alpha && !colour)
        png_set_gray_to_rgb(s->png);
    png_read_update_info(s->png, s->info);

    const QImage::Format format = alpha    ? QImage::Format_RGBA8888
                                  : colour ? QImage::Format_RGB888
                                           : QImage::Format_Grayscale8;
    const size_t wanted = size_t(width) * (alpha ? 4 : colour ? 3 : 1);
    if (png_get_rowbytes(s->png, s->info) != wanted)
        png_error(s->png, "unexpected row layout");
    s->image = QImage(int(width), int(height), format);
    if (s->image.isNull())
        png_error(s->png, "out of memory");
    s->rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        s->rows[y] = s->image.scanLine(int(y));
    png_read_image(s->png, s->rows.data());
    // The rows are complete; what follows them (text, time, the end chunk) is not needed.
    return true;
}

void writeBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

void flushNothing(png_structp)
{
}

struct EncodeState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Messages messages;
    QByteArray out;
    std::vector<png_bytep> rows;
};

bool runEncode(EncodeState *s, const QImage *image, int level)
{
    if (setjmp(png_jmpbuf(s->png)))
        return false;
    png_set_write_fn(s->png, &s->out, writeBytes, flushNothing);
    const int type = image->format() == QImage::Format_Grayscale8 ? PNG_COLOR_TYPE_GRAY
                     : image->format() == QImage::Format_RGB888   ? PNG_COLOR_TYPE_RGB
                                                                  : PNG_COLOR_TYPE_RGB_ALPHA;
    png_set_IHDR(s->png, s->info, png_uint_32(image->width()), png_uint_32(image->height()), 8, type,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(s->png, level);
    png_write_info(s->png, s->info);
    s->rows.resize(size_t(image->height()));
    for (int y = 0; y < image->height(); ++y)
        s->rows[size_t(y)] = const_cast<png_bytep>(image->constScanLine(y));
    png_write_image(s->png, s->rows.data());
    png_write_end(s->png, s->info);
    return true;
}

// libpng's own words for why it gave up.
Failure failureFrom(const char *text)
{
    return Failure{QString::fromUtf8(text)};
}

} // namespace

Result<QImage> decodePng(const QByteArray &png)
{
    DecodeState s;
    s.reader.bytes = &png;
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s.messages, onError, onWarning);
    if (s.png)
        s.info = png_create_info_struct(s.png);
    if (!s.png || !s.info) {
        png_destroy_read_struct(&s.png, &s.info, nullptr);
        return failureFrom("out of memory");
    }
    const bool ok = runDecode(&s);
    png_destroy_read_struct(&s.png, &s.info, nullptr);
    if (!ok) {
        if (!s.tooLarge.isEmpty())
            return Failure{pictureTooLargeReason(s.tooLarge.width(), s.tooLarge.height())};
        return failureFrom(s.messages.text);
    }
    return std::move(s.image);
}

Result<QByteArray> encodePng(const QImage &image, int compressionLevel)
{
    if (image.isNull())
        return failureFrom("no picture");
    QImage source = image;
    if (source.format() != QImage::Format_Grayscale8 && source.format() != QImage::Format_RGB888)
        source = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    EncodeState s;
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &s.messages, onError, onWarning);
    if (s.png)
        s.info = png_create_info_struct(s.png);
    if (!s.png || !s.info) {
        png_destroy_write_struct(&s.png, &s.info);
        return failureFrom("out of memory");
    }
    const bool ok = runEncode(&s, &source, std::clamp(compressionLevel, 0, 9));
    png_destroy_write_struct(&s.png, &s.info);
    if (!ok)
        return failureFrom(s.messages.text);
    return std::move(s.out);
}

} // namespace qm
