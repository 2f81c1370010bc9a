// What the backup window says at the end of a copy or a restore, under a
// real X server with the real questions and file dialogs, for every way of
// answering them: "Finalizada" only where a database was copied or
// restored (both, or the one named), and otherwise that nothing was. The
// files written or replaced are checked beside each message.
#include "desktop_fixture.h"

#include "accessories/FrmCopiaBase.h"
#include "frame/MDITalven.h"
#include "platform/db/database.h"
#include "platform/db/path_resolver.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"
#include "support/x_input.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

enum class Operacion { Copia, Recuperacion };

void PrintTo(Operacion o, std::ostream* os) { *os << (o == Operacion::Copia ? "Copia" : "Recuperacion"); }

// How the person answers: each question ("{s}" Sí, "{n}" No, "{Escape}"),
// and the file dialog a Sí opens ("{Return}" takes the file proposed,
// "{Escape}" cancels it).
struct Respuestas {
    const char* nombre;
    QStringList preguntas;
    QStringList dialogos;
    bool categoria; // the category's file copied or restored
    bool principal; // the main database's
};

const Respuestas kRespuestas[] = {
    {"No/No", {"{n}", "{n}"}, {}, false, false},
    {"Si/No", {"{s}", "{n}"}, {"{Return}"}, true, false},
    {"No/Si", {"{n}", "{s}"}, {"{Return}"}, false, true},
    {"Si/Si", {"{s}", "{s}"}, {"{Return}", "{Return}"}, true, true},
    {"Si, Esc en el dialogo/Esc", {"{s}", "{Escape}"}, {"{Escape}"}, false, false},
    {"Si, Esc en el dialogo/Si", {"{s}", "{s}"}, {"{Escape}", "{Return}"}, false, true},
};

// The two lines the window ends with: the action line (what was left
// undone) and the progress line.
QString esperado(Operacion op, const Respuestas& r)
{
    const bool copia = op == Operacion::Copia;
    if (r.categoria && r.principal)
        return copia ? QStringLiteral(" / Finalizada la Copia........")
                     : QStringLiteral(" / Finalizada la Recuperación........");
    if (r.categoria)
        return copia ? QStringLiteral("No se copió la base de Administración.... / Finalizada la Copia de GENERAL........")
                     : QStringLiteral("No se recuperó la base de Administración.... / Finalizada la Recuperación de "
                                      "GENERAL........");
    if (r.principal)
        return copia ? QStringLiteral("No se copió GENERAL.... / Finalizada la Copia de la base de Administración........")
                     : QStringLiteral("No se recuperó GENERAL.... / Finalizada la Recuperación de la base de "
                                      "Administración........");
    return copia ? QStringLiteral(" / La Copia terminó sin copiar ninguna base........")
                 : QStringLiteral(" / La Recuperación terminó sin recuperar ninguna base........");
}

QByteArray suma(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class FinDeLaCopia : public DesktopFixture, public ::testing::WithParamInterface<Operacion> {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        m_home = qgetenv("HOME");
        // Each file dialog is answered, once it has the keyboard, with the
        // next key given.
        m_dialogos.setInterval(15);
        QObject::connect(&m_dialogos, &QTimer::timeout, [this] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo || dialogo->property("talven_respondido").toBool() || !tieneElTeclado(dialogo))
                return;
            dialogo->setProperty("talven_respondido", true);
            ++m_dialogosVistos;
            const QString tecla = m_teclasDialogo.isEmpty() ? QStringLiteral("{Escape}") : m_teclasDialogo.takeFirst();
            x_input::key(tecla == QLatin1String("{Return}") ? "Return" : "Escape");
        });
        m_dialogos.start();
    }
    void TearDown() override
    {
        m_dialogos.stop();
        qputenv("HOME", m_home);
        DesktopFixture::TearDown();
    }

    // The backup window, opened from the module's consultations toolbar;
    // the script runs in it and leaves it with Salir.
    void enLaCopia(platform::Form& modulo, const std::function<void()>& guion)
    {
        auto* cons = ctl<platform::Toolbar>(modulo, QStringLiteral("TBarCons"));
        ASSERT_NE(cons, nullptr);
        int boton = 0;
        for (int i = 1; i <= cons->ButtonCount() && !boton; ++i)
            if (cons->ButtonToolTip(i) == QLatin1String("Copiar/Recuperar Bases"))
                boton = i;
        ASSERT_NE(boton, 0) << "no Copiar/Recuperar Bases button";
        const bool vista = enVentana(FrmCopiaBase(), [&] { clic(cons->buttonWidget(boton)); }, [&] {
            guion();
            clic(ctl(FrmCopiaBase(), QStringLiteral("CmdSalir")));
        });
        EXPECT_TRUE(vista) << "the backup window did not come up";
    }

    QString categoriaViva() const { return db::resolveCaseInsensitive(carpeta() + QStringLiteral("Ids/GENERAL.mdb")); }
    QString principalViva() const { return db::resolveCaseInsensitive(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb")); }

    // A row more in each live database, so that a restore shows.
    void cambiarLasBases()
    {
        ++m_cambios;
        const QString contacto = QStringLiteral("INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO) VALUES ('ID099%1', "
                                                "'Después de la copia')")
                                     .arg(m_cambios, 2, 10, QLatin1Char('0'));
        const QString movimiento = QStringLiteral("INSERT INTO DAdmin (DADM_EMPRESA) VALUES ('Después de la copia')");
        for (const auto& [ruta, sql] : {std::pair{categoriaViva(), contacto}, std::pair{principalViva(), movimiento}}) {
            db::Database base = db::Database::open(ruta, PasswordBases());
            ASSERT_TRUE(base.isSet()) << ruta.toStdString();
            base.execute(sql);
            base.close();
        }
    }

    QByteArray m_home;
    QTimer m_dialogos;
    QStringList m_teclasDialogo;
    int m_dialogosVistos = 0;
    int m_cambios = 0;
};

} // namespace

