// What reaches outside the movement itself: the link to a contact and the
// way to it, the due-item sticky note, the shared tools, the openers of the
// three summaries and the editors of the four lookup tables.
#include "administration/FrmAdmAdm.h"
#include "administration/admin_summary.h"

#include "frame/ModForms.h"
#include "frame/ModMenus.h"
#include "frame/frame_hooks.h"
#include "platform/db/recordset.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "shared/FrmLibTablas.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"
#include "shared/importe_guardado.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QComboBox>
#include <QLabel>
#include <memory>

namespace {

platform::Form* ventana(const char* nombre) { return formByName(QLatin1String(nombre)); }

} // namespace

// ---- the contact link -----------------------------------------------------------

void FrmAdmAdmForm::Vincular()
{
    // The picker writes the category and the contact into the current row.
    platform::Form* selector = ventana("FrmVincular");
    if (!selector)
        return;
    FijarMiembro(selector, "LK_Form", QVariant::fromValue<QObject*>(this));
    selector->Show(platform::vbModal);
}

void FrmAdmAdmForm::DesVincular()
{
    // The category stays: the row keeps the one it was linked in.
    db::Recordset rs = movimientos();
    rs.Edit();
    rs.Fields(QStringLiteral("DADM_VINCULO")).setValue(QString());
    rs.Update();
}

void FrmAdmAdmForm::AbrirContactos()
{
    skipOnError([&] { MostrarModulo(QStringLiteral("Contactos"), this); });
}

void FrmAdmAdmForm::LblAplica_Click() { AbrirContactos(); }

void FrmAdmAdmForm::IrAContactos()
{
    const bool vinculado = LblIdCnt && NombraContacto(LblIdCnt->text());
    // The contact lives in the category the movement was linked in.
    QString categoria = GL_Categoria;
    skipOnError([&] {
        if (vinculado && movimientos().RecordCount() > 0)
            categoria = CategoriaDelVinculo(movimientos().Fields(QStringLiteral("DADM_IDAPLICA")).Value().toString());
    });
    // A link into a category that is gone leaves the administration as it is.
    if (vinculado && MostrarContactoVinculado(categoria, LblIdCnt->text(), this) == IdaAlContacto::CategoriaAusente)
        return;
    skipOnError([&] { DBGrid0->setEnabled(false); });
    // With or without a link, the administration closes.
    skipOnError([&] { CmdSalir_Click(); });
}

// ---- sticky note ------------------------------------------------------------------

void FrmAdmAdmForm::Recordatorio()
{
    // Due date, company, what to do and what is still open, one a line; the
    // open part as a plain number, as the due-date views write it.
    db::Recordset rs = movimientos();
    const db::Variant vto = rs.Fields(QStringLiteral("DADM_FECVTO")).Value();
    const Importe saldo = SaldoMovimiento(ImporteGuardado(rs.Fields(QStringLiteral("DADM_IMPAPAG")).Value()),
                                          ImporteGuardado(rs.Fields(QStringLiteral("DADM_IMPPAGADO")).Value()));
    const bool cobro = rs.Fields(QStringLiteral("DADM_TIPOMOV")).Value().toString() == QLatin1String("E");
    const QString texto = vto.toString() + QStringLiteral("\r\n")
        + rs.Fields(QStringLiteral("DADM_EMPRESA")).Value().toString() + QStringLiteral("\r\n")
        + (cobro ? QStringLiteral("Cobrar") : QStringLiteral("Pagar")) + QStringLiteral("\r\n")
        + TextoNotaImporte(saldo);
    callFrameProcedure(QStringLiteral("CrearRecordatorio"), {texto});
}

// ---- tools -----------------------------------------------------------------------------

void FrmAdmAdmForm::NrosUtiles()
{
    MostrarEstado(QStringLiteral("Numeros Utiles ") + LblAplica->text());
    if (platform::Form* numeros = ventana("FrmNrosUtiles"))
        numeros->Show();
}

