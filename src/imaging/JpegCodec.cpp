#include "imaging/JpegCodec.h"

#include "imaging/PictureLimits.h"
#include "imaging/ScratchImage.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

// libjpeg reports failures through its error manager; ours jumps back to the call that
// started the work. The functions between setjmp and the jump are libjpeg's C code and
// our callbacks, so no destructor is skipped; the state that changes after setjmp lives
// behind a pointer (never in a local that the jump could leave stale).

namespace qm {

namespace {

// A progressive file can carry thousands of tiny scans and keep the decoder busy for
// minutes; real pictures have about ten.
constexpr int maxProgressiveScans = 500;
constexpr long maxDecoderMemory = 1024L * 1024L * 1024L;

struct ErrorManager {
    jpeg_error_mgr pub{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void failJump(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return; // trace messages
    // The data ran out before the picture did: a truncated file is a failure, not a
    // picture with a grey lower half. Other warnings (a few stray bytes before a
    // marker) leave a usable picture.
    if (cinfo->err->msg_code == JWRN_JPEG_EOF)
        failJump(cinfo);
    cinfo->err->num_warnings++;
}

void onProgress(j_common_ptr cinfo)
{
    if (!cinfo->is_decompressor)
        return;
    auto *d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > maxProgressiveScans) {
        std::snprintf(reinterpret_cast<ErrorManager *>(cinfo->err)->message, JMSG_LENGTH_MAX, "more than %d scans",
                      maxProgressiveScans);
        std::longjmp(reinterpret_cast<ErrorManager *>(cinfo->err)->jump, 1);
    }
}

void installErrorManager(ErrorManager &err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = [](j_common_ptr cinfo) { failJump(cinfo); };
    err.pub.emit_message = onMessage;
}

// The orientation tag (0x0112) of IFD0 in an APP1 "Exif" segment; 1 when absent or odd.
int exifOrientation(const JOCTET *data, unsigned length)
{
    if (length < 14 || std::memcmp(data, "Exif\0\0", 6) != 0)
        return 1;
    const JOCTET *tiff = data + 6;
    const unsigned size = length - 6;
    const bool big = tiff[0] == 'M' && tiff[1] == 'M';
    if (!big && !(tiff[0] == 'I' && tiff[1] == 'I'))
        return 1;
    auto u16 = [&](unsigned at) {
        return big ? unsigned(tiff[at] << 8 | tiff[at + 1]) : unsigned(tiff[at + 1] << 8 | tiff[at]);
    };
    auto u32 = [&](unsigned at) { return big ? (u16(at) << 16 | u16(at + 2)) : (u16(at + 2) << 16 | u16(at)); };
    const unsigned ifd = u32(4);
    if (ifd < 8 || ifd > size - 2)
        return 1;
    const unsigned entries = u16(ifd);
    for (unsigned i = 0; i < entries; ++i) {
        const unsigned at = ifd + 2 + 12 * i;
        if (at + 12 > size)
            break;
        if (u16(at) == 0x0112 && u16(at + 2) == 3 && u32(at + 4) == 1) {
            const unsigned value = u16(at + 8);
            return value >= 1 && value <= 8 ? int(value) : 1;
        }
    }
    return 1;
}

// "Exif\0\0", a big-endian TIFF header and IFD0 holding the orientation alone.
QByteArray exifWithOrientation(int orientation)
{
    const char bytes[] = {'E', 'x', 'i', 'f',  0,    0, 'M', 'M', 0, 42, 0, 0, 0,
                          8,   0,   1,   0x01, 0x12, 0, 3,   0,   0, 0,  1, 0, char(orientation),
                          0,   0,   0,   0,    0,    0};
    return QByteArray(bytes, sizeof bytes);
}

struct DecodeState {
    jpeg_decompress_struct cinfo{};
    ErrorManager err;
    jpeg_progress_mgr progress{};
    bool created = false;
    QImage image;
    std::vector<JSAMPLE> cmykRow;
    QSize headerSize;
    std::vector<uchar> *storage = nullptr; // where the pixels go, when given
    int orientation = 1;
    bool tooLarge = false; // refused from its header: headerSize says how large
};

// libjpeg's own words for why it gave up.
Failure failureFrom(const char *text)
{
    return Failure{QString::fromLocal8Bit(text)};
}

// Decodes into s->image; false when libjpeg gave up (s->err.message says why).
bool runDecode(DecodeState *s, const QByteArray *jpeg, QSize atLeast, bool headerOnly)
{
    if (setjmp(s->err.jump))
        return false;
    jpeg_create_decompress(&s->cinfo);
    s->created = true;
    s->cinfo.err = &s->err.pub;
    s->cinfo.mem->max_memory_to_use = maxDecoderMemory;
    s->progress.progress_monitor = onProgress;
    s->cinfo.progress = &s->progress;
    jpeg_mem_src(&s->cinfo, reinterpret_cast<const unsigned char *>(jpeg->constData()),
                 static_cast<unsigned long>(jpeg->size()));
    jpeg_save_markers(&s->cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&s->cinfo, TRUE);
    s->headerSize = QSize(static_cast<int>(s->cinfo.image_width), static_cast<int>(s->cinfo.image_height));
    for (jpeg_saved_marker_ptr m = s->cinfo.marker_list; m && s->orientation == 1; m = m->next)
        if (m->marker == JPEG_APP0 + 1)
            s->orientation = exifOrientation(m->data, m->data_length);
    if (headerOnly)
        return true;
    if (pictureTooLarge(s->cinfo.image_width, s->cinfo.image_height)) {
        s->tooLarge = true;
        return false;
    }

    const bool grey = s->cinfo.jpeg_color_space == JCS_GRAYSCALE;
    const bool cmyk = s->cinfo.jpeg_color_space == JCS_CMYK || s->cinfo.jpeg_color_space == JCS_YCCK;
    s->cinfo.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;

    // The smallest M/8 not below the wanted size.
    s->cinfo.scale_denom = 8;
    s->cinfo.scale_num = 8;
    if (atLeast.width() > 0 && atLeast.height() > 0) {
        for (unsigned m = 1; m <= 8; ++m) {
            s->cinfo.scale_num = m;
            jpeg_calc_output_dimensions(&s->cinfo);
            if (s->cinfo.output_width >= unsigned(atLeast.width()) &&
                s->cinfo.output_height >= unsigned(atLeast.height()))
                break;
        }
    }

    jpeg_start_decompress(&s->cinfo);
    const int width = static_cast<int>(s->cinfo.output_width);
    const int height = static_cast<int>(s->cinfo.output_height);
    const QImage::Format format = grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888;
    s->image = s->storage ? scratchImage(*s->storage, QSize(width, height), format) : QImage(width, height, format);
    if (s->image.isNull()) {
        std::snprintf(s->err.message, JMSG_LENGTH_MAX, "out of memory for %dx%d", width, height);
        return false;
    }
    if (cmyk)
        s->cmykRow.resize(size_t(width) * 4);

    while (s->cinfo.output_scanline < s->cinfo.output_height) {
        const int y = static_cast<int>(s->cinfo.output_scanline);
        if (!cmyk) {
            JSAMPROW rows[8];
            const int n = std::min(8, height - y);
            for (int i = 0; i < n; ++i)
                rows[i] = s->image.scanLine(y + i);
            jpeg_read_scanlines(&s->cinfo, rows, JDIMENSION(n));
            continue;
        }
        JSAMPROW row = s->cmykRow.data();
        jpeg_read_scanlines(&s->cinfo, &row, 1);
        // Adobe's files (nearly all CMYK JPEGs) store the inks inverted: 255 is no ink.
        const bool inverted = s->cinfo.saw_Adobe_marker;
        uchar *out = s->image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const JSAMPLE *p = row + 4 * x;
            int c = p[0], m = p[1], yl = p[2], k = p[3];
            if (!inverted) {
                c = 255 - c;
                m = 255 - m;
                yl = 255 - yl;
                k = 255 - k;
            }
            out[3 * x] = uchar((c * k + 127) / 255);
            out[3 * x + 1] = uchar((m * k + 127) / 255);
            out[3 * x + 2] = uchar((yl * k + 127) / 255);
        }
    }
    // Every row is in; a missing end marker after them costs nothing, so the
    // decompressor is simply destroyed instead of finished.
    return true;
}

struct EncodeState {
    jpeg_compress_struct cinfo{};
    ErrorManager err;
    bool created = false;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
};

bool runEncode(EncodeState *s, const QImage *image, int quality, const QByteArray *exif)
{
    if (setjmp(s->err.jump))
        return false;
    jpeg_create_compress(&s->cinfo);
    s->created = true;
    s->cinfo.err = &s->err.pub;
    jpeg_mem_dest(&s->cinfo, &s->buffer, &s->size);
    const bool grey = image->format() == QImage::Format_Grayscale8;
    s->cinfo.image_width = JDIMENSION(image->width());
    s->cinfo.image_height = JDIMENSION(image->height());
    s->cinfo.input_components = grey ? 1 : 3;
    s->cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&s->cinfo);
    jpeg_set_quality(&s->cinfo, quality, TRUE);
    s->cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&s->cinfo, TRUE);
    if (!exif->isEmpty())
        jpeg_write_marker(&s->cinfo, JPEG_APP0 + 1, reinterpret_cast<const JOCTET *>(exif->constData()),
                          unsigned(exif->size()));
    while (s->cinfo.next_scanline < s->cinfo.image_height) {
        JSAMPROW rows[8];
        const int y = static_cast<int>(s->cinfo.next_scanline);
        const int n = std::min(8, image->height() - y);
        for (int i = 0; i < n; ++i)
            rows[i] = const_cast<JSAMPROW>(image->constScanLine(y + i));
        jpeg_write_scanlines(&s->cinfo, rows, JDIMENSION(n));
    }
    jpeg_finish_compress(&s->cinfo);
    return true;
}

} // namespace

