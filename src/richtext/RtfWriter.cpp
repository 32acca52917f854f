#include "richtext/RtfWriter.h"

#include "richtext/RtfCodePages.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <cmath>
#include <vector>

namespace qm {

namespace {

constexpr double kTwipsPerPx = 15.0;
constexpr int kPaperWidth = 11906; // A4 in twips
constexpr int kPaperHeight = 16838;
constexpr int kMarginLR = 1800;
constexpr int kMarginTB = 1440;
constexpr int kTextWidth = kPaperWidth - 2 * kMarginLR;

int twips(double px)
{
    const double v = std::round(px * kTwipsPerPx);
    return static_cast<int>(qBound(-1.0e7, v, 1.0e7));
}

// Font families that carry Chinese (or other East Asian) glyphs: they are declared with
// the GB2312 charset so that Word picks them for Chinese text.
bool isCjkFamily(const QString &family)
{
    for (QChar c : family) {
        if (c.unicode() > 0xFF)
            return true;
    }
    static const char *const known[] = {
        "simsun",    "nsimsun",   "simhei",        "fangsong",       "kaiti",      "yahei",
        "dengxian",  "mingliu",   "noto sans cjk", "noto serif cjk", "source han", "wenquanyi",
        "ar pl",     "stsong",    "stheiti",       "stkaiti",        "stfangsong", "stxihei",
        "jhenghei",  "lisu",      "youyuan",       "hiragino",       "pingfang",   "droid sans fallback",
        "ms gothic", "ms mincho", "gulim",         "batang",         "malgun",
    };
    const QString lower = family.toLower();
    for (const char *k : known) {
        if (lower.contains(QLatin1String(k)))
            return true;
    }
    return false;
}

QString familyOf(const QTextCharFormat &format, const QString &fallback)
{
    const QVariant families = format.fontFamilies();
    if (families.isValid()) {
        const QStringList list = families.toStringList();
        if (!list.isEmpty() && !list.first().isEmpty())
            return list.first();
    }
    return fallback;
}

struct Picture {
    QByteArray bytes;
    const char *blip = "pngblip";
    QSize natural;
};

bool sniffPng(const QByteArray &b)
{
    return b.startsWith("\x89PNG\r\n\x1a\n");
}

bool sniffJpeg(const QByteArray &b)
{
    return b.size() > 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
           static_cast<unsigned char>(b[2]) == 0xFF;
}

QByteArray encodePng(const QImage &image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

Picture pictureOf(const QTextDocument &doc, const QString &name)
{
    Picture pic;
    const QVariant res = doc.resource(QTextDocument::ImageResource, QUrl(name));
    if (res.userType() == QMetaType::QByteArray) {
        const QByteArray bytes = res.toByteArray();
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        pic.natural = reader.size();
        if (sniffPng(bytes)) {
            pic.bytes = bytes;
        } else if (sniffJpeg(bytes)) {
            pic.bytes = bytes;
            pic.blip = "jpegblip";
        } else {
            const QImage image = QImage::fromData(bytes);
            if (!image.isNull()) {
                pic.bytes = encodePng(image);
                pic.natural = image.size();
            }
        }
    } else if (res.userType() == QMetaType::QImage || res.userType() == QMetaType::QPixmap) {
        const QImage image = res.userType() == QMetaType::QImage ? res.value<QImage>() : res.value<QPixmap>().toImage();
        if (!image.isNull()) {
            pic.bytes = encodePng(image);
            pic.natural = image.size();
        }
    }
    if (!pic.natural.isValid() || pic.natural.isEmpty())
        pic.bytes.clear();
    return pic;
}

const char *borderStyleWord(QTextFrameFormat::BorderStyle style)
{
    switch (style) {
    case QTextFrameFormat::BorderStyle_None:
        return nullptr;
    case QTextFrameFormat::BorderStyle_Dotted:
        return "\\brdrdot";
    case QTextFrameFormat::BorderStyle_Dashed:
        return "\\brdrdash";
    case QTextFrameFormat::BorderStyle_Double:
        return "\\brdrdb";
    case QTextFrameFormat::BorderStyle_DotDash:
        return "\\brdrdashd";
    case QTextFrameFormat::BorderStyle_DotDotDash:
        return "\\brdrdashdd";
    case QTextFrameFormat::BorderStyle_Groove:
        return "\\brdrengrave";
    case QTextFrameFormat::BorderStyle_Ridge:
        return "\\brdremboss";
    case QTextFrameFormat::BorderStyle_Inset:
        return "\\brdrinset";
    case QTextFrameFormat::BorderStyle_Outset:
        return "\\brdroutset";
    case QTextFrameFormat::BorderStyle_Solid:
    default:
        return "\\brdrs";
    }
}

} // namespace

struct RtfWriter::Impl {
    explicit Impl(const QTextDocument &document) : doc(document)
    {
        defaultFamily = doc.defaultFont().family();
        if (defaultFamily.isEmpty())
            defaultFamily = QStringLiteral("Times New Roman");
        defaultPt = doc.defaultFont().pointSizeF();
        if (defaultPt <= 0)
            defaultPt = doc.defaultFont().pixelSize() > 0 ? doc.defaultFont().pixelSize() * 0.75 : 12.0;
    }

