#include "prescriptions/PrescriptionSheet.h"

#include <QStringList>

namespace {

const QString crlf = QStringLiteral("\r\n");

// The rules both sheets share, in order.
QStringList commonRules()
{
    return {
        QStringLiteral("body{background:#FFF; padding:15px;width:470px;}"),
        QStringLiteral("h3{font-size:26px;font-weight:500;text-align:center;padding-bottom:15px;margin-bottom:10px;}"),
        QStringLiteral("#line{border-bottom:#999 solid 1px;}"),
        QStringLiteral("p{line-height:24px;padding:5px 20px;}"),
        QStringLiteral(".cfhead{border-bottom:#999 solid 1px;}"),
        QStringLiteral(".cfzd{clear:both;padding-top:0;margin-top:0px;height:28px;overflow: hidden;}"),
        QStringLiteral(".cftit{font-size:32px;padding-left:30px;padding-top:10px;margin-top:15px;}"),
        QStringLiteral(".cfyz{height:43px;border-top:#999 solid 1px;padding:0 20px;padding-top:10px;overflow: "
                       "hidden;line-height:24px;padding-bottom:15px;margin-bottom:10px;}"),
        QStringLiteral(".cfcon{width:400px;height:200px; max-height:200px;padding:30px;padding-top:10px;line-height:"
                       "28px;overflow-y:auto;overflow-x:hidden;}"),
    };
}

} // namespace

QString normaliseLines(const QString &text)
{
    QString result;
    result.reserve(text.size() + 16);
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        result += QStringView(text).mid(start, i - start);
        result += crlf;
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n) {
        result += QStringView(text).mid(start);
        result += crlf;
    }
    return result;
}

QString renderPrescriptionSheet(const QString &title, const QString &name, const QString &sex, const QString &age,
                                const QString &diagnosis, const QString &body, const QString &signature)
{
    QString rp = body;
    rp.replace(crlf, QStringLiteral("<br />"));

    QString content;
    content += QStringLiteral("<h3>  ");
    content += title;
    content += QStringLiteral("<span id=\"T1\">普通</span></h3><div id=\"line\"></div><div class=\"cfhead\">");
    content += QStringLiteral("<p class=\"uinfo\" id=\"e1\"> 姓名:");
    content += name;
    content += QStringLiteral("</p><p class=\"uinfo\"> 性别:");
    content += sex;
    content += QStringLiteral("</p><p class=\"uinfo\"> 年龄:");
    content += age;
    content += QStringLiteral("</p>");
    content += QStringLiteral("<p class=\"cfzd\"> 诊断:");
    content += diagnosis;
    content += QStringLiteral(" </p></div>");
    content += QStringLiteral("<div class=\"cftit\"> Rp </div><div id=\"box\"><div class=\"cfcon\">");
    content += rp;
    content += QStringLiteral("</div></div>");
    content += QStringLiteral("<div class=\"cfyz\"> <span id=\"F1\">医师:");
    content += signature;
    content += QStringLiteral("</span> </div>");

    QString text = normaliseLines(content);
    text += QStringLiteral("<style>");
    text += commonRules().join(QString());
    text +=
        QStringLiteral(".uinfo{float:left; width:80px;display:block;}#e1{width:130px;padding-right:0;margin-right:0}");
    text += QStringLiteral("#T1{float:right;margin-bottom:20px;margin-right:10px;font-size:22px;font-weight:300}");
    text += QStringLiteral("#F1{float:right;width:120px;}");
    text += QStringLiteral("</style>");
    return normaliseLines(text);
}

QString placeholderPrescriptionSheet()
{
    QStringList lines = {
        QStringLiteral("<h3>Quilmedo处方笺<span id=\"T1\">普通</span></h3>"),
        QStringLiteral("<div id=\"line\"></div>"),
        QStringLiteral("<div class=\"cfhead\">"),
        QStringLiteral(
            "<p class=\"uinfo\" id=\"e1\"> 姓名：</p><p class=\"uinfo\"> 性别：</p><p class=\"uinfo\"> 年龄： </p>"),
        QStringLiteral("<p class=\"cfzd\"> 诊断：</p>"),
        QStringLiteral("</div>"),
        QStringLiteral("<div class=\"cftit\"> Rp </div>"),
        QStringLiteral("<div id=\"box\">"),
        QStringLiteral("<div class=\"cfcon\"></div>"),
        QStringLiteral("</div>"),
        QStringLiteral("<div class=\"cfyz\"> <span id=\"F1\">医师：</span> 金额: </div>"),
        QStringLiteral("<style>"),
    };
    lines += commonRules();
    lines += {
        QStringLiteral(".uinfo{float:left; width:90px}#e1{width:150px}"),
        QStringLiteral("#T1{float:right;margin-bottom:20px;margin-right:30px;font-size:22px;font-weight:300}"),
        QStringLiteral("#F1{float:right;width:150px;}"),
        QStringLiteral("</style>"),
    };
    return lines.join(crlf) + crlf;
}

QString withCheckWarnings(const QString &sheetHtml, const QStringList &warnings)
{
    if (warnings.isEmpty())
        return sheetHtml;
    QString block = QStringLiteral(
        "<div class=\"cfcheck\" style=\"font-size:12px;line-height:18px;padding:4px 20px;color:#8a1c1c\">审查提示：");
    for (const QString &w : warnings)
        block += QStringLiteral("<br />") + w.toHtmlEscaped();
    block += QStringLiteral("</div>");
    const qsizetype doctorLine = sheetHtml.lastIndexOf(QStringLiteral("<div class=\"cfyz\">"));
    QString html = sheetHtml;
    if (doctorLine < 0)
        html.prepend(block);
    else
        html.insert(doctorLine, block);
    return html;
}
