#include "richtext/RtfContentBuilder.h"

#include "richtext/RtfTableBuilder.h"

namespace qm {

RtfContentBuilder::RtfContentBuilder(RichTextModel &model, RtfParagraphFormatting &formats, RtfTableBuilder &tables)
    : m_model(model), m_formats(formats), m_tables(tables)
{
}

void RtfContentBuilder::appendText(const QString &text, int format, const Properties &paragraph)
{
    m_paragraph.append(text, format);
    handOverLongParagraph(paragraph);
}

void RtfContentBuilder::appendPicture(int format)
{
    m_paragraph.append(QString(QChar(QChar::ObjectReplacementCharacter)), format);
}

void RtfContentBuilder::closeParagraph(const Properties &paragraph, bool ended)
{
    m_paragraph.format =
        m_formats.formatIndex(paragraph, paragraph.pageBreakBefore || m_pageBreakPending, !hasContent());
    m_paragraph.ended = ended;
    m_pageBreakPending = false;
    m_paragraphContinued = false;
}

// A paragraph of more runs than a part holds is handed on in parts as it is read; the
// part that ends it carries its format. Only outside tables: a cell's paragraphs stay
// with the table.
void RtfContentBuilder::handOverLongParagraph(const Properties &paragraph)
{
    if (m_paragraph.runs.size() < kItemsPerPart || paragraph.inTable || m_tables.hasRows())
        return;
    RichTextModel::Paragraph part = std::move(m_paragraph);
    m_paragraph = RichTextModel::Paragraph();
    part.complete = false;
    m_paragraphContinued = true;
    addBlock(std::move(part));
}

void RtfContentBuilder::endParagraph(const Properties &paragraph)
{
    if (paragraph.inTable) {
        endCellParagraph(paragraph);
        return;
    }
    closeTable();
    closeParagraph(paragraph, true);
    addBlock(std::move(m_paragraph));
    m_paragraph = RichTextModel::Paragraph();
}

void RtfContentBuilder::endCellParagraph(const Properties &paragraph)
{
    if (m_paragraphContinued) {
        // A long paragraph turned out to be in a table: what was handed on of it stays a
        // paragraph before the table.
        RichTextModel::Paragraph rest = std::move(m_paragraph);
        m_paragraph = RichTextModel::Paragraph();
        closeParagraph(paragraph, true);
        addBlock(std::move(m_paragraph));
        m_paragraph = std::move(rest);
    }
    closeParagraph(paragraph, true);
    m_tables.addParagraph(std::move(m_paragraph));
    m_paragraph = RichTextModel::Paragraph();
}

void RtfContentBuilder::endCell(const Properties &paragraph)
{
    endCellParagraph(paragraph);
    m_tables.endCell();
}

void RtfContentBuilder::endRow(const Properties &paragraph)
{
    if (hasContent())
        endCellParagraph(paragraph);
    m_tables.endRow();
    if (auto full = m_tables.takeFullTable())
        addBlock(std::move(*full));
}

void RtfContentBuilder::finish(const Properties &paragraph)
{
    if (hasContent()) {
        if (paragraph.inTable) {
            endCellParagraph(paragraph);
        } else {
            closeTable();
            closeParagraph(paragraph, false);
            addBlock(std::move(m_paragraph));
            m_paragraph = RichTextModel::Paragraph();
        }
    }
    closeTable();
}

void RtfContentBuilder::closeTable()
{
    if (!m_tables.hasRows())
        return;
    auto last = m_tables.takeTable();
    if (auto full = m_tables.takeFullTable())
        addBlock(std::move(*full));
    if (last)
        addBlock(std::move(*last));
}

void RtfContentBuilder::addBlock(RichTextModel::Block &&block)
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

} // namespace qm
