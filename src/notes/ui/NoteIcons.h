#pragma once

#include <QIcon>
#include <QPixmap>

namespace qm {

// The 28 pictures (16 by 16) shared by the notes tree, its menu and the search results:
//  0 closed folder       7 binoculars          14 undo arrow          21 blue tick
//  1 open folder         8 scissors            15 red cross           22 document, red tick
//  2 document, pencil    9 two pages (copy)    16 purple book         23 loudspeaker
//  3 document, lines    10 clipboard (paste)   17 window, magnifier   24 magnifying glass
//  4 two padlocks       11 palette, brush      18 page of text lines  25 letter A
//  5 globe, network     12 blank page          19 red button, cross   26 arrow right
//  6 floppy disk        13 doc, highlighter    20 folder, green arrow 27 arrow left
// Any other index (28 is the one the tree uses) is no picture: an empty, transparent square.
class NoteIcons {
public:
    static constexpr int count = 28;
    static constexpr int none = 28;

    static QPixmap picture(int index);
    // The icon of a tree node: one picture normally, another while the node is selected.
    static QIcon nodeIcon(int normal, int selected);
    static QIcon icon(int index) { return nodeIcon(index, index); }
};

} // namespace qm
