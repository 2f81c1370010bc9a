#pragma once
// The processes this one has started and not yet waited for, as the system
// lists them under each of its threads: for the tests of what the program
// does when a process of its own ends part way or stops answering, and
// that it leaves none behind.
#include <QList>
#include <QString>
#include <sys/types.h>

// Those whose program lies in `folder` (a copy of this process, or a
// program built beside it), and those that have ended and wait to be
// waited for, whatever their program.
QList<pid_t> childProcessesIn(const QString& folder);
