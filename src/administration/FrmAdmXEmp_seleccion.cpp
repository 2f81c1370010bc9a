// The scan of the movement selection: every movement in due-date order,
// placed before, in or after the period by the chosen date; the open part
// of the earlier ones that pass the filters brought forward, the ones of
// the period that pass them listed; then the six totals.
#include "administration/FrmAdmXEmp.h"
#include "administration/movement_rules.h"

#include "platform/db/recordset.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/flexgrid.h"
#include "shared/ModFuncion.h"
#include "shared/ModGrilla.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/importe_guardado.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QLineEdit>
#include <array>

namespace {

const QString kNombre = QStringLiteral("Movim.de Administracion");

// The fields a movement is judged by, in the order of the filter boxes:
// company, concept, document type, entry or exit, cheque, bank, form of
// payment (the seven the balance brought forward uses), then fixed or
// variable (the rows' eighth).
enum Campo { Empresa, Docum, TipDoc, TipoMov, Cheque, Banco, Fopa, Tipo, FecDoc, FecVto, ImpAPag, ImpPagado, Marca,
             CantidadCampos };
const char* const kCampos[CantidadCampos] = {"DADM_EMPRESA", "DADM_DOCUM",  "DADM_TIPDOC", "DADM_TIPOMOV",
                                             "DADM_CHEQUE",  "DADM_BANCO",  "DADM_FOPA",   "DADM_TIPO",
                                             "DADM_FECDOC",  "DADM_FECVTO", "DADM_IMPAPAG", "DADM_IMPPAGADO",
                                             "DADM_MARCA"};

// Where each judged field sits in a recordset's rows (-1: not read).
std::array<int, CantidadCampos> posiciones(const CamposFila& campos)
{
    std::array<int, CantidadCampos> pos;
    for (int c = 0; c < CantidadCampos; ++c)
        pos[c] = campos.indice(kCampos[c]);
    return pos;
}

// A box of one blank means no filter, and is emptied.
void vaciarBlanco(QComboBox* combo)
{
    if (combo->currentText() == QLatin1String(" "))
        combo->setEditText(QString());
}

} // namespace

void FrmAdmXEmpForm::SeleccionarMovimientos()
{
    m_arrastre = TotalExacto(0);
    vaciarBlanco(CmbTipMov);
    vaciarBlanco(CmbTipDoc);
    const QComboBox* const cajas[] = {CmbEmpresa, CmbConcepto, CmbTipDoc, CmbTipMov,
                                      CmbCheque,  CmbBanco,    CmbFOPA,   CmbTipo};
    QString filtros[Tipo + 1];
    for (int c = 0; c <= Tipo; ++c)
        filtros[c] = cajas[c]->currentText();
    const QDate desde = CmbFDesde->date();
    const QDate hasta = CmbFHasta->date();
    const int campoFecha = GL_OptFecha == 0 ? FecDoc : FecVto;
    listarPeriodo(filtros, campoFecha, desde, hasta);
    if (desde.isValid())
        arrastrarPendiente(filtros, campoFecha, desde);
}

// The movements before the period only add their open part to the balance
// brought forward: they are read in one pass, a row at a time, with no more
// fields than the filters in use, the mark and the amounts. Ten years of
// earlier movements held at once as a recordset took tens of megabytes for
// a moment, and the program's heap kept the holes they left. The pass walks
// the date's index, so the table's pages are kept as it comes back to them.
void FrmAdmXEmpForm::arrastrarPendiente(const QString* filtros, int campoFecha, const QDate& desde)
{
    QStringList columnas;
    std::array<int, CantidadCampos> pos;
    pos.fill(-1);
    auto leerCampo = [&](int campo) {
        pos[campo] = int(columnas.size());
        columnas << QLatin1String(kCampos[campo]);
    };
    for (int c = Empresa; c <= Fopa; ++c)
        if (c == TipoMov || !filtros[c].isEmpty())
            leerCampo(c);
    leerCampo(campoFecha);
    leerCampo(Marca);
    const int aPagar = int(columnas.size());
    const int pagado = aPagar + 1;
    columnas << QStringLiteral("Nz([DADM_IMPAPAG], 0) AS APagar") << QStringLiteral("Nz([DADM_IMPPAGADO], 0) AS Pagado");
    TotalImportes arrastre;
    auto sumar = [&](const std::vector<db::Variant>& fila) {
        auto valor = [&](int campo) { return CamposFila::valor(fila, pos[campo]); };
        GL_FechaMov = valor(campoFecha).toDate();
        if (!GL_FechaMov.isValid() || GL_FechaMov >= desde)
            return;
        for (int c = Empresa; c <= Fopa; ++c)
            if (!pasaFiltro(filtros[c], valor(c)))
                return;
        if (!MarcaArrastrada(GL_OptEstado, valor(Marca).toString()))
            return;
        // What is open of it counts as it would among the period's rows.
        const Importe abierto = SaldoMovimiento(ImporteGuardado(CamposFila::valor(fila, aPagar)),
                                                ImporteGuardado(CamposFila::valor(fila, pagado)));
        const QString tipo = valor(TipoMov).toString();
        if (tipo == QLatin1String("E"))
            arrastre.sumar(abierto);
        else if (tipo == QLatin1String("S"))
            arrastre.sumar(abierto, -1);
    };
    // A read that fails part way ends the pass: what it had summed is not
    // the balance, and the failure goes to the window's own handling.
    DTAdmin->Recordset().database().forEachRow(
        QStringLiteral("Select ") + columnas.join(QStringLiteral(", ")) + QStringLiteral(" From DAdmin Where [")
            + QLatin1String(kCampos[campoFecha]) + QStringLiteral("] < ") + FechaSQL(desde),
        sumar, db::PageUse::Revisit);
    m_arrastre = SumarImportes(m_arrastre, arrastre.valor());
}

