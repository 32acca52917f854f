#include "richtext/RtfReader.h"

#include "richtext/RtfCodePages.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <variant>
#include <vector>

namespace qm {

namespace {

constexpr double kTwipsPerPx = 15.0;
constexpr int kMaxTwips = 31680;         // 22 inches, Word's own limit
constexpr int kMaxColumns = 64;
constexpr int kMaxTableCells = 100000;
constexpr int kMaxCellDefs = 256;
constexpr int kMaxListLevels = 9;

int clampTwips(int v)
{
    return qBound(-kMaxTwips, v, kMaxTwips);
}

// ---- keywords ------------------------------------------------------------------------

enum class K : quint8 {
    // destinations
    Rtf, FontTbl, ColorTbl, Pict, ShpPict, Shp, ShpInst, Sp, Sv, Object, Result, Field, FldInst,
    FldRslt, ListTable, List, ListLevel, LevelText, ListOverrideTable, ListOverride, Pn, Upr, Ud,
    SkipDest,
    // document
    Ansi, Mac, Pc, Pca, AnsiCpg, Red, Green, Blue, Deff, FCharset, Cpg, F,
    // characters
    Plain, B, I, Ul, UlNone, UlD, UlDash, UlDashD, UlDashDD, UlWave, Strike, Fs, Cf, Cb, Highlight,
    ChCbPat, Super, Sub, NoSuperSub, Caps, Scaps, V, U, Uc, RtlCh, LtrCh, DbCh, LoHiCh, Ab, Ai, Afs, Af, Aul,
    // paragraphs
    Pard, Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa, Sl, SlMult, CbPat, InTbl, Ls, Ilvl, PageBB, BrdrB,
    BrdrOther,
    // special characters
    Par, Line, Tab, Cell, Row, NestCell, NestRow, Sect, Page, EmDash, EnDash, Bullet, LQuote, RQuote,
    LDblQuote, RDblQuote, EmSpace, EnSpace, QmSpace, Zwj, Zwnj, Bin,
    // tables
    TrowD, TrGaph, TrLeft, TrQl, TrQc, TrQr, TrHdr, TrPaddL, TrPaddR, TrPaddT, TrPaddB, TrFtsWidth,
    TrWWidth, CellX, ClBrdrT, ClBrdrL, ClBrdrB, ClBrdrR, TrBrdrT, TrBrdrL, TrBrdrB, TrBrdrR, TrBrdrH,
    TrBrdrV, BrdrStyle, BrdrNone, BrdrW, BrdrCf, ClCbPat, ClVmgf, ClVmrg, ClMgf, ClMrg, ClVertAlT,
    ClVertAlC, ClVertAlB, ClFtsWidth, ClWWidth,
    // pictures
    PngBlip, JpegBlip, DibBitmap, OtherBlip, PicW, PicH, PicWGoal, PicHGoal, PicScaleX, PicScaleY,
    // lists
    LevelNfc, LevelStartAt, ListId, PnLvlBlt, PnLvlBody, PnDec, PnUcLtr, PnLcLtr, PnUcRm, PnLcRm,
};

struct KeywordInfo
{
    K k;
    int extra = 0;  // border style code, underline style, ...
};

const std::unordered_map<std::string_view, KeywordInfo> &keywords()
{
    static const std::unordered_map<std::string_view, KeywordInfo> map = [] {
        std::unordered_map<std::string_view, KeywordInfo> m;
        auto add = [&m](std::string_view w, K k, int extra = 0) { m.emplace(w, KeywordInfo{k, extra}); };
        add("rtf", K::Rtf); add("fonttbl", K::FontTbl); add("colortbl", K::ColorTbl); add("pict", K::Pict);
        add("shppict", K::ShpPict); add("shp", K::Shp); add("shpinst", K::ShpInst); add("sp", K::Sp);
        add("sv", K::Sv); add("object", K::Object); add("result", K::Result); add("field", K::Field);
        add("fldinst", K::FldInst); add("fldrslt", K::FldRslt); add("listtable", K::ListTable);
        add("list", K::List); add("listlevel", K::ListLevel); add("leveltext", K::LevelText);
        add("listoverridetable", K::ListOverrideTable); add("listoverride", K::ListOverride);
        add("pn", K::Pn); add("upr", K::Upr); add("ud", K::Ud);
        for (std::string_view w : {"stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer",
                                   "footerl", "footerr", "footerf", "footnote", "annotation", "nonshppict",
                                   "shprslt", "shptxt", "sn", "objdata", "nonesttables", "xe", "tc", "txe",
                                   "listtext", "pntext", "pntxta", "pntxtb", "levelnumbers", "listname",
                                   "lfolevel", "revtbl", "rsidtbl", "filetbl", "themedata", "colorschememapping",
                                   "latentstyles", "datastore", "xmlnstbl", "generator", "picprop", "blipuid",
                                   "bkmkstart", "bkmkend", "pgdsctbl", "do", "fldtype", "datafield", "template",
                                   "docvar", "falt", "panose", "atnid", "atnauthor", "atnref", "atrfstart",
                                   "atrfend", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn",
                                   "listpicture", "private", "comment", "mmathPr", "defchp", "defpap",
                                   "userprops", "wgrffmtfilter", "passwordhash", "xmlopen", "xmlclose",
                                   "ffdeftext", "formfield", "fchars", "lchars"})
            add(w, K::SkipDest);
        add("ansi", K::Ansi); add("mac", K::Mac); add("pc", K::Pc); add("pca", K::Pca);
        add("ansicpg", K::AnsiCpg);
        add("red", K::Red); add("green", K::Green); add("blue", K::Blue); add("deff", K::Deff); add("fcharset", K::FCharset); add("cpg", K::Cpg);
        add("f", K::F);
        add("plain", K::Plain); add("b", K::B); add("i", K::I);
        add("ul", K::Ul, QTextCharFormat::SingleUnderline);
        for (std::string_view w : {"uldb", "ulth", "ulw", "ulthd", "ulthdash", "ulthldash", "ulldash"})
            add(w, K::Ul, QTextCharFormat::SingleUnderline);
        add("ulnone", K::UlNone);
        add("uld", K::Ul, QTextCharFormat::DotLine); add("ulthdashd", K::Ul, QTextCharFormat::DashDotLine);
        add("uldash", K::Ul, QTextCharFormat::DashUnderline);
        add("uldashd", K::Ul, QTextCharFormat::DashDotLine);
        add("uldashdd", K::Ul, QTextCharFormat::DashDotDotLine);
        add("ulthdashdd", K::Ul, QTextCharFormat::DashDotDotLine);
        add("ulwave", K::Ul, QTextCharFormat::WaveUnderline);
        add("ulhwave", K::Ul, QTextCharFormat::WaveUnderline);
        add("ululdbwave", K::Ul, QTextCharFormat::WaveUnderline);
        add("strike", K::Strike); add("striked", K::Strike);
        add("fs", K::Fs); add("cf", K::Cf); add("cb", K::Cb); add("highlight", K::Highlight);
        add("chcbpat", K::ChCbPat); add("super", K::Super); add("sub", K::Sub);
        add("nosupersub", K::NoSuperSub); add("caps", K::Caps); add("scaps", K::Scaps); add("v", K::V);
        add("u", K::U); add("uc", K::Uc);
        add("rtlch", K::RtlCh); add("ltrch", K::LtrCh); add("dbch", K::DbCh); add("loch", K::LoHiCh);
        add("hich", K::LoHiCh); add("ab", K::Ab); add("ai", K::Ai); add("afs", K::Afs); add("af", K::Af);
        add("aul", K::Aul);
        add("pard", K::Pard); add("ql", K::Ql); add("qc", K::Qc); add("qr", K::Qr); add("qj", K::Qj);
        add("qd", K::Qj); add("li", K::Li); add("ri", K::Ri); add("fi", K::Fi); add("sb", K::Sb);
        add("sa", K::Sa); add("sl", K::Sl); add("slmult", K::SlMult); add("cbpat", K::CbPat);
        add("intbl", K::InTbl); add("ls", K::Ls); add("ilvl", K::Ilvl); add("pagebb", K::PageBB);
        add("brdrb", K::BrdrB);
        for (std::string_view w : {"brdrt", "brdrl", "brdrr", "brdrbtw", "brdrbar", "box", "chbrdr"})
            add(w, K::BrdrOther);
        add("par", K::Par); add("line", K::Line); add("tab", K::Tab); add("cell", K::Cell); add("row", K::Row);
        add("nestcell", K::NestCell); add("nestrow", K::NestRow); add("sect", K::Sect); add("page", K::Page);
        add("emdash", K::EmDash); add("endash", K::EnDash); add("bullet", K::Bullet);
        add("lquote", K::LQuote); add("rquote", K::RQuote); add("ldblquote", K::LDblQuote);
        add("rdblquote", K::RDblQuote); add("emspace", K::EmSpace); add("enspace", K::EnSpace);
        add("qmspace", K::QmSpace); add("zwj", K::Zwj); add("zwnj", K::Zwnj); add("bin", K::Bin);
        add("trowd", K::TrowD); add("trgaph", K::TrGaph); add("trleft", K::TrLeft); add("trql", K::TrQl);
        add("trqc", K::TrQc); add("trqr", K::TrQr); add("trhdr", K::TrHdr); add("trpaddl", K::TrPaddL);
        add("trpaddr", K::TrPaddR); add("trpaddt", K::TrPaddT); add("trpaddb", K::TrPaddB);
        add("trftsWidth", K::TrFtsWidth); add("trwWidth", K::TrWWidth); add("cellx", K::CellX);
        add("clbrdrt", K::ClBrdrT); add("clbrdrl", K::ClBrdrL); add("clbrdrb", K::ClBrdrB);
        add("clbrdrr", K::ClBrdrR); add("trbrdrt", K::TrBrdrT); add("trbrdrl", K::TrBrdrL);
        add("trbrdrb", K::TrBrdrB); add("trbrdrr", K::TrBrdrR); add("trbrdrh", K::TrBrdrH);
        add("trbrdrv", K::TrBrdrV);
        add("brdrs", K::BrdrStyle, QTextFrameFormat::BorderStyle_Solid);
        add("brdrth", K::BrdrStyle, QTextFrameFormat::BorderStyle_Solid);
        add("brdrsh", K::BrdrStyle, QTextFrameFormat::BorderStyle_Solid);
        add("brdrhair", K::BrdrStyle, QTextFrameFormat::BorderStyle_Solid);
        add("brdrsingle", K::BrdrStyle, QTextFrameFormat::BorderStyle_Solid);
        add("brdrdb", K::BrdrStyle, QTextFrameFormat::BorderStyle_Double);
        add("brdrtriple", K::BrdrStyle, QTextFrameFormat::BorderStyle_Double);
        add("brdrdot", K::BrdrStyle, QTextFrameFormat::BorderStyle_Dotted);
        add("brdrdash", K::BrdrStyle, QTextFrameFormat::BorderStyle_Dashed);
        add("brdrdashsm", K::BrdrStyle, QTextFrameFormat::BorderStyle_Dashed);
        add("brdrdashd", K::BrdrStyle, QTextFrameFormat::BorderStyle_DotDash);
        add("brdrdashdd", K::BrdrStyle, QTextFrameFormat::BorderStyle_DotDotDash);
        add("brdrinset", K::BrdrStyle, QTextFrameFormat::BorderStyle_Inset);
        add("brdroutset", K::BrdrStyle, QTextFrameFormat::BorderStyle_Outset);
        add("brdrengrave", K::BrdrStyle, QTextFrameFormat::BorderStyle_Groove);
        add("brdremboss", K::BrdrStyle, QTextFrameFormat::BorderStyle_Ridge);
        add("brdrnone", K::BrdrNone); add("brdrnil", K::BrdrNone); add("brdrtbl", K::BrdrNone);
        add("brdrw", K::BrdrW); add("brdrcf", K::BrdrCf); add("clcbpat", K::ClCbPat);
        add("clvmgf", K::ClVmgf); add("clvmrg", K::ClVmrg); add("clmgf", K::ClMgf); add("clmrg", K::ClMrg);
        add("clvertalt", K::ClVertAlT); add("clvertalc", K::ClVertAlC); add("clvertalb", K::ClVertAlB);
        add("clftsWidth", K::ClFtsWidth); add("clwWidth", K::ClWWidth);
        add("pngblip", K::PngBlip); add("jpegblip", K::JpegBlip); add("dibitmap", K::DibBitmap);
        for (std::string_view w : {"wmetafile", "emfblip", "macpict", "pmmetafile", "wbitmap"})
            add(w, K::OtherBlip);
        add("picw", K::PicW); add("pich", K::PicH); add("picwgoal", K::PicWGoal); add("pichgoal", K::PicHGoal);
        add("picscalex", K::PicScaleX); add("picscaley", K::PicScaleY);
        add("levelnfc", K::LevelNfc); add("levelnfcn", K::LevelNfc); add("levelstartat", K::LevelStartAt);
        add("listid", K::ListId); add("pnlvlblt", K::PnLvlBlt); add("pnlvlbody", K::PnLvlBody);
        add("pnlvlcont", K::PnLvlBody); add("pndec", K::PnDec); add("pnucltr", K::PnUcLtr);
        add("pnlcltr", K::PnLcLtr); add("pnucrm", K::PnUcRm); add("pnlcrm", K::PnLcRm);
        return m;
    }();
    return map;
}

bool isDestination(K k)
{
    return k <= K::SkipDest;
}

// ---- parser state --------------------------------------------------------------------

enum class Dest : quint8 {
    Normal,      // document text
    Ignore,      // text dropped, groups inside inherit it
    Container,   // text dropped, pictures inside are kept (shapes, objects)
    FontTable, ColorTable, Pict, FieldInst, ListTable, List, ListLevel, LevelText,
    ListOverrideTable, ListOverride, Pn,
};

enum class Owns : quint8 { None, Pict, Field, List, ListLevel, LevelText, Override, FontTable };

struct CharProps
{
    int font = -1;
    int size = 24;
    int fg = -1;
    int bg = -1;
    int href = -1;
    quint8 ul = 0;
    qint8 vert = 0;
    quint8 script = 0;  // 0 Latin, 1 right-to-left, 2 East Asian: which text \ab, \afs ... describe
    bool bold = false, italic = false, strike = false, hidden = false, caps = false, scaps = false;
    bool operator==(const CharProps &) const = default;
};

struct ParaProps
{
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0, sl = 0;
    int cbpat = -1;
    int ls = 0, ilvl = 0, pn = 0;
    quint8 align = 0;  // 0 left, 1 centre, 2 right, 3 justify
    bool slmult = false, intbl = false, pagebb = false, hr = false;
    bool operator==(const ParaProps &) const = default;
};

struct Group
{
    Dest dest = Dest::Normal;
    Owns owns = Owns::None;
    int uc = 1;
    CharProps chr;
    ParaProps para;
};

struct Border
{
    int style = -1;   // QTextFrameFormat::BorderStyle, -1 none
    int width = 0;    // twips
    int color = -1;
};

struct CellDef
{
    int right = 0;
    Border border[4];  // top, left, bottom, right
    int bg = -1;
    int fts = 0, width = 0;
    quint8 vmerge = 0, hmerge = 0, valign = 0;
};

struct RowDef
{
    std::vector<CellDef> cells;
    int left = 0, gap = -1, padL = -1;
    int fts = 0, width = 0;
    Border border[6];
    quint8 align = 0;
    bool header = false;
};

// ---- model ---------------------------------------------------------------------------

struct Run
{
    QString text;
    int formatSerial = -1;
    QTextCharFormat format;
    QByteArray imageBytes;  // non-empty for a picture; text is U+FFFC then
    QString imageName;
};

struct Para
{
    std::vector<Run> runs;
    ParaProps props;
    bool ended = false;
    bool pageBreak = false;
};

struct Cell
{
    std::vector<Para> paras;
    bool empty() const { return paras.empty(); }
};

struct Row
{
    std::vector<Cell> cells;
    RowDef def;
};

struct Table
{
    std::vector<Row> rows;
};

using Item = std::variant<Para, Table>;

struct FontEntry
{
    QString name;
    int charset = -1;
    int cpg = 0;
};

struct ListLevelDef
{
    int nfc = 23;
    QString prefix, suffix, bullet;
};

struct ListDef
{
    int id = 0;
    std::vector<ListLevelDef> levels;
};

struct PictState
{
    int type = 0;  // 1 png, 2 jpeg, 3 dib, 4 unsupported
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    QByteArray data;
    int nibble = -1;
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Characters that must not reach a QTextDocument as text: controls, paragraph separators
// and the code points Qt uses for frames and objects.
void sanitize(QString &s)
{
    bool clean = true;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != '\t') || u == 0x2029 || u == 0xFFFC || (u >= 0xFDD0 && u <= 0xFDEF) || u >= 0xFFFE) {
            clean = false;
            break;
        }
    }
    if (clean)
        return;
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x20 && u != '\t')
            continue;
        if (u == 0x2029)
            out.append(QChar(0x2028));
        else if (u == 0xFFFC || (u >= 0xFDD0 && u <= 0xFDEF) || u >= 0xFFFE)
            out.append(QChar(0xFFFD));
        else
            out.append(c);
    }
    s = out;
}

