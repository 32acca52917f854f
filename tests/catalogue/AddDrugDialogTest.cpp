#include "catalogue/ui/AddDrugDialog.h"
#include "TestJpegs.h"
#include "support/Keyboard.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppDir.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
inline void PrintTo(const QSize &s, std::ostream *os)
{
    *os << s.width() << "x" << s.height();
}
QT_END_NAMESPACE

namespace {

TEST(AddDrugDialog, LooksAndTabsAsTheFormSays)
{
    QWidget owner;
    owner.setGeometry(100, 100, 1000, 700);
    owner.show();
    qm::AddDrugDialog dialog(&owner);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("添加药品"));
    EXPECT_EQ(dialog.size(), QSize(421, 414));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog.nameLabel->text(), QStringLiteral("药品名称："));
    EXPECT_EQ(dialog.pictureLabel->text(), QStringLiteral("药品图片："));
    EXPECT_EQ(dialog.descriptionLabel->text(), QStringLiteral("详细说明："));
    EXPECT_EQ(dialog.okButton->text(), QStringLiteral("确 定[&Y]"));
    EXPECT_EQ(dialog.cancelButton->text(), QStringLiteral("取 消[&C]"));
    EXPECT_EQ(dialog.choosePictureButton->text(), QStringLiteral("..."));
    EXPECT_EQ(dialog.nameEdit->width(), 301);
    EXPECT_EQ(dialog.picturePathEdit->width(), 277);
    EXPECT_EQ(dialog.descriptionEdit->size(), QSize(367, 230));
    EXPECT_EQ(dialog.nameEdit->maxLength(), 32767); // no limit of its own
    EXPECT_TRUE(dialog.okButton->isDefault());

    // The description has the focus; Tab walks description, OK, Cancel, picture, name.
    EXPECT_EQ(QApplication::focusWidget(), dialog.descriptionEdit);
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("descriptionEdit"), QStringLiteral("okButton"),
                                  QStringLiteral("cancelButton"), QStringLiteral("picturePathEdit"),
                                  QStringLiteral("nameEdit")}));

    // Enter in the description is a line break; in the name it is OK.
    dialog.descriptionEdit->setFocus();
    qm::test::typeInto(dialog.descriptionEdit, QStringLiteral("一"));
    QTest::keyClick(dialog.descriptionEdit, Qt::Key_Return);
    qm::test::typeInto(dialog.descriptionEdit, QStringLiteral("二"));
    EXPECT_EQ(dialog.description(), QStringLiteral("一\n二"));
    EXPECT_TRUE(dialog.isVisible());
    dialog.nameEdit->setFocus();
    qm::test::typeInto(dialog.nameEdit, QStringLiteral("布洛芬"));
    QTest::keyClick(dialog.nameEdit, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.drugName(), QStringLiteral("布洛芬"));
    EXPECT_TRUE(dialog.picturePath().isEmpty()); // nothing is required

    qm::AddDrugDialog other(&owner);
    other.show();
    QTest::keyClick(other.descriptionEdit, Qt::Key_Escape);
    EXPECT_EQ(other.result(), QDialog::Rejected);
}

TEST(AddDrugDialog, ChooserPutsSmallFilesAsTheyAreAndLargeOnesRecompressed)
{
    qm::TempAppDir dir;
    qm::ScopedScriptedPrompts prompts;
    qm::AddDrugDialog dialog;

    const QByteArray small = qm::test::paddedTo(qm::test::jpeg({200, 150}), 60000);
    dir.writeFile(QStringLiteral("small.jpg"), small);
    prompts->answerFile(dir.file(QStringLiteral("small.jpg")));
    dialog.choosePictureButton->click();
    ASSERT_EQ(prompts->records().size(), 1);
    EXPECT_EQ(prompts->records()[0].caption, QStringLiteral("选择图片"));
    EXPECT_EQ(prompts->records()[0].filter, QStringLiteral("JPEG Image File (*.jpg)|*.jpg"));
    EXPECT_EQ(dialog.picturePath(), dir.file(QStringLiteral("small.jpg")));

    dir.writeFile(QStringLiteral("large.jpg"), qm::test::paddedTo(qm::test::jpeg({1600, 1200}, true, 60), 300000));
    prompts->answerFile(dir.file(QStringLiteral("large.jpg")));
    dialog.choosePicture();
    EXPECT_EQ(dialog.picturePath(), dir.file(QStringLiteral("ztmp.jpg")));
    EXPECT_EQ(qm::test::pictureSize(dir.readFile(QStringLiteral("ztmp.jpg"))), QSize(320, 240));

    // Cancelled or unreadable: the field stays. Large but no JPEG: the field empties.
    prompts->answerFile(QString());
    dialog.choosePicture();
    prompts->answerFile(dir.file(QStringLiteral("missing.jpg")));
    dialog.choosePicture();
    EXPECT_EQ(dialog.picturePath(), dir.file(QStringLiteral("ztmp.jpg")));
    dir.writeFile(QStringLiteral("fake.jpg"), QByteArray(200000, 'x'));
    prompts->answerFile(dir.file(QStringLiteral("fake.jpg")));
    dialog.choosePicture();
    EXPECT_TRUE(dialog.picturePath().isEmpty());
    EXPECT_TRUE(prompts->messages().isEmpty());

    // A typed path is taken whatever its size, but it has to name a file.
    dialog.picturePathEdit->setText(dir.file(QStringLiteral("large.jpg")));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.setResult(QDialog::Rejected);
    dialog.picturePathEdit->setText(dir.file(QStringLiteral("typo.jpg")));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_EQ(prompts->messages()[0].text, QStringLiteral("找不到图片文件：") + dir.file(QStringLiteral("typo.jpg")));
}

} // namespace
