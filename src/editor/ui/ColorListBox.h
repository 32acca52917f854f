#pragma once

#include <QColor>
#include <QComboBox>

namespace qm {

// A list of colours to choose from: the button-face colour of the system (the first
// entry), the sixteen standard colours and "自定义…", which asks for any colour.
class ColorListBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColorListBox(QWidget *parent = nullptr);

    QColor color() const;
    // Selects the entry of this colour, adding it as a custom one when the list lacks it.
    void setColor(const QColor &color);

private:
    void chooseCustom(int index);
    int m_lastIndex = 0;
};

} // namespace qm
