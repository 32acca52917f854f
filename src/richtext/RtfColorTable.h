#pragma once

#include <QColor>

#include <vector>

namespace qm {

// The document's colour table. An entry without \red, \green or \blue is the "automatic"
// colour, which stands for no colour at all.
class RtfColorTable {
public:
    void setRed(int value) { m_red = value; }
    void setGreen(int value) { m_green = value; }
    void setBlue(int value) { m_blue = value; }
    // Ends an entry (at ';').
    void endEntry();

    // The colour at index; invalid for the automatic colour and for indexes out of range.
    QColor at(int index) const;
    // Changes whenever a colour is added.
    int revision() const { return static_cast<int>(m_colors.size()); }

private:
    std::vector<QColor> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;
};

} // namespace qm
