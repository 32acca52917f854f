#include "RtfParser.h"

#include "RtfReader.h"

#include <algorithm>
#include <climits>

namespace qm {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Characters that must not reach a QTextDocument as text: controls, paragraph separators
// and the code points Qt uses for frames and objects.
void sanitize(QString &s)
{
    auto unwanted = [](char16_t u) {
        return (u < 0x20 && u != '\t') || u == 0x2029 || u == 0xFFFC || (u >= 0xFDD0 && u <= 0xFDEF) || u >= 0xFFFE;
    };
    if (std::none_of(s.cbegin(), s.cend(), [&](QChar c) { return unwanted(c.unicode()); }))
        return;
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x20 && u != '\t')
            continue;
        if (u == 0x2029)
            out.append(QChar(0x2028));
        else if (unwanted(u))
            out.append(QChar(0xFFFD));
        else
            out.append(c);
    }
    s = out;
}

} // namespace

RtfParser::RtfParser(const QByteArray &data, double indentWidth)
    : m_data(data), m_characters(m_fonts, m_colors, m_fields.links(), m_model),
      m_paragraphs(m_colors, m_lists, indentWidth, m_model), m_tables(m_colors)
{
}

// ---- tokens -----------------------------------------------------------------------------

void RtfParser::parse()
{
    m_at = m_data.constData();
    m_end = m_at + m_data.size();
    m_groups.reserve(64);
    while (m_at < m_end && !m_done) {
        const char c = *m_at;
        if (c == '{') {
            ++m_at;
            m_skipAfterUnicode = 0;
            m_starPending = false;
            flushText();
            openGroup();
        } else if (c == '}') {
            ++m_at;
            m_skipAfterUnicode = 0;
            m_starPending = false;
            flushText();
            closeGroup();
        } else if (c == '\\') {
            ++m_at;
            controlWord();
        } else if (c == '\r' || c == '\n') {
            ++m_at;
        } else {
            m_starPending = false;
            textRun();
        }
    }
    flushText();
    if (!m_done)
        finish();
}

void RtfParser::openGroup()
{
    if (m_groups.empty()) {
        m_groups.emplace_back();
        return;
    }
    if (m_groups.size() >= static_cast<size_t>(RtfReader::kMaxGroupDepth)) {
        skipBalanced();
        return;
    }
    Group child = group();
    child.ending = Ending::None;
    m_groups.push_back(child);
}

void RtfParser::closeGroup()
{
    if (m_groups.empty())
        return;
    const Group &top = group();
    const size_t depth = m_groups.size() - 1;
    switch (top.ending) {
    case Ending::Picture:
        if (depth == m_pictures.depth())
            finishPicture();
        break;
    case Ending::Field:
        m_fields.close();
        break;
    case Ending::FontTable:
        endFontEntry();
        break;
    case Ending::List:
        m_lists.endList();
        break;
    case Ending::ListLevel:
        m_lists.endLevel();
        break;
    case Ending::LevelText:
        endLevelText();
        break;
    case Ending::ListOverride:
        m_lists.endOverride();
        break;
    case Ending::None:
        break;
    }
    if (top.destination == Destination::FontTable && depth == m_fonts.entryDepth())
        endFontEntry();
    if (depth == 0) {
        // The document's own group ends: its paragraph properties still apply to an
        // unterminated last paragraph.
        finish();
        m_done = true;
    }
    m_groups.pop_back();
}

// Skips to the end of the current group (or of a group not pushed, when called on '{'
// past the depth limit), honouring \binN and escaped braces.
void RtfParser::skipBalanced()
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
            const bool bin = (m_at - word == 3) && std::string_view(word, 3) == "bin";
            bool negative = false;
            if (m_at < m_end && *m_at == '-') {
                negative = true;
                ++m_at;
            }
            qint64 n = 0;
            while (m_at < m_end && *m_at >= '0' && *m_at <= '9') {
                if (n < 1000000000)
                    n = n * 10 + (*m_at - '0');
                ++m_at;
            }
            if (m_at < m_end && *m_at == ' ')
                ++m_at;
            if (bin && !negative)
                m_at += std::min<qint64>(n, m_end - m_at);
        }
    }
}

