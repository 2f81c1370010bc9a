/*
 * Writes a repeated Spanish sentence over a file from a given offset to its end, so the file keeps
 * its size; an offset past the end returns false.
 */
#include "support/spoilt_file.h"

#include <QByteArray>
#include <QFile>

namespace testing_support {

bool overwriteWithTextFrom(const QString& path, qint64 from)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || from > f.size())
        return false;
    const qint64 length = f.size() - from;
    QByteArray text;
    while (text.size() < length)
        text += "Esto ya no es la base del programa. ";
    return f.seek(from) && f.write(text.left(length)) == length;
}

} // namespace testing_support
