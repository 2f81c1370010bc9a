// Lifecycle of the income and expense comparison, its walk over the
// movements, its nine totals and what the user's clicks do.
#include "administration/FrmAdmCIG.h"
#include "administration/movement_rules.h"

#include "platform/db/recordset.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/giving_up.h"
#include "shared/ModFuncion.h"
#include "shared/ModGrilla.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/importe_guardado.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Name of the listing, passed to MostrarPosicionRegs for the record position and to cerrarPorFalla
// when totalling fails.
const QString kNombre = QStringLiteral("Movim.de Administracion");

} // namespace

// The design size is the 11610 x 7095 twip window that createControls lays its controls out on.
FrmAdmCIGForm::FrmAdmCIGForm() : AdminSummaryForm(QStringLiteral("FrmAdmCIG")) { setDesignSize(11610, 7095); }

void FrmAdmCIGForm::Form_Load()
{
    prepararCarga();
    abrirDatos(DTAdmin, {{&GL_RsTEmpresas, "TEmpresas"}, {&GL_RsTFOPA, "TFOPA"}});
    // The period comes back from LK_FecDesde and LK_FecHasta, which the two date boxes write on
    // losing focus, so the form reopens on the last period used.
    CmbFDesde->setValue(LK_FecDesde);
    CmbFHasta->setValue(LK_FecHasta);
    seleccionarOpciones();
}

void FrmAdmCIGForm::Form_Activate()
{
    // GL_ColorFila is a global, so the row colour of this grid is set again on every activation.
    GL_ColorFila = ColorRGB{240, 255, 255};
    // A failure in any step of this block, from the query to the buttons, closes the form through
    // cerrarPorFalla.
    try {
        DTAdmin->setRecordSource(QStringLiteral("Select * From DAdmin ORDER BY [DADM_DOCUM]"));
        DTAdmin->Refresh();
        LlenarLista(CmbEmpresa, GL_RsTEmpresas, 0, true);
        // The company list is refilled first and LK_Empresa written over it after; an empty
        // LK_Empresa leaves the box empty, which is every company.
        CmbEmpresa->setEditText(LK_Empresa);
        fijarBotones();
    } catch (const std::exception& e) {
        cerrarPorFalla(numeroDe(e), QStringLiteral("Movimientos de Ingresos/Egresos"));
    }
}

void FrmAdmCIGForm::Form_Unload(int&)
{
    skipOnError([&] { CerrarBaseControl(DTAdmin.data()); });
}

// ---- "&Aceptar" ---------------------------------------------------------------------

void FrmAdmCIGForm::CmdOK_Click()
{
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    // Excel opens once a comparison has been asked for, even if it lists nothing.
    CmdExcel->setEnabled(true);
    skipOnError([&] {
        FlxGrd0->Clear();
        FlxGrd0->setRows(1);
    });
    // The count and the nine totals start at "0". SeleccionarComparativo fills the grid and these
    // boxes, and TotalizarComparativo then reads boxes 1, 2, 4 and 5 back.
    TxtTotMov->setText(QStringLiteral("0"));
    for (int k = 0; k < 2; ++k)
        for (QLineEdit* caja : {TxtTotPer[k].data(), TxtTotal1[k].data(), TxtTotal2[k].data()})
            caja->setText(QStringLiteral("0"));
    for (const QPointer<QLineEdit>& caja : TxtTotFin)
        caja->setText(QStringLiteral("0"));
    GL_Indice = 0;
    skipOnError([&] { ArmarGrilla(*this, 0); });
    // The grid stays hidden while it fills and is sized; it shows only at the end.
    FlxGrd0->hide();
    TotalizarComparativo();
    // TotalizarComparativo can close the form on a failure, and then the grid must not be touched.
    if (!IsLoaded())
        return;
    // Each column as wide as its widest value, so amounts keep their sign
    // and digits and names show whole (the longest ones shortened, whole in
    // their tool tips).
    FlxGrd0->fitColumnsToText(6000);
    FlxGrd0->show();
}

void FrmAdmCIGForm::SeleccionarComparativo()
{
    // GL_OptFecha 0 compares document dates; any other value compares due dates.
    const char* const campoFecha = GL_OptFecha == 0 ? "DADM_FECDOC" : "DADM_FECVTO";
    const QDate desde = CmbFDesde->date();
    const QDate hasta = CmbFHasta->date();
    int cantidad = 0;
    // cantidad comes back as the number of rows the recordset holds, and bounds the walk below.
    db::Recordset rs = movimientosDelPeriodo(DTAdmin, campoFecha, desde, hasta, cantidad);
    const CamposFila campos(rs);
    const int fecha = campos.indice(campoFecha);
    const int campoEmpresa = campos.indice("DADM_EMPRESA");
    const int campoTipo = campos.indice("DADM_TIPO");
    const int campoMarca = campos.indice("DADM_MARCA");
    const QString empresa = CmbEmpresa->currentText();
    const QString tipo = CmbTipo->currentText();
    // The grid is filled from the rows as read here; the last one listed
    // becomes current at the end, as if each had been in its turn.
    LlenadoGrilla llenado(*this, cantidad);
    int ultima = -1;
    std::vector<db::Variant> fila;
    for (int i = 0; i < cantidad; ++i) {
        // A row that cannot be read ends the walk: the totals would lack it.
        fila = rs.RowAt(i);
        // A movement without a date on the chosen basis cannot be placed.
        GL_FechaMov = CamposFila::valor(fila, fecha).toDate();
        // Both ends of the period are included: with desde and hasta the same day, only that day's
        // movements are listed.
        if (!GL_FechaMov.isValid() || GL_FechaMov < desde || GL_FechaMov > hasta)
            continue;
        if (!pasaFiltro(empresa, CamposFila::valor(fila, campoEmpresa))
            || !pasaFiltro(tipo, CamposFila::valor(fila, campoTipo)))
            continue;
        // MarcaListada checks the movement's settlement mark against the status chosen in
        // GL_OptEstado.
        if (!MarcaListada(GL_OptEstado, CamposFila::valor(fila, campoMarca).toString()))
            continue;
        llenado.agregar(fila);
        ultima = i;
    }
    llenado.terminar();
    // ultima is a recordset index, not a grid row, so the last listed movement becomes current
    // even when rows were skipped after it.
    if (ultima >= 0)
        skipOnError([&] { rs.setAbsolutePosition(ultima); });
}

