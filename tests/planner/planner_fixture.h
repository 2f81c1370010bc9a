#pragma once
// The planner over a fresh program folder: the real main window and
// frame procedures, the planner registered as the program registers it,
// the fake seams (clock on Friday 15 March 2024 at 10:00), and helpers
// to put activities into DActividad and read them back.
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "frame/frame_wiring.h"
#include "planner/FrmAdmActiv.h"
#include "planner/activity_fields.h"
#include "planner/planner_wiring.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/forms_collection.h"
#include "platform/forms/controls.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

struct FilaActividad {
    QDate fecha;
    QString hora; // "HH:MM:SS"
    QString texto;
    QString prioridad = QStringLiteral("0-Normal");
    bool hecha = false;
    QString telefono;
    QString vinculo;
    QDate desde, hasta; // the range; the day itself when invalid
    QDate alta;
    QString tipo = QStringLiteral("TAREA");
    QString categoria = QStringLiteral("GENERAL");
    QString celular, correo;
};

// A window of another subsystem standing in under its real name, counting
// its showings.
class FormSuplente : public platform::Form {
public:
    explicit FormSuplente(const QString& nombre) : platform::Form(nombre) {}
    int mostrada = 0;

protected:
    void Form_Load() override { ++mostrada; }
};

class PlannerTest : public ProgramFolderFixture {
protected:
    static constexpr int kSi = 6, kNo = 7, kCancelar = 2;

    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        fakes.clock.set(QDate(2024, 3, 15), QTime(10, 0, 0));
        // OK-only boxes (refusals, warnings) are answered and recorded; the
        // tests read them from the record.
        fakes.dialogs.acceptInformationBoxes(true);
        registerFrameProcedures();
        registerPlannerProcedures();
        GL_Categoria = QStringLiteral("GENERAL");
        GL_Usuario = QStringLiteral("Ana");
        FrmAdmActivForm& f = FrmAdmActiv();
        for (QString* m : {&f.LK_Vinculo, &f.LK_IdAplica, &f.LK_Contacto, &f.LK_Actividad, &f.LK_Apellido,
                           &f.LK_Telefono, &f.LK_Celular, &f.LK_eMail, &f.LK_Origen})
            m->clear();
        base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        ASSERT_TRUE(base.isOpen());
    }

    void TearDown() override
    {
        for (platform::Form* form : platform::Forms.lastToFirst())
            form->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MDITalven().setLK_Form(nullptr);
        base.close();
        clearFrameProcedures();
        registerFormFactory(QStringLiteral("FrmAdmActiv"), {});
        registerFormFactory(QStringLiteral("MDITalven"), {});
        for (auto& [nombre, s] : suplentes)
            registerFormFactory(nombre, {});
        ProgramFolderFixture::TearDown();
    }

    FormSuplente& suplente(const QString& nombre)
    {
        auto s = std::make_unique<FormSuplente>(nombre);
        FormSuplente& ref = *s;
        suplentes[nombre] = std::move(s);
        platform::Form* p = &ref;
        registerFormFactory(nombre, [p] { return p; });
        return ref;
    }

    void insertar(const FilaActividad& a)
    {
        const QDate desde = a.desde.isValid() ? a.desde : a.fecha;
        const QDate hasta = a.hasta.isValid() ? a.hasta : a.fecha;
        auto fecha = [](const QDate& d) { return QStringLiteral("#%1-%2-%3#").arg(d.month()).arg(d.day()).arg(d.year()); };
        auto texto = [](QString t) {
            return t.isEmpty() ? QStringLiteral("Null") : QLatin1Char('\'') + t.replace("'", "''") + QLatin1Char('\'');
        };
        base.execute(QStringLiteral("INSERT INTO DActividad (ACT_FECHA, ACT_HORAD, ACT_TIPOACT, ACT_ACTIVIDAD, ACT_PRIOR, "
                                    "ACT_NOAVISAR, ACT_TELEFONO, ACT_CELULAR, ACT_EMAIL, ACT_VINCULO, ACT_IDAPLICA, "
                                    "ACT_FECDES, ACT_FECHAS, ACT_FECALT, ACT_DIA, ACT_MES, [ACT_AÑO], ACT_SEM) VALUES (")
                     + fecha(a.fecha) + ", #" + a.hora + "#, " + texto(a.tipo) + ", " + texto(a.texto) + ", "
                     + texto(a.prioridad) + ", " + (a.hecha ? "True" : "False") + ", " + texto(a.telefono) + ", "
                     + texto(a.celular) + ", " + texto(a.correo) + ", " + texto(a.vinculo) + ", " + texto(a.categoria)
                     + ", " + fecha(desde) + ", " + fecha(hasta) + ", "
                     + (a.alta.isValid() ? fecha(a.alta) : QStringLiteral("Null"))
                     + QStringLiteral(", %1, %2, %3, %4)")
                           .arg(a.fecha.day())
                           .arg(a.fecha.month())
                           .arg(a.fecha.year())
                           .arg(activityWeek(a.fecha)));
    }

    // The rows of DActividad, ordered by day and hour.
    db::Recordset filas(const QString& donde = QString())
    {
        return base.openRecordset(QStringLiteral("Select * From DActividad ") + donde
                                  + QStringLiteral(" Order by ACT_FECHA, ACT_HORAD"));
    }
    int cuenta(const QString& donde = QString()) { return filas(donde).RecordCount(); }
    static QString campo(db::Recordset& rs, const char* nombre)
    {
        return rs.Fields(QString::fromUtf8(nombre)).Value().toString();
    }

    // Opens the planner as the Archivo menu does and waits until it is the
    // main window's active form.
    FrmAdmActivForm& abrir()
    {
        MDITalvenForm& mdi = MDITalven();
        mdi.Show();
        MostrarModulo(QStringLiteral("Planificador"), &mdi);
        return esperarActivacion();
    }
    // Opens the planner as an opener that sets members does: the members
    // first (the main database's name always), then the form shown.
    FrmAdmActivForm& abrirCon(std::initializer_list<std::pair<const char*, QVariant>> miembros)
    {
        MDITalven().Show();
        FrmAdmActivForm& f = FrmAdmActiv();
        // One opening's request, as every opener hands it.
        SolicitudModulo solicitud;
        for (const auto& [nombre, valor] : miembros)
            solicitud.insert(QLatin1String(nombre), valor);
        f.Solicitar(solicitud);
        f.Show();
        return esperarActivacion();
    }
    FrmAdmActivForm& esperarActivacion()
    {
        FrmAdmActivForm& f = FrmAdmActiv();
        EXPECT_TRUE(QTest::qWaitFor([&] { return FormularioRegistrado() == &f; }, 3000));
        return f;
    }
    // A key as the user presses it, wherever the focus is.
    static void tecla(FrmAdmActivForm& f, Qt::Key k)
    {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : f.window(), k);
    }

    // The focus leaving a control, as a click elsewhere ends it.
    static void salir(platform::DatePicker* d) { salir(d->editor()); }
    static void salir(QWidget* w)
    {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }
    static void entrar(QWidget* w)
    {
        QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }

    static int filasLista(FrmAdmActivForm& f) { return f.DtActividad->Recordset().RecordCount(); }

    QString ultimoMensaje() const
    {
        return fakes.dialogs.messages().isEmpty() ? QString() : fakes.dialogs.messages().last().text;
    }

    testing_support::FakeServices fakes;
    db::Database base;
    std::map<QString, std::unique_ptr<FormSuplente>> suplentes;
};
