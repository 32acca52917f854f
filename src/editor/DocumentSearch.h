#pragma once

#include <QString>
#include <QTextCursor>

namespace qm {

struct SearchOptions {
    bool downward = true;
    bool matchCase = false;
    bool wholeWord = false;
};

// Finds the next occurrence of text from the cursor's selection. The search starts where
// a user expects: after a selection that already is the text, otherwise at the start of
// the selection (so a selected passage is searched too); upward searches mirror this.
// Matches run across changes of format within a paragraph. Returns a cursor selecting
// the occurrence, or a null cursor when there is none (or text is empty).
QTextCursor findText(const QTextCursor &from, const QString &text, const SearchOptions &options);

// True when the cursor's selection is the text: exactly, or ignoring letter case unless
// matchCase is set.
bool selectionMatches(const QTextCursor &cursor, const QString &text, bool matchCase);

// Replaces the cursor's selection by replacement, in the format of the first replaced
// character; the cursor ends up after the new text.
void replaceSelection(QTextCursor &cursor, const QString &replacement);

// Replaces the selection when it is the text, then every later occurrence down to the end
// of the document, as one undo step. Returns how many were replaced; the cursor ends up
// after the last replacement.
int replaceAll(QTextCursor &cursor, const QString &text, const QString &replacement, const SearchOptions &options);

// The text a find dialog starts with: the selection up to its first line break.
QString searchTextFromSelection(const QTextCursor &cursor);

} // namespace qm
