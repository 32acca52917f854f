#pragma once

#include <QStyledItemDelegate>

namespace qm {

// Paints a result's piece of text with its matches marked (bold, on the highlight
// colour). The item's text stays plain, for screen readers and copying; the marks are
// kept in the item's data under markRole as a list of QPoint(start, length).
class SnippetDelegate : public QStyledItemDelegate {
public:
    static constexpr int markRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace qm
