#include "imaging/CatalogueJpeg.h"

#include "core/AppDir.h"
#include "imaging/ImagingLog.h"
#include "imaging/JpegScaler.h"
#include "imaging/SizeRule.h"

#include <QFile>
#include <QSaveFile>

namespace qm {

namespace {
constexpr int catalogueWidth = 320;
constexpr int catalogueQuality = 60;
} // namespace

QSize catalogueSize(QSize source)
{
    return widthScaledSize(source, catalogueWidth);
}

QString recompressForCatalogue(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        qCInfo(lcImaging).noquote() << "cannot read" << path << in.errorString();
        return {};
    }
    const QByteArray bytes = in.readAll();
    in.close();
    const std::optional<QSize> size = jpegSize(bytes);
    if (!size) {
        qCInfo(lcImaging).noquote() << path << "is not a JPEG";
        return {};
    }
    QString error;
    const std::optional<QByteArray> scaled = scaleJpeg(bytes, catalogueSize(*size), catalogueQuality, &error);
    if (!scaled) {
        qCInfo(lcImaging).noquote() << "cannot recompress" << path << error;
        return {};
    }
    const QString target = appFile(QStringLiteral("ztmp.jpg"));
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(*scaled) != scaled->size() || !out.commit()) {
        qCWarning(lcImaging).noquote() << "cannot write" << target << out.errorString();
        return {};
    }
    return target;
}

} // namespace qm