// Prepends a BITMAPFILEHEADER to a device-independent bitmap so image readers take it.
QByteArray dibToBmp(const QByteArray &dib)
{
    if (dib.size() < 40)
        return {};
    auto le32 = [&dib](int at) {
        return static_cast<quint32>(static_cast<unsigned char>(dib[at]))
               | static_cast<quint32>(static_cast<unsigned char>(dib[at + 1])) << 8
               | static_cast<quint32>(static_cast<unsigned char>(dib[at + 2])) << 16
               | static_cast<quint32>(static_cast<unsigned char>(dib[at + 3])) << 24;
    };
    const quint32 headerSize = le32(0);
    if (headerSize < 40 || headerSize > static_cast<quint32>(dib.size()))
        return {};
    const int bitCount = static_cast<unsigned char>(dib[14]) | static_cast<unsigned char>(dib[15]) << 8;
    quint32 colors = le32(32);
    if (colors == 0 && bitCount > 0 && bitCount <= 8)
        colors = 1u << bitCount;
    const quint32 compression = le32(16);
    quint32 masks = (headerSize == 40 && compression == 3) ? 12 : 0;
    const quint64 offset = 14ull + headerSize + masks + colors * 4ull;
    if (offset > static_cast<quint64>(dib.size()) + 14)
        return {};
    QByteArray bmp;
    bmp.reserve(dib.size() + 14);
    const quint32 fileSize = static_cast<quint32>(dib.size() + 14);
    bmp.append("BM");
    for (quint32 v : {fileSize, 0u, static_cast<quint32>(offset)})
        for (int k = 0; k < 4; ++k)
            bmp.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    bmp.append(dib);
    return bmp;
}

