#include "ui/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Prompts, FiltersAreTranslatedForQtDialogsAndShowTheirPatternsOnce)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("备份文件(*.qmedo)|*.qmedo"), QStringLiteral("备份文件(*.qmedo)")},
        {QStringLiteral("Bak File (*.qmedo)|*.qmedo"), QStringLiteral("Bak File (*.qmedo)")},
        {QStringLiteral("JPEG Image File (*.jpg)|*.jpg"), QStringLiteral("JPEG Image File (*.jpg)")},
        {QStringLiteral("RTF文档(*.rtf)|*.rtf|Text文本(*.txt)|*.txt|"),
         QStringLiteral("RTF文档(*.rtf);;Text文本(*.txt)")},
        {QStringLiteral("图片(*.jpg;*.PNG)|*.png;*.jpg"), QStringLiteral("图片(*.png *.jpg)")},
        {QStringLiteral("RTF (*.rtf)|*.rtf|文本|*.txt;*.text"), QStringLiteral("RTF (*.rtf);;文本 (*.txt *.text)")},
        {QStringLiteral("图片(*.jpg)|*.jpg;*.jpeg"), QStringLiteral("图片(*.jpg) (*.jpg *.jpeg)")},
    };
    for (const auto &[ours, qt] : cases)
        EXPECT_EQ(qm::toQtFilter(ours), qt) << ours.toStdString();
}

TEST(Prompts, QtsOwnDialogsSpeakChineseAndListEachFilterOnce)
{
    ASSERT_TRUE(qm::installQtTranslations()) << "qt6-translations-l10n is not installed";
    QStringList labels, filters;
    QTimer::singleShot(0, qApp, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(name)))
                labels << label->text();
        if (auto *box = dialog->findChild<QDialogButtonBox *>())
            for (QAbstractButton *b : box->buttons())
                labels << b->text();
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; types && i < types->count(); ++i)
            filters << types->itemText(i);
        dialog->reject();
    });
    qm::QtPrompts prompts;
    EXPECT_EQ(prompts.openFile(QStringLiteral("选择备份文件"), QStringLiteral("备份文件(*.qmedo)|*.qmedo"), nullptr),
              QString());
    EXPECT_EQ(filters, QStringList{QStringLiteral("备份文件(*.qmedo)")});
    ASSERT_EQ(labels.size(), 5) << labels.join(QLatin1Char('|')).toStdString();
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    for (const QString &label : labels) {
        EXPECT_TRUE(label.contains(chinese)) << label.toStdString();
        EXPECT_FALSE(label.contains(latinWord)) << label.toStdString();
    }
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

TEST(Prompts, NamesWithMarkupAreShownAsTyped)
{
    qm::QtPrompts prompts;
    const QString hostile = QStringLiteral("<img src=\"/etc/x.png\"><a href=\"file:///etc/passwd\">笔记</a>");
    Qt::TextFormat boxFormat = Qt::AutoText;
    QList<Qt::TextFormat> inputFormats;
    QTimer::singleShot(0, qApp, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        boxFormat = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    prompts.message(QStringLiteral("确认删除：") + hostile, qm::appTitle, qm::MsgIcon::Question, qm::MsgButton::Ok,
                    nullptr);
    EXPECT_EQ(boxFormat, Qt::PlainText);

    QTimer::singleShot(0, qApp, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        for (QLabel *label : dialog->findChildren<QLabel *>())
            inputFormats << label->textFormat();
        dialog->close();
    });
    (void)prompts.input(qm::appTitle, hostile, {}, false, nullptr);
    ASSERT_FALSE(inputFormats.isEmpty());
    for (Qt::TextFormat f : inputFormats)
        EXPECT_EQ(f, Qt::PlainText);
}

TEST(Prompts, EnterAtADeleteQuestionKeepsTheItem)
{
    qm::QtPrompts prompts;
    QString defaultCaption;
    QTimer::singleShot(0, qApp, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (box->defaultButton())
            defaultCaption = box->defaultButton()->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    const qm::MsgButton answer = prompts.messageWithDefault(
        QStringLiteral("确定要删除文件 \"笔记\" 吗？"), QStringLiteral("消息"), qm::MsgIcon::Question,
        qm::MsgButton::Yes | qm::MsgButton::No, qm::MsgButton::No, nullptr);
    EXPECT_EQ(defaultCaption, QStringLiteral("否(&N)"));
    EXPECT_EQ(answer, qm::MsgButton::No);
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
