// The floors for start-up time: a QMainWindow shown and painted once, then the process
// ends, reporting the moment it was painted as the program does. With --chinese-label the
// window shows one label of Chinese text, so the CJK font is loaded as in the program.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1064, 689);
    if (QCoreApplication::arguments().contains(QStringLiteral("--chinese-label")))
        window.setCentralWidget(new QLabel(QStringLiteral("常用药品 用药笔记 处方模版 药品字典")));
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        window.repaint();
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("shown-at %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