Result<QSize> readJpegSize(const QByteArray &jpeg)
{
    DecodeState s;
    installErrorManager(s.err);
    const bool ok = runDecode(&s, &jpeg, {}, true);
    if (s.created)
        jpeg_destroy_decompress(&s.cinfo);
    if (!ok)
        return failureFrom(s.err.message);
    return s.headerSize;
}

namespace {

// Decodes into storage when given one, else into an image of its own.
Result<QImage> decodeWithState(const QByteArray &jpeg, QSize atLeast, std::vector<uchar> *storage, int *orientation)
{
    DecodeState s;
    s.storage = storage;
    installErrorManager(s.err);
    const bool ok = runDecode(&s, &jpeg, atLeast, false);
    if (s.created)
        jpeg_destroy_decompress(&s.cinfo);
    if (!ok) {
        if (s.tooLarge)
            return Failure{pictureTooLargeReason(s.headerSize.width(), s.headerSize.height())};
        return failureFrom(s.err.message);
    }
    if (orientation)
        *orientation = s.orientation;
    return std::move(s.image);
}

} // namespace

Result<QImage> decodeJpeg(const QByteArray &jpeg, QSize atLeast)
{
    return decodeWithState(jpeg, atLeast, nullptr, nullptr);
}

Result<QImage> decodeJpegInto(const QByteArray &jpeg, QSize atLeast, std::vector<uchar> &storage, int *orientation)
{
    return decodeWithState(jpeg, atLeast, &storage, orientation);
}

