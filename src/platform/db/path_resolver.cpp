/*
 * Walks a path one component at a time, replacing each missing component with a directory entry
 * equal to it under the program's text collation, and stops resolving at the first component
 * nothing matches.
 */
#include "platform/db/path_resolver.h"

#include "platform/db/text_functions.h"

#include <QDir>
#include <QFileInfo>

namespace db {

QString resolveCaseInsensitive(const QString& path)
{
    // An existing or empty path comes back exactly as given, without cleanPath applied.
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QString clean = QDir::cleanPath(path);
    const bool absolute = clean.startsWith(QLatin1Char('/'));
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    bool resolving = true;
    for (const QString& part : parts) {
        QString next;
        if (resolving) {
            const QString base = current.isEmpty() ? QStringLiteral(".") : current;
            const QString exact = current.isEmpty() ? part : QDir(current).filePath(part);
            // Dot components are kept as written: the listing below leaves them out, so they could
            // never be matched there.
            if (QFileInfo::exists(exact) || part == QLatin1String(".") || part == QLatin1String("..")) {
                next = part;
            } else {
                // Names compared as every text of the program is (the
                // collation, letter case aside), the first by name winning
                // where several differ only in letter case.
                const QStringList entries = QDir(base).entryList(
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
                for (const QString& e : entries) {
                    if (compareText(e, part) == 0) {
                        next = e;
                        break;
                    }
                }
                if (next.isEmpty()) {
                    next = part;
                    // Nothing can exist under a missing folder, so every later component is
                    // appended as given without listing.
                    resolving = false;
                }
            }
        } else {
            next = part;
        }
        current = current.isEmpty() ? next : QDir(current).filePath(next);
    }
    return current;
}

} // namespace db
