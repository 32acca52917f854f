#pragma once

#include <QColor>
#include <QFont>

class QAbstractItemView;
class QToolButton;
class QWidget;

namespace qm {

// The program's look: Qt's Fusion style under a light palette with teal accents, rounded
// push buttons and fields, and the header's buttons drawn light on the banner. It is a
// style and palettes rather than a style sheet because polishing every control through a
// style sheet cost each start-up about 30 ms.
namespace skin {
inline const QColor text{0x25, 0x32, 0x38};
inline const QColor window{0xf3, 0xf6, 0xf6};
inline const QColor accent{0x1f, 0x7a, 0x74};
inline const QColor border{0xb7, 0xc7, 0xc5};
inline const QColor disabledText{0x9a, 0xa7, 0xaa};
inline const QColor mutedText{0x6d, 0x87, 0x84};
inline const QColor titleText{0x17, 0x60, 0x5b};
inline const QColor listSelection{0xcf, 0xe9, 0xe5};
inline const QColor listSelectionText{0x10, 0x30, 0x2d};
} // namespace skin

// Sets the style, the palettes and the application font; before the first window is made.
void installSkin();

// One of the main window's header buttons: white caption and icon on the banner, a light
// rounded panel while hovered, checked or focused.
void markHeaderButton(QToolButton *button);

// An item view that draws its selection only while it has the focus.
void hideSelectionWithoutFocus(QAbstractItemView *view);

// The Song typeface of the original screens: SimSun where installed, the Song-style Noto
// Serif CJK otherwise.
QFont songFont(int pixelSize);
// Tahoma for Latin letters and digits, Noto Sans CJK for Chinese.
QFont tahomaFont(int pixelSize);

// Text of a control in a colour of its own (a caption, a hint).
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace qm
