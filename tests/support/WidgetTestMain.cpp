// GoogleTest main for the widget suites: they need a QApplication, and HTML views
// need their environment set before it exists.
#include "support/ScriptedPrompts.h"
#include "ui/Accessibility.h"
#include "ui/HtmlView.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qm::HtmlView::prepareEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    qm::installAccessibilityFixes();
    QDir().mkpath(QStringLiteral(QM_TEST_ARTIFACTS));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
