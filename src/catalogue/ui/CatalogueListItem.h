#pragma once

#include "catalogue/CatalogueNodeData.h"

#include <QListWidgetItem>

namespace qm {

// An entry of the bookmark list or of the search results: a text and the record of the
// drug's node in the catalogue tree (the same record, not a copy).
class CatalogueListItem : public QListWidgetItem {
public:
    static constexpr int itemType = QListWidgetItem::UserType + 1;

    CatalogueListItem(CatalogueRecord entryRecord, const QString &text)
        : QListWidgetItem(text, nullptr, itemType), record(std::move(entryRecord))
    {
    }

    qint64 id() const { return record->id; }

    CatalogueRecord record;
};

} // namespace qm