void RtfParser::skipGroup()
{
    skipBalanced();
    closeGroup();
}

void RtfParser::controlWord()
{
    if (m_at >= m_end)
        return;
    const char c = *m_at;
    if (!isLetter(c)) {
        ++m_at;
        controlSymbol(c);
        return;
    }
    const char *word = m_at;
    while (m_at < m_end && isLetter(*m_at) && m_at - word < 32)
        ++m_at;
    const std::string_view name(word, static_cast<size_t>(m_at - word));
    while (m_at < m_end && isLetter(*m_at))
        ++m_at;
    bool hasParam = false, negative = false;
    qint64 value = 0;
    if (m_at < m_end && *m_at == '-' && m_at + 1 < m_end && m_at[1] >= '0' && m_at[1] <= '9') {
        negative = true;
        ++m_at;
    }
    while (m_at < m_end && *m_at >= '0' && *m_at <= '9') {
        hasParam = true;
        if (value < 100000000000LL)
            value = value * 10 + (*m_at - '0');
        ++m_at;
    }
    if (m_at < m_end && *m_at == ' ')
        ++m_at;
    value = std::clamp<qint64>(negative ? -value : value, INT_MIN, INT_MAX);
    const int param = static_cast<int>(value);

    if (name == "u" && !m_groups.empty()) {
        flushText();
        unicodeCharacter(param);
        m_skipAfterUnicode = group().unicodeSkip;
        return;
    }
    if (m_skipAfterUnicode > 0 && name == "bin") {
        // Binary data standing in for the Unicode character counts as one character.
        --m_skipAfterUnicode;
        m_at += std::min<qint64>(std::max(0, param), m_end - m_at);
        return;
    }
    m_skipAfterUnicode = 0;
    flushText();
    if (m_groups.empty())
        return;
    const bool star = m_starPending;
    m_starPending = false;
    const RtfKeyword *known = RtfKeywordTable::find(name);
    // \* marks a destination a reader may skip when it does not know it.
    if (star && (!known || known->family != RtfFamily::Destination)) {
        skipGroup();
        return;
    }
    if (known)
        keyword(*known, hasParam, param);
}

void RtfParser::controlSymbol(char c)
{
    if (m_groups.empty())
        return;
    if (c == '\'') {
        const int high = m_at < m_end ? hexValue(*m_at) : -1;
        const int low = m_at + 1 < m_end ? hexValue(m_at[1]) : -1;
        if (high < 0 || low < 0) {
            m_at = std::min(m_at + 2, m_end);
            return;
        }
        m_at += 2;
        if (m_skipAfterUnicode > 0) {
            --m_skipAfterUnicode;
            return;
        }
        textByte(static_cast<char>(high * 16 + low));
        return;
    }
    if (m_skipAfterUnicode > 0) {
        --m_skipAfterUnicode;
        return;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}':
        textByte(c);
        return;
    case '*':
        flushText();
        m_starPending = true;
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\r' || *m_at == '\n'))
            ++m_at;
        return;
    case '~':
        flushText();
        appendText(QString(QChar(0x00A0)));
        return;
    case '-':
        flushText();
        appendText(QString(QChar(0x00AD)));
        return;
    case '_':
        flushText();
        appendText(QString(QChar(0x2011)));
        return;
    case '\r':
    case '\n':
        flushText();
        endParagraph();
        return;
    case '\t':
        flushText();
        appendText(QStringLiteral("\t"));
        return;
    default:
        return;
    }
}

