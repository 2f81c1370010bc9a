#pragma once
// Forms as a whole: opening a module form from another, opening the grid
// views, growing the child forms when the main window grows, and closing
// everything but the frame's own windows, or everything.
//
// The frame does not know the module and view forms' classes. Each such
// form registers a creator under its name (registerFormFactory, normally
// from a static initialiser in its own file); the frame asks for it by name
// and sets its LK_ members as properties by name.
#include "frame/module_request.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

namespace platform {
class Form;
}

// ---- the factory -------------------------------------------------------
using FormFactory = std::function<platform::Form*()>;
// An empty creator removes the entry.
void registerFormFactory(const QString& formName, FormFactory factory);
bool hasFormFactory(const QString& formName);
// The form so named (its one instance), or nullptr when none is registered.
platform::Form* formByName(const QString& formName);

// The name of the form of a module ("Contactos" -> "FrmAdmCnt"); "" for an
// unknown module name.
QString FormularioDeModulo(const QString& modulo);

// Said when a module that is not part of this build is asked for. Kept in
// one place so that each module's arrival removes only its own case.
void AvisarModuloNoDisponible(const QString& modulo);

// Sets a form's public member by name.
void FijarMiembro(QObject* form, const char* miembro, const QVariant& valor);

// The main window that module forms open in, whether or not it is loaded
// yet: the registered "MDITalven", else the MDI parent already loaded, else
// nullptr.
platform::Form* mainWindowForm();

// What an opening that asks for nothing of its own hands the module so
// named ("Contactos" .. "Catalogador"): its window, the day, the period and
// the main database. The one table of it, for the Archivo menu, the module
// bar, the start of the program, the launcher and the return from the
// backup window; an opening that asks for more adds to it. `llamador`
// becomes LK_Form of the modules that keep their opener. Empty for a name
// that is no module.
SolicitudModulo SolicitudPorDefecto(const QString& modulo, QObject* llamador);

// Shows a module form for one opening, handing it that opening's whole
// request (ModuleForm::Solicitar): what it names, and every other member of
// the module's request empty. The one way a module is opened on anything.
// The request is taken at the activation this opening brings, also when
// the form is already in front (ModuleForm::MostrarSolicitado). A form that
// is no module form gets the members named, as they are.
void MostrarConSolicitud(platform::Form* form, const SolicitudModulo& solicitud, QObject* llamador);

// ---- forms holding an open edit ----------------------------------------
// A module form adding, changing or copying a record, or still so after a
// save it refused, holds what the person typed and nowhere else: no other
// window's command closes it, opens it afresh or hands it new members. The
// person ends the edit with the form's own OK or Cancel.

// Whether the form is a loaded module form holding an open edit.
bool EdicionAbiertaEn(const platform::Form* form);

// When the form holds an open edit: it comes to the front as it stands,
// with its edit, its typing and its focus, and the answer is true; the
// caller then leaves the form and its members alone. False, and nothing
// done, otherwise.
bool MostrarSiEditando(platform::Form* form);

// Before a command closes a form to open it afresh: true when the form is
// closed now (or was not open) and may be given its members and shown. A
// form holding an open edit, or one that refuses to close (a row it could
// not write), is not closed: it comes to the front as it stands and the
// answer is false.
bool CerrarParaReabrir(platform::Form* form);

// Whether any loaded module form holds an open edit.
bool HayEdicionesAbiertas();

// Before a command that closes every form but `salvo`: when module forms
// hold open edits, one question names their modules. Yes gives each edit
// up through its form's own Cancel, asking nothing more, and gives true;
// No leaves every edit as it was, brings the form holding one to the front
// and gives false, and the command does not go on. True, asking nothing,
// when no edit is open. `pregunta` takes the place of the question's last
// line ("¿Desea descartarlo y continuar?") for a command that has its own
// question to fold in.
bool DescartarEdicionesAbiertas(const platform::Form* salvo, const QString& pregunta = QString());

