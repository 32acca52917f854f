#pragma once

#include "richtext/RichTextModel.h"
#include "richtext/RtfCharacterFormatting.h"
#include "richtext/RtfColorTable.h"
#include "richtext/RtfContentBuilder.h"
#include "richtext/RtfFieldReader.h"
#include "richtext/RtfFontTable.h"
#include "richtext/RtfKeywordTable.h"
#include "richtext/RtfListTable.h"
#include "richtext/RtfParagraphFormatting.h"
#include "richtext/RtfPictureReader.h"
#include "richtext/RtfTableBuilder.h"
#include "richtext/RtfTokenizer.h"

#include <QByteArray>

#include <functional>
#include <string_view>
#include <vector>

namespace qm {

// Reads RTF into a RichTextModel: keeps the state each group carries (destination,
// character and paragraph properties) and hands each control word to the handler of its
// family; RtfContentBuilder puts the text into paragraphs and tables.
class RtfParser {
public:
    // data starts with "{\\rtf"; indentWidth is that of the document the text goes into.
    RtfParser(const QByteArray &data, double indentWidth);
    RtfParser(const RtfParser &) = delete;
    RtfParser &operator=(const RtfParser &) = delete;

    // See RtfContentBuilder::setPartHandler.
    void setPartHandler(std::function<void(RichTextModel &)> handler) { m_content.setPartHandler(std::move(handler)); }
    void parse();
    // What was read and not handed on yet.
    RichTextModel &model() { return m_model; }

private:
    // Where a group's text goes.
    enum class Destination : quint8 {
        Document,  // the document's text
        Ignored,   // dropped, with the groups inside
        Container, // dropped, but pictures inside are kept (shapes, objects)
        FontTable,
        ColorTable,
        Picture,
        FieldInstruction,
        ListTable,
        List,
        ListLevel,
        LevelText,
        ListOverrideTable,
        ListOverride,
        ParagraphNumbering,
    };

    // What a group has to finish when it closes.
    enum class Ending : quint8 { None, Picture, Field, List, ListLevel, LevelText, ListOverride, FontTable };

    struct Group {
        Destination destination = Destination::Document;
        Ending ending = Ending::None;
        int unicodeSkip = 1; // \uc
        RtfCharacterFormatting::Properties characters;
        RtfParagraphFormatting::Properties paragraph;
    };

    Group &group() { return m_groups.back(); }

    // tokens
    void openGroup();
    void closeGroup();
    void skipGroup();
    void controlWord(const RtfTokenizer::Token &token);
    void controlSymbol(char c);
    void textByte(char c);
    void text(std::string_view bytes);
    void flushText();
    void unicodeCharacter(int code);
    void appendText(QString text);

    // control words by family
    void keyword(const RtfKeywordTable::Keyword &keyword, bool hasParam, int param);
    void destinationWord(RtfDestinationAction action);
    void documentWord(RtfDocumentAction action, int value, int param);
    void textWord(RtfTextAction action, int value, int param);
    void tableWord(RtfTableAction action, int value, int param);
    void listWord(RtfListAction action, int value, int param);
    void setDestination(Destination destination, Ending ending = Ending::None);

    // document tables
    void endFontEntry();
    void endLevelText();
    void finishPicture();

    // paragraphs and tables, in the document's text only
    void endParagraph();
    void endCell();
    void endRow();
    void finish();

    QByteArray m_data;
    RtfTokenizer m_tokens;
    std::vector<Group> m_groups;
    bool m_done = false;

    QByteArray m_pendingBytes;    // text bytes not decoded yet
    int m_skipAfterUnicode = 0;   // characters after \u still to drop
    bool m_starPending = false;   // \* before a destination
    size_t m_numberingTarget = 0; // the group whose paragraphs a \pn group describes

    RichTextModel m_model;
    RtfFontTable m_fonts;
    RtfColorTable m_colors;
    RtfListTable m_lists;
    RtfFieldReader m_fields;
    RtfPictureReader m_pictures;
    RtfCharacterFormatting m_characters;
    RtfParagraphFormatting m_paragraphs;
    RtfTableBuilder m_tables;
    RtfContentBuilder m_content;
};

} // namespace qm
