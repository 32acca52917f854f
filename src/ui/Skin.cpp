#include "ui/Skin.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QToolTip>

namespace qm {

namespace {

const char *const headerButtonProperty = "qmHeaderButton";

class SkinStyle : public QProxyStyle {
public:
    SkinStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        switch (element) {
        case PE_PanelButtonCommand:
            if (qobject_cast<const QPushButton *>(widget)) {
                drawPushButtonPanel(option, painter, widget);
                return;
            }
            break;
        case PE_FrameDefaultButton:
            return; // the panel shows it in its border
        case PE_FrameLineEdit: {
            const bool focused = option->state & State_HasFocus;
            drawRoundedFrame(painter, option->rect, Qt::NoBrush, focused ? skin::accent : skin::border, 3);
            return;
        }
        default:
            break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (control == CC_GroupBox) {
            if (const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
                drawGroupBox(box, painter, widget);
                return;
            }
        }
        if (control == CC_ToolButton && widget && widget->property(headerButtonProperty).toBool()) {
            if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
                drawHeaderButton(button, painter, widget);
                return;
            }
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        // The title is bold: room for its wider text.
        if (control == CC_GroupBox && part == SC_GroupBoxLabel) {
            if (const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option))
                rect.setWidth(QFontMetrics(groupTitleFont(widget)).horizontalAdvance(box->text) + 2);
        }
        return rect;
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_ItemViewItem)
            result.rheight() += 4; // two pixels above and below each row's text
        else if (type == CT_PushButton)
            result = result.expandedTo(QSize(size.width() + 28, size.height() + 10));
        return result;
    }

    void polish(QWidget *widget) override
    {
        QProxyStyle::polish(widget);
        if (qobject_cast<QPushButton *>(widget) || widget->property(headerButtonProperty).toBool())
            widget->setAttribute(Qt::WA_Hover);
    }
    using QProxyStyle::polish;

private:
    static QFont groupTitleFont(const QWidget *widget)
    {
        QFont font = widget ? widget->font() : QApplication::font();
        font.setBold(true);
        return font;
    }

    // Group boxes carry their title in bold, in the skin's title colour.
    void drawGroupBox(const QStyleOptionGroupBox *option, QPainter *painter, const QWidget *widget) const
    {
        QStyleOptionGroupBox frame = *option;
        frame.text.clear();
        QProxyStyle::drawComplexControl(CC_GroupBox, &frame, painter, widget);
        if (option->text.isEmpty() || !(option->subControls & SC_GroupBoxLabel))
            return;
        painter->save();
        painter->setFont(groupTitleFont(widget));
        painter->setPen(option->state & State_Enabled ? skin::titleText : skin::disabledText);
        const QRect label = proxy()->subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
        painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, option->text);
        painter->restore();
    }

    static void drawRoundedFrame(QPainter *painter, const QRect &rect, const QBrush &fill, const QColor &line,
                                 qreal radius)
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(line, 1));
        painter->setBrush(fill);
        painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter->restore();
    }

    static void drawPushButtonPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget)
    {
        const auto *button = qobject_cast<const QPushButton *>(widget);
        const bool enabled = option->state & State_Enabled;
        QColor fill = Qt::white;
        QColor line = skin::border;
        if (!enabled) {
            fill = QColor(0xf0, 0xf2, 0xf2);
        } else if (option->state & (State_Sunken | State_On)) {
            fill = skin::listSelection;
            line = skin::accent;
        } else if (option->state & State_MouseOver) {
            fill = QColor(0xe8, 0xf4, 0xf2);
            line = skin::accent;
        }
        if (enabled && ((option->state & State_HasFocus) || (button && button->isDefault())))
            line = skin::accent;
        drawRoundedFrame(painter, option->rect, fill, line, 4);
    }

    void drawHeaderButton(const QStyleOptionToolButton *option, QPainter *painter, const QWidget *widget) const
    {
        int fillAlpha = 0;
        int lineAlpha = 0;
        if (option->state & (State_On | State_Sunken)) {
            fillAlpha = 61;
            lineAlpha = 115;
        } else if (option->state & State_MouseOver) {
            fillAlpha = 41;
            lineAlpha = 71;
        }
        if (option->state & State_HasFocus)
            lineAlpha = 153;
        if (fillAlpha || lineAlpha)
            drawRoundedFrame(painter, option->rect, QColor(255, 255, 255, fillAlpha), QColor(255, 255, 255, lineAlpha),
                             6);
        QStyleOptionToolButton label = *option; // white caption: see markHeaderButton()
        label.rect = option->rect.adjusted(2, 4, -2, -2);
        label.state &= ~(State_Sunken | State_On); // the caption does not shift when checked
        proxy()->drawControl(CE_ToolButtonLabel, &label, painter, widget);
    }
};

QPalette basePalette(QPalette palette)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, skin::text);
        palette.setColor(group, QPalette::Text, skin::text);
        palette.setColor(group, QPalette::ButtonText, skin::text);
        palette.setColor(group, QPalette::Window, skin::window);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::AlternateBase, QColor(0xf7, 0xfa, 0xf9));
        palette.setColor(group, QPalette::Button, QColor(0xe8, 0xee, 0xee));
        palette.setColor(group, QPalette::Highlight, skin::accent);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xff, 0xfb, 0xe6));
        palette.setColor(group, QPalette::ToolTipText, skin::text);
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, skin::disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Window, skin::window);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xf6, 0xf8, 0xf8));
    return palette;
}

// Lists, trees and menus select in a light teal with dark text.
QPalette lightSelection(QPalette palette)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, skin::listSelection);
        palette.setColor(group, QPalette::HighlightedText, skin::listSelectionText);
    }
    return palette;
}

} // namespace

void installSkin()
{
    auto *style = new SkinStyle;
    QApplication::setStyle(style);
    const QPalette palette = basePalette(style->standardPalette());
    QApplication::setPalette(palette);
    const QPalette lists = lightSelection(palette);
    QApplication::setPalette(lists, "QAbstractItemView");
    QApplication::setPalette(lists, "QMenu");
    QToolTip::setPalette(palette);
    // Fonts are set as fonts, so a control that asks for its own typeface (the
    // dictionary's Song, the lookup window's Tahoma) gets it.
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(13);
    QApplication::setFont(font);
}

void markHeaderButton(QToolButton *button)
{
    button->setProperty(headerButtonProperty, true); // the style draws it and tracks hovering
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::white);
    button->setPalette(palette);
}

void hideSelectionWithoutFocus(QAbstractItemView *view)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
    view->setPalette(palette);
}

QFont songFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")});
    font.setPixelSize(pixelSize);
    return font;
}

QFont tahomaFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixelSize);
    return font;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(palette);
}

} // namespace qm
