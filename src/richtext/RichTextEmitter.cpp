#include "richtext/RichTextEmitter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace qm {

RichTextEmitter::RichTextEmitter(QTextCursor &cursor) : m_cursor(cursor)
{
}

RichTextEmitter::~RichTextEmitter()
{
    finish();
}

void RichTextEmitter::finish()
{
    if (m_editing) {
        m_cursor.endEditBlock();
        m_editing = false;
        m_finished = true;
    }
}

void RichTextEmitter::insert(const RichTextModel &model)
{
    if (model.blocks().empty() || m_finished)
        return;
    QTextDocument *document = m_cursor.document();
    if (!document)
        return;
    if (!m_editing) {
        m_cursor.beginEditBlock();
        m_editing = true;
        m_textFollows = !m_cursor.atBlockEnd();
    }
    for (; m_imagesAdded < model.images().size(); ++m_imagesAdded) {
        const RichTextModel::Image &image = model.images()[m_imagesAdded];
        document->addResource(QTextDocument::ImageResource, QUrl(image.name), image.bytes);
    }
    for (const RichTextModel::Block &block : model.blocks()) {
        if (const auto *paragraph = std::get_if<RichTextModel::Paragraph>(&block))
            insertParagraph(model, *paragraph);
        else
            insertTable(model, std::get<RichTextModel::Table>(block));
    }
}

void RichTextEmitter::insertParagraph(const RichTextModel &model, const RichTextModel::Paragraph &paragraph)
{
    if (m_paragraphOpen) {
        // The rest of a paragraph written in parts.
        m_emptyRun = 0;
        insertRuns(m_cursor, model, paragraph);
        if (paragraph.complete)
            endParagraph(model, paragraph, m_paragraphOwnsBlock);
        return;
    }
    if (!m_needBlock) {
        // The paragraph continues the block at the cursor.
        m_emptyRun = 0;
        insertRuns(m_cursor, model, paragraph);
        endParagraph(model, paragraph, false);
        return;
    }
    if (!keepEmptyParagraph(model, paragraph, m_emptyRun))
        return;
    if (!paragraph.complete) {
        // Its format is not known yet: the block gets it at the end.
        startBlock(m_cursor.blockFormat());
        insertRuns(m_cursor, model, paragraph);
        endParagraph(model, paragraph, true);
        return;
    }
    // A paragraph of its own: its block gets the format as it is made, and joins a list
    // that exists already the same way.
    const RichTextModel::ParagraphFormat &format = model.paragraphFormat(paragraph.format);
    QTextBlockFormat block = format.block;
    QTextList *list = format.list >= 0 ? listSlot(m_lists, format.list) : nullptr;
    if (list)
        block.setObjectIndex(list->objectIndex());
    startBlock(block);
    insertRuns(m_cursor, model, paragraph);
    if (format.list >= 0 && !list)
        listSlot(m_lists, format.list) = m_cursor.createList(model.list(format.list));
    m_needBlock = paragraph.ended;
}

bool RichTextEmitter::keepEmptyParagraph(const RichTextModel &model, const RichTextModel::Paragraph &paragraph,
                                         int &emptyRun)
{
    if (!paragraph.isEmpty() || !paragraph.complete || model.paragraphFormat(paragraph.format).list >= 0) {
        emptyRun = 0;
        return true;
    }
    return ++emptyRun <= kMaxEmptyParagraphsInRow;
}

void RichTextEmitter::startBlock(const QTextBlockFormat &format)
{
    const QTextCharFormat separator = separatorFormat();
    m_cursor.insertBlock(format, separator);
    // At the start of a block, the cursor has the format of the text after it if there is any.
    m_cursorFormat = separator;
    m_cursorFormatKnown = !m_textFollows;
}

// Ends a paragraph whose block was there or made before its format was known. An unended
// one without formatting of its own leaves the format of a block it did not make alone.
void RichTextEmitter::endParagraph(const RichTextModel &model, const RichTextModel::Paragraph &paragraph,
                                   bool ownsBlock)
{
    m_paragraphOpen = !paragraph.complete;
    m_paragraphOwnsBlock = ownsBlock;
    m_needBlock = false;
    if (!paragraph.complete)
        return;
    const RichTextModel::ParagraphFormat &format = model.paragraphFormat(paragraph.format);
    if (paragraph.ended || ownsBlock || format.own)
        applyFormat(m_cursor, model, format, m_lists);
    m_needBlock = paragraph.ended;
}

