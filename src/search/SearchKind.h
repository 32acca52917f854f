#pragma once

#include "data/SearchKey.h"

#include <QString>

namespace qm {

// The group a kind is shown under (药品字典, 常用药品 …), and the kind itself as the
// results name it (化学药品, 中成药, 中药 within the dictionary).
QString searchGroupTitle(SearchKind kind);
QString searchKindTitle(SearchKind kind);

} // namespace qm
