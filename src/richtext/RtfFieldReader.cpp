#include "richtext/RtfFieldReader.h"

namespace qm {

namespace {

constexpr size_t kMaxNesting = 64;
constexpr qsizetype kMaxInstructionLength = 65536;
constexpr qsizetype kMaxLinks = 100000;

} // namespace

bool RtfFieldReader::open(size_t depth)
{
    if (m_fields.size() >= kMaxNesting)
        return false;
    m_fields.push_back({QString(), depth});
    return true;
}

void RtfFieldReader::close()
{
    if (!m_fields.empty())
        m_fields.pop_back();
}

bool RtfFieldReader::isInstruction(size_t depth) const
{
    return !m_fields.empty() && m_fields.back().depth + 1 == depth;
}

void RtfFieldReader::appendInstruction(const QString &text)
{
    if (!m_fields.empty() && m_fields.back().instruction.size() < kMaxInstructionLength)
        m_fields.back().instruction += text;
}

int RtfFieldReader::resultLink()
{
    if (m_fields.empty())
        return -1;
    const QString target = hyperlinkTarget(m_fields.back().instruction);
    if (target.isEmpty() || m_links.size() >= kMaxLinks)
        return -1;
    m_links.append(target);
    return static_cast<int>(m_links.size() - 1);
}

QString RtfFieldReader::hyperlinkTarget(const QString &instruction)
{
    const QString t = instruction.trimmed();
    if (!t.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return {};
    QString url, anchor;
    qsizetype i = 9;
    bool expectAnchor = false, skipArg = false;
    auto readArg = [&t, &i]() {
        QString arg;
        if (i < t.size() && t[i] == QLatin1Char('"')) {
            ++i;
            while (i < t.size() && t[i] != QLatin1Char('"')) {
                if (t[i] == QLatin1Char('\\') && i + 1 < t.size())
                    ++i;
                arg.append(t[i++]);
            }
            ++i;
        } else {
            while (i < t.size() && !t[i].isSpace())
                arg.append(t[i++]);
        }
        return arg;
    };
    while (i < t.size()) {
        if (t[i].isSpace()) {
            ++i;
            continue;
        }
        // Switches: \l names an anchor, \o and \t take an argument that is no target.
        if (t[i] == QLatin1Char('\\') && i + 1 < t.size() && t[i + 1] != QLatin1Char('\\')) {
            const QChar sw = t[i + 1].toLower();
            i += 2;
            expectAnchor = sw == QLatin1Char('l');
            skipArg = sw == QLatin1Char('o') || sw == QLatin1Char('t');
            continue;
        }
        const QString arg = readArg();
        if (expectAnchor)
            anchor = arg;
        else if (!skipArg && url.isEmpty())
            url = arg;
        expectAnchor = skipArg = false;
    }
    if (!anchor.isEmpty())
        url += QLatin1Char('#') + anchor;
    return url;
}

} // namespace qm
