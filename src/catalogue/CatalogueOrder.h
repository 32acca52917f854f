#pragma once

#include <QCollator>
#include <QString>

namespace qm {

// The order of the catalogue's siblings: directories (CatalogueFolder::isDirectory) first, drugs
// after them, and within each group the names by the Chinese locale's collation
// (pinyin order for Chinese characters), ignoring case, so names that differ only in
// the case of their letters compare equal.
class CatalogueOrder {
public:
    CatalogueOrder();

    // Negative when a comes first, 0 when they tie, positive when b comes first.
    int compare(int folderA, const QString &textA, int folderB, const QString &textB) const;
    const QCollator &collator() const { return m_collator; }

private:
    QCollator m_collator;
};

} // namespace qm
