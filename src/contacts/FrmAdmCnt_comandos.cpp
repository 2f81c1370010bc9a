// The record commands of the contacts form (add, change, delete, delete one
// by one, global view, search, selection for mail and print, printing), the
// record and module toolbars and the restoring of the full list.
#include "contacts/FrmAdmCnt.h"

#include "frame/ModBarras.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/db/dberror.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModMensajes.h"
#include "shared/ModParm.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

const QString kListaCompleta = QStringLiteral("Select * From DContactos Order by AGE_APELLIDO,AGE_NOMBRE");

int numeroDeError(const std::exception& e)
{
    if (auto* d = dynamic_cast<const db::DbError*>(&e))
        return d->number();
    return db::ErrGeneral;
}

} // namespace

QString FrmAdmCntForm::categoria() const { return LblAplica ? LblAplica->text() : GL_Categoria; }

QString FrmAdmCntForm::apellidoNombre() const
{
    return TxtApellido->text() + QStringLiteral("; ") + TxtNombre->text();
}

// ---- adding and changing ---------------------------------------------------------

// The frame and the form locked for typing a contact: menus and the three
// bars off, the frames in edit mode and in view, OK and Cancel the only
// way out.
void FrmAdmCntForm::EntrarEdicion(bool cambiando)
{
    if (platform::Form* mdi = ventanaPrincipal(); mdi && mdi->IsLoaded())
        DeshabilitarMenus(*mdi);
    InhibirTBar(*this);
    InhibirTBarCons(*this);
    InhibirTBarMod(*this);
    FijarModoEdicion(*this);
    MostrarVistaFicha(false);
    DBGrid0->setEnabled(false);
    Calendar1->setEnabled(false);
    CmdOK->setEnabled(true);
    CmdCancel->setEnabled(true);
    CmdSelImg->setEnabled(true);
    CmdElimImg->setEnabled(cambiando);
    CmdSalir->setEnabled(false);
    CmdMostrar->setEnabled(false);
    CmdNoMostrar->setEnabled(false);
}

// A command that failed half-way: the database's reason, any row it had
// begun given up (never written by the moves that follow), and browsing
// again.
void FrmAdmCntForm::AbandonarEdicionFallida(int numero, const QString& texto)
{
    MostrarErrorBase(qint16(numero), texto);
    skipOnError([&] {
        if (DtAgenda->Recordset().EditMode() != db::Recordset::EditNone)
            DtAgenda->Recordset().CancelUpdate();
    });
    Activar();
}

void FrmAdmCntForm::Agregar()
{
    try {
        MostrarEstado(QStringLiteral("Agregando Contactos en ") + categoria());
        AbrirEdicion(ModoAgregar);
        EntrarEdicion(false);
        CargarCombosLugares();
        if (!GenerarIdContacto()) {
            Activar();
            return;
        }
        // A new contact starts without a birth date, whatever the contact
        // shown before had.
        CmbCumple->setValue(QVariant());
        platform::setTag(CmbCumple, textoCumple());
        DtAgenda->Recordset().AddNew();
        ChkMail->setChecked(true);
        ChkSelImp->setChecked(true);
        TxtIdent->setText(QStringLiteral("ID") + QStringLiteral("%1").arg(GL_NumeroContacto, 5, 10, QLatin1Char('0')));
        TxtApellido->setFocus();
        LblFecAlta->setText(platform::today().toString(QStringLiteral("dd/MM/yyyy")));
    } catch (const std::exception& e) {
        AbandonarEdicionFallida(numeroDeError(e), apellidoNombre());
    }
}

void FrmAdmCntForm::Cambiar()
{
    try {
        MostrarEstado(QStringLiteral("Modificando ") + apellidoNombre() + QStringLiteral(" en ") + categoria());
        AbrirEdicion(ModoCambiar);
        EntrarEdicion(true);
        CargarCombosLugares();
        platform::setTag(CmbCumple, textoCumple());
        DtAgenda->Recordset().Edit();
        LblFecMod->setText(platform::today().toString(QStringLiteral("dd/MM/yyyy")));
        TxtApellido->setFocus();
    } catch (const std::exception& e) {
        AbandonarEdicionFallida(numeroDeError(e), apellidoNombre());
    }
}

// ---- deleting ---------------------------------------------------------------------------

void FrmAdmCntForm::Eliminar()
{
    try {
        editMode().set(ModoEliminar);
        MostrarEstado(QStringLiteral("Eliminando ") + apellidoNombre() + QStringLiteral(" en ") + categoria());
        GL_Respuesta = ConfirmarEliminacion(apellidoNombre());
        if (GL_Respuesta == 6)
            DtAgenda->Recordset().Delete();
        DtAgenda->Refresh();
        Activar();
    } catch (const std::exception& e) {
        MostrarErrorBase(qint16(numeroDeError(e)), apellidoNombre());
        // The list is read again, so no deleted row stays current.
        skipOnError([&] { DtAgenda->Refresh(); });
        Activar();
    }
}