void FrmAdmAdmForm::AvisosHoy()
{
    platform::Form* avisos = ventana("FrmAvisarHoy");
    if (!avisos)
        return;
    // The handle may be unset: the window opens the database by its name.
    FijarMiembro(avisos, "LK_DB", QVariant::fromValue(GL_DBPrincipal));
    FijarMiembro(avisos, "LK_DataBase", QStringLiteral("DBTalven15"));
    FijarMiembro(avisos, "LK_IdAplica", LblAplica->text());
    avisos->Show();
}

void FrmAdmAdmForm::PasarExcel() { ExportarAExcel({DBGrid0}, DBGrid0); }

void FrmAdmAdmForm::CopiarBases()
{
    MostrarEstado(QStringLiteral("Copias de ") + LblAplica->text());
    MostrarModalSinOtrosForms(this, QStringLiteral("FrmCopiaBase"), [this] { Form_Activate(); });
}

void FrmAdmAdmForm::InternetPersonal()
{
    if (platform::Form* sitios = ventana("FrmIconWeb"))
        sitios->Show();
}

// ---- the summaries -----------------------------------------------------------------------

// Each summary opens with this form's period, date basis and status.
void FrmAdmAdmForm::VerSeleccion(const QString& LK_Codigo)
{
    AbrirResumen(Resumen::Seleccion, LK_Codigo, LK_FecDesde, LK_FecHasta, LK_OptFDef, LK_OptEDef);
}

void FrmAdmAdmForm::VerIngresosEgresos(const QString& LK_Codigo)
{
    AbrirResumen(Resumen::Comparativo, LK_Codigo, LK_FecDesde, LK_FecHasta, LK_OptFDef, LK_OptEDef);
}

void FrmAdmAdmForm::AcumuladoMensual(const QString& LK_Codigo)
{
    AbrirResumen(Resumen::Acumulado, LK_Codigo, LK_FecDesde, LK_FecHasta, LK_OptFDef, LK_OptEDef);
}

// ---- lookup tables -------------------------------------------------------------------------

void FrmAdmAdmForm::EditarTablaEmpresas()
{
    editarTabla(QStringLiteral("TABLA DE EMPRESAS"), QStringLiteral("TEmpresas"),
                {QStringLiteral("Nombre"), QStringLiteral("Rubro/Denominacion")}, GL_RsTEmpresas);
}

void FrmAdmAdmForm::EditarTablaFOPA()
{
    editarTabla(QStringLiteral("TABLA DE F.DE PAGO/COBRO"), QStringLiteral("TFOPA"), {QStringLiteral("Denominacion")},
                GL_RsTFOPA);
}

void FrmAdmAdmForm::EditarTablaTiposDoc()
{
    editarTabla(QStringLiteral("TABLA DE TIPOS DE DOCUMENTO"), QStringLiteral("TTipoDoc"),
                {QStringLiteral("Codigo"), QStringLiteral("Denominacion")}, GL_RsTTipoDoc);
}

void FrmAdmAdmForm::EditarTablaBancos()
{
    editarTabla(QStringLiteral("TABLA DE BANCOS"), QStringLiteral("TBancos"),
                {QStringLiteral("Codigo"), QStringLiteral("Nro.Suc."), QStringLiteral("Nombre Banco"),
                 QStringLiteral("Nombre Sucursal"), QStringLiteral("T.Cuenta"), QStringLiteral("Nro.Cuenta"),
                 QStringLiteral("Nro.CBU")},
                GL_RsTBancos);
}

void FrmAdmAdmForm::editarTabla(const QString& titulo, const QString& tabla, const QStringList& columnas,
                                db::Recordset& rs)
{
    OcultarMnuEdicion();
    // The editor binds to the path recorded here.
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    EditarTablaAuxiliar(titulo, tabla, columnas, rs);
    Form_Activate();
}
