#include "notes/NoteWriter.h"

#include "Must.h"
#include "data/Database.h"
#include "notes/NotesStore.h"
#include "support/TempAppDir.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace qm;
using qm::test::must;

namespace {

class NoteWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.createUserDatabase();
        path = dir.file(QStringLiteral("data.db"));
        db.open(path);
        must(NotesStore(db).prepareSchema());
        id = must(NotesStore(db).insertDocument(1, QStringLiteral("d"), {}, {}));
        writer.setDatabasePath(path);
    }
    QByteArray stored() { return must(NotesStore(db).readContent(id)).value_or(QByteArray("<none>")); }

    TempAppDir dir;
    QString path;
    Database db;
    qint32 id = 0;
    NoteWriter writer;
};

} // namespace

TEST_F(NoteWriterTest, ASaveIsReadableAtOnceAndOnDiskAfterFlush)
{
    writer.save(id, QByteArrayLiteral("one"), QStringLiteral("one"));
    writer.save(id, QByteArrayLiteral("two"), QStringLiteral("two")); // the newer one wins
    const std::optional<QByteArray> pending = writer.pendingContent(id);
    EXPECT_TRUE(!pending || *pending == QByteArrayLiteral("two"));
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(stored(), QByteArrayLiteral("two"));
    EXPECT_EQ(writer.pendingContent(id), std::nullopt);
    EXPECT_EQ(must(NotesStore(db).searchDocuments(SearchField::Content, QStringLiteral("tw"))).size(), 1);
}

TEST_F(NoteWriterTest, AFailedWriteIsReportedKeptAndWrittenLater)
{
    QSignalSpy failed(&writer, &NoteWriter::saveFailed);
    db.exec(QStringLiteral(
        "CREATE TRIGGER hold BEFORE UPDATE OF Content ON CoDisp BEGIN SELECT RAISE(ABORT, 'full'); END"));
    writer.save(id, QByteArrayLiteral("kept"), QStringLiteral("kept"));
    EXPECT_FALSE(writer.flush());
    EXPECT_TRUE(writer.hasFailures());
    EXPECT_EQ(writer.pendingContent(id), std::optional<QByteArray>(QByteArrayLiteral("kept")));
    EXPECT_EQ(stored(), QByteArray());
    // Told on the writer's owner thread, through the event loop, with the database's reason.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, 5000));
    EXPECT_EQ(failed[0][0].toInt(), id);
    EXPECT_EQ(failed[0][1].toString(), QStringLiteral("数据库操作失败（full）"));

    db.exec(QStringLiteral("DROP TRIGGER hold"));
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(stored(), QByteArrayLiteral("kept"));
    EXPECT_FALSE(writer.hasFailures());
}

TEST_F(NoteWriterTest, DiscardedAndGivenUpWritesNeverLand)
{
    db.exec(QStringLiteral(
        "CREATE TRIGGER hold BEFORE UPDATE OF Content ON CoDisp BEGIN SELECT RAISE(ABORT, 'full'); END"));
    writer.save(id, QByteArrayLiteral("lost"), QStringLiteral("lost"));
    EXPECT_FALSE(writer.flush());
    EXPECT_EQ(writer.discardFailed(), 1);
    db.exec(QStringLiteral("DROP TRIGGER hold"));
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(stored(), QByteArray());

    // Held back (the write fails and waits for a retry), then discarded: it never lands.
    // A write already under way cannot be called back, so the discard follows the failure.
    db.exec(QStringLiteral(
        "CREATE TRIGGER hold BEFORE UPDATE OF Content ON CoDisp BEGIN SELECT RAISE(ABORT, 'full'); END"));
    writer.save(id, QByteArrayLiteral("gone"), QStringLiteral("gone"));
    EXPECT_FALSE(writer.flush());
    writer.discard(id);
    db.exec(QStringLiteral("DROP TRIGGER hold"));
    EXPECT_TRUE(writer.flush());
    EXPECT_NE(stored(), QByteArrayLiteral("gone"));
    // A document deleted before its write is not brought back.
    must(NotesStore(db).deleteDocument(id));
    writer.save(id, QByteArrayLiteral("late"), QStringLiteral("late"));
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(must(NotesStore(db).readContent(id)), std::nullopt);
}

TEST_F(NoteWriterTest, TheLastSaveOfEachNoteIsWhatLandsHoweverSavesInterleave)
{
    QList<qint32> ids{id};
    for (int i = 0; i < 3; ++i)
        ids.append(must(NotesStore(db).insertDocument(1, QStringLiteral("n%1").arg(i), {}, {})));
    // Saves of four notes in turns, some written while newer ones come in: no older save
    // of a note may land after a newer one.
    for (int round = 0; round < 300; ++round) {
        const qint32 note = ids.at(round % ids.size());
        const QByteArray content = QByteArray::number(round);
        writer.save(note, content, QString::fromLatin1(content));
        if (round % 37 == 0)
            QThread::usleep(200);
    }
    EXPECT_TRUE(writer.flush());
    for (int i = 0; i < ids.size(); ++i) {
        const int last = 300 - ids.size() + i;
        EXPECT_EQ(must(NotesStore(db).readContent(ids.at(i))), std::optional<QByteArray>(QByteArray::number(last)))
            << "note " << i;
    }
}
