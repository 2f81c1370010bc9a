#pragma once
// The password that protects every database file of the program. The files
// are keyed from it (see README), so it must never change.
#include <QString>

inline QString PasswordBases() { return QStringLiteral("QH2519"); }
