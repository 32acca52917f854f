// The lookup window: the conversation it builds, the hand-over of a name on showing,
// and that markup typed into a question never runs a script.
#include "dictionary/ui/LookupWindow.h"
#include "dictionary/ChatHtml.h"
#include "dictionary/DictionaryFixture.h"
#include "support/HtmlViewProbe.h"
#include "ui/HtmlView.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace qm;
using qm::test::DictionaryFixture;

namespace {

const QString crlf = QStringLiteral("\r\n");

struct LookupWindowTest : ::testing::Test {
    DictionaryFixture f;
    std::unique_ptr<qm::LookupWindow> form;
    void SetUp() override
    {
        f.dir.writeConfig({QStringLiteral("nickname=张药师")});
        form = std::make_unique<qm::LookupWindow>(f.db());
    }
    void ask(const QString &text)
    {
        form->questionEdit->setText(text);
        QTest::keyClick(form->questionEdit, Qt::Key_Return);
    }
    QString exchange(const QString &question, const QString &answer) const
    {
        return questionBubble(QStringLiteral("张药师"), question) + crlf + answerBubble(answer) + crlf;
    }
};

} // namespace

TEST_F(LookupWindowTest, WindowAtStart)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("查找药品"));
    EXPECT_EQ(form->nickname, QStringLiteral("张药师"));
    EXPECT_EQ(form->questionEdit->text(), QStringLiteral("请输入关键词或拼音编码查找"));
    EXPECT_TRUE(form->conversationView->html().isEmpty());
    EXPECT_EQ(form->conversationView->documentStyle(), chatStyleSheet());
    EXPECT_EQ(form->conversationView->pictureMime(1), QByteArray("image/svg+xml"));
    EXPECT_FALSE(form->conversationView->picture(2).isEmpty());
    EXPECT_EQ(form->conversationView->renderWidget(), nullptr); // no engine before the window is shown
    EXPECT_EQ(form->copyAction->text(), QStringLiteral("复制"));
}

TEST_F(LookupWindowTest, ConversationGrowsByTwoBubblesPerLookup)
{
    ask(QStringLiteral(" \t硝苯 "));
    EXPECT_EQ(form->questionEdit->text(), QStringLiteral("硝苯")); // trimmed
    const QString first =
        exchange(QStringLiteral(" \t硝苯 "), htmlEscape(QStringLiteral("药品名称：硝苯地平\r\n适用于：高血压\r\n")));
    EXPECT_EQ(form->conversationView->html(), first);

    // Pinyin in capitals, then something unknown with markup: the markup stays markup in
    // the question and in the not-found answer.
    ask(QStringLiteral("GMQRKL"));
    form->askAction->trigger();
    ask(QStringLiteral("<i>无此药</i>"));
    const QString gm =
        htmlEscape(QStringLiteral("药品名称：感冒清热颗粒\r\n适用于：疏风散寒，解表清热。用于风寒感冒\r\n"));
    EXPECT_EQ(form->conversationView->html(),
              first + exchange(QStringLiteral("GMQRKL"), gm) + exchange(QStringLiteral("GMQRKL"), gm) +
                  exchange(QStringLiteral("<i>无此药</i>"), QStringLiteral("没有找到“<i>无此药</i>”药品资料！")));
}

TEST_F(LookupWindowTest, EmptyTextAndPromptAskForAName)
{
    ask(QString());
    ask(QStringLiteral("请输入关键词或拼音编码查找"));
    ask(QStringLiteral("  \n"));
    const QString please = QStringLiteral("请先输入要查询的药品名称。");
    EXPECT_EQ(form->conversationView->html(), exchange(QString(), please) +
                                                  exchange(QStringLiteral("请输入关键词或拼音编码查找"), please) +
                                                  exchange(QStringLiteral("  \n"), please));
}

TEST_F(LookupWindowTest, ClickClearsOnlyThePrompt)
{
    QTest::mouseClick(form->questionEdit, Qt::LeftButton);
    EXPECT_EQ(form->questionEdit->text(), QString());
    form->questionEdit->setText(QStringLiteral("板蓝"));
    QTest::mouseClick(form->questionEdit, Qt::LeftButton);
    EXPECT_EQ(form->questionEdit->text(), QStringLiteral("板蓝"));
}

TEST_F(LookupWindowTest, FailingStatementLeavesTheQuestionWithoutAnswer)
{
    f.exec(QStringLiteral("DROP TABLE druginfo"));
    ask(QStringLiteral("板蓝根"));
    EXPECT_EQ(form->conversationView->html(),
              questionBubble(QStringLiteral("张药师"), QStringLiteral("板蓝根")) + crlf);
}

TEST_F(LookupWindowTest, ShowingLooksUpAHandedOverNameOnce)
{
    form->pendingDrugName = QStringLiteral("板蓝根");
    form->show();
    EXPECT_TRUE(form->pendingDrugName.isEmpty());
    EXPECT_EQ(form->questionEdit->text(), QStringLiteral("板蓝根"));
    const QString once = form->conversationView->html();
    EXPECT_TRUE(once.contains(htmlEscape(QStringLiteral("药品名称：板蓝根"))));

    // Already visible: a second show is no showing; the name waits.
    form->pendingDrugName = QStringLiteral("黄连");
    form->show();
    EXPECT_EQ(form->conversationView->html(), once);
    form->close(); // only hides
    EXPECT_FALSE(form->isVisible());
    form->show();
    EXPECT_TRUE(form->conversationView->html().contains(htmlEscape(QStringLiteral("药品名称：黄连"))));

    // Without a name, showing does not look anything up.
    form->hide();
    const QString before = form->conversationView->html();
    form->show();
    EXPECT_EQ(form->conversationView->html(), before);
}

TEST_F(LookupWindowTest, MarkupInAQuestionRendersButNoScriptRuns)
{
    const QString hostile = QStringLiteral("<img src=x onerror=\"document.title='pwned1'\">"
                                           "<script>document.title='pwned2'</script><b id=marker>粗</b>");
    ask(hostile); // before the engine exists: part of the first load
    form->show();
    qm::HtmlView &view = *form->conversationView;
    qm::test::renderOrFail(view);
    ASSERT_TRUE(form->conversationView->isRendered());
    ask(hostile); // after: added to the shown page in place
    QTest::qWait(300);
    EXPECT_EQ(qm::test::evaluateOrFail(view, QStringLiteral("document.querySelectorAll('.message').length")).toInt(),
              4);
    // The markup took effect in both questions and both not-found answers.
    EXPECT_EQ(qm::test::evaluateOrFail(view, QStringLiteral("document.querySelectorAll('b#marker').length")).toInt(),
              4);
    EXPECT_EQ(qm::test::evaluateOrFail(view, QStringLiteral("document.title")).toString(), QString());
    // Each new bubble is scrolled into view.
    for (int i = 0; i < 4; ++i)
        ask(QStringLiteral("硝苯"));
    const QString atEnd = QStringLiteral(
        "window.scrollY > 0 && window.scrollY + window.innerHeight >= document.documentElement.scrollHeight - 2");
    EXPECT_TRUE(QTest::qWaitFor([&] { return qm::test::evaluateOrFail(view, atEnd).toBool(); }, 5000));
    // The avatars come from the window's own picture list.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return qm::test::evaluateOrFail(view, QStringLiteral("document.querySelector('img.avatar').naturalWidth"))
                       .toInt() > 0;
        },
        5000));
}
