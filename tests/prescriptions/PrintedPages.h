#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// What a printed PDF holds, read back with poppler's pdftotext and pdftoppm (Debian
// poppler-utils), which see the file as any PDF reader or printer would.
namespace qm::test {

struct PrintedWord {
    int page = 0; // from 0
    QRectF box;   // in points, from the page's top left corner
    QString text;
};

struct PrintedText {
    QList<QSizeF> pageSizes; // in points
    QList<PrintedWord> words;
};

// The words of every page with their places; empty (and the test failed) when the file
// could not be read.
PrintedText printedText(const QString &pdfPath);

// Every page drawn at dpi in shades of grey; empty (and the test failed) when it could not be.
QList<QImage> printedPages(const QString &pdfPath, int dpi);

// The longest run of pixels darker than threshold in one row (horizontal) or one column.
int longestDarkRun(const QImage &page, Qt::Orientation orientation, int threshold);

// The first row holding a run of at least minLength pixels darker than threshold: its
// left end and the pixel after its right end. {-1, -1} when there is none.
std::pair<int, int> firstLongRule(const QImage &page, int minLength, int threshold);

// The first and last rows with any pixel darker than threshold; {-1, -1} on a blank page.
std::pair<int, int> inkRows(const QImage &page, int threshold);

} // namespace qm::test
