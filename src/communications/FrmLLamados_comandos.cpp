/*
 * Carries out the call log's commands: the menu's index dispatch, new and edit, save, delete and
 * cancel, dialing, the F3 search and header sort, and the hand-offs to contacts, the planner,
 * notes and the link picker. Nuevo and Editar open a pending row and switch to the edit state.
 * Save, delete, cancel, link and unlink close it and finish through Activar, which reloads the
 * default list in the browse state. Dialing, the planner and notes read the values in the boxes,
 * not the recordset, so they act on what is shown.
 */
#include "communications/FrmLLamados.h"

#include "communications/ModMarcar.h"
#include "contacts/ModPrc.h"
#include "frame/FrmSysLogin.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/forms/keys.h"
#include "platform/forms/menubar.h"
#include "platform/services/clock.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// The indexes are the 1-based positions built in crearMenu. The separators at 3 and 7, and any
// unknown index, fall to default and do nothing.
void FrmLLamadosForm::MenuLLamado_Click(int index)
{
    switch (index) {
    case 1: Nuevo(); break;
    case 2: Editar(); break;
    case 4: CmdMarcar_Click(); break;
    case 5: CmdGrabar_Click(); break;
    case 6: CmdBorrar_Click(); break;
    case 8: Vincular(); break;
    case 9: DesVincular(); break;
    case 10: IrAContactos(); break;
    case 11: IrAActividades(); break;
    case 12: Recordatorio(); break;
    default: break;
    }
}

// The edit state comes first, so the grid is locked before AddNew. Date and time come from one
// clock reading, with the time's milliseconds dropped: 14:05:09.731 is stored as 14:05:09.
void FrmLLamadosForm::Nuevo()
{
    EstadoEdicion();
    skipOnError([&] {
        db::Recordset& rs = llamados();
        rs.AddNew();
        const QDateTime ahora = platform::now();
        const QTime hora = ahora.time();
        rs.Fields(QStringLiteral("MRC_FECHA")).setValue(ahora.date());
        rs.Fields(QStringLiteral("MRC_HORA")).setValue(QTime(hora.hour(), hora.minute(), hora.second()));
    });
}

// Only the Edit call is guarded, so the window enters the edit state even if it throws. Editing
// ends through CmdGrabar_Click or CmdRestarurar_Click, and both finish in Activar.
void FrmLLamadosForm::Editar()
{
    EstadoEdicion();
    skipOnError([&] { llamados().Edit(); });
}

// Every box is written back, including the category from LblAplica and the link from LblIdCnt, and
// then Update stores the row. Only a platform::ClassicError is caught and reported. On success,
// Activar reloads the list from the top.
void FrmLLamadosForm::CmdGrabar_Click()
{
    try {
        db::Recordset& rs = llamados();
        auto poner = [&](const char* campo, const QString& valor) {
            rs.Fields(QLatin1String(campo)).setValue(valor);
        };
        poner("MRC_TIPO", CmbTipo->currentText());
        poner("MRC_NOMBRE", TxtNombre->text());
        poner("MRC_TELEFONO", TxtNumero->text());
        poner("MRC_MOTIVO", platform::MultiLineText(TxtMotivo));
        poner("MRC_ACCION", platform::MultiLineText(TxtAccion));
        poner("MRC_ATIENDE", TxtAtendio->text());
        poner("MRC_DERIVADO", TxtDerivado->text());
        poner("MRC_IDAPLICA", LblAplica->text());
        poner("MRC_VINCULO", LblIdCnt->text());
        rs.Update();
    } catch (const platform::ClassicError& e) {
        // The row stays pending and the window in the edit state, for the
        // user to mend or give up with Cancelar/Restaurar.
        MostrarErrorBase(qint16(e.number()), QStringLiteral(" para el cuaderno de llamados"));
        return;
    }
    Activar();
}

// No confirmation is asked. Activar follows whether or not the delete worked; if the last call was
// removed, MostrarLlamado sees an empty list and clears the boxes.
void FrmLLamadosForm::CmdBorrar_Click()
{
    skipOnError([&] { llamados().Delete(); });
    Activar();
}

