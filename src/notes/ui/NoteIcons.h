#pragma once

#include "notes/NotePicture.h"

#include <QIcon>
#include <QPixmap>

namespace qm {

// The pictures of the notes (NotePicture names them), drawn 16 by 16 and kept once
// drawn. Any other number (NoPicture is the one the tree uses) is an empty, transparent
// square.
class NoteIcons {
public:
    static constexpr int count = notePictureCount;
    static constexpr int none = NoPicture;

    static QPixmap picture(int index);
    // The icon of a tree node: one picture normally, another while the node is selected.
    static QIcon nodeIcon(int normal, int selected);
    static QIcon icon(int index) { return nodeIcon(index, index); }
};

} // namespace qm
