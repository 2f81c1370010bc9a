// Lifecycle of the monthly accumulation: the window of months, the walk of
// the movements in company order with its control break, the monthly total
// rows and the period totals, and the user's clicks.
#include "administration/FrmAdmXMes.h"
#include "administration/movement_rules.h"

#include "platform/db/recordset.h"
#include "platform/services/clock.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/updown.h"
#include "shared/ModFuncion.h"
#include "shared/ModGrilla.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/ModProced_grilla.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kNombre = QStringLiteral("Movimientos de Administracion");
const QString kTotalMensual = QStringLiteral("Total Mensual.....-->");

} // namespace

FrmAdmXMesForm::FrmAdmXMesForm() : AdminSummaryForm(QStringLiteral("FrmAdmXMes")) { setDesignSize(11610, 7095); }

void FrmAdmXMesForm::Form_Load()
{
    prepararCarga();
    // The amounts option takes the status code handed on; the codes
    // beyond the three grids name none of them.
    if (LK_OptEDef > 2)
        LK_OptEDef = 0;
    abrirBasePrincipal();
    AbrirConsulta(GL_DBPrincipal, GL_RsDAdmin, QStringLiteral("DAdmin"));
    // The walk needs the movements of one company together.
    skipOnError([] {
        GL_RsDAdmin = GL_DBPrincipal.openRecordset(QStringLiteral("Select * From DAdmin Order by DADM_EMPRESA"));
    });
    TxtFDesde->setText(summary_ui::fechaCorta(platform::today()));
    for (platform::FlexGrid* g : FlxGrd)
        skipOnError([&] {
            g->Clear();
            g->setRows(1);
        });
    // Its change works the window of months out.
    TxtMeses->setText(QStringLiteral("12"));
    LblMesAct->setText(ObtenerNombreMes(qint16(platform::today().month())));
    const int opcion = LK_OptEDef;
    Opcion[opcion]->setChecked(true);
    Opcion_Click(opcion);
}

void FrmAdmXMesForm::Form_Activate()
{
    GL_ColorFila = ColorRGB{240, 255, 255};
    fijarBotones();
    TxtMeses->setFocus();
}

// ---- the window of months ------------------------------------------------------------

QDate FrmAdmXMesForm::primerDia() const
{
    int mes = GL_MesHoy + 1 - GL_CantMeses;
    int anio = platform::today().year();
    if (mes < 1) {
        mes += 12;
        --anio;
    }
    return QDate(anio, mes, 1);
}

void FrmAdmXMesForm::TxtMeses_Change()
{
    // Each replacement changes the text and comes back here.
    const QString texto = TxtMeses->text();
    bool numero = false;
    const double n = texto.trimmed().toDouble(&numero);
    if (!numero) {
        TxtMeses->setText(QStringLiteral("12"));
        return;
    }
    if (n > 12) {
        TxtMeses->setText(QStringLiteral("12"));
        return;
    }
    if (n < 1) {
        TxtMeses->setText(QStringLiteral("1"));
        return;
    }
    GL_MesHoy = qint16(platform::today().month());
    GL_CantMeses = qint16(n);
    TxtFDesde->setText(summary_ui::fechaCorta(primerDia()));
}

void FrmAdmXMesForm::TxtMeses_GotFocus()
{
    if (GL_CantMeses >= 1 && GL_CantMeses <= 12)
        TxtFDesde->setText(summary_ui::fechaCorta(primerDia()));
    SeleccionarTexto(TxtMeses);
}

void FrmAdmXMesForm::Opcion_Click(int index)
{
    LK_OptEDef = qint16(index);
    for (int i = 0; i < 3; ++i) {
        FlxGrd[i]->setVisible(i == index);
        TxtTotales[i]->setVisible(i == index);
    }
}

// ---- "&Aceptar" -------------------------------------------------------------------------

void FrmAdmXMesForm::CmdOK_Click()
{
    CmdExcel->setEnabled(true);
    for (platform::FlexGrid* g : FlxGrd) {
        g->hide();
        skipOnError([&] {
            g->Clear();
            g->setRows(1);
        });
    }
    TxtTotMov->setText(QStringLiteral("0"));
    for (QLineEdit* caja : TxtTotales)
        caja->setText(QStringLiteral("0"));
    GL_Indice = 0;
    skipOnError([&] { ArmarGrilla(*this, 0); });
    TotalizarAcumulado();
    if (!IsLoaded())
        return;
    // Each column as wide as its widest value, so amounts keep their sign
    // and digits and names show whole (the longest ones shortened, whole in
    // their tool tips).
    for (platform::FlexGrid* g : FlxGrd)
        g->fitColumnsToText(6000);
    for (int i = 0; i < 3; ++i)
        if (Opcion[i]->isChecked())
            FlxGrd[i]->show();
}

