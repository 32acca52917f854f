#pragma once

#include <QString>

#include <optional>

namespace qm {

// Catalogue pictures up to 100000 bytes are stored as chosen; a larger file is first
// recompressed to 320 pixels wide at quality 60 (ztmp.jpg in the application directory)
// and the recompressed file is stored instead.
constexpr qint64 largestPictureStoredAsChosen = 100000;

// Recompresses a JPEG file for the catalogue: 320 pixels wide by the size rule
// (200 × 100 becomes 320 × 160, 1000 × 333 becomes 320 × 106) at quality 60, written
// (atomically) to "ztmp.jpg" in the application directory, replacing an earlier one.
// Returns that path, or an empty string when the file cannot be read, is not a JPEG, or
// the result cannot be written.
QString recompressForCatalogue(const QString &path);

// The file to store for a picture chosen in a picture dialog: the chosen file itself
// when it is small enough, otherwise the path of its recompressed copy, or an empty text
// when a large file could not be recompressed (not a JPEG, say). Nothing when the chosen
// file cannot be read.
std::optional<QString> pictureFileToStore(const QString &chosen);

// A stored extension fit to go on a file name: a dot and up to 16 letters, digits or
// underscores (".jpg"). Anything else (a path, say, from data written by other means)
// gives an empty text, so a picture is never written outside the folder meant for it.
QString safePictureExtension(const QString &ext);

// The extension a picture file is stored under (PDataIMG.Ext): the file's, lower case,
// with its dot; empty when the name has none.
QString storedPictureExtension(const QString &path);

} // namespace qm
