#include "search/ui/SnippetDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace qm {

void SnippetDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariantList marks = index.data(markRole).toList();
    if (marks.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    const QString text = plain.text;
    plain.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &plain, widget).adjusted(2, 0, -2, 0);
    const bool selected = option.state & QStyle::State_Selected;
    QList<QTextLayout::FormatRange> ranges;
    for (const QVariant &mark : marks) {
        const QPoint p = mark.toPoint();
        QTextLayout::FormatRange range;
        range.start = p.x();
        range.length = p.y();
        range.format.setFontWeight(QFont::Bold);
        if (!selected)
            range.format.setBackground(option.palette.color(QPalette::Highlight).lighter(170));
        ranges << range;
    }
    QTextLayout layout(option.fontMetrics.elidedText(text, Qt::ElideRight, area.width() * 4), plain.font);
    layout.setFormats(ranges);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(area.width());
    layout.endLayout();
    painter->save();
    painter->setClipRect(area);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const qreal y = area.top() + (area.height() - (line.isValid() ? line.height() : 0)) / 2;
    layout.draw(painter, QPointF(area.left(), y));
    painter->restore();
}

} // namespace qm
