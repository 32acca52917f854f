#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;
class QUrl;

namespace qm {

// The stored form of a note (CoDisp.Content).
//
// A note is written as the editor's document itself: every text, character, paragraph,
// list, table, cell and frame format of QTextDocument with all their properties
// (QTextFormat's own serialisation), the text of each fragment, the table shapes with
// their merged cells, and every picture's bytes as it came in (a JPEG stays that JPEG).
// It is self-contained and loses nothing the editor can show, and it reads back several
// times faster than Qt's HTML, whose CSS parsing costs hundreds of milliseconds for a
// note of a megabyte.
//
// Notes written elsewhere are read as well: RTF, HTML (pictures as data: URLs) and plain
// text (UTF-8 or GBK). Anything else is reported as unknown and left as it is.
class NoteDocumentFormat {
public:
    enum class Kind { Empty, Native, Rtf, Html, PlainText, Unknown };

    // Where a picture's original bytes are kept beside its decoded image, so that writing
    // stores the bytes that came in (a JPEG is not recompressed). A document keeps its
    // resources by address alone, so the bytes get an address of their own; the type is
    // a QTextDocument::UserResource type.
    static constexpr int originalBytesResource = 0x5153;
    static QUrl originalBytesUrl(const QString &pictureName);

    static QByteArray write(const QTextDocument &document);

    // What reading stored content made of it.
    struct Reading {
        Kind kind = Kind::Empty;
        // Whether the content was read whole. False for native content that is cut short
        // or damaged (the document then holds what could be read before the damage, or
        // nothing) and for unknown content. Such a note must be shown read-only and never
        // written back: writing would replace what could not be read with what could.
        bool complete = true;
    };
    // Fills an empty document from stored content. Any bytes are accepted: no content
    // crashes the reader or makes it ask for more memory than its bytes could need.
    static Reading readNote(const QByteArray &content, QTextDocument *document);
    // The same, telling only what the content was.
    static Kind read(const QByteArray &content, QTextDocument *document);
    // Whether the content can be read whole (readNote's `complete`), without a document.
    static bool isWhole(const QByteArray &content);
    static Kind kindOf(const QByteArray &content);

    // The text a reader sees, for searching: paragraphs and table cells on lines of their
    // own, pictures and markup left out.
    static QString searchableText(const QTextDocument &document);
    // The same, from stored content (native content without building a document).
    static QString searchableText(const QByteArray &content);

    // Limits that keep damaged content from asking for absurd amounts of memory. Pictures
    // over imaging/PictureLimits.h's limit are kept as bytes and not decoded.
    static constexpr int maxNesting = 32;
    static constexpr qint32 maxTableCells = 1000000;
};

} // namespace qm
