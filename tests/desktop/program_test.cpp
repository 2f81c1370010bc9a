// The real program, started as a person starts it on a desktop with a
// window manager, driven with real keys through the X server: the start-up
// dialog, a module, typing, a refused date, a save and closing the main
// window; what it stored is then read from its database.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "shared/conexion.h"
#include "support/full_data_set.h"
#include "support/program_folder_fixture.h"
#include "support/x_input.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

class Programa : public ProgramFolderFixture {
protected:
    void TearDown() override
    {
        m_vigia.stop();
        if (m_talven.state() != QProcess::NotRunning) {
            m_talven.kill();
            m_talven.waitForFinished(5000);
        }
        ProgramFolderFixture::TearDown();
    }

    void iniciar(int inicio)
    {
        ASSERT_TRUE(full_data::setStartModule(carpeta(), inicio));
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_talven.setProcessEnvironment(entorno);
        m_talven.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_talven.start(full_data::builtProgram(QStringLiteral("talven")), {QStringLiteral("--carpeta"), carpeta()});
        ASSERT_TRUE(m_talven.waitForStarted(5000));
        // Every window the program opens is noted as it shows.
        QObject::connect(&m_vigia, &QTimer::timeout, [this] {
            for (unsigned long w : x_input::windowsTitled("."))
                anotar(w, QString::fromStdString(x_input::title(w)));
        });
        m_vigia.start(20);
    }

    // Waits until a window whose title matches has the activation.
    bool activa(const QString& titulo, int ms = 15000)
    {
        const QRegularExpression patron(titulo);
        return QTest::qWaitFor(
            [&] {
                const unsigned long activa = x_input::activeWindow();
                const QString nombre = QString::fromStdString(x_input::title(activa));
                anotar(activa, nombre);
                return patron.match(nombre).hasMatch();
            },
            ms);
    }
    static QString activaAhora() { return QString::fromStdString(x_input::title(x_input::activeWindow())); }

    // A window seen with a title. A window that closes between two looks
    // has no title at the second: what it was seen with stays noted.
    void anotar(unsigned long ventana, const QString& titulo)
    {
        if (ventana && !titulo.isEmpty())
            m_ventanas[ventana].insert(titulo);
    }

    // How many windows with a matching title the program has shown.
    qsizetype vistas(const QString& titulo) const
    {
        const QRegularExpression patron(titulo);
        qsizetype n = 0;
        for (const QSet<QString>& titulos : m_ventanas)
            n += std::any_of(titulos.begin(), titulos.end(), [&](const QString& t) { return patron.match(t).hasMatch(); })
                ? 1
                : 0;
        return n;
    }

    QStringList aniversarios() const
    {
        QStringList out;
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        if (!base.isSet())
            return {QStringLiteral("<no database>")};
        for (db::Recordset rs = base.openRecordset(QStringLiteral("SELECT * FROM DAniversario")); !rs.Eof();
             rs.MoveNext())
            out << QStringLiteral("%1/%2/%3 %4")
                       .arg(rs.Fields(QStringLiteral("ANI_DIA")).Value().toString(),
                            rs.Fields(QStringLiteral("ANI_MES")).Value().toString(),
                            rs.Fields(QString::fromUtf8("ANI_AÑO")).Value().toString(),
                            rs.Fields(QStringLiteral("ANI_MOTIVO")).Value().toString());
        return out;
    }

    QProcess m_talven;
    QTimer m_vigia;
    QHash<unsigned long, QSet<QString>> m_ventanas;
};

} // namespace

TEST_F(Programa, AWrongDateIsRefusedOnceTheRightOneIsStoredAndClosingEndsTheProgram)
{
    iniciar(3); // the anniversaries
    ASSERT_TRUE(activa(QStringLiteral("^Bienvenidos a TALVEN"))) << activaAhora().toStdString();
    x_input::key("Return");
    // An empty module offers to add its first record: Sí.
    ASSERT_TRUE(activa(QStringLiteral("^Base sin Registros Activos"))) << activaAhora().toStdString();
    x_input::key("Return");
    ASSERT_TRUE(activa(QStringLiteral("^TALVEN/"))) << activaAhora().toStdString();

    // A date that does not exist, left with Tab: refused once.
    x_input::type("31/02/2026");
    x_input::key("Tab");
    ASSERT_TRUE(activa(QStringLiteral("^Error de Datos"))) << activaAhora().toStdString();
    x_input::key("Return");
    ASSERT_TRUE(activa(QStringLiteral("^TALVEN/"))) << activaAhora().toStdString();

    // Mended, the record is stored as typed.
    x_input::type("14/12/1990");
    x_input::key("Tab");
    x_input::type("Prueba de punta a punta");
    x_input::key("Tab");
    x_input::key("Return");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !aniversarios().isEmpty(); }, 10000));
    EXPECT_EQ(aniversarios(), QStringList{QStringLiteral("14/12/1990 Prueba de punta a punta")});
    EXPECT_EQ(vistas(QStringLiteral("^Error de Datos")), 1);

    // Closing the main window ends the program.
    const auto principal = x_input::windowsTitled("^TALVEN/");
    ASSERT_FALSE(principal.empty());
    x_input::close(principal.front());
    EXPECT_TRUE(m_talven.waitForFinished(15000)) << "the program goes on after its main window closed";
    EXPECT_EQ(m_talven.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_talven.exitCode(), 0);
    EXPECT_EQ(aniversarios(), QStringList{QStringLiteral("14/12/1990 Prueba de punta a punta")});
}
