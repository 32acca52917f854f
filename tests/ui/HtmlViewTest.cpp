#include "ui/HtmlView.h"
#include "support/HtmlViewProbe.h"
#include "support/TempAppDir.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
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
