#pragma once
// The raw SQLCipher key of a database password: PBKDF2-HMAC-SHA256 with the
// salt "Talven", 64000 iterations, 32 bytes, written as x'<64 hex digits>'.
// Deriving it costs tens of milliseconds, and the program reopens its main
// database every second, so each distinct password is derived once per
// process and remembered.
#include <QByteArray>
#include <QString>

namespace db {

QByteArray rawKeyFor(const QString& password);

} // namespace db
