#include "notes/NotesStore.h"

#include "data/Database.h"
#include "notes/NoteDocumentFormat.h"
#include "support/TempAppDir.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

using namespace qm;

namespace {

class NotesStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.createUserDatabase();
        db.open(dir.file(QStringLiteral("data.db")));
        store.prepareSchema();
    }

    qint64 count(const QString &sql)
    {
        Statement st = db.prepare(sql);
        return st.step() ? st.integer(0) : -1;
    }
    QString text(const QString &sql, qint64 id)
    {
        Statement st = db.prepare(sql);
        st.bind(1, id);
        return st.step() ? st.text(0) : QStringLiteral("<no row>");
    }
    QList<qint32> categoryIds(qint32 parent)
    {
        QList<qint32> ids;
        for (const CategoryRow &row : store.readCategories(parent))
            ids.append(row.typeId);
        return ids;
    }
    QList<qint32> documentIds(qint32 parent)
    {
        QList<qint32> ids;
        for (const DocumentRow &row : store.readDocuments(parent))
            ids.append(row.id);
        return ids;
    }
    QList<qint32> foundIds(SearchField field, const QString &what)
    {
        QList<qint32> ids;
        for (const FoundDocument &found : store.searchDocuments(field, what))
            ids.append(found.id);
        return ids;
    }
    qint32 documentWithText(qint32 parent, const QString &subject, const QString &body, const QString &info = {})
    {
        const qint32 id = store.insertDocument(parent, subject, QString(), info);
        QTextDocument document;
        QTextCursor(&document).insertHtml(body);
        EXPECT_TRUE(
            store.saveContent(id, NoteDocumentFormat::write(document), NoteDocumentFormat::searchableText(document)));
        return id;
    }

    TempAppDir dir;
    Database db;
    NotesStore store{db};
};

} // namespace

TEST_F(NotesStoreTest, NewRowsTakeKeysAboveTheRootAndSiblingsComeInSortKeyOrder)
{
    const qint32 b = store.insertCategory(1, QStringLiteral("B"), QStringLiteral("2"), 0);
    const qint32 a = store.insertCategory(1, QStringLiteral("A"), QStringLiteral("1"), 0);
    const qint32 c = store.insertCategory(1, QStringLiteral("C"), QStringLiteral("2"), 0);
    EXPECT_GT(b, 1);
    EXPECT_EQ(categoryIds(1), (QList<qint32>{a, b, c})); // Info, then key
    EXPECT_EQ(store.readParentIds(), (QSet<qint32>{1}));

    const qint32 d1 = store.insertDocument(a, QStringLiteral("新建内容"), QString(), QStringLiteral("001"));
    const qint32 d0 = store.insertDocument(a, QStringLiteral("x"), QString(), QStringLiteral("000"));
    const qint32 d2 = store.insertDocument(a, QStringLiteral("y"), QString(), QStringLiteral("001"));
    EXPECT_EQ(d2, count(QStringLiteral("SELECT max(ID) FROM CoDisp")));
    EXPECT_EQ(documentIds(a), (QList<qint32>{d0, d1, d2}));
    const DocumentRow row = store.readDocuments(a).at(1);
    EXPECT_EQ(row.subject, QStringLiteral("新建内容"));
    EXPECT_EQ(row.info, QStringLiteral("001"));
    EXPECT_EQ(row.creater, QString());
    EXPECT_EQ(row.parentId, a);
    EXPECT_TRUE(row.canDelete);
    EXPECT_EQ(store.readDocumentSortKey(d0), QStringLiteral("000"));

    // The bulk reads give the same groups in the same order.
    QList<qint32> all;
    for (const DocumentRow &r : store.readAllDocuments())
        all.append(r.id);
    EXPECT_EQ(all, (QList<qint32>{d0, d1, d2}));
    EXPECT_EQ(store.readAllCategories().size(), 3);
}

