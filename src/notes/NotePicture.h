#pragma once

namespace qm {

// The pictures of the notes (16 by 16), by their place in the picture list the tree, its
// menu and the search results share; the number is also what a row's PicIndex holds.
// Any other number (None is the one the tree uses) is no picture: an empty square.
enum NotePicture : int {
    ClosedFolderPicture = 0,
    OpenFolderPicture = 1,
    DocumentWithPencilPicture = 2,
    DocumentWithLinesPicture = 3,
    PadlocksPicture = 4,
    GlobePicture = 5,
    FloppyDiskPicture = 6,
    BinocularsPicture = 7,
    ScissorsPicture = 8,
    CopyPicture = 9,
    PastePicture = 10,
    PalettePicture = 11,
    BlankPagePicture = 12,
    HighlighterPicture = 13,
    UndoArrowPicture = 14,
    RedCrossPicture = 15,
    PurpleBookPicture = 16,
    WindowWithMagnifierPicture = 17,
    PageOfLinesPicture = 18,
    RedButtonPicture = 19,
    FolderWithArrowPicture = 20,
    BlueTickPicture = 21,
    DocumentWithTickPicture = 22,
    LoudspeakerPicture = 23,
    MagnifierPicture = 24,
    LetterAPicture = 25,
    ArrowRightPicture = 26,
    ArrowLeftPicture = 27,
    NoPicture = 28,
};

// How many pictures there are (NoPicture is the first number past them).
constexpr int notePictureCount = NoPicture;

} // namespace qm
