#include "search/SearchIndex.h"

#include "core/Pinyin.h"
#include "core/TextFold.h"
#include "data/Database.h"
#include "data/StoreCall.h"
#include "data/Transaction.h"
#include "richtext/RtfReader.h"
#include "search/SearchLog.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>

namespace qm {

namespace {

// A note category whose password or place changed: the notes below it are indexed again
// (one of them may have become protected, or free). Never stored in SearchItem.
constexpr int noteCategoryMark = 7;

const QString tablesSql = QStringLiteral(R"sql(
CREATE TABLE IF NOT EXISTS SearchItem (
    ID       INTEGER PRIMARY KEY,
    Kind     INTEGER NOT NULL,
    Name     TEXT NOT NULL,
    NameFold TEXT NOT NULL,
    Initials TEXT NOT NULL,
    Path     TEXT
);
CREATE INDEX IF NOT EXISTS SearchItem_Name ON SearchItem (Kind, NameFold);
CREATE INDEX IF NOT EXISTS SearchItem_Initials ON SearchItem (Kind, Initials);
CREATE VIRTUAL TABLE IF NOT EXISTS SearchText USING fts5(Name, Content, tokenize = 'qm');
)sql");

// Only keys go into SearchPending: the triggers need nothing but plain SQL.
const QString userTriggersSql = QStringLiteral(R"sql(
CREATE TABLE IF NOT EXISTS SearchPending (
    Kind   INTEGER NOT NULL,
    ItemID INTEGER NOT NULL,
    PRIMARY KEY (Kind, ItemID)
) WITHOUT ROWID;
CREATE TRIGGER IF NOT EXISTS Search_CoDisp_Insert AFTER INSERT ON CoDisp
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (5, new.ID); END;
CREATE TRIGGER IF NOT EXISTS Search_CoDisp_Update AFTER UPDATE OF Subject, ParentID, Pasd ON CoDisp
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (5, new.ID); END;
CREATE TRIGGER IF NOT EXISTS Search_CoDisp_Delete AFTER DELETE ON CoDisp
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (5, old.ID); END;
CREATE TRIGGER IF NOT EXISTS Search_CoDispText_Insert AFTER INSERT ON CoDispText
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (5, new.ID); END;
CREATE TRIGGER IF NOT EXISTS Search_CoDispText_Update AFTER UPDATE ON CoDispText
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (5, new.ID); END;
CREATE TRIGGER IF NOT EXISTS Search_CoDispText_Delete AFTER DELETE ON CoDispText
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (5, old.ID); END;
CREATE TRIGGER IF NOT EXISTS Search_CoBoards_Update AFTER UPDATE OF ParentID, Pasd ON CoBoards
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (7, new.TypeID); END;
CREATE TRIGGER IF NOT EXISTS Search_PData_Insert AFTER INSERT ON PData
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (4, new.ID); END;
CREATE TRIGGER IF NOT EXISTS Search_PData_Update AFTER UPDATE OF FName, Folder ON PData
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (4, new.ID); END;
CREATE TRIGGER IF NOT EXISTS Search_PData_Delete AFTER DELETE ON PData
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (4, old.ID); END;
CREATE TRIGGER IF NOT EXISTS Search_PDataIMG_Insert AFTER INSERT ON PDataIMG
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (4, new.ID); END;
CREATE TRIGGER IF NOT EXISTS Search_PDataIMG_Update AFTER UPDATE OF Note ON PDataIMG
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (4, new.ID); END;
CREATE TRIGGER IF NOT EXISTS Search_mycf_Insert AFTER INSERT ON mycf
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (6, new.id); END;
CREATE TRIGGER IF NOT EXISTS Search_mycf_Update AFTER UPDATE ON mycf
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (6, new.id); END;
CREATE TRIGGER IF NOT EXISTS Search_mycf_Delete AFTER DELETE ON mycf
    BEGIN INSERT OR IGNORE INTO SearchPending VALUES (6, old.id); END;
)sql");

// Deep enough for any real tree; a longer chain is a loop in data written elsewhere.
constexpr int maxCategoryDepth = 256;

// Folded first, so a variant (䓬, outside the pinyin table) has its everyday form's initial.
QString initialsOf(const QString &name)
{
    return foldText(pinyinInitials(foldText(name))).remove(QLatin1Char(' '));
}

void removeItem(Database &db, qint64 key)
{
    db.prepare(QStringLiteral("DELETE FROM SearchText WHERE rowid = ?1")).bind(1, key).step();
    db.prepare(QStringLiteral("DELETE FROM SearchItem WHERE ID = ?1")).bind(1, key).step();
}

void writeItem(Database &db, SearchKind kind, qint64 itemId, const QString &name, const QString &content,
               const QString &path = {})
{
    const qint64 key = searchKey(kind, itemId);
    removeItem(db, key);
    auto item = db.prepare(QStringLiteral(
        "INSERT INTO SearchItem (ID, Kind, Name, NameFold, Initials, Path) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
    item.bind(1, key).bind(2, static_cast<int>(kind)).bind(3, name).bind(4, foldText(name.trimmed()));
    item.bind(5, initialsOf(name));
    if (path.isEmpty())
        item.bindNull(6);
    else
        item.bind(6, path);
    item.step();
    db.prepare(QStringLiteral("INSERT INTO SearchText (rowid, Name, Content) VALUES (?1, ?2, ?3)"))
        .bind(1, key)
        .bind(2, name)
        .bind(3, content)
        .step();
}

QString descriptionText(const QString &note)
{
    if (!note.startsWith(QLatin1String("{\\rtf")))
        return note;
    QTextDocument document;
    QTextCursor cursor(&document);
    readRtf(note.toLatin1(), cursor);
    return document.toPlainText();
}

// Which note categories are under a password, themselves or through an ancestor.
class Protection {
public:
    explicit Protection(Database &db) : m_db(db) {}

    bool isProtected(qint64 categoryId)
    {
        QList<qint64> chain;
        bool result = false;
        for (qint64 id = categoryId; id > 1 && chain.size() < maxCategoryDepth;) {
            if (const auto known = m_known.constFind(id); known != m_known.cend()) {
                result = *known;
                break;
            }
            chain << id;
            auto st = m_db.prepare(QStringLiteral("SELECT ParentID, Pasd FROM CoBoards WHERE TypeID = ?1"));
            st.bind(1, id);
            if (!st.step())
                break;
            if (!st.text(1).isEmpty()) {
                result = true;
                break;
            }
            const qint64 parent = st.integer(0);
            if (parent == id)
                break;
            id = parent;
        }
        for (qint64 id : chain)
            m_known.insert(id, result);
        return result;
    }

private:
    Database &m_db;
    QHash<qint64, bool> m_known;
};

void indexNote(Database &db, Protection &protection, qint64 id)
{
    auto st = db.prepare(QStringLiteral("SELECT d.Subject, d.ParentID, d.Pasd, t.Body FROM CoDisp d "
                                        "LEFT JOIN CoDispText t ON t.ID = d.ID WHERE d.ID = ?1"));
    st.bind(1, id);
    if (!st.step() || !st.text(2).isEmpty() || protection.isProtected(st.integer(1))) {
        removeItem(db, searchKey(SearchKind::Note, id));
        return;
    }
    writeItem(db, SearchKind::Note, id, st.text(0), st.text(3));
}

void indexCatalogueNode(Database &db, qint64 id)
{
    auto st = db.prepare(QStringLiteral(
        "SELECT p.FName, p.Folder, i.Note FROM PData p LEFT JOIN PDataIMG i ON i.ID = p.ID WHERE p.ID = ?1"));
    st.bind(1, id);
    if (!st.step() || st.integer(1) != 0) { // gone, or a directory
        removeItem(db, searchKey(SearchKind::CatalogueDrug, id));
        return;
    }
    writeItem(db, SearchKind::CatalogueDrug, id, st.text(0), descriptionText(st.text(2)));
}

void indexPrescription(Database &db, qint64 id)
{
    auto st = db.prepare(QStringLiteral("SELECT cfname, zhenduan, chufang, yizhu FROM mycf WHERE id = ?1"));
    st.bind(1, id);
    if (!st.step()) {
        removeItem(db, searchKey(SearchKind::Prescription, id));
        return;
    }
    const QStringList parts = {st.text(1), st.text(2), st.text(3)};
    writeItem(db, SearchKind::Prescription, id, st.text(0), parts.join(QLatin1Char('\n')));
}

void queueNotesBelow(Database &db, qint64 categoryId)
{
    auto st = db.prepare(
        QStringLiteral("WITH RECURSIVE below(id) AS (SELECT ?1 UNION SELECT c.TypeID FROM CoBoards c JOIN below ON "
                       "c.ParentID = below.id) "
                       "INSERT OR IGNORE INTO SearchPending SELECT 5, ID FROM CoDisp WHERE ParentID IN below"));
    st.bind(1, categoryId);
    st.step();
}

void queueEverything(Database &db)
{
    db.exec(QStringLiteral("INSERT OR IGNORE INTO SearchPending SELECT 5, ID FROM CoDisp;"
                           "INSERT OR IGNORE INTO SearchPending SELECT 4, ID FROM PData;"
                           "INSERT OR IGNORE INTO SearchPending SELECT 6, id FROM mycf;"));
}

bool validItemId(qint64 id)
{
    return id >= 0 && id < searchItemLimit;
}

} // namespace

bool SearchIndex::hasIndex(Database &db)
{
    return db.hasTable(QStringLiteral("SearchItem"));
}

Status SearchIndex::prepareUserDatabase(Database &db)
{
    return storeCall([&] {
        Transaction transaction(db);
        const bool fresh = !db.hasTable(QStringLiteral("SearchPending"));
        db.exec(tablesSql);
        db.exec(userTriggersSql);
        if (fresh) {
            db.exec(QStringLiteral("DELETE FROM SearchItem; DELETE FROM SearchText;"));
            queueEverything(db);
        }
        transaction.commit();
    });
}

Result<int> SearchIndex::pendingCount(Database &db)
{
    return storeCall([&] {
        auto st = db.prepare(QStringLiteral("SELECT count(*) FROM SearchPending"));
        st.step();
        return static_cast<int>(st.integer(0));
    });
}

Result<int> SearchIndex::catchUp(Database &db, int maxItems)
{
    return storeCall([&] {
        Transaction transaction(db);
        // Categories first: they turn into the notes below them.
        {
            QList<qint64> categories;
            auto st = db.prepare(QStringLiteral("SELECT ItemID FROM SearchPending WHERE Kind = ?1"));
            st.bind(1, noteCategoryMark);
            while (st.step())
                categories << st.integer(0);
            for (qint64 id : categories)
                queueNotesBelow(db, id);
            db.prepare(QStringLiteral("DELETE FROM SearchPending WHERE Kind = ?1")).bind(1, noteCategoryMark).step();
        }
        QList<QPair<int, qint64>> items;
        {
            auto st = db.prepare(QStringLiteral("SELECT Kind, ItemID FROM SearchPending LIMIT ?1"));
            st.bind(1, maxItems < 0 ? -1 : maxItems);
            while (st.step())
                items.append({static_cast<int>(st.integer(0)), st.integer(1)});
        }
        Protection protection(db);
        for (const auto &[kind, id] : items) {
            if (validItemId(id)) {
                switch (static_cast<SearchKind>(kind)) {
                case SearchKind::Note:
                    indexNote(db, protection, id);
                    break;
                case SearchKind::CatalogueDrug:
                    indexCatalogueNode(db, id);
                    break;
                case SearchKind::Prescription:
                    indexPrescription(db, id);
                    break;
                default:
                    break;
                }
            }
            db.prepare(QStringLiteral("DELETE FROM SearchPending WHERE Kind = ?1 AND ItemID = ?2"))
                .bind(1, kind)
                .bind(2, id)
                .step();
        }
        auto rest = db.prepare(QStringLiteral("SELECT count(*) FROM SearchPending"));
        rest.step();
        const int remaining = static_cast<int>(rest.integer(0));
        transaction.commit();
        return remaining;
    });
}

namespace {

// Category names by tree code, both trees together.
QHash<QString, QString> categoryNames(Database &db)
{
    QHash<QString, QString> names;
    auto western = db.prepare(QStringLiteral("SELECT TreeCode, Category FROM Category"));
    while (western.step())
        names.insert(western.text(0), western.text(1));
    auto patent = db.prepare(QStringLiteral("SELECT TreeCode, Category FROM CYTree"));
    while (patent.step())
        names.insert(patent.text(0), patent.text(1));
    return names;
}

// The names of every category a code lies below, from the top, joined as a path.
QString pathOfCode(const QHash<QString, QString> &names, const QString &code)
{
    QStringList path;
    for (int length = 1; length <= code.size(); ++length)
        if (const auto name = names.constFind(code.left(length)); name != names.cend())
            path << *name;
    return path.join(QStringLiteral(" › "));
}

// Each drug's first category code in one tree, read once for all drugs: CategoryLink has
// no index by drug, so a lookup per drug would read the whole table for every drug.
QString firstCodes(QChar tree)
{
    return QStringLiteral("LEFT JOIN (SELECT drugID, min(DrugCategoryTreeCode) AS code FROM CategoryLink "
                          "WHERE substr(DrugCategoryTreeCode, 1, 1) = '%1' GROUP BY drugID) l ON l.drugID = i.ID")
        .arg(tree);
}

QString joinedColumns(Statement &st, int first)
{
    static const QRegularExpression markup(QStringLiteral("</?su[bp]>"));
    QStringList parts;
    for (int column = first; column < st.columnCount(); ++column)
        if (const QString text = st.text(column); !text.isEmpty())
            parts << QString(text).remove(markup);
    return parts.join(QLatin1Char('\n'));
}

void indexDictionaryKind(Database &db, SearchKind kind, const QString &sql, const QHash<QString, QString> &names,
                         const QString &fallbackPath)
{
    auto st = db.prepare(sql);
    while (st.step()) {
        const qint64 id = st.integer(0);
        if (!validItemId(id))
            continue;
        const QString code = st.text(2);
        const QString path = code.isEmpty() ? fallbackPath : pathOfCode(names, code);
        writeItem(db, kind, id, st.text(1), joinedColumns(st, 3), path);
    }
}

} // namespace

Status SearchIndex::buildDictionaryIndex(Database &db)
{
    return storeCall([&] {
        Transaction transaction(db);
        db.exec(QStringLiteral("DROP TABLE IF EXISTS SearchText; DROP TABLE IF EXISTS SearchItem;"));
        db.exec(tablesSql);
        const auto names = categoryNames(db);
        indexDictionaryKind(db, SearchKind::WesternDrug,
                            QStringLiteral("SELECT i.ID, i.GenericName, l.code, d.* FROM XYIndex i ") +
                                firstCodes(QLatin1Char('H')) +
                                QStringLiteral(" LEFT JOIN XYDetail d ON d.XDrugID = i.ID"),
                            names, QStringLiteral("化学药品"));
        indexDictionaryKind(db, SearchKind::PatentMedicine,
                            QStringLiteral("SELECT i.ID, i.GenericName, l.code, d.* FROM CYIndex i ") +
                                firstCodes(QLatin1Char('Z')) +
                                QStringLiteral(" LEFT JOIN CYDetail d ON d.HerbPreparationID = i.ID"),
                            names, QStringLiteral("中成药"));
        indexDictionaryKind(db, SearchKind::Herb, QStringLiteral("SELECT rowid, GenericName, NULL, * FROM ZYDetail"),
                            names, QStringLiteral("中药"));
        db.exec(QStringLiteral("INSERT INTO SearchText (SearchText) VALUES ('optimize')"));
        transaction.commit();
    });
}

} // namespace qm