void FrmAdmXMesForm::AcumularMeses()
{
    GL_EmpresaCorte.clear();
    GL_TotalesEmpresa[0] = GL_TotalesEmpresa[1] = GL_TotalesEmpresa[2] = 0;
    const QDate desde = QDate::fromString(TxtFDesde->text(), QStringLiteral("dd/MM/yyyy"));
    // Only the movements due from the window's first month on are read, in
    // company order, through the due date's index; the row routine reads
    // the current one of the program-wide movements, which stand for them
    // while the walk runs.
    struct Restaurar {
        db::Recordset todos = GL_RsDAdmin;
        ~Restaurar() { GL_RsDAdmin = todos; }
    } restaurar;
    // Movements that cannot be read are no window of months: the failure
    // goes to the window's own handling, never a walk over another set. The
    // main handle is asked for now: whatever held it at the window's load
    // may have let it go since.
    abrirBasePrincipal();
    if (desde.isValid())
        GL_RsDAdmin = GL_DBPrincipal.openRecordset(QStringLiteral("Select * From DAdmin Where [DADM_FECVTO] >= ")
                                                   + FechaSQL(desde) + QStringLiteral(" Order by DADM_EMPRESA"));
    db::Recordset& rs = GL_RsDAdmin;
    if (rs.RecordCount() > 0) {
        rs.MoveLast();
        rs.MoveFirst();
    }
    const int cantidad = rs.RecordCount();
    const int vencimiento = CamposFila(rs).indice("DADM_FECVTO");
    // One read of each row decides and fills; the last movement of the
    // window becomes current at the end, as if each had been in its turn.
    LlenadoGrilla llenado(*this);
    int ultima = -1;
    std::vector<db::Variant> fila;
    for (int i = 0; i < cantidad; ++i) {
        // A row that cannot be read ends the walk: the totals would lack it.
        fila = rs.RowAt(i);
        const QDate vto = CamposFila::valor(fila, vencimiento).toDate();
        if (!vto.isValid() || vto < desde)
            continue;
        llenado.agregar(fila);
        ultima = i;
    }
    llenado.terminar();
    if (ultima >= 0)
        skipOnError([&] { rs.setAbsolutePosition(ultima); });
    if (GL_Indice > 0)
        CerrarFilaEmpresa(*this);
    filasTotales();
}

void FrmAdmXMesForm::filasTotales()
{
    const int empresas = GL_Indice;
    const int columnas = GL_CantMeses + 1;
    ++GL_Indice;
    // A cell that does not read as an amount is no zero: the sums throw, and
    // the failure goes to the window's own handling.
    for (int k = 0; k < 3; ++k) {
        platform::FlexGrid* g = FlxGrd[k];
        g->setRows(g->Rows() + 1);
        LlenarFilaCeros(this, *g, GL_Indice, 1);
        g->setTextMatrix(GL_Indice, 0, kTotalMensual);
        // Summed exactly from the cells, each rewritten as it grows.
        for (int c = 1; c <= columnas; ++c) {
            TotalImportes suma;
            for (int r = 1; r <= empresas; ++r) {
                suma.sumar(ImporteDeCelda(*g, r, c));
                PonerTotalCelda(*g, GL_Indice, c, suma.valor());
            }
        }
    }
    TxtTotMov->setText(QString::number(FlxGrd[0]->Rows() - 2));
    // The accumulated column stays out of the period totals.
    for (int k = 0; k < 3; ++k) {
        TotalImportes periodo;
        for (int c = 1; c <= GL_CantMeses; ++c)
            periodo.sumar(ImporteDeCelda(*FlxGrd[k], GL_Indice, c));
        TxtTotales[k]->setText(TextoTotal(periodo.valor()));
    }
}

void FrmAdmXMesForm::TotalizarAcumulado()
{
    try {
        exigirBaseLegible();
        AcumularMeses();
        GL_CantRegistros = GL_RsDAdmin.RecordCount();
        MostrarPosicionRegs(*this, GL_CantRegistros, FlxGrd[0]->Rows() - 2, kNombre);
        TxtMeses_GotFocus();
    } catch (const std::exception&) {
        cerrarPorFalla(10, kNombre);
    }
}

// ---- drill-down and the moves -------------------------------------------------------------

void FrmAdmXMesForm::FlxGrd0_DblClick()
{
    platform::FlexGrid* g = FlxGrd[0];
    const int fila = g->Row();
    // A company row; the monthly totals belong to no company.
    if (fila <= 0 || g->TextMatrix(fila, 0) == kTotalMensual)
        return;
    verSeleccionDe(g->TextMatrix(fila, 0));
}

void FrmAdmXMesForm::CmdCIG_Click() { cruzar(Destino::Comparativo, LK_Empresa, LK_FecDesde, LK_FecHasta); }

void FrmAdmXMesForm::CmdSEmp_Click() { cruzar(Destino::Seleccion, LK_Empresa, LK_FecDesde, LK_FecHasta); }

void FrmAdmXMesForm::CmdExcel_Click()
{
    const char* const titulos[] = {"Estadistica de Mov.de Administracion(A Pagar/Cancelar) para los Ultimos ",
                                   "Estadistica de Mov.de Administracion(Cancelados) para los Ultimos ",
                                   "Estadistica de Mov.de Administracion(Diferencias) para los Ultimos "};
    for (int k = 0; k < 3; ++k)
        if (!FlxGrd[k]->isHidden())
            exportarGrilla(FlxGrd[k], QString::fromLatin1(titulos[k]) + TxtMeses->text()
                                          + QStringLiteral("meses, desde el ") + TxtFDesde->text());
}
