#pragma once

#include <QMetaType>
#include <QSize>
#include <QString>

#include <atomic>
#include <optional>

namespace qm {

// What the tool does with a file, by the end of its name: "jpg", "JPG", "jpeg" and
// "JPEG" are JPEGs, "png" (lower case only) is a PNG, and anything else is skipped.
enum class PictureKind { Jpeg, Png, Other };
PictureKind pictureKind(const QString &fileName);

// The output of list row `row`: the folder, a separator, "001", the row number counted
// from 0, "_" and the source's file name. Row 0 "a.jpg" → "<folder>/0010_a.jpg", row 10
// "k.png" → "<folder>/00110_k.png".
QString outputFilePath(const QString &folder, int row, const QString &sourcePath);

// The quality box and the width box as they are read: an integer (surrounding blanks
// allowed), nothing otherwise.
std::optional<int> readInteger(const QString &text);
// The width box's word for "keep each picture's size".
inline const QString keepSizeText = QStringLiteral("默认");

struct CompressionSettings {
    QString qualityText; // JPEG quality; below 80 a PNG gets pngcrush's brute-force search
    QString widthText;   // keepSizeText, or the target width in pixels
    QString outputFolder;
};

struct PictureOutcome {
    enum class Status { Written, Skipped, Failed };
    Status status = Status::Failed;
    qint64 sizeBefore = -1; // bytes; -1 when the source could not be read
    qint64 sizeAfter = -1;
    QSize outputSize;
    QString outputPath;
    QString reason; // why a picture was skipped or failed, in the user's words
    QString detail; // what the decoder or pngcrush said, for the curious and the log
};

// Compresses one picture into `settings.outputFolder` by the size rule (JPEG through
// libjpeg-turbo at the box's quality; PNG resampled, written to a temporary file in
// the output folder, optimised by pngcrush, the temporary removed). Never throws; an
// existing output is replaced whole, never left half-written. Runs on worker threads.
PictureOutcome compressPicture(int row, const QString &sourcePath, const CompressionSettings &settings,
                               const std::atomic_bool *cancel = nullptr);

} // namespace qm

Q_DECLARE_METATYPE(qm::PictureOutcome)
