/*
 * Builds the world each anniversary test runs in: a fresh program folder, the frame's and the
 * anniversaries' procedures registered anew, the fake clock on 10 May 2024 at 10:00, the category
 * GENERAL and the main window shown. Tests write DAniversario rows straight into the main database
 * with agregar, open the form through abrir as the module switch does, then read results back from
 * the table (motivos, fila) or from the form's data control and controls (lista, actual, ctl,
 * texto). Forms of other subsystems are replaced by Suplente objects that the fixture owns and
 * whose factories it clears again on teardown.
 */
#pragma once
// The anniversaries form over a fresh program folder, inside the real main
// window with the frame's menus and toolbars, the fake seams answering the
// boxes and the clock standing on a known day.
#include "anniversaries/FrmAdmAniv.h"
#include "anniversaries/anniversaries_wiring.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "frame/frame_wiring.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/forms/keys.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModFuncion.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// One row of DAniversario as the tests write and read it.
struct Fila {
    // The month also picks the month name agregar writes, through ObtenerNombreMes.
    int mes = 1;
    int dia = 1;
    int anio = 2000;
    QString motivo;
    // The category every seeded row gets unless a test names another; it matches the GL_Categoria
    // that SetUp sets.
    QString idAplica = QStringLiteral("GENERAL");
    // A null vinculo or telefono is written as SQL Null by agregar, not as an empty string.
    QString vinculo;
    QString telefono;
};

// A form of another subsystem standing in under its real name: it records
// the members it was given and whether it was shown.
class Suplente : public platform::Form {
    Q_OBJECT
public:
    explicit Suplente(const QString& nombre) : platform::Form(nombre) {}
    // Counts Form_Load calls; a test that loads the form itself resets this to zero so that only
    // later shows are counted.
    int mostrado = 0;
    // Optional hook, run on each load after the count has gone up.
    std::function<void(Suplente&)> alMostrar;

protected:
    void Form_Load() override
    {
        ++mostrado;
        if (alMostrar)
            alMostrar(*this);
    }
};

class AnivTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // Clearing before registering drops any procedure a previous test replaced with
        // registerFrameProcedure.
        clearFrameProcedures();
        registerFrameProcedures();
        registerAnniversariesProcedures();
        // Every save stamps its dates from this clock, which is why tests expect 10/05/2024 as the
        // creation and change date.
        fakes.clock.set(QDate(2024, 5, 10), QTime(10, 0));
        GL_Categoria = QStringLiteral("GENERAL");
        MDITalven().Show();
        GL_MostrarAvisosHoy = false;
    }

    void TearDown() override
    {
        // Newest first, so that a form opened from another is gone before its opener.
        for (platform::Form* f : platform::Forms.lastToFirst())
            f->Unload();
        MDITalven().setLK_Form(nullptr);
        // The factories are emptied here because the suplentes map destroys its forms only after
        // TearDown, and no factory may keep returning a pointer to them.
        for (const auto& [nombre, form] : suplentes)
            registerFormFactory(nombre, {});
        clearFrameProcedures();
        // Deferred deletes are flushed while the program folder still exists, before the base
        // fixture tears it down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramFolderFixture::TearDown();
    }

    // Each call opens a separate handle on the main database with the program's password; callers
    // close it when done.
    db::Database base() { return db::Database::open(carpeta() + "Dbase/DBTalven15.mdb", PasswordBases()); }

    void agregar(const Fila& f)
    {
        db::Database b = base();
        // A null string becomes the literal Null; anything else is quoted with inner quotes
        // doubled, so O'Neil is written as 'O''Neil'.
        auto texto = [](const QString& s) { return s.isNull() ? QStringLiteral("Null") : "'" + QString(s).replace("'", "''") + "'"; };
        b.execute(QStringLiteral("INSERT INTO DAniversario (ANI_MES, ANI_DIA, [ANI_AÑO], ANI_NOMMES, ANI_MOTIVO, "
                                 "ANI_IDAPLICA, ANI_VINCULO, ANI_TELEFONO) VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
                      .arg(f.mes)
                      .arg(f.dia)
                      .arg(f.anio)
                      .arg(texto(ObtenerNombreMes(qint16(f.mes))), texto(f.motivo), texto(f.idAplica),
                           texto(f.vinculo), texto(f.telefono)));
        b.close();
    }

    // Each reason in the table, in the order a query gives them.
    QStringList motivos(const QString& donde = QString())
    {
        db::Database b = base();
        // donde is appended as written, so it must be empty or start with Where.
        db::Recordset rs = b.openRecordset("Select * From DAniversario " + donde + " Order by ANI_MES, ANI_DIA");
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext())
            out << rs.Fields("ANI_MOTIVO").Value().toString();
        b.close();
        return out;
    }

    // The row of that reason, as a recordset positioned on it.
    db::Recordset fila(const QString& motivo)
    {
        db::Database b = base();
        db::Recordset rs = b.openRecordset("Select * From DAniversario Where ANI_MOTIVO = '" + motivo + "'");
        return rs;
    }

    // Opens the form as the frame's module switch does, and activates it.
    FrmAdmAnivForm& abrir(const QDate& fecha = QDate(2024, 5, 10))
    {
        FrmAdmAnivForm& f = FrmAdmAniv();
        if (f.IsLoaded())
            f.Unload();
        // Emptied so that no handle left over from an earlier test reaches the form.
        f.LK_DB = db::Database();
        f.LK_DataBase = QStringLiteral("DBTalven15");
        f.LK_Fecha = fecha;
        f.LK_Vinculo.clear();
        f.LK_IdAplica.clear();
        f.Show();
        QCoreApplication::processEvents();
        return f;
    }

    // The reasons the list shows, top to bottom.
    QStringList lista()
    {
        QStringList out;
        // Reads the form's own data control, so the list reflects the form's current filter rather
        // than the whole table.
        auto* dt = platform::control<platform::DataControl>(FrmAdmAniv(), "DtAniversario");
        db::Recordset rs = dt->Recordset();
        int columna = 0;
        // The reason's column is looked up by name; if it is not found, column 0 is read.
        for (int i = 0; i < rs.FieldCount(); ++i)
            if (rs.Fields(i).Name() == QLatin1String("ANI_MOTIVO"))
                columna = i;
        // Rows are read by index, so the form's current row does not move.
        for (int i = 0; i < rs.RecordCount(); ++i)
            out << rs.RowAt(i).at(size_t(columna)).toString();
        return out;
    }
    // A reference to the form's recordset: setAbsolutePosition on it moves the row the form shows.
    db::Recordset& actual() { return ctl<platform::DataControl>("DtAniversario")->Recordset(); }

    template <class T = QWidget>
    T* ctl(const char* nombre)
    {
        return platform::control<T>(FrmAdmAniv(), QString::fromUtf8(nombre));
    }
    QString texto(const char* nombre)
    {
        QObject* c = platform::findControl(FrmAdmAniv(), QString::fromUtf8(nombre));
        if (auto* l = qobject_cast<QLabel*>(c))
            return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(c))
            return e->text();
        if (auto* p = qobject_cast<QPlainTextEdit*>(c))
            return p->toPlainText();
        // Any other control type, or a wrong name, yields this marker, so the comparison fails
        // visibly.
        return QStringLiteral("<sin control>");
    }
    platform::Toolbar* barra(const char* nombre = "TBar") { return ctl<platform::Toolbar>(nombre); }
    QString estado() { return ctl<platform::StatusBar>("StBar")->PanelText(1); }
    QAction* edicion(int i) { return MDITalven().Menus()->item("MnuEdicion", i); }
    // Each box the fake dialogs recorded, as "text | title".
    QStringList cajas() const
    {
        QStringList out;
        for (const auto& m : fakes.dialogs.messages())
            out << m.text + " | " + m.title;
        return out;
    }

    Suplente& suplente(const QString& nombre)
    {
        // The map takes ownership. Calling this again with the same name destroys the previous
        // form and points the factory at the new one, so each call starts with a fresh mostrado.
        auto form = std::make_unique<Suplente>(nombre);
        Suplente& ref = *form;
        suplentes[nombre] = std::move(form);
        platform::Form* p = &ref;
        // The factory hands out the same object on every request, so the form under test and the
        // test both see it.
        registerFormFactory(nombre, [p] { return p; });
        return ref;
    }

    testing_support::FakeServices fakes;
    std::map<QString, std::unique_ptr<Suplente>> suplentes;
};