// The movements of the period, in due-date order, each listed when it
// passes the eight filters and its mark is among those the status lists.
void FrmAdmXEmpForm::listarPeriodo(const QString* filtros, int campoFecha, const QDate& desde, const QDate& hasta)
{
    int cantidad = 0;
    db::Recordset rs = movimientosDelPeriodo(DTAdmin, kCampos[campoFecha], desde, hasta, cantidad);
    const CamposFila campos(rs);
    const std::array<int, CantidadCampos> pos = posiciones(campos);
    // The grid is filled from the rows as read here; the last one listed
    // becomes current at the end, as if each had been in its turn.
    LlenadoGrilla llenado(*this, cantidad);
    int ultima = -1;
    std::vector<db::Variant> fila;
    for (int i = 0; i < cantidad; ++i) {
        // A row that cannot be read ends the walk: the totals would lack it.
        fila = rs.RowAt(i);
        auto valor = [&](int campo) { return CamposFila::valor(fila, pos[campo]); };
        // A movement without a date on the chosen basis cannot be placed.
        GL_FechaMov = valor(campoFecha).toDate();
        if (!GL_FechaMov.isValid())
            continue;
        const bool dentro = (!desde.isValid() || GL_FechaMov >= desde) && (!hasta.isValid() || GL_FechaMov <= hasta);
        if (!dentro)
            continue;
        bool pasa = true;
        for (int c = Empresa; c <= Tipo && pasa; ++c)
            pasa = pasaFiltro(filtros[c], valor(c));
        if (!pasa || !MarcaListada(GL_OptEstado, valor(Marca).toString()))
            continue;
        llenado.agregar(fila);
        ultima = i;
    }
    llenado.terminar();
    if (ultima >= 0)
        skipOnError([&] { rs.setAbsolutePosition(ultima); });
}

void FrmAdmXEmpForm::TotalizarSeleccion()
{
    try {
        exigirBaseLegible();
        SeleccionarMovimientos();
        // A box the fill left with no total gives none to the boxes made
        // from it.
        const Importe inicial = m_arrastre;
        const Importe periodo = LeerTotal(TxtTotPer->text()).value();
        const Importe cancelado = LeerTotal(TxtTotal2->text()).value();
        const Importe aCancelar = SumarImportes(inicial, periodo);
        const Importe pendiente = SumarImportes(aCancelar, cancelado, -1);
        TxtTotIni->setText(TextoTotal(inicial));
        TxtTotPer->setText(TextoTotal(periodo));
        TxtTotFin->setText(TextoTotal(pendiente));
        TxtTotal1->setText(TextoTotal(aCancelar));
        TxtTotal2->setText(TextoTotal(cancelado));
        summary_ui::colorearSaldo(TxtTotal1, aCancelar.value_or(0), QColor(0, 128, 0));
        summary_ui::colorearSaldo(TxtTotFin, pendiente.value_or(0), QColor(0, 128, 0));
        GL_CantRegistros = cantidadMovimientos(DTAdmin);
        const qint32 listados = FlxGrd0->Rows() - 1;
        TxtTotMov->setText(QString::number(listados));
        MostrarPosicionRegs(*this, GL_CantRegistros, listados, kNombre);
    } catch (const std::exception&) {
        cerrarPorFalla(10, kNombre);
    }
}
