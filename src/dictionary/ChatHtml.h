#pragma once

#include <QString>

namespace qm {

// The lookup window's conversation: its style sheet, the two bubbles and the escaping
// of answer texts. Texts given to the bubbles are inserted unchanged; the caller
// decides what is escaped.

// The 32 rules of the conversation's style sheet, one per line.
QString chatStyleSheet();

// A question bubble on the right, with the user's name above it and picture 1 as avatar.
QString questionBubble(const QString &userName, const QString &question);

// An answer bubble on the left with picture 2 as avatar and no name.
QString answerBubble(const QString &answer);

// Escapes one UTF-16 code unit at a time: " & < > as entities, every other unit below 32
// or from 127 up as a decimal character reference, the rest unchanged.
QString htmlEscape(const QString &text);

} // namespace qm
