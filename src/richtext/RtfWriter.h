#pragma once

#include <QByteArray>

#include <memory>

class QTextDocument;

namespace qm {

// Writes a QTextDocument as RTF 1.9 text that Word, WordPad and LibreOffice read back:
// font and colour tables, character and paragraph formatting, lists, tables, PNG/JPEG
// pictures and hyperlinks. Text outside ASCII is written as \uN with a GBK (or Latin-1)
// fallback, in an \ansicpg936 document, so readers without Unicode support still get
// Chinese text back.
class RtfWriter {
public:
    explicit RtfWriter(const QTextDocument &document);
    ~RtfWriter();
    RtfWriter(const RtfWriter &) = delete;
    RtfWriter &operator=(const RtfWriter &) = delete;

    QByteArray write();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

QByteArray writeRtf(const QTextDocument &document);

} // namespace qm
