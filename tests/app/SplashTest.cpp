#include "app/SplashWindow.h"
#include "support/TempAppDir.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

TEST(Splash, ShowsConfiguredPictureOnlyWhenItIsOne)
{
    qm::TempAppDir dir;
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(dir.file(QStringLiteral("red.jpg")), "JPG");
    dir.writeFile(QStringLiteral("broken.jpg"), "\xFF\xD8\xFF\xE0 truncated jpeg");

    const std::pair<QString, bool> cases[] = {{dir.file(QStringLiteral("red.jpg")), true},
                                              {dir.file(QStringLiteral("broken.jpg")), false},
                                              {dir.file(QStringLiteral("missing.jpg")), false},
                                              {dir.path(), false},
                                              {QString(), false}};
    for (const auto &[path, shown] : cases) {
        dir.writeConfig({QStringLiteral("startimg=") + path});
        qm::SplashWindow splash;
        const QImage shownImage = splash.pictureLabel->pixmap().toImage();
        const bool isRed = shownImage.pixelColor(shownImage.width() / 2, shownImage.height() / 2).red() > 200 &&
                           shownImage.pixelColor(shownImage.width() / 2, shownImage.height() / 2).green() < 60;
        EXPECT_EQ(isRed, shown) << path.toStdString();
        EXPECT_EQ(splash.titleLabel->text(), QStringLiteral("Quilmedo知识管理软件"));
        EXPECT_EQ(splash.loadingLabel->text(), QStringLiteral("正在加载数据..."));
        EXPECT_EQ(splash.size(), QSize(318, 208));
        if (path.isEmpty())
            splash.grab().save(QStringLiteral(QM_TEST_ARTIFACTS "/splash.png"));
    }
}
