#include "imagetool/ui/ImageToolWindow.h"
#include "imaging/JpegScaler.h"
#include "imaging/PngCodec.h"
#include "imaging/PngCrush.h"

#include "TestPictures.h"
#include "support/ScriptedPrompts.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

namespace {

using Kind = qm::ScriptedPrompts::Kind;

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

struct Tool {
    qm::ScopedScriptedPrompts prompts;
    QTemporaryDir in;
    QTemporaryDir out;
    qm::ImageToolWindow window;

    QString picture(const QString &name, const QByteArray &bytes) const
    {
        QFile f(in.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    void add(const QStringList &paths)
    {
        prompts->answerFiles(paths);
        QTest::mouseClick(window.addPicturesButton, Qt::LeftButton);
    }
    // Presses "压缩图片" into the test's output folder and waits for the closing message.
    void compress()
    {
        window.outputFolderEdit->setText(out.path());
        QSignalSpy finished(&window, &qm::ImageToolWindow::compressionFinished);
        QTest::mouseClick(window.compressButton, Qt::LeftButton);
        ASSERT_TRUE(finished.wait(120000));
    }
    QStringList written() const { return QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

TEST(ImageToolWindow, HasEveryControlWithItsDefaults)
{
    Tool tool;
    qm::ImageToolWindow &w = tool.window;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("图片压缩工具"));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.addPicturesButton->text(), QStringLiteral("添加图片"));
    EXPECT_EQ(w.qualityLabel->text(), QStringLiteral("压缩质量："));
    EXPECT_EQ(w.qualityUnitLabel->text(), QStringLiteral("%"));
    EXPECT_EQ(w.widthLabel->text(), QStringLiteral("按宽度调整比例："));
    EXPECT_EQ(w.widthUnitLabel->text(), QStringLiteral("px"));
    EXPECT_EQ(w.outputFolderLabel->text(), QStringLiteral("图片输出路径："));
    EXPECT_EQ(w.chooseFolderButton->text(), QStringLiteral("..."));
    EXPECT_EQ(w.compressButton->text(), QStringLiteral("压缩图片"));
    EXPECT_TRUE(w.qualityBox->isEditable());
    EXPECT_EQ(w.qualityBox->currentText(), QStringLiteral("80"));
    EXPECT_EQ(itemsOf(w.qualityBox), (QStringList{"50", "55", "60", "65", "70", "75", "80", "85", "90", "95", "100"}));
    EXPECT_TRUE(w.widthBox->isEditable());
    EXPECT_EQ(w.widthBox->currentText(), QStringLiteral("640"));
    EXPECT_EQ(itemsOf(w.widthBox), (QStringList{"默认", "240", "320", "480", "640", "720", "800", "1080", "1280"}));
    EXPECT_EQ(w.pictureList->topLevelItemCount(), 0);
    EXPECT_EQ(w.pictureList->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(w.pictureList->actions(), (QList<QAction *>{w.removeRowAction, w.clearRowsAction}));
    EXPECT_EQ(w.removeRowAction->text(), QStringLiteral("删除当前行"));
    EXPECT_EQ(w.clearRowsAction->text(), QStringLiteral("清空所有行"));
    // Names for assistive technology and for finding the controls.
    EXPECT_EQ(w.compressButton->objectName(), QStringLiteral("compressButton"));
    EXPECT_EQ(w.qualityBox->accessibleName(), QStringLiteral("压缩质量："));
    EXPECT_EQ(w.outputFolderEdit->accessibleName(), QStringLiteral("图片输出路径："));
}

TEST(ImageToolWindow, OutputFolderIsTheDesktopAtEachShowingAndTheListStays)
{
    Tool tool;
    qm::ImageToolWindow &w = tool.window;
    const QString a = tool.picture("a.jpg", qm::test::makeJpeg(qm::test::photoLike({40, 30})));
    w.show();
    EXPECT_EQ(w.outputFolderEdit->text(), qm::ImageToolWindow::desktopFolder());
    EXPECT_FALSE(w.outputFolderEdit->text().isEmpty());
    tool.add({a});
    w.outputFolderEdit->setText(QStringLiteral("/somewhere/else"));
    w.qualityBox->setCurrentText(QStringLiteral("55"));
    w.hide();
    w.show();
    EXPECT_EQ(w.outputFolderEdit->text(), qm::ImageToolWindow::desktopFolder());
    EXPECT_EQ(w.pictures(), QStringList{a});
    EXPECT_EQ(w.qualityBox->currentText(), QStringLiteral("55"));
}

TEST(ImageToolWindow, AddingPicturesReplacesTheListCancellingKeepsIt)
{
    Tool tool;
    qm::ImageToolWindow &w = tool.window;
    const QString a = tool.picture("a.jpg", QByteArray(1536, 'x'));
    const QString b = tool.picture("b.png", QByteArray(10, 'x'));
    tool.add({b, a});
    EXPECT_EQ(w.pictures(), (QStringList{b, a}));
    const qm::ScriptedPrompts::Record &dialog = tool.prompts->records().last();
    EXPECT_EQ(dialog.kind, Kind::OpenFiles);
    EXPECT_EQ(dialog.caption, QStringLiteral("选择图片"));
    EXPECT_TRUE(dialog.filter.startsWith(QStringLiteral("图片(*.jpg;*.jpeg;*.png)|*.jpg;*.jpeg;*.png")));
    EXPECT_EQ(w.pictureList->topLevelItem(1)->text(qm::ImageToolWindow::SizeBeforeColumn), QStringLiteral("1.5 KB"));

    tool.add({a});
    EXPECT_EQ(w.pictures(), QStringList{a});
    tool.add({}); // cancelled
    EXPECT_EQ(w.pictures(), QStringList{a});
}

TEST(ImageToolWindow, AsksForPicturesAndAFolderFirst)
{
    Tool tool;
    qm::ImageToolWindow &w = tool.window;
    w.show();
    QTest::mouseClick(w.compressButton, Qt::LeftButton);
    tool.add({tool.picture("a.jpg", qm::test::makeJpeg(qm::test::photoLike({40, 30})))});
    // "..." cancelled empties the folder, so the next batch asks for one.
    tool.prompts->answerFile(QString());
    QTest::mouseClick(w.chooseFolderButton, Qt::LeftButton);
    EXPECT_EQ(w.outputFolderEdit->text(), QString());
    QTest::mouseClick(w.compressButton, Qt::LeftButton);

    const auto messages = tool.prompts->messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].text, QStringLiteral("请先添加图片！"));
    EXPECT_EQ(messages[1].text, QStringLiteral("请选择输出路径！"));
    for (const auto &m : messages) {
        EXPECT_EQ(m.caption, QStringLiteral("Quilmedo"));
        EXPECT_EQ(m.icon, qm::MsgIcon::None);
        EXPECT_EQ(m.buttons, qm::MsgButtons(qm::MsgButton::Ok));
    }
    EXPECT_FALSE(w.isCompressing());

    tool.prompts->answerFile(tool.out.path());
    QTest::mouseClick(w.chooseFolderButton, Qt::LeftButton);
    EXPECT_EQ(w.outputFolderEdit->text(), tool.out.path());
    EXPECT_EQ(tool.prompts->records().last().caption, QString()); // the chooser has no caption
}

TEST(ImageToolWindow, RowsAreNumberedAsTheyStandWhenTheBatchStarts)
{
    Tool tool;
    qm::ImageToolWindow &w = tool.window;
    const QByteArray jpeg = qm::test::makeJpeg(qm::test::photoLike({320, 240}));
    tool.add({tool.picture("one.jpg", jpeg), tool.picture("two.jpg", jpeg), tool.picture("three.jpg", jpeg)});
    w.pictureList->setCurrentItem(w.pictureList->topLevelItem(1));
    w.removeRowAction->trigger();
    EXPECT_EQ(w.pictureList->topLevelItemCount(), 2);
    tool.compress();
    EXPECT_EQ(tool.written(), (QStringList{"0010_one.jpg", "0011_three.jpg"}));
    EXPECT_EQ(tool.prompts->messageTexts(), QStringList{QStringLiteral("图片压缩完成！")});

    w.clearRowsAction->trigger();
    EXPECT_EQ(w.pictureList->topLevelItemCount(), 0);
}

// A newcomer's batch: large JPEGs, PNGs, a corrupt file and an upper-case .PNG.
TEST(ImageToolWindow, MixedBatchWritesExactlyTheNamedFiles)
{
    if (qm::pngcrushProgram().isEmpty())
        GTEST_SKIP() << "pngcrush is not installed";
    Tool tool;
    qm::ImageToolWindow &w = tool.window;
    w.show();
    const QByteArray large = qm::test::makeJpeg(qm::test::photoLike({3000, 2000}), qm::test::JpegKind::Baseline, 92);
    const QStringList batch{
        tool.picture("药盒.jpg", large),
        tool.picture("IMG_0002.JPG", qm::test::makeJpeg(qm::test::photoLike({2000, 3000}, 2))),
        tool.picture("scan.png", qm::test::makePng(qm::test::photoLike({900, 600}, 3))),
        tool.picture("broken.jpg", large.left(large.size() / 3)),
        tool.picture("SHOT.PNG", qm::test::makePng(qm::test::photoLike({300, 200}, 4))),
        tool.picture("small.jpeg", qm::test::makeJpeg(qm::test::photoLike({320, 200}, 5))),
    };
    tool.add(batch);
    w.outputFolderEdit->setText(tool.out.path());
    QSignalSpy finished(&w, &qm::ImageToolWindow::compressionFinished);
    QTest::mouseClick(w.compressButton, Qt::LeftButton);

    // While it runs: a second press does nothing, the list cannot change, progress shows.
    ASSERT_TRUE(w.isCompressing());
    EXPECT_FALSE(w.compressButton->isEnabled());
    EXPECT_FALSE(w.addPicturesButton->isEnabled());
    EXPECT_FALSE(w.removeRowAction->isEnabled());
    w.compress();
    EXPECT_TRUE(tool.prompts->messages().isEmpty());
    EXPECT_TRUE(w.progressBar->isTextVisible());
    EXPECT_EQ(w.progressBar->maximum(), 6);

    ASSERT_TRUE(finished.wait(120000));
    EXPECT_FALSE(w.isCompressing());
    EXPECT_TRUE(w.compressButton->isEnabled());
    EXPECT_EQ(w.progressBar->value(), 6);
    EXPECT_EQ(w.progressBar->text(), QStringLiteral("6/6"));
    EXPECT_EQ(tool.prompts->messageTexts(),
              QStringList{QStringLiteral("图片压缩完成！\n有 1 张图片未能压缩，原因见列表。")});

    EXPECT_EQ(tool.written(), (QStringList{"0010_药盒.jpg", "0011_IMG_0002.JPG", "0012_scan.png", "0015_small.jpeg"}));
    auto sizeOf = [&](const char *name) {
        QFile f(tool.out.filePath(QString::fromUtf8(name)));
        return f.open(QIODevice::ReadOnly) ? qm::jpegSize(f.readAll()) : std::nullopt;
    };
    EXPECT_EQ(sizeOf("0010_药盒.jpg"), QSize(640, 426));
    EXPECT_EQ(sizeOf("0011_IMG_0002.JPG"), QSize(640, 960));
    EXPECT_EQ(sizeOf("0015_small.jpeg"), QSize(640, 400));
    QFile png(tool.out.filePath(QStringLiteral("0012_scan.png")));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_EQ(qm::decodePng(png.readAll()).valueOr(QImage()).size(), QSize(640, 426));

    // The list tells each picture's size before and after, and why one is missing.
    auto after = [&](int row) { return w.pictureList->topLevelItem(row)->text(qm::ImageToolWindow::SizeAfterColumn); };
    EXPECT_TRUE(after(0).endsWith(QStringLiteral("KB")));
    EXPECT_EQ(after(3), QStringLiteral("失败"));
    EXPECT_EQ(after(4), QStringLiteral("未处理"));
    EXPECT_FALSE(w.pictureList->topLevelItem(3)->toolTip(qm::ImageToolWindow::SizeAfterColumn).isEmpty());
    EXPECT_TRUE(w.pictureList->topLevelItem(0)->text(qm::ImageToolWindow::SizeBeforeColumn).endsWith("MB") ||
                w.pictureList->topLevelItem(0)->text(qm::ImageToolWindow::SizeBeforeColumn).endsWith("KB"));

    w.grab().save(QStringLiteral(QM_TEST_ARTIFACTS "/image-tool-after-batch.png"));
}

} // namespace