    const QTextDocument &doc;
    QByteArray out;
    QString defaultFamily;
    qreal defaultPt = 12;

    QStringList fonts;
    QHash<QString, int> fontIndex;
    std::vector<bool> fontCjk;
    std::vector<QRgb> colors;
    QHash<QRgb, int> colorIndex;
    std::vector<const QTextList *> lists;
    QHash<const QTextList *, int> listIndex;

    QString openHref; // hyperlink field currently open in the paragraph
    int uc = 1;       // \uc value in force inside the current run group

    // ---- collecting ----------------------------------------------------------------

    int font(const QString &family)
    {
        const auto it = fontIndex.constFind(family);
        if (it != fontIndex.constEnd())
            return it.value();
        const int n = static_cast<int>(fonts.size());
        fonts.append(family);
        fontCjk.push_back(isCjkFamily(family));
        fontIndex.insert(family, n);
        return n;
    }

    int color(const QColor &c)
    {
        const QRgb rgb = c.rgb() | 0xFF000000u;
        const auto it = colorIndex.constFind(rgb);
        if (it != colorIndex.constEnd())
            return it.value();
        colors.push_back(rgb);
        const int n = static_cast<int>(colors.size()); // entry 0 is "auto"
        colorIndex.insert(rgb, n);
        return n;
    }

    static QColor brushColor(const QBrush &b) { return b.style() == Qt::NoBrush ? QColor() : b.color(); }

    void collectCharFormat(const QTextCharFormat &f)
    {
        font(familyOf(f, defaultFamily));
        if (const QColor c = brushColor(f.foreground()); c.isValid())
            color(c);
        if (const QColor c = brushColor(f.background()); c.isValid())
            color(c);
    }

    void collect()
    {
        font(defaultFamily);
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            if (const QColor c = brushColor(b.blockFormat().background()); c.isValid())
                color(c);
            collectCharFormat(b.charFormat());
            for (auto it = b.begin(); !it.atEnd(); ++it)
                collectCharFormat(it.fragment().charFormat());
            if (const QTextList *l = b.textList(); l && !listIndex.contains(l)) {
                lists.push_back(l);
                listIndex.insert(l, static_cast<int>(lists.size()));
            }
        }
        collectFrame(doc.rootFrame());
    }

    void collectFrame(QTextFrame *frame)
    {
        for (QTextFrame *child : frame->childFrames()) {
            if (auto *table = qobject_cast<QTextTable *>(child)) {
                const QTextTableFormat tf = table->format();
                if (tf.border() > 0)
                    color(brushColor(tf.borderBrush()).isValid() ? tf.borderBrush().color() : QColor(Qt::black));
                for (int r = 0; r < table->rows(); ++r) {
                    for (int c = 0; c < table->columns(); ++c) {
                        const QTextTableCell cell = table->cellAt(r, c);
                        if (const QColor bg = brushColor(cell.format().background()); bg.isValid())
                            color(bg);
                    }
                }
            }
            collectFrame(child);
        }
    }

    // ---- low-level output --------------------------------------------------------------

    void word(const char *w) { out.append(w); }
    void word(const char *w, int n)
    {
        out.append(w);
        out.append(QByteArray::number(n));
    }

