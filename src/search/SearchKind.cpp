#include "search/SearchKind.h"

namespace qm {

QString searchGroupTitle(SearchKind kind)
{
    switch (kind) {
    case SearchKind::WesternDrug:
    case SearchKind::PatentMedicine:
    case SearchKind::Herb:
        return QStringLiteral("药品字典");
    case SearchKind::CatalogueDrug:
        return QStringLiteral("常用药品");
    case SearchKind::Note:
        return QStringLiteral("用药笔记");
    case SearchKind::Prescription:
        return QStringLiteral("处方模版");
    }
    return {};
}

QString searchKindTitle(SearchKind kind)
{
    switch (kind) {
    case SearchKind::WesternDrug:
        return QStringLiteral("化学药品");
    case SearchKind::PatentMedicine:
        return QStringLiteral("中成药");
    case SearchKind::Herb:
        return QStringLiteral("中药");
    default:
        return searchGroupTitle(kind);
    }
}

} // namespace qm
