#include "notes/NotesStore.h"

#include "Must.h"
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
using qm::test::must;

namespace {

class NotesStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.createUserDatabase();
        db.open(dir.file(QStringLiteral("data.db")));
        must(store.prepareSchema());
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
        for (const CategoryRow &row : must(store.readCategories(parent)))
            ids.append(row.typeId);
        return ids;
    }
    QList<qint32> documentIds(qint32 parent)
    {
        QList<qint32> ids;
        for (const DocumentRow &row : must(store.readDocuments(parent)))
            ids.append(row.id);
        return ids;
    }
    QList<qint32> foundIds(SearchField field, const QString &what)
    {
        QList<qint32> ids;
        for (const FoundDocument &found : must(store.searchDocuments(field, what)))
            ids.append(found.id);
        return ids;
    }
    qint32 documentWithText(qint32 parent, const QString &subject, const QString &body, const QString &info = {})
    {
        const qint32 id = must(store.insertDocument(parent, subject, QString(), info));
        QTextDocument document;
        QTextCursor(&document).insertHtml(body);
        EXPECT_TRUE(must(
            store.saveContent(id, NoteDocumentFormat::write(document), NoteDocumentFormat::searchableText(document))));
        return id;
    }

    TempAppDir dir;
    Database db;
    NotesStore store{db};
};

} // namespace

TEST_F(NotesStoreTest, NewRowsTakeKeysAboveTheRootAndSiblingsComeInSortKeyOrder)
{
    const qint32 b = must(store.insertCategory(1, QStringLiteral("B"), QStringLiteral("2"), 0));
    const qint32 a = must(store.insertCategory(1, QStringLiteral("A"), QStringLiteral("1"), 0));
    const qint32 c = must(store.insertCategory(1, QStringLiteral("C"), QStringLiteral("2"), 0));
    EXPECT_GT(b, 1);
    EXPECT_EQ(categoryIds(1), (QList<qint32>{a, b, c})); // Info, then key
    EXPECT_EQ(must(store.readParentIds()), (QSet<qint32>{1}));

    const qint32 d1 = must(store.insertDocument(a, QStringLiteral("新建内容"), QString(), QStringLiteral("001")));
    const qint32 d0 = must(store.insertDocument(a, QStringLiteral("x"), QString(), QStringLiteral("000")));
    const qint32 d2 = must(store.insertDocument(a, QStringLiteral("y"), QString(), QStringLiteral("001")));
    EXPECT_EQ(d2, count(QStringLiteral("SELECT max(ID) FROM CoDisp")));
    EXPECT_EQ(documentIds(a), (QList<qint32>{d0, d1, d2}));
    const DocumentRow row = must(store.readDocuments(a)).at(1);
    EXPECT_EQ(row.subject, QStringLiteral("新建内容"));
    EXPECT_EQ(row.sortKey, QStringLiteral("001"));
    EXPECT_EQ(row.author, QString());
    EXPECT_EQ(row.parentId, a);
    EXPECT_TRUE(row.canDelete);
    EXPECT_EQ(must(store.readDocumentSortKey(d0)), QStringLiteral("000"));

    // The bulk reads give the same groups in the same order.
    QList<qint32> all;
    for (const DocumentRow &r : must(store.readAllDocuments()))
        all.append(r.id);
    EXPECT_EQ(all, (QList<qint32>{d0, d1, d2}));
    EXPECT_EQ(must(store.readAllCategories()).size(), 3);
}

TEST_F(NotesStoreTest, ACategoryAndADocumentWithTheSameKeyAreNeverConfused)
{
    db.exec(QStringLiteral("INSERT INTO CoBoards (TypeID, ParentID, Name, Info) VALUES (50, 1, 'cat', '1');"
                           "INSERT INTO CoDisp (ID, ParentID, Subject, Info) VALUES (50, 1, 'doc', '1');"));
    must(store.rename(NodeKind::Document, 50, QStringLiteral("doc2")));
    EXPECT_EQ(text(QStringLiteral("SELECT Name FROM CoBoards WHERE TypeID = ?1"), 50), QStringLiteral("cat"));
    must(store.rename(NodeKind::Category, 50, QStringLiteral("cat2")));
    EXPECT_EQ(text(QStringLiteral("SELECT Subject FROM CoDisp WHERE ID = ?1"), 50), QStringLiteral("doc2"));
    EXPECT_TRUE(store.updateCategoryField(50, CategoryField::SortKey, QStringLiteral("9")).ok());
    EXPECT_EQ(must(store.readDocumentSortKey(50)), QStringLiteral("1"));
    must(store.deleteDocument(50));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoBoards WHERE TypeID = 50")), 1);
}

