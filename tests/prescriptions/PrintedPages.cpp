#include "PrintedPages.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm::test {

namespace {

QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << program.toStdString() << " could not be started (Debian package poppler-utils)";
        return {};
    }
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

double attribute(const QString &tag, const QString &name)
{
    const QRegularExpression re(name + QStringLiteral("=\"([0-9.]+)\""));
    return re.match(tag).captured(1).toDouble();
}

} // namespace

PrintedText printedText(const QString &pdfPath)
{
    PrintedText result;
    const QString html = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")}));
    static const QRegularExpression item(QStringLiteral("<page [^>]*>|<word [^>]*>([^<]*)</word>"));
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString tag = m.captured(0);
        if (tag.startsWith(QLatin1String("<page"))) {
            result.pageSizes.append(
                QSizeF(attribute(tag, QStringLiteral("width")), attribute(tag, QStringLiteral("height"))));
            continue;
        }
        PrintedWord word;
        word.page = static_cast<int>(result.pageSizes.size()) - 1;
        word.box = QRectF(QPointF(attribute(tag, QStringLiteral("xMin")), attribute(tag, QStringLiteral("yMin"))),
                          QPointF(attribute(tag, QStringLiteral("xMax")), attribute(tag, QStringLiteral("yMax"))));
        word.text = m.captured(1);
        result.words.append(word);
    }
    return result;
}

QList<QImage> printedPages(const QString &pdfPath, int dpi)
{
    QTemporaryDir dir;
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                         QStringLiteral("-png"), pdfPath, dir.filePath(QStringLiteral("page"))});
    // page-1.png, page-01.png, ...: the numbers are padded to the same width, so names sort.
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    QList<QImage> pages;
    for (const QString &file : files)
        pages.append(QImage(dir.filePath(file)).convertToFormat(QImage::Format_Grayscale8));
    return pages;
}

int longestDarkRun(const QImage &page, Qt::Orientation orientation, int threshold)
{
    const int outer = orientation == Qt::Horizontal ? page.height() : page.width();
    const int inner = orientation == Qt::Horizontal ? page.width() : page.height();
    int longest = 0;
    for (int o = 0; o < outer; ++o) {
        int run = 0;
        for (int i = 0; i < inner; ++i) {
            const int x = orientation == Qt::Horizontal ? i : o;
            const int y = orientation == Qt::Horizontal ? o : i;
            run = page.constScanLine(y)[x] < threshold ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

std::pair<int, int> firstLongRule(const QImage &page, int minLength, int threshold)
{
    for (int y = 0; y < page.height(); ++y) {
        const uchar *row = page.constScanLine(y);
        int start = 0;
        for (int x = 0; x <= page.width(); ++x) {
            if (x < page.width() && row[x] < threshold)
                continue;
            if (x - start >= minLength)
                return {start, x};
            start = x + 1;
        }
    }
    return {-1, -1};
}

std::pair<int, int> inkRows(const QImage &page, int threshold)
{
    int first = -1, last = -1;
    for (int y = 0; y < page.height(); ++y) {
        const uchar *row = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            if (row[x] < threshold) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace qm::test
