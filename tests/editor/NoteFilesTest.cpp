#include "editor/NoteFiles.h"

#include "core/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace qm;

namespace {

class NoteFilesTest : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // A file of exactly size bytes that holds marker.
    QString writeSized(const QString &name, const QByteArray &head, const QByteArray &tail, qint64 size)
    {
        QByteArray bytes = head;
        bytes.append(QByteArray(size - head.size() - tail.size(), ' '));
        bytes.append(tail);
        return write(name, bytes);
    }
    ImportOutcome import(const QString &path)
    {
        QTextCursor cursor(&doc);
        return importNoteFile(cursor, path);
    }
    void SetUp() override
    {
        doc.setPlainText(QStringLiteral("old content"));
        doc.setModified(false);
    }

    QTemporaryDir dir;
    QTextDocument doc;
};

} // namespace

TEST_F(NoteFilesTest, TextUpToFiveMillionBytesIsImportedOneByteMoreIsNot)
{
    const QString exact = writeSized(QStringLiteral("exact.txt"), "start", "end", kMaxImportBytes);
    const QString over = writeSized(QStringLiteral("over.txt"), "start", "end", kMaxImportBytes + 1);

    EXPECT_EQ(import(over), ImportOutcome::TextTooLarge);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("old content"));
    EXPECT_FALSE(doc.isModified());

    EXPECT_EQ(import(exact), ImportOutcome::Imported);
    EXPECT_TRUE(doc.toPlainText().startsWith(QStringLiteral("start")));
    EXPECT_TRUE(doc.toPlainText().endsWith(QStringLiteral("end")));
    EXPECT_TRUE(doc.isModified());
}

TEST_F(NoteFilesTest, RtfAboveTheLimitIsRefused)
{
    const QString exact = writeSized(QStringLiteral("exact.rtf"), "{\\rtf1\\ansi big", "}", kMaxImportBytes);
    const QString over = writeSized(QStringLiteral("over.RTF"), "{\\rtf1\\ansi big", "}", kMaxImportBytes + 1);
    EXPECT_EQ(import(over), ImportOutcome::RtfTooLarge);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("old content"));
    EXPECT_EQ(import(exact), ImportOutcome::Imported);
    EXPECT_TRUE(doc.toPlainText().startsWith(QStringLiteral("big")));
}

TEST_F(NoteFilesTest, ExtensionDecidesInAnyCaseOtherFilesChangeNothing)
{
    EXPECT_EQ(import(write(QStringLiteral("NOTE.TXT"), "upper case")), ImportOutcome::Imported);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("upper case"));
    EXPECT_EQ(import(write(QStringLiteral("note.doc"), "{\\rtf1 x}")), ImportOutcome::NotSupported);
    EXPECT_EQ(import(write(QStringLiteral("note"), "plain")), ImportOutcome::NotSupported);
    EXPECT_EQ(import(dir.filePath(QStringLiteral("missing.txt"))), ImportOutcome::Unreadable);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("upper case"));
}

TEST_F(NoteFilesTest, GbkTextAndRtfStylesComeIn)
{
    const QByteArray gbk = toGbk(QStringLiteral("阿莫西林胶囊\r\n每日三次"));
    ASSERT_FALSE(gbk.isEmpty());
    ASSERT_EQ(import(write(QStringLiteral("gbk.txt"), gbk)), ImportOutcome::Imported);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("阿莫西林胶囊\n每日三次"));

    ASSERT_EQ(import(write(QStringLiteral("styled.rtf"), "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0 SimSun;}}"
                                                         "\\f0 plain {\\b bold}\\par\\qc centred\\par}")),
              ImportOutcome::Imported);
    QTextCursor probe(&doc);
    probe.setPosition(doc.find(QStringLiteral("bold")).selectionEnd());
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(doc.availableUndoSteps() > 0, true);
    doc.undo();
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("阿莫西林胶囊\n每日三次")) << "an import is one step to undo";
}

TEST_F(NoteFilesTest, SavesRtfAndTextAndReportsFailure)
{
    doc.setHtml(QStringLiteral("<p><b>阿司匹林</b> 100mg</p>"));
    const QString rtf = dir.filePath(QStringLiteral("out.rtf"));
    const QString txt = dir.filePath(QStringLiteral("out.txt"));
    ASSERT_TRUE(saveNoteFile(doc, rtf, NoteFileFormat::Rtf));
    ASSERT_TRUE(saveNoteFile(doc, txt, NoteFileFormat::PlainText));

    QTextDocument back;
    QTextCursor c(&back);
    ASSERT_EQ(importNoteFile(c, rtf), ImportOutcome::Imported);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("阿司匹林 100mg"));
    QFile text(txt);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(QStringLiteral("阿司匹林 100mg")));

    EXPECT_FALSE(saveNoteFile(doc, dir.filePath(QStringLiteral("no/such/dir/x.rtf")), NoteFileFormat::Rtf));
    EXPECT_FALSE(saveNoteFile(doc, dir.path(), NoteFileFormat::Rtf)) << "a directory is not a file";
}

TEST(NoteFileFormat, ExtensionFirstThenTheChosenFilter)
{
    EXPECT_EQ(chosenSaveFormat(QStringLiteral("/x/a.rtf"), 2), NoteFileFormat::Rtf);
    EXPECT_EQ(chosenSaveFormat(QStringLiteral("/x/a.TXT"), 1), NoteFileFormat::PlainText);
    EXPECT_EQ(chosenSaveFormat(QStringLiteral("/x/a.note"), 1), NoteFileFormat::Rtf);
    EXPECT_EQ(chosenSaveFormat(QStringLiteral("/x/a.note"), 2), NoteFileFormat::PlainText);
    EXPECT_EQ(chosenSaveFormat(QStringLiteral("/x/a.note"), 0), std::nullopt);
}
