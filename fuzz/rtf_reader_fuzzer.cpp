// libFuzzer target for the RTF reader: any bytes must give a document without a crash,
// a hang, a sanitizer report or unbounded memory. Each input is read, laid out, written
// back, read again and exported as plain text.
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rtf_reader_fuzzer";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Inputs without the header would stop at the first check; give most of them one so
    // that the fuzzer spends its time inside documents.
    if (!bytes.startsWith("{\\rtf") && !(size > 0 && data[0] == 'X'))
        bytes.prepend("{\\rtf1 ");

    QTextDocument doc;
    QTextCursor cursor(&doc);
    qm::readRtf(bytes, cursor);
    doc.setTextWidth(300);
    (void)doc.documentLayout()->documentSize();

    const QByteArray again = qm::writeRtf(doc);
    QTextDocument copy;
    QTextCursor c2(&copy);
    qm::readRtf(again, c2);
    (void)qm::writePlainText(copy);
    doc.undo();
    // Qt's font cache trims itself on a timer; let it run now and then.
    static int runs = 0;
    if (++runs % 200 == 0)
        QCoreApplication::processEvents();
    return 0;
}
