#pragma once

#include <QObject>
#include <QString>

class QProcess;

namespace qm {

// Reads a text aloud through espeak-ng (Mandarin voice, a little faster than its default,
// as a speech rate of 1 is). The text goes to the speaker's standard input, never onto a
// command line. A new text stops the one being read. Without espeak-ng installed nothing
// is spoken and say() returns false.
class Speaker : public QObject {
    Q_OBJECT
public:
    explicit Speaker(QObject *parent = nullptr);
    ~Speaker() override;

    bool say(const QString &text);
    void stop();

    static QString program();
    static QStringList arguments();

private:
    QProcess *m_process = nullptr;
};

} // namespace qm
