#include "imaging/PngCrush.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace qm {

QStringList pngcrushArguments(int quality, const QString &input, const QString &output)
{
    QStringList arguments{QStringLiteral("-rem"), QStringLiteral("alla"), QStringLiteral("-reduce")};
    if (quality < 80)
        arguments << QStringLiteral("-brute");
    arguments << input << output;
    return arguments;
}

QString pngcrushProgram()
{
    const QString configured = qEnvironmentVariable("QM_PNGCRUSH");
    if (!configured.isEmpty())
        return configured;
    return QStandardPaths::findExecutable(QStringLiteral("pngcrush"));
}

Status runPngcrush(int quality, const QString &input, const QString &output, const std::atomic_bool *cancel)
{
    const QString program = pngcrushProgram();
    if (program.isEmpty())
        return Failure{QStringLiteral("pngcrush is not installed")};
    QProcess process;
    process.setProgram(program);
    process.setArguments(pngcrushArguments(quality, input, output));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted(10000))
        return Failure{QStringLiteral("pngcrush cannot be started: ") + process.errorString()};
    while (!process.waitForFinished(100)) {
        if (process.state() == QProcess::NotRunning)
            break;
        process.readAll(); // its chatter is not kept
        if (cancel && cancel->load()) {
            process.kill();
            process.waitForFinished(5000);
            return Failure{QStringLiteral("cancelled")};
        }
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return Failure{QStringLiteral("pngcrush failed (%1): %2")
                           .arg(process.exitCode())
                           .arg(QString::fromLocal8Bit(process.readAll()).trimmed().right(300))};
    // pngcrush ends with 0 even when it could not read its input; what counts is a PNG
    // at the output.
    QFile written(output);
    if (!written.open(QIODevice::ReadOnly) || written.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return Failure{QStringLiteral("pngcrush wrote no picture: ") +
                       QString::fromLocal8Bit(process.readAll()).trimmed().right(300)};
    return {};
}

} // namespace qm
