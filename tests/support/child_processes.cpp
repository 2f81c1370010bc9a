#include "support/child_processes.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <unistd.h>

namespace {

// The state letter of /proc/<pid>/stat ('Z' for a process that ended and
// was not waited for); 0 when it cannot be read.
char stateOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The program's name is in brackets and may hold spaces of its own.
    const qsizetype end = line.lastIndexOf(')');
    return end >= 0 && end + 2 < line.size() ? line.at(end + 2) : 0;
}

} // namespace

QList<pid_t> childProcessesIn(const QString& folder)
{
    const QString prefix = QDir(folder).absolutePath() + QLatin1Char('/');
    QList<pid_t> found;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task) + QStringLiteral("/children"));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& number : children.readAll().simplified().split(' ')) {
            const pid_t pid = number.toInt();
            if (pid <= 0)
                continue;
            const QString program = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
            if (program.startsWith(prefix) || stateOf(pid) == 'Z')
                found << pid;
        }
    }
    return found;
}