TEST_F(NotesStoreTest, HostileTextsAreStoredAsTyped)
{
    const QStringList texts = {QStringLiteral("O'Neil's \"note\""), QStringLiteral("'); DROP TABLE CoDisp; --"),
                               QStringLiteral("100% _x_"),          QStringLiteral("<b>bold</b><script>x()</script>"),
                               QString(10000, QChar(u'药')),        QStringLiteral("𠀀𠀁 non-BMP 😀")};
    for (const QString &t : texts) {
        const qint32 category = must(store.insertCategory(1, t, t, 0));
        const qint32 document = must(store.insertDocument(category, t, t, t));
        const auto categoryRow = [&] {
            for (const CategoryRow &row : must(store.readCategories(1)))
                if (row.typeId == category)
                    return row;
            return CategoryRow();
        };
        EXPECT_EQ(categoryRow().name, t);
        EXPECT_EQ(categoryRow().sortKey, t);
        const DocumentRow row = must(store.readDocuments(category)).constFirst();
        EXPECT_EQ(row.subject, t);
        EXPECT_EQ(row.author, t);
        EXPECT_EQ(row.sortKey, t);
        must(store.rename(NodeKind::Document, document, t + t));
        EXPECT_EQ(must(store.readDocuments(category)).constFirst().subject, t + t);
        must(store.rename(NodeKind::Category, category, t + QLatin1Char('!')));
        EXPECT_EQ(categoryRow().name, t + QLatin1Char('!'));
        for (DocumentField f :
             {DocumentField::SortKey, DocumentField::Url, DocumentField::Author, DocumentField::StoredPassword})
            EXPECT_TRUE(store.updateDocumentField(document, f, t).ok());
        for (CategoryField f : {CategoryField::Name, CategoryField::SortKey, CategoryField::Url, CategoryField::Author,
                                CategoryField::StoredPassword})
            EXPECT_TRUE(store.updateCategoryField(category, f, t).ok());
        EXPECT_EQ(must(store.readPassword(NodeKind::Document, document)), t);
        EXPECT_EQ(must(store.readPassword(NodeKind::Category, category)), t);
        EXPECT_EQ(must(store.readDocuments(category)).constFirst().url, t);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDisp")), texts.size());
}

TEST_F(NotesStoreTest, AnUpdateThatFailsReportsItAndWritesNothing)
{
    const qint32 category = must(store.insertCategory(1, QStringLiteral("c"), QStringLiteral("1"), 0));
    const qint32 document = must(store.insertDocument(category, QStringLiteral("d"), QString(), QStringLiteral("001")));
    db.exec(QStringLiteral(
        "CREATE TRIGGER refuse_doc BEFORE UPDATE ON CoDisp BEGIN SELECT RAISE(ABORT, 'locked'); END;"
        "CREATE TRIGGER refuse_cat BEFORE UPDATE ON CoBoards BEGIN SELECT RAISE(ABORT, 'locked'); END;"));
    EXPECT_FALSE(store.updateDocumentField(document, DocumentField::SortKey, QStringLiteral("9")).ok());
    EXPECT_FALSE(store.updateCategoryField(category, CategoryField::SortKey, QStringLiteral("9")).ok());
    EXPECT_EQ(must(store.readDocumentSortKey(document)), QStringLiteral("001"));
    EXPECT_EQ(must(store.readCategories(1)).constFirst().sortKey, QStringLiteral("1"));
    const Status renamed = store.rename(NodeKind::Document, document, QStringLiteral("x"));
    ASSERT_FALSE(renamed.ok());
    EXPECT_TRUE(renamed.reason().contains(QStringLiteral("locked"))) << renamed.reason().toStdString();

    // An insert that is refused gives no key and leaves no row.
    db.exec(QStringLiteral(
        "CREATE TRIGGER refuse_new_doc BEFORE INSERT ON CoDisp BEGIN SELECT RAISE(ABORT, 'no room'); END;"
        "CREATE TRIGGER refuse_new_cat BEFORE INSERT ON CoBoards BEGIN SELECT RAISE(ABORT, 'no room'); END;"));
    EXPECT_FALSE(store.insertDocument(category, QStringLiteral("e"), QString(), QString()).ok());
    EXPECT_FALSE(store.insertCategory(category, QStringLiteral("f"), QString()).ok());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDisp")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoBoards")), 1);
}