// A byte of text in the current destination.
void RtfParser::textByte(char c)
{
    switch (group().destination) {
    case Destination::Document:
    case Destination::FieldInstruction:
    case Destination::LevelText:
        m_pendingBytes.append(c);
        break;
    case Destination::FontTable:
        if (c == ';') {
            flushText();
            endFontEntry();
        } else {
            m_pendingBytes.append(c);
        }
        break;
    case Destination::ColorTable:
        if (c == ';')
            m_colors.endEntry();
        break;
    case Destination::Picture:
        m_pictures.appendHex(c);
        break;
    default:
        break;
    }
}

void RtfParser::textRun()
{
    if (m_groups.empty()) {
        ++m_at;
        return;
    }
    if (m_skipAfterUnicode > 0) {
        --m_skipAfterUnicode;
        ++m_at;
        return;
    }
    const Destination d = group().destination;
    if (d == Destination::Document || d == Destination::FieldInstruction) {
        const char *start = m_at;
        while (m_at < m_end && *m_at != '\\' && *m_at != '{' && *m_at != '}' && *m_at != '\r' && *m_at != '\n')
            ++m_at;
        m_pendingBytes.append(start, m_at - start);
        return;
    }
    if (d == Destination::Picture) {
        while (m_at < m_end && *m_at != '\\' && *m_at != '{' && *m_at != '}')
            m_pictures.appendHex(*m_at++);
        return;
    }
    if (d == Destination::Ignored || d == Destination::Container) {
        while (m_at < m_end && *m_at != '\\' && *m_at != '{' && *m_at != '}')
            ++m_at;
        return;
    }
    textByte(*m_at++);
}

void RtfParser::flushText()
{
    if (m_pendingBytes.isEmpty() || m_groups.empty())
        return;
    const Destination d = group().destination;
    if (d == Destination::LevelText) {
        m_lists.appendLevelText(QString::fromLatin1(m_pendingBytes));
        m_pendingBytes.clear();
        return;
    }
    const int font = d == Destination::FontTable ? m_fonts.entry() : group().characters.font;
    const QString text = m_fonts.decode(font, m_pendingBytes);
    m_pendingBytes.clear();
    appendText(text);
}

void RtfParser::unicodeCharacter(int code)
{
    if (code < 0)
        code += 65536;
    const QChar c = (code >= 0 && code <= 0xFFFF) ? QChar(static_cast<char16_t>(code)) : QChar(0xFFFD);
    appendText(QString(c));
}

void RtfParser::appendText(QString text)
{
    switch (group().destination) {
    case Destination::Document: {
        if (group().characters.hidden)
            return;
        sanitize(text);
        if (text.isEmpty())
            return;
        m_paragraph.append(text, m_characters.formatIndex(group().characters));
        handOverLongParagraph();
        break;
    }
    case Destination::FontTable:
        m_fonts.appendName(text);
        break;
    case Destination::FieldInstruction:
        m_fields.appendInstruction(text);
        break;
    case Destination::LevelText:
        m_lists.appendLevelText(text);
        break;
    default:
        break;
    }
}

// ---- control words ----------------------------------------------------------------------

void RtfParser::keyword(const RtfKeyword &keyword, bool hasParam, int param)
{
    Group &g = group();
    switch (keyword.family) {
    case RtfFamily::Destination:
        destinationWord(static_cast<RtfDestinationAction>(keyword.action));
        break;
    case RtfFamily::Document:
        documentWord(static_cast<RtfDocumentAction>(keyword.action), keyword.value, param);
        break;
    case RtfFamily::Character: {
        const auto action = static_cast<RtfCharacterAction>(keyword.action);
        const bool inFontTable = g.destination == Destination::FontTable;
        if (action == RtfCharacterAction::Font && inFontTable) {
            endFontEntry();
            m_fonts.beginEntry(param, m_groups.size() - 1);
        } else {
            RtfCharacterFormatting::apply(action, keyword.value, hasParam, param, inFontTable, g.characters);
        }
        break;
    }
    case RtfFamily::Paragraph: {
        const auto action = static_cast<RtfParagraphAction>(keyword.action);
        if (action == RtfParagraphAction::ListOverride && g.destination == Destination::ListOverride)
            m_lists.setOverrideNumber(param);
        else
            RtfParagraphFormatting::apply(action, keyword.value, hasParam, param, g.paragraph);
        break;
    }
    case RtfFamily::Text:
        textWord(static_cast<RtfTextAction>(keyword.action), keyword.value, param);
        break;
    case RtfFamily::Table:
        tableWord(static_cast<RtfTableAction>(keyword.action), keyword.value, param);
        break;
    case RtfFamily::Border: {
        const auto action = static_cast<RtfBorderAction>(keyword.action);
        if (action == RtfBorderAction::ParagraphRule)
            g.paragraph.bottomBorder = true;
        m_tables.applyBorder(action, keyword.value, param);
        break;
    }
    case RtfFamily::Picture:
        m_pictures.apply(static_cast<RtfPictureAction>(keyword.action), keyword.value, param,
                         g.destination == Destination::Picture);
        break;
    case RtfFamily::List:
        listWord(static_cast<RtfListAction>(keyword.action), keyword.value, param);
        break;
    }
}

