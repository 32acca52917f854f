// libFuzzer target for the stored note reader: any bytes must be read without a crash, a
// hang, a sanitizer report or memory beyond what the bytes could need, and the reader's
// word on whether it read a note whole must hold. Each input is read into a document
// (and laid out), read for its searchable text and checked whole; a note read whole is
// written back and must read whole again.
#include "notes/NoteDocumentFormat.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qm.notes=false;qt.gui.imageio*=false");
    static int argc = 1;
    static char name[] = "note_reader_fuzzer";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Inputs without the signature would stop at the first check (or be read as plain
    // text); give most of them one so that the fuzzer spends its time inside notes.
    static const QByteArray signature("\x89QMNOTE\r\n\x1a", 10);
    if (!bytes.startsWith(signature) && !(size > 0 && data[0] == 'X'))
        bytes.prepend(signature);

    QTextDocument doc;
    const qm::NoteDocumentFormat::Reading reading = qm::NoteDocumentFormat::readNote(bytes, &doc);
    doc.setTextWidth(300);
    (void)doc.documentLayout()->documentSize();
    (void)qm::NoteDocumentFormat::searchableText(bytes);
    if (qm::NoteDocumentFormat::isWhole(bytes) != reading.complete)
        std::abort(); // the two ways of asking must agree
    if (reading.complete && reading.kind == qm::NoteDocumentFormat::Kind::Native) {
        QTextDocument copy;
        if (!qm::NoteDocumentFormat::readNote(qm::NoteDocumentFormat::write(doc), &copy).complete)
            std::abort(); // what the writer writes is read whole
    }
    // Qt's font cache trims itself on a timer; let it run now and then.
    static int runs = 0;
    if (++runs % 200 == 0)
        QCoreApplication::processEvents();
    return 0;
}
