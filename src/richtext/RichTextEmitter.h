#pragma once

#include "richtext/RichTextModel.h"

#include <QTextCharFormat>
#include <QTextCursor>

#include <vector>

class QTextList;

namespace qm {

// Writes a RichTextModel into a QTextDocument at a cursor, as one editing operation.
// A model can be written in parts: each insert() continues where the previous one ended,
// so a reader can hand over what it has read and drop it before reading on.
class RichTextEmitter {
public:
    // A run of empty paragraphs is kept up to this many; the rest carry nothing to show but
    // blank space, and a file of a million of them would cost a QTextDocument seconds and
    // hundreds of megabytes. Paragraphs of a list keep their bullets and are never dropped.
    static constexpr int kMaxEmptyParagraphsInRow = 100;

    // The cursor ends up after what was inserted.
    explicit RichTextEmitter(QTextCursor &cursor);
    ~RichTextEmitter();
    RichTextEmitter(const RichTextEmitter &) = delete;
    RichTextEmitter &operator=(const RichTextEmitter &) = delete;

    // Inserts the model's blocks (and the images not inserted before). The first call with
    // blocks opens the editing operation.
    void insert(const RichTextModel &model);
    // Closes the editing operation; the destructor does it too.
    void finish();
    bool hasInserted() const { return m_editing || m_finished; }

private:
    using Lists = std::vector<QTextList *>; // by list index of the model

    void insertParagraph(const RichTextModel &model, const RichTextModel::Paragraph &paragraph);
    void startBlock(const QTextBlockFormat &format);
    void endParagraph(const RichTextModel &model, const RichTextModel::Paragraph &paragraph, bool ownsBlock);
    void insertTable(const RichTextModel &model, const RichTextModel::Table &table);
    void insertCellParagraphs(QTextCursor &cursor, const RichTextModel &model,
                              const std::vector<RichTextModel::Paragraph> &paragraphs);
    void insertRuns(QTextCursor &cursor, const RichTextModel &model, const RichTextModel::Paragraph &paragraph);
    // Counts an empty paragraph about to start a block of its own; false when the run of
    // them is already as long as kept.
    static bool keepEmptyParagraph(const RichTextModel &model, const RichTextModel::Paragraph &paragraph,
                                   int &emptyRun);
    static void applyFormat(QTextCursor &cursor, const RichTextModel &model,
                            const RichTextModel::ParagraphFormat &format, Lists &lists);
    static QTextList *&listSlot(Lists &lists, int index);
    // The character format QTextCursor::insertBlock() would give the block separator.
    QTextCharFormat separatorFormat();

    QTextCursor &m_cursor;
    Lists m_lists;
    size_t m_imagesAdded = 0;
    bool m_needBlock = false;
    bool m_paragraphOpen = false;      // a paragraph written in parts goes on
    bool m_paragraphOwnsBlock = false; // it has a block of its own
    bool m_editing = false;
    bool m_finished = false;
    // The character format at the cursor, known without asking the document while the
    // emitter is the one who put it there.
    QTextCharFormat m_cursorFormat;
    bool m_cursorFormatKnown = false;
    bool m_textFollows = false; // text of the document after the cursor, in its block
    int m_emptyRun = 0;         // empty paragraphs just written, each in a block of its own
};

} // namespace qm
