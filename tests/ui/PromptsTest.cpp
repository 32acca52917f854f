#include "ui/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Prompts, FiltersAreTranslatedForQtDialogs)
{
    EXPECT_EQ(qm::toQtFilter(QStringLiteral("备份文件(*.qmedo)|*.qmedo")),
              QStringLiteral("备份文件(*.qmedo) (*.qmedo)"));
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
    const qm::MsgButton answer =
        prompts.message(QStringLiteral("确认删除目录:抗生素\r及以下的所有内容吗?"), qm::appTitle,
                        qm::MsgIcon::Information, qm::MsgButton::Yes | qm::MsgButton::No, nullptr);
    EXPECT_EQ(answer, qm::MsgButton::Yes);
    EXPECT_EQ(shown, QStringLiteral("确认删除目录:抗生素\n及以下的所有内容吗?"));
}

TEST(Prompts, FilterIndexFollowsTheFileName)
{
    const QString filter = QStringLiteral("RTF文档(*.rtf)|*.rtf|Text文本(*.txt)|*.txt|");
    EXPECT_EQ(qm::filterIndexOf(filter, QStringLiteral("/a/note.rtf")), 1);
    EXPECT_EQ(qm::filterIndexOf(filter, QStringLiteral("/a/NOTE.TXT")), 2);
    EXPECT_EQ(qm::filterIndexOf(filter, QStringLiteral("/a/note.doc")), 0);
    EXPECT_EQ(qm::filterIndexOf(filter, QString()), 0);
}

TEST(Prompts, SaveDialogProposesTheNameAndTellsTheChosenFilter)
{
    QTemporaryDir dir;
    QString seen;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = dialog->windowTitle();
        dialog->setDirectory(dir.path());
        dialog->selectNameFilter(dialog->nameFilters().value(1));
        dialog->selectFile(QStringLiteral("阿司匹林"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    qm::QtPrompts prompts;
    const qm::SaveFileChoice choice =
        prompts.saveFileAs(QStringLiteral("另存为"), QStringLiteral("RTF文档(*.rtf)|*.rtf|Text文本(*.txt)|*.txt|"),
                           QStringLiteral("阿司匹林"), QStringLiteral("rtf"), nullptr);
    EXPECT_EQ(seen, QStringLiteral("另存为"));
    EXPECT_EQ(choice.filterIndex, 2);
    EXPECT_EQ(QFileInfo(choice.path).fileName(), QStringLiteral("阿司匹林.txt")) << "the suffix follows the filter";
}
