#include "TsplashForm.h"

#include "Accessibility.h"
#include "Config.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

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

TsplashForm::TsplashForm(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("splashForm"));
    setWindowTitle(QStringLiteral("QuilmedoV3.7"));
    setFixedSize(splashWidth, splashHeight);

    Image1 = qm::named(new QLabel(this), "Image1");
    Image1->setGeometry(0, 0, splashWidth, splashHeight);
    Image1->setScaledContents(true);
    Image1->setPixmap(builtInPicture(devicePixelRatioF()));

    Label1 = qm::named(new QLabel(QStringLiteral("Quilmedo知识管理软件"), this), "Label1", QStringLiteral("Quilmedo知识管理软件"));
    Label1->setFont(boldFont(24));
    paintText(Label1, QColor(0xff, 0xd8, 0x00));
    Label1->move(44, 57);
    Label1->adjustSize();

    Label2 = qm::named(new QLabel(QStringLiteral("正在加载数据..."), this), "Label2", QStringLiteral("正在加载数据..."));
    Label2->setFont(boldFont(16));
    paintText(Label2, Qt::white);
    Label2->move(103, 127);
    Label2->adjustSize();

    loadPicture(qm::readConfig(qm::ConfigKey::startimg));

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool TsplashForm::loadPicture(const QString &path)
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
    Image1->setPixmap(QPixmap::fromImage(image));
    return true;
}
