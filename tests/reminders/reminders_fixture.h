#pragma once
// The alarm and the quick reminder over a fresh program folder: the real
// main window and its tick, the reminders registered as the program
// registers them, the fake seams (clock on Friday 15 March 2024 at 10:00,
// warnings 10 and 5 minutes before), stand-ins for the dialler, the mail
// session and the sticky notes that record their calls, and helpers to put
// activities into DActividad and read them back.
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "frame/frame_wiring.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "reminders/FrmAvisarHoy.h"
#include "reminders/FrmVerActvsAhora.h"
#include "reminders/reminders_wiring.h"
#include "platform/widgets/colors.h"
#include "shared/ModFuncion.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

struct Actividad {
    QDate fecha;
    QString hora; // "HH:MM:SS"
    QString texto = QStringLiteral("TAREA: revisar");
    bool hecha = false;
    QString tipo = QStringLiteral("TAREA");
    QString prioridad = QStringLiteral("0-Normal");
    QString telefono;
    QString email;
    QString vinculo;
};

// One call to a procedure of another subsystem, as the stand-in saw it.
struct Llamada {
    QString nombre;
    QVariantList args;
};

// What the alarm window showed when it opened.
struct Anuncio {
    QDateTime reloj;     // the clock at that moment
    int codigo;          // LK_Avisar as the window was opened
    QDateTime actividad; // day and start time of the activity shown
};

class RemindersTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        clearFrameProcedures();
        fakes.clock.set(QDate(2024, 3, 15), QTime(10, 0, 0));
        fakes.dialogs.acceptInformationBoxes(true);
        registerFrameProcedures();
        registerRemindersProcedures();
        for (const char* nombre : {"MarcarTelefono", "IniciarSesionMail", "EnviarMail", "CerrarSesionMail",
                                   "CrearRecordatorio"}) {
            const QString n = QString::fromLatin1(nombre);
            registerFrameProcedure(n, [this, n](const QVariantList& args) {
                llamadas.push_back({n, args});
                return QVariant();
            });
        }
        GL_Categoria = QStringLiteral("GENERAL");
        GL_Aviso1 = QStringLiteral("10");
        GL_Aviso2 = QStringLiteral("5");
        MDITalven().Show();
        GL_MostrarAvisosHoy = false;
        QObject::connect(&FrmVerActvsAhora(), &platform::Form::loaded, &receptor, [this] {
            anuncios.push_back({fakes.clock.now(), FrmVerActvsAhora().LK_Avisar,
                                FrmVerActvsAhora().actividadMostrada()});
        });
        base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        ASSERT_TRUE(base.isOpen());
    }

    void TearDown() override
    {
        // As the program closing: a form with a refused write goes all the
        // same, so no test leaves a window to the next.
        for (platform::Form* form : platform::Forms.lastToFirst())
            form->Unload(platform::vbAppWindows);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MDITalven().setLK_Form(nullptr);
        base.close();
        clearFrameProcedures();
        registerFormFactory(QStringLiteral("FrmAvisarHoy"), {});
        registerFormFactory(QStringLiteral("FrmVerActvsAhora"), {});
        registerFormFactory(QStringLiteral("MDITalven"), {});
        ProgramFolderFixture::TearDown();
    }

    static QString fechaSQL(const QDate& d)
    {
        return QStringLiteral("#%1-%2-%3#").arg(d.month()).arg(d.day()).arg(d.year());
    }

    void insertar(const Actividad& a)
    {
        auto texto = [](const QString& t) {
            return t.isEmpty() ? QStringLiteral("Null") : QLatin1Char('\'') + t + QLatin1Char('\'');
        };
        base.execute(QStringLiteral("INSERT INTO DActividad (ACT_FECHA, ACT_HORAD, ACT_TIPOACT, ACT_ACTIVIDAD, "
                                    "ACT_PRIOR, ACT_NOAVISAR, ACT_TELEFONO, ACT_EMAIL, ACT_VINCULO, ACT_IDAPLICA, "
                                    "ACT_FECDES, ACT_FECHAS) VALUES (")
                     + fechaSQL(a.fecha) + ", #" + a.hora + "#, " + texto(a.tipo) + ", " + texto(a.texto) + ", "
                     + texto(a.prioridad) + ", " + (a.hecha ? "True" : "False") + ", " + texto(a.telefono) + ", "
                     + texto(a.email) + ", " + texto(a.vinculo) + ", 'GENERAL', " + fechaSQL(a.fecha) + ", "
                     + fechaSQL(a.fecha) + ")");
    }

    // The rows of DActividad, ordered by day and hour.
    db::Recordset filas(const QString& donde = QString())
    {
        return base.openRecordset(QStringLiteral("Select * From DActividad ") + donde
                                  + QStringLiteral(" Order by ACT_FECHA, ACT_HORAD"));
    }
    static QVariant valor(db::Recordset& rs, const char* nombre)
    {
        return rs.Fields(QString::fromUtf8(nombre)).Value().toQVariant();
    }

    // One tick of the main window at that moment of the clock.
    void tick(const QDateTime& cuando)
    {
        fakes.clock.set(cuando);
        MDITalven().Timer1_Timer();
    }
    // A tick at every second from desde to hasta, both included; the alarm
    // window, when one opens, is closed again at once so the next
    // announcement can open it.
    void tickCadaSegundo(const QDateTime& desde, const QDateTime& hasta)
    {
        for (QDateTime t = desde; t <= hasta; t = t.addSecs(1)) {
            tick(t);
            if (FrmVerActvsAhora().IsLoaded())
                FrmVerActvsAhora().Unload();
        }
    }

    // Opens the alarm window as the tick does for an activity found at
    // that moment.
    FrmVerActvsAhoraForm& abrirAviso(const QDateTime& cuando)
    {
        tick(cuando);
        FrmVerActvsAhoraForm& f = FrmVerActvsAhora();
        EXPECT_TRUE(f.IsLoaded());
        return f;
    }

    static bool esperarActiva(platform::Form& f)
    {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == f.windowIfLoaded(); }, 3000);
    }

    // The focus leaving a control, as a click elsewhere ends it.
    static void salir(QWidget* w)
    {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }

    QString ultimoMensaje() const
    {
        return fakes.dialogs.messages().isEmpty() ? QString() : fakes.dialogs.messages().last().text;
    }
    QString ultimoTitulo() const
    {
        return fakes.dialogs.messages().isEmpty() ? QString() : fakes.dialogs.messages().last().title;
    }

    QList<Llamada> llamadasA(const QString& nombre) const
    {
        QList<Llamada> out;
        for (const Llamada& l : llamadas)
            if (l.nombre == nombre)
                out << l;
        return out;
    }

    testing_support::FakeServices fakes;
    db::Database base;
    QList<Llamada> llamadas;
    QList<Anuncio> anuncios;
    QObject receptor;
    const QDate hoy{2024, 3, 15};
};
