#pragma once

#include <QString>

class QFont;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace qm {

// A drug's description is kept in PDataIMG.Note as RTF. Descriptions that were typed in
// the add-drug dialog are plain text until they are first saved from the editor.

// True when the stored text is an RTF document.
bool isRtfDescription(const QString &note);
// Replaces the document's content with a stored description: RTF formatted, anything
// else as plain text. The undo history is cleared and the document is left unmodified.
void loadDescription(QTextDocument &document, const QString &note);
// The document as it is stored: RTF.
QString storedDescription(const QTextDocument &document);

// The font size, in points, a character format gives its text in a document whose
// default font is defaultFont.
qreal pointSizeOf(const QTextCharFormat &format, const QFont &defaultFont);
// Makes the font of the cursor's selection deltaPoints larger (smaller when negative),
// each run of text from its own size, never below 1 point. Without a selection the
// change applies to what is typed next at the cursor.
void changeFontSize(QTextCursor &cursor, qreal deltaPoints, const QFont &defaultFont);

} // namespace qm
