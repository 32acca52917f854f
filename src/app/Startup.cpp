#include "app/Startup.h"

#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "core/Guard.h"
#include "data/AppDatabases.h"
#include "ui/Prompts.h"
#include "ui/QtPrompts.h"
#include "ui/Skin.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>

namespace qm {

namespace {

// QM_EXIT_AFTER_SHOW=1 ends the program as soon as the main window has been painted
// once, after printing the monotonic clock at the moments the splash and the main window
// were painted ("splash-at <ns>", "shown-at <ns>"); the start-up benchmark times runs
// that way.
bool timingAsked()
{
    return qEnvironmentVariableIntValue("QM_EXIT_AFTER_SHOW") == 1;
}

void printMoment(const char *what)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s %lld\n", what, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

void exitAfterFirstPaintIfAsked(QWidget *window)
{
    if (!timingAsked())
        return;
    QTimer::singleShot(0, window, [window] {
        window->repaint();
        printMoment("shown-at");
        QCoreApplication::exit(0);
    });
}

} // namespace

int runQuilmedo(QApplication &app)
{
    qm::installSkin();
    // Only the application name: a display name would be added to every window's caption.
    QApplication::setApplicationName(qm::appTitle);
    if (!qm::installQtTranslations())
        qCInfo(lcApp)
            << "Qt's Chinese translations are not installed (qt6-translations-l10n); Qt's dialogs speak English";

    auto splash = std::make_unique<SplashWindow>();
    splash->show();
    splash->repaint();
    if (timingAsked())
        printMoment("splash-at");
    QCoreApplication::processEvents();

    AppDatabases databases;
    databases.open();

    MainWindow window(databases);
    // A message or the password prompt must never open behind the splash.
    QObject::connect(&window, &MainWindow::aboutToPrompt, splash.get(), &QWidget::hide);
    window.prepare();
    splash.reset();

    // A missing file or a wrong password ends the program before anything of the
    // user's data is shown.
    if (window.terminationRequested())
        return 1;

    window.show();
    exitAfterFirstPaintIfAsked(&window);
    return app.exec();
}

} // namespace qm
