#include "data/Database.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A small index over a few texts, queried as the search does: one FTS5 string per run of
// the query between separators.
class TokenizedIndex : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.exec(QStringLiteral("CREATE VIRTUAL TABLE t USING fts5(body, tokenize='qm')"));
        const QStringList texts = {
            QStringLiteral("盐酸地尔硫䓬片：30mg"),     // 1
            QStringLiteral("大黄䗪虫丸，活血破瘀"),     // 2
            QStringLiteral("维生素B6片 10mg"),          // 3
            QStringLiteral("孕妇禁用；哺乳期妇女慎用"), // 4
            QStringLiteral("硝苯地平控释片"),           // 5
            QStringLiteral("ＡＢＣ plain Words"),       // 6
        };
        for (const QString &t : texts)
            db.prepare(QStringLiteral("INSERT INTO t (body) VALUES (?1)")).bind(1, t).step();
    }

    QList<qint64> match(const QString &expression)
    {
        QList<qint64> rows;
        auto st = db.prepare(QStringLiteral("SELECT rowid FROM t WHERE t MATCH ?1 ORDER BY rowid"));
        st.bind(1, expression);
        while (st.step())
            rows << st.integer(0);
        return rows;
    }

    qm::Database db{QStringLiteral(":memory:"), qm::Database::Mode::ReadWriteCreate};
};

TEST_F(TokenizedIndex, FindsChineseFromOneCharacterUpFoldedBothWays)
{
    const struct {
        const char *query;
        QList<qint64> rows;
    } cases[] = {
        {"\"地\"", {1, 5}},                                                    // one character
        {"\"地尔\"", {1}},                                                     // two: the pair itself
        {"\"尔硫卓\"", {1}},                                                   // everyday form finds the variant
        {"\"地尔硫䓬\"", {1}},                                                 // and the variant itself
        {"\"大黄蛰虫丸\"", {2}}, {"\"黄蛰\"", {2}},          {"\"妊娠\"", {}}, // a word that is not there
        {"\"妇\"", {4}},         {"\"禁用\" \"慎用\"", {4}},                   // two strings: both
        {"\"硝苯地平\"", {5}},   {"\"平控释\"", {5}},        {"\"苯硝\"", {}}, // the characters, but not in this order
        {"\"维生素b6\"", {3}},                                                 // Han then a word, no separator between
        {"\"维生素Ｂ６\"", {3}},                                               // full width typed
        {"\"素b6\"", {3}},       {"\"abc\"", {6}},                             // full width stored
        {"\"WORDS\"", {6}},      {"\"30mg\"", {1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(match(QString::fromUtf8(c.query)), c.rows) << c.query;
}

TEST_F(TokenizedIndex, SurvivesMalformedAndHugeInput)
{
    db.prepare(QStringLiteral("INSERT INTO t (body) VALUES (?1)"))
        .bind(1, QByteArray("\xff\xfe\xe4\xb8 abc \xf0\x9f", 11))
        .step();
    db.prepare(QStringLiteral("INSERT INTO t (body) VALUES (?1)")).bind(1, QString(200000, QLatin1Char('x'))).step();
    EXPECT_EQ(match(QStringLiteral("\"abc\"")), (QList<qint64>{6, 7}));
    // a run of letters is cut into 64-letter words rather than kept whole
    EXPECT_EQ(match(QStringLiteral("\"") + QString(64, QLatin1Char('x')) + QStringLiteral("\"")), QList<qint64>{8});
}

} // namespace