TEST_P(FinDeLaCopia, TheEndSaysWhatWasCopiedOrRestoredAndFinishedOnlyWhenItWas)
{
    const Operacion op = GetParam();
    const bool copia = op == Operacion::Copia;
    platform::Form* modulo = &abrirModulo(QStringLiteral("Contactos"));
    for (const Respuestas& r : kRespuestas) {
        SCOPED_TRACE(r.nombre);
        // The file dialogs start in the home folder: one of its own for
        // each case, holding backups of the live files for a restore.
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        const QString copiaCategoria = QDir(home.path()).filePath(QStringLiteral("GENERAL.mdb"));
        const QString copiaPrincipal = QDir(home.path()).filePath(QStringLiteral("DBTalven15.mdb"));
        if (!copia) {
            ASSERT_TRUE(QFile::copy(categoriaViva(), copiaCategoria));
            ASSERT_TRUE(QFile::copy(principalViva(), copiaPrincipal));
            cambiarLasBases();
        }
        const QByteArray categoriaAntes = suma(categoriaViva());
        const QByteArray principalAntes = suma(principalViva());
        const qsizetype antes = cajas().size();
        m_dialogosVistos = 0;
        m_teclasDialogo = r.dialogos;
        responder(r.preguntas);

        QString final;
        enLaCopia(*modulo, [&] {
            clic(ctl(FrmCopiaBase(), copia ? QStringLiteral("CmdCopiar") : QStringLiteral("CmdRecuperar")));
            auto* salir = ctl<QPushButton>(FrmCopiaBase(), QStringLiteral("CmdSalir"));
            EXPECT_TRUE(esperar([&] { return salir->isEnabled(); }, 15000)) << "the operation did not end";
            final = ctl<QLabel>(FrmCopiaBase(), QStringLiteral("LblAccion"))->text() + QStringLiteral(" / ")
                    + ctl<QLabel>(FrmCopiaBase(), QStringLiteral("LblPrgrBar"))->text();
            if (!r.categoria && !r.principal)
                EXPECT_EQ(ctl<platform::ProgressBar>(FrmCopiaBase(), QStringLiteral("PrgrBar"))->value(), 0)
                    << "a count is left shown";
            EXPECT_FALSE(ctl<QPushButton>(FrmCopiaBase(), QStringLiteral("CmdCopiar"))->isEnabled());
            EXPECT_FALSE(ctl<QPushButton>(FrmCopiaBase(), QStringLiteral("CmdRecuperar"))->isEnabled());
        });
        EXPECT_EQ(final.toStdString(), esperado(op, r).toStdString());

        // The two questions, with their titles, and the dialogs answered.
        const QStringList hechas = cajas().mid(antes);
        ASSERT_EQ(hechas.size(), 2) << hechas.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(hechas[0].endsWith(copia ? QStringLiteral(" | Copiar Contactos") : QStringLiteral(" | Recuperar Contactos")))
            << hechas[0].toStdString();
        EXPECT_TRUE(hechas[1].endsWith(copia ? QStringLiteral(" | Copiar Base de Administracion")
                                             : QStringLiteral(" | Recuperar Base de Administración")))
            << hechas[1].toStdString();
        EXPECT_EQ(m_dialogosVistos, r.dialogos.size());

        // What was said is what the files show.
        if (copia) {
            EXPECT_EQ(QFile::exists(copiaCategoria), r.categoria);
            EXPECT_EQ(QFile::exists(copiaPrincipal), r.principal);
            if (r.categoria)
                EXPECT_EQ(suma(copiaCategoria), suma(categoriaViva()));
            if (r.principal)
                EXPECT_EQ(suma(copiaPrincipal), suma(principalViva()));
        } else {
            EXPECT_EQ(suma(categoriaViva()) == suma(copiaCategoria), r.categoria);
            EXPECT_EQ(suma(categoriaViva()) == categoriaAntes, !r.categoria);
            EXPECT_EQ(suma(principalViva()) == suma(copiaPrincipal), r.principal);
            EXPECT_EQ(suma(principalViva()) == principalAntes, !r.principal);
        }
        // Salir brings the module back, afresh.
        ASSERT_TRUE(esperar([&] {
            auto* f = static_cast<platform::Form*>(MDITalven().LK_Form());
            return f && f->IsLoaded() && esLaActiva(*f);
        })) << "the module did not come back";
        modulo = static_cast<platform::Form*>(MDITalven().LK_Form());
    }
}

INSTANTIATE_TEST_SUITE_P(Operaciones, FinDeLaCopia, ::testing::Values(Operacion::Copia, Operacion::Recuperacion),
                         [](const ::testing::TestParamInfo<Operacion>& i) {
                             return i.param == Operacion::Copia ? std::string("Copia") : std::string("Recuperacion");
                         });
