// The floor for start-up time: the visible work of the program's start at the least cost.
// A borderless 318 x 208 splash with two bold Chinese lines (24 and 16 px) is painted at
// once; then a main window of the program's size, with a bold Chinese title and a line in
// the Song face, is shown; then the splash is hidden. Like the program under
// QM_EXIT_AFTER_SHOW=1, it prints the monotonic clock when the splash has been painted
// ("splash-at <ns>") and when the main window has been painted ("shown-at <ns>"), and ends.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

void printMoment(const char *what)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s %lld\n", what, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

QFont sansBold(int pixelSize)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

class Splash : public QWidget {
public:
    Splash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setFixedSize(318, 208);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x17, 0x60, 0x5b));
        painter.setPen(QColor(0xff, 0xd8, 0x00));
        painter.setFont(sansBold(24));
        painter.drawText(QPointF(44, 90), QStringLiteral("Quilmedo知识管理软件"));
        painter.setPen(Qt::white);
        painter.setFont(sansBold(16));
        painter.drawText(QPointF(103, 145), QStringLiteral("正在加载数据..."));
    }
};

class MainWindow : public QWidget {
public:
    MainWindow()
    {
        setWindowTitle(QStringLiteral("Quilmedo V4.5"));
        resize(1064, 689);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(sansBold(20));
        painter.drawText(QPointF(24, 48), QStringLiteral("药学知识库"));
        QFont song;
        song.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")});
        song.setPixelSize(15);
        painter.setFont(song);
        painter.drawText(QPointF(24, 120), QStringLiteral("化学药品 中成药 中药"));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Splash splash;
    splash.show();
    splash.repaint();
    printMoment("splash-at");
    QCoreApplication::processEvents();

    MainWindow window;
    window.show();
    splash.hide();
    QTimer::singleShot(0, &window, [&window] {
        window.repaint();
        printMoment("shown-at");
        QCoreApplication::exit(0);
    });
    return app.exec();
}
