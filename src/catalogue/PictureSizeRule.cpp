#include "catalogue/PictureSizeRule.h"

#include "catalogue/CatalogueLog.h"
#include "imaging/CatalogueJpeg.h"

#include <QFile>

namespace qm {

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

} // namespace qm
