#include "prescriptions/ui/PrescriptionListModel.h"

PrescriptionListModel::PrescriptionListModel(QObject *parent)
    : QAbstractTableModel(parent), m_icon(QStringLiteral(":/prescriptions/icons/template.svg"))
{
}

void PrescriptionListModel::setItems(QList<Item> items)
{
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

void PrescriptionListModel::removeItem(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.removeAt(row);
    endRemoveRows();
}

int PrescriptionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

int PrescriptionListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PrescriptionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const Item &it = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? it.name : it.diagnosis;
    case Qt::DecorationRole:
        return index.column() == 0 ? QVariant(m_icon) : QVariant();
    case IdRole:
        return it.id;
    default:
        return {};
    }
}

QVariant PrescriptionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("名称") : QStringLiteral("诊断");
}
