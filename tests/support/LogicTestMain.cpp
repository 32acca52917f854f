// GoogleTest main for the suites of logic without widgets: a QGuiApplication (fonts and
// images for rich text), no widgets and no browser engine.
#include <QDir>
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QDir().mkpath(QStringLiteral(QM_TEST_ARTIFACTS));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
