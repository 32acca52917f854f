#include "notes/NoteTextBackfill.h"

#include "Must.h"
#include "data/Database.h"
#include "notes/NotesStore.h"
#include "support/TempAppDir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qm;
using qm::test::must;

TEST(NoteTextBackfill, FillsInTheMissingTextsInBatchesAndTellsItsEnd)
{
    TempAppDir dir;
    dir.createUserDatabase();
    Database db(dir.file(QStringLiteral("data.db")));
    NotesStore store(db);
    must(store.prepareSchema());
    // Rows as another program leaves them: content without a text row.
    const int count = NoteTextBackfill::batchSize + 50;
    db.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < count; ++i) {
        Statement st =
            db.prepare(QStringLiteral("INSERT INTO CoDisp (ParentID, Subject, Content) VALUES (1, 's', ?1)"));
        st.bindBlob(1, QStringLiteral("纯文本 %1").arg(i).toUtf8());
        st.run();
    }
    db.exec(QStringLiteral("COMMIT"));
    const QList<qint32> missing = must(store.documentsWithoutText());
    ASSERT_EQ(missing.size(), count);

    NoteTextBackfill backfill(db.path(), missing);
    QSignalSpy progress(&backfill, &NoteTextBackfill::progress);
    QSignalSpy finished(&backfill, &NoteTextBackfill::finished);
    backfill.start();
    EXPECT_TRUE(backfill.isRunning());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(backfill.isRunning());
    EXPECT_EQ(backfill.done(), count);
    ASSERT_EQ(progress.size(), 2); // one batch full, one the rest
    EXPECT_EQ(progress.last()[0].toInt(), count);
    EXPECT_TRUE(must(store.documentsWithoutText()).isEmpty());
    EXPECT_EQ(must(store.searchDocuments(SearchField::Content, QStringLiteral("文本 17"))).size(), 11);
}

TEST(NoteTextBackfill, AStoreThatCannotBeReadEndsTheWorkWithoutHarm)
{
    TempAppDir dir;
    NoteTextBackfill backfill(dir.file(QStringLiteral("missing.db")), {1, 2, 3});
    QSignalSpy finished(&backfill, &NoteTextBackfill::finished);
    backfill.start();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(backfill.done(), 0);
}
