// The default configuration a new program folder starts with.
#include <gtest/gtest.h>
#include "support/external_tool.h"

#include <QFile>
#include <QMap>
#include <QStringList>

namespace {

// The default Config file in the source tree is checked twice: for its layout, with seventeen keys
// in a fixed order and each on its own CR LF line, and for its values, with a start category, one
// of three mode codes and numbers within set ranges. readConfig returns an empty array when the
// file does not open, so the first test fails at once and the second sees no keys.
QByteArray readConfig()
{
    QFile f(testing_support::sourcePath(QStringLiteral("data/Config")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DefaultConfig, HoldsTheSeventeenKeysInTheirOrderWithCrLfLines)
{
    const QByteArray raw = readConfig();
    ASSERT_FALSE(raw.isEmpty());
    ASSERT_TRUE(raw.endsWith("\r\n"));
    // Every line end is CR LF: no bare LF and no bare CR.
    EXPECT_EQ(raw.count("\r\n"), raw.count('\n'));
    EXPECT_EQ(raw.count("\r\n"), raw.count('\r'));

    // Cutting the final CR LF before splitting on LF stops an empty last element from spoiling the
    // count; each line keeps its CR, which startsWith does not look at.
    const QList<QByteArray> lines = raw.left(raw.size() - 2).split('\n');
    const QStringList keys = {"Usuario=", "Id.Inicio=", "PortModem=", "Velocidad=", "Prefijo=",
                              "Modo=", "Id.Usuario=", "Aviso1=", "Aviso2=", "Ds.Actv.=",
                              "Ds.Aniv.=", "Ds.Vto.A=", "Ds.Vto.S=", "Inicio=", "PgmMail=",
                              "PgmINet=", "M.Graf="};
    ASSERT_EQ(lines.size(), keys.size());
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(keys[i].toLatin1())) << lines[i].toStdString();
}

TEST(DefaultConfig, ValuesAreOnesTheReaderAndTheAlarmAccept)
{
    QMap<QString, QString> v;
    for (QByteArray line : readConfig().split('\n')) {
        // trimmed removes the CR left by splitting on LF, so values compare without it.
        line = line.trimmed();
        const int eq = line.indexOf('=');
        // eq > 0 skips blank lines and lines starting with '='; each key keeps its '=' so it
        // matches the names used in the first test.
        if (eq > 0)
            v.insert(QString::fromLatin1(line.left(eq + 1)), QString::fromLatin1(line.mid(eq + 1)));
    }
    EXPECT_EQ(v.value("Id.Inicio="), "GENERAL");
    EXPECT_EQ(v.value("Inicio="), "0");
    EXPECT_TRUE(QStringList({"DT", "DP", "DZ"}).contains(v.value("Modo=")));

    // The reader stops at the first numeric value that fails, so each must be
    // a whole 16-bit number in the range the settings dialog would produce.
    struct Range { const char* key; int lo, hi; };
    for (const Range& r : {Range{"PortModem=", 0, 16}, Range{"Velocidad=", 300, 32767},
                           Range{"Ds.Actv.=", 0, 30}, Range{"Ds.Aniv.=", 0, 30},
                           Range{"Ds.Vto.A=", 0, 30}, Range{"Ds.Vto.S=", 0, 30},
                           Range{"Inicio=", 0, 5}, Range{"M.Graf=", 0, 1},
                           Range{"Aviso1=", 5, 55}, Range{"Aviso2=", 5, 55}}) {
        bool ok = false;
        const int n = v.value(r.key).toInt(&ok);
        EXPECT_TRUE(ok) << r.key;
        EXPECT_GE(n, r.lo) << r.key;
        EXPECT_LE(n, r.hi) << r.key;
    }
    // The two alarms step by five, for example 15 and 10, and the first may not be less than the
    // second.
    EXPECT_EQ(v.value("Aviso1=").toInt() % 5, 0);
    EXPECT_EQ(v.value("Aviso2=").toInt() % 5, 0);
    EXPECT_GE(v.value("Aviso1=").toInt(), v.value("Aviso2=").toInt());
}
