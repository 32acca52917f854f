#include "editor/ClearFormatting.h"

#include "editor/FormatConversion.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <vector>

namespace qm {

namespace {

bool isLink(const QTextCharFormat &format)
{
    return format.isAnchor() && !format.anchorHref().isEmpty();
}

// The look of the first link format the document holds, without a target of its own.
QTextCharFormat firstLinkLook(const QTextDocument &document)
{
    const QList<QTextFormat> formats = document.allFormats();
    for (const QTextFormat &format : formats) {
        if (!format.isCharFormat() || format.isImageFormat() || format.isTableCellFormat())
            continue;
        QTextCharFormat look = format.toCharFormat();
        if (!isLink(look))
            continue;
        look.clearProperty(QTextFormat::AnchorHref);
        look.clearProperty(QTextFormat::AnchorName);
        look.clearProperty(QTextFormat::ObjectIndex);
        return look;
    }
    return {};
}

QTextCharFormat plainFormatFor(const QTextCharFormat &original, const QTextCharFormat &linkLook)
{
    QTextCharFormat plain;
    if (isLink(original)) {
        plain = linkLook;
        plain.setAnchor(true);
        plain.setAnchorHref(original.anchorHref());
    }
    const QStringList names = original.anchorNames();
    if (!names.isEmpty()) {
        plain.setAnchor(true);
        plain.setAnchorNames(names);
    }
    return plain;
}

QTextBlockFormat plainBlockFormatFor(const QTextBlockFormat &original)
{
    QTextBlockFormat plain;
    if (original.hasProperty(QTextFormat::PageBreakPolicy))
        plain.setPageBreakPolicy(original.pageBreakPolicy());
    if (original.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        plain.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                          original.property(QTextFormat::BlockTrailingHorizontalRulerWidth));
    return plain;
}

// True when the block's own character format is a table cell's format: the first block
// of a cell carries it.
bool startsTableCell(const QTextBlock &block)
{
    QTextCursor at(block);
    const QTextTable *table = at.currentTable();
    if (!table)
        return false;
    return table->cellAt(block.position()).firstPosition() == block.position();
}

} // namespace

void clearFormatting(QTextDocument &document)
{
    const QTextCharFormat linkLook = firstLinkLook(document);

    struct CharChange {
        int start;
        int end;
        QTextCharFormat format;
    };
    struct BlockChange {
        int position;
        QTextBlockFormat format;
        bool resetCharFormat;
    };
    std::vector<CharChange> charChanges;
    std::vector<BlockChange> blockChanges;
    const QTextBlockFormat defaultBlockFormat;
    const QTextCharFormat defaultCharFormat;

    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat blockFormat = block.blockFormat();
        const QTextBlockFormat plainBlock = plainBlockFormatFor(blockFormat);
        const bool resetChar = block.charFormat() != defaultCharFormat && !startsTableCell(block);
        if (blockFormat != plainBlock || resetChar)
            blockChanges.push_back({block.position(), plainBlock, resetChar});

        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.objectType() != QTextFormat::NoObject || format.isImageFormat())
                continue; // pictures and other objects keep what they are
            if (format == defaultCharFormat)
                continue;
            QTextCharFormat plain = plainFormatFor(format, linkLook);
            if (plain != format)
                charChanges.push_back({fragment.position(), fragment.position() + fragment.length(), std::move(plain)});
        }
    }

    // The clearing itself is not a step the user can undo: it runs with the history off,
    // which also makes it quick on long notes.
    document.setUndoRedoEnabled(false);
    {
        QTextCursor editing(&document);
        editing.beginEditBlock();
        for (const BlockChange &change : blockChanges) {
            editing.setPosition(change.position);
            editing.setBlockFormat(change.format);
            if (change.resetCharFormat)
                editing.setBlockCharFormat(defaultCharFormat);
        }
        for (const CharChange &change : charChanges) {
            editing.setPosition(change.start);
            editing.setPosition(change.end, QTextCursor::KeepAnchor);
            editing.setCharFormat(change.format);
        }
        editing.endEditBlock();
    }
    document.setUndoRedoEnabled(true);
    document.clearUndoRedoStacks();

    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    convertParagraphs(all, ParagraphConversion::NormalSpacing, ConversionInputs{});
    document.setModified(true);
}

} // namespace qm