// The same question about one form alone, before that form closes.
bool DescartarEdicionAbierta(platform::Form* form);

// ---- the procedures ----------------------------------------------------
// Opens the module so named from the calling module form. Planner,
// anniversaries, administration and catalogue are closed first so they
// start afresh; an open contacts form keeps its place. A form holding an
// open edit only comes to the front.
void AbrirModulo(const QString& modulo, platform::Form* llamador);

// Shows a module form the way the Archivo menu does: members set, form shown
// as it is (an open one keeps its state and comes to the front). A form
// holding an open edit only comes to the front.
void MostrarModulo(const QString& modulo, platform::Form* llamador);

// How going to a linked contact ended.
enum class IdaAlContacto {
    Mostrado,         // the contacts opened afresh on it, its category now the current one
    NoMostrado,       // the contacts keep an open edit (or a row they could not
                      // write) and came to the front as they stood
    CategoriaAusente, // the link's category is gone: told, and nothing changed
};

// Goes to the contact `contacto` of the category `categoria`, the one way
// every "go to the linked contact" takes. The category becomes current
// (GL_Categoria) only as the contacts form opens afresh on it, so the
// current category is always the one the contacts show. A category deleted
// or spoilt since the link was made is told to the user; a contacts form
// holding an open edit only comes to the front. Either way the current
// category stays as it was; after a gone category the caller changes
// nothing more, so no window closes. A failure on the way is passed over.
IdaAlContacto MostrarContactoVinculado(const QString& categoria, const QString& contacto, platform::Form* llamador);

// Whether the category a link names can be shown; one deleted or spoilt
// since the link was made is told to the user and gives false.
bool CategoriaDelVinculoDisponible(const QString& categoria);

// A record's link label clicked while the record is linked to no contact:
// the category the record was saved in becomes current, as that click has
// always made it, but only while no contacts form is open (an open one
// shows its own category, which has to stay the current one) and only a
// category whose file is there.
void TomarCategoriaDelRegistro(const QString& categoria);

// Opens the six-day ("Planificador", "Vencimientos") or six-month
// ("Aniversarios") grid view on the database given. A view that does not
// exist yet does nothing.
void VerGrilla(const QVariant& db, const QString& baseDatos, const QString& vista, QObject* duenio);

// The one-day windows of activities, anniversaries and due movements of a
// day, each only when the day has such records; an open one is shown afresh
// for this day. The tests and windows come with the day views: while they
// are missing nothing shows, as on a day with nothing to show.
// arriba: the top of the activities' window in twips; the anniversaries'
// and the due dates' windows go 300 and 600 twips below it.
void MostrarVentanasDia(const QDate& dia, platform::Form* mdi, int arriba = 800);

// Grows a module form or the image viewer by GL_DifAncho x GL_DifAlto and
// lays it out again (its invokable TamanoForm); any other form, and a minimised or maximised child, is
// left alone.
void AjustarTamañoForm(platform::Form* mdi, platform::Form* form);

// Closes every form but the one given, the main window, the hidden start-up
// form and the sticky notes, once DescartarEdicionesAbiertas has let it:
// false, and nothing closed, when the person kept an open edit.
bool DescargarOtrosForms(platform::Form* form);

// Shows from a module form a modal window that needs every other form
// closed, the caller too (the backup window: no data source may keep a
// database file open while it is copied or replaced). The caller is closed
// here, before the modal window holds it open, and afterwards comes back
// through its own activation: reactivar when it could not be closed, opened
// afresh otherwise, so nothing runs on a window that is gone. Nothing
// happens when no form of that name is registered, nor when the person
// keeps an open edit rather than give it up.
void MostrarModalSinOtrosForms(platform::Form* llamador, const QString& ventana,
                               const std::function<void()>& reactivar);

// Closes every form, the last opened first.
void DescargarForms();
