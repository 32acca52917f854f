#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>

// The rows of the template list: name and diagnosis, each row carrying its mycf id.
// A plain table model, so tens of thousands of templates fill the list at once.
class PrescriptionListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Item {
        qint64 id = 0;
        QString name;
        QString diagnosis;
    };
    // Role of column 0 that carries the row's id.
    static constexpr int IdRole = Qt::UserRole + 1;

    explicit PrescriptionListModel(QObject *parent = nullptr);

    void setItems(QList<Item> items);
    void clear() { setItems({}); }
    void removeItem(int row);
    const Item &item(int row) const { return m_items.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Item> m_items;
    QIcon m_icon;
};