int jpegOrientation(const QByteArray &jpeg)
{
    DecodeState s;
    installErrorManager(s.err);
    const bool ok = runDecode(&s, &jpeg, {}, true);
    if (s.created)
        jpeg_destroy_decompress(&s.cinfo);
    return ok ? s.orientation : 1;
}

Result<QByteArray> encodeJpeg(const QImage &image, int quality, int orientation)
{
    if (image.isNull())
        return failureFrom("no picture");
    QImage source = image;
    if (source.format() != QImage::Format_RGB888 && source.format() != QImage::Format_Grayscale8) {
        // Transparent parts go onto white, as a viewer shows them.
        if (source.hasAlphaChannel()) {
            QImage flat(source.size(), QImage::Format_RGB888);
            flat.fill(Qt::white);
            QImage over = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < flat.height(); ++y) {
                const auto *in = reinterpret_cast<const QRgb *>(over.constScanLine(y));
                uchar *out = flat.scanLine(y);
                for (int x = 0; x < flat.width(); ++x) {
                    const int a = qAlpha(in[x]);
                    out[3 * x] = uchar(qRed(in[x]) + (255 - a));
                    out[3 * x + 1] = uchar(qGreen(in[x]) + (255 - a));
                    out[3 * x + 2] = uchar(qBlue(in[x]) + (255 - a));
                }
            }
            source = flat;
        } else {
            source = source.convertToFormat(QImage::Format_RGB888);
        }
    }
    EncodeState s;
    installErrorManager(s.err);
    const QByteArray exif = orientation >= 2 && orientation <= 8 ? exifWithOrientation(orientation) : QByteArray();
    const bool ok = runEncode(&s, &source, std::clamp(quality, 1, 100), &exif);
    if (s.created)
        jpeg_destroy_compress(&s.cinfo);
    Result<QByteArray> out =
        ok ? Result<QByteArray>(QByteArray(reinterpret_cast<const char *>(s.buffer), qsizetype(s.size)))
           : Result<QByteArray>(failureFrom(s.err.message));
    std::free(s.buffer);
    return out;
}

} // namespace qm
