#include "core/TextCodec.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace qm {

namespace {

// Runs iconv over the whole input; unconvertible sequences become '?' (encoding) or
// U+FFFD (decoding) instead of stopping the conversion.
bool convert(const char *to, const char *from, const QByteArray &in, QByteArray *out, const QByteArray &replacement)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    QByteArray result;
    result.resize(in.size() * 4 + 16);
    char *inPtr = const_cast<char *>(in.constData());
    size_t inLeft = static_cast<size_t>(in.size());
    char *outPtr = result.data();
    size_t outLeft = static_cast<size_t>(result.size());
    while (inLeft > 0) {
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        if (rc != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            const auto used = outPtr - result.data();
            result.resize(result.size() * 2);
            outPtr = result.data() + used;
            outLeft = static_cast<size_t>(result.size() - used);
            continue;
        }
        // EILSEQ or EINVAL: skip one input character and write the replacement.
        size_t skip = 1;
        if (qstrcmp(from, "UTF-16LE") == 0) {
            const auto unit = static_cast<unsigned char>(inPtr[0]) | (static_cast<unsigned char>(inPtr[1]) << 8);
            skip = (unit >= 0xD800 && unit <= 0xDBFF && inLeft >= 4) ? 4 : 2;
        }
        const size_t step = qMin(skip, inLeft);
        inPtr += step;
        inLeft -= step;
        if (outLeft < static_cast<size_t>(replacement.size()) + 1) {
            const auto used = outPtr - result.data();
            result.resize(result.size() * 2 + replacement.size());
            outPtr = result.data() + used;
            outLeft = static_cast<size_t>(result.size() - used);
        }
        memcpy(outPtr, replacement.constData(), static_cast<size_t>(replacement.size()));
        outPtr += replacement.size();
        outLeft -= static_cast<size_t>(replacement.size());
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    result.resize(outPtr - result.data());
    iconv_close(cd);
    *out = result;
    return true;
}

QByteArray utf16le(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

QString fromUtf16le(const QByteArray &bytes)
{
    return QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
}

const QByteArray replacementChar("\xFD\xFF", 2); // U+FFFD in UTF-16LE

} // namespace

bool decodeWith(const QByteArray &bytes, const char *codePage, QString *result)
{
    QByteArray out;
    if (!convert("UTF-16LE", codePage, bytes, &out, replacementChar))
        return false;
    *result = fromUtf16le(out);
    return true;
}

bool encodeWith(const QString &text, const char *codePage, QByteArray *result)
{
    return convert(codePage, "UTF-16LE", utf16le(text), result, QByteArrayLiteral("?"));
}

QByteArray toGbk(const QString &text)
{
    QByteArray out;
    encodeWith(text, "CP936", &out);
    return out;
}

QString fromGbk(const QByteArray &bytes)
{
    QString out;
    decodeWith(bytes, "CP936", &out);
    return out;
}

QString cutToGbkBytes(const QString &text, int maxBytes)
{
    QString result;
    int used = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString ch = text.mid(i, len);
        const int bytes = static_cast<int>(toGbk(ch).size());
        if (used + bytes > maxBytes)
            break;
        used += bytes;
        result += ch;
        i += len - 1;
    }
    return result;
}

} // namespace qm
