/*
 * Lists the descriptors in /proc/self/fd and reads where each one links, so a deleted file keeps
 * its " (deleted)" ending; the paths that begin with the prefix come back sorted.
 */
#include "support/open_files.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

QStringList openFilesUnder(const QString& prefix)
{
    QStringList files;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& n : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t length =
            ::readlink(QFile::encodeName(descriptors.filePath(n)).constData(), target, sizeof target - 1);
        // A descriptor that closed after the listing, or that cannot be read, is skipped.
        if (length <= 0)
            continue;
        const QString path = QFile::decodeName(QByteArray(target, int(length)));
        if (path.startsWith(prefix))
            files << path;
    }
    files.sort();
    return files;
}