TEST_F(NotesStoreTest, ACategoryAndADocumentWithTheSameKeyAreNeverConfused)
{
    db.exec(QStringLiteral("INSERT INTO CoBoards (TypeID, ParentID, Name, Info) VALUES (50, 1, 'cat', '1');"
                           "INSERT INTO CoDisp (ID, ParentID, Subject, Info) VALUES (50, 1, 'doc', '1');"));
    store.renameNode(true, 50, QStringLiteral("doc2"));
    EXPECT_EQ(text(QStringLiteral("SELECT Name FROM CoBoards WHERE TypeID = ?1"), 50), QStringLiteral("cat"));
    store.renameNode(false, 50, QStringLiteral("cat2"));
    EXPECT_EQ(text(QStringLiteral("SELECT Subject FROM CoDisp WHERE ID = ?1"), 50), QStringLiteral("doc2"));
    EXPECT_TRUE(store.updateCategoryField(50, CategoryField::Info, QStringLiteral("9")));
    EXPECT_EQ(store.readDocumentSortKey(50), QStringLiteral("1"));
    store.deleteDocumentRow(50);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoBoards WHERE TypeID = 50")), 1);
}

TEST_F(NotesStoreTest, HostileTextsAreStoredAsTyped)
{
    const QStringList texts = {QStringLiteral("O'Neil's \"note\""), QStringLiteral("'); DROP TABLE CoDisp; --"),
                               QStringLiteral("100% _x_"),          QStringLiteral("<b>bold</b><script>x()</script>"),
                               QString(10000, QChar(u'药')),        QStringLiteral("𠀀𠀁 non-BMP 😀")};
    for (const QString &t : texts) {
        const qint32 category = store.insertCategory(1, t, t, 0);
        const qint32 document = store.insertDocument(category, t, t, t);
        const auto categoryRow = [&] {
            for (const CategoryRow &row : store.readCategories(1))
                if (row.typeId == category)
                    return row;
            return CategoryRow();
        };
        EXPECT_EQ(categoryRow().name, t);
        EXPECT_EQ(categoryRow().info, t);
        const DocumentRow row = store.readDocuments(category).constFirst();
        EXPECT_EQ(row.subject, t);
        EXPECT_EQ(row.creater, t);
        EXPECT_EQ(row.info, t);
        store.renameNode(true, document, t + t);
        EXPECT_EQ(store.readDocuments(category).constFirst().subject, t + t);
        store.renameNode(false, category, t + QLatin1Char('!'));
        EXPECT_EQ(categoryRow().name, t + QLatin1Char('!'));
        for (DocumentField f : {DocumentField::Info, DocumentField::Url, DocumentField::Creater, DocumentField::Pasd})
            EXPECT_TRUE(store.updateDocumentField(document, f, t));
        for (CategoryField f : {CategoryField::Name, CategoryField::Info, CategoryField::Url, CategoryField::Creater,
                                CategoryField::Pasd})
            EXPECT_TRUE(store.updateCategoryField(category, f, t));
        EXPECT_EQ(store.readPassword(false, document), t);
        EXPECT_EQ(store.readPassword(true, category), t);
        EXPECT_EQ(store.readDocuments(category).constFirst().url, t);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDisp")), texts.size());
}

TEST_F(NotesStoreTest, AnUpdateThatFailsReportsItAndWritesNothing)
{
    const qint32 category = store.insertCategory(1, QStringLiteral("c"), QStringLiteral("1"), 0);
    const qint32 document = store.insertDocument(category, QStringLiteral("d"), QString(), QStringLiteral("001"));
    db.exec(QStringLiteral(
        "CREATE TRIGGER refuse_doc BEFORE UPDATE ON CoDisp BEGIN SELECT RAISE(ABORT, 'locked'); END;"
        "CREATE TRIGGER refuse_cat BEFORE UPDATE ON CoBoards BEGIN SELECT RAISE(ABORT, 'locked'); END;"));
    EXPECT_FALSE(store.updateDocumentField(document, DocumentField::Info, QStringLiteral("9")));
    EXPECT_FALSE(store.updateCategoryField(category, CategoryField::Info, QStringLiteral("9")));
    EXPECT_EQ(store.readDocumentSortKey(document), QStringLiteral("001"));
    EXPECT_EQ(store.readCategories(1).constFirst().info, QStringLiteral("1"));
    EXPECT_THROW(store.renameNode(true, document, QStringLiteral("x")), DbError);
}

TEST_F(NotesStoreTest, DeletingACategoryCascadesOneLevelAndSweepsOrphansOneLevelPerCall)
{
    // root ─ top ─ child ─ grandchild ─ deep document
    //         │      └ child document
    //         └ top document
    // root document (ParentID 1) and an unrelated category survive everything.
    const qint32 top = store.insertCategory(1, QStringLiteral("top"), {}, 0);
    const qint32 other = store.insertCategory(1, QStringLiteral("other"), {}, 0);
    const qint32 child = store.insertCategory(top, QStringLiteral("child"), {}, 0);
    const qint32 grandchild = store.insertCategory(child, QStringLiteral("grandchild"), {}, 0);
    const qint32 rootDoc = store.insertDocument(1, QStringLiteral("root doc"), {}, {});
    const qint32 topDoc = store.insertDocument(top, QStringLiteral("top doc"), {}, {});
    const qint32 childDoc = store.insertDocument(child, QStringLiteral("child doc"), {}, {});
    const qint32 deepDoc = store.insertDocument(grandchild, QStringLiteral("deep doc"), {}, {});
    const qint32 otherDoc = store.insertDocument(other, QStringLiteral("other doc"), {}, {});
    Q_UNUSED(topDoc);

    store.deleteCategoryRows(top);
    // Gone: top, its direct child and document; the sweep in the same call removed the
    // child's document (parent missing) and then the grandchild (parent missing); the
    // grandchild's document lost its parent in that sweep and stays for the next one.
    EXPECT_EQ(categoryIds(1), (QList<qint32>{other}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoBoards")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDisp WHERE ID = %1").arg(childDoc)), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDisp WHERE ID = %1").arg(deepDoc)), 1);
    store.removeOrphans();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDisp WHERE ID = %1").arg(deepDoc)), 0);
    EXPECT_EQ(documentIds(1), (QList<qint32>{rootDoc}));
    EXPECT_EQ(documentIds(other), (QList<qint32>{otherDoc}));
    store.removeOrphans();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDisp")), 2);
}

TEST_F(NotesStoreTest, ContentIsReadOnDemandAndSavedWithItsTextInOneTransaction)
{
    const qint32 id = store.insertDocument(1, QStringLiteral("d"), {}, {});
    EXPECT_EQ(store.readContent(id), std::optional<QByteArray>(QByteArray()));
    EXPECT_EQ(store.readContent(9999), std::nullopt);
    EXPECT_EQ(store.documentsWithoutText(), (QList<qint32>{id}));

    EXPECT_TRUE(store.saveContent(id, QByteArrayLiteral("stored"), QStringLiteral("visible")));
    EXPECT_EQ(store.readContent(id), std::optional<QByteArray>(QByteArrayLiteral("stored")));
    EXPECT_EQ(text(QStringLiteral("SELECT Body FROM CoDispText WHERE ID = ?1"), id), QStringLiteral("visible"));
    EXPECT_TRUE(store.documentsWithoutText().isEmpty());
    EXPECT_FALSE(store.saveContent(9999, QByteArrayLiteral("x"), QStringLiteral("x")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDispText WHERE ID = 9999")), 0);

    // A text row that is there wins over a late fill-in; a fill-in for a missing row lands.
    store.addMissingText(id, QStringLiteral("stale"));
    EXPECT_EQ(text(QStringLiteral("SELECT Body FROM CoDispText WHERE ID = ?1"), id), QStringLiteral("visible"));
    // Content changed by anyone else drops the text, so the next start recomputes it.
    db.exec(QStringLiteral("UPDATE CoDisp SET Content = x'00'"));
    EXPECT_EQ(store.documentsWithoutText(), (QList<qint32>{id}));
    store.addMissingText(id, QStringLiteral("fresh"));
    EXPECT_EQ(text(QStringLiteral("SELECT Body FROM CoDispText WHERE ID = ?1"), id), QStringLiteral("fresh"));
    // Deleting the document deletes its text.
    store.deleteDocumentRow(id);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDispText")), 0);
    store.addMissingText(id, QStringLiteral("ghost"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDispText")), 0);
}

TEST_F(NotesStoreTest, SearchLooksAtTitlesOrVisibleTextWithWildcardsAndKeepsProtectedRows)
{
    const qint32 cat = store.insertCategory(1, QStringLiteral("c"), {}, 0);
    const qint32 amox =
        documentWithText(cat, QStringLiteral("阿莫西林 500mg"),
                         QStringLiteral("<p style='color:red'>青霉素类<b>抗生素</b></p>"), QStringLiteral("2"));
    const qint32 ceph =
        documentWithText(cat, QStringLiteral("头孢 it's"), QStringLiteral("<p>头孢菌素 font</p>"), QStringLiteral("1"));
    const qint32 secret =
        documentWithText(cat, QStringLiteral("秘密 500"), QStringLiteral("<p>抗生素笔记</p>"), QStringLiteral("4"));
    store.updateDocumentField(secret, DocumentField::Pasd, QStringLiteral("x"));
    const qint32 empty = store.insertDocument(cat, QStringLiteral("空白"), {}, QStringLiteral("3"));
    Q_UNUSED(empty);

    EXPECT_EQ(foundIds(SearchField::Subject, QStringLiteral("50%")), (QList<qint32>{amox, secret}));
    EXPECT_EQ(foundIds(SearchField::Subject, QStringLiteral("it's")), (QList<qint32>{ceph}));
    EXPECT_EQ(foundIds(SearchField::Subject, QStringLiteral("5_0")), (QList<qint32>{amox, secret}));
    // Chinese in the middle of a word, found in what the reader sees...
    EXPECT_EQ(foundIds(SearchField::Content, QStringLiteral("霉素")), (QList<qint32>{amox}));
    EXPECT_EQ(foundIds(SearchField::Content, QStringLiteral("类抗生")), (QList<qint32>{amox}));
    EXPECT_EQ(foundIds(SearchField::Content, QStringLiteral("抗生素")), (QList<qint32>{amox, secret}));
    // ...but not in the markup.
    EXPECT_TRUE(foundIds(SearchField::Content, QStringLiteral("color")).isEmpty());
    EXPECT_TRUE(foundIds(SearchField::Content, QStringLiteral("<b>")).isEmpty());
    EXPECT_EQ(foundIds(SearchField::Content, QStringLiteral("FONT")), (QList<qint32>{ceph}));
    // An empty text finds every document whose column is there: the new one has no content.
    EXPECT_EQ(foundIds(SearchField::Content, QString()), (QList<qint32>{ceph, amox, secret}));
    EXPECT_EQ(foundIds(SearchField::Subject, QString()).size(), 4);
    // All columns at once; the protected row comes with its stored password.
    const QList<FoundDocument> all = store.searchDocuments(SearchField::All, QStringLiteral("秘密"));
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].pasd, QStringLiteral("x"));
    EXPECT_EQ(all[0].parentId, cat);
    EXPECT_EQ(foundIds(SearchField::All, QStringLiteral("头孢菌")), (QList<qint32>{ceph}));
}

TEST_F(NotesStoreTest, AStoreFromElsewhereGetsItsTextTableOnce)
{
    TempAppDir other;
    Database old(other.file(QStringLiteral("data.db")), Database::Mode::ReadWriteCreate);
    old.exec(QStringLiteral("CREATE TABLE CoBoards (TypeID INTEGER PRIMARY KEY, ParentID, Name, Info, PicIndex, "
                            "CanDelete, Pasd, Url, Creater);"
                            "CREATE TABLE CoDisp (ID INTEGER PRIMARY KEY, ParentID, Subject, Content, Creater, Info, "
                            "Time, Url, PicIndex, CanDelete, Pasd);"
                            "INSERT INTO CoDisp (ID, ParentID, Subject, Content) VALUES (5, 1, 's', 'plain words');"));
    NotesStore oldStore(old);
    oldStore.prepareSchema();
    oldStore.prepareSchema();
    EXPECT_EQ(oldStore.documentsWithoutText(), (QList<qint32>{5}));
    oldStore.addMissingText(5, NoteDocumentFormat::searchableText(*oldStore.readContent(5)));
    EXPECT_EQ(oldStore.searchDocuments(SearchField::Content, QStringLiteral("words")).size(), 1);
    // The search reads the tree index, never the documents' rows.
    Statement plan = old.prepare(QStringLiteral("EXPLAIN QUERY PLAN SELECT ID, ParentID, Subject, Pasd FROM CoDisp "
                                                "WHERE Subject LIKE 'x' ORDER BY Info, ID"));
    QString steps;
    while (plan.step())
        steps += plan.text(3) + QLatin1Char('\n');
    EXPECT_TRUE(steps.contains(QStringLiteral("COVERING INDEX CoDisp_Tree"))) << steps.toStdString();
}