    void hexByte(unsigned char b)
    {
        static const char digits[] = "0123456789abcdef";
        out.append("\\'");
        out.append(digits[b >> 4]);
        out.append(digits[b & 15]);
    }

    // Text with RTF escapes. Characters outside ASCII become \uN followed by their bytes
    // in the font's code page (GBK for Chinese fonts), so that both Unicode-aware and
    // older readers get them; \ucN is kept equal to the fallback's length.
    void text(QStringView s, bool cjkFont)
    {
        for (qsizetype i = 0; i < s.size(); ++i) {
            const char16_t c = s[i].unicode();
            if (c < 0x80) {
                switch (c) {
                case '\\':
                    out.append("\\\\");
                    break;
                case '{':
                    out.append("\\{");
                    break;
                case '}':
                    out.append("\\}");
                    break;
                case '\t':
                    out.append("\\tab ");
                    break;
                default:
                    if (c >= 0x20)
                        out.append(static_cast<char>(c));
                }
                continue;
            }
            if (c == 0x2028) {
                out.append("\\line ");
                continue;
            }
            if (c == 0xFFFC || c == 0x2029)
                continue;
            char bytes[2];
            int n = 0;
            if (!cjkFont && c >= 0xA0 && c <= 0xFF) {
                bytes[0] = static_cast<char>(c);
                n = 1;
            } else if (c < 0xD800 || c >= 0xE000) {
                n = rtf::gbkBytes(c, bytes);
            }
            const int fallback = n == 0 ? 1 : n;
            if (fallback != uc) {
                word("\\uc", fallback);
                uc = fallback;
            }
            word("\\u", c > 0x7FFF ? static_cast<int>(c) - 0x10000 : static_cast<int>(c));
            if (n == 0) {
                out.append('?');
            } else {
                for (int k = 0; k < n; ++k)
                    hexByte(static_cast<unsigned char>(bytes[k]));
            }
        }
    }

    // ---- header ------------------------------------------------------------------------

    QByteArray headerBytes()
    {
        QByteArray saved;
        saved.swap(out);
        out.reserve(4096);
        out.append("{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052\\uc1\n{\\fonttbl");
        for (int i = 0; i < fonts.size(); ++i) {
            word("{\\f", i);
            out.append(fontCjk[static_cast<size_t>(i)] ? "\\fnil\\fcharset134 " : "\\fnil\\fcharset0 ");
            uc = 1;
            text(fonts[i], true);
            out.append(";}");
        }
        out.append("}\n{\\colortbl;");
        for (QRgb rgb : colors) {
            word("\\red", qRed(rgb));
            word("\\green", qGreen(rgb));
            word("\\blue", qBlue(rgb));
            out.append(';');
        }
        out.append("}\n");
        if (!lists.empty()) {
            out.append("{\\*\\listtable");
            for (size_t i = 0; i < lists.size(); ++i)
                listDefinition(*lists[i], static_cast<int>(i) + 1);
            out.append("}\n{\\*\\listoverridetable");
            for (size_t i = 0; i < lists.size(); ++i) {
                const int id = static_cast<int>(i) + 1;
                word("{\\listoverride\\listid", id);
                word("\\listoverridecount0\\ls", id);
                out.append('}');
            }
            out.append("}\n");
        }
        out.append("{\\*\\generator Quilmedo;}\n");
        word("\\paperw", kPaperWidth);
        word("\\paperh", kPaperHeight);
        word("\\margl", kMarginLR);
        word("\\margr", kMarginLR);
        word("\\margt", kMarginTB);
        word("\\margb", kMarginTB);
        out.append("\\viewkind4\n");
        saved.swap(out);
        return saved;
    }

