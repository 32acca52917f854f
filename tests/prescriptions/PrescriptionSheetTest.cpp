#include "prescriptions/PrescriptionSheet.h"

#include <QStringList>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

TEST(PrescriptionSheet, NormaliseLinesEndsEveryLineWithCrLf)
{
    const std::pair<QString, QString> rows[] = {
        {QString(), QString()},
        {QStringLiteral("a"), QStringLiteral("a\r\n")},
        {QStringLiteral("a\r\n"), QStringLiteral("a\r\n")},
        {QStringLiteral("a\nb\rc"), QStringLiteral("a\r\nb\r\nc\r\n")},
        {QStringLiteral("a\r\n\r\nb"), QStringLiteral("a\r\n\r\nb\r\n")},
        {QStringLiteral("\n"), QStringLiteral("\r\n")},
    };
    for (const auto &[in, out] : rows)
        EXPECT_EQ(normaliseLines(in), out) << in.toStdString();
}

TEST(PrescriptionSheet, RendersTheFormIntoTheSheet)
{
    const QString html = renderPrescriptionSheet(
        QStringLiteral("仁心医院"), QStringLiteral("银翘散"), QStringLiteral("男"), QStringLiteral("33"),
        QStringLiteral("风热感冒"), QStringLiteral("金银花 15g\r\n连翘 15g\r\n薄荷 6g"), QStringLiteral("张医师"));
    const QString expected = QStringLiteral(
        "<h3>  仁心医院<span id=\"T1\">普通</span></h3><div id=\"line\"></div><div class=\"cfhead\">"
        "<p class=\"uinfo\" id=\"e1\"> 姓名:银翘散</p><p class=\"uinfo\"> 性别:男</p><p class=\"uinfo\"> 年龄:33</p>"
        "<p class=\"cfzd\"> 诊断:风热感冒 </p></div>"
        "<div class=\"cftit\"> Rp </div><div id=\"box\"><div class=\"cfcon\">金银花 15g<br />连翘 15g<br />薄荷 "
        "6g</div></div>"
        "<div class=\"cfyz\"> <span id=\"F1\">医师:张医师</span> </div>\r\n"
        "<style>"
        "body{background:#FFF; padding:15px;width:470px;}"
        "h3{font-size:26px;font-weight:500;text-align:center;padding-bottom:15px;margin-bottom:10px;}"
        "#line{border-bottom:#999 solid 1px;}"
        "p{line-height:24px;padding:5px 20px;}"
        ".cfhead{border-bottom:#999 solid 1px;}"
        ".cfzd{clear:both;padding-top:0;margin-top:0px;height:28px;overflow: hidden;}"
        ".cftit{font-size:32px;padding-left:30px;padding-top:10px;margin-top:15px;}"
        ".cfyz{height:43px;border-top:#999 solid 1px;padding:0 20px;padding-top:10px;overflow: hidden;line-height:24px;"
        "padding-bottom:15px;margin-bottom:10px;}"
        ".cfcon{width:400px;height:200px; "
        "max-height:200px;padding:30px;padding-top:10px;line-height:28px;overflow-y:auto;"
        "overflow-x:hidden;}"
        ".uinfo{float:left; width:80px;display:block;}#e1{width:130px;padding-right:0;margin-right:0}"
        "#T1{float:right;margin-bottom:20px;margin-right:10px;font-size:22px;font-weight:300}"
        "#F1{float:right;width:120px;}"
        "</style>\r\n");
    EXPECT_EQ(html, expected);
}

TEST(PrescriptionSheet, ValuesGoInAsTheyAreAndLoneBreaksBecomeLines)
{
    // Empty title: only the floated word in the heading. Markup stays markup. A lone LF in
    // the body (not CR LF) is a line of the document, not a <br />.
    const QString html = renderPrescriptionSheet(QString(), QStringLiteral("<b>x</b>"), QString(), QString(), QString(),
                                                 QStringLiteral("a\nb"), QString());
    EXPECT_TRUE(html.startsWith(QStringLiteral("<h3>  <span id=\"T1\">普通</span></h3>")));
    EXPECT_TRUE(html.contains(QStringLiteral(" 姓名:<b>x</b></p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<div class=\"cfcon\">a\r\nb</div>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<br />")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</style>\r\n")));
}

TEST(PrescriptionSheet, DesignTimeDocument)
{
    const QString doc = placeholderPrescriptionSheet();
    ASSERT_TRUE(doc.endsWith(QStringLiteral("\r\n")));
    const QStringList lines = doc.chopped(2).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], QStringLiteral("<h3>Quilmedo处方笺<span id=\"T1\">普通</span></h3>"));
    EXPECT_EQ(lines[3], QStringLiteral("<p class=\"uinfo\" id=\"e1\"> 姓名：</p><p class=\"uinfo\"> 性别：</p>"
                                       "<p class=\"uinfo\"> 年龄： </p>"));
    EXPECT_EQ(lines[10], QStringLiteral("<div class=\"cfyz\"> <span id=\"F1\">医师：</span> 金额: </div>"));
    EXPECT_EQ(lines[11], QStringLiteral("<style>"));
    EXPECT_EQ(lines[12], QStringLiteral("body{background:#FFF; padding:15px;width:470px;}"));
    EXPECT_EQ(lines[20],
              QStringLiteral(".cfcon{width:400px;height:200px; max-height:200px;padding:30px;padding-top:10px;"
                             "line-height:28px;overflow-y:auto;overflow-x:hidden;}"));
    EXPECT_EQ(lines[21], QStringLiteral(".uinfo{float:left; width:90px}#e1{width:150px}"));
    EXPECT_EQ(lines[22],
              QStringLiteral("#T1{float:right;margin-bottom:20px;margin-right:30px;font-size:22px;font-weight:300}"));
    EXPECT_EQ(lines[23], QStringLiteral("#F1{float:right;width:150px;}"));
    EXPECT_EQ(lines[24], QStringLiteral("</style>"));
}
