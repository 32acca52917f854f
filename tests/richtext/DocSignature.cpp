#include "richtext/DocSignature.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace {

QString num(double v)
{
    return QString::number(std::round(v * 2) / 2);
}

QString colorName(const QBrush &b)
{
    return b.style() == Qt::NoBrush ? QStringLiteral("-") : b.color().name();
}

QString charAttrs(const QTextDocument &doc, const QTextCharFormat &f)
{
    const QFont def = doc.defaultFont();
    QString family = def.family();
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        family = families.first();
    const double pt = f.fontPointSize() > 0 ? f.fontPointSize() : def.pointSizeF();
    const int weight = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : def.weight();
    QStringList a;
    a << family << num(pt);
    if (weight >= QFont::DemiBold)
        a << QStringLiteral("b");
    if (f.fontItalic())
        a << QStringLiteral("i");
    if (f.underlineStyle() != QTextCharFormat::NoUnderline)
        a << QStringLiteral("u%1").arg(f.underlineStyle());
    if (f.fontStrikeOut())
        a << QStringLiteral("s");
    if (f.foreground().style() != Qt::NoBrush)
        a << QStringLiteral("fg") + colorName(f.foreground());
    if (f.background().style() != Qt::NoBrush)
        a << QStringLiteral("bg") + colorName(f.background());
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        a << QStringLiteral("sup");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        a << QStringLiteral("sub");
    if (f.isAnchor() && !f.anchorHref().isEmpty())
        a << QStringLiteral("href=") + f.anchorHref();
    return a.join(QLatin1Char(','));
}

QString image(const QTextDocument &doc, const QTextImageFormat &f)
{
    const QVariant res = doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
    QImage img;
    if (res.userType() == QMetaType::QImage)
        img = res.value<QImage>();
    else
        img = QImage::fromData(res.toByteArray());
    img = img.convertToFormat(QImage::Format_ARGB32);
    const QByteArray pixels(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes());
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(pixels, QCryptographicHash::Md5).toHex().left(8));
    double w = f.width(), h = f.height();
    if (w <= 0 && h <= 0) {
        w = img.width();
        h = img.height();
    } else if (w <= 0) {
        w = img.width() * h / img.height();
    } else if (h <= 0) {
        h = img.height() * w / img.width();
    }
    return QStringLiteral("[img %1x%2 %3x%4 %5]").arg(num(w), num(h)).arg(img.width()).arg(img.height()).arg(hash);
}

QString block(const QTextDocument &doc, const QTextBlock &b)
{
    const QTextBlockFormat bf = b.blockFormat();
    QStringList p;
    const auto align = bf.alignment() & Qt::AlignHorizontal_Mask;
    p << (align == Qt::AlignHCenter   ? QStringLiteral("center")
          : align == Qt::AlignRight   ? QStringLiteral("right")
          : align == Qt::AlignJustify ? QStringLiteral("justify")
                                      : QStringLiteral("left"));
    double left = bf.leftMargin() + bf.indent() * doc.indentWidth();
    if (const QTextList *l = b.textList()) {
        const QTextListFormat lf = l->format();
        p << QStringLiteral("list%1/%2%3%4").arg(lf.style()).arg(lf.indent()).arg(lf.numberPrefix(), lf.numberSuffix());
    } else {
        if (bf.textIndent() != 0)
            p << QStringLiteral("fi") + num(bf.textIndent());
    }
    if (left != 0)
        p << QStringLiteral("li") + num(left);
    if (bf.rightMargin() != 0)
        p << QStringLiteral("ri") + num(bf.rightMargin());
    if (bf.topMargin() != 0)
        p << QStringLiteral("sb") + num(bf.topMargin());
    if (bf.bottomMargin() != 0)
        p << QStringLiteral("sa") + num(bf.bottomMargin());
    if (bf.lineHeightType() != QTextBlockFormat::SingleHeight)
        p << QStringLiteral("lh%1:%2").arg(bf.lineHeightType()).arg(num(bf.lineHeight()));
    if (bf.background().style() != Qt::NoBrush)
        p << QStringLiteral("bg") + colorName(bf.background());
    if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        p << QStringLiteral("pagebreak");
    if (bf.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        p << QStringLiteral("hr");
    QString out = QStringLiteral("P(") + p.join(QLatin1Char(',')) + QStringLiteral(")");
    QString lastAttrs;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const QTextCharFormat cf = frag.charFormat();
        if (cf.isImageFormat()) {
            for (int i = 0; i < frag.length(); ++i)
                out += image(doc, cf.toImageFormat());
            lastAttrs.clear();
            continue;
        }
        const QString attrs = charAttrs(doc, cf);
        if (attrs != lastAttrs)
            out += QStringLiteral("{") + attrs + QStringLiteral("}");
        lastAttrs = attrs;
        out += frag.text();
    }
    return out + QLatin1Char('\n');
}

QString frame(const QTextDocument &doc, QTextFrame *f)
{
    QString out;
    for (auto it = f->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            auto *t = qobject_cast<QTextTable *>(child);
            if (!t) {
                out += frame(doc, child);
                continue;
            }
            const QTextTableFormat tf = t->format();
            QStringList cw;
            for (const QTextLength &l : tf.columnWidthConstraints())
                cw << QStringLiteral("%1:%2").arg(l.type()).arg(num(l.rawValue()));
            out += QStringLiteral("T(%1x%2,border%3/%4/%5,pad%6,width%7:%8,align%9,hdr%10,cols[%11])\n")
                       .arg(t->rows())
                       .arg(t->columns())
                       .arg(num(tf.border()))
                       .arg(tf.border() > 0 ? int(tf.borderStyle()) : 0)
                       .arg(tf.border() > 0 ? colorName(tf.borderBrush()) : QStringLiteral("-"))
                       .arg(num(tf.cellPadding()))
                       .arg(tf.width().type())
                       .arg(num(tf.width().rawValue()))
                       .arg(int(tf.alignment() & Qt::AlignHorizontal_Mask))
                       .arg(tf.headerRowCount())
                       .arg(cw.join(QLatin1Char(' ')));
            for (int r = 0; r < t->rows(); ++r) {
                for (int c = 0; c < t->columns(); ++c) {
                    const QTextTableCell cell = t->cellAt(r, c);
                    if (cell.row() != r || cell.column() != c)
                        continue;
                    const QTextTableCellFormat cf = cell.format().toTableCellFormat();
                    out += QStringLiteral("C(%1,%2,%3x%4,bg%5,va%6)\n")
                               .arg(r)
                               .arg(c)
                               .arg(cell.rowSpan())
                               .arg(cell.columnSpan())
                               .arg(colorName(cf.background()))
                               .arg(int(cf.verticalAlignment()));
                    for (auto ci = cell.begin(); !ci.atEnd(); ++ci) {
                        if (!ci.currentFrame())
                            out += QStringLiteral("  ") + block(doc, ci.currentBlock());
                    }
                }
            }
            out += QStringLiteral("/T\n");
            continue;
        }
        out += block(doc, it.currentBlock());
    }
    return out;
}

} // namespace

QString DocSignature::of(const QTextDocument &document)
{
    return frame(document, document.rootFrame());
}
