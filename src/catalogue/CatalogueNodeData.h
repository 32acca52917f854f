#pragma once

#include <QString>

#include <memory>

namespace qm {

// The record every node of the catalogue tree carries. The bookmark list and the search
// results point at the same record as the drug's node: they hold no copy, and a record
// outlives the node it was made for (a result may still point at it after a delete).
struct CatalogueNodeData {
    qint64 id = 0;
    // The node's name as kept in the record: at most 50 bytes of GBK (see catalogueName).
    QString name;
};

using CatalogueRecord = std::shared_ptr<CatalogueNodeData>;

// Names in node records are kept to 50 bytes of GBK (25 Chinese characters or 50 Latin
// letters), cut on a character boundary. Characters GBK cannot encode are kept as they are.
constexpr int catalogueNameBytes = 50;
QString catalogueName(const QString &name);

inline CatalogueRecord makeCatalogueRecord(qint64 id, const QString &name)
{
    return std::make_shared<CatalogueNodeData>(CatalogueNodeData{id, catalogueName(name)});
}

} // namespace qm