// Cancels only a pending add or edit. With nothing pending it just reloads through Activar, which
// is how the window leaves a search or a sort.
void FrmLLamadosForm::CmdRestarurar_Click()
{
    skipOnError([&] {
        if (llamados().EditMode() != db::Recordset::EditNone)
            llamados().CancelUpdate();
    });
    Activar();
}

// The globals are set before the length check, so they change even when nothing is dialed; under
// two characters no call is made. The last argument is false here, while the double click in
// FrmNrosUtiles passes true.
void FrmLLamadosForm::CmdMarcar_Click()
{
    GL_NumeroMarcar = TxtNumero->text();
    GL_NombreMarcar = TxtNombre->text();
    if (GL_NumeroMarcar.size() < 2)
        return;
    MarcarTelefono(&FrmSysLogin(), GL_NumeroMarcar, GL_NombreMarcar, QString(), GL_PortModem, GL_Modo, GL_Prefijo,
                   false);
}

void FrmLLamadosForm::DBGrid0_KeyDown(int keyCode)
{
    // Only F3 acts, reached as F1 plus two.
    constexpr int vbKeyF3 = platform::vbKeyF1 + 2;
    if (keyCode != vbKeyF3)
        return;
    const QString buscado = platform::InputBox(QStringLiteral("Ingrese el Argumento de Busqueda: "),
                                               QStringLiteral("Busqueda rapida."), QString())
                                .toUpper();
    // The typed text is upper-cased and wrapped in * wildcards. For example, typing ana tests
    // [MRC_NOMBRE] Like TextoSQL("*ANA*") and the same for the other five fields, joined with OR
    // and sorted oldest first.
    const QString patron = TextoSQL(QLatin1Char('*') + buscado + QLatin1Char('*'));
    QStringList partes;
    for (const char* campo : {"MRC_NOMBRE", "MRC_TELEFONO", "MRC_MOTIVO", "MRC_ACCION", "MRC_ATIENDE", "MRC_DERIVADO"})
        partes << QStringLiteral("[%1] Like %2").arg(QLatin1String(campo), patron);
    fijarOrigen(QStringLiteral("Select * From TLLamados Where ") + partes.join(QStringLiteral(" OR "))
                + QStringLiteral(" ORDER BY MRC_FECHA, MRC_HORA ;"));
    // A search the engine refuses leaves the full list rather than none.
    if (!DtLLamados->Recordset())
        fijarOrigen(consultaPorDefecto());
    // Called directly so the boxes show the first call found, or are cleared when nothing matched.
    MostrarLlamado();
    DBGrid0->setFocus();
}

// Sorts the whole table ascending by the clicked column's field, dropping any search filter;
// clicking the Nombre header orders by MRC_NOMBRE. The grid's current column is then set back to
// col.
void FrmLLamadosForm::DBGrid0_HeadClick(int col)
{
    skipOnError([&] {
        fijarOrigen(QStringLiteral("Select * From TLLamados Order by ") + DBGrid0->Columns(col).DataField);
        DBGrid0->setCol(col);
    });
}

void FrmLLamadosForm::LblIdCnt_Click()
{
    // A linked call's category becomes current as the contacts open on its
    // contact, never before; an unlinked one only offers its own.
    skipOnError([&] {
        // An empty list skips this and goes on with the current category.
        if (!NombraContacto(LblIdCnt->text()) && llamados().RecordCount() > 0)
            TomarCategoriaDelRegistro(
                CategoriaDelVinculo(llamados().Fields(QStringLiteral("MRC_IDAPLICA")).Value().toString()));
    });
    IrAContactos();
}