void RtfParser::setDestination(Destination destination, Ending ending)
{
    group().destination = destination;
    if (ending != Ending::None)
        group().ending = ending;
}

void RtfParser::destinationWord(RtfDestinationAction action)
{
    const Destination d = group().destination;
    const size_t depth = m_groups.size() - 1;
    using A = RtfDestinationAction;
    switch (action) {
    case A::Document:
        break;
    case A::FontTable:
        setDestination(Destination::FontTable, Ending::FontTable);
        break;
    case A::ColorTable:
        setDestination(Destination::ColorTable);
        break;
    case A::Picture:
        if (d != Destination::Document && d != Destination::Container) {
            skipGroup();
            break;
        }
        m_pictures.begin(depth);
        setDestination(Destination::Picture, Ending::Picture);
        break;
    case A::Container:
        if (d == Destination::Document || d == Destination::Container)
            setDestination(Destination::Container);
        else
            skipGroup();
        break;
    case A::ObjectResult:
        setDestination(Destination::Document);
        break;
    case A::Field:
        if (d != Destination::Document) {
            setDestination(Destination::Ignored);
            break;
        }
        if (m_fields.open(depth))
            group().ending = Ending::Field;
        break;
    case A::FieldInstruction:
        if (m_fields.isInstruction(depth))
            setDestination(Destination::FieldInstruction);
        else
            skipGroup();
        break;
    case A::FieldResult:
        if (m_fields.isOpen() && d == Destination::Document) {
            const int link = m_fields.resultLink();
            if (link >= 0)
                group().characters.link = link;
        }
        break;
    case A::ListTable:
        setDestination(Destination::ListTable);
        break;
    case A::List:
        if (d != Destination::ListTable) {
            skipGroup();
            break;
        }
        m_lists.beginList();
        setDestination(Destination::List, Ending::List);
        break;
    case A::ListLevel:
        if (d != Destination::List) {
            skipGroup();
            break;
        }
        m_lists.beginLevel();
        setDestination(Destination::ListLevel, Ending::ListLevel);
        break;
    case A::LevelText:
        if (d != Destination::ListLevel) {
            skipGroup();
            break;
        }
        m_lists.beginLevelText();
        setDestination(Destination::LevelText, Ending::LevelText);
        break;
    case A::ListOverrideTable:
        setDestination(Destination::ListOverrideTable);
        break;
    case A::ListOverride:
        if (d != Destination::ListOverrideTable) {
            skipGroup();
            break;
        }
        m_lists.beginOverride();
        setDestination(Destination::ListOverride, Ending::ListOverride);
        break;
    case A::ParagraphNumbering:
        if (m_groups.size() < 2) {
            skipGroup();
            break;
        }
        m_numberingTarget = m_groups.size() - 2;
        setDestination(Destination::ParagraphNumbering);
        break;
    case A::UnicodeAlternative:
        setDestination(Destination::Ignored);
        break;
    case A::UnicodeText:
        setDestination(Destination::Document);
        break;
    case A::Skipped:
        skipGroup();
        break;
    }
}

