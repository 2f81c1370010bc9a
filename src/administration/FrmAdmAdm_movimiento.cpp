// The movement being edited: what leaving each field does (amounts read and
// shown as money text, typed names learned into their lookup tables), the
// lists refilled, the validation, the settlement mark, the save and the
// cancel.
#include "administration/FrmAdmAdm.h"
#include "administration/movement_rules.h"

#include "platform/classic_error.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/services/clock.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/giving_up.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/learned_names.h"
#include "shared/skip_on_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString kTextoError = QStringLiteral(" Ingresos/Gastos ");

db::Variant textoOCero(const QString& texto) { return texto.isEmpty() ? db::Variant::null() : db::Variant(texto); }

db::Variant fechaDe(platform::DatePicker* picker)
{
    return picker->isNull() ? db::Variant::null() : db::Variant(picker->date());
}

} // namespace

// ---- amounts ---------------------------------------------------------------------

std::optional<qint64> FrmAdmAdmForm::importe(QLineEdit* caja) const { return ImporteDeMovimiento(caja->text()); }

qint64 FrmAdmAdmForm::importeLeido(QLineEdit* caja) const
{
    // ValidarMovimiento has named a box that holds no amount before the
    // save gets here; this is the engine's refusal should one slip through.
    const std::optional<qint64> valor = importe(caja);
    if (!valor)
        throw db::DbError(db::ErrTypeMismatch, QStringLiteral("El importe no es un número"));
    return *valor;
}

void FrmAdmAdmForm::mostrarSaldo()
{
    // A difference of amounts that are not both there would be a false one.
    const std::optional<qint64> aPagar = importe(TxtImpoaPagar);
    const std::optional<qint64> pagado = importe(TxtImpoCanc);
    TxtSaldo->setText(aPagar && pagado ? TextoImporte(TotalExacto(*pagado) - *aPagar) : QString());
    colorearSaldo();
}

void FrmAdmAdmForm::mostrarFechaCancelacion(bool mostrar)
{
    LblFecCanc->setVisible(mostrar);
    CmbFecCanc->setVisible(mostrar);
}

// Leaving either amount shows at once what follows from it: its money text
// and the difference.
void FrmAdmAdmForm::TxtImpoaPagar_LostFocus()
{
    skipOnError([&] { TxtImpoaPagar->setText(NormalizarImporte(TxtImpoaPagar->text())); });
    // Settling an amount being corrected: the settled amount proposed
    // follows it, until the user writes another.
    skipOnError([&] {
        const std::optional<qint64> aPagar = importe(TxtImpoaPagar);
        if (m_cancelacionPropuesta && aPagar && TxtImpoCanc->text() == *m_cancelacionPropuesta) {
            TxtImpoCanc->setText(TextoImporte(*aPagar));
            m_cancelacionPropuesta = TxtImpoCanc->text();
        }
    });
    skipOnError([&] { mostrarSaldo(); });
}

void FrmAdmAdmForm::TxtImpoCanc_LostFocus()
{
    // The settlement date shows while something was paid or collected; it
    // keeps its value, and is saved, either way.
    skipOnError([&] {
        const std::optional<qint64> pagado = importe(TxtImpoCanc);
        mostrarFechaCancelacion(pagado && *pagado > 0);
    });
    skipOnError([&] { TxtImpoCanc->setText(NormalizarImporte(TxtImpoCanc->text())); });
    skipOnError([&] { mostrarSaldo(); });
}

bool FrmAdmAdmForm::importeValido(QLineEdit* caja, const QString& campo)
{
    if (importe(caja))
        return true;
    const QString texto = ImporteExcesivo(caja->text())
        ? QStringLiteral(" supera el mayor importe: ") + caja->text() + QStringLiteral("\r\nEscriba un importe entre ")
              + FormatearImporteExacto(-kImporteMayor, QString()) + QStringLiteral(" y ")
              + FormatearImporteExacto(kImporteMayor, QString())
              + QStringLiteral(" (un billón), con coma o punto decimal.")
        : QStringLiteral(" no es un importe: ") + caja->text()
              + QStringLiteral("\r\nEscriba el importe con coma o punto decimal, por ejemplo 1234,56 o 1234.56.");
    platform::MsgBox(QStringLiteral("ERROR: ") + campo + texto, 16, QStringLiteral("Error de Datos.."));
    enfocar(caja);
    caja->selectAll();
    return false;
}

// ---- names learned into the lookup tables ------------------------------------------

void FrmAdmAdmForm::CmbEmpresa_LostFocus()
{
    ponerTexto(CmbEmpresa, texto(CmbEmpresa).toUpper());
    const QString empresa = learnableName(CmbEmpresa);
    if (!empresa.isEmpty())
        learnName(GL_RsTEmpresas, {{QStringLiteral("TEMP_EMPRESA"), db::Variant(empresa)}});
}

