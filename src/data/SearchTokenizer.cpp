#include "data/SearchTokenizer.h"

#include "core/TextFold.h"

#include <QChar>

#include <sqlite3.h>

#include <string>
#include <vector>

namespace qm {

namespace {

// Longest word kept whole; longer runs of letters are cut into pieces of this size, so
// a pasted blob of base64 cannot make a token of megabytes.
constexpr int maxWordBytes = 64;

struct Char {
    char32_t folded;
    int start; // byte offsets in the input
    int end;
};

// Reads one UTF-8 character; a malformed byte reads as U+FFFD and advances one byte.
char32_t readUtf8(const unsigned char *&p, const unsigned char *end)
{
    const unsigned c = *p++;
    if (c < 0x80)
        return c;
    int extra = 0;
    char32_t value = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        value = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        value = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        value = c & 0x07;
    } else {
        return 0xFFFD;
    }
    if (end - p < extra)
        return 0xFFFD;
    for (int i = 0; i < extra; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0xFFFD;
        value = (value << 6) | (p[i] & 0x3F);
    }
    p += extra;
    return value;
}

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isWordChar(char32_t c)
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (c > 0xFFFF)
        return false;
    return QChar(static_cast<char16_t>(c)).isLetterOrNumber();
}

using TokenCallback = int (*)(void *, int, const char *, int, int, int);

class Tokenizer {
public:
    Tokenizer(void *context, TokenCallback callback, bool queryMode)
        : m_context(context), m_emit(callback), m_query(queryMode)
    {
    }

    enum class Kind { None, Han, Word };

    int run(const char *text, int length)
    {
        const auto *begin = reinterpret_cast<const unsigned char *>(text);
        const auto *end = begin + length;
        const auto *p = begin;
        Kind current = Kind::None;
        while (p < end) {
            const int start = static_cast<int>(p - begin);
            const char32_t folded = foldChar(readUtf8(p, end));
            const Char ch{folded, start, static_cast<int>(p - begin)};
            const Kind kind = isHan(folded) ? Kind::Han : isWordChar(folded) ? Kind::Word : Kind::None;
            if (kind != current) {
                if (const int rc = flush(current, /*moreFollows=*/kind != Kind::None); rc != SQLITE_OK)
                    return rc;
            }
            if (kind == Kind::None) {
                // A separator: tokens on either side of it are not neighbours in a query.
                current = Kind::None;
                continue;
            }
            current = kind;
            m_run.push_back(ch);
        }
        return flush(current, false);
    }

private:
    // Emits the run of one kind that has just ended; moreFollows when another token
    // comes right after it, with no separator between.
    int flush(Kind kind, bool moreFollows)
    {
        int rc = SQLITE_OK;
        if (!m_run.empty())
            rc = kind == Kind::Han ? emitHan(moreFollows) : emitWord();
        m_run.clear();
        return rc;
    }

    int emitHan(bool moreFollows)
    {
        const size_t n = m_run.size();
        for (size_t i = 0; i < n; ++i) {
            const bool lastOfRun = i + 1 == n;
            if (!m_query || n == 1 || (lastOfRun && moreFollows)) {
                m_token.clear();
                appendUtf8(m_token, m_run[i].folded);
                if (int rc = send(0, m_run[i].start, m_run[i].end); rc != SQLITE_OK)
                    return rc;
            }
            if (!lastOfRun) {
                m_token.clear();
                appendUtf8(m_token, m_run[i].folded);
                appendUtf8(m_token, m_run[i + 1].folded);
                if (int rc = send(m_query ? 0 : FTS5_TOKEN_COLOCATED, m_run[i].start, m_run[i + 1].end);
                    rc != SQLITE_OK)
                    return rc;
            }
        }
        return SQLITE_OK;
    }

    int emitWord()
    {
        m_token.clear();
        int start = m_run.front().start;
        for (const Char &c : m_run) {
            if (static_cast<int>(m_token.size()) >= maxWordBytes) {
                if (int rc = send(0, start, c.start); rc != SQLITE_OK)
                    return rc;
                m_token.clear();
                start = c.start;
            }
            appendUtf8(m_token, c.folded);
        }
        return send(0, start, m_run.back().end);
    }

    int send(int flags, int start, int end)
    {
        return m_emit(m_context, flags, m_token.data(), static_cast<int>(m_token.size()), start, end);
    }

    void *m_context;
    TokenCallback m_emit;
    bool m_query;
    std::vector<Char> m_run;
    std::string m_token;
};

// FTS5 wants an object per table; the tokenizer keeps no state between calls.
struct Instance {};

int createTokenizer(void *, const char **, int, Fts5Tokenizer **out)
{
    *out = reinterpret_cast<Fts5Tokenizer *>(new Instance);
    return SQLITE_OK;
}

void deleteTokenizer(Fts5Tokenizer *tokenizer)
{
    delete reinterpret_cast<Instance *>(tokenizer);
}

int tokenize(Fts5Tokenizer *, void *context, int flags, const char *text, int length, TokenCallback callback)
{
    if (!text || length <= 0)
        return SQLITE_OK;
    try {
        Tokenizer tokenizer(context, callback, (flags & FTS5_TOKENIZE_QUERY) != 0);
        return tokenizer.run(text, length);
    } catch (...) {
        return SQLITE_NOMEM;
    }
}

fts5_api *fts5Api(sqlite3 *db)
{
    fts5_api *api = nullptr;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(statement, 1, static_cast<void *>(&api), "fts5_api_ptr", nullptr);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return api;
}

} // namespace

void installSearchTokenizer(sqlite3 *db)
{
    fts5_api *api = fts5Api(db);
    if (!api || api->iVersion < 2)
        return; // without FTS5 the indexes cannot be opened; their users report that
    static fts5_tokenizer tokenizer = {createTokenizer, deleteTokenizer, tokenize};
    api->xCreateTokenizer(api, searchTokenizerName, nullptr, &tokenizer, nullptr);
}

} // namespace qm
