#include "prescriptions/PrescriptionExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}
QT_END_NAMESPACE

TEST(PrescriptionExport, TwoByteOrderMarksThenUtf16LittleEndian)
{
    const QByteArray bytes =
        prescriptionExportBytes(QStringLiteral("  \r\n p{} \r\n"), QStringLiteral("<b>处方</b>\r\n"));
    ASSERT_GE(bytes.size(), 4);
    EXPECT_EQ(bytes.left(4), QByteArray("\xFF\xFE\xFF\xFE", 4));
    ASSERT_EQ(bytes.size() % 2, 0);
    // Read the code units as they are (QString::fromUtf16 would swallow the mark).
    const QString text(reinterpret_cast<const QChar *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_EQ(text, QString(QChar(0xFEFF)) + QStringLiteral("<html><style>p{}</style><b>处方</b>\r\n</html>"));
}

TEST(PrescriptionExport, WritesWholeFilesAndReportsWhatCannotBeWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("temp.html"));
    QString error;
    ASSERT_TRUE(writeFileAtomically(path, QByteArray("first, longer content"), &error)) << error.toStdString();
    ASSERT_TRUE(writeFileAtomically(path, QByteArray("second"), &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("second"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary left behind

    // A folder that is not there (or cannot be written): false and a reason.
    error.clear();
    EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("gone/temp.html")), QByteArray("x"), &error));
    EXPECT_FALSE(error.isEmpty());
}
