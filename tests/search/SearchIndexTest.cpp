#include "search/SearchIndex.h"
#include "core/TextFold.h"
#include "data/Database.h"
#include "search/GlobalSearch.h"
#include "search/SearchQuery.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

namespace {

using qm::MatchTier;
using qm::SearchKind;

// A user database with a few notes, catalogue drugs and prescriptions, and a dictionary
// with a few drugs of each kind, both indexed.
class GlobalSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.createUserDatabase();
        dir.createDictionary();
        user.open(dir.file(QStringLiteral("data.db")));
        dictionary.open(dir.file(QStringLiteral("qmedo.db")));
        dictionary.exec(QStringLiteral(
            "INSERT INTO Category VALUES (1, '心血管系统用药', 'H01'), (2, '钙通道阻滞剂', 'H0101');"
            "INSERT INTO XYIndex VALUES (10, '地尔硫䓬'), (11, '硝苯地平'), (12, '地高辛'), (13, '维生素B6');"
            "INSERT INTO CategoryLink VALUES ('H0101', 10), ('H0101', 11);"
            "INSERT INTO XYDetail (XDrugID, Indications, Contraindications) VALUES "
            "(10, '心绞痛', '妊娠期妇女禁用'), (11, '高血压', '孕妇禁用'), (12, '心力衰竭', NULL),"
            "(13, '维生素B6缺乏', NULL);"
            "INSERT INTO CYIndex (ID, GenericName) VALUES (20, '大黄䗪虫丸');"
            "INSERT INTO CYDetail (HerbPreparationID, Cautions) VALUES (20, '孕妇禁用');"
            "INSERT INTO ZYDetail (GenericName, Cautions) VALUES ('地黄', '脾虚湿滞者慎服');"));
        ASSERT_TRUE(qm::SearchIndex::buildDictionaryIndex(dictionary).ok());

        ASSERT_TRUE(qm::SearchIndex::prepareUserDatabase(user).ok());
        user.exec(QStringLiteral(
            "INSERT INTO CoBoards (TypeID, ParentID, Name) VALUES (2, 1, '心内科'), (3, 2, '病例'), (4, 1, '私人');"
            "UPDATE CoBoards SET Pasd = 'x' WHERE TypeID = 4;"
            "INSERT INTO CoDisp (ID, ParentID, Subject) VALUES (10, 3, '硝苯地平与妊娠'), (11, 4, '私人笔记'),"
            "(12, 2, '随手记');"
            "INSERT INTO CoDispText VALUES (10, '孕妇用药需谨慎'), (11, '地尔硫卓的秘密'), (12, '今日查房：地尔硫卓');"
            "INSERT INTO PData VALUES (1, 0, '心血管', 1, 0), (2, 1, '地尔硫卓片', 0, 0);"
            "INSERT INTO PDataIMG (ID, Folder, Note) VALUES (1, 1, NULL), (2, 0, '每片30mg');"
            "INSERT INTO mycf VALUES (1, '天王补心丹', 'twbxd', '心悸失眠', '生地黄 12g 地尔硫卓', '');"));
        ASSERT_EQ(qm::SearchIndex::catchUp(user).valueOr(-1), 0);
    }

    QList<qm::SearchHit> find(const QString &typed)
    {
        qm::GlobalSearch search(&dictionary, &user);
        auto hits = search.find(typed);
        EXPECT_TRUE(hits.ok()) << hits.reason().toStdString();
        return hits.ok() ? hits.value() : QList<qm::SearchHit>{};
    }

    static QStringList names(const QList<qm::SearchHit> &hits, SearchKind kind)
    {
        QStringList out;
        for (const auto &h : hits)
            if (h.kind == kind)
                out << h.name;
        return out;
    }

    qm::TempAppDir dir;
    qm::Database user;
    qm::Database dictionary;
};

