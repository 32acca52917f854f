// The whole start-up sequence: nothing of the user's data is shown before the start-up
// password is answered, and a wrong answer ends the run without the main window ever
// being shown. (tests/app/check-startup-under-wm.sh checks the same under a window
// manager, with the prompt in front of the splash.)
#include "app/Startup.h"
#include "app/MainWindow.h"
#include "core/PasswordScrambler.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppDir.h"

#include <QApplication>
#include <QEvent>
#include <QFont>

#include <gtest/gtest.h>

namespace {

// Counts the main windows that are shown.
class ShowWatcher : public QObject {
public:
    int mainWindowsShown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<qm::MainWindow *>(watched))
            ++mainWindowsShown;
        return QObject::eventFilter(watched, event);
    }
};

// Keeps what qm::runQuilmedo changes application-wide, and puts it back.
struct ApplicationState {
    QFont font = QApplication::font();
    QString name = QCoreApplication::applicationName();
    ~ApplicationState()
    {
        QApplication::setFont(font);
        QCoreApplication::setApplicationName(name);
    }
};

} // namespace

TEST(Startup, MainWindowIsShownOnlyAfterTheRightPassword)
{
    const struct {
        const char *answer;
        bool accepted;
        int exitCode;
        int shown;
    } cases[] = {
        {"pw", true, 0, 1}, {"wrong", true, 1, 0}, {"pw", false, 1, 0}, // Cancel
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        qm::TempAppDir dir;
        dir.writeConfig({QStringLiteral("uid=") + qm::scramblePassword(QStringLiteral("pw"))});
        dir.createDictionary();
        dir.createUserDatabase();
        qm::ScopedScriptedPrompts prompts;
        prompts->answerInput(QString::fromLatin1(c.answer), c.accepted);
        ApplicationState keep;
        ShowWatcher watcher;
        qApp->installEventFilter(&watcher);
        // With a right answer the run ends by itself once the main window has painted.
        qputenv("QM_EXIT_AFTER_SHOW", "1");
        const int exitCode = qm::runQuilmedo(*qApp);
        qunsetenv("QM_EXIT_AFTER_SHOW");
        qApp->removeEventFilter(&watcher);

        EXPECT_EQ(exitCode, c.exitCode);
        EXPECT_EQ(watcher.mainWindowsShown, c.shown);
        ASSERT_EQ(prompts->records().size(), 1);
        EXPECT_EQ(prompts->records()[0].text, QStringLiteral("请输入访问密码:"));
    }
}

TEST(Startup, MissingFilesEndTheRunWithoutShowingTheMainWindow)
{
    qm::TempAppDir dir;
    dir.createDictionary();
    qm::ScopedScriptedPrompts prompts;
    ApplicationState keep;
    ShowWatcher watcher;
    qApp->installEventFilter(&watcher);
    const int exitCode = qm::runQuilmedo(*qApp);
    qApp->removeEventFilter(&watcher);
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(watcher.mainWindowsShown, 0);
    EXPECT_EQ(prompts->messageTexts(), (QStringList{QStringLiteral("出错了，找不到config.ini文件！"),
                                                    QStringLiteral("出错了，找不到data.db文件！")}));
}
