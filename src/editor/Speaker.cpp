#include "editor/Speaker.h"

#include "editor/EditorLog.h"

#include <QProcess>
#include <QStandardPaths>

namespace qm {

Speaker::Speaker(QObject *parent) : QObject(parent)
{
}

Speaker::~Speaker()
{
    stop();
}

QString Speaker::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
}

QStringList Speaker::arguments()
{
    // 175 words a minute is espeak-ng's normal pace; rate 1 of ten steps is about 10 % more.
    return {QStringLiteral("-v"), QStringLiteral("cmn"), QStringLiteral("-s"), QStringLiteral("190"),
            QStringLiteral("--stdin")};
}

bool Speaker::say(const QString &text)
{
    stop();
    const QString path = program();
    if (path.isEmpty()) {
        qCWarning(lcEditor) << "read aloud: espeak-ng is not installed";
        return false;
    }
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->start(path, arguments());
    if (!m_process->waitForStarted(3000)) {
        qCWarning(lcEditor) << "read aloud: espeak-ng did not start:" << m_process->errorString();
        stop();
        return false;
    }
    m_process->write(text.toUtf8());
    m_process->closeWriteChannel();
    QProcess *finished = m_process;
    connect(finished, &QProcess::finished, this, [this, finished] {
        if (m_process == finished)
            m_process = nullptr;
        finished->deleteLater();
    });
    return true;
}

void Speaker::stop()
{
    if (!m_process)
        return;
    QProcess *process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(1000);
    }
    process->deleteLater();
}

} // namespace qm
