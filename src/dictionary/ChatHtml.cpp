#include "dictionary/ChatHtml.h"

#include <QStringList>

namespace qm {

QString chatStyleSheet()
{
    static const QStringList rules = {
        QStringLiteral("body{padding:20px 10px;background-color:#f8f8f8}"),
        QStringLiteral(".message{float:left;margin-bottom:16px;width:100%;margin-top:10px;}"),
        QStringLiteral(".message.me{float:right;clear:right;text-align:right}"),
        QStringLiteral(".message .avatar{width:40px;height:40px;-webkit-border-radius:2px;-moz-border-radius:2px;"
                       "border-radius:2px;cursor:pointer}"),
        QStringLiteral(".message.me .avatar{float:right}"),
        QStringLiteral(".message .nickname{overflow:hidden;padding-left:10px;height:22px;color:#4f4f4f;"
                       "text-overflow:ellipsis;white-space:nowrap;word-wrap:break-word;font-weight:400;"
                       "font-size:12px;line-height:24px;}"),
        QStringLiteral(".message.me .nickname{padding-right:10px}"),
        QStringLiteral(".message .nickname .time{margin-left:40px;}"),
        QStringLiteral(".message.me .nickname .time{margin-right:40px; }"),
        QStringLiteral(".message .content{overflow:hidden;}"),
        QStringLiteral(".bubble{position:relative;display:inline-block;margin:0 10px;max-width:70%;min-height:1em;"
                       "-webkit-border-radius:3px;-moz-border-radius:3px;border-radius:3px;vertical-align:top;"
                       "text-align:left;font-size:14px}"),
        QStringLiteral(".bubble.bubble_default{background-color:#fff}"),
        QStringLiteral(".bubble:after,.bubble:before{position:absolute;top:14px;border:6px solid transparent;"
                       "content:\" \"}"),
        QStringLiteral(".bubble.left:after,.bubble.left:before{right:100%}"),
        QStringLiteral(".bubble.left:after{border-right-color:#FFF;border-right-width:4px}"),
        QStringLiteral(".bubble.right:after,.bubble.right:before{left:100%}"),
        QStringLiteral(".bubble.right:after{border-left-color:#FFF}"),
        QStringLiteral(".bubble.bubble_primary{background-color:#b2e281}"),
        QStringLiteral(".bubble.bubble_primary.left:after{border-right-color:#b2e281;border-right-width:4px}"),
        QStringLiteral(".bubble.bubble_primary.right:after{border-left-color:#b2e281;border-left-width:4px}"),
        QStringLiteral(".bubble.bubble_primary.right.arrow_primary:before{border-left-color:#b2e281;"
                       "border-left-width:4px}"),
        QStringLiteral(".bubble.bubble_primary.right.arrow_primary:after{margin-left:-2px;border-left-color:#fff;"
                       "border-left-width:4px}"),
        QStringLiteral(".bubble.no_arrow{background-color:transparent}"),
        QStringLiteral(".bubble.no_arrow:after,.bubble.no_arrow:before{display:none}"),
        QStringLiteral(".bubble_cont{min-height:25px;word-wrap:break-word;word-break:normal}"),
        QStringLiteral(".bubble_cont img{vertical-align:middle}"),
        QStringLiteral(".bubble_cont .plain{padding:9px 13px}"),
        QStringLiteral(".bubble_cont .picture{position:relative;overflow:hidden;-webkit-border-radius:4px;"
                       "-moz-border-radius:4px;border-radius:4px}"),
        QStringLiteral(".bubble_cont .picture img{display:block;max-width:100%;cursor:pointer}"),
        QStringLiteral(".right{margin-right:50px;}"),
        QStringLiteral(".left{margin-left:50px;}"),
        QStringLiteral("p { margin: 0; word-break : break-all;letter-spacing:30px;line-height:20px}"),
    };
    return rules.join(QLatin1Char('\n'));
}

QString questionBubble(const QString &userName, const QString &question)
{
    return QStringLiteral("<div class=\"message me\"> <img class=\"avatar\" src=1 /><div class=\"content\">"
                          "<div class=\"nickname\"><span class=\"time\">") +
           userName + QStringLiteral("</span></div>") +
           QStringLiteral(
               "<div class=\"bubble bubble_primary right\"><div class=\"bubble_cont\"><div class=\"plain\">") +
           QStringLiteral("<p>") + question + QStringLiteral("</p>") +
           QStringLiteral("</div></div></div></div></div></div>");
}

QString answerBubble(const QString &answer)
{
    return QStringLiteral("<div class=\"message\"><img class=\"avatar\" src=2 /><div class=\"content\" "
                          "style=\"margin-top:-50px\"><div class=\"bubble bubble_default left\">"
                          "<div class=\"bubble_cont\"><div class=\"plain\"><p>") +
           answer + QStringLiteral("</p></div></div></div></div></div></div>");
}

QString htmlEscape(const QString &text)
{
    QString out;
    out.reserve(text.size() * 7);
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        switch (u) {
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        default:
            if (u < 32 || u >= 127)
                out += QLatin1String("&#") + QString::number(u) + QLatin1Char(';');
            else
                out += ch;
        }
    }
    return out;
}

} // namespace qm
