#include "frame/frame_wiring.h"

#include "frame/FrmSysCnf.h"
#include "frame/MDITalven.h"
#include "frame/ModBarras.h"
#include "frame/ModForms.h"
#include "frame/ModMenus.h"
#include "frame/ModTBarUtilidades.h"
#include "frame/frame_hooks.h"
#include "platform/forms/handler_errors.h"
#include "platform/forms/form.h"
#include "shared/ModMensajes.h"
#include "shared/avisos_escritorio.h"

namespace {

using platform::Form;

// Toolbar switches report whether they changed anything; nobody asks here.
template <class Result>
void onForm(const char* name, Result (*procedure)(Form&))
{
    registerFormProcedure(QString::fromLatin1(name), [procedure](Form* form) {
        if (form)
            procedure(*form);
    });
}

// An error an event handler raised and nobody caught: told with its own
// number and description, naming the window it happened in.
void reportHandlerError(QWidget* control, int number, const QString& description)
{
    const Form* form = platform::formOf(control);
    MostrarErrorInesperado(number, description, form ? form->Caption() : QString());
}

// The menu-title switches act on the main window whatever form asks.
void onMainWindow(const char* name, void (*procedure)())
{
    registerFormProcedure(QString::fromLatin1(name), [procedure](Form*) { procedure(); });
}

} // namespace

void registerFrameProcedures()
{
    platform::setDesktopFailureListener(AvisarFallaEscritorio);
    platform::setHandlerErrorReporter(reportHandlerError);
    registerFormFactory(QStringLiteral("MDITalven"), [] { return &MDITalven(); });

    onForm("ArmarMnuUtilidades", ArmarMnuUtilidades);
    onForm("InhibirSinRegistros", InhibirSinRegistros);
    onForm("HabilitarTBar", HabilitarTBar);
    onForm("HabilitarTBarCons", HabilitarTBarCons);
    onForm("HabilitarTBarMod", HabilitarTBarMod);
    onForm("HabilitarTBarTablas", HabilitarTBarTablas);
    onMainWindow("MostrarMnuEdicion", MostrarMnuEdicion);
    onMainWindow("MostrarMnuUtilidades", MostrarMnuUtilidades);
    onMainWindow("MostrarMnuHerramientas", MostrarMnuHerramientas);
    onMainWindow("OcultarMnuEdicion", OcultarMnuEdicion);
    onMainWindow("OcultarMnuUtilidades", OcultarMnuUtilidades);
    onMainWindow("OcultarMnuHerramientas", OcultarMnuHerramientas);

    // The grid views of the coming days, over the main database.
    registerFrameProcedure(QStringLiteral("VerGrilla"), [](const QVariantList& args) {
        VerGrilla(QVariant(), QStringLiteral("DBTalven15"), args.value(0).toString(), args.value(1).value<QObject*>());
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("AbrirConfiguracion"), [](const QVariantList& args) {
        AbrirConfiguracion(formArgument(args, 0), formArgument(args, 1));
        return QVariant();
    });
}
