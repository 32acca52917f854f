#include "core/TextFold.h"

namespace qm {

namespace {

struct Variant {
    char32_t from;
    char32_t to;
};

// The rare or old forms found in drug names and texts, with the form users type.
constexpr Variant variants[] = {
    {U'䓬', U'卓'},                 // 地尔硫䓬, 氯氮䓬, 苯二氮䓬
    {U'䗪', U'蛰'},                 // 大黄䗪虫丸, 䗪虫
    {U'蟅', U'蛰'},                 // 蟅虫
    {U'㖞', U'歪'},                 // 口眼㖞斜
    {U'喎', U'歪'}, {U'甙', U'苷'}, // 强心甙, 皂甙
    {U'硷', U'碱'},                 // 生物硷
    {U'粘', U'黏'},                 // 粘膜, 粘液
    {U'醯', U'酰'},                 // 乙醯
    {U'痺', U'痹'},
};

} // namespace

char32_t foldChar(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xFF01 && c <= 0xFF5E) {
        const char32_t half = c - 0xFEE0;
        return (half >= 'A' && half <= 'Z') ? half + 32 : half;
    }
    if (c == 0x3000)
        return U' ';
    for (const Variant &v : variants)
        if (v.from == c)
            return v.to;
    return c;
}

QString foldText(const QString &text)
{
    QString out = text;
    QChar *data = out.data();
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t u = data[i].unicode();
        if (u >= 0xD800 && u <= 0xDFFF)
            continue; // halves of pairs: nothing outside the BMP is folded
        const char32_t f = foldChar(u);
        if (f != u)
            data[i] = QChar(static_cast<char16_t>(f));
    }
    return out;
}

bool isFoldTarget(char32_t c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c < 0x80)
        return c > 0x20; // every printable ASCII character has a full-width twin
    for (const Variant &v : variants)
        if (v.to == c)
            return true;
    return false;
}

bool isHan(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF)      // unified ideographs
           || (c >= 0x3400 && c <= 0x4DBF)   // extension A
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0x20000 && c <= 0x3134F) // extensions B to G
           || c == 0x3007;                   // 〇
}

} // namespace qm
