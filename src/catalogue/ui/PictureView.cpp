#include "catalogue/ui/PictureView.h"

#include "ui/Accessibility.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>

namespace qm {

PictureView::PictureView(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Base);
    pictureLabel = named(new QLabel, "pictureLabel", QStringLiteral("药品图片"));
    pictureLabel->setAlignment(Qt::AlignCenter);
    pictureLabel->setBackgroundRole(QPalette::Base);
    pictureLabel->setAutoFillBackground(true);
    pictureLabel->installEventFilter(this);
    // The picture fills the whole area (it is never smaller than the viewport), so its
    // mouse events are the area's.
    setWidget(pictureLabel);
}

void PictureView::setPicture(const QImage &image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(1); // one picture pixel per screen pixel
    pictureLabel->setPixmap(pixmap);
    // At least the picture's size, so the area scrolls instead of squeezing it; larger
    // when the area is, with the picture in the middle.
    pictureLabel->setMinimumSize(pixmap.size());
    pictureLabel->setCursor(Qt::OpenHandCursor);
}

void PictureView::clear()
{
    pictureLabel->setPixmap(QPixmap());
    pictureLabel->setMinimumSize(0, 0);
    pictureLabel->unsetCursor();
}

bool PictureView::hasPicture() const
{
    return !pictureLabel->pixmap().isNull();
}

QSize PictureView::pictureSize() const
{
    return pictureLabel->pixmap().size();
}

bool PictureView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != pictureLabel)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_pressPos = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton && hasPicture())
            pictureLabel->setCursor(Qt::ClosedHandCursor);
        return mouse->button() != Qt::RightButton; // the right button goes on to the menu
    }
    case QEvent::MouseButtonRelease:
        if (hasPicture())
            pictureLabel->setCursor(Qt::OpenHandCursor);
        return true;
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() & Qt::LeftButton) {
            // The scroll moves by how far the pointer is from where it was pressed, in
            // the picture's coordinates: the picture follows the pointer.
            const QPoint now = mouse->position().toPoint();
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + (m_pressPos.x() - now.x()));
            verticalScrollBar()->setValue(verticalScrollBar()->value() + (m_pressPos.y() - now.y()));
        }
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            emit doubleClicked();
            return true;
        }
        break;
    case QEvent::ContextMenu:
        emit menuRequested(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace qm
