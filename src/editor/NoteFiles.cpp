#include "editor/NoteFiles.h"

#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>

namespace qm {

bool saveNoteFile(const QTextDocument &document, const QString &path, NoteFileFormat format)
{
    const QByteArray bytes = format == NoteFileFormat::Rtf ? writeRtf(document) : writePlainText(document);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<NoteFileFormat> chosenSaveFormat(const QString &path, int filterIndex)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0)
        return NoteFileFormat::Rtf;
    if (suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return NoteFileFormat::PlainText;
    if (filterIndex == 1)
        return NoteFileFormat::Rtf;
    if (filterIndex == 2)
        return NoteFileFormat::PlainText;
    return std::nullopt;
}

ImportOutcome importNoteFile(QTextCursor &cursor, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImportOutcome::Unreadable;
    const qint64 size = file.size();
    const QString suffix = QFileInfo(path).suffix();
    const bool rtf = suffix.compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0;
    const bool text = suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
    if (!rtf && !text)
        return ImportOutcome::NotSupported;
    if (size > kMaxImportBytes)
        return rtf ? ImportOutcome::RtfTooLarge : ImportOutcome::TextTooLarge;
    QByteArray bytes = file.readAll();
    if (bytes.size() != size && file.error() != QFileDevice::NoError)
        return ImportOutcome::Unreadable;
    file.close();

    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
    cursor.setCharFormat(QTextCharFormat());
    if (rtf)
        readRtf(bytes, cursor);
    else
        PlainText::insert(bytes, cursor);
    cursor.endEditBlock();
    return ImportOutcome::Imported;
}

QString wordProcessorFilePath()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("tmp.rtf"));
}

} // namespace qm
