// Every window that reads a database lets go of what it opened when it
// closes, under a real X server with a window manager: each is opened and
// closed as a person does, from the contacts; then the other modules are
// opened, and both databases restored from copies by the backup window,
// which closes them. After each, the program holds no database file that is
// no longer in the folder (a "(deleted)" entry among its open files) and no
// more database files than the contacts alone held at the start. The
// connections kept for reopening a file are let go before counting: they
// are the engine's, a few at most, and each must still be on a file that is
// there.
#include "desktop_fixture.h"
#include "support/open_files.h"

#include "accessories/FrmCopiaBase.h"
#include "accessories/FrmHMundo.h"
#include "administration/FrmAdmXEmp.h"
#include "catalogue/FrmMatXMat.h"
#include "communications/FrmIconWeb.h"
#include "communications/FrmLLamados.h"
#include "communications/FrmNrosUtiles.h"
#include "contacts/FrmCntId.h"
#include "frame/MDITalven.h"
#include "platform/db/connection_pool.h"
#include "platform/db/database.h"
#include "platform/widgets/toolbar.h"
#include "reminders/FrmAvisarHoy.h"
#include "reminders/FrmVerActvs.h"
#include "reminders/FrmVerActvsAhora.h"
#include "reminders/FrmVerActvsGri.h"
#include "reminders/FrmVerAniv.h"
#include "reminders/FrmVerAnivGri.h"
#include "reminders/FrmVerVtos.h"
#include "reminders/FrmVerVtosGri.h"
#include "shared/conexion.h"
#include "support/x_input.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <unistd.h>

namespace {

// A window of the program and how a person opens and closes it, starting
// from the contacts.
struct Ventana {
    const char* nombre;
    std::function<void(platform::Form& contactos)> abrirYCerrar;
};

class ConexionesSueltas : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        // Something of each kind today, so that the day's summary opens its
        // three windows.
        db::Database base = db::Database::open(principal(), PasswordBases());
        ASSERT_TRUE(base.isSet());
        agregarActividad(QDate(2024, 3, 15), QTime(18, 0), QStringLiteral("Revisar las cuentas"));
        base.execute(QStringLiteral("INSERT INTO DAniversario (ANI_MES, ANI_DIA, [ANI_AÑO], ANI_NOMMES, ANI_MOTIVO, "
                                    "ANI_NOAVISAR, ANI_IDAPLICA) VALUES (3, 15, 1990, 'Marzo', 'Boda de Ana', False, "
                                    "'GENERAL')"));
        base.execute(QStringLiteral("INSERT INTO DAdmin (DADM_EMPRESA, DADM_TIPOMOV, DADM_FECVTO, DADM_IMPAPAG, "
                                    "DADM_IMPPAGADO, DADM_MARCA, DADM_NOAVISAR) VALUES ('GAS NATURAL', 'S', #3-15-2024#, "
                                    "120, 0, 'NC', False)"));
    }

    QString principal() const { return carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"); }
    QString categoria() const { return carpeta() + QStringLiteral("Ids/General.mdb"); }

    // The database files the program has open now, as the system names
    // them ("... (deleted)" for a file no longer in the folder).
    QStringList archivosAbiertos() const
    {
        return openFilesUnder(carpeta() + QStringLiteral("Dbase/")) + openFilesUnder(carpeta() + QStringLiteral("Ids/"));
    }

    // The database files held open now, the connections kept for
    // reopening let go first: no file is gone from the folder meanwhile,
    // kept or held.
    QStringList retenidos(const QString& cuando)
    {
        calma();
        const QStringList todos = archivosAbiertos();
        EXPECT_TRUE(todos.filter(QStringLiteral("(deleted)")).isEmpty())
            << cuando.toStdString() << ", the program holds files that are no longer in the folder:\n  "
            << todos.join(QStringLiteral("\n  ")).toStdString();
        db::pool::closeAll();
        return archivosAbiertos();
    }

    // No more files held than at the start. A window's closing may let go
    // of what the contacts opened (the program-wide handles), which they
    // open again when they are active again: so the count may go down and
    // back, but never above what the contacts alone hold.
    static void comparar(const QStringList& ahora, const QStringList& antes, const QString& cuando)
    {
        EXPECT_LE(ahora.size(), antes.size())
            << cuando.toStdString() << ", " << db::pool::openCount() << " connections in use; open now:\n  "
            << ahora.join(QStringLiteral("\n  ")).toStdString() << "\nat the start:\n  "
            << antes.join(QStringLiteral("\n  ")).toStdString();
    }

    // A click on button `boton` of a module's consultations toolbar, whose
    // tip is `tip`.
    static void consultar(platform::Form& modulo, int boton, const char* tip)
    {
        auto* barra = ctl<platform::Toolbar>(modulo, QStringLiteral("TBarCons"));
        ASSERT_NE(barra, nullptr);
        ASSERT_EQ(barra->ButtonToolTip(boton).toStdString(), tip);
        clic(barra->buttonWidget(boton));
    }

    // A window opened, then closed with Esc.
    static void conEsc(platform::Form& ventana, const std::function<void()>& abrir)
    {
        const bool vista = enVentana(ventana, abrir, [&] {
            teclas(QStringLiteral("{Escape}"));
            EXPECT_TRUE(esperar([&] { return !ventana.IsLoaded(); })) << "Esc left it open";
        });
        EXPECT_TRUE(vista) << ventana.Name().toStdString() << " did not come up";
    }

    // A window closed with its close box: its frame's inside the main
    // window, or the window manager's.
    static void conSuCaja(platform::Form& ventana, const std::function<void()>& abrir)
    {
        const bool vista = enVentana(ventana, abrir, [&] {
            if (QMdiSubWindow* marco = ventana.subWindow())
                clicEn(marco->mapToGlobal(cajaDeCierre(marco).center()));
            else
                x_input::close(ventana.windowIfLoaded()->window()->winId());
            EXPECT_TRUE(esperar([&] { return !ventana.IsLoaded(); })) << "the close box left it open";
        });
        EXPECT_TRUE(vista) << ventana.Name().toStdString() << " did not come up";
    }

    // A module form opened with its key from the menu, as a person opens
    // it, left open.
    static platform::Form* abrirConTecla(const char* tecla, const char* nombre)
    {
        teclas(QLatin1String(tecla));
        platform::Form* f = nullptr;
        EXPECT_TRUE(esperar([&] {
            f = static_cast<platform::Form*>(MDITalven().LK_Form());
            return f && f->Name() == QLatin1String(nombre) && esLaActiva(*f);
        })) << nombre << " did not open";
        return f;
    }
};

} // namespace