    void listDefinition(const QTextList &list, int id)
    {
        const QTextListFormat f = list.format();
        int nfc = 23;
        QString bullet;
        switch (f.style()) {
        case QTextListFormat::ListDecimal:
            nfc = 0;
            break;
        case QTextListFormat::ListUpperRoman:
            nfc = 1;
            break;
        case QTextListFormat::ListLowerRoman:
            nfc = 2;
            break;
        case QTextListFormat::ListUpperAlpha:
            nfc = 3;
            break;
        case QTextListFormat::ListLowerAlpha:
            nfc = 4;
            break;
        case QTextListFormat::ListCircle:
            bullet = QString(QChar(0x25E6));
            break;
        case QTextListFormat::ListSquare:
            bullet = QString(QChar(0x25AA));
            break;
        default:
            bullet = QString(QChar(0x2022));
            break;
        }
        word("{\\list\\listtemplateid", 1000 + id);
        for (int level = 0; level < 9; ++level) {
            word("{\\listlevel\\levelnfc", nfc);
            word("\\levelnfcn", nfc);
            out.append("\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1{\\leveltext");
            uc = 1;
            if (nfc == 23) {
                hexByte(1);
                text(bullet, false);
                out.append(";}{\\levelnumbers;}");
            } else {
                const QString prefix = f.numberPrefix();
                const QString suffix = f.numberSuffix();
                hexByte(static_cast<unsigned char>(qMin(255, static_cast<int>(prefix.size() + suffix.size() + 1))));
                text(prefix, false);
                hexByte(static_cast<unsigned char>(level));
                text(suffix, false);
                out.append(";}{\\levelnumbers");
                hexByte(static_cast<unsigned char>(qMin(255, static_cast<int>(prefix.size() + 1))));
                out.append(";}");
            }
            word("\\fi", -360);
            word("\\li", (level + 1) * 720);
            out.append('}');
        }
        word("{\\listname ;}\\listid", id);
        out.append("}\n");
    }

    // ---- body --------------------------------------------------------------------------

    void frame(QTextFrame *f)
    {
        for (auto it = f->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *child = it.currentFrame()) {
                if (auto *table = qobject_cast<QTextTable *>(child))
                    writeTable(table);
                else
                    frame(child);
            } else {
                writeBlock(it.currentBlock(), false);
                out.append("\\par\n");
            }
        }
    }