void FrmAdmCIGForm::TotalizarComparativo()
{
    try {
        exigirBaseLegible();
        SeleccionarComparativo();
        // A box the fill left with no total gives none to the boxes made
        // from it.
        Importe v[10] = {};
        v[1] = LeerTotal(TxtTotPer[0]->text()).value();
        v[2] = LeerTotal(TxtTotal1[0]->text()).value();
        v[4] = LeerTotal(TxtTotPer[1]->text()).value();
        v[5] = LeerTotal(TxtTotal1[1]->text()).value();
        // Each derived total is a difference. With income 1000 and 400 settled, box 3 shows 600;
        // with expense 700 and 700 settled, box 6 shows 0, and box 9 shows 600.
        v[3] = SumarImportes(v[1], v[2], -1);
        v[6] = SumarImportes(v[4], v[5], -1);
        v[7] = SumarImportes(v[1], v[4], -1);
        v[8] = SumarImportes(v[2], v[5], -1);
        v[9] = SumarImportes(v[3], v[6], -1);
        QLineEdit* const cajas[10] = {nullptr,      TxtTotPer[0], TxtTotal1[0], TxtTotal2[0], TxtTotPer[1],
                                      TxtTotal1[1], TxtTotal2[1], TxtTotFin[0], TxtTotFin[1], TxtTotFin[2]};
        for (int n = 1; n <= 9; ++n)
            cajas[n]->setText(TextoTotal(v[n]));
        // Only the three balances are coloured; a missing one is coloured as zero.
        for (int n = 7; n <= 9; ++n)
            summary_ui::colorearSaldo(cajas[n], v[n].value_or(0), QColor(0, 128, 0));
        GL_CantRegistros = cantidadMovimientos(DTAdmin);
        // Row 0 of the grid is its header, so the listed count is the row count less one.
        const qint32 listados = FlxGrd0->Rows() - 1;
        TxtTotMov->setText(QString::number(listados));
        MostrarPosicionRegs(*this, GL_CantRegistros, listados, kNombre);
    } catch (const std::exception&) {
        // Any standard exception while totalling closes the form with error number 10.
        cerrarPorFalla(10, kNombre);
    }
}

// ---- the grid and the parameters ---------------------------------------------------------

void FrmAdmCIGForm::FlxGrd0_Click() { ordenarPorColumna(FlxGrd0, {5, 6}); }

void FrmAdmCIGForm::FlxGrd0_DblClick()
{
    const int fila = FlxGrd0->Row();
    // A double click on the header row, or on no row, does nothing.
    if (fila <= 0)
        return;
    verSeleccionDe(FlxGrd0->TextMatrix(fila, 0));
}

// The Adm move needs a company named by more than one character.
void FrmAdmCIGForm::CmbEmpresa_Change() { CmdIrAdm->setEnabled(CmbEmpresa->currentText().size() > 1); }

void FrmAdmCIGForm::CmbFDesde_LostFocus() { LK_FecDesde = CmbFDesde->date(); }

void FrmAdmCIGForm::CmbFHasta_LostFocus() { LK_FecHasta = CmbFHasta->date(); }

// ---- the moves -----------------------------------------------------------------------------

void FrmAdmCIGForm::CmdIrAdm_Click()
{
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    irAdministracion(CmbEmpresa->currentText(), CmbFDesde->date(), CmbFHasta->date());
}

void FrmAdmCIGForm::CmdSEmp_Click()
{
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    cruzar(Destino::Seleccion, CmbEmpresa->currentText(), CmbFDesde->date(), CmbFHasta->date());
}

void FrmAdmCIGForm::CmdSMes_Click()
{
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    cruzar(Destino::Acumulado, CmbEmpresa->currentText(), CmbFDesde->date(), CmbFHasta->date());
}

void FrmAdmCIGForm::CmdExcel_Click()
{
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    exportarGrilla(FlxGrd0, QStringLiteral("Cuadro comparativo de Ingresos Vs. Gastos, Desde: ")
                                + summary_ui::fechaCorta(CmbFDesde->date()) + QStringLiteral("; Hasta: ")
                                + summary_ui::fechaCorta(CmbFHasta->date()));
}
