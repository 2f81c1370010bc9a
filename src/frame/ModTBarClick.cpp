/*
 * Routes clicks on the two toolbars every module form shares to the commands behind them.
 * ConectarTBarComunes finds TBarCons and TBarAcc on the form and connects their signals to the
 * three click handlers. Each handler turns a button or menu number into one of two kinds of call:
 * a method looked up by name on the form, or a frame procedure looked up by name through
 * callFrameProcedure. Each switch runs inside skipOnError. A number with no case does nothing.
 */
#include "frame/ModTBarClick.h"

#include "frame/FrmSysCnf.h"
#include "frame/ModTBar.h"
#include "frame/frame_hooks.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/toolbar.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QPointer>
#include <QVariant>

using platform::Form;

namespace {

// A command of the form itself ("NrosUtiles", "Vincular" ...).
void comandoDelForm(Form& frm, const char* metodo)
{
    // The form is passed as a plain QObject, so the method is found by its name when the click
    // happens.
    platform::callByName(static_cast<QObject*>(&frm), metodo);
}

// A procedure of the frame, reached by name like the menus reach it; one
// that has not landed yet is passed over.
void procedimientoDelFrame(const char* nombre, const QVariantList& args = {})
{
    // The boolean from callFrameProcedure is dropped, so a name nobody registered does nothing. An
    // error the procedure throws still reaches the handler's skipOnError.
    callFrameProcedure(QString::fromLatin1(nombre), args);
}

void verGrilla(Form& frm, const QString& vista)
{
    // The view name comes first and the form second, both packed into the argument list.
    procedimientoDelFrame("VerGrilla", {vista, QVariant::fromValue(static_cast<QObject*>(&frm))});
}

// The record on screen is linked when its link label names a contact. The
// contacts form shows the link in LblIdentV, the catalogue in LblIdCnt.
bool registroVinculado(Form& frm)
{
    // The first of the two labels the form has decides the answer. If that label names no contact,
    // the other label is not tried. A form with neither label counts as not linked.
    for (const char* nombre : {"LblIdentV", "LblIdCnt"})
        if (QObject* etiqueta = platform::findControl(frm, QLatin1String(nombre)))
            return NombraContacto(etiqueta->property("text").toString());
    return false;
}

} // namespace

// Every click runs as one step (paso): a click never ends the program, and
// the command reports its own errors.
void TBarCons_ButtonClick(Form& frm, int indice)
{
    skipOnError([&] {
        switch (indice) {
        case 1: verGrilla(frm, QStringLiteral("Planificador")); break;
        case 2: verGrilla(frm, QStringLiteral("Aniversarios")); break;
        case 3: verGrilla(frm, QStringLiteral("Vencimientos")); break;
        case 4: comandoDelForm(frm, "VerResumenDia"); break;
        // Button 6 opens the contact only when the record is linked; its drop-down items go
        // through TBarCons_ButtonMenuClick instead.
        case 6:
            if (registroVinculado(frm))
                comandoDelForm(frm, "IrAContactos");
            break;
        case 8: procedimientoDelFrame("VerLlamados"); break;
        case 9: comandoDelForm(frm, "NrosUtiles"); break;
        case 10: comandoDelForm(frm, "AvisosHoy"); break;
        case 11: comandoDelForm(frm, "PasarExcel"); break;
        case 12: comandoDelForm(frm, "CopiarBases"); break;
        case 13: comandoDelForm(frm, "InternetPersonal"); break;
        case 14: AbrirConfiguracion(VentanaPrincipal(), nullptr); break;
        // Numbers with no case here, such as 5 and 7, do nothing.
        default: break;
        }
    });
}

void TBarCons_ButtonMenuClick(Form& frm, int item)
{
    skipOnError([&] {
        switch (item) {
        case 1: comandoDelForm(frm, "Vincular"); break;
        case 2: comandoDelForm(frm, "DesVincular"); break;
        // Unlike button 6, this menu item calls IrAContactos without checking the link first.
        case 3: comandoDelForm(frm, "IrAContactos"); break;
        default: break;
        }
    });
}

void TBarAcc_ButtonClick(Form& frm, int indice)
{
    // Every accessory is a frame procedure, so the form itself is never used.
    Q_UNUSED(frm);
    skipOnError([&] {
        switch (indice) {
        case 1: procedimientoDelFrame("AbrirExplorador"); break;
        case 2: procedimientoDelFrame("AbrirCalculadora"); break;
        case 3: procedimientoDelFrame("AbrirHorasMundo"); break;
        case 5: procedimientoDelFrame("MarcarDirecto"); break;
        case 6: procedimientoDelFrame("AbrirProgramaMail"); break;
        case 7: procedimientoDelFrame("AbrirNavegador"); break;
        case 9: procedimientoDelFrame("CrearRecordatorio", {QString()}); break;
        case 10: procedimientoDelFrame("AbrirMemo"); break;
        case 11: procedimientoDelFrame("AbrirVisorImagenes"); break;
        case 14:
            procedimientoDelFrame("VerAcercaDe",
                                  {QStringLiteral("TALVEN"), QStringLiteral("Ver 1.5 - Agosto de 2004")});
            break;
        case 15: procedimientoDelFrame("AbrirAyuda"); break;
        default: break;
        }
    });
}

void ConectarTBarComunes(Form& frm)
{
    // The form is the context of every connection below, so Qt drops them when it is destroyed;
    // the QPointer check inside each lambda also stops a call on a form that is already gone.
    QPointer<Form> f(&frm);
    if (auto* cons = platform::control<platform::Toolbar>(frm, QStringLiteral("TBarCons"))) {
        QObject::connect(cons, &platform::Toolbar::ButtonClick, &frm, [f](int i) {
            if (f)
                TBarCons_ButtonClick(*f, i);
        });
        // The first signal argument, the button, is ignored: only button 6 has a menu that these
        // handlers know.
        QObject::connect(cons, &platform::Toolbar::ButtonMenuClick, &frm, [f](int, int item) {
            if (f)
                TBarCons_ButtonMenuClick(*f, item);
        });
    }
    // No menu signal is connected for TBarAcc.
    if (auto* acc = platform::control<platform::Toolbar>(frm, QStringLiteral("TBarAcc"))) {
        QObject::connect(acc, &platform::Toolbar::ButtonClick, &frm, [f](int i) {
            if (f)
                TBarAcc_ButtonClick(*f, i);
        });
    }
}