// A cheque opens its number and bank. Leaving with Tab goes on to the
// number, the next thing to write; a click on another box, or the save,
// leaves the focus where it is, so nothing typed next lands in the number.
void FrmAdmAdmForm::CmbFOPA_LostFocus(Qt::FocusReason como)
{
    const QString forma = learnableName(CmbFOPA);
    if (forma.left(3).toUpper() == QLatin1String("CHE")) {
        abrirCheque(true);
        if (como == Qt::TabFocusReason)
            enfocar(TxtCheque);
    }
    platform::setTag(CmbFOPA, forma);
    // Learned as typed; the movement stores it in capitals.
    if (!forma.isEmpty())
        learnName(GL_RsTFOPA, {{QStringLiteral("TFOP_FOPA"), db::Variant(forma)}});
}

void FrmAdmAdmForm::CmbBanco_LostFocus()
{
    ponerTexto(CmbBanco, texto(CmbBanco).toUpper());
    const QString banco = learnableName(CmbBanco);
    platform::setTag(CmbBanco, banco);
    if (banco.isEmpty())
        return;
    const QString ceros(15, QLatin1Char('0'));
    learnName(GL_RsTBancos, {{QStringLiteral("TBCO_CODBCO"), db::Variant(banco.left(8))},
                             {QStringLiteral("TBCO_NOMBCO"), db::Variant(banco)},
                             {QStringLiteral("TBCO_SUCURSAL"), db::Variant(QStringLiteral("000"))},
                             {QStringLiteral("TBCO_NOMSUC"), db::Variant(banco.left(15))},
                             {QStringLiteral("TBCO_TCUENTA"), db::Variant(QStringLiteral("00000"))},
                             {QStringLiteral("TBCO_CUENTA"), db::Variant(ceros)},
                             {QStringLiteral("TBCO_CBU"), db::Variant(ceros)}});
}

void FrmAdmAdmForm::CmbTipMov_LostFocus()
{
    const QString tipo = texto(CmbTipMov);
    if (tipo == QLatin1String("E"))
        LblOperacion->setText(QStringLiteral("ENTRADA"));
    else if (tipo == QLatin1String("S"))
        LblOperacion->setText(QStringLiteral("SALIDA"));
}

void FrmAdmAdmForm::CmbFecVto_Change() { mostrarFechaHoy(); }

void FrmAdmAdmForm::abrirCheque(bool abrir)
{
    for (QWidget* c : std::initializer_list<QWidget*>{Label15, TxtCheque, Label16, CmbBanco})
        c->setEnabled(abrir);
}

void FrmAdmAdmForm::RecargarListas()
{
    struct Lista {
        QComboBox* combo;
        db::Recordset* rs;
        qint16 campo;
    };
    const Lista listas[] = {{CmbEmpresa, &GL_RsTEmpresas, 0},
                            {CmbFOPA, &GL_RsTFOPA, 0},
                            {CmbTipDoc, &GL_RsTTipoDoc, 0},
                            {CmbBanco, &GL_RsTBancos, 2}};
    for (const Lista& l : listas)
        skipOnError([&] { platform::setTag(l.combo, texto(l.combo)); });
    for (const Lista& l : listas)
        skipOnError([&] { LlenarLista(l.combo, *l.rs, l.campo, true); });
    for (const Lista& l : listas)
        skipOnError([&] {
            if (l.combo->isEditable())
                l.combo->setEditText(platform::tag(l.combo));
            else
                l.combo->setCurrentIndex(l.combo->findText(platform::tag(l.combo), Qt::MatchFixedString));
        });
}

// ---- validation, mark, save, cancel ----------------------------------------------

void FrmAdmAdmForm::ValidarMovimiento()
{
    GL_Respuesta = -1;
    // A text that is no amount is named with its box, where the user can
    // mend it, rather than failing the write with a general error.
    if (!importeValido(TxtImpoaPagar, QStringLiteral("El Imp.a Cancelar"))
        || !importeValido(TxtImpoCanc, QStringLiteral("El Imp,Cancelado"))) {
        GL_Respuesta = 0;
        return;
    }
    if (importeLeido(TxtImpoaPagar) <= 0) {
        MostrarErrorDatos(10, QStringLiteral("El Importe a pagar o cobrar"));
        GL_Respuesta = 0;
    }
}

void FrmAdmAdmForm::MarcarMovimiento()
{
    LblMarca->setText(MarcaMovimiento(importeLeido(TxtImpoaPagar), importeLeido(TxtImpoCanc)));
}

