#pragma once

#include <QApplication>

namespace qm {

// The application object. Its notify() is the last net under every event handler: an
// exception that escaped a handler's own guard is logged and the program goes on.
class QuilmedoApplication : public QApplication {
public:
    QuilmedoApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace qm
