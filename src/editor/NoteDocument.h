#pragma once

#include <QFont>

class QTextDocument;

namespace qm {

// "Normal text", the style every note starts with and clearing the formatting returns
// to: a 12-point serif (Times New Roman where it is installed), Chinese in a CJK serif.
QFont normalTextFont();

// Gives a document shown in the note editor its normal text font. Changes no content
// and leaves the modified flag alone.
void prepareNoteDocument(QTextDocument &document);

} // namespace qm
