#include "richtext/RtfColorTable.h"

namespace qm {

namespace {

constexpr size_t kMaxColors = 65536;

} // namespace

void RtfColorTable::endEntry()
{
    if (m_colors.size() < kMaxColors) {
        m_colors.push_back(m_red < 0 && m_green < 0 && m_blue < 0
                               ? QColor()
                               : QColor(qBound(0, m_red, 255), qBound(0, m_green, 255), qBound(0, m_blue, 255)));
    }
    m_red = m_green = m_blue = -1;
}

QColor RtfColorTable::at(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_colors.size()))
        return QColor();
    return m_colors[static_cast<size_t>(index)];
}

} // namespace qm
