#include "richtext/RtfParser.h"

#include "richtext/RtfReader.h"

#include <algorithm>

namespace qm {

namespace {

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
    : m_data(data), m_tokens(m_data), m_characters(m_fonts, m_colors, m_fields.links(), m_model),
      m_paragraphs(m_colors, m_lists, indentWidth, m_model), m_tables(m_colors),
      m_content(m_model, m_paragraphs, m_tables)
{
}

// ---- tokens -----------------------------------------------------------------------------

void RtfParser::parse()
{
    m_groups.reserve(64);
    while (!m_done) {
        const RtfTokenizer::Token token = m_tokens.next();
        switch (token.kind) {
        case RtfTokenizer::Kind::End:
            flushText();
            finish();
            return;
        case RtfTokenizer::Kind::GroupStart:
            m_skipAfterUnicode = 0;
            m_starPending = false;
            flushText();
            openGroup();
            break;
        case RtfTokenizer::Kind::GroupEnd:
            m_skipAfterUnicode = 0;
            m_starPending = false;
            flushText();
            closeGroup();
            break;
        case RtfTokenizer::Kind::ControlWord:
            controlWord(token);
            break;
        case RtfTokenizer::Kind::ControlSymbol:
            controlSymbol(token.symbol);
            break;
        case RtfTokenizer::Kind::HexByte:
            // A byte standing in for the character of a \u counts as one character.
            if (m_skipAfterUnicode > 0)
                --m_skipAfterUnicode;
            else if (!m_groups.empty())
                textByte(token.byte);
            break;
        case RtfTokenizer::Kind::BadHexByte:
            break;
        case RtfTokenizer::Kind::Text:
            m_starPending = false;
            text(token.text);
            break;
        }
    }
}

void RtfParser::openGroup()
{
    if (m_groups.empty()) {
        m_groups.emplace_back();
        return;
    }
    if (m_groups.size() >= static_cast<size_t>(RtfReader::kMaxGroupDepth)) {
        m_tokens.skipGroup();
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

void RtfParser::skipGroup()
{
    m_tokens.skipGroup();
    closeGroup();
}

void RtfParser::controlWord(const RtfTokenizer::Token &token)
{
    if (token.word == "u" && !m_groups.empty()) {
        flushText();
        unicodeCharacter(token.param);
        m_skipAfterUnicode = group().unicodeSkip;
        return;
    }
    if (m_skipAfterUnicode > 0 && token.word == "bin") {
        // Binary data standing in for the character of a \u counts as one character.
        --m_skipAfterUnicode;
        m_tokens.take(token.param);
        return;
    }
    m_skipAfterUnicode = 0;
    flushText();
    if (m_groups.empty())
        return;
    const bool star = m_starPending;
    m_starPending = false;
    const RtfKeywordTable::Keyword *known = RtfKeywordTable::find(token.word);
    // \* marks a destination a reader may skip when it does not know it.
    if (star && (!known || known->family != RtfFamily::Destination)) {
        skipGroup();
        return;
    }
    if (known)
        keyword(*known, token.hasParam, token.param);
}

void RtfParser::controlSymbol(char c)
{
    if (m_groups.empty())
        return;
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
        m_tokens.skipSpaces();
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

void RtfParser::text(std::string_view bytes)
{
    if (m_groups.empty())
        return;
    // Characters standing in for the character of a \u are dropped.
    const size_t skipped = std::min<size_t>(static_cast<size_t>(m_skipAfterUnicode), bytes.size());
    m_skipAfterUnicode -= static_cast<int>(skipped);
    bytes.remove_prefix(skipped);
    switch (group().destination) {
    case Destination::Document:
    case Destination::FieldInstruction:
        m_pendingBytes.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
        break;
    case Destination::Picture:
        for (char c : bytes)
            m_pictures.appendHex(c);
        break;
    case Destination::Ignored:
    case Destination::Container:
        break;
    default:
        for (char c : bytes)
            textByte(c);
        break;
    }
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
        m_content.appendText(text, m_characters.formatIndex(group().characters), group().paragraph);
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

void RtfParser::keyword(const RtfKeywordTable::Keyword &keyword, bool hasParam, int param)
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
        if (m_content.hasContent())
            endParagraph();
        m_content.breakPage();
        break;
    case RtfTextAction::Symbol:
        appendText(QString(QChar(static_cast<char16_t>(value))));
        break;
    case RtfTextAction::Binary: {
        const std::string_view bytes = m_tokens.take(param);
        if (group().destination == Destination::Picture)
            m_pictures.appendBinary(bytes.data(), static_cast<qsizetype>(bytes.size()));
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
        if (m_content.hasContent())
            m_content.endCellParagraph(group().paragraph);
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
    m_content.appendPicture(m_model.addImage(picture.name, picture.bytes, picture.format));
}

// ---- paragraphs and tables --------------------------------------------------------------

void RtfParser::endParagraph()
{
    if (group().destination == Destination::Document)
        m_content.endParagraph(group().paragraph);
}

void RtfParser::endCell()
{
    if (group().destination == Destination::Document)
        m_content.endCell(group().paragraph);
}

void RtfParser::endRow()
{
    if (group().destination == Destination::Document)
        m_content.endRow(group().paragraph);
}

void RtfParser::finish()
{
    if (m_groups.empty())
        m_groups.emplace_back();
    group().destination = Destination::Document;
    m_content.finish(group().paragraph);
}

} // namespace qm
