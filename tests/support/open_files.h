#pragma once
// The files this process holds open, as the system names them: a file
// deleted or replaced since it was opened reads "<path> (deleted)" (which
// QFile::symLinkTarget would drop).
#include <QStringList>

// Those whose path begins with `prefix`, sorted.
QStringList openFilesUnder(const QString& prefix);