    void paragraphProperties(const QTextBlock &block, bool inTable)
    {
        const QTextBlockFormat bf = block.blockFormat();
        out.append("\\pard\\plain");
        if (inTable)
            out.append("\\intbl");
        const QTextList *list = block.textList();
        int listIndent = 0;
        if (list) {
            listIndent = qMax(1, list->format().indent());
            word("\\ls", listIndex.value(list, 1));
            word("\\ilvl", qBound(0, listIndent - 1, 8));
        }
        switch (bf.alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignRight:
            out.append("\\qr");
            break;
        case Qt::AlignHCenter:
            out.append("\\qc");
            break;
        case Qt::AlignJustify:
            out.append("\\qj");
            break;
        default:
            out.append("\\ql");
            break;
        }
        const double indentPx = (bf.indent() + listIndent) * doc.indentWidth();
        if (const int li = twips(bf.leftMargin() + indentPx))
            word("\\li", li);
        if (const int ri = twips(bf.rightMargin()))
            word("\\ri", ri);
        int fi = twips(bf.textIndent());
        if (list && fi == 0)
            fi = -360;
        if (fi)
            word("\\fi", fi);
        if (const int sb = twips(bf.topMargin()))
            word("\\sb", sb);
        if (const int sa = twips(bf.bottomMargin()))
            word("\\sa", sa);
        switch (bf.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            word("\\sl", static_cast<int>(std::lround(bf.lineHeight() * 240.0 / 100.0)));
            out.append("\\slmult1");
            break;
        case QTextBlockFormat::FixedHeight:
            word("\\sl", -twips(bf.lineHeight()));
            out.append("\\slmult0");
            break;
        case QTextBlockFormat::MinimumHeight:
            word("\\sl", twips(bf.lineHeight()));
            out.append("\\slmult0");
            break;
        default:
            break;
        }
        if (const QColor bg = brushColor(bf.background()); bg.isValid())
            word("\\cbpat", color(bg));
        if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            out.append("\\pagebb");
        if (bf.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            out.append("\\brdrb\\brdrs\\brdrw15\\brsp20");
        // Paragraph mark formatting: gives empty paragraphs their height in other readers.
        const QTextCharFormat cf = block.charFormat();
        word("\\f", font(familyOf(cf, defaultFamily)));
        word("\\fs", halfPoints(cf));
        out.append(' ');
    }

    int halfPoints(const QTextCharFormat &f) const
    {
        double pt = f.fontPointSize();
        if (pt <= 0 && f.hasProperty(QTextFormat::FontPixelSize))
            pt = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
        if (pt <= 0)
            pt = defaultPt;
        return qBound(2, static_cast<int>(std::lround(pt * 2)), 3276);
    }

    void charProperties(const QTextCharFormat &f)
    {
        const QFont def = doc.defaultFont();
        const int fontNo = font(familyOf(f, defaultFamily));
        // \dbch\af gives Chinese text the same font in readers that keep a separate
        // East Asian font (LibreOffice, Word).
        word("\\f", fontNo);
        word("\\dbch\\af", fontNo);
        out.append("\\loch");
        word("\\fs", halfPoints(f));
        const int weight = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : def.weight();
        if (weight >= QFont::DemiBold)
            out.append("\\b");
        if (f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : def.italic())
            out.append("\\i");
        switch (f.underlineStyle()) {
        case QTextCharFormat::NoUnderline:
            break;
        case QTextCharFormat::DashUnderline:
            out.append("\\uldash");
            break;
        case QTextCharFormat::DotLine:
            out.append("\\uld");
            break;
        case QTextCharFormat::DashDotLine:
            out.append("\\uldashd");
            break;
        case QTextCharFormat::DashDotDotLine:
            out.append("\\uldashdd");
            break;
        case QTextCharFormat::WaveUnderline:
            out.append("\\ulwave");
            break;
        default:
            out.append("\\ul");
            break;
        }
        if (f.fontStrikeOut())
            out.append("\\strike");
        if (const QColor c = brushColor(f.foreground()); c.isValid())
            word("\\cf", color(c));
        if (const QColor c = brushColor(f.background()); c.isValid()) {
            const int n = color(c);
            word("\\chshdng0\\chcbpat", n);
            word("\\highlight", n);
        }
        switch (f.verticalAlignment()) {
        case QTextCharFormat::AlignSuperScript:
            out.append("\\super");
            break;
        case QTextCharFormat::AlignSubScript:
            out.append("\\sub");
            break;
        default:
            break;
        }
        switch (f.fontCapitalization()) {
        case QFont::AllUppercase:
            out.append("\\caps");
            break;
        case QFont::SmallCaps:
            out.append("\\scaps");
            break;
        default:
            break;
        }
        out.append(' ');
        currentCjk = fontCjk[static_cast<size_t>(fontNo)];
    }
    bool currentCjk = false;

    void closeLink()
    {
        if (!openHref.isEmpty()) {
            out.append("}}}");
            openHref.clear();
        }
    }

    void openLink(const QString &href)
    {
        out.append("{\\field{\\*\\fldinst{HYPERLINK \"");
        // Quotes and backslashes would need field escapes that not every reader
        // undoes; in a link they can be percent-encoded instead.
        QString escaped = href;
        escaped.replace(QLatin1Char('"'), QLatin1String("%22"));
        escaped.replace(QLatin1Char('\\'), QLatin1String("%5C"));
        uc = 1;
        text(escaped, false);
        out.append("\"}}{\\fldrslt{");
        openHref = href;
    }

    void writeBlock(const QTextBlock &block, bool inTable)
    {
        paragraphProperties(block, inTable);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat cf = frag.charFormat();
            const QString href = cf.isAnchor() ? cf.anchorHref() : QString();
            if (href != openHref) {
                closeLink();
                if (!href.isEmpty())
                    openLink(href);
            }
            if (cf.isImageFormat()) {
                const QTextImageFormat imf = cf.toImageFormat();
                const QString t = frag.text();
                for (QChar ch : t) {
                    if (ch.unicode() == 0xFFFC)
                        writePicture(imf);
                }
                continue;
            }
            out.append('{');
            uc = 1;
            charProperties(cf);
            text(frag.text(), currentCjk);
            out.append('}');
        }
        closeLink();
    }

