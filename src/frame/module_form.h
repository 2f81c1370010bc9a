#pragma once
// What every record module form offers the frame and the steps it takes
// when it becomes active, loses the activation and closes.
//
// The frame never knows a module form's type: it calls its commands by name
// (the table below says which module offers which), reaches its controls by
// name and registers it as the main window's active form (LK_Form). The
// menu, toolbar and reminder procedures the steps call are reached through
// the frame procedure registry (frame_hooks.h), so a step whose procedure
// has not landed yet is passed over.
//
// A module form derives from ModuleForm, names its own table's record count
// and the opening of its data, and declares its commands as public slots or
// Q_INVOKABLE methods:
//
//   class FrmAdmMatForm : public ModuleForm {
//       Q_OBJECT
//   public:
//       FrmAdmMatForm() : ModuleForm(Modulo::Catalogo) {}
//       Q_INVOKABLE void Agregar();
//       ...
//   protected:
//       void AbrirDatos() override;           // databases, recordsets, filters
//       int RegistrosTabla() override;        // may throw db::DbError
//       QObject* ImagenRegistro() override;   // the record picture
//       void CerrarDatos() override;          // CerrarBaseControl(...)
//   };
//
// Its OK and Cancel buttons end with ActivarModulo() to return to browsing.
// Its Agregar, Cambiar and Copiar open the edit with AbrirEdicion(). Every
// mode it sets goes through editMode(), the one writer of GL_ModoEdicion;
// a save that sets a mode of its own runs as an EditMode::Step, so that a
// save refused or failed in any way keeps the edit open in its own mode.
#include "frame/module_request.h"
#include "platform/forms/form.h"
#include "shared/edit_mode.h"
#include "shared/globales.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

enum class Modulo { Contactos, Planificador, Aniversarios, Administracion, Catalogo };

// "FrmAdmCnt", "FrmAdmActiv", "FrmAdmAniv", "FrmAdmAdm", "FrmAdmMat".
QString NombreFormularioModulo(Modulo modulo);
// The module of a form name, compared exactly; nullopt for other forms.
std::optional<Modulo> ModuloDeFormulario(const QString& nombreFormulario);

// The command methods the frame calls by name on a module form, which each
// module offers. VerSeleccion, VerIngresosEgresos and AcumuladoMensual take
// one text argument; the others none.
QStringList ComandosModulo(Modulo modulo);
// Whether the form of that name offers the command; false for a form that
// is no module form.
bool OfreceComando(const QString& nombreFormulario, const QString& metodo);
// Commands of its module that a form lacks (empty for a complete form).
QStringList ComandosFaltantes(const QObject* formulario, Modulo modulo);

// The main window's registration, reached by name ("MDITalven") and passed
// over while the main window is not loaded. LK_Form and LK_Control are
// properties of the main window holding a QObject*.
platform::Form* VentanaPrincipal();
void RegistrarFormulario(QObject* formulario);
void RegistrarControl(QObject* control);
QObject* FormularioRegistrado();
QObject* ControlRegistrado();

class ModuleForm : public platform::Form {
    Q_OBJECT
public:
    explicit ModuleForm(Modulo modulo, QObject* parent = nullptr);

    Modulo modulo() const { return m_modulo; }

    // The frame's side of the activation, in order: browsing mode of the
    // program, registration, menus, toolbars, browse mode of the panels,
    // then either the first-record prompt (empty table) or today's summary
    // (first activation with records). An error from the data or toolbar
    // steps on counts as an empty table, except an action cancelled by a
    // bound object (3426; for contacts also a missing table, 3078), which
    // ends the activation silently. Planner and anniversaries pass over
    // errors of the menu steps; the other modules treat them alike.
    void ActivarModulo();
    // The three module titles of the main window hidden, unless another
    // module form has registered since and they are its own now.
    void DesactivarModulo();
    // Titles hidden, the one-day views closed, the form's data sources
    // closed and its databases released. Every step ignores errors.
    void DescargarModulo();
    // Status text, question, GL_RespPrimerRegistro, GL_TablaVacia = 1, and
    // Agregar on yes.
    void PreguntarPrimerRegistro();
    // True, once told, when the module's database file is gone or can no
    // longer be read (the main database, or the contacts category); a
    // category whose file is gone is named with GENERAL offered, as its
    // load names it.
    bool AvisarSiBaseIlegible();
    // The records of the form's data source into a workbook (the export
    // procedures, reached by name): the controls in ocultar make way for
    // the please-wait label behind them meanwhile and mostrar shows again
    // afterwards. Every step goes past any failure, so the grid comes back
    // and the export lets go of the workbook in every case.
    void ExportarAExcel(const QList<QWidget*>& ocultar, QWidget* mostrar);

