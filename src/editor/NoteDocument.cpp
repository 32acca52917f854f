#include "editor/NoteDocument.h"

#include <QTextDocument>

namespace qm {

QFont normalTextFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSize(12);
    return font;
}

void prepareNoteDocument(QTextDocument &document)
{
    const bool modified = document.isModified();
    document.setDefaultFont(normalTextFont());
    document.setModified(modified);
}

} // namespace qm
