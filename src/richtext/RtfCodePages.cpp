#include "richtext/RtfCodePages.h"

#include "core/TextCodec.h"

#include <QList>

#include <array>
#include <vector>

namespace qm::rtf {

int codePageOfCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252;
    case 2:
        return 1252; // symbol fonts: bytes are kept as they are
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 437;
    default:
        return 0; // 1 (default charset) and anything unknown
    }
}

bool isDbcsCodePage(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 || codePage == 1361;
}

QByteArray iconvName(int codePage)
{
    switch (codePage) {
    case 10000:
        return QByteArrayLiteral("MACINTOSH");
    case 1361:
        return QByteArrayLiteral("JOHAB");
    case 65001:
        return QByteArrayLiteral("UTF-8");
    default:
        return "CP" + QByteArray::number(codePage);
    }
}

QString decodeCodePage(const QByteArray &bytes, int codePage)
{
    bool ascii = true;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(bytes);
    QString text;
    if (codePage > 0 && decodeWith(bytes, iconvName(codePage).constData(), &text))
        return text;
    return fromGbk(bytes);
}

QString decodeLatinOrDbcs(const QByteArray &bytes, int dbcsCodePage)
{
    QString out;
    QByteArray dbcs, latin;
    auto flushDbcs = [&] {
        if (!dbcs.isEmpty())
            out += decodeCodePage(dbcs, dbcsCodePage);
        dbcs.clear();
    };
    auto flushLatin = [&] {
        if (!latin.isEmpty())
            out += decodeCodePage(latin, 1252);
        latin.clear();
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            if (!latin.isEmpty())
                latin.append(static_cast<char>(b));
            else
                dbcs.append(static_cast<char>(b));
            continue;
        }
        const auto t = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        if (b >= 0x81 && b <= 0xFE && t >= 0x80 && t <= 0xFE) {
            flushLatin();
            dbcs.append(static_cast<char>(b));
            dbcs.append(static_cast<char>(t));
            ++i;
        } else {
            flushDbcs();
            latin.append(static_cast<char>(b));
        }
    }
    flushDbcs();
    flushLatin();
    return out;
}

namespace {

// For every BMP code unit its GBK bytes packed as (lead << 8 | trail), or a single byte
// in the low bits with bit 16 set; 0 when GBK has no such character.
std::vector<quint32> buildGbkTable()
{
    std::vector<quint32> table(0x10000, 0);
    QString all;
    all.reserve(0x10000 * 2);
    std::vector<char16_t> units;
    units.reserve(0x10000);
    for (int u = 0x80; u < 0x10000; ++u) {
        if (u >= 0xD800 && u < 0xE000)
            continue;
        all.append(QChar(static_cast<char16_t>(u)));
        all.append(QLatin1Char('\n'));
        units.push_back(static_cast<char16_t>(u));
    }
    QByteArray encoded;
    if (!encodeWith(all, "CP936", &encoded))
        return table;
    const QList<QByteArray> parts = encoded.split('\n');
    if (parts.size() < static_cast<qsizetype>(units.size()))
        return table;
    for (size_t i = 0; i < units.size(); ++i) {
        const QByteArray &p = parts[static_cast<qsizetype>(i)];
        if (p.size() == 2)
            table[units[i]] =
                (static_cast<quint32>(static_cast<unsigned char>(p[0])) << 8) | static_cast<unsigned char>(p[1]);
        else if (p.size() == 1 && p[0] != '?')
            table[units[i]] = 0x10000u | static_cast<unsigned char>(p[0]);
    }
    return table;
}

} // namespace

int gbkBytes(char16_t unit, char out[2])
{
    if (unit < 0x80) {
        out[0] = static_cast<char>(unit);
        return 1;
    }
    static const std::vector<quint32> table = buildGbkTable();
    const quint32 v = table[unit];
    if (v == 0)
        return 0;
    if (v & 0x10000u) {
        out[0] = static_cast<char>(v & 0xFF);
        return 1;
    }
    out[0] = static_cast<char>(v >> 8);
    out[1] = static_cast<char>(v & 0xFF);
    return 2;
}

} // namespace qm::rtf
