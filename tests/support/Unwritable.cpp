#include "support/Unwritable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace qm::test {

namespace {

bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = false;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

const QFileDevice::Permissions writePermissions =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

} // namespace

Unwritable::Unwritable(const QString &path) : m_path(path)
{
    QFile::setPermissions(m_path, QFileInfo(m_path).permissions() & ~writePermissions);
    if (::geteuid() == 0)
        m_immutable = setImmutable(m_path, true);
}

Unwritable::~Unwritable()
{
    if (m_immutable)
        setImmutable(m_path, false);
    QFile::setPermissions(m_path, QFileInfo(m_path).permissions() | QFileDevice::WriteOwner);
}

bool Unwritable::effective() const
{
    if (QFileInfo(m_path).isDir()) {
        QFile probe(QDir(m_path).filePath(QStringLiteral(".write-probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return false;
        }
        return true;
    }
    QFile probe(m_path);
    return !probe.open(QIODevice::WriteOnly | QIODevice::Append);
}

} // namespace qm::test
