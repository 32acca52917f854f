#pragma once

#include "imaging/PictureLimits.h"

#include <QByteArray>

#include <memory>

class QTextCursor;

namespace qm {

// Reads RTF into a QTextDocument at a cursor, as one editing operation (one undo step).
// Understands what Word, WordPad, LibreOffice and Chinese word processors write:
// \'hh text in the declared code page (per font \fcharset, GBK for \ansicpg936),
// \uN with \ucN skipping, character and paragraph formatting, lists, tables, PNG/JPEG/DIB
// pictures and hyperlinks; unknown destinations are skipped.
// The reader is total: any byte sequence gives a (possibly partial) document, with group
// nesting, table sizes and pictures capped, and no exception escapes it.
class RtfReader {
public:
    explicit RtfReader(const QByteArray &rtf);
    ~RtfReader();
    RtfReader(const RtfReader &) = delete;
    RtfReader &operator=(const RtfReader &) = delete;

    // Inserts the content at cursor, which ends up after it. Returns false when the data
    // is not RTF or holds nothing to insert (nothing is inserted then).
    bool read(QTextCursor &cursor);

    static constexpr int kMaxGroupDepth = 256;
    static constexpr qsizetype kMaxPictureBytes = 64 * 1024 * 1024;
    static constexpr qint64 kMaxPicturePixels = maxPicturePixels; // one limit for every picture

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

bool readRtf(const QByteArray &rtf, QTextCursor &cursor);

} // namespace qm
