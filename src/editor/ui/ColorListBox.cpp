#include "editor/ui/ColorListBox.h"

#include "ui/Prompts.h"

#include <QPainter>
#include <QPixmap>

namespace qm {

namespace {

QIcon swatch(const QColor &color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(color);
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

constexpr int kCustomRole = Qt::UserRole + 1;

} // namespace

ColorListBox::ColorListBox(QWidget *parent) : QComboBox(parent)
{
    const QColor buttonFace = palette().color(QPalette::Button);
    addItem(swatch(buttonFace), QStringLiteral("按钮表面色"), buttonFace);
    const struct {
        const char16_t *name;
        QRgb rgb;
    } standard[] = {
        {u"黑色", 0x000000},   {u"褐红色", 0x800000}, {u"绿色", 0x008000},   {u"橄榄色", 0x808000},
        {u"深蓝色", 0x000080}, {u"紫色", 0x800080},   {u"深青色", 0x008080}, {u"灰色", 0x808080},
        {u"银色", 0xC0C0C0},   {u"红色", 0xFF0000},   {u"亮绿色", 0x00FF00}, {u"黄色", 0xFFFF00},
        {u"蓝色", 0x0000FF},   {u"紫红色", 0xFF00FF}, {u"浅蓝色", 0x00FFFF}, {u"白色", 0xFFFFFF},
    };
    for (const auto &entry : standard) {
        const QColor c = QColor::fromRgb(entry.rgb);
        addItem(swatch(c), QString::fromUtf16(entry.name), c);
    }
    addItem(QStringLiteral("自定义…"));
    setItemData(count() - 1, true, kCustomRole);
    setCurrentIndex(0);
    connect(this, &QComboBox::activated, this, &ColorListBox::chooseCustom);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!itemData(index, kCustomRole).toBool())
            m_lastIndex = index;
    });
}

QColor ColorListBox::color() const
{
    return currentData().value<QColor>();
}

void ColorListBox::setColor(const QColor &color)
{
    for (int i = 0; i < count(); ++i) {
        if (itemData(i).value<QColor>() == color) {
            setCurrentIndex(i);
            return;
        }
    }
    insertItem(count() - 1, swatch(color), color.name(), color);
    setCurrentIndex(count() - 2);
}

void ColorListBox::chooseCustom(int index)
{
    if (!itemData(index, kCustomRole).toBool())
        return;
    const QColor previous = itemData(m_lastIndex).value<QColor>();
    setCurrentIndex(m_lastIndex);
    if (const std::optional<QColor> chosen = prompts().chooseColor(previous, this))
        setColor(*chosen);
}

} // namespace qm