TEST_F(GlobalSearchTest, FindsEveryBodyWithFoldingAndOrder)
{
    const auto hits = find(QStringLiteral("地尔硫卓"));
    EXPECT_EQ(names(hits, SearchKind::WesternDrug), QStringList{QStringLiteral("地尔硫䓬")});
    EXPECT_EQ(names(hits, SearchKind::CatalogueDrug), QStringList{QStringLiteral("地尔硫卓片")});
    EXPECT_EQ(names(hits, SearchKind::Note), QStringList{QStringLiteral("随手记")}); // not the protected one
    EXPECT_EQ(names(hits, SearchKind::Prescription), QStringList{QStringLiteral("天王补心丹")});
    ASSERT_FALSE(hits.isEmpty());
    EXPECT_EQ(hits.front().tier, MatchTier::ExactName);
    EXPECT_EQ(hits.front().path, QStringLiteral("心血管系统用药 › 钙通道阻滞剂"));

    // name matches before text matches; exact before prefix before inside
    const auto di = find(QStringLiteral("地"));
    EXPECT_EQ(names(di, SearchKind::WesternDrug),
              (QStringList{QStringLiteral("地尔硫䓬"), QStringLiteral("地高辛"), QStringLiteral("硝苯地平")}));
    EXPECT_EQ(names(di, SearchKind::Herb), QStringList{QStringLiteral("地黄")});

    EXPECT_EQ(names(find(QStringLiteral("大黄蛰虫丸")), SearchKind::PatentMedicine),
              QStringList{QStringLiteral("大黄䗪虫丸")});
    EXPECT_EQ(names(find(QStringLiteral("维生素Ｂ６")), SearchKind::WesternDrug),
              QStringList{QStringLiteral("维生素B6")});
    // pinyin initials, prefix and inside
    EXPECT_EQ(names(find(QStringLiteral("delz")), SearchKind::WesternDrug), QStringList{QStringLiteral("地尔硫䓬")});
    EXPECT_EQ(names(find(QStringLiteral("twbx")), SearchKind::Prescription), QStringList{QStringLiteral("天王补心丹")});
    EXPECT_EQ(names(find(QStringLiteral("bdp")), SearchKind::WesternDrug), QStringList{QStringLiteral("硝苯地平")});
    EXPECT_TRUE(find(QStringLiteral("  ，。 ")).isEmpty());
}

TEST_F(GlobalSearchTest, TextMatchesCarryAMarkedSnippetAndPaths)
{
    const auto hits = find(QStringLiteral("孕妇"));
    QList<qm::SearchHit> notes;
    for (const auto &h : hits)
        if (h.kind == SearchKind::Note)
            notes << h;
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].name, QStringLiteral("硝苯地平与妊娠"));
    EXPECT_EQ(notes[0].path, QStringLiteral("心内科 › 病例"));
    EXPECT_EQ(notes[0].tier, MatchTier::Text);
    EXPECT_EQ(notes[0].snippet, QStringLiteral("孕妇用药需谨慎"));
    EXPECT_EQ(notes[0].marks, (QList<QPair<int, int>>{{0, 2}}));
    EXPECT_EQ(names(hits, SearchKind::PatentMedicine), QStringList{QStringLiteral("大黄䗪虫丸")});
}

