#include "prescriptions/PrescriptionExport.h"

#include <QSaveFile>

QByteArray prescriptionExportBytes(const QString &style, const QString &documentHtml)
{
    QString text;
    text += QChar(0xFEFF);
    text += QStringLiteral("<html><style>");
    text += style.trimmed();
    text += QStringLiteral("</style>");
    text += documentHtml;
    text += QStringLiteral("</html>");

    QByteArray bytes;
    bytes.reserve(2 + text.size() * 2);
    bytes.append('\xFF').append('\xFE');
    for (const QChar c : std::as_const(text)) {
        const char16_t u = c.unicode();
        bytes.append(static_cast<char>(u & 0xFF));
        bytes.append(static_cast<char>(u >> 8));
    }
    return bytes;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // A read-only folder with a writable file in it: write the file in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