    // Whether the form has an edit open: adding, changing or copying, and
    // still so after a save it refused. The form owns it: its commands open
    // it, and only the return to browsing (its OK, Cancel, a command that
    // failed, closing the form) ends it. Other windows coming and going and
    // the reactions meant for browsing leave it alone.
    bool EdicionAbierta() const { return m_modo.isOpen(); }
    // Gives the open edit up as the form's own Cancel button does: its data
    // control gives the row up, the stored record stays as it was and the
    // form goes back to browsing. Nothing while no edit is open. Meant for
    // a command the person has already answered for: the return to
    // browsing asks nothing (no first-record offer, no other category).
    void DescartarEdicion();

    // ---- one opening, one request ----------------------------------------
    // Every opening of the module hands it one whole request before the
    // form is shown: each member of the module's request is set, to what
    // the opening asks or else to its empty value, so nothing an earlier
    // opening asked for is carried into this one. `llamador` becomes the
    // module's LK_Form where it has one. The module acts on the request at
    // the first activation that follows (TomarSolicitud) and lets all of it
    // go when the form unloads. A name the module does not take is a
    // mistake of the opener: it is told on the log and set all the same.
    void Solicitar(const SolicitudModulo& solicitud, QObject* llamador = nullptr);
    // Shows the form for the opening that has just handed it its request.
    // A form that is already the main window's current child is brought no
    // activation by being shown again: it runs its activation here, so that
    // it takes the request now and not at some later activation (after a
    // save, say).
    void MostrarSolicitado();

    // Lays the controls out to the form's size, never smaller than
    // 11700 x 7395 twips; the main window's resize calls it on every module.
    virtual void TamañoForm() {}

protected:
    // The module's own opening of databases, recordsets and filters; runs
    // in the activation before the toolbars. May throw.
    virtual void AbrirDatos() {}
    // Records in the module's own table (or its current view). May throw.
    virtual int RegistrosTabla() = 0;
    // Runs when the table has records, before today's summary: the module
    // puts back its current record and any filter it was opened with and
    // shows its position. May throw.
    virtual void MostrarRegistros() {}
    // The record picture registered as LK_Control (contacts and catalogue).
    virtual QObject* ImagenRegistro() { return nullptr; }
    // Closes the form's data sources at unload (CerrarBaseControl).
    virtual void CerrarDatos() {}
    // "Agregando PRIMER ..." and the name the empty-table question carries.
    virtual QString TextoPrimerRegistro();
    virtual QString NombrePrimerRegistro();
    // Panel 1 of the status bar StBar.
    virtual void MostrarEstado(const QString& texto);

    // The form's edit mode: the one writer of the program-wide mode for
    // this form, its steps, its open edit and its saves.
    EditMode& editMode() { return m_modo; }

    // The members an opening may ask for, each with its value when nothing
    // is asked of it. Modules that take no request leave it empty.
    virtual SolicitudModulo SolicitudVacia() const { return {}; }
    // True at the first activation after an opening handed its request,
    // and only then: what the opening asked for is done once, at that
    // opening, and never again at a later activation (after a save, a
    // cancel, a dialog).
    bool TomarSolicitud() { return std::exchange(m_solicitudPendiente, false); }
    // While ActivarModulo runs: whether it is the activation that took an
    // opening's request (ActivarModulo takes it first thing, so an
    // activation that ends early, on an empty table say, takes it too).
    bool SolicitudEnCurso() const { return m_solicitudEnCurso; }
    // Every member of the request back to its empty value; the request is
    // no longer pending.
    void SoltarSolicitud();
    // Counts the requests openings have handed the form: a module that
    // shows part of a request at its load tells by it whether the request
    // an activation takes is the one its load has shown.
    quint64 NumeroSolicitud() const { return m_numeroSolicitud; }

    // Opens an edit in that mode; the program-wide mode follows.
    void AbrirEdicion(ModoEdicion modo) { m_modo.open(modo); }
    // The edit is over; the return to browsing calls it.
    void CerrarEdicion() { m_modo.close(); }
    // The form's window taking the activation back while its edit is open:
    // the program-wide mode, the main window's registration and its menus
    // as during the edit, and nothing of the form touched. False, and
    // nothing done, while no edit is open.
    bool ReanudarEdicion();

    // Derived forms that override these call the base version.
    void Form_Load() override;
    void Form_Activate() override
    {
        if (!ReanudarEdicion())
            ActivarModulo();
    }
    void Form_Deactivate() override { DesactivarModulo(); }
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

private:
    QString contactsCaption();
    // The module's edit menu, and its utilities and tools menus, shown.
    void mostrarMnuEdicion();
    void mostrarMnuUtilidades();
    Modulo m_modulo;
    EditMode m_modo;
    // Set while DescartarEdicion runs the form's Cancel.
    bool m_descartando = false;
    // An opening's request waits for the activation that follows it.
    bool m_solicitudPendiente = false;
    bool m_solicitudEnCurso = false;
    quint64 m_numeroSolicitud = 0;
};
