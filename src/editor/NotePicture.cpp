#include "editor/NotePicture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace qm {

NotePicture readNotePicture(const QString &path)
{
    NotePicture picture;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return picture;
    picture.bytes = file.readAll();
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    picture.image = reader.read();
    if (picture.image.isNull())
        picture.bytes.clear();
    return picture;
}

void insertNotePicture(QTextCursor &cursor, const NotePicture &picture)
{
    QTextDocument *doc = cursor.document();
    if (!doc || picture.isNull())
        return;
    const QString name =
        QStringLiteral("noteimg:") +
        QString::fromLatin1(QCryptographicHash::hash(picture.bytes, QCryptographicHash::Sha1).toHex().left(20));
    doc->addResource(QTextDocument::ImageResource, QUrl(name), picture.bytes);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(picture.image.width());
    format.setHeight(picture.image.height());
    format.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    cursor.insertImage(format);
}

} // namespace qm
