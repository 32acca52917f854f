#pragma once

#include <QByteArray>

#include <string_view>

namespace qm {

// Splits RTF into tokens: group starts and ends, control words with their number, control
// symbols, \'hh bytes and runs of text. Line ends between tokens mean nothing in RTF and
// are passed over.
class RtfTokenizer {
public:
    enum class Kind : quint8 {
        End,
        GroupStart,
        GroupEnd,
        ControlWord,   // word, hasParam, param
        ControlSymbol, // symbol: a backslash and one character that is no letter
        HexByte,       // byte: \'hh
        BadHexByte,    // \' without two hex digits
        Text,          // text: up to the next backslash, brace or line end
    };

    struct Token {
        Kind kind = Kind::End;
        std::string_view word; // the first 32 letters of a control word
        bool hasParam = false;
        int param = 0; // clamped to int
        char symbol = 0;
        char byte = 0;
        std::string_view text;
    };

    explicit RtfTokenizer(const QByteArray &data);

    Token next();
    // Skips to the end of the group the tokenizer is in, honouring \binN and escaped braces.
    void skipGroup();
    // The next size bytes (fewer at the end of the data), for \binN.
    std::string_view take(qint64 size);
    void skipSpaces();

private:
    Token controlWord();

    const char *m_at;
    const char *m_end;
};

} // namespace qm