void RtfParser::documentWord(RtfDocumentAction action, int value, int param)
{
    const Destination d = group().destination;
    using A = RtfDocumentAction;
    switch (action) {
    case A::CodePage:
        m_fonts.setAnsiCodePage(value);
        break;
    case A::AnsiCodePage:
        if (param > 0 && param < 100000)
            m_fonts.setAnsiCodePage(param);
        break;
    case A::DefaultFont:
        m_fonts.setDefaultFont(param);
        break;
    case A::FontCharset:
        if (d == Destination::FontTable)
            m_fonts.setCharset(param);
        break;
    case A::FontCodePage:
        if (d == Destination::FontTable)
            m_fonts.setCodePage(param);
        break;
    case A::Red:
        if (d == Destination::ColorTable)
            m_colors.setRed(param);
        break;
    case A::Green:
        if (d == Destination::ColorTable)
            m_colors.setGreen(param);
        break;
    case A::Blue:
        if (d == Destination::ColorTable)
            m_colors.setBlue(param);
        break;
    }
}

void RtfParser::textWord(RtfTextAction action, int value, int param)
{
    switch (action) {
    case RtfTextAction::ParagraphEnd:
        endParagraph();
        break;
    case RtfTextAction::PageBreak:
        if (paragraphHasContent())
            endParagraph();
        m_pageBreakPending = true;
        break;
    case RtfTextAction::Symbol:
        appendText(QString(QChar(static_cast<char16_t>(value))));
        break;
    case RtfTextAction::Binary: {
        const qint64 n = std::min<qint64>(std::max(0, param), m_end - m_at);
        if (group().destination == Destination::Picture)
            m_pictures.appendBinary(m_at, static_cast<qsizetype>(n));
        m_at += n;
        break;
    }
    case RtfTextAction::UnicodeSkipCount:
        group().unicodeSkip = qBound(0, param, 10);
        break;
    }
}

void RtfParser::tableWord(RtfTableAction action, int value, int param)
{
    switch (action) {
    case RtfTableAction::CellEnd:
        endCell();
        break;
    case RtfTableAction::RowEnd:
        endRow();
        break;
    case RtfTableAction::NestedCellEnd:
        if (paragraphHasContent())
            endCellParagraph();
        break;
    default:
        m_tables.apply(action, value, param);
        break;
    }
}

void RtfParser::listWord(RtfListAction action, int value, int param)
{
    const Destination d = group().destination;
    switch (action) {
    case RtfListAction::LevelNumberFormat:
        if (d == Destination::ListLevel)
            m_lists.setLevelNumberFormat(param);
        break;
    case RtfListAction::ListId:
        if (d == Destination::List)
            m_lists.setListId(param);
        else if (d == Destination::ListOverride)
            m_lists.setOverrideListId(param);
        break;
    case RtfListAction::Numbering:
        // \pn describes the numbering of the paragraphs of the group around it.
        if (d == Destination::ParagraphNumbering && m_numberingTarget < m_groups.size())
            m_groups[m_numberingTarget].paragraph.numbering = value;
        break;
    }
}

// ---- document tables --------------------------------------------------------------------

void RtfParser::endFontEntry()
{
    if (m_fonts.entry() != RtfFontTable::kNoEntry)
        flushText();
    m_fonts.endEntry();
}

void RtfParser::endLevelText()
{
    flushText();
    m_lists.endLevelText();
}

void RtfParser::finishPicture()
{
    RtfPictureReader::Picture picture;
    if (!m_pictures.finish(&picture))
        return;
    const size_t depth = m_pictures.depth();
    if (depth < 1 || depth > m_groups.size() - 1)
        return;
    const Destination outer = m_groups[depth - 1].destination;
    if (outer != Destination::Document && outer != Destination::Container)
        return;
    // Pictures land in the paragraph being read.
    m_paragraph.append(QString(QChar(QChar::ObjectReplacementCharacter)),
                       m_model.addImage(picture.name, picture.bytes, picture.format));
}

