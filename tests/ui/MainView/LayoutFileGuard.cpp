/*
 * Makes a file refuse writes from construction to destruction: the constructor drops the write
 * bits and, for root, sets the immutable flag by ioctl, and the destructor undoes both.
 */
#include "LayoutFileGuard.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MainViewTest {
CReadOnlyFile::CReadOnlyFile(const QString& path) : m_strPath(path)
{
    const QByteArray native = path.toLocal8Bit();
    if (chmod(native.constData(), 0444) != 0)
    {
        return;
    }
    if (geteuid() != 0)
    {
        m_bRefuses = true;
        return;
    }
    m_bImmutable = SetImmutable(true);
    m_bRefuses = m_bImmutable;
}

CReadOnlyFile::~CReadOnlyFile()
{
    // The flag has to go first, since chmod fails on an immutable file.
    if (m_bImmutable)
    {
        SetImmutable(false);
    }
    chmod(m_strPath.toLocal8Bit().constData(), 0644);
}

bool CReadOnlyFile::SetImmutable(bool on) const
{
    const int fd = open(m_strPath.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        return false;
    }
    // The flags are read before they are written so that the file's other attributes survive.
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done)
    {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
}
}  // namespace MainViewTest
