#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QTextFormat>

#include <optional>
#include <variant>
#include <vector>

namespace qm {

// What a reader found in a file, before it becomes part of a QTextDocument: paragraphs of
// runs, tables of cells holding paragraphs, and pictures. Formats are kept once in tables
// and referred to by index, so that a million paragraphs of the same look cost a million
// integers, not a million formats.
//
// A reader fills blocks() and may hand the model to a RichTextEmitter before it has read
// everything; clearBlocks() then drops what was written and keeps the format tables.
class RichTextModel {
public:
    // A stretch of a paragraph's text in one character format. A picture is a run of one
    // U+FFFC whose format is a QTextImageFormat naming an image of the model.
    struct Run {
        int length = 0;
        int format = 0; // see charFormat()
    };

    struct Paragraph {
        QString text;
        std::vector<Run> runs;
        int format = 0; // see paragraphFormat()
        // False for a last paragraph that the file did not end: it takes the format of
        // the block it is inserted into unless it has formatting of its own.
        bool ended = true;
        // False for the first parts of a long paragraph that is written in parts: the runs
        // of the next paragraph written continue it, and its format and ended flag count.
        bool complete = true;

        // Appends text in a character format; the last run grows when the format is the same.
        void append(const QString &more, int runFormat);
        bool isEmpty() const { return runs.empty(); }
    };

    struct ParagraphFormat {
        QTextBlockFormat block;
        int list = -1; // see list(); -1 outside a list
        // False when the file gave the paragraph no property of its own; see Paragraph::ended.
        bool own = true;
    };

    struct Cell {
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;
        // Properties merged into the cell's format (background, vertical alignment), if any.
        std::optional<QTextTableCellFormat> format;
        std::vector<Paragraph> paragraphs;
    };

    // A table of rows x columns cells. A cell's area may be named by more than one Cell:
    // the later ones add their paragraphs to the first.
    struct Table {
        int rows = 0;
        int columns = 0;
        QTextTableFormat format;
        std::vector<Cell> cells;
    };

    struct Image {
        QString name;
        QByteArray bytes; // PNG, JPEG or BMP
    };

    using Block = std::variant<Paragraph, Table>;

    int addCharFormat(const QTextCharFormat &format);
    int addParagraphFormat(const ParagraphFormat &format);
    int addList(const QTextListFormat &format);
    // Adds a picture's bytes under a name (once per name) and returns its run format.
    int addImage(const QString &name, const QByteArray &bytes, const QTextImageFormat &format);

    const QTextCharFormat &charFormat(int index) const { return m_charFormats[static_cast<size_t>(index)]; }
    const ParagraphFormat &paragraphFormat(int index) const { return m_paragraphFormats[static_cast<size_t>(index)]; }
    const QTextListFormat &list(int index) const { return m_lists[static_cast<size_t>(index)]; }
    const std::vector<Image> &images() const { return m_images; }

    std::vector<Block> &blocks() { return m_blocks; }
    const std::vector<Block> &blocks() const { return m_blocks; }
    void clearBlocks();

private:
    std::vector<QTextCharFormat> m_charFormats;
    std::vector<ParagraphFormat> m_paragraphFormats;
    std::vector<QTextListFormat> m_lists;
    std::vector<Image> m_images;
    QSet<QString> m_imageNames;
    std::vector<Block> m_blocks;
};

} // namespace qm
