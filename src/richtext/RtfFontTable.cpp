#include "richtext/RtfFontTable.h"

#include "richtext/RtfCodePages.h"

namespace qm {

namespace {

constexpr size_t kMaxFonts = 4096;
constexpr qsizetype kMaxNameLength = 256;

} // namespace

const RtfFontTable::Font *RtfFontTable::font(int number) const
{
    const auto it = m_fonts.find(number < 0 ? m_defaultFont : number);
    return it == m_fonts.end() ? nullptr : &it->second;
}

QString RtfFontTable::decode(int number, const QByteArray &bytes) const
{
    const Font *f = font(number);
    if (!f)
        return rtf::decodeCodePage(bytes, m_ansiCodePage);
    if (f->codePage > 0)
        return rtf::decodeCodePage(bytes, f->codePage);
    const int codePage = rtf::codePageOfCharset(f->charset);
    if (codePage == 0)
        return rtf::decodeCodePage(bytes, m_ansiCodePage);
    // Files from Chinese systems often declare Latin fonts (charset 0) for text that
    // is really in the document's double-byte code page.
    if (f->charset == 0 && rtf::isDbcsCodePage(m_ansiCodePage))
        return rtf::decodeLatinOrDbcs(bytes, m_ansiCodePage);
    return rtf::decodeCodePage(bytes, codePage);
}

void RtfFontTable::beginEntry(int number, size_t depth)
{
    if (m_fonts.size() >= kMaxFonts && !m_fonts.count(number))
        return;
    m_entry = number;
    m_entryDepth = depth;
    m_fonts[number];
    ++m_revision;
}

void RtfFontTable::endEntry()
{
    if (m_entry != kNoEntry) {
        const auto it = m_fonts.find(m_entry);
        if (it != m_fonts.end() && it->second.name.isEmpty()) {
            it->second.name = m_name.trimmed();
            ++m_revision;
        }
    }
    m_name.clear();
    m_entry = kNoEntry;
}

void RtfFontTable::appendName(const QString &text)
{
    if (m_name.size() < kMaxNameLength)
        m_name += text;
}

void RtfFontTable::setCharset(int charset)
{
    if (m_entry == kNoEntry)
        return;
    m_fonts[m_entry].charset = charset;
    ++m_revision;
}

void RtfFontTable::setCodePage(int codePage)
{
    if (m_entry == kNoEntry || codePage <= 0 || codePage >= 100000)
        return;
    m_fonts[m_entry].codePage = codePage;
    ++m_revision;
}

} // namespace qm
