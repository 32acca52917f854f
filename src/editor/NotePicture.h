#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QTextCursor;

namespace qm {

// Pictures in notes are JPEG files of at most 100,000 bytes; larger ones have to be made
// smaller with the image tool first, so notes stay small in the database.
inline constexpr qint64 kMaxNotePictureBytes = 100000;

inline bool pictureFitsInNote(qint64 fileBytes)
{
    return fileBytes >= 0 && fileBytes <= kMaxNotePictureBytes;
}

// A picture file read for a note: its bytes exactly as on disk and the decoded image.
struct NotePicture {
    QByteArray bytes;
    QImage image;
    bool isNull() const { return image.isNull(); }
};

// Reads and decodes a picture file; a null picture when the file cannot be read or is
// not a picture.
NotePicture readNotePicture(const QString &path);

// Inserts the picture at the cursor, at its natural size, standing on the text baseline.
// The document keeps the original bytes as the picture's resource, so a JPEG is written
// to RTF as the same JPEG.
void insertNotePicture(QTextCursor &cursor, const NotePicture &picture);

} // namespace qm
