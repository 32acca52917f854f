#include "app/PlaceholderPage.h"

#include "ui/Skin.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString &iconPath, const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *icon = new QLabel(this);
    // The header glyphs are white; tint a copy for the light page.
    QPixmap glyph = QIcon(iconPath).pixmap(64, 64);
    {
        QPainter p(&glyph);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(glyph.rect(), QColor(0x9f, 0xb8, 0xb5));
    }
    icon->setPixmap(glyph);
    icon->setAlignment(Qt::AlignCenter);
    auto *caption = new QLabel(title, this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setObjectName(QStringLiteral("placeholderCaption"));
    qm::setTextColour(caption, qm::skin::mutedText);
    QFont font = caption->font();
    font.setPixelSize(18);
    caption->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(icon);
    layout->addWidget(caption);
    layout->addStretch();
}
