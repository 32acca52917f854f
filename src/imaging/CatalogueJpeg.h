#pragma once

#include <QSize>
#include <QString>

namespace qm {

// Catalogue pictures are 320 pixels wide: the size rule with width 320
// (200 × 100 becomes 320 × 160, 1000 × 333 becomes 320 × 106).
QSize catalogueSize(QSize source);

// Recompresses a JPEG file for the catalogue: scaled to catalogueSize at quality 60 and
// written (atomically) to "ztmp.jpg" in the application directory, replacing an earlier
// one. Returns that path, or an empty string when the file cannot be read, is not a
// JPEG, or the result cannot be written.
QString recompressForCatalogue(const QString &path);

} // namespace qm
