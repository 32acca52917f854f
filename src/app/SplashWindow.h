#pragma once

#include <QWidget>

class QLabel;

namespace qm {

// The window shown while the program loads: the built-in picture, or the one the user
// chose in the settings, with the program's name over it.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);

    QLabel *pictureLabel;
    QLabel *titleLabel;
    QLabel *loadingLabel;

    // Loads the picture at path when it is a readable picture; returns false otherwise
    // (the built-in picture stays).
    bool loadPicture(const QString &path);
};

} // namespace qm
