#pragma once

#include "richtext/RtfKeywordTable.h"

#include <QByteArray>
#include <QString>
#include <QTextFormat>

namespace qm {

// A \pict group: its format and size words and its data, as hex digits or after \bin.
// PNG, JPEG and device-independent bitmaps are kept; metafiles and the like are not.
class RtfPictureReader {
public:
    enum Format : quint8 { None, Png, Jpeg, Dib, Unsupported };

    // What a finished picture adds to a document.
    struct Picture {
        QString name; // "rtfimg:" and a hash of the bytes
        QByteArray bytes;
        QTextImageFormat format;
    };

    // Starts a picture whose group is at depth.
    void begin(size_t depth);
    size_t depth() const { return m_depth; }
    // Applies a picture word; the format words count only inside the picture's group.
    void apply(RtfPictureAction action, int value, int param, bool inPicture);
    void appendHex(char c);
    void appendBinary(const char *data, qsizetype size);
    // Ends the picture; false when it cannot be shown (unsupported, broken, too large).
    bool finish(Picture *picture);

    // A BMP file of a device-independent bitmap; empty when the header makes no sense.
    static QByteArray bmpOfDib(const QByteArray &dib);

private:
    Format m_format = None;
    int m_width = 0, m_height = 0;         // \picw \pich, pixels
    int m_goalWidth = 0, m_goalHeight = 0; // \picwgoal \pichgoal, twips
    int m_scaleX = 100, m_scaleY = 100;    // percent
    QByteArray m_data;
    int m_nibble = -1;
    size_t m_depth = 0;
};

} // namespace qm