// ---- paragraphs and tables --------------------------------------------------------------

void RtfParser::closeParagraph(bool ended)
{
    const RtfParagraphFormatting::Properties &p = group().paragraph;
    m_paragraph.format = m_paragraphs.formatIndex(p, p.pageBreakBefore || m_pageBreakPending, !paragraphHasContent());
    m_paragraph.ended = ended;
    m_pageBreakPending = false;
    m_paragraphContinued = false;
}

// A paragraph of more runs than a part holds is handed on in parts as it is read; the
// part that ends it carries its format. Only outside tables: a cell's paragraphs stay
// with the table.
void RtfParser::handOverLongParagraph()
{
    if (m_paragraph.runs.size() < kItemsPerPart || group().paragraph.inTable || m_tables.hasRows())
        return;
    RichTextModel::Paragraph part = std::move(m_paragraph);
    m_paragraph = RichTextModel::Paragraph();
    part.complete = false;
    m_paragraphContinued = true;
    addBlock(std::move(part));
}

void RtfParser::endParagraph()
{
    if (group().destination != Destination::Document)
        return;
    if (group().paragraph.inTable) {
        endCellParagraph();
        return;
    }
    closeTable();
    closeParagraph(true);
    addBlock(std::move(m_paragraph));
    m_paragraph = RichTextModel::Paragraph();
}

void RtfParser::endCellParagraph()
{
    if (m_paragraphContinued) {
        // A long paragraph turned out to be in a table: what was handed on of it stays a
        // paragraph before the table.
        RichTextModel::Paragraph rest = std::move(m_paragraph);
        m_paragraph = RichTextModel::Paragraph();
        closeParagraph(true);
        addBlock(std::move(m_paragraph));
        m_paragraph = std::move(rest);
    }
    closeParagraph(true);
    m_tables.addParagraph(std::move(m_paragraph));
    m_paragraph = RichTextModel::Paragraph();
}

void RtfParser::endCell()
{
    if (group().destination != Destination::Document)
        return;
    endCellParagraph();
    m_tables.endCell();
}

void RtfParser::endRow()
{
    if (group().destination != Destination::Document)
        return;
    if (paragraphHasContent())
        endCellParagraph();
    m_tables.endRow();
    if (auto full = m_tables.takeFullTable())
        addBlock(std::move(*full));
}

void RtfParser::closeTable()
{
    if (!m_tables.hasRows())
        return;
    auto last = m_tables.takeTable();
    if (auto full = m_tables.takeFullTable())
        addBlock(std::move(*full));
    if (last)
        addBlock(std::move(*last));
}

void RtfParser::addBlock(RichTextModel::Block &&block)
{
    if (const auto *table = std::get_if<RichTextModel::Table>(&block)) {
        for (const RichTextModel::Cell &cell : table->cells) {
            for (const RichTextModel::Paragraph &paragraph : cell.paragraphs)
                m_partItems += 1 + paragraph.runs.size();
        }
    } else {
        m_partItems += 1 + std::get<RichTextModel::Paragraph>(block).runs.size();
    }
    m_model.blocks().push_back(std::move(block));
    if (m_partItems < kItemsPerPart || !m_partHandler)
        return;
    m_partItems = 0;
    // The blocks are dropped even when the handler fails, so that they are not handed on twice.
    struct Clear {
        RichTextModel &model;
        ~Clear() { model.clearBlocks(); }
    } clear{m_model};
    m_partHandler(m_model);
}

void RtfParser::finish()
{
    if (m_groups.empty())
        m_groups.emplace_back();
    group().destination = Destination::Document;
    if (paragraphHasContent()) {
        if (group().paragraph.inTable) {
            endCellParagraph();
        } else {
            closeTable();
            closeParagraph(false);
            addBlock(std::move(m_paragraph));
            m_paragraph = RichTextModel::Paragraph();
        }
    }
    closeTable();
}

} // namespace qm
