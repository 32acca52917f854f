#include "app/SplashWindow.h"

#include "core/Config.h"
#include "ui/Accessibility.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace qm {

namespace {

constexpr int splashWidth = 318;
constexpr int splashHeight = 208;

QPixmap builtInPicture(qreal dpr)
{
    QPixmap pixmap(QSize(splashWidth, splashHeight) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(QStringLiteral(":/images/splash.svg")).render(&painter, QRectF(0, 0, splashWidth, splashHeight));
    // The version in the application's typeface, which start-up loads anyway.
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QColor(0xcf, 0xe9, 0xe5));
    painter.drawText(QPointF(16, 190), QStringLiteral("V4.5"));
    return pixmap;
}

QFont boldFont(int pixelSize)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

void paintText(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("splashWindow"));
    setWindowTitle(QStringLiteral("QuilmedoV3.7"));
    setFixedSize(splashWidth, splashHeight);

    pictureLabel = qm::named(new QLabel(this), "pictureLabel");
    pictureLabel->setGeometry(0, 0, splashWidth, splashHeight);
    pictureLabel->setScaledContents(true);
    pictureLabel->setPixmap(builtInPicture(devicePixelRatioF()));

    titleLabel = qm::named(new QLabel(QStringLiteral("Quilmedo知识管理软件"), this), "titleLabel",
                           QStringLiteral("Quilmedo知识管理软件"));
    titleLabel->setFont(boldFont(24));
    paintText(titleLabel, QColor(0xff, 0xd8, 0x00));
    titleLabel->move(44, 57);
    titleLabel->adjustSize();

    loadingLabel = qm::named(new QLabel(QStringLiteral("正在加载数据..."), this), "loadingLabel",
                             QStringLiteral("正在加载数据..."));
    loadingLabel->setFont(boldFont(16));
    paintText(loadingLabel, Qt::white);
    loadingLabel->move(103, 127);
    loadingLabel->adjustSize();

    loadPicture(qm::readConfig(qm::ConfigKey::splashPicture));

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool SplashWindow::loadPicture(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Decode straight to the window's size: a camera-sized picture must not hold up start-up.
    const QSize full = reader.size();
    if (full.isValid() && (full.width() > 4 * splashWidth || full.height() > 4 * splashHeight))
        reader.setScaledSize(QSize(splashWidth, splashHeight) * 2);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    pictureLabel->setPixmap(QPixmap::fromImage(image));
    return true;
}

} // namespace qm
