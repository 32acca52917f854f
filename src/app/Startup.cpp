#include "Startup.h"

#include "Prompts.h"
#include "TDataModule1.h"
#include "TForm_About.h"
#include "TfrmMyCollector.h"
#include "TsplashForm.h"

#ifdef QM_HAVE_DICTIONARY
#include "TForm2.h"
#endif

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

void applySkin(QApplication &app)
{
    // The skin sets colours and shapes; fonts are set as fonts, so a control that asks
    // for its own typeface (the dictionary's Song, the lookup window's Tahoma) gets it.
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    QFile style(QStringLiteral(":/style.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));
}

// QM_EXIT_AFTER_SHOW=1 ends the program as soon as the main window has been painted
// once, after printing the monotonic clock at that moment ("shown-at <ns>"); the
// start-up benchmark times runs that way.
void exitAfterFirstPaintIfAsked(QWidget *window)
{
    if (qEnvironmentVariableIntValue("QM_EXIT_AFTER_SHOW") != 1)
        return;
    QTimer::singleShot(0, window, [window] {
        window->repaint();
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("shown-at %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

} // namespace

int runQuilmedo(QApplication &app)
{
    applySkin(app);

    auto *splash = new TsplashForm;
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    QApplication::setApplicationName(qm::appTitle);
    QApplication::setApplicationDisplayName(qm::appTitle);

    DataModule1 = new TDataModule1(&app);
    DataModule1->open();

    frmMyCollector = new TfrmMyCollector(*DataModule1);
    frmMyCollector->FormCreate();
#ifdef QM_HAVE_DICTIONARY
    Form2 = new TForm2;
#endif
    Form_About = new TForm_About(*DataModule1);

    splash->hide();
    delete splash;

    frmMyCollector->show();
    if (frmMyCollector->terminationRequested()) {
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(1); });
    } else {
        exitAfterFirstPaintIfAsked(frmMyCollector);
    }
    const int code = app.exec();
#ifdef QM_HAVE_DICTIONARY
    delete Form2;
    Form2 = nullptr;
#endif
    delete Form_About;
    Form_About = nullptr;
    delete frmMyCollector;
    frmMyCollector = nullptr;
    return code;
}
