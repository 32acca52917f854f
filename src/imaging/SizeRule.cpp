#include "imaging/SizeRule.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qm {

namespace {
__extension__ typedef unsigned __int128 Wide;
constexpr std::uint64_t scaleUnit = 100'000'000'000ULL; // 1e11: eleven decimal places
} // namespace

QSize widthScaledSize(QSize source, int targetWidth)
{
    if (source.width() <= 0 || source.height() <= 0 || targetWidth <= 0)
        return {};
    const Wide w = static_cast<Wide>(source.width());
    // The scale in units of 1e-11, rounded half up: ⌊(2·W·10¹¹ + w) / 2w⌋.
    const Wide scale = (static_cast<Wide>(targetWidth) * scaleUnit * 2 + w) / (2 * w);
    const Wide height = scale * static_cast<Wide>(source.height()) / scaleUnit;
    const Wide limit = static_cast<Wide>(std::numeric_limits<int>::max());
    return QSize(targetWidth, static_cast<int>(std::clamp<Wide>(height, 1, limit)));
}

} // namespace qm