void RichTextEmitter::insertRuns(QTextCursor &cursor, const RichTextModel &model,
                                 const RichTextModel::Paragraph &paragraph)
{
    qsizetype at = 0;
    for (const RichTextModel::Run &run : paragraph.runs) {
        const QTextCharFormat &format = model.charFormat(run.format);
        cursor.insertText(paragraph.text.mid(at, run.length), format);
        at += run.length;
    }
    if (&cursor == &m_cursor && !paragraph.runs.empty()) {
        m_cursorFormat = model.charFormat(paragraph.runs.back().format);
        m_cursorFormat.clearProperty(QTextFormat::ObjectIndex);
        m_cursorFormatKnown = true;
    }
}

QTextCharFormat RichTextEmitter::separatorFormat()
{
    if (!m_cursorFormatKnown) {
        m_cursorFormat = m_cursor.charFormat();
        m_cursorFormatKnown = true;
    }
    QTextCharFormat format = m_cursorFormat;
    format.clearProperty(QTextFormat::ObjectType);
    return format;
}

void RichTextEmitter::applyFormat(QTextCursor &cursor, const RichTextModel &model,
                                  const RichTextModel::ParagraphFormat &format, Lists &lists)
{
    cursor.setBlockFormat(format.block);
    if (format.list < 0)
        return;
    QTextList *&list = listSlot(lists, format.list);
    if (list)
        list->add(cursor.block());
    else
        list = cursor.createList(model.list(format.list));
}

QTextList *&RichTextEmitter::listSlot(Lists &lists, int index)
{
    if (lists.size() <= static_cast<size_t>(index))
        lists.resize(static_cast<size_t>(index) + 1, nullptr);
    return lists[static_cast<size_t>(index)];
}

void RichTextEmitter::insertCellParagraphs(QTextCursor &cursor, const RichTextModel &model,
                                           const std::vector<RichTextModel::Paragraph> &paragraphs)
{
    Lists lists;
    int emptyRun = 0;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0 && !keepEmptyParagraph(model, paragraphs[i], emptyRun))
            continue;
        if (i > 0)
            cursor.insertBlock();
        insertRuns(cursor, model, paragraphs[i]);
        applyFormat(cursor, model, model.paragraphFormat(paragraphs[i].format), lists);
    }
}

void RichTextEmitter::insertTable(const RichTextModel &model, const RichTextModel::Table &table)
{
    if (table.rows <= 0 || table.columns <= 0)
        return;
    QTextTable *qtable = m_cursor.insertTable(table.rows, table.columns, table.format);
    if (!qtable)
        return;
    for (const RichTextModel::Cell &cell : table.cells) {
        if (cell.rowSpan > 1 || cell.columnSpan > 1)
            qtable->mergeCells(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    }
    std::vector<char> filled(static_cast<size_t>(table.rows) * static_cast<size_t>(table.columns), 0);
    for (const RichTextModel::Cell &cell : table.cells) {
        QTextTableCell target = qtable->cellAt(cell.row, cell.column);
        if (!target.isValid())
            continue;
        if (cell.format) {
            QTextTableCellFormat format = target.format().toTableCellFormat();
            format.merge(*cell.format);
            target.setFormat(format);
        }
        QTextCursor cursor = target.lastCursorPosition();
        char &used = filled[static_cast<size_t>(target.row()) * static_cast<size_t>(table.columns) +
                            static_cast<size_t>(target.column())];
        if (used)
            cursor.insertBlock();
        used = 1;
        insertCellParagraphs(cursor, model, cell.paragraphs);
    }
    m_cursor = qtable->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    m_paragraphOpen = false;
    m_lists.clear();
    m_needBlock = false;
    m_cursorFormatKnown = false;
    m_textFollows = !m_cursor.atBlockEnd();
    m_emptyRun = 0;
}

} // namespace qm
