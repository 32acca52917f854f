#include "catalogue/CatalogueOrder.h"

#include "catalogue/CatalogueFolder.h"

#include <QLocale>

namespace qm {

CatalogueOrder::CatalogueOrder() : m_collator(QLocale(QLocale::Chinese, QLocale::China))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(false);
    m_collator.setIgnorePunctuation(false);
}

int CatalogueOrder::compare(int folderA, const QString &textA, int folderB, const QString &textB) const
{
    const bool dirA = CatalogueFolder::isDirectory(folderA);
    const bool dirB = CatalogueFolder::isDirectory(folderB);
    if (dirA != dirB)
        return dirA ? -1 : 1;
    return m_collator.compare(textA, textB);
}

} // namespace qm
