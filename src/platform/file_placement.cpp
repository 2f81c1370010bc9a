#include "platform/file_placement.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

QString temporaryNameBeside(const QString& path)
{
    return path + QStringLiteral(".tmp-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// link(2) fails when the name exists, so the check and the move are one
// step. QFile::rename is not enough: when its move finds the name taken by
// another process, it falls back to copying over it, truncating that file
// under its readers. A file system without hard links gets renameat2 with
// RENAME_NOREPLACE, and one without that a plain rename after a check.
bool moveIntoPlaceIfAbsent(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    if (errno == EEXIST)
        return false;
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
#endif
    if (QFileInfo::exists(to))
        return false;
    return std::rename(source.constData(), target.constData()) == 0;
}

NewFileResult createFileIfAbsent(const QString& path, const QByteArray& contents, QFileDevice::Permissions permissions,
                                 QString* error)
{
    if (QFileInfo::exists(path))
        return NewFileResult::AlreadyThere;
    const QString temp = temporaryNameBeside(path);
    auto fail = [&](const QString& why) {
        QFile::remove(temp);
        if (QFileInfo::exists(path))
            return NewFileResult::AlreadyThere;
        if (error)
            *error = why;
        return NewFileResult::Failed;
    };
    QFile out(temp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(QStringLiteral("cannot create %1: %2").arg(temp, out.errorString()));
    bool written = out.write(contents) == contents.size() && out.flush();
    // The data reaches the disk before the name does: a crash never leaves
    // an empty file under the real name.
    written = written && ::fsync(out.handle()) == 0;
    out.close();
    if (!written)
        return fail(QStringLiteral("cannot write %1").arg(temp));
    if (!QFile::setPermissions(temp, permissions))
        return fail(QStringLiteral("cannot set the permissions of %1").arg(temp));
    if (!moveIntoPlaceIfAbsent(temp, path))
        return fail(QStringLiteral("cannot move %1 to %2").arg(temp, path));
    return NewFileResult::Created;
}

} // namespace platform