// Contact by contact over the rows the list shows, each with its own
// question; Cancel keeps what was deleted so far.
void FrmAdmCntForm::EliminarTodo()
{
    try {
        editMode().set(ModoEliminar);
        MostrarEstado(QStringLiteral("Eliminacion masiva de los Contactos en ") + categoria());
        CmbBusca->setEnabled(false);
        GL_Respuesta = ConfirmarEliminacion(QStringLiteral(" Las Contactos en form masiva ? ") + QStringLiteral("\r\n")
                                            + QStringLiteral("Se le preguntara por cada Contacto si desea Eliminarla..."));
        if (GL_Respuesta == 6) {
            db::Recordset& rs = DtAgenda->Recordset();
            rs.MoveFirst();
            while (!rs.Eof()) {
                const QString texto = QStringLiteral(" ") + rs.Fields(QStringLiteral("AGE_APELLIDO")).Value().toString()
                    + QStringLiteral(", ") + rs.Fields(QStringLiteral("AGE_NOMBRE")).Value().toString();
                const qint16 respuesta = ConfirmarEliminacionCancelable(texto);
                if (respuesta == 6)
                    rs.Delete();
                if (respuesta == 2)
                    break;
                rs.MoveNext();
            }
        }
    } catch (const std::exception& e) {
        MostrarErrorBase(qint16(numeroDeError(e)), QStringLiteral("este Contacto "));
    }
    // The list is read again, so the rows deleted are gone from it and
    // none of them stays current.
    skipOnError([&] { DtAgenda->Refresh(); });
    Activar();
}

// ---- views, search, selection, printing -----------------------------------------------------

void FrmAdmCntForm::Ver()
{
    editMode().set(ModoVer);
    MostrarEstado(QStringLiteral("Vista Global de ") + categoria());
    skipOnError([&] { VerGlobalContactos(*DtAgenda, QStringLiteral("DContactos"), 0, 0); });
    if (!IsLoaded())
        return;
    DBGrid0->view()->setFocus();
    TBar->setButtonValue(10, true);
    mostrarPosicion();
}

void FrmAdmCntForm::Buscar()
{
    editMode().set(ModoVer);
    MostrarEstado(QStringLiteral("Buscando Registros en ") + categoria());
    skipOnError([&] { BuscarContactos(*DtAgenda); });
    if (!IsLoaded())
        return;
    // The text tells of the search while its window is open, no longer.
    MostrarEstado(QString());
    DBGrid0->view()->setFocus();
    mostrarPosicion();
}

void FrmAdmCntForm::SeleccionMailImpresion()
{
    MostrarEstado(QStringLiteral("Seleccion para Mail e Impresion para Contactos ..."));
    skipOnError([&] { VerGlobalContactos(*DtAgenda, QStringLiteral("DContactos"), 2, 0); });
    if (IsLoaded())
        mostrarPosicion();
}

// The print dialog of lists and labels over the whole table, whatever the
// grid shows; only the contacts selected for printing come out.
void FrmAdmCntForm::Imprimir()
{
    MostrarEstado(QStringLiteral("Imprimiendo la Categoría ..."));
    skipOnError([&] {
        platform::Form* dialogo = formByName(QStringLiteral("FrmImprimir"));
        if (!dialogo)
            return;
        FijarMiembro(dialogo, "LK_Caption", QStringLiteral("Contactos en ") + categoria());
        FijarMiembro(dialogo, "LK_Form", QVariant::fromValue<QObject*>(this));
        FijarMiembro(dialogo, "LK_FrmImp", QVariant::fromValue<QObject*>(dialogo));
        FijarMiembro(dialogo, "LK_RS", QVariant::fromValue(GL_RsDContactos));
        FijarMiembro(dialogo, "LK_Etiquetas", true);
        FijarMiembro(dialogo, "LK_Fields",
                     QStringList{QStringLiteral("AGE_IDENT"), QStringLiteral("AGE_APELLIDO"), QStringLiteral("AGE_NOMBRE")});
        FijarMiembro(dialogo, "LK_Tabla", QStringLiteral("DContactos"));
        dialogo->Show(platform::vbModal);
        dialogo->Unload();
    });
    if (IsLoaded())
        MostrarEstado(QString());
}

void FrmAdmCntForm::PasarExcel() { ExportarAExcel({DBGrid0}, DBGrid0); }

void FrmAdmCntForm::RestaurarContactos()
{
    skipOnError([&] {
        TBar->setButtonValue(11, true);
        DtAgenda->setRecordSource(kListaCompleta);
        DtAgenda->Refresh();
    });
    Activar();
}

// ---- toolbars ---------------------------------------------------------------------------

void FrmAdmCntForm::TBar_ButtonClick(int indice)
{
    skipOnError([&] {
        switch (indice) {
        case 1: Agregar(); break;
        case 2: Cambiar(); break;
        case 3: Ver(); break;
        case 4: Buscar(); break;
        case 5: Eliminar(); break;
        case 6: EliminarTodo(); break;
        case 7: SeleccionMailImpresion(); break;
        case 8: Imprimir(); break;
        // The quick search and the category dialog are offered by name,
        // like the menus reach them.
        case 10: platform::callByName(this, "IniciarBusquedaRapida"); break;
        case 11: RestaurarContactos(); break;
        case 13: platform::callByName(this, "CopiarContacto"); break;
        default: break;
        }
    });
}

void FrmAdmCntForm::TBarMod_ButtonClick(int indice)
{
    static const char* const modulos[] = {"Planificador", "Aniversarios", "Administracion", "Catalogador"};
    if (indice >= 1 && indice <= 4)
        skipOnError([&] { AbrirModulo(QString::fromLatin1(modulos[indice - 1]), this); });
}
