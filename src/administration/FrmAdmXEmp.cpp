// Lifecycle of the movement selection and what the user's clicks do: the
// filter lists at each activation, the grid's sort and cell-to-filter, the
// moves to the administration form and the other summaries, the export.
#include "administration/FrmAdmXEmp.h"

#include "platform/classic_error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/giving_up.h"
#include "shared/ModGrilla.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

FrmAdmXEmpForm::FrmAdmXEmpForm() : AdminSummaryForm(QStringLiteral("FrmAdmXEmp")) { setDesignSize(11610, 7095); }

void FrmAdmXEmpForm::Form_Load()
{
    prepararCarga();
    abrirDatos(DTAdmin, {{&GL_RsTEmpresas, "TEmpresas"},
                         {&GL_RsTFOPA, "TFOPA"},
                         {&GL_RsTTipoDoc, "TTipoDoc"},
                         {&GL_RsTBancos, "TBancos"}});
    CmbFDesde->setValue(LK_FecDesde);
    CmbFHasta->setValue(LK_FecHasta);
    seleccionarOpciones();
}

void FrmAdmXEmpForm::Form_Activate()
{
    GL_ColorFila = ColorRGB{240, 255, 255};
    try {
        DTAdmin->setRecordSource(QStringLiteral("Select * From DAdmin ORDER BY [DADM_DOCUM]"));
        DTAdmin->Refresh();
        LlenarLista(CmbEmpresa, GL_RsTEmpresas, 0, true);
        // The concepts and cheques of every movement, in the data control's
        // order (its ties broken by the row, as the data control breaks
        // them), read in one pass over the table: walking the data control
        // read the whole of every movement, in concept order, from all over
        // the file.
        db::Recordset conceptos = DTAdmin->Recordset().database().openRecordset(
            QStringLiteral("Select [DADM_DOCUM] AS Concepto, [DADM_CHEQUE] AS Cheque From DAdmin "
                           "ORDER BY [DADM_DOCUM], [rowid]"));
        LlenarListaDistintos(CmbConcepto, conceptos, 0, true);
        LlenarLista(CmbFOPA, GL_RsTFOPA, 0, true);
        LlenarLista(CmbTipDoc, GL_RsTTipoDoc, 0, true);
        LlenarLista(CmbCheque, conceptos, 1, true);
        LlenarLista(CmbBanco, GL_RsTBancos, 2, true);
        // Refilled lists start with nothing chosen: no filter but the company.
        for (QComboBox* c : {CmbConcepto.data(), CmbFOPA.data(), CmbTipDoc.data(), CmbCheque.data(), CmbBanco.data()})
            c->setEditText(QString());
        CmbEmpresa->setEditText(LK_Codigo);
        fijarBotones();
        CmbEmpresa->setEnabled(true);
        CmbEmpresa->setFocus();
    } catch (const platform::ClassicError& e) {
        MostrarErrorBase(qint16(e.number()), QStringLiteral("Empresas/Conceptos"));
        Unload();
    } catch (const std::exception&) {
        MostrarErrorBase(-1, QStringLiteral("Empresas/Conceptos"));
        Unload();
    }
}

void FrmAdmXEmpForm::Form_Unload(int&) { CerrarBaseControl(DTAdmin.data()); }

// ---- "&Aceptar" ---------------------------------------------------------------------

void FrmAdmXEmpForm::CmdOK_Click()
{
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    CmdExcel->setEnabled(true);
    skipOnError([&] {
        FlxGrd0->Clear();
        FlxGrd0->setRows(1);
    });
    for (QLineEdit* caja : {TxtTotMov.data(), TxtTotIni.data(), TxtTotPer.data(), TxtTotFin.data(), TxtTotal1.data(),
                            TxtTotal2.data()})
        caja->setText(QStringLiteral("0"));
    GL_Indice = 0;
    skipOnError([&] { ArmarGrilla(*this, 0); });
    FlxGrd0->hide();
    TotalizarSeleccion();
    if (!IsLoaded())
        return;
    // Each column as wide as its widest value, so amounts keep their sign
    // and digits and names show whole (the longest ones shortened, whole in
    // their tool tips).
    FlxGrd0->fitColumnsToText(6000);
    FlxGrd0->show();
}

// ---- the grid ---------------------------------------------------------------------------

void FrmAdmXEmpForm::FlxGrd0_Click() { ordenarPorColumna(FlxGrd0, {5, 6, 9}); }

void FrmAdmXEmpForm::FlxGrd0_DblClick()
{
    const int fila = FlxGrd0->Row();
    if (fila <= 0)
        return;
    QComboBox* destino = nullptr;
    switch (FlxGrd0->Col()) {
    case 0: destino = CmbEmpresa; break;
    case 1: destino = CmbTipMov; break;
    case 2: destino = CmbConcepto; break;
    case 3: destino = CmbTipDoc; break;
    case 4: destino = CmbTipo; break;
    case 10: destino = CmbFOPA; break;
    case 11: destino = CmbCheque; break;
    case 12: destino = CmbBanco; break;
    default: return; // dates, amounts and the mark filter nothing
    }
    destino->setEditText(FlxGrd0->TextMatrix(fila, FlxGrd0->Col()));
}

// ---- the company and the moves ------------------------------------------------------------

void FrmAdmXEmpForm::CmbEmpresa_Change() { CmdIrAdm->setEnabled(CmbEmpresa->currentText().size() > 1); }

void FrmAdmXEmpForm::CmdIrAdm_Click()
{
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    irAdministracion(CmbEmpresa->currentText(), CmbFDesde->date(), CmbFHasta->date());
}

void FrmAdmXEmpForm::CmdSMes_Click()
{
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    cruzar(Destino::Acumulado, CmbEmpresa->currentText(), CmbFDesde->date(), CmbFHasta->date());
}

void FrmAdmXEmpForm::CmdCIG_Click()
{
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    cruzar(Destino::Comparativo, CmbEmpresa->currentText(), CmbFDesde->date(), CmbFHasta->date());
}

void FrmAdmXEmpForm::CmdExcel_Click()
{
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    exportarGrilla(FlxGrd0, QStringLiteral("Informe de Administracion, Desde: ") + summary_ui::fechaCorta(CmbFDesde->date())
                                + QStringLiteral("; Hasta: ") + summary_ui::fechaCorta(CmbFHasta->date()));
}
