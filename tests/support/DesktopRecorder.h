#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace qm::test {

// Stands in for the desktop while it lives: records the files the program asks it to
// open instead of starting a browser, word processor or picture viewer.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    DesktopRecorder();
    ~DesktopRecorder() override;
    QStringList opened;
public slots:
    void open(const QUrl &url);
};

} // namespace qm::test
