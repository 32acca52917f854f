#pragma once

#include <QString>

#include <optional>

class QTextCursor;
class QTextDocument;

namespace qm {

// Import and export of a note as a file.

enum class NoteFileFormat { Rtf, PlainText };

// Files above this size are not imported: RTF should be saved as text first or split,
// text split into several notes.
inline constexpr qint64 kMaxImportBytes = 5000000;

// Writes the whole document: RTF, or Unicode plain text wrapped at 80 columns. The file
// is replaced only once all of it is written, so a failed save leaves an earlier file as
// it was. Returns false when the file could not be written.
bool saveNoteFile(const QTextDocument &document, const QString &path, NoteFileFormat format);

// The format a save dialog's answer asks for: the file's extension when it is .rtf or .txt,
// otherwise the chosen filter (1 = RTF, 2 = text); none for anything else.
std::optional<NoteFileFormat> chosenSaveFormat(const QString &path, int filterIndex);

enum class ImportOutcome {
    Imported,
    RtfTooLarge,  // an .rtf file above kMaxImportBytes
    TextTooLarge, // a .txt file above kMaxImportBytes
    Unreadable,   // the file could not be opened or read
    NotSupported, // neither .rtf nor .txt
};

// Replaces the document the cursor belongs to with the content of an .rtf or .txt file
// (extension in any letter case), as one editing operation: the document counts as
// changed and the replacement can be undone. Text files are read in the system's code
// page (GBK unless the file is UTF-8 or carries a byte-order mark). RTF styles the
// document lacks come along with the text.
ImportOutcome importNoteFile(QTextCursor &cursor, const QString &path);

// The file "tmp.rtf" in the temporary directory that a word processor is given.
QString wordProcessorFilePath();

} // namespace qm
