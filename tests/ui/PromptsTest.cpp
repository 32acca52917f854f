#include "ui/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Prompts, FiltersAreTranslatedForQtDialogs)
{
    EXPECT_EQ(qm::toQtFilter(QStringLiteral("备份文件(*.qmedo)|*.qmedo")), QStringLiteral("备份文件(*.qmedo) (*.qmedo)"));
    EXPECT_EQ(qm::toQtFilter(QStringLiteral("RTF (*.rtf)|*.rtf|文本|*.txt;*.text")),
              QStringLiteral("RTF (*.rtf) (*.rtf);;文本 (*.txt *.text)"));
}

TEST(Prompts, ACarriageReturnBreaksTheMessageLine)
{
    qm::QtPrompts prompts;
    QString shown;
    QTimer::singleShot(0, qApp, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    const qm::MsgButton answer = prompts.message(QStringLiteral("确认删除目录:抗生素\r及以下的所有内容吗?"), qm::appTitle,
                                                 qm::MsgIcon::Information, qm::MsgButton::Yes | qm::MsgButton::No, nullptr);
    EXPECT_EQ(answer, qm::MsgButton::Yes);
    EXPECT_EQ(shown, QStringLiteral("确认删除目录:抗生素\n及以下的所有内容吗?"));
}