TEST_F(NotesStoreTest, DeletingACategoryTakesItsWholeSubtreeInOneTransaction)
{
    // root ─ top ─ child ─ grandchild ─ deep document
    //         │      └ child document
    //         └ top document
    // root document (ParentID 1) and an unrelated category survive; an orphan left from
    // elsewhere is swept in the same call.
    const qint32 top = must(store.insertCategory(1, QStringLiteral("top"), {}, 0));
    const qint32 other = must(store.insertCategory(1, QStringLiteral("other"), {}, 0));
    const qint32 child = must(store.insertCategory(top, QStringLiteral("child"), {}, 0));
    const qint32 grandchild = must(store.insertCategory(child, QStringLiteral("grandchild"), {}, 0));
    const qint32 rootDoc = must(store.insertDocument(1, QStringLiteral("root doc"), {}, {}));
    must(store.insertDocument(top, QStringLiteral("top doc"), {}, {}));
    must(store.insertDocument(child, QStringLiteral("child doc"), {}, {}));
    must(store.insertDocument(grandchild, QStringLiteral("deep doc"), {}, {}));
    const qint32 otherDoc = must(store.insertDocument(other, QStringLiteral("other doc"), {}, {}));
    must(store.insertDocument(9999, QStringLiteral("orphan"), {}, {}));

    // A refusal half-way leaves everything as it was.
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON CoBoards WHEN old.TypeID = ") +
            QString::number(grandchild) + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
    const Status refused = store.deleteCategory(top);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.reason().contains(QStringLiteral("kept")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoBoards")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDisp")), 6);

    db.exec(QStringLiteral("DROP TRIGGER refuse"));
    must(store.deleteCategory(top));
    EXPECT_EQ(categoryIds(1), (QList<qint32>{other}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoBoards")), 1);
    EXPECT_EQ(documentIds(1), (QList<qint32>{rootDoc}));
    EXPECT_EQ(documentIds(other), (QList<qint32>{otherDoc}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDisp")), 2);

    // A damaged store whose parents run in a circle is deleted without looping.
    db.exec(QStringLiteral("INSERT INTO CoBoards (TypeID, ParentID, Name) VALUES (70, 71, 'a'), (71, 70, 'b');"
                           "INSERT INTO CoDisp (ID, ParentID, Subject) VALUES (80, 71, 'in the circle');"));
    must(store.deleteCategory(70));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoBoards WHERE TypeID IN (70, 71)")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDisp WHERE ID = 80")), 0);
}