    void writePicture(const QTextImageFormat &f)
    {
        const Picture pic = pictureOf(doc, f.name());
        if (pic.bytes.isEmpty())
            return;
        double w = f.width();
        double h = f.height();
        if (w <= 0 && h <= 0) {
            w = pic.natural.width();
            h = pic.natural.height();
        } else if (w <= 0) {
            w = pic.natural.width() * h / pic.natural.height();
        } else if (h <= 0) {
            h = pic.natural.height() * w / pic.natural.width();
        }
        out.append("{\\pict");
        word("\\picw", pic.natural.width());
        word("\\pich", pic.natural.height());
        word("\\picwgoal", twips(w));
        word("\\pichgoal", twips(h));
        out.append('\\');
        out.append(pic.blip);
        out.append('\n');
        static const char digits[] = "0123456789abcdef";
        const qsizetype start = out.size();
        const qsizetype n = pic.bytes.size();
        out.resize(start + n * 2 + n / 64 + 1);
        char *p = out.data() + start;
        const auto *src = reinterpret_cast<const unsigned char *>(pic.bytes.constData());
        for (qsizetype i = 0; i < n; ++i) {
            *p++ = digits[src[i] >> 4];
            *p++ = digits[src[i] & 15];
            if ((i & 63) == 63)
                *p++ = '\n';
        }
        out.resize(p - out.data());
        out.append("}");
    }

    // Blocks of a table cell, nested tables flattened into paragraphs of the cell.
    static void cellBlocks(QTextFrame::iterator it, std::vector<QTextBlock> &blocks)
    {
        for (; !it.atEnd(); ++it) {
            if (QTextFrame *child = it.currentFrame()) {
                if (auto *inner = qobject_cast<QTextTable *>(child)) {
                    for (int r = 0; r < inner->rows(); ++r) {
                        for (int c = 0; c < inner->columns(); ++c) {
                            const QTextTableCell cell = inner->cellAt(r, c);
                            if (cell.row() == r && cell.column() == c)
                                cellBlocks(cell.begin(), blocks);
                        }
                    }
                } else {
                    cellBlocks(child->begin(), blocks);
                }
            } else {
                blocks.push_back(it.currentBlock());
            }
        }
    }

