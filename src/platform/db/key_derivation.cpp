/*
 * Turns a database password into its raw key literal, deriving it with PBKDF2 only on a password's
 * first request and answering later requests from a process-wide map.
 */
#include "platform/db/key_derivation.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QPasswordDigestor>

namespace db {

QByteArray rawKeyFor(const QString& password)
{
    // Process-wide memo of derived keys: a cache, not program state.
    static QMutex mutex;
    static QHash<QString, QByteArray> derived;
    // Held through the derivation, so concurrent first requests for one password derive it once.
    QMutexLocker lock(&mutex);
    auto it = derived.constFind(password);
    if (it != derived.constEnd())
        return it.value();
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), QByteArrayLiteral("Talven"), 64000, 32);
    const QByteArray raw = "x'" + key.toHex() + "'";
    derived.insert(password, raw);
    return raw;
}

} // namespace db
