#pragma once
// The catalogue over a fresh program folder: the real main window with its
// menus, the frame's procedures and the catalogue's forms registered, the
// fake boxes and clock, and helpers to put materials into the main database
// and read them back.
#include "catalogue/FrmAdmMat.h"
#include "catalogue/FrmMatXMat.h"
#include "catalogue/catalogue_wiring.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "frame/frame_wiring.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/forms/menubar.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/toolbar.h"
#include "platform/twips.h"
#include "platform/forms/call_by_name.h"
#include "frame/ModTBar.h"
#include "frame/ModMenus.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QMenu>
#include <QToolButton>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

// One material as the tests write it; empty texts are stored as Null.
struct Material {
    QString codigo;
    QString titulo;
    QString tipo;
    QString autor;
    QString editor;
    QString genero;
    QString intro;
    QString notas;
    QString imagen;
    QString vinculo;
    // Each material falls under the GENERAL category unless a test says otherwise, and that
    // matches GL_Categoria as SetUp leaves it.
    QString idAplica = QStringLiteral("GENERAL");
    // Unlike the texts, the quantity is always written, so every added row has one.
    int cantidad = 1;
};

// A form of another subsystem, standing in under its real name: it keeps
// the members it is given and counts its showings.
class VentanaSuplente : public platform::Form {
    Q_OBJECT
public:
    explicit VentanaSuplente(const QString& nombre) : platform::Form(nombre) {}
    // Form_Load raises this count once on every load, so a test can tell how many times another
    // module opened the form.
    int mostrada = 0;

protected:
    void Form_Load() override { ++mostrada; }
};

class CatalogoFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // Procedures left by an earlier test are cleared before the frame's set and then the
        // catalogue's are registered, so each test starts with the same table.
        clearFrameProcedures();
        registerFrameProcedures();
        registerCatalogueProcedures();
        GL_Categoria = QStringLiteral("GENERAL");
        GL_Usuario = QStringLiteral("Prueba");
        // A request made through Solicitar, like a contact or category filter, stays on the form
        // object, so it is cleared here or it would filter the next test's list.
        FrmAdmMat().LK_Vinculo.clear();
        FrmAdmMat().LK_IdAplica.clear();
        FrmMatXMat().LK_Codigo.clear();
    }

    void TearDown() override
    {
        // Forms are unloaded from the last loaded to the first, so a form shown by another is
        // closed before the one that opened it.
        for (platform::Form* f : platform::Forms.lastToFirst())
            f->Unload();
        // The main window's links to the active form and control are cleared, so they do not point
        // at forms that were just unloaded.
        MDITalven().setLK_Form(nullptr);
        MDITalven().setLK_Control(nullptr);
        for (const auto& [nombre, form] : suplentes)
            registerFormFactory(nombre, {});
        suplentes.clear();
        registerFormFactory(QStringLiteral("FrmAdmMat"), {});
        registerFormFactory(QStringLiteral("FrmMatXMat"), {});
        clearFrameProcedures();
        // Objects queued with deleteLater are deleted now, while the program folder and
        // application they refer to still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramFolderFixture::TearDown();
    }

    // ---- the database ---------------------------------------------------------

    db::Database base() { return db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases()); }

    // Writes one DMaterial row. Empty texts are skipped, so their fields stay Null.
    void agregar(const Material& m)
    {
        db::Database d = base();
        db::Recordset rs = d.openRecordset(QStringLiteral("DMaterial"));
        rs.AddNew();
        const std::pair<const char*, QString> textos[] = {
            {"DMAT_CODMAT", m.codigo}, {"DMAT_TITULO", m.titulo}, {"DMAT_TIPMAT", m.tipo},
            {"DMAT_AUTOR", m.autor},   {"DMAT_EDITOR", m.editor}, {"DMAT_GENERO", m.genero},
            {"DMAT_INTRO", m.intro},   {"DMAT_NOTAS", m.notas},   {"DMAT_IMGPATH", m.imagen},
            {"DMAT_VINCULO", m.vinculo}, {"DMAT_IDAPLICA", m.idAplica}};
        for (const auto& [campo, valor] : textos)
            if (!valor.isEmpty())
                rs.Fields(QLatin1String(campo)).setValue(valor);
        rs.Fields(QStringLiteral("DMAT_CANTIDAD")).setValue(m.cantidad);
        rs.Update();
    }

    // Adds one lookup row per value, each with its own AddNew and Update, so a value given twice
    // becomes two rows.
    void aprender(const char* tabla, const char* columna, std::initializer_list<const char*> valores)
    {
        db::Database d = base();
        db::Recordset rs = d.openRecordset(QLatin1String(tabla));
        for (const char* v : valores) {
            rs.AddNew();
            rs.Fields(QLatin1String(columna)).setValue(QString::fromUtf8(v));
            rs.Update();
        }
    }

    // Counts the rows a query returns; the tests use it to check both DMaterial and the lookup
    // tables.
    int contar(const QString& consulta) { return base().openRecordset(consulta).RecordCount(); }

    // A field of the first row a query returns ("" for Null or no row).
    QString valor(const QString& consulta, const char* campo)
    {
        db::Recordset rs = base().openRecordset(consulta);
        // With no row the result is the marker text, which no stored value matches, so a missing
        // material fails its comparison rather than passing as empty.
        if (rs.RecordCount() == 0)
            return QStringLiteral("<sin filas>");
        return rs.Fields(QLatin1String(campo)).Value().toString();
    }

    QString material(const QString& codigo, const char* campo)
    {
        // The code is placed between quotes in the query without escaping.
        return valor(QStringLiteral("Select * From DMaterial Where DMAT_CODMAT = '%1'").arg(codigo), campo);
    }

    // ---- the forms ---------------------------------------------------------------------

    // Opens the catalogue as the menus do and waits for its activation.
    FrmAdmMatForm& abrir()
    {
        MDITalvenForm& mdi = MDITalven();
        mdi.Show();
        FrmAdmMatForm& f = FrmAdmMat();
        // The catalogue is told which main window it belongs to before Show, just as the menus do
        // when they open it.
        f.setProperty("LK_MDIForm", QVariant::fromValue<QObject*>(&mdi));
        f.Show();
        // Activation happens after Show returns, so the test waits up to 3000 ms for the main
        // window to report this form as active.
        EXPECT_TRUE(QTest::qWaitFor([&] { return mdi.LK_Form() == &f; }, 3000)) << "the catalogue was not activated";
        return f;
    }

    template <class T>
    T* ctl(const char* nombre)
    {
        // Controls are always looked up on the catalogue form, by their name.
        return platform::control<T>(FrmAdmMat(), QLatin1String(nombre));
    }
    QComboBox* combo(const char* nombre) { return ctl<QComboBox>(nombre); }
    QLineEdit* caja(const char* nombre) { return ctl<QLineEdit>(nombre); }
    QString texto(const char* nombre)
    {
        // Combos give their current text, text edits their plain text, and anything else its text
        // property; a name that is not found gives a marker, so a test comparing the value fails.
        QObject* c = platform::findControl(FrmAdmMat(), QLatin1String(nombre));
        if (auto* cb = qobject_cast<QComboBox*>(c))
            return cb->currentText();
        if (auto* te = qobject_cast<QTextEdit*>(c))
            return te->toPlainText();
        return c ? c->property("text").toString() : QStringLiteral("<sin control>");
    }
    platform::DataControl* datos() { return FrmAdmMat().dataControl(); }
    // Panel 1 of the status bar holds the message about the current mode, for example the one
    // shown while adding.
    QString estado() { return ctl<platform::StatusBar>("StBar")->PanelText(1); }
    QAction* edicion(int i) { return MDITalven().Menus()->item(QStringLiteral("MnuEdicion"), i); }

    // The materials of the form's current list, by code, in order.
    QStringList lista()
    {
        QStringList codigos;
        // Column 0 of each row in the data control's recordset is the material code. The order is
        // the recordset's order, so sorting and searches show up here.
        db::Recordset& rs = datos()->Recordset();
        for (int i = 0; i < rs.RecordCount(); ++i)
            codigos << rs.RowAt(i).at(0).toString();
        return codigos;
    }

    // The focus moving out of or into a box, as the user's Tab does.
    static void salirDe(QWidget* w)
    {
        QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &ev);
    }
    static void entrarEn(QWidget* w)
    {
        QFocusEvent ev(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &ev);
    }

    // Each message box is recorded as its text, a bar, and its title, the same form the registro
    // tests' constants use.
    QStringList cajas() const
    {
        QStringList out;
        for (const auto& m : services.dialogs.messages())
            out << m.text + QStringLiteral(" | ") + m.title;
        return out;
    }

    VentanaSuplente& suplente(const QString& nombre)
    {
        auto form = std::make_unique<VentanaSuplente>(nombre);
        VentanaSuplente& ref = *form;
        suplentes[nombre] = std::move(form);
        platform::Form* p = &ref;
        registerFormFactory(nombre, [p] { return p; });
        return ref;
    }

    testing_support::FakeServices services;
    std::map<QString, std::unique_ptr<platform::Form>> suplentes;
};
