/*
 * Mounts a tmpfs of a fixed size over a folder, inside a mount namespace unshared for the calling
 * thread. A descriptor to the earlier namespace is kept so the destructor can detach the mount and
 * rejoin that namespace. Each step that fails stores the system's error text in m_why and stops,
 * which leaves m_mounted false. freeBytes, remount and openFiles all work on that mounted folder.
 */
#include "support/small_disk.h"

#include "support/open_files.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace testing_support {

namespace {

// The tmpfs takes its size in bytes, and mode 0777 lets any user write in its root.
QString options(qint64 bytes) { return QStringLiteral("size=%1,mode=0777").arg(bytes); }

QString systemSays(const char* what) { return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno))); }

} // namespace

SmallDisk::SmallDisk(const QString& folder, qint64 bytes) : m_folder(QDir(folder).absolutePath())
{
    QDir().mkpath(m_folder);
    // This thread's own namespace: the other threads of the process (and
    // the rest of the machine) keep seeing the folder as it was.
    m_namespace = ::open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
    if (m_namespace < 0) {
        m_why = systemSays("open /proc/thread-self/ns/mnt");
        return;
    }
    if (::unshare(CLONE_NEWNS) != 0) {
        m_why = systemSays("unshare(CLONE_NEWNS)");
        ::close(m_namespace);
        m_namespace = -1;
        return;
    }
    // Making every mount private keeps the new tmpfs from spreading back into the namespace the
    // rest of the machine shares; if this fails, the destructor still rejoins the old namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        m_why = systemSays("mount --make-rprivate /");
        return;
    }
    const QByteArray where = QFile::encodeName(m_folder);
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, options(bytes).toLatin1().constData()) != 0) {
        m_why = systemSays("mount tmpfs");
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH lets the unmount go ahead even while files under the folder are still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    if (m_namespace >= 0) {
        ::setns(m_namespace, CLONE_NEWNS);
        ::close(m_namespace);
    }
}

qint64 SmallDisk::freeBytes() const
{
    struct statvfs disk;
    if (::statvfs(QFile::encodeName(m_folder).constData(), &disk) != 0)
        return -1;
    // f_bavail counts the blocks left to unprivileged writers, each f_frsize bytes long; for
    // example, 100 blocks of 4096 give 409600.
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

bool SmallDisk::remount(qint64 bytes, bool readOnly)
{
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return m_mounted
        && ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", flags,
                   options(bytes).toLatin1().constData())
               == 0;
}

QStringList SmallDisk::openFiles() const { return openFilesUnder(m_folder + QLatin1Char('/')); }

} // namespace testing_support