QString parseHyperlink(const QString &inst)
{
    const QString t = inst.trimmed();
    if (!t.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return {};
    QString url, anchor;
    qsizetype i = 9;
    bool expectAnchor = false, skipArg = false;
    auto readArg = [&t, &i]() {
        QString arg;
        if (i < t.size() && t[i] == QLatin1Char('"')) {
            ++i;
            while (i < t.size() && t[i] != QLatin1Char('"')) {
                if (t[i] == QLatin1Char('\\') && i + 1 < t.size())
                    ++i;
                arg.append(t[i++]);
            }
            ++i;
        } else {
            while (i < t.size() && !t[i].isSpace())
                arg.append(t[i++]);
        }
        return arg;
    };
    while (i < t.size()) {
        if (t[i].isSpace()) {
            ++i;
            continue;
        }
        if (t[i] == QLatin1Char('\\') && i + 1 < t.size() && t[i + 1] != QLatin1Char('\\')) {
            const QChar sw = t[i + 1].toLower();
            i += 2;
            expectAnchor = sw == QLatin1Char('l');
            skipArg = sw == QLatin1Char('o') || sw == QLatin1Char('t');
            continue;
        }
        const QString arg = readArg();
        if (expectAnchor)
            anchor = arg;
        else if (!skipArg && url.isEmpty())
            url = arg;
        expectAnchor = skipArg = false;
    }
    if (!anchor.isEmpty())
        url += QLatin1Char('#') + anchor;
    return url;
}

QTextListFormat::Style bulletStyle(const QString &bullet)
{
    if (bullet.isEmpty())
        return QTextListFormat::ListDisc;
    const char16_t c = bullet.at(0).unicode();
    switch (c) {
    case 'o': case 0x25E6: case 0x25CB: case 0xF06F: return QTextListFormat::ListCircle;
    case 0x25A0: case 0x25AA: case 0x25A1: case 0xF0A7: case 0xA7: case 0xF0A8: case 0xF06E:
        return QTextListFormat::ListSquare;
    default: return QTextListFormat::ListDisc;
    }
}

QTextListFormat::Style nfcStyle(int nfc)
{
    switch (nfc) {
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 23: case 255: return QTextListFormat::ListDisc;
    default: return QTextListFormat::ListDecimal;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------

struct RtfReader::Impl
{
    explicit Impl(const QByteArray &rtf)
        : data(rtf)
    {
    }

    QByteArray data;
    const char *p = nullptr;
    const char *end = nullptr;
    std::vector<Group> stack;
    bool done = false;

    // document tables
    std::map<int, FontEntry> fonts;
    int deff = -1;
    int ansiCp = 936;
    std::vector<QColor> colors;
    int red = -1, green = -1, blue = -1;
    int fontEntry = INT_MIN;
    size_t fontEntryDepth = 0;
    QString fontName;
    std::map<int, ListDef> listDefs;
    std::map<int, int> overrides;
    ListDef curList;
    ListLevelDef curLevel;
    QString levelText;
    int overrideListId = 0, overrideLs = 0;

    // text
    QByteArray pending;
    int ucSkip = 0;
    bool starPending = false;
    QStringList hrefs;
    struct Field { QString inst; size_t depth; };
    std::vector<Field> fields;
    size_t pnTarget = 0;
    PictState pict;
    size_t pictDepth = 0;
    bool pendingPageBreak = false;

    // model
    std::vector<Item> items;
    Para cur;
    Table table;
    std::vector<Cell> rowCells;
    Cell curCell;
    RowDef rowDef;
    CellDef cellDef;
    Border *borderTarget = nullptr;
    Border scratchBorder;

    // character format cache
    CharProps cachedProps;
    QTextCharFormat cachedFormat;
    int formatSerial = -1;

    Group &g() { return stack.back(); }

    // ---- tokens ------------------------------------------------------------------------

    void parse()
    {
        p = data.constData();
        end = p + data.size();
        stack.reserve(64);
        while (p < end && !done) {
            const char c = *p;
            if (c == '{') {
                ++p;
                ucSkip = 0;
                starPending = false;
                flush();
                openGroup();
            } else if (c == '}') {
                ++p;
                ucSkip = 0;
                starPending = false;
                flush();
                closeGroup();
            } else if (c == '\\') {
                ++p;
                control();
            } else if (c == '\r' || c == '\n') {
                ++p;
            } else {
                starPending = false;
                textBytes();
            }
        }
        flush();
        if (!done)
            finish();
    }

    void openGroup()
    {
        if (stack.empty()) {
            stack.emplace_back();
            return;
        }
        if (stack.size() >= static_cast<size_t>(kMaxGroupDepth)) {
            skipBalanced();
            return;
        }
        Group child = g();
        child.owns = Owns::None;
        stack.push_back(child);
    }

    void closeGroup()
    {
        if (stack.empty())
            return;
        const Group &top = g();
        const size_t depth = stack.size() - 1;
        switch (top.owns) {
        case Owns::Pict:
            if (depth == pictDepth)
                finishPicture();
            break;
        case Owns::Field:
            if (!fields.empty())
                fields.pop_back();
            break;
        case Owns::FontTable:
            endFontEntry();
            break;
        case Owns::List:
            if (listDefs.size() < 4096)
                listDefs[curList.id] = curList;
            break;
        case Owns::ListLevel:
            if (curList.levels.size() < static_cast<size_t>(kMaxListLevels))
                curList.levels.push_back(curLevel);
            break;
        case Owns::LevelText:
            parseLevelText();
            break;
        case Owns::Override:
            if (overrides.size() < 4096)
                overrides[overrideLs] = overrideListId;
            break;
        case Owns::None: break;
        }
        if (top.dest == Dest::FontTable && depth == fontEntryDepth)
            endFontEntry();
        if (depth == 0) {
            // The document's own group ends: its paragraph properties still apply to
            // an unterminated last paragraph.
            finish();
            done = true;
        }
        stack.pop_back();
    }

    // Skips to the end of the current group (or of a group not pushed, when called on
    // '{' past the depth limit), honouring \binN and escaped braces.
    void skipBalanced()
    {
        int depth = 1;
        while (p < end) {
            const char c = *p++;
            if (c == '{') {
                ++depth;
            } else if (c == '}') {
                if (--depth == 0)
                    return;
            } else if (c == '\\' && p < end) {
                if (isLetter(*p)) {
                    const char *w = p;
                    while (p < end && isLetter(*p))
                        ++p;
                    const bool bin = (p - w == 3) && std::string_view(w, 3) == "bin";
                    bool neg = false;
                    if (p < end && *p == '-') {
                        neg = true;
                        ++p;
                    }
                    qint64 n = 0;
                    while (p < end && *p >= '0' && *p <= '9') {
                        if (n < 1000000000)
                            n = n * 10 + (*p - '0');
                        ++p;
                    }
                    if (p < end && *p == ' ')
                        ++p;
                    if (bin && !neg)
                        p += std::min<qint64>(n, end - p);
                } else {
                    ++p;
                }
            }
        }
    }

    void skipGroup()
    {
        skipBalanced();
        closeGroup();
    }

    void control()
    {
        if (p >= end)
            return;
        const char c = *p;
        if (!isLetter(c)) {
            ++p;
            symbol(c);
            return;
        }
        const char *w = p;
        while (p < end && isLetter(*p) && p - w < 32)
            ++p;
        const std::string_view name(w, static_cast<size_t>(p - w));
        while (p < end && isLetter(*p))
            ++p;
        bool hasParam = false, neg = false;
        qint64 value = 0;
        if (p < end && *p == '-' && p + 1 < end && p[1] >= '0' && p[1] <= '9') {
            neg = true;
            ++p;
        }
        while (p < end && *p >= '0' && *p <= '9') {
            hasParam = true;
            if (value < 100000000000LL)
                value = value * 10 + (*p - '0');
            ++p;
        }
        if (p < end && *p == ' ')
            ++p;
        value = std::clamp<qint64>(neg ? -value : value, INT_MIN, INT_MAX);
        const int param = static_cast<int>(value);

        if (name == "u" && !stack.empty()) {
            flush();
            unicodeChar(param);
            ucSkip = g().uc;
            return;
        }
        if (ucSkip > 0 && name == "bin") {
            --ucSkip;
            p += std::min<qint64>(std::max(0, param), end - p);
            return;
        }
        ucSkip = 0;
        flush();
        if (stack.empty())
            return;
        const bool star = starPending;
        starPending = false;
        const auto &map = keywords();
        const auto it = map.find(name);
        if (it == map.end()) {
            if (star)
                skipGroup();
            return;
        }
        const KeywordInfo info = it->second;
        if (star && !isDestination(info.k)) {
            skipGroup();
            return;
        }
        keyword(info, hasParam, param);
    }

    void symbol(char c)
    {
        if (stack.empty())
            return;
        if (c == '\'') {
            int hi = p < end ? hexValue(*p) : -1;
            int lo = p + 1 < end ? hexValue(p[1]) : -1;
            if (hi < 0 || lo < 0) {
                p = std::min(p + 2, end);
                return;
            }
            p += 2;
            if (ucSkip > 0) {
                --ucSkip;
                return;
            }
            byte(static_cast<char>(hi * 16 + lo));
            return;
        }
        if (ucSkip > 0) {
            --ucSkip;
            return;
        }
        if (stack.empty())
            return;
        switch (c) {
        case '\\': case '{': case '}':
            byte(c);
            return;
        case '*':
            flush();
            starPending = true;
            while (p < end && (*p == ' ' || *p == '\r' || *p == '\n'))
                ++p;
            return;
        case '~': flush(); appendText(QString(QChar(0x00A0))); return;
        case '-': flush(); appendText(QString(QChar(0x00AD))); return;
        case '_': flush(); appendText(QString(QChar(0x2011))); return;
        case '\r': case '\n': flush(); paragraphEnd(); return;
        case '\t': flush(); appendText(QStringLiteral("\t")); return;
        default: return;
        }
    }

    // A byte of text in the current destination.
    void byte(char c)
    {
        switch (g().dest) {
        case Dest::Normal:
        case Dest::FieldInst:
        case Dest::LevelText:
            pending.append(c);
            break;
        case Dest::FontTable:
            if (c == ';') {
                flush();
                endFontEntry();
            } else {
                pending.append(c);
            }
            break;
        case Dest::ColorTable:
            if (c == ';') {
                if (colors.size() < 65536) {
                    colors.push_back(red < 0 && green < 0 && blue < 0
                                         ? QColor()
                                         : QColor(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255)));
                }
                red = green = blue = -1;
            }
            break;
        case Dest::Pict:
            pictByte(c);
            break;
        default:
            break;
        }
    }

    void textBytes()
    {
        if (stack.empty()) {
            ++p;
            return;
        }
        if (ucSkip > 0) {
            --ucSkip;
            ++p;
            return;
        }
        const Dest d = g().dest;
        if (d == Dest::Normal || d == Dest::FieldInst) {
            const char *s = p;
            while (p < end && *p != '\\' && *p != '{' && *p != '}' && *p != '\r' && *p != '\n')
                ++p;
            pending.append(s, p - s);
            return;
        }
        if (d == Dest::Pict) {
            while (p < end && *p != '\\' && *p != '{' && *p != '}')
                pictByte(*p++);
            return;
        }
        if (d == Dest::Ignore || d == Dest::Container) {
            while (p < end && *p != '\\' && *p != '{' && *p != '}')
                ++p;
            return;
        }
        byte(*p++);
    }

    void pictByte(char c)
    {
        const int v = hexValue(c);
        if (v < 0)
            return;
        if (pict.nibble < 0) {
            pict.nibble = v;
        } else {
            if (pict.data.size() < kMaxPictureBytes)
                pict.data.append(static_cast<char>(pict.nibble * 16 + v));
            else
                pict.type = 4;
            pict.nibble = -1;
        }
    }

    QString decode(int font, const QByteArray &bytes) const
    {
        const auto it = fonts.find(font < 0 ? deff : font);
        if (it == fonts.end())
            return rtf::decodeCodePage(bytes, ansiCp);
        const FontEntry &f = it->second;
        if (f.cpg > 0)
            return rtf::decodeCodePage(bytes, f.cpg);
        const int cp = rtf::codePageOfCharset(f.charset);
        if (cp == 0)
            return rtf::decodeCodePage(bytes, ansiCp);
        // Files from Chinese systems often declare Latin fonts (charset 0) for text that
        // is really in the document's double-byte code page.
        if (f.charset == 0 && rtf::isDbcsCodePage(ansiCp))
            return rtf::decodeLatinOrDbcs(bytes, ansiCp);
        return rtf::decodeCodePage(bytes, cp);
    }

    void flush()
    {
        if (pending.isEmpty() || stack.empty())
            return;
        const Dest d = g().dest;
        if (d == Dest::LevelText) {
            levelText += QString::fromLatin1(pending);
            pending.clear();
            return;
        }
        const int font = d == Dest::FontTable ? fontEntry : g().chr.font;
        QString text = decode(font, pending);
        pending.clear();
        appendText(text);
    }

    void unicodeChar(int n)
    {
        if (n < 0)
            n += 65536;
        const QChar ch = (n >= 0 && n <= 0xFFFF) ? QChar(static_cast<char16_t>(n)) : QChar(0xFFFD);
        if (g().dest == Dest::LevelText)
            levelText += ch;
        else
            appendText(QString(ch));
    }

    void appendText(QString text)
    {
        switch (g().dest) {
        case Dest::Normal: {
            if (g().chr.hidden)
                return;
            sanitize(text);
            if (text.isEmpty())
                return;
            currentFormat();
            if (!cur.runs.empty() && cur.runs.back().formatSerial == formatSerial && cur.runs.back().imageBytes.isEmpty()) {
                cur.runs.back().text += text;
            } else {
                Run run;
                run.text = text;
                run.formatSerial = formatSerial;
                run.format = cachedFormat;
                cur.runs.push_back(std::move(run));
            }
            break;
        }
        case Dest::FontTable:
            if (fontName.size() < 256)
                fontName += text;
            break;
        case Dest::FieldInst:
            if (!fields.empty() && fields.back().inst.size() < 65536)
                fields.back().inst += text;
            break;
        case Dest::LevelText:
            levelText += text;
            break;
        default:
            break;
        }
    }

    const QTextCharFormat &currentFormat()
    {
        const CharProps &c = g().chr;
        if (formatSerial >= 0 && c == cachedProps)
            return cachedFormat;
        cachedProps = c;
        ++formatSerial;
        QTextCharFormat f;
        const auto font = fonts.find(c.font < 0 ? deff : c.font);
        if (font != fonts.end() && !font->second.name.isEmpty())
            f.setFontFamilies(QStringList{font->second.name});
        f.setFontPointSize(qBound(1, c.size, 3276) / 2.0);
        f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italic);
        f.setUnderlineStyle(static_cast<QTextCharFormat::UnderlineStyle>(c.ul));
        f.setFontStrikeOut(c.strike);
        if (c.fg >= 0 && c.fg < static_cast<int>(colors.size()) && colors[static_cast<size_t>(c.fg)].isValid())
            f.setForeground(colors[static_cast<size_t>(c.fg)]);
        if (c.bg >= 0 && c.bg < static_cast<int>(colors.size()) && colors[static_cast<size_t>(c.bg)].isValid())
            f.setBackground(colors[static_cast<size_t>(c.bg)]);
        if (c.vert == 1)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (c.vert == 2)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (c.caps)
            f.setFontCapitalization(QFont::AllUppercase);
        else if (c.scaps)
            f.setFontCapitalization(QFont::SmallCaps);
        if (c.href >= 0 && c.href < hrefs.size()) {
            f.setAnchor(true);
            f.setAnchorHref(hrefs[c.href]);
        }
        cachedFormat = f;
        return cachedFormat;
    }

    // ---- keywords ----------------------------------------------------------------------

    void setDest(Dest d, Owns owns = Owns::None)
    {
        g().dest = d;
        if (owns != Owns::None)
            g().owns = owns;
    }

    Border *cellBorder(int side)
    {
        return &cellDef.border[side];
    }

    void keyword(const KeywordInfo &info, bool hasParam, int param)
    {
        Group &grp = g();
        CharProps &chr = grp.chr;
        ParaProps &para = grp.para;
        const Dest dest = grp.dest;
        const bool on = !hasParam || param != 0;
        switch (info.k) {
        // destinations
        case K::Rtf: break;
        case K::FontTbl: setDest(Dest::FontTable, Owns::FontTable); break;
        case K::ColorTbl: setDest(Dest::ColorTable); break;
        case K::Pict:
            if (dest != Dest::Normal && dest != Dest::Container) {
                skipGroup();
                break;
            }
            pict = PictState();
            pictDepth = stack.size() - 1;
            setDest(Dest::Pict, Owns::Pict);
            break;
        case K::ShpPict: case K::Shp: case K::ShpInst: case K::Sp: case K::Sv: case K::Object:
            if (dest == Dest::Normal || dest == Dest::Container)
                setDest(Dest::Container);
            else
                skipGroup();
            break;
        case K::Result:
            setDest(Dest::Normal);
            break;
        case K::Field:
            if (dest != Dest::Normal) {
                setDest(Dest::Ignore);
                break;
            }
            if (fields.size() < 64) {
                fields.push_back({QString(), stack.size() - 1});
                g().owns = Owns::Field;
            }
            break;
        case K::FldInst:
            if (!fields.empty() && fields.back().depth + 1 == stack.size() - 1)
                setDest(Dest::FieldInst);
            else
                skipGroup();
            break;
        case K::FldRslt:
            if (!fields.empty() && dest == Dest::Normal) {
                const QString href = parseHyperlink(fields.back().inst);
                if (!href.isEmpty() && hrefs.size() < 100000) {
                    hrefs.append(href);
                    chr.href = static_cast<int>(hrefs.size() - 1);
                }
            }
            break;
        case K::ListTable: setDest(Dest::ListTable); break;
        case K::List:
            if (dest != Dest::ListTable) {
                skipGroup();
                break;
            }
            curList = ListDef();
            setDest(Dest::List, Owns::List);
            break;
        case K::ListLevel:
            if (dest != Dest::List) {
                skipGroup();
                break;
            }
            curLevel = ListLevelDef();
            setDest(Dest::ListLevel, Owns::ListLevel);
            break;
        case K::LevelText:
            if (dest != Dest::ListLevel) {
                skipGroup();
                break;
            }
            levelText.clear();
            setDest(Dest::LevelText, Owns::LevelText);
            break;
        case K::ListOverrideTable: setDest(Dest::ListOverrideTable); break;
        case K::ListOverride:
            if (dest != Dest::ListOverrideTable) {
                skipGroup();
                break;
            }
            overrideListId = overrideLs = 0;
            setDest(Dest::ListOverride, Owns::Override);
            break;
        case K::Pn:
            if (stack.size() < 2) {
                skipGroup();
                break;
            }
            pnTarget = stack.size() - 2;
            setDest(Dest::Pn);
            break;
        case K::Upr: setDest(Dest::Ignore); break;
        case K::Ud: setDest(Dest::Normal); break;
        case K::SkipDest: skipGroup(); break;

        // document
        case K::Ansi: break;
        case K::Mac: ansiCp = 10000; break;
        case K::Pc: ansiCp = 437; break;
        case K::Pca: ansiCp = 850; break;
        case K::AnsiCpg:
            if (param > 0 && param < 100000)
                ansiCp = param;
            break;
        case K::Deff: deff = param; break;
        case K::Red: if (dest == Dest::ColorTable) red = param; break;
        case K::Green: if (dest == Dest::ColorTable) green = param; break;
        case K::Blue: if (dest == Dest::ColorTable) blue = param; break;
        case K::FCharset:
            if (dest == Dest::FontTable && fontEntry != INT_MIN)
                fonts[fontEntry].charset = param;
            break;
        case K::Cpg:
            if (dest == Dest::FontTable && fontEntry != INT_MIN && param > 0 && param < 100000)
                fonts[fontEntry].cpg = param;
            break;
        case K::F:
            if (dest == Dest::FontTable) {
                endFontEntry();
                if (fonts.size() < 4096 || fonts.count(param)) {
                    fontEntry = param;
                    fontEntryDepth = stack.size() - 1;
                    fonts[fontEntry];
                }
            } else {
                chr.font = param;
            }
            break;

        // characters
        case K::Plain: {
            const int href = chr.href;
            chr = CharProps();
            chr.href = href;
            break;
        }
        case K::B: chr.bold = on; break;
        case K::I: chr.italic = on; break;
        case K::Ul: chr.ul = on ? static_cast<quint8>(info.extra) : 0; break;
        case K::UlNone: chr.ul = 0; break;
        case K::UlD: case K::UlDash: case K::UlDashD: case K::UlDashDD: case K::UlWave: break;
        case K::Strike: chr.strike = on; break;
        case K::Fs: chr.size = hasParam ? qBound(1, param, 3276) : 24; break;
        case K::Cf: chr.fg = param; break;
        case K::Cb: case K::Highlight: case K::ChCbPat: chr.bg = param > 0 ? param : -1; break;
        case K::Super: chr.vert = 1; break;
        case K::Sub: chr.vert = 2; break;
        case K::NoSuperSub: chr.vert = 0; break;
        case K::Caps: chr.caps = on; break;
        case K::Scaps: chr.scaps = on; break;
        case K::V: chr.hidden = on; break;
        case K::U: break;  // handled in control()
        case K::Uc: grp.uc = qBound(0, param, 10); break;
        // Associated properties describe the text of one script; LibreOffice and Word
        // give Chinese text its font, size and weight through them after \dbch.
        case K::RtlCh: chr.script = 1; break;
        case K::LtrCh: case K::LoHiCh: chr.script = 0; break;
        case K::DbCh: chr.script = 2; break;
        case K::Ab: if (chr.script == 2) chr.bold = on; break;
        case K::Ai: if (chr.script == 2) chr.italic = on; break;
        case K::Aul: if (chr.script == 2) chr.ul = on ? QTextCharFormat::SingleUnderline : 0; break;
        case K::Afs: if (chr.script == 2 && hasParam) chr.size = qBound(1, param, 3276); break;
        case K::Af: if (chr.script == 2 && dest != Dest::FontTable) chr.font = param; break;

        // paragraphs
        case K::Pard: {
            para = ParaProps();
            break;
        }
        case K::Ql: para.align = 0; break;
        case K::Qc: para.align = 1; break;
        case K::Qr: para.align = 2; break;
        case K::Qj: para.align = 3; break;
        case K::Li: para.li = clampTwips(param); break;
        case K::Ri: para.ri = clampTwips(param); break;
        case K::Fi: para.fi = clampTwips(param); break;
        case K::Sb: para.sb = clampTwips(param); break;
        case K::Sa: para.sa = clampTwips(param); break;
        case K::Sl: para.sl = clampTwips(param); break;
        case K::SlMult: para.slmult = param != 0; break;
        case K::CbPat: para.cbpat = param; break;
        case K::InTbl: para.intbl = on; break;
        case K::Ls:
            if (dest == Dest::ListOverride)
                overrideLs = param;
            else
                para.ls = param;
            break;
        case K::Ilvl: para.ilvl = qBound(0, param, kMaxListLevels - 1); break;
        case K::PageBB: para.pagebb = on; break;
        case K::BrdrB: para.hr = true; borderTarget = &scratchBorder; break;
        case K::BrdrOther: borderTarget = &scratchBorder; break;

        // special characters
        case K::Par: case K::Sect: paragraphEnd(); break;
        case K::Page:
            if (!cur.runs.empty())
                paragraphEnd();
            pendingPageBreak = true;
            break;
        case K::Line: appendText(QString(QChar(0x2028))); break;
        case K::Tab: appendText(QStringLiteral("\t")); break;
        case K::Cell: cellEnd(); break;
        case K::Row: rowEnd(); break;
        case K::NestCell: case K::NestRow:
            if (!cur.runs.empty())
                endParagraphInto(curCell);
            break;
        case K::EmDash: appendText(QString(QChar(0x2014))); break;
        case K::EnDash: appendText(QString(QChar(0x2013))); break;
        case K::Bullet: appendText(QString(QChar(0x2022))); break;
        case K::LQuote: appendText(QString(QChar(0x2018))); break;
        case K::RQuote: appendText(QString(QChar(0x2019))); break;
        case K::LDblQuote: appendText(QString(QChar(0x201C))); break;
        case K::RDblQuote: appendText(QString(QChar(0x201D))); break;
        case K::EmSpace: appendText(QString(QChar(0x2003))); break;
        case K::EnSpace: appendText(QString(QChar(0x2002))); break;
        case K::QmSpace: appendText(QString(QChar(0x2005))); break;
        case K::Zwj: appendText(QString(QChar(0x200D))); break;
        case K::Zwnj: appendText(QString(QChar(0x200C))); break;
        case K::Bin: {
            const qint64 n = std::min<qint64>(std::max(0, param), end - p);
            if (dest == Dest::Pict) {
                if (pict.data.size() + n <= kMaxPictureBytes)
                    pict.data.append(p, static_cast<qsizetype>(n));
                else
                    pict.type = 4;
            }
            p += n;
            break;
        }

        // tables
        case K::TrowD: rowDef = RowDef(); cellDef = CellDef(); borderTarget = nullptr; break;
        case K::TrGaph: rowDef.gap = qBound(0, param, kMaxTwips); break;
        case K::TrLeft: rowDef.left = clampTwips(param); break;
        case K::TrQl: rowDef.align = 0; break;
        case K::TrQc: rowDef.align = 1; break;
        case K::TrQr: rowDef.align = 2; break;
        case K::TrHdr: rowDef.header = true; break;
        case K::TrPaddL: rowDef.padL = qBound(0, param, kMaxTwips); break;
        case K::TrPaddR: case K::TrPaddT: case K::TrPaddB: break;
        case K::TrFtsWidth: rowDef.fts = param; break;
        case K::TrWWidth: rowDef.width = qBound(0, param, 100000); break;
        case K::CellX:
            cellDef.right = clampTwips(param);
            if (rowDef.cells.size() < static_cast<size_t>(kMaxCellDefs))
                rowDef.cells.push_back(cellDef);
            cellDef = CellDef();
            borderTarget = nullptr;
            break;
        case K::ClBrdrT: borderTarget = cellBorder(0); break;
        case K::ClBrdrL: borderTarget = cellBorder(1); break;
        case K::ClBrdrB: borderTarget = cellBorder(2); break;
        case K::ClBrdrR: borderTarget = cellBorder(3); break;
        case K::TrBrdrT: borderTarget = &rowDef.border[0]; break;
        case K::TrBrdrL: borderTarget = &rowDef.border[1]; break;
        case K::TrBrdrB: borderTarget = &rowDef.border[2]; break;
        case K::TrBrdrR: borderTarget = &rowDef.border[3]; break;
        case K::TrBrdrH: borderTarget = &rowDef.border[4]; break;
        case K::TrBrdrV: borderTarget = &rowDef.border[5]; break;
        case K::BrdrStyle:
            if (borderTarget) {
                borderTarget->style = info.extra;
                if (borderTarget->width == 0)
                    borderTarget->width = 15;
            }
            break;
        case K::BrdrNone:
            if (borderTarget)
                borderTarget->style = -1;
            break;
        case K::BrdrW:
            if (borderTarget)
                borderTarget->width = qBound(0, param, 1000);
            break;
        case K::BrdrCf:
            if (borderTarget)
                borderTarget->color = param;
            break;
        case K::ClCbPat: cellDef.bg = param; break;
        case K::ClVmgf: cellDef.vmerge = 1; break;
        case K::ClVmrg: cellDef.vmerge = 2; break;
        case K::ClMgf: cellDef.hmerge = 1; break;
        case K::ClMrg: cellDef.hmerge = 2; break;
        case K::ClVertAlT: cellDef.valign = 0; break;
        case K::ClVertAlC: cellDef.valign = 1; break;
        case K::ClVertAlB: cellDef.valign = 2; break;
        case K::ClFtsWidth: cellDef.fts = param; break;
        case K::ClWWidth: cellDef.width = qBound(0, param, 100000); break;

        // pictures
        case K::PngBlip: if (dest == Dest::Pict && pict.type != 4) pict.type = 1; break;
        case K::JpegBlip: if (dest == Dest::Pict && pict.type != 4) pict.type = 2; break;
        case K::DibBitmap: if (dest == Dest::Pict && pict.type != 4) pict.type = 3; break;
        case K::OtherBlip: if (dest == Dest::Pict) pict.type = 4; break;
        case K::PicW: pict.picw = qBound(0, param, 100000); break;
        case K::PicH: pict.pich = qBound(0, param, 100000); break;
        case K::PicWGoal: pict.goalw = qBound(0, param, kMaxTwips * 4); break;
        case K::PicHGoal: pict.goalh = qBound(0, param, kMaxTwips * 4); break;
        case K::PicScaleX: pict.scalex = qBound(1, param, 1000); break;
        case K::PicScaleY: pict.scaley = qBound(1, param, 1000); break;

        // lists
        case K::LevelNfc: if (dest == Dest::ListLevel) curLevel.nfc = param; break;
        case K::LevelStartAt: break;
        case K::ListId:
            if (dest == Dest::List)
                curList.id = param;
            else if (dest == Dest::ListOverride)
                overrideListId = param;
            break;
        case K::PnLvlBlt: pn(QTextListFormat::ListDisc); break;
        case K::PnLvlBody: case K::PnDec: pn(QTextListFormat::ListDecimal); break;
        case K::PnUcLtr: pn(QTextListFormat::ListUpperAlpha); break;
        case K::PnLcLtr: pn(QTextListFormat::ListLowerAlpha); break;
        case K::PnUcRm: pn(QTextListFormat::ListUpperRoman); break;
        case K::PnLcRm: pn(QTextListFormat::ListLowerRoman); break;
        }
    }

    void pn(QTextListFormat::Style style)
    {
        if (g().dest == Dest::Pn && pnTarget < stack.size())
            stack[pnTarget].para.pn = static_cast<int>(style);
    }

    void endFontEntry()
    {
        if (fontEntry != INT_MIN) {
            flush();
            auto it = fonts.find(fontEntry);
            if (it != fonts.end() && it->second.name.isEmpty())
                it->second.name = fontName.trimmed();
        }
        fontName.clear();
        fontEntry = INT_MIN;
    }

    void parseLevelText()
    {
        flush();
        const QString t = levelText;
        if (t.isEmpty())
            return;
        const int len = qMin<int>(t.at(0).unicode(), static_cast<int>(t.size()) - 1);
        QString body = t.mid(1, qMax(0, len));
        if (body.endsWith(QLatin1Char(';')))
            body.chop(1);
        qsizetype first = -1, last = -1;
        for (qsizetype i = 0; i < body.size(); ++i) {
            if (body[i].unicode() < 10) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        if (first < 0) {
            curLevel.bullet = body;
            return;
        }
        curLevel.prefix = body.left(first);
        curLevel.suffix = body.mid(last + 1);
    }

    // ---- paragraphs and tables --------------------------------------------------------

    void paragraphEnd()
    {
        if (g().dest != Dest::Normal)
            return;
        if (g().para.intbl) {
            endParagraphInto(curCell);
        } else {
            closeTable();
            finishPara(true);
            items.emplace_back(std::move(cur));
            cur = Para();
        }
    }

    void finishPara(bool ended)
    {
        cur.props = g().para;
        cur.ended = ended;
        cur.pageBreak = cur.props.pagebb || pendingPageBreak;
        pendingPageBreak = false;
    }

    void endParagraphInto(Cell &cell)
    {
        finishPara(true);
        cell.paras.push_back(std::move(cur));
        cur = Para();
    }

    void cellEnd()
    {
        if (g().dest != Dest::Normal)
            return;
        endParagraphInto(curCell);
        rowCells.push_back(std::move(curCell));
        curCell = Cell();
    }

    void rowEnd()
    {
        if (g().dest != Dest::Normal)
            return;
        if (!cur.runs.empty())
            endParagraphInto(curCell);
        if (!curCell.empty()) {
            rowCells.push_back(std::move(curCell));
            curCell = Cell();
        }
        if (!rowCells.empty()) {
            table.rows.push_back(Row{std::move(rowCells), rowDef});
            rowCells.clear();
        }
    }

    void closeTable()
    {
        if (!curCell.empty()) {
            rowCells.push_back(std::move(curCell));
            curCell = Cell();
        }
        if (!rowCells.empty()) {
            table.rows.push_back(Row{std::move(rowCells), rowDef});
            rowCells.clear();
        }
        if (!table.rows.empty()) {
            items.emplace_back(std::move(table));
            table = Table();
        }
    }

    void finish()
    {
        if (stack.empty())
            stack.emplace_back();
        g().dest = Dest::Normal;
        if (!cur.runs.empty()) {
            if (g().para.intbl) {
                endParagraphInto(curCell);
            } else {
                closeTable();
                finishPara(false);
                items.emplace_back(std::move(cur));
                cur = Para();
            }
        }
        closeTable();
    }

    void finishPicture()
    {
        PictState pic = std::move(pict);
        pict = PictState();
        if (pictDepth < 1 || pictDepth > stack.size() - 1)
            return;
        const Dest outer = stack[pictDepth - 1].dest;
        if (outer != Dest::Normal && outer != Dest::Container)
            return;
        if (pic.type < 1 || pic.type > 3 || pic.data.isEmpty())
            return;
        QByteArray bytes = pic.type == 3 ? dibToBmp(pic.data) : pic.data;
        if (bytes.isEmpty())
            return;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize natural = reader.size();
        if (!natural.isValid() || natural.isEmpty() || natural.width() > 30000 || natural.height() > 30000
            || static_cast<qint64>(natural.width()) * natural.height() > kMaxPicturePixels)
            return;
        double w = pic.goalw > 0 ? pic.goalw / kTwipsPerPx : natural.width();
        double h = pic.goalh > 0 ? pic.goalh / kTwipsPerPx : natural.height();
        w = w * pic.scalex / 100.0;
        h = h * pic.scaley / 100.0;
        const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(20);
        Run run;
        run.text = QString(QChar(QChar::ObjectReplacementCharacter));
        run.imageBytes = bytes;
        run.imageName = QStringLiteral("rtfimg:") + QString::fromLatin1(hash);
        QTextImageFormat f;
        f.setName(run.imageName);
        f.setWidth(qBound(1.0, std::round(w * 100) / 100, 20000.0));
        f.setHeight(qBound(1.0, std::round(h * 100) / 100, 20000.0));
        run.format = f;
        // Pictures land in the paragraph being read.
        cur.runs.push_back(std::move(run));
    }

    // ---- emitting ---------------------------------------------------------------------

    struct Emitter
    {
        Impl &r;
        QTextDocument *doc;
        QSet<QString> images;
        using ListKey = std::tuple<int, int, int>;

        QTextBlockFormat blockFormat(const Para &para, int listIndent) const
        {
            const ParaProps &pp = para.props;
            QTextBlockFormat bf;
            switch (pp.align) {
            case 1: bf.setAlignment(Qt::AlignHCenter); break;
            case 2: bf.setAlignment(Qt::AlignRight); break;
            case 3: bf.setAlignment(Qt::AlignJustify); break;
            default: bf.setAlignment(Qt::AlignLeft); break;
            }
            double left = pp.li / kTwipsPerPx;
            double first = pp.fi / kTwipsPerPx;
            if (listIndent > 0) {
                left -= listIndent * doc->indentWidth();
                if (left < 20)
                    left = 0;
                first = 0;
            }
            if (left != 0)
                bf.setLeftMargin(left);
            if (pp.ri)
                bf.setRightMargin(pp.ri / kTwipsPerPx);
            if (first != 0)
                bf.setTextIndent(first);
            if (pp.sb)
                bf.setTopMargin(pp.sb / kTwipsPerPx);
            if (pp.sa)
                bf.setBottomMargin(pp.sa / kTwipsPerPx);
            if (pp.sl != 0) {
                if (pp.slmult)
                    bf.setLineHeight(qBound(10.0, std::round(std::abs(pp.sl) * 100.0 / 240.0), 1000.0),
                                     QTextBlockFormat::ProportionalHeight);
                else if (pp.sl > 0)
                    bf.setLineHeight(pp.sl / kTwipsPerPx, QTextBlockFormat::MinimumHeight);
                else
                    bf.setLineHeight(-pp.sl / kTwipsPerPx, QTextBlockFormat::FixedHeight);
            }
            if (pp.cbpat > 0 && pp.cbpat < static_cast<int>(r.colors.size()) && r.colors[static_cast<size_t>(pp.cbpat)].isValid())
                bf.setBackground(r.colors[static_cast<size_t>(pp.cbpat)]);
            if (para.pageBreak)
                bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            if (pp.hr && para.runs.empty())
                bf.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
            return bf;
        }

        bool listOf(const Para &para, ListKey *key, QTextListFormat *format) const
        {
            const ParaProps &pp = para.props;
            if (pp.ls > 0) {
                QTextListFormat lf;
                lf.setStyle(QTextListFormat::ListDisc);
                const auto ov = r.overrides.find(pp.ls);
                if (ov != r.overrides.end()) {
                    const auto def = r.listDefs.find(ov->second);
                    if (def != r.listDefs.end() && !def->second.levels.empty()) {
                        const auto &levels = def->second.levels;
                        const ListLevelDef &lv = levels[static_cast<size_t>(qMin<int>(pp.ilvl, static_cast<int>(levels.size()) - 1))];
                        if (lv.nfc == 23 || lv.nfc == 255) {
                            lf.setStyle(bulletStyle(lv.bullet));
                        } else {
                            lf.setStyle(nfcStyle(lv.nfc));
                            lf.setNumberPrefix(lv.prefix);
                            lf.setNumberSuffix(lv.suffix);
                        }
                    }
                }
                lf.setIndent(pp.ilvl + 1);
                *key = {0, pp.ls, pp.ilvl};
                *format = lf;
                return true;
            }
            if (pp.pn != 0) {
                QTextListFormat lf;
                lf.setStyle(static_cast<QTextListFormat::Style>(pp.pn));
                lf.setIndent(1);
                *key = {1, pp.pn, 0};
                *format = lf;
                return true;
            }
            return false;
        }

        void runs(QTextCursor &c, const Para &para)
        {
            for (const Run &run : para.runs) {
                if (!run.imageBytes.isEmpty()) {
                    if (!images.contains(run.imageName)) {
                        doc->addResource(QTextDocument::ImageResource, QUrl(run.imageName), run.imageBytes);
                        images.insert(run.imageName);
                    }
                    c.insertText(run.text, run.format);
                } else {
                    c.insertText(run.text, run.format);
                }
            }
        }

        void applyBlock(QTextCursor &c, const Para &para, std::map<ListKey, QTextList *> &lists)
        {
            ListKey key;
            QTextListFormat lf;
            const bool inList = listOf(para, &key, &lf);
            c.setBlockFormat(blockFormat(para, inList ? lf.indent() : 0));
            if (inList) {
                auto it = lists.find(key);
                if (it != lists.end() && it->second)
                    it->second->add(c.block());
                else
                    lists[key] = c.createList(lf);
            }
        }

        void paragraphs(QTextCursor &c, const std::vector<Para> &paras, std::map<ListKey, QTextList *> &lists)
        {
            for (size_t i = 0; i < paras.size(); ++i) {
                if (i > 0)
                    c.insertBlock();
                runs(c, paras[i]);
                applyBlock(c, paras[i], lists);
            }
        }

        QTextFrameFormat::BorderStyle borderStyle(int s) const
        {
            return static_cast<QTextFrameFormat::BorderStyle>(s);
        }

        QColor color(int index, const QColor &fallback) const
        {
            if (index > 0 && index < static_cast<int>(r.colors.size()) && r.colors[static_cast<size_t>(index)].isValid())
                return r.colors[static_cast<size_t>(index)];
            return fallback;
        }

        struct Placed
        {
            const Cell *cell;
            CellDef def;
            int left, right;
            int col = 0, span = 1, rowSpan = 1;
            bool absorbed = false;
        };

        void emitTable(QTextCursor &c, const Table &t)
        {
            std::vector<std::vector<Placed>> rows;
            rows.reserve(t.rows.size());
            std::vector<int> edges;
            for (const Row &row : t.rows) {
                std::vector<Placed> placed;
                int prev = row.def.left;
                for (size_t i = 0; i < row.cells.size(); ++i) {
                    CellDef def = i < row.def.cells.size() ? row.def.cells[i] : CellDef();
                    if (i >= row.def.cells.size())
                        def.right = prev + 1440;
                    if (def.hmerge == 2 && !placed.empty()) {
                        placed.back().right = std::max(placed.back().right, def.right);
                        prev = placed.back().right;
                        continue;
                    }
                    const int right = std::max(def.right, prev + 15);
                    placed.push_back(Placed{&row.cells[i], def, prev, right});
                    prev = right;
                }
                for (const Placed &pl : placed) {
                    edges.push_back(pl.left);
                    edges.push_back(pl.right);
                }
                rows.push_back(std::move(placed));
            }
            std::sort(edges.begin(), edges.end());
            std::vector<int> grid;
            for (int e : edges) {
                if (grid.empty() || e - grid.back() > 20)
                    grid.push_back(e);
            }
            const int nrows = static_cast<int>(rows.size());
            int cols = static_cast<int>(grid.size()) - 1;
            const bool byPosition = cols >= 1 && cols <= kMaxColumns && static_cast<qint64>(cols) * nrows <= kMaxTableCells;
            if (byPosition) {
                auto indexOf = [&grid](int x) {
                    const auto it = std::lower_bound(grid.begin(), grid.end(), x - 20);
                    return static_cast<int>(std::min<std::ptrdiff_t>(it - grid.begin(), static_cast<std::ptrdiff_t>(grid.size()) - 1));
                };
                for (auto &row : rows) {
                    for (Placed &pl : row) {
                        pl.col = indexOf(pl.left);
                        pl.span = std::max(1, indexOf(pl.right) - pl.col);
                    }
                }
            } else {
                size_t widest = 1;
                for (const auto &row : rows)
                    widest = std::max(widest, row.size());
                cols = static_cast<int>(std::min<size_t>(widest, static_cast<size_t>(kMaxColumns)));
                if (static_cast<qint64>(cols) * nrows > kMaxTableCells)
                    cols = std::max(1, kMaxTableCells / std::max(1, nrows));
                for (auto &row : rows) {
                    for (size_t i = 0; i < row.size(); ++i) {
                        row[i].col = static_cast<int>(std::min<size_t>(i, static_cast<size_t>(cols - 1)));
                        row[i].span = 1;
                    }
                }
            }
            if (nrows <= 0 || cols <= 0 || static_cast<qint64>(cols) * nrows > kMaxTableCells)
                return;

            // Vertical merges: a first cell takes the rows below that continue it.
            for (int r = 0; r < nrows; ++r) {
                for (Placed &pl : rows[static_cast<size_t>(r)]) {
                    if (pl.def.vmerge != 1)
                        continue;
                    for (int below = r + 1; below < nrows; ++below) {
                        Placed *cont = nullptr;
                        for (Placed &other : rows[static_cast<size_t>(below)]) {
                            if (other.col == pl.col && other.def.vmerge == 2 && !other.absorbed)
                                cont = &other;
                        }
                        if (!cont)
                            break;
                        cont->absorbed = true;
                        ++pl.rowSpan;
                    }
                }
            }

            const RowDef &first = t.rows.front().def;
            QTextTableFormat tf;
            tf.setCellSpacing(0);
            tf.setBorderCollapse(true);
            const int pad = first.padL >= 0 ? first.padL : (first.gap >= 0 ? first.gap : 30);
            tf.setCellPadding(std::round(pad / kTwipsPerPx));
            const Border *border = nullptr;
            for (const auto &row : rows) {
                for (const Placed &pl : row) {
                    for (const Border &b : pl.def.border) {
                        if (b.style >= 0 && !border)
                            border = &b;
                    }
                }
            }
            if (!border) {
                for (const Border &b : first.border) {
                    if (b.style >= 0 && !border)
                        border = &b;
                }
            }
            if (border) {
                tf.setBorder(std::max(1.0, std::round(border->width / kTwipsPerPx)));
                tf.setBorderStyle(borderStyle(border->style));
                tf.setBorderBrush(color(border->color, Qt::black));
            } else {
                tf.setBorder(0);
                tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
            }
            if (first.align == 1)
                tf.setAlignment(Qt::AlignHCenter);
            else if (first.align == 2)
                tf.setAlignment(Qt::AlignRight);
            int headers = 0;
            while (headers < static_cast<int>(t.rows.size()) && t.rows[static_cast<size_t>(headers)].def.header)
                ++headers;
            if (headers > 0)
                tf.setHeaderRowCount(headers);
            if (first.fts == 2 && first.width > 0)
                tf.setWidth(QTextLength(QTextLength::PercentageLength, qMin(100.0, first.width / 50.0)));
            else if (first.fts == 3 && first.width > 0)
                tf.setWidth(QTextLength(QTextLength::FixedLength, first.width / kTwipsPerPx));
            QList<QTextLength> widths;
            if (byPosition) {
                for (int i = 0; i < cols; ++i)
                    widths.append(QTextLength(QTextLength::FixedLength, (grid[static_cast<size_t>(i) + 1] - grid[static_cast<size_t>(i)]) / kTwipsPerPx));
                for (const auto &row : rows) {
                    if (static_cast<int>(row.size()) != cols)
                        continue;
                    for (int i = 0; i < cols; ++i) {
                        const CellDef &def = row[static_cast<size_t>(i)].def;
                        if (def.fts == 2 && def.width > 0)
                            widths[i] = QTextLength(QTextLength::PercentageLength, def.width / 50.0);
                        else if (def.fts == 1)
                            widths[i] = QTextLength(QTextLength::VariableLength, 0);
                    }
                    break;
                }
                tf.setColumnWidthConstraints(widths);
            }

            QTextTable *tbl = c.insertTable(nrows, cols, tf);
            if (!tbl)
                return;
            std::vector<char> taken(static_cast<size_t>(nrows) * static_cast<size_t>(cols), 0);
            auto isFree = [&](int r0, int c0, int rs, int cs) {
                if (r0 + rs > nrows || c0 + cs > cols)
                    return false;
                for (int rr = r0; rr < r0 + rs; ++rr)
                    for (int cc = c0; cc < c0 + cs; ++cc)
                        if (taken[static_cast<size_t>(rr) * cols + cc])
                            return false;
                return true;
            };
            auto take = [&](int r0, int c0, int rs, int cs) {
                for (int rr = r0; rr < r0 + rs; ++rr)
                    for (int cc = c0; cc < c0 + cs; ++cc)
                        taken[static_cast<size_t>(rr) * cols + cc] = 1;
            };
            std::vector<std::pair<int, Placed *>> toFill;
            for (int r = 0; r < nrows; ++r) {
                for (Placed &pl : rows[static_cast<size_t>(r)]) {
                    if (pl.absorbed)
                        continue;
                    int span = std::min(pl.span, cols - pl.col);
                    int rowSpan = std::min(pl.rowSpan, nrows - r);
                    if (!isFree(r, pl.col, rowSpan, span)) {
                        span = rowSpan = 1;
                        if (!isFree(r, pl.col, 1, 1)) {
                            // Content of a cell that collides with another goes into that cell.
                            toFill.emplace_back(r, &pl);
                            continue;
                        }
                    }
                    take(r, pl.col, rowSpan, span);
                    if (span > 1 || rowSpan > 1)
                        tbl->mergeCells(r, pl.col, rowSpan, span);
                    toFill.emplace_back(r, &pl);
                }
            }
            QSet<int> filled;
            for (auto &[r, pl] : toFill) {
                QTextTableCell cell = tbl->cellAt(r, pl->col);
                if (!cell.isValid())
                    continue;
                QTextTableCellFormat cf = cell.format().toTableCellFormat();
                bool changed = false;
                if (pl->def.bg > 0) {
                    const QColor bg = color(pl->def.bg, QColor());
                    if (bg.isValid()) {
                        cf.setBackground(bg);
                        changed = true;
                    }
                }
                if (pl->def.valign == 1) {
                    cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                    changed = true;
                } else if (pl->def.valign == 2) {
                    cf.setVerticalAlignment(QTextCharFormat::AlignBottom);
                    changed = true;
                }
                if (changed)
                    cell.setFormat(cf);
                QTextCursor cc = cell.lastCursorPosition();
                const int key = cell.row() * cols + cell.column();
                std::map<ListKey, QTextList *> lists;
                if (filled.contains(key))
                    cc.insertBlock();
                filled.insert(key);
                paragraphs(cc, pl->cell->paras, lists);
            }
            c = tbl->lastCursorPosition();
            c.movePosition(QTextCursor::NextBlock);
        }

        void emitAll(QTextCursor &c)
        {
            std::map<ListKey, QTextList *> lists;
            bool needBlock = false;
            for (const Item &item : r.items) {
                if (const Para *para = std::get_if<Para>(&item)) {
                    const bool ownBlock = needBlock;
                    if (needBlock)
                        c.insertBlock();
                    runs(c, *para);
                    if (para->ended || ownBlock || !(para->props == ParaProps()))
                        applyBlock(c, *para, lists);
                    needBlock = para->ended;
                } else {
                    emitTable(c, std::get<Table>(item));
                    lists.clear();
                    needBlock = false;
                }
            }
        }
    };
};

RtfReader::RtfReader(const QByteArray &rtf)
    : d(std::make_unique<Impl>(rtf))
{
}

RtfReader::~RtfReader() = default;

bool RtfReader::read(QTextCursor &cursor)
{
    const QByteArray &data = d->data;
    qsizetype start = 0;
    if (data.startsWith("\xEF\xBB\xBF"))
        start = 3;
    while (start < data.size() && (data[start] == ' ' || data[start] == '\r' || data[start] == '\n' || data[start] == '\t'))
        ++start;
    if (data.mid(start, 5) != "{\\rtf")
        return false;
    QTextDocument *doc = cursor.document();
    if (!doc)
        return false;
    try {
        if (start > 0)
            d->data = data.mid(start);
        d->parse();
    } catch (const std::exception &) {
        // Out of memory and the like: keep what was read so far.
    }
    if (d->items.empty())
        return false;
    cursor.beginEditBlock();
    try {
        Impl::Emitter emitter{*d, doc, {}};
        emitter.emitAll(cursor);
    } catch (const std::exception &) {
    }
    cursor.endEditBlock();
    return true;
}

bool readRtf(const QByteArray &rtf, QTextCursor &cursor)
{
    return RtfReader(rtf).read(cursor);
}

} // namespace qm
