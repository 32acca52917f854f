#pragma once

class QTextDocument;

namespace qm {

// "格式化": returns a note to plain formatting.
//
// - Every paragraph takes the plain paragraph format (left aligned, no indent, no list);
//   it keeps what is content rather than formatting: a page break before it and a
//   horizontal rule. A list item's bullet or number is dropped.
// - Every link takes the look of the document's first link format and keeps its target.
// - All other text returns to normal text (the document's default font, no colour); a
//   named anchor stays where it is.
// - Pictures, tables and their cell formats keep their content.
// - The undo history is cleared; then every paragraph gets 130 % line spacing as the one
//   step that can be undone.
//
// The document counts as modified afterwards.
void clearFormatting(QTextDocument &document);

} // namespace qm
