#pragma once

#include <QWidget>

// Stands on a page whose content is not part of this build: its icon, its name and a line
// saying so, instead of a blank area.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    PlaceholderPage(const QString &iconPath, const QString &title, QWidget *parent = nullptr);
};
