#pragma once

#include <QPoint>
#include <QScrollArea>

class QImage;
class QLabel;

namespace qm {

// The drug's picture at its pixel size, centred, with scroll bars when it is larger
// than the area. Dragging with the left button moves the picture with the pointer.
class PictureView : public QScrollArea {
    Q_OBJECT
public:
    explicit PictureView(QWidget *parent = nullptr);

    void setPicture(const QImage &image);
    void clear();
    bool hasPicture() const;
    QSize pictureSize() const;

    QLabel *pictureLabel;

signals:
    void doubleClicked();
    void menuRequested(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint m_pressPos; // where the last button press was, in the picture's coordinates
};

} // namespace qm