TEST_F(NotesStoreTest, OrphansAreSweptOneLevelPerCall)
{
    // Rows whose parent is gone, as another program may leave them: a category below a
    // missing one, and a document below that category.
    db.exec(QStringLiteral("INSERT INTO CoBoards (TypeID, ParentID, Name) VALUES (60, 59, 'lost');"
                           "INSERT INTO CoDisp (ID, ParentID, Subject) VALUES (61, 60, 'below lost'), "
                           "(62, 1, 'root doc');"));
    must(store.removeOrphans());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoBoards")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDisp")), 2); // 61 lost its parent in this sweep
    must(store.removeOrphans());
    EXPECT_EQ(documentIds(1), (QList<qint32>{62}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDisp")), 1);
}

TEST_F(NotesStoreTest, ContentIsReadOnDemandAndSavedWithItsTextInOneTransaction)
{
    const qint32 id = must(store.insertDocument(1, QStringLiteral("d"), {}, {}));
    EXPECT_EQ(must(store.readContent(id)), std::optional<QByteArray>(QByteArray()));
    EXPECT_EQ(must(store.readContent(9999)), std::nullopt);
    EXPECT_EQ(must(store.documentsWithoutText()), (QList<qint32>{id}));

    EXPECT_TRUE(must(store.saveContent(id, QByteArrayLiteral("stored"), QStringLiteral("visible"))));
    EXPECT_EQ(must(store.readContent(id)), std::optional<QByteArray>(QByteArrayLiteral("stored")));
    EXPECT_EQ(text(QStringLiteral("SELECT Body FROM CoDispText WHERE ID = ?1"), id), QStringLiteral("visible"));
    EXPECT_TRUE(must(store.documentsWithoutText()).isEmpty());
    EXPECT_FALSE(must(store.saveContent(9999, QByteArrayLiteral("x"), QStringLiteral("x"))));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDispText WHERE ID = 9999")), 0);

    // A text row that is there wins over a late fill-in; a fill-in for a missing row lands.
    must(store.addMissingTexts({{id, QStringLiteral("stale")}}));
    EXPECT_EQ(text(QStringLiteral("SELECT Body FROM CoDispText WHERE ID = ?1"), id), QStringLiteral("visible"));
    // Content changed by anyone else drops the text, so the next start recomputes it.
    db.exec(QStringLiteral("UPDATE CoDisp SET Content = x'00'"));
    EXPECT_EQ(must(store.documentsWithoutText()), (QList<qint32>{id}));
    must(store.addMissingTexts({{id, QStringLiteral("fresh")}}));
    EXPECT_EQ(text(QStringLiteral("SELECT Body FROM CoDispText WHERE ID = ?1"), id), QStringLiteral("fresh"));
    // Deleting the document deletes its text.
    must(store.deleteDocument(id));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDispText")), 0);
    must(store.addMissingTexts({{id, QStringLiteral("ghost")}}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CoDispText")), 0);
}

TEST_F(NotesStoreTest, SearchLooksAtTitlesOrVisibleTextWithWildcardsAndKeepsProtectedRows)
{
    const qint32 cat = must(store.insertCategory(1, QStringLiteral("c"), {}, 0));
    const qint32 amox =
        documentWithText(cat, QStringLiteral("阿莫西林 500mg"),
                         QStringLiteral("<p style='color:red'>青霉素类<b>抗生素</b></p>"), QStringLiteral("2"));
    const qint32 ceph =
        documentWithText(cat, QStringLiteral("头孢 it's"), QStringLiteral("<p>头孢菌素 font</p>"), QStringLiteral("1"));
    const qint32 secret =
        documentWithText(cat, QStringLiteral("秘密 500"), QStringLiteral("<p>抗生素笔记</p>"), QStringLiteral("4"));
    must(store.updateDocumentField(secret, DocumentField::StoredPassword, QStringLiteral("x")));
    const qint32 empty = must(store.insertDocument(cat, QStringLiteral("空白"), {}, QStringLiteral("3")));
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
    const QList<FoundDocument> all = must(store.searchDocuments(SearchField::All, QStringLiteral("秘密")));
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].storedPassword, QStringLiteral("x"));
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
    must(oldStore.prepareSchema());
    must(oldStore.prepareSchema());
    EXPECT_EQ(must(oldStore.documentsWithoutText()), (QList<qint32>{5}));
    must(oldStore.addMissingTexts({{5, NoteDocumentFormat::searchableText(must(oldStore.readContent(5)).value())}}));
    EXPECT_EQ(must(oldStore.searchDocuments(SearchField::Content, QStringLiteral("words"))).size(), 1);
    // The search reads the tree index, never the documents' rows.
    Statement plan = old.prepare(QStringLiteral("EXPLAIN QUERY PLAN SELECT ID, ParentID, Subject, Pasd FROM CoDisp "
                                                "WHERE Subject LIKE 'x' ORDER BY Info, ID"));
    QString steps;
    while (plan.step())
        steps += plan.text(3) + QLatin1Char('\n');
    EXPECT_TRUE(steps.contains(QStringLiteral("COVERING INDEX CoDisp_Tree"))) << steps.toStdString();
}
