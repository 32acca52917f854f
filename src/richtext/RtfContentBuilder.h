#pragma once

#include "richtext/RichTextModel.h"
#include "richtext/RtfParagraphFormatting.h"

#include <functional>

namespace qm {

class RtfTableBuilder;

// Puts what the reader reads into paragraphs and, for paragraphs marked \intbl, into the
// cells of a table; finished paragraphs and tables go to the model. The model is handed
// on (see setPartHandler) and emptied whenever it holds kItemsPerPart paragraphs and runs,
// and a paragraph of more runs than that is handed on in parts: a long document is never
// held twice.
class RtfContentBuilder {
public:
    static constexpr size_t kItemsPerPart = 4096;

    using Properties = RtfParagraphFormatting::Properties;

    RtfContentBuilder(RichTextModel &model, RtfParagraphFormatting &formats, RtfTableBuilder &tables);

    // Called with the model whenever it holds kItemsPerPart paragraphs and runs; its blocks
    // are dropped after.
    void setPartHandler(std::function<void(RichTextModel &)> handler) { m_partHandler = std::move(handler); }

    // Text of the paragraph being read, whose properties are those given.
    void appendText(const QString &text, int format, const Properties &paragraph);
    void appendPicture(int format);
    // True when the paragraph being read holds anything.
    bool hasContent() const { return !m_paragraph.isEmpty() || m_paragraphContinued; }

    // \par: ends a paragraph, of a table cell when marked \intbl.
    void endParagraph(const Properties &paragraph);
    void endCellParagraph(const Properties &paragraph);
    void endCell(const Properties &paragraph);
    void endRow(const Properties &paragraph);
    // \page: the next paragraph starts a page.
    void breakPage() { m_pageBreakPending = true; }
    // The end of the document: a paragraph without \par is kept, unended.
    void finish(const Properties &paragraph);

private:
    void closeParagraph(const Properties &paragraph, bool ended);
    void handOverLongParagraph(const Properties &paragraph);
    void closeTable();
    void addBlock(RichTextModel::Block &&block);

    RichTextModel &m_model;
    RtfParagraphFormatting &m_formats;
    RtfTableBuilder &m_tables;
    RichTextModel::Paragraph m_paragraph;
    bool m_paragraphContinued = false; // parts of the paragraph were handed on already
    bool m_pageBreakPending = false;
    size_t m_partItems = 0;
    std::function<void(RichTextModel &)> m_partHandler;
};

} // namespace qm
