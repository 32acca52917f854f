#pragma once

#include <QString>

namespace qm {

// The three kinds of drug the dictionary holds; the page's radio buttons choose one.
enum class DrugKind {
    Western, // 化学药品: XYIndex / druginfo / XYDetail
    Patent,  // 中成药: CYIndex / CYDetail
    Herbal,  // 中药: ZYDetail
};

} // namespace qm