void FrmAdmAdmForm::CmdOK_Click()
{
    if (!platform::judgeBoxesOf(windowIfLoaded()))
        return;
    // Saving while it runs; a save refused or failed, in whatever way,
    // leaves the movement open in its own mode again, with what was typed.
    EditMode::Step grabando(editMode(), ModoInactivo);
    try {
        TxtImpoaPagar_LostFocus();
        TxtImpoCanc_LostFocus();
        CmbEmpresa_LostFocus();
        CmbFOPA_LostFocus(Qt::OtherFocusReason);
        ponerTexto(CmbEmpresa, texto(CmbEmpresa).left(50).toUpper());
        ponerTexto(CmbFOPA, texto(CmbFOPA).left(50).toUpper());
        ValidarMovimiento();
        if (GL_Respuesta == 0)
            return;
        MarcarMovimiento();
        GL_Respuesta = 6;
        const QDateTime ahora = platform::now();
        TxtFecMod->setText(ahora.date().toString(QStringLiteral("dd/MM/yyyy")));
        TxtHorMod->setText(ahora.time().toString(QStringLiteral("HH:mm:ss")));
        db::Recordset rs = movimientos();
        grabarCampos(rs);
        rs.Fields(QStringLiteral("DADM_FECMOD")).setValue(db::Variant(ahora.date()));
        rs.Fields(QStringLiteral("DADM_HORMOD")).setValue(db::Variant(ahora.time()));
        rs.Update();
    } catch (const platform::ClassicError& e) {
        MostrarErrorBase(qint16(e.number()), kTextoError);
        return;
    } catch (...) {
        MostrarErrorBase(-1, kTextoError);
        return;
    }
    // Stored: what follows only brings the view up to date, and the form
    // browses again whatever it gives.
    skipOnError([] {
        if (GL_RsDAdmin)
            GL_RsDAdmin.Requery();
    });
    skipOnError([&] { DTAdmin->Refresh(); });
    GL_TablaVacia = 0;
    LK_Empresa.clear();
    LK_Contacto.clear();
    ActivarModulo();
}

void FrmAdmAdmForm::grabarCampos(db::Recordset& rs)
{
    const qint64 aPagar = importeLeido(TxtImpoaPagar);
    const qint64 pagado = importeLeido(TxtImpoCanc);
    // Not linked: the movement belongs to the category in use; linked: to
    // the category of its contact.
    const QString vinculo = LblIdCnt->text();
    const QString categoria = vinculo.isEmpty() ? LblAplica->text() : LblIDAplicaVin->text();
    auto poner = [&rs](const char* campo, const db::Variant& valor) { rs.Fields(QLatin1String(campo)).setValue(valor); };
    poner("DADM_FECVTO", fechaDe(CmbFecVto));
    poner("DADM_FECDOC", fechaDe(CmbFecDoc));
    poner("DADM_FECPAG", fechaDe(CmbFecCanc));
    poner("DADM_EMPRESA", textoOCero(texto(CmbEmpresa)));
    poner("DADM_TIPOMOV", textoOCero(texto(CmbTipMov)));
    poner("DADM_TIPO", textoOCero(texto(CmbTipo)));
    poner("DADM_TIPDOC", textoOCero(texto(CmbTipDoc)));
    poner("DADM_DOCUM", textoOCero(TxtNroDoc->text()));
    poner("DADM_IMPAPAG", db::Variant::currency(aPagar));
    poner("DADM_IMPPAGADO", db::Variant::currency(pagado));
    poner("DADM_FOPA", textoOCero(texto(CmbFOPA)));
    poner("DADM_CHEQUE", textoOCero(TxtCheque->text()));
    poner("DADM_BANCO", textoOCero(texto(CmbBanco)));
    poner("DADM_MARCA", textoOCero(LblMarca->text()));
    poner("DADM_NOAVISAR", db::Variant(ChkNoAvisar->isChecked()));
    poner("DADM_NOTAS", textoOCero(platform::MultiLineText(TxtNotas)));
    if (rs.EditMode() == db::Recordset::EditAdd) {
        poner("DADM_FECALT", db::Variant(m_fecAlta));
        poner("DADM_HORALT", db::Variant(m_horAlta));
    }
    poner("DADM_IDAPLICA", textoOCero(categoria));
    poner("DADM_VINCULO", db::Variant(vinculo));
    poner("DADM_CUOTAS", db::Variant(1));
    poner("DADM_CUOPAG", db::Variant(1));
    poner("DADM_IMPCUOTA", db::Variant::currency(aPagar));
}

void FrmAdmAdmForm::CmdCancel_Click()
{
    skipOnError([&] { movimientos().CancelUpdate(); });
    LK_Empresa.clear();
    LK_Contacto.clear();
    skipOnError([&] { ActivarModulo(); });
}
