#include "richtext/RtfTokenizer.h"
#include "core/HexDigit.h"

#include <algorithm>
#include <climits>

namespace qm {

namespace {

constexpr int kMaxWordLength = 32;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

RtfTokenizer::RtfTokenizer(const QByteArray &data) : m_at(data.constData()), m_end(data.constData() + data.size())
{
}

RtfTokenizer::Token RtfTokenizer::next()
{
    Token token;
    while (m_at < m_end && (*m_at == '\r' || *m_at == '\n'))
        ++m_at;
    if (m_at >= m_end)
        return token;
    switch (*m_at) {
    case '{':
        ++m_at;
        token.kind = Kind::GroupStart;
        return token;
    case '}':
        ++m_at;
        token.kind = Kind::GroupEnd;
        return token;
    case '\\':
        ++m_at;
        return controlWord();
    default: {
        const char *start = m_at;
        while (m_at < m_end && *m_at != '\\' && *m_at != '{' && *m_at != '}' && *m_at != '\r' && *m_at != '\n')
            ++m_at;
        token.kind = Kind::Text;
        token.text = std::string_view(start, static_cast<size_t>(m_at - start));
        return token;
    }
    }
}

RtfTokenizer::Token RtfTokenizer::controlWord()
{
    Token token;
    if (m_at >= m_end)
        return token;
    const char c = *m_at;
    if (c == '\'') {
        const int high = m_at + 1 < m_end ? hexDigitValue(static_cast<unsigned char>(m_at[1])) : -1;
        const int low = m_at + 2 < m_end ? hexDigitValue(static_cast<unsigned char>(m_at[2])) : -1;
        if (high < 0 || low < 0) {
            m_at = std::min(m_at + 3, m_end);
            token.kind = Kind::BadHexByte;
            return token;
        }
        m_at += 3;
        token.kind = Kind::HexByte;
        token.byte = static_cast<char>(high * 16 + low);
        return token;
    }
    if (!isLetter(c)) {
        ++m_at;
        token.kind = Kind::ControlSymbol;
        token.symbol = c;
        return token;
    }
    const char *word = m_at;
    while (m_at < m_end && isLetter(*m_at) && m_at - word < kMaxWordLength)
        ++m_at;
    token.word = std::string_view(word, static_cast<size_t>(m_at - word));
    while (m_at < m_end && isLetter(*m_at))
        ++m_at;
    bool negative = false;
    qint64 value = 0;
    if (m_at + 1 < m_end && *m_at == '-' && isDigit(m_at[1])) {
        negative = true;
        ++m_at;
    }
    while (m_at < m_end && isDigit(*m_at)) {
        token.hasParam = true;
        if (value < 100000000000LL)
            value = value * 10 + (*m_at - '0');
        ++m_at;
    }
    // A space ends the word and belongs to it.
    if (m_at < m_end && *m_at == ' ')
        ++m_at;
    token.kind = Kind::ControlWord;
    token.param = static_cast<int>(std::clamp<qint64>(negative ? -value : value, INT_MIN, INT_MAX));
    return token;
}

void RtfTokenizer::skipGroup()
{
    int depth = 1;
    while (m_at < m_end) {
        const char c = *m_at++;
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth == 0)
                return;
        } else if (c == '\\' && m_at < m_end) {
            if (!isLetter(*m_at)) {
                ++m_at;
                continue;
            }
            const char *word = m_at;
            while (m_at < m_end && isLetter(*m_at))
                ++m_at;
            const bool bin = std::string_view(word, static_cast<size_t>(m_at - word)) == "bin";
            bool negative = false;
            if (m_at < m_end && *m_at == '-') {
                negative = true;
                ++m_at;
            }
            qint64 n = 0;
            while (m_at < m_end && isDigit(*m_at)) {
                if (n < 1000000000)
                    n = n * 10 + (*m_at - '0');
                ++m_at;
            }
            if (m_at < m_end && *m_at == ' ')
                ++m_at;
            if (bin && !negative)
                take(n);
        }
    }
}

std::string_view RtfTokenizer::take(qint64 size)
{
    const qint64 n = std::clamp<qint64>(size, 0, m_end - m_at);
    const std::string_view bytes(m_at, static_cast<size_t>(n));
    m_at += n;
    return bytes;
}

void RtfTokenizer::skipSpaces()
{
    while (m_at < m_end && (*m_at == ' ' || *m_at == '\r' || *m_at == '\n'))
        ++m_at;
}

} // namespace qm