// The category defaults to the current one; for a linked call it becomes the one stored in
// MRC_IDAPLICA. Unless the linked category is missing, the grid is disabled and this window
// unloads. An unlinked call goes straight to unloading.
void FrmLLamadosForm::IrAContactos()
{
    const bool vinculado = NombraContacto(LblIdCnt->text());
    QString categoria = GL_Categoria;
    skipOnError([&] {
        if (vinculado && llamados().RecordCount() > 0)
            categoria = CategoriaDelVinculo(llamados().Fields(QStringLiteral("MRC_IDAPLICA")).Value().toString());
    });
    // A link into a category that is gone leaves the call log as it is.
    if (vinculado && MostrarContactoVinculado(categoria, LblIdCnt->text(), this) == IdaAlContacto::CategoriaAusente)
        return;
    skipOnError([&] { DBGrid0->setEnabled(false); });
    skipOnError([&] { Unload(); });
}

void FrmLLamadosForm::IrAActividades()
{
    // Nothing happens unless the planner form is found by name and CerrarParaReabrir agrees.
    platform::Form* planificador = formByName(QStringLiteral("FrmAdmActiv"));
    if (!planificador)
        return;
    if (!CerrarParaReabrir(planificador))
        return;
    // The call asks for one activity about its own contact: the category
    // the call stored with its link (named as its file is), and that
    // contact's surname. A call linked to nobody asks for no link at all.
    const QString vinculo = LblIdCnt->text().trimmed();
    QString categoria;
    if (NombraContacto(vinculo))
        skipOnError([&] {
            if (llamados().RecordCount() > 0)
                categoria = CategoriaDelVinculo(llamados().Fields(QStringLiteral("MRC_IDAPLICA")).Value().toString());
        });
    // Linked only when the label names a contact and a category was found. An empty list leaves
    // categoria empty, so no link is sent.
    const bool vinculado = NombraContacto(vinculo) && !categoria.isEmpty();
    SolicitudModulo solicitud = SolicitudPorDefecto(QStringLiteral("Planificador"), this);
    // The activity text is the name, a colon and the reason: name Ana and reason Presupuesto give
    // "Ana: Presupuesto".
    solicitud.insert({
        {QStringLiteral("LK_Actividad"), TxtNombre->text() + QStringLiteral(": ") + TxtMotivo->toPlainText()},
        {QStringLiteral("LK_Telefono"), TxtNumero->text()},
        {QStringLiteral("LK_Origen"), QStringLiteral("LLAMAR")},
    });
    if (vinculado) {
        solicitud.insert(QStringLiteral("LK_IdAplica"), categoria);
        solicitud.insert(QStringLiteral("LK_Contacto"), vinculo);
        solicitud.insert(QStringLiteral("LK_Apellido"), ApellidoContacto(categoria, vinculo));
    }
    MostrarConSolicitud(planificador, solicitud, this);
}

// Joins name, " - ", CR LF, reason, CR LF and number, and hands the result to the frame procedure
// CrearRecordatorio. Ana, Presupuesto and 555 come out as three lines: "Ana - ", "Presupuesto",
// "555".
void FrmLLamadosForm::Recordatorio()
{
    callFrameProcedureContained(QStringLiteral("CrearRecordatorio"),
                                {TxtNombre->text() + QStringLiteral(" - \r\n") + TxtMotivo->toPlainText()
                                 + QStringLiteral("\r\n") + TxtNumero->text()});
}

// The picker gets this window through its LK_Form member and is shown modally, so Activar, which
// reloads the list, runs after the picker closes.
void FrmLLamadosForm::Vincular()
{
    skipOnError([&] {
        if (platform::Form* selector = formByName(QStringLiteral("FrmVincular"))) {
            FijarMiembro(selector, "LK_Form", QVariant::fromValue<QObject*>(this));
            selector->Show(platform::vbModal);
        }
    });
    Activar();
}

// Clears MRC_VINCULO on the current row with its own Edit and Update, outside the edit state, and
// then reloads.
void FrmLLamadosForm::DesVincular()
{
    skipOnError([&] {
        db::Recordset& rs = llamados();
        rs.Edit();
        rs.Fields(QStringLiteral("MRC_VINCULO")).setValue(QString());
        rs.Update();
    });
    Activar();
}