TEST_F(GlobalSearchTest, KeepsInStepWithWritesDeletesAndPasswords)
{
    // a write by anyone (here plain SQL, as another program would) is noted and indexed
    user.exec(QStringLiteral("INSERT INTO mycf VALUES (2, '银翘散', 'yqs', '风热感冒', '金银花 连翘', '');"
                             "UPDATE CoDispText SET Body = '改写后只谈高血压' WHERE ID = 12;"
                             "DELETE FROM PData WHERE ID = 2; DELETE FROM PDataIMG WHERE ID = 2;"));
    ASSERT_EQ(qm::SearchIndex::catchUp(user).valueOr(-1), 0);
    EXPECT_EQ(names(find(QStringLiteral("连翘")), SearchKind::Prescription), QStringList{QStringLiteral("银翘散")});
    const auto after = find(QStringLiteral("地尔硫卓"));
    EXPECT_TRUE(names(after, SearchKind::CatalogueDrug).isEmpty());
    EXPECT_TRUE(names(after, SearchKind::Note).isEmpty());

    // a password on a category hides everything below it, and its text leaves the index
    user.exec(QStringLiteral("UPDATE CoBoards SET Pasd = 'y' WHERE TypeID = 2"));
    ASSERT_EQ(qm::SearchIndex::catchUp(user).valueOr(-1), 0);
    EXPECT_TRUE(names(find(QStringLiteral("孕妇")), SearchKind::Note).isEmpty());
    auto leaked = user.prepare(QStringLiteral("SELECT count(*) FROM SearchText WHERE Content LIKE '%孕妇%'"));
    leaked.step();
    EXPECT_EQ(leaked.integer(0), 0);
    // and taking it off brings them back
    user.exec(QStringLiteral("UPDATE CoBoards SET Pasd = '' WHERE TypeID = 2"));
    ASSERT_EQ(qm::SearchIndex::catchUp(user).valueOr(-1), 0);
    EXPECT_EQ(names(find(QStringLiteral("孕妇")), SearchKind::Note), QStringList{QStringLiteral("硝苯地平与妊娠")});
}

TEST_F(GlobalSearchTest, AnOlderDatabaseIsQueuedWholeAndAFailedIndexWriteIsTold)
{
    qm::TempAppDir older;
    older.createUserDatabase();
    qm::Database db(older.file(QStringLiteral("data.db")));
    db.exec(QStringLiteral("INSERT INTO mycf VALUES (1, '四物汤', 'swt', '血虚', '熟地黄 当归 白芍 川芎', '')"));
    ASSERT_TRUE(qm::SearchIndex::prepareUserDatabase(db).ok());
    EXPECT_EQ(qm::SearchIndex::pendingCount(db).valueOr(-1), 1);
    // catching up in steps
    db.exec(QStringLiteral("INSERT INTO mycf VALUES (2, '四君子汤', 'sjzt', '气虚', '人参 白术 茯苓 甘草', '')"));
    EXPECT_EQ(qm::SearchIndex::catchUp(db, 1).valueOr(-1), 1);
    EXPECT_EQ(qm::SearchIndex::catchUp(db, 1).valueOr(-1), 0);

    db.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON SearchItem BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                       "INSERT INTO mycf VALUES (3, '八珍汤', 'bzt', '', '', '')"));
    const auto failed = qm::SearchIndex::catchUp(db);
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.reason().contains(QStringLiteral("refused")));
    EXPECT_EQ(qm::SearchIndex::pendingCount(db).valueOr(-1), 1); // still pending: nothing lost
}

TEST(SearchQuery, ReadsRunsAndInitials)
{
    const qm::SearchQuery q(QStringLiteral("  维生素Ｂ６，孕妇 "));
    EXPECT_EQ(q.runs(), (QStringList{QStringLiteral("维生素b6"), QStringLiteral("孕妇")}));
    EXPECT_EQ(q.ftsExpression(QStringLiteral("Content")), QStringLiteral("Content : (\"维生素b6\" \"孕妇\")"));
    EXPECT_FALSE(q.mayBeInitials());
    EXPECT_TRUE(qm::SearchQuery(QStringLiteral("DELZ")).mayBeInitials());
    EXPECT_TRUE(qm::SearchQuery(QStringLiteral("\"'%_*")).isEmpty()); // quotes and operators never reach FTS
}

TEST(Snippet, CutsAroundTheMatchOnItsLine)
{
    const QString text = QStringLiteral("第一行无关\n") + QString(100, QChar(u'甲')) + QStringLiteral("地尔硫䓬片") +
                         QString(100, QChar(u'乙'));
    const auto s = qm::snippetAround(text, {QStringLiteral("地尔硫卓")}, 30);
    EXPECT_TRUE(s.text.startsWith(QStringLiteral("…")));
    EXPECT_TRUE(s.text.endsWith(QStringLiteral("…")));
    ASSERT_EQ(s.marks.size(), 1);
    EXPECT_EQ(s.text.mid(s.marks[0].first, s.marks[0].second), QStringLiteral("地尔硫䓬"));
}

} // namespace
