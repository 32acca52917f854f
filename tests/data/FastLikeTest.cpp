#include "data/FastLike.h"
#include "data/Database.h"

#include <QRandomGenerator>
#include <QStringList>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

// SQLite's own LIKE, on a connection that does not have ours.
class BuiltinLike {
public:
    BuiltinLike()
    {
        sqlite3_open(":memory:", &m_db);
        sqlite3_prepare_v2(m_db, "SELECT ?2 LIKE ?1", -1, &m_stmt, nullptr);
    }
    ~BuiltinLike()
    {
        sqlite3_finalize(m_stmt);
        sqlite3_close(m_db);
    }
    bool match(const QByteArray &pattern, const QByteArray &text)
    {
        sqlite3_reset(m_stmt);
        sqlite3_bind_text(m_stmt, 1, pattern.constData(), static_cast<int>(pattern.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(m_stmt, 2, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        sqlite3_step(m_stmt);
        return sqlite3_column_int(m_stmt, 0) != 0;
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

bool ours(const QByteArray &pattern, const QByteArray &text)
{
    return qm::likeMatch(reinterpret_cast<const unsigned char *>(pattern.constData()), static_cast<int>(pattern.size()),
                         reinterpret_cast<const unsigned char *>(text.constData()), static_cast<int>(text.size()));
}

} // namespace

TEST(FastLike, AgreesWithSqliteOnChosenCases)
{
    BuiltinLike builtin;
    const QStringList texts = {QString(),
                               QStringLiteral("阿莫西林胶囊"),
                               QStringLiteral("amxljn"),
                               QStringLiteral("AMXLJN"),
                               QStringLiteral("维生素B1片"),
                               QStringLiteral("50%_off"),
                               QStringLiteral("a_b"),
                               QStringLiteral("Éé"),
                               QStringLiteral("𠀀x")};
    const QStringList patterns = {
        QStringLiteral("%"),     QStringLiteral("%%"),   QStringLiteral("_"),       QStringLiteral("%莫西%"),
        QStringLiteral("%mxl%"), QStringLiteral("%B1%"), QStringLiteral("%b1片%"),  QStringLiteral("阿%囊"),
        QStringLiteral("%_莫%"), QStringLiteral("a_b"),  QStringLiteral("%\\%"),    QStringLiteral("%é%"),
        QStringLiteral("__"),    QStringLiteral("%x%"),  QStringLiteral("%莫_林%"), QStringLiteral("%'%")};
    for (const QString &t : texts)
        for (const QString &p : patterns)
            EXPECT_EQ(ours(p.toUtf8(), t.toUtf8()), builtin.match(p.toUtf8(), t.toUtf8()))
                << p.toStdString() << " ~ " << t.toStdString();
}

TEST(FastLike, AgreesWithSqliteOnRandomCases)
{
    BuiltinLike builtin;
    const QStringList alphabet = {QStringLiteral("a"),  QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("阿"),
                                  QStringLiteral("莫"), QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("1"),
                                  QStringLiteral(" "),  QStringLiteral("é"), QStringLiteral("𠀀")};
    QRandomGenerator rng(20261213);
    auto randomText = [&](int maxLength) {
        QString s;
        const int n = static_cast<int>(rng.bounded(maxLength + 1));
        for (int i = 0; i < n; ++i)
            s += alphabet[static_cast<int>(rng.bounded(static_cast<int>(alphabet.size())))];
        return s.toUtf8();
    };
    for (int i = 0; i < 20000; ++i) {
        const QByteArray pattern = randomText(6);
        const QByteArray text = randomText(8);
        ASSERT_EQ(ours(pattern, text), builtin.match(pattern, text))
            << pattern.constData() << " ~ " << text.constData();
    }
}

TEST(FastLike, ConnectionsUseItWithNullsAndLimits)
{
    qm::Database db(QStringLiteral(":memory:"), qm::Database::Mode::ReadWriteCreate);
    auto st = db.prepare(QStringLiteral("SELECT ?1 LIKE ?2, NULL LIKE 'a', 'a' LIKE NULL"));
    st.bind(1, QStringLiteral("阿莫西林胶囊")).bind(2, QStringLiteral("%莫西%"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer(0), 1);
    EXPECT_TRUE(st.isNull(1));
    EXPECT_TRUE(st.isNull(2));

    auto tooLong = db.prepare(QStringLiteral("SELECT 'x' LIKE ?1"));
    tooLong.bind(1, QString(60000, QLatin1Char('%')));
    EXPECT_THROW(tooLong.step(), qm::DbError);
}

TEST(FastLike, FoldsVariantsFullWidthAndCaseBothWays)
{
    const struct {
        const char *pattern;
        const char *text;
        bool matches;
    } cases[] = {
        {"%地尔硫卓%", "盐酸地尔硫䓬片", true}, {"%地尔硫䓬%", "地尔硫卓", true}, {"%大黄蛰虫%", "大黄䗪虫丸", true},
        {"%维生素b6%", "维生素Ｂ６片", true},   {"%Ｂ６%", "维生素B6", true},     {"%b6%", "维生素Ｂ７", false},
        {"地尔硫卓", "地尔硫䓬", true},         {"%苷%", "强心甙", true},         {"%卓%", "地尔硫", false},
        {"%ｄｅｌｚ%", "DELZ", true},           {"%莫西%", "阿莫西林", true},     {"%莫西%", "阿莫林", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ours(QByteArray(c.pattern), QByteArray(c.text)), c.matches) << c.pattern << " ~ " << c.text;
}
