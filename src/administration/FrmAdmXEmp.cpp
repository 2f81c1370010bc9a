// Lifecycle of the movement selection and what the user's clicks do: the
// filter lists at each activation, the grid's sort and cell-to-filter, the
// moves to the administration form and the other summaries, the export.
#include "administration/FrmAdmXEmp.h"

#include "platform/db/database.h"
#include "platform/db/text_functions.h"
#include "platform/db/recordset.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/giving_up.h"
#include "shared/ModGrilla.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace {

struct ConceptosYCheques {
    QStringList conceptos; // each run of one concept once
    QStringList cheques;   // every movement's cheque, repeats included
};

// The concepts and cheques of every movement in concept order: texts
// compared as the database compares them (case and accents aside, ñ after
// n), a movement without concept first, ties in the order the movements
// were written. The table is read once in stored order and sorted here,
// which costs a fraction of the database's own sort of the same rows.
ConceptosYCheques leerConceptosYCheques(db::Database base)
{
    struct Movimiento {
        quint64 orden; // settles most comparisons of concepts without reading them
        qint64 fila;
        QString concepto;
        QString cheque;
        bool sinConcepto;
        bool sinCheque;
    };
    // Sized beforehand: grown row by row, it was copied again and again.
    std::vector<Movimiento> movs;
    base.forEachRow(QStringLiteral("Select Count(*) From DAdmin"),
                    [&](const std::vector<db::Variant>& v) { movs.reserve(size_t(qMax<qint64>(0, v[0].toLongLong()))); });
    qsizetype conCheque = 0;
    // The pages read stay with the connection, which is kept when the window
    // closes it: the first "Aceptar" that follows walks the same table and
    // finds them decrypted.
    base.forEachRow(
        QStringLiteral("Select [rowid], [DADM_DOCUM], [DADM_CHEQUE] From DAdmin"),
        [&](const std::vector<db::Variant>& v) {
            const QString concepto = v[1].toString();
            movs.push_back({db::textOrderKey(concepto), v[0].toLongLong(), concepto, v[2].toString(), v[1].isNull(),
                            v[2].isNull()});
            conCheque += v[2].isNull() ? 0 : 1;
        },
        db::PageUse::Revisit);
    std::sort(movs.begin(), movs.end(), [](const Movimiento& a, const Movimiento& b) {
        if (a.sinConcepto != b.sinConcepto)
            return a.sinConcepto;
        if (!a.sinConcepto) {
            if (a.orden != b.orden)
                return a.orden < b.orden;
            if (const int c = db::compareText(a.concepto, b.concepto))
                return c < 0;
        }
        return a.fila < b.fila;
    });

    ConceptosYCheques listas;
    listas.conceptos.reserve(qsizetype(movs.size()));
    listas.cheques.reserve(conCheque);
    // A run of movements without concept never starts an item of its own:
    // only when they come first do they give the list an empty first item.
    const QString* actual = nullptr;
    for (const Movimiento& m : movs) {
        if (!actual)
            actual = &m.concepto;
        else if (!m.sinConcepto && m.concepto != *actual) {
            listas.conceptos << *actual;
            actual = &m.concepto;
        }
        if (!m.sinCheque)
            listas.cheques << m.cheque;
    }
    if (actual)
        listas.conceptos << *actual;
    return listas;
}

// A list refilled whole, in one step.
void llenarCombo(QComboBox* combo, const QStringList& textos)
{
    combo->clear();
    platform::AddItems(combo, textos);
}

} // namespace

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
        // The scan of "&Aceptar" gives the data control the source it walks
        // and opens it then: opened here in concept order, it sorted every
        // movement for nothing the window shows.
        // Through a connection of their own: the per-second alarm check
        // leaves the shared main handle unset once it has looked, and on a
        // slow machine it runs between this window's load and activation.
        db::Database base;
        AbrirBase(base, QStringLiteral("DBTalven15"));
        const ConceptosYCheques listas = leerConceptosYCheques(base);
        CerrarBase(base);
        LlenarLista(CmbEmpresa, GL_RsTEmpresas, 0, true);
        llenarCombo(CmbConcepto, listas.conceptos);
        LlenarLista(CmbFOPA, GL_RsTFOPA, 0, true);
        LlenarLista(CmbTipDoc, GL_RsTTipoDoc, 0, true);
        llenarCombo(CmbCheque, listas.cheques);
        LlenarLista(CmbBanco, GL_RsTBancos, 2, true);
        // Refilled lists start with nothing chosen: no filter but the company.
        for (QComboBox* c : {CmbConcepto.data(), CmbFOPA.data(), CmbTipDoc.data(), CmbCheque.data(), CmbBanco.data()})
            c->setEditText(QString());
        CmbEmpresa->setEditText(LK_Codigo);
        fijarBotones();
        CmbEmpresa->setEnabled(true);
        CmbEmpresa->setFocus();
    } catch (const std::exception& e) {
        cerrarPorFalla(numeroDe(e), QStringLiteral("Empresas/Conceptos"));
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
