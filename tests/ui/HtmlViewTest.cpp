#include "ui/HtmlView.h"
#include "support/HtmlViewProbe.h"
#include "support/TempAppDir.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLoggingCategory>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QByteArray png(Qt::GlobalColor colour)
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(HtmlView, KeepsSourceWithoutEngine)
{
    qm::HtmlView view;
    view.setHtml(QStringLiteral("<p>a</p>"));
    view.append(QStringLiteral("<p>b</p>\r\n"));
    EXPECT_EQ(view.html(), QStringLiteral("<p>a</p><p>b</p>\r\n"));
    EXPECT_EQ(view.renderWidget(), nullptr); // nothing rendered until shown
}

TEST(HtmlView, RendersMarkupButNeverRunsScriptsOrLoadsFromOutside)
{
    qm::TempAppDir dir;
    QImage outside(5, 5, QImage::Format_RGB32);
    outside.fill(Qt::blue);
    outside.save(dir.file(QStringLiteral("outside.png")));

    qm::HtmlView view;
    view.setPicture(1, png(Qt::green));
    view.setDocumentStyle(QStringLiteral("p { margin: 0 }"));
    view.setHtml(QStringLiteral("<b id=bold>bold</b><script>document.title='ran'</script>"
                                "<img id=bad src=nothing onerror=\"document.title='ran'\">"
                                "<img id=pic src=1>"
                                "<img id=file src=\"file://%1\">"
                                "<img id=web src=\"http://127.0.0.1:9/x.png\">")
                     .arg(dir.file(QStringLiteral("outside.png"))));
    view.resize(400, 300);
    view.show();
    qm::test::renderOrFail(view);
    ASSERT_TRUE(view.isRendered());

    EXPECT_EQ(qm::test::evaluateOrFail(view, QStringLiteral("document.getElementById('bold').tagName")).toString(),
              QStringLiteral("B"));
    EXPECT_NE(qm::test::evaluateOrFail(view, QStringLiteral("document.title")).toString(), QStringLiteral("ran"));
    EXPECT_EQ(qm::test::evaluateOrFail(view, QStringLiteral("document.getElementById('pic').naturalWidth")).toInt(), 8);
    EXPECT_EQ(qm::test::evaluateOrFail(view, QStringLiteral("document.getElementById('file').naturalWidth")).toInt(),
              0);
    EXPECT_EQ(qm::test::evaluateOrFail(view, QStringLiteral("document.getElementById('web').naturalWidth")).toInt(), 0);

    // Appending to a shown page adds in place, and still runs nothing.
    view.append(QStringLiteral("<i id=late>x</i><img src=nothing onerror=\"document.title='ran'\">"));
    EXPECT_EQ(qm::test::evaluateOrFail(view, QStringLiteral("document.getElementById('late') ? 1 : 0")).toInt(), 1);
    EXPECT_NE(qm::test::evaluateOrFail(view, QStringLiteral("document.title")).toString(), QStringLiteral("ran"));
    EXPECT_TRUE(view.html().endsWith(QStringLiteral("onerror=\"document.title='ran'\">")));
}

namespace {
QStringList &htmlLog()
{
    static QStringList lines;
    return lines;
}
} // namespace

TEST(HtmlView, ARefusedLinkClickIsLoggedOnceAndIsNoFailure)
{
    QLoggingCategory::setFilterRules(QStringLiteral("qm.html*.info=true"));
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &message) {
            if (context.category && QByteArray(context.category).startsWith("qm.html"))
                htmlLog() << message;
        });

    qm::HtmlView view;
    view.setHtml(QStringLiteral("<a id=link href=\"http://example.com/x\" "
                                "style=\"display:block;width:300px;height:150px\">link</a>"));
    view.resize(400, 300);
    view.show();
    qm::test::renderOrFail(view);
    int rendered = 0;
    QObject::connect(&view, &qm::HtmlView::rendered, [&] { ++rendered; });
    htmlLog().clear();

    QWidget *surface = view.renderWidget();
    ASSERT_NE(surface, nullptr);
    QWidget *target = surface->focusProxy() ? surface->focusProxy() : surface;
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(60, 50));
    QElapsedTimer waited;
    waited.start();
    while (htmlLog().isEmpty() && waited.elapsed() < 5000)
        QTest::qWait(50);
    QTest::qWait(500); // anything logged after the refusal arrives meanwhile

    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    ASSERT_EQ(htmlLog().size(), 1) << htmlLog().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(htmlLog()[0].contains(QStringLiteral("http://example.com/x"))) << htmlLog()[0].toStdString();
    EXPECT_EQ(rendered, 0); // the page did not change, so nothing was rendered anew
    EXPECT_EQ(qm::test::evaluateOrFail(view, QStringLiteral("document.getElementById('link') ? 1 : 0")).toInt(), 1);
}
