#pragma once
// A small disk of its own under a folder, for the tests of what the
// program does when a disk fills or cannot be written: a memory file
// system of a given size mounted over the folder, in a mount namespace of
// the calling thread alone. Nothing outside sees it, and it goes with the
// thread's namespace, put back as it was when this is dropped, even if the
// test fails half way (or with the process, if it dies). Mounting takes
// the administrator's rights (CI runs as root); without them ok() is false
// and why() says so.
#include <QString>

namespace testing_support {

class SmallDisk {
public:
    SmallDisk(const QString& folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ok() const { return m_mounted; }
    QString why() const { return m_why; }
    // Bytes that can still be written; -1 when unknown.
    qint64 freeBytes() const;
    // Another size, or read-only, keeping what the disk holds.
    bool remount(qint64 bytes, bool readOnly = false);
    // The descriptors of this process open on a file under the folder
    // (deleted ones too, "<path> (deleted)").
    QStringList openFiles() const;

private:
    QString m_folder;
    int m_namespace = -1; // the thread's namespace before
    bool m_mounted = false;
    QString m_why;
};

} // namespace testing_support