TEST_F(ConexionesSueltas, EveryWindowLetsGoOfItsFilesAndARestoreLeavesNoReplacedFileOpen)
{
    const Ventana ventanas[] = {
        {"the six-day activities", [](platform::Form& c) { conEsc(FrmVerActvsGri(), [&] { consultar(c, 1, "Ver Planificador (c/6 dias)"); }); }},
        {"the six-month anniversaries", [](platform::Form& c) { conEsc(FrmVerAnivGri(), [&] { consultar(c, 2, "Ver Aniversarios (c/6 dias)"); }); }},
        {"the six-day due dates", [](platform::Form& c) { conEsc(FrmVerVtosGri(), [&] { consultar(c, 3, "Ver Vencimientos (c/6 dias)"); }); }},
        {"the coming activities, from the six-day grid",
         [](platform::Form& c) {
             conEsc(FrmVerActvsSig(), [&] {
                 consultar(c, 1, "Ver Planificador (c/6 dias)");
                 ASSERT_TRUE(esperar([] { return FrmVerActvsGri().IsLoaded() && FrmVerActvsGri().CmdVer; }));
                 calma();
                 clic(FrmVerActvsGri().CmdVer);
             });
         }},
        {"the day's summary",
         [](platform::Form& c) {
             consultar(c, 4, "Ver Resumen de hoy ");
             platform::Form* dias[] = {&FrmVerActvsDia(), &FrmVerAnivDia(), &FrmVerVtosDia()};
             ASSERT_TRUE(esperar([&] { return dias[0]->IsLoaded() && dias[1]->IsLoaded() && dias[2]->IsLoaded(); }))
                 << "the day's three windows did not open";
             for (int i = 0; i < 6 && (dias[0]->IsLoaded() || dias[1]->IsLoaded() || dias[2]->IsLoaded()); ++i) {
                 calma();
                 teclas(QStringLiteral("{Escape}"));
             }
             EXPECT_TRUE(esperar([&] { return !dias[0]->IsLoaded() && !dias[1]->IsLoaded() && !dias[2]->IsLoaded(); }));
         }},
        {"the call log", [](platform::Form& c) { conSuCaja(FrmLLamados(), [&] { consultar(c, 8, "Cuaderno de LLamados"); }); }},
        {"the useful numbers", [](platform::Form& c) { conSuCaja(FrmNrosUtiles(), [&] { consultar(c, 9, "Numeros Utiles"); }); }},
        {"the quick reminder", [](platform::Form& c) { conEsc(FrmAvisarHoy(), [&] { consultar(c, 10, "Crear Avisos para Hoy <F12>"); }); }},
        {"the favourite sites", [](platform::Form& c) { conSuCaja(FrmIconWeb(), [&] { consultar(c, 13, "Internet Personal"); }); }},
        {"the world clock", [](platform::Form&) { conSuCaja(FrmHMundo(), [] { teclas(QStringLiteral("{Ctrl+H}")); }); }},
        {"the categories", [](platform::Form&) { conSuCaja(FrmCntId(), [] { teclas(QStringLiteral("{F11}")); }); }},
    };

    platform::Form* contactos = &abrirModulo(QStringLiteral("Contactos"));
    const QStringList alEmpezar = retenidos(QStringLiteral("at the start"));
    ASSERT_FALSE(alEmpezar.isEmpty()) << "the contacts hold no database open";
    for (const Ventana& v : ventanas) {
        SCOPED_TRACE(v.nombre);
        v.abrirYCerrar(*contactos);
        EXPECT_TRUE(esperar([&] { return esLaActiva(*contactos); })) << "the contacts did not come back";
        comparar(retenidos(QStringLiteral("after")), alEmpezar, QString::fromUtf8(v.nombre));
    }
    {
        SCOPED_TRACE("the alarm");
        FrmVerActvsAhoraForm& alarma = llegaUnaAlarma();
        calma();
        clic(alarma.CmdSalir);
        EXPECT_TRUE(esperar([&] { return !alarma.IsLoaded(); })) << "Volver left the alarm open";
        comparar(retenidos(QStringLiteral("after")), alEmpezar, QStringLiteral("the alarm"));
    }

    // The other module forms, and the selections of two, are left open:
    // the backup window closes them all before it replaces anything.
    abrirConTecla("{Ctrl+F2}", "FrmAdmActiv");
    abrirConTecla("{Ctrl+F3}", "FrmAdmAniv");
    abrirConTecla("{Ctrl+F4}", "FrmAdmAdm");
    conSuCaja(FrmAdmXEmp(), [] { teclas(QStringLiteral("{F11}")); });
    abrirConTecla("{Ctrl+F5}", "FrmAdmMat");
    conSuCaja(FrmMatXMat(), [] { teclas(QStringLiteral("{F11}")); });
    contactos = abrirConTecla("{Ctrl+F1}", "FrmAdmCnt");
    ASSERT_NE(contactos, nullptr);

    // Both databases restored from copies taken now, as the backup window
    // does it: its questions answered Sí, its file dialogs with Enter.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray homeAntes = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    ASSERT_TRUE(QFile::copy(categoria(), QDir(home.path()).filePath(QStringLiteral("GENERAL.mdb"))));
    ASSERT_TRUE(QFile::copy(principal(), QDir(home.path()).filePath(QStringLiteral("DBTalven15.mdb"))));
    QTimer dialogos;
    dialogos.setInterval(15);
    QObject::connect(&dialogos, &QTimer::timeout, [] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo || dialogo->property("talven_respondido").toBool() || !tieneElTeclado(dialogo))
            return;
        dialogo->setProperty("talven_respondido", true);
        x_input::key("Return");
    });
    dialogos.start();
    responder({QStringLiteral("{s}"), QStringLiteral("{s}")});
    const bool vista = enVentana(FrmCopiaBase(), [&] { consultar(*contactos, 12, "Copiar/Recuperar Bases"); }, [&] {
        clic(ctl(FrmCopiaBase(), QStringLiteral("CmdRecuperar")));
        auto* salir = ctl<QPushButton>(FrmCopiaBase(), QStringLiteral("CmdSalir"));
        EXPECT_TRUE(esperar([&] { return salir->isEnabled(); }, 15000)) << "the restore did not end";
        EXPECT_EQ(ctl<QLabel>(FrmCopiaBase(), QStringLiteral("LblPrgrBar"))->text().toStdString(),
                  "Finalizada la Recuperación........");
        // The replaced files are let go as soon as they are replaced.
        const QStringList abiertos = archivosAbiertos();
        EXPECT_TRUE(abiertos.filter(QStringLiteral("(deleted)")).isEmpty())
            << "after the restore, before Salir:\n  " << abiertos.join(QStringLiteral("\n  ")).toStdString();
        clic(salir);
    });
    dialogos.stop();
    qputenv("HOME", homeAntes);
    ASSERT_TRUE(vista) << "the backup window did not come up";
    ASSERT_TRUE(esperar([&] {
        auto* f = static_cast<platform::Form*>(MDITalven().LK_Form());
        return f && f->IsLoaded() && f->Name() == QLatin1String("FrmAdmCnt") && esLaActiva(*f);
    })) << "the contacts did not come back after the restore";
    // A while of the per-second check on the restored file.
    QTest::qWait(1500);
    comparar(retenidos(QStringLiteral("after the restore")), alEmpezar, QStringLiteral("after the restore"));
}
