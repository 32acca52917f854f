#pragma once

#include "RichTextModel.h"
#include "RtfCharacterFormatting.h"
#include "RtfColorTable.h"
#include "RtfFieldReader.h"
#include "RtfFontTable.h"
#include "RtfKeywordTable.h"
#include "RtfListTable.h"
#include "RtfParagraphFormatting.h"
#include "RtfPictureReader.h"
#include "RtfTableBuilder.h"

#include <QByteArray>

#include <functional>
#include <string_view>
#include <vector>

namespace qm {

// Reads RTF into a RichTextModel: splits the data into groups, control words and text,
// keeps the state each group carries, and hands each control word to the handler of its
// family. Finished paragraphs and tables go to the model, which is handed on (see
// setPartHandler) and emptied whenever it holds kItemsPerPart paragraphs and runs; a
// paragraph longer than that is handed on in parts. So a long document is never
// held twice.
class RtfParser {
public:
    static constexpr size_t kItemsPerPart = 4096;

    // data starts with "{\rtf"; indentWidth is that of the document the text goes into.
    RtfParser(const QByteArray &data, double indentWidth);
    RtfParser(const RtfParser &) = delete;
    RtfParser &operator=(const RtfParser &) = delete;

    // Called with the model whenever it holds kItemsPerPart paragraphs and runs; its blocks
    // are dropped after.
    void setPartHandler(std::function<void(RichTextModel &)> handler) { m_partHandler = std::move(handler); }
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
    void skipBalanced();
    void skipGroup();
    void controlWord();
    void controlSymbol(char c);
    void textByte(char c);
    void textRun();
    void flushText();
    void unicodeCharacter(int code);
    void appendText(QString text);

    // control words by family
    void keyword(const RtfKeyword &keyword, bool hasParam, int param);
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

    // paragraphs and tables
    void endParagraph();
    void endCellParagraph();
    void closeParagraph(bool ended);
    void endCell();
    void endRow();
    void closeTable();
    void addBlock(RichTextModel::Block &&block);
    void finish();
    void handOverLongParagraph();
    bool paragraphHasContent() const { return !m_paragraph.isEmpty() || m_paragraphContinued; }

    QByteArray m_data;
    const char *m_at = nullptr;
    const char *m_end = nullptr;
    std::vector<Group> m_groups;
    bool m_done = false;

    QByteArray m_pendingBytes;    // text bytes not decoded yet
    int m_skipAfterUnicode = 0;   // fallback characters after \u still to skip
    bool m_starPending = false;   // \* before a destination
    size_t m_numberingTarget = 0; // the group whose paragraphs a \pn group describes
    bool m_pageBreakPending = false;

    RichTextModel m_model;
    size_t m_partItems = 0;
    RtfFontTable m_fonts;
    RtfColorTable m_colors;
    RtfListTable m_lists;
    RtfFieldReader m_fields;
    RtfPictureReader m_pictures;
    RtfCharacterFormatting m_characters;
    RtfParagraphFormatting m_paragraphs;
    RtfTableBuilder m_tables;
    RichTextModel::Paragraph m_paragraph;
    bool m_paragraphContinued = false; // parts of the paragraph were handed on already
    std::function<void(RichTextModel &)> m_partHandler;
};

} // namespace qm
