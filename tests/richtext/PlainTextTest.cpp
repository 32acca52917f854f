// Plain-text export (UTF-8 with BOM, 80 columns) and import in a code page.
#include "richtext/PlainText.h"
#include "richtext/RichTextEmitter.h"

#include "core/TextCodec.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

int width(const QString &line)
{
    int w = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i].isHighSurrogate() && i + 1 < line.size()) {
            w += qm::PlainText::columns(QChar::surrogateToUcs4(line[i], line[i + 1]));
            ++i;
        } else {
            w += qm::PlainText::columns(line[i].unicode());
        }
    }
    return w;
}

struct WrapCase {
    const char *name;
    QString text;
    QStringList lines;
};

class PlainTextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(PlainTextWrap, BreaksAt80Columns)
{
    const QStringList lines = qm::PlainText::wrap(GetParam().text);
    EXPECT_EQ(lines, GetParam().lines);
    for (const QString &l : lines)
        EXPECT_LE(width(l), 80) << l.toStdString();
    // Nothing but break spaces goes missing.
    QString joined = lines.join(QString());
    QString original = GetParam().text;
    EXPECT_EQ(joined.remove(QLatin1Char(' ')), original.remove(QLatin1Char(' ')));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainTextWrap,
    ::testing::Values(WrapCase{"empty", QString(), {QString()}},
                      WrapCase{"exactly80", QString(80, QLatin1Char('a')), {QString(80, QLatin1Char('a'))}},
                      WrapCase{"longWord",
                               QString(170, QLatin1Char('b')),
                               {QString(80, QLatin1Char('b')), QString(80, QLatin1Char('b')),
                                QString(10, QLatin1Char('b'))}},
                      WrapCase{"words",
                               QString(QStringLiteral("word ")).repeated(20).trimmed(),
                               {QString(QStringLiteral("word ")).repeated(16).trimmed(),
                                QString(QStringLiteral("word ")).repeated(4).trimmed()}},
                      WrapCase{"chinese",
                               QString(QStringLiteral("中")).repeated(45),
                               {QString(QStringLiteral("中")).repeated(40), QString(QStringLiteral("中")).repeated(5)}},
                      WrapCase{"mixed",
                               QString(79, QLatin1Char('x')) + QStringLiteral("中文"),
                               {QString(79, QLatin1Char('x')), QStringLiteral("中文")}},
                      WrapCase{"surrogatePairKeptWhole",
                               QString(79, QLatin1Char('x')) + QStringLiteral("😀😀"),
                               {QString(79, QLatin1Char('x')) + QStringLiteral("😀"), QStringLiteral("😀")}}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(PlainTextExport, Utf8WithBomCrLfListsAndTables)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("标题"));
    c.insertBlock();
    c.createList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("item"));
    c.insertBlock();
    c.createList(QTextListFormat::ListDecimal);
    c.insertText(QStringLiteral("first"));
    c.insertBlock();
    c.setBlockFormat(QTextBlockFormat());
    c.insertText(QStringLiteral("pic:"));
    c.insertImage(QStringLiteral("nowhere.png"));
    QTextTable *t = c.insertTable(2, 2);
    t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("a"));
    t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("b"));
    t->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("c"));
    QTextCursor end = t->lastCursorPosition();
    end.movePosition(QTextCursor::NextBlock);
    end.insertText(QString(QStringLiteral("long ")).repeated(20));
    const QByteArray out = qm::writePlainText(doc);
    ASSERT_TRUE(out.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(out.mid(3));
    EXPECT_EQ(text.toStdString(), QString(QStringLiteral("标题\r\n• item\r\n1. first\r\npic:\r\na | b\r\nc | \r\n") +
                                          QString(QStringLiteral("long ")).repeated(16).trimmed() +
                                          QStringLiteral("\r\n") + QString(QStringLiteral("long ")).repeated(4))
                                      .toStdString());
}

struct ReadCase {
    const char *name;
    QByteArray bytes;
    QByteArray codePage;
    QString text;
};

class PlainTextImport : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PlainTextImport, Decodes)
{
    EXPECT_EQ(qm::readPlainText(GetParam().bytes, GetParam().codePage).toStdString(), GetParam().text.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainTextImport,
    ::testing::Values(ReadCase{"ansiUtf8Bom", "\xEF\xBB\xBF\xE4\xB8\xAD\r\nx", "ANSI", QStringLiteral("中\nx")},
                      ReadCase{"ansiValidUtf8", "\xE4\xB8\xAD\xE6\x96\x87", "ANSI", QStringLiteral("中文")},
                      ReadCase{"ansiGbk", "\xD6\xD0\xCE\xC4\rline", "ANSI", QStringLiteral("中文\nline")},
                      ReadCase{"ansiUtf16Bom", QByteArray("\xFF\xFE\x2D\x4E\x41\x00", 6), "ANSI",
                               QStringLiteral("中A")},
                      ReadCase{"ansiAscii", "plain", "ANSI", QStringLiteral("plain")},
                      ReadCase{"namedGbk", "\xD6\xD0", "CP936", QStringLiteral("中")},
                      ReadCase{"namedBig5", "\xA4\xA4\xA4\xE5", "BIG5", QStringLiteral("中文")},
                      ReadCase{"namedUtf8StripsBom", "\xEF\xBB\xBFok", "UTF-8", QStringLiteral("ok")},
                      ReadCase{"unknownCodePage", "\xD6\xD0", "NO-SUCH-CODEPAGE", QStringLiteral("中")}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(PlainTextImport, InsertsAsOneUndoStep)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("old"));
    QTextCursor c(&doc);
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    doc.clearUndoRedoStacks();
    qm::PlainText::insert(qm::toGbk(QStringLiteral("第一行\r\n第二行")), c);
    EXPECT_EQ(doc.blockCount(), 2);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("第一行\n第二行"));
    doc.undo();
    EXPECT_EQ(doc.toPlainText(), QString());
}

TEST(PlainTextImport, LongRunsOfEmptyLinesAreShortened)
{
    constexpr int kept = qm::RichTextEmitter::kMaxEmptyParagraphsInRow;
    QTextDocument doc;
    QTextCursor c(&doc);
    qm::PlainText::insert("a" + QByteArray(3000, '\n') + "b\r\n\r\n\r\nc" + QByteArray(kept + 1, '\n') + "d", c);
    QStringList expected{QStringLiteral("a")};
    for (int i = 0; i < kept; ++i)
        expected += QString();
    expected += {QStringLiteral("b"), QString(), QString(), QStringLiteral("c")};
    for (int i = 0; i < kept; ++i)
        expected += QString();
    expected += QStringLiteral("d");
    EXPECT_EQ(doc.toPlainText(), expected.join(QLatin1Char('\n')));
}

} // namespace
