#include "catalogue/PictureSizeRule.h"

#include "catalogue/CatalogueLog.h"
#include "core/AppDir.h"
#include "imaging/JpegRecompression.h"

#include <QFile>
#include <QFileInfo>

namespace qm {

namespace {
constexpr int catalogueWidth = 320;
constexpr int catalogueQuality = 60;
} // namespace

QString recompressForCatalogue(const QString &path)
{
    const QString target = appFile(QStringLiteral("ztmp.jpg"));
    if (!recompressJpegFile(path, catalogueWidth, catalogueQuality, target))
        return {};
    return target;
}

std::optional<QString> pictureFileToStore(const QString &chosen)
{
    QFile file(chosen);
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcCatalogue).noquote() << "cannot read the chosen picture" << chosen << file.errorString();
        return std::nullopt;
    }
    const qint64 size = file.size();
    file.close();
    if (size <= largestPictureStoredAsChosen)
        return chosen;
    return recompressForCatalogue(chosen);
}

QString safePictureExtension(const QString &ext)
{
    if (ext.size() < 2 || ext.size() > 17 || ext.at(0) != QLatin1Char('.'))
        return {};
    for (qsizetype i = 1; i < ext.size(); ++i) {
        const char16_t c = ext.at(i).unicode();
        const bool fine = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
        if (!fine)
            return {};
    }
    return ext;
}

QString storedPictureExtension(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toLower();
}

} // namespace qm
