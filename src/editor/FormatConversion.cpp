#include "editor/FormatConversion.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace qm {

QTextBlockFormat convertParagraphFormat(QTextBlockFormat format, int code, const ConversionInputs &inputs)
{
    switch (static_cast<ParagraphConversion>(code)) {
    case ParagraphConversion::Alignment:
        format.setAlignment(inputs.alignment.value_or(Qt::AlignJustify));
        break;
    case ParagraphConversion::IndentMore:
        format.setLeftMargin(std::min<qreal>(format.leftMargin() + kIndentStep, kMaxIndent));
        break;
    case ParagraphConversion::IndentLess:
        format.setLeftMargin(std::max<qreal>(format.leftMargin() - kIndentStep, 0));
        break;
    case ParagraphConversion::Background:
        format.setBackground(inputs.color);
        break;
    case ParagraphConversion::NormalSpacing:
        format.setLineHeight(kNormalLineSpacing, QTextBlockFormat::ProportionalHeight);
        break;
    case ParagraphConversion::WideSpacing:
        format.setLineHeight(kWideLineSpacing, QTextBlockFormat::ProportionalHeight);
        break;
    }
    return format;
}

QTextCharFormat convertTextFormat(QTextCharFormat format, int code, const ConversionInputs &inputs)
{
    switch (static_cast<TextConversion>(code)) {
    case TextConversion::Bold:
        format.setFontWeight(inputs.bold ? QFont::Bold : QFont::Normal);
        break;
    case TextConversion::Italic:
        format.setFontItalic(inputs.italic);
        break;
    case TextConversion::Underline:
        format.setFontUnderline(inputs.underline);
        break;
    case TextConversion::Font:
        format.setFont(inputs.font, QTextCharFormat::FontPropertiesAll);
        break;
    case TextConversion::Color:
        format.setForeground(inputs.color);
        break;
    case TextConversion::Background:
        format.setBackground(inputs.color);
        break;
    }
    return format;
}

QTextBlockFormat convertParagraphFormat(const QTextBlockFormat &format, ParagraphConversion code,
                                        const ConversionInputs &inputs)
{
    return convertParagraphFormat(format, static_cast<int>(code), inputs);
}

QTextCharFormat convertTextFormat(const QTextCharFormat &format, TextConversion code, const ConversionInputs &inputs)
{
    return convertTextFormat(format, static_cast<int>(code), inputs);
}

void convertParagraphs(const QTextCursor &cursor, ParagraphConversion code, const ConversionInputs &inputs)
{
    QTextDocument *doc = cursor.document();
    if (!doc)
        return;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const QTextBlock last = doc->findBlock(end);
    std::vector<std::pair<int, QTextBlockFormat>> changes;
    for (QTextBlock block = doc->findBlock(start); block.isValid(); block = block.next()) {
        const QTextBlockFormat converted = convertParagraphFormat(block.blockFormat(), code, inputs);
        if (converted != block.blockFormat())
            changes.emplace_back(block.position(), converted);
        if (block == last)
            break;
    }
    if (changes.empty())
        return;
    QTextCursor editing(doc);
    editing.beginEditBlock();
    for (const auto &[position, format] : changes) {
        editing.setPosition(position);
        editing.setBlockFormat(format);
    }
    editing.endEditBlock();
}

void convertTextRange(const QTextCursor &cursor, int start, int end, TextConversion code,
                      const ConversionInputs &inputs)
{
    QTextDocument *doc = cursor.document();
    if (!doc || start >= end)
        return;
    struct Change {
        int start;
        int end;
        QTextCharFormat format;
    };
    std::vector<Change> changes;
    for (QTextBlock block = doc->findBlock(start); block.isValid() && block.position() < end; block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from >= to)
                continue;
            const QTextCharFormat original = fragment.charFormat();
            QTextCharFormat converted = convertTextFormat(original, code, inputs);
            if (converted != original)
                changes.push_back({from, to, std::move(converted)});
        }
    }
    if (changes.empty())
        return;
    QTextCursor editing(doc);
    editing.beginEditBlock();
    for (const Change &change : changes) {
        editing.setPosition(change.start);
        editing.setPosition(change.end, QTextCursor::KeepAnchor);
        editing.setCharFormat(change.format);
    }
    editing.endEditBlock();
}

QTextCharFormat convertText(const QTextCursor &cursor, TextConversion code, const ConversionInputs &inputs)
{
    if (cursor.hasSelection()) {
        convertTextRange(cursor, cursor.selectionStart(), cursor.selectionEnd(), code, inputs);
        QTextCursor after(cursor.document());
        after.setPosition(cursor.selectionEnd());
        return after.charFormat();
    }
    QTextCursor word = cursor;
    word.select(QTextCursor::WordUnderCursor);
    // The word is converted only when the caret stands inside it: at its edge the user is
    // about to type next to it, and only what is typed takes the new format.
    if (word.hasSelection() && word.selectionStart() < cursor.position() && cursor.position() < word.selectionEnd())
        convertTextRange(cursor, word.selectionStart(), word.selectionEnd(), code, inputs);
    return convertTextFormat(cursor.charFormat(), code, inputs);
}

} // namespace qm