    void writeTable(QTextTable *table)
    {
        const QTextTableFormat tf = table->format();
        const int rows = table->rows();
        const int cols = table->columns();
        if (rows <= 0 || cols <= 0)
            return;

        // Column widths in twips.
        QList<QTextLength> constraints = tf.columnWidthConstraints();
        constraints.resize(cols);
        const QTextLength tw = tf.width();
        int total = kTextWidth;
        if (tw.type() == QTextLength::PercentageLength)
            total = static_cast<int>(kTextWidth * tw.rawValue() / 100.0);
        else if (tw.type() == QTextLength::FixedLength)
            total = twips(tw.rawValue());
        std::vector<int> widths(static_cast<size_t>(cols), 0);
        int used = 0;
        int variable = 0;
        for (int c = 0; c < cols; ++c) {
            const QTextLength &l = constraints[c];
            if (l.type() == QTextLength::FixedLength)
                widths[static_cast<size_t>(c)] = twips(l.rawValue());
            else if (l.type() == QTextLength::PercentageLength)
                widths[static_cast<size_t>(c)] = static_cast<int>(total * l.rawValue() / 100.0);
            else
                ++variable;
            used += widths[static_cast<size_t>(c)];
        }
        if (variable > 0) {
            const int share = qMax(300, (total - used) / variable);
            for (int c = 0; c < cols; ++c) {
                if (constraints[c].type() == QTextLength::VariableLength)
                    widths[static_cast<size_t>(c)] = share;
            }
        }
        for (int &w : widths)
            w = qMax(w, 30);

        const double borderPx = tf.border();
        const char *style = borderPx > 0 ? borderStyleWord(tf.borderStyle()) : nullptr;
        QByteArray borderWords;
        if (style) {
            const QColor bc = brushColor(tf.borderBrush()).isValid() ? tf.borderBrush().color() : QColor(Qt::black);
            borderWords = QByteArray(style) + "\\brdrw" + QByteArray::number(qBound(1, twips(borderPx), 255)) +
                          "\\brdrcf" + QByteArray::number(color(bc));
        }
        const int pad = twips(tf.cellPadding());

        for (int r = 0; r < rows; ++r) {
            out.append("\\trowd");
            word("\\trgaph", pad);
            out.append("\\trleft0");
            switch (tf.alignment() & Qt::AlignHorizontal_Mask) {
            case Qt::AlignHCenter:
                out.append("\\trqc");
                break;
            case Qt::AlignRight:
                out.append("\\trqr");
                break;
            default:
                out.append("\\trql");
                break;
            }
            if (r < tf.headerRowCount())
                out.append("\\trhdr");
            for (const char *side : {"l", "r", "t", "b"}) {
                out.append("\\trpadd").append(side);
                out.append(QByteArray::number(pad));
                out.append("\\trpaddf").append(side).append('3');
            }
            if (tw.type() == QTextLength::PercentageLength)
                word("\\trftsWidth2\\trwWidth", static_cast<int>(tw.rawValue() * 50));
            else if (tw.type() == QTextLength::FixedLength)
                word("\\trftsWidth3\\trwWidth", twips(tw.rawValue()));
            out.append('\n');

            // Cell definitions: one per cell starting in this row or covering it from above.
            std::vector<QTextTableCell> cellSlots;
            int right = 0;
            for (int c = 0; c < cols;) {
                const QTextTableCell cell = table->cellAt(r, c);
                const int span = qMax(1, cell.columnSpan());
                int width = 0;
                bool allPercent = true;
                bool allFixed = true;
                double percent = 0;
                for (int k = c; k < qMin(cols, c + span); ++k) {
                    width += widths[static_cast<size_t>(k)];
                    allPercent = allPercent && constraints[k].type() == QTextLength::PercentageLength;
                    allFixed = allFixed && constraints[k].type() == QTextLength::FixedLength;
                    percent += constraints[k].rawValue();
                }
                right += width;
                if (cell.rowSpan() > 1 || cell.row() != r)
                    out.append(cell.row() == r ? "\\clvmgf" : "\\clvmrg");
                const QTextTableCellFormat cf = cell.format().toTableCellFormat();
                switch (cf.verticalAlignment()) {
                case QTextCharFormat::AlignMiddle:
                    out.append("\\clvertalc");
                    break;
                case QTextCharFormat::AlignBottom:
                    out.append("\\clvertalb");
                    break;
                default:
                    out.append("\\clvertalt");
                    break;
                }
                if (!borderWords.isEmpty()) {
                    for (const char *side : {"t", "l", "b", "r"}) {
                        out.append("\\clbrdr").append(side);
                        out.append(borderWords);
                    }
                }
                if (const QColor bg = brushColor(cf.background()); bg.isValid())
                    word("\\clcbpat", color(bg));
                if (allPercent)
                    word("\\clftsWidth2\\clwWidth", static_cast<int>(percent * 50));
                else if (allFixed)
                    word("\\clftsWidth3\\clwWidth", width);
                else
                    out.append("\\clftsWidth1");
                word("\\cellx", right);
                out.append('\n');
                cellSlots.push_back(cell);
                c += span;
            }

            for (const QTextTableCell &cell : cellSlots) {
                if (cell.row() != r) {
                    out.append("\\pard\\plain\\intbl\\cell\n");
                    continue;
                }
                std::vector<QTextBlock> blocks;
                cellBlocks(cell.begin(), blocks);
                if (blocks.empty()) {
                    out.append("\\pard\\plain\\intbl\\cell\n");
                    continue;
                }
                for (size_t i = 0; i < blocks.size(); ++i) {
                    writeBlock(blocks[i], true);
                    out.append(i + 1 < blocks.size() ? "\\par\n" : "\\cell\n");
                }
            }
            out.append("\\row\n");
        }
    }

    QByteArray write()
    {
        collect();
        out.reserve(static_cast<qsizetype>(doc.characterCount()) * 4 + 4096);
        frame(doc.rootFrame());
        out.append("}\n");
        // The tables are written last, once every font and colour has been seen.
        QByteArray result = headerBytes();
        result.append(out);
        return result;
    }
};

RtfWriter::RtfWriter(const QTextDocument &document) : d(std::make_unique<Impl>(document))
{
}

RtfWriter::~RtfWriter() = default;

QByteArray RtfWriter::write()
{
    d->out.clear();
    return d->write();
}

QByteArray writeRtf(const QTextDocument &document)
{
    return RtfWriter(document).write();
}

} // namespace qm
