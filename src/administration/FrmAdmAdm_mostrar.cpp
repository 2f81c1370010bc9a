// The current movement on screen: its fields, link state, settlement date,
// difference and mark with their colours; the grid's sort, keys and double
// click; the context menu, the notes box and today's day windows.
#include "administration/FrmAdmAdm.h"
#include "administration/movement_rules.h"

#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/forms_collection.h"
#include "platform/forms/keys.h"
#include "platform/services/clock.h"
#include "platform/text_locale.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModFuncion.h"
#include "shared/globales.h"
#include "shared/importe_guardado.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Dark green is the difference box's background unless the difference is negative, red is for a
// negative one, and light grey marks the contact label when there is no link.
const QColor kVerdeOscuro(0, 64, 0);
const QColor kRojo(255, 0, 0);
const QColor kGrisClaro(224, 224, 224);

// The grid's columns, in order: sorting by one goes by its field.
const char* const kCamposGrilla[] = {"DADM_FECVTO", "DADM_EMPRESA", "DADM_TIPOMOV", "DADM_TIPDOC", "DADM_TIPO",
                                    "DADM_DOCUM",  "DADM_IMPAPAG", "DADM_IMPPAGADO", "DADM_MARCA", "DADM_FOPA"};

// Any db::DbError from reading the field comes back as a null variant, so one unreadable field
// leaves the other fields of the display filled.
db::Variant valor(db::Recordset& rs, const char* campo)
{
    try {
        return rs.Fields(QLatin1String(campo)).Value();
    } catch (const db::DbError&) {
        return db::Variant::null();
    }
}

// A null or empty field gives an empty string, so the boxes never show the variant's own text for
// a missing value.
QString textoDe(db::Recordset& rs, const char* campo)
{
    const db::Variant v = valor(rs, campo);
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

// The raw variant, null included, goes to ImporteGuardado, which decides what a missing amount is
// worth.
Importe importeDe(db::Recordset& rs, const char* campo) { return ImporteGuardado(valor(rs, campo)); }

// The style sheet replaces any earlier one on the widget and only reaches QLineEdit, with white
// text on the given background.
void fondo(QWidget* w, const QColor& color)
{
    w->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: %1; }").arg(color.name()));
}

} // namespace

// ---- the display of the current movement -----------------------------------

void FrmAdmAdmForm::DTAdmin_Reposition()
{
    // An unloaded form has no controls to fill, so the repositioning does nothing.
    if (!IsLoaded())
        return;
    db::Recordset rs = movimientos();
    // Each step has its own skipOnError so that one failure leaves the rest running, and their
    // order matters: cargarCampos fills LblIdCnt before mostrarVinculo reads it, CmbFecVto before
    // mostrarFechaHoy, and LblMarca before the pay button is judged.
    skipOnError([&] { cargarCampos(rs); });
    skipOnError([&] { mostrarVinculo(); });
    // The settlement date shows while something was settled; a negative
    // settlement leaves it as it was.
    skipOnError([&] {
        const Importe pagado = importeDe(rs, "DADM_IMPPAGADO");
        if (pagado == 0)
            mostrarFechaCancelacion(false);
        else if (pagado > 0)
            mostrarFechaCancelacion(true);
    });
    skipOnError([&] { mostrarFechaHoy(); });
    skipOnError([&] {
        // The three type combos get their field text through ponerTexto, an empty field giving an
        // empty text.
        for (auto [combo, campo] : {std::pair{CmbTipMov.data(), "DADM_TIPOMOV"}, std::pair{CmbTipo.data(), "DADM_TIPO"},
                                    std::pair{CmbTipDoc.data(), "DADM_TIPDOC"}})
            ponerTexto(combo, textoDe(rs, campo));
    });
    skipOnError([&] {
        // An amount another program stored beyond what money holds shows as
        // such, with no difference; the box takes a corrected one.
        const Importe aPagar = importeDe(rs, "DADM_IMPAPAG");
        const Importe pagado = importeDe(rs, "DADM_IMPPAGADO");
        TxtImpoaPagar->setText(TextoImporteCelda(aPagar));
        TxtImpoCanc->setText(TextoImporteCelda(pagado));
        // A difference that cannot be formed is falsy and leaves the box blank. With 100 to pay
        // and 40 paid the difference is negative, which colorearSaldo then paints red.
        const Importe diferencia = SumarImportes(pagado, aPagar, -1);
        TxtSaldo->setText(diferencia ? TextoImporte(*diferencia) : QString());
    });
    skipOnError([&] {
        // The flag is only ever set here, never cleared, so one amount shown with a comma keeps it
        // on for the rest of the run.
        if (TxtImpoaPagar->text().contains(QLatin1Char(',')))
            GL_ComaDecimal = true;
    });
    skipOnError([&] { colorearSaldo(); });
    skipOnError([&] {
        const QString tipo = texto(CmbTipMov);
        if (tipo == QLatin1String("E"))
            LblOperacion->setText(QStringLiteral("ENTRADA"));
        else if (tipo == QLatin1String("S"))
            LblOperacion->setText(QStringLiteral("SALIDA"));
    });
    // The pay button follows the mark just loaded into LblMarca.
    skipOnError([&] { CmdPagar->setEnabled(MovimientoPendiente(LblMarca->text())); });
    skipOnError([&] { mostrarPosicion(); });
}

void FrmAdmAdmForm::cargarCampos(db::Recordset& rs)
{
    // A new row shows empty boxes; its dates keep what the pickers show.
    const bool nuevo = rs.isSet() && rs.EditMode() == db::Recordset::EditAdd;
    // There is a row to read when it is new or when the recordset sits on a valid position; if
    // AbsolutePosition throws, only the new-row case counts.
    bool hayFila = nuevo;
    skipOnError([&] { hayFila = hayFila || (rs.isSet() && rs.AbsolutePosition() >= 0); });
    auto leer = [&](const char* campo) { return hayFila ? textoDe(rs, campo) : QString(); };
    ponerTexto(CmbEmpresa, leer("DADM_EMPRESA"));
    ponerTexto(CmbFOPA, leer("DADM_FOPA"));
    ponerTexto(CmbBanco, leer("DADM_BANCO"));
    TxtNroDoc->setText(leer("DADM_DOCUM"));
    // Putting the cursor at the start keeps the beginning of a long document number visible.
    TxtNroDoc->setCursorPosition(0);
    TxtCheque->setText(leer("DADM_CHEQUE"));
    LblMarca->setText(leer("DADM_MARCA"));
    TxtNotas->setPlainText(leer("DADM_NOTAS"));
    LblIdCnt->setText(leer("DADM_VINCULO"));
    LblIDAplicaVin->setText(leer("DADM_IDAPLICA"));
    TxtFecAlta->setText(leer("DADM_FECALT"));
    TxtHorAlta->setText(leer("DADM_HORALT"));
    TxtFecMod->setText(leer("DADM_FECMOD"));
    TxtHorMod->setText(leer("DADM_HORMOD"));
    // The "do not warn" box is unchecked for a new row and when there is no row.
    ChkNoAvisar->setChecked(hayFila && !nuevo && valor(rs, "DADM_NOAVISAR").toBool());
    // Returning here leaves the three date pickers at whatever they already show, both for a new
    // row and for no row.
    if (nuevo || !hayFila)
        return;
    for (auto [picker, campo] : {std::pair{CmbFecVto.data(), "DADM_FECVTO"}, std::pair{CmbFecDoc.data(), "DADM_FECDOC"},
                                 std::pair{CmbFecCanc.data(), "DADM_FECPAG"}}) {
        const db::Variant v = valor(rs, campo);
        // A null or empty date clears the picker instead of setting a date.
        picker->setValue(v.isNull() || v.isEmpty() ? QVariant() : QVariant(v.toDate()));
    }
}

void FrmAdmAdmForm::mostrarVinculo()
{
    const bool vinculado = NombraContacto(LblIdCnt->text());
    const QString vincular = vinculado ? QStringLiteral("ReVincular con un Contacto")
                                       : QStringLiteral("Vincular con un Contacto");
    QPalette p = LblIdCnt->palette();
    p.setColor(QPalette::Window, vinculado ? QColor(Qt::white) : kGrisClaro);
    LblIdCnt->setPalette(p);
    LblIdCnt->setToolTip(vinculado ? QStringLiteral("<Click> Ir al Contacto Vinculado.") : QString());
    platform::setMousePointer(LblIdCnt, vinculado ? platform::vbCustom : platform::vbDefault);
    if (platform::Form* mdi = VentanaPrincipal()) {
        // Item 12 of MnuEdicion stays enabled and switches between "Vincular" and "ReVincular";
        // items 13 and 14 are enabled only while a contact is named.
        if (QObject* item = platform::findControl(*mdi, QStringLiteral("MnuEdicion"), 12)) {
            platform::setEnabled(item, true);
            item->setProperty("text", vincular);
        }
        habilitarEdicion(13, vinculado);
        habilitarEdicion(14, vinculado);
    }
    const int desplegable = 6;
    // Dropdown button 6 is changed only when it has at least three entries. Entry 1 mirrors menu
    // item 12, and entries 2 and 3 need a link.
    if (TBarCons && TBarCons->ButtonCount() >= desplegable && TBarCons->ButtonMenuCount(desplegable) >= 3) {
        TBarCons->setButtonMenuEnabled(desplegable, 1, true);
        TBarCons->setButtonMenuText(desplegable, 1, vincular);
        TBarCons->setButtonMenuEnabled(desplegable, 2, vinculado);
        TBarCons->setButtonMenuEnabled(desplegable, 3, vinculado);
    }
}

void FrmAdmAdmForm::mostrarFechaHoy()
{
    // Weekday and month names are Spanish, as everywhere in the program.
    const QDate vto = CmbFecVto->date();
    // The label takes the due date from CmbFecVto; an empty picker gives an invalid date and a
    // blank label.
    LblFechaHoy->setText(vto.isValid()
                             ? platform::formatDate(vto, QStringLiteral("dddd, d MMM yyyy"))
                             : QString());
}

void FrmAdmAdmForm::colorearSaldo()
{
    // Red while something is still to pay or collect. The difference of
    // two amounts can run past what one amount holds.
    const std::optional<TotalExacto> saldo = LeerTotalExacto(TxtSaldo->text());
    // A text that does not parse, such as the blank box left when no difference could be formed,
    // gives no value and so dark green.
    fondo(TxtSaldo, saldo && *saldo < 0 ? kRojo : kVerdeOscuro);
}

// ---- the grid -----------------------------------------------------------------------

void FrmAdmAdmForm::DBGrid0_HeadClick(int columna)
{
    // Only the ten columns listed in kCamposGrilla sort; any other index is ignored.
    if (columna < 0 || columna >= int(std::size(kCamposGrilla)))
        return;
    // Clicking column 1 orders by "DADM_EMPRESA,DADM_FECVTO", so the due date breaks ties.
    const QString orden = QLatin1String(kCamposGrilla[columna]) + QLatin1Char(',') + QLatin1String(kCamposGrilla[0]);
    const QString buscado = texto(CmbBusca);
    skipOnError([&] {
        // A search text shorter than two characters counts as no search, and the whole table is
        // listed.
        if (buscado.size() < 2)
            DTAdmin->setRecordSource(QStringLiteral("Select * From DAdmin Order by ") + orden);
        else
            DTAdmin->setRecordSource(QStringLiteral("Select * From DAdmin Where ") + condicionBusqueda(buscado)
                                     + QStringLiteral(" Order by ") + orden);
    });
    skipOnError([&] { DTAdmin->Refresh(); });
    // After the refresh the grid starts at the first row, and the clicked column is selected
    // again.
    skipOnError([&] { DTAdmin->Recordset().MoveFirst(); });
    skipOnError([&] { DBGrid0->setCol(columna); });
}

void FrmAdmAdmForm::DBGrid0_KeyDown(int keyCode, int shift)
{
    // Codes 66 and 82 are B and R. The shift state must equal the Ctrl mask exactly, so
    // Ctrl+Shift+B does not filter.
    if (keyCode == platform::vbKeyEnd)
        CmdUlti_Click();
    else if (keyCode == platform::vbKeyHome)
        CmdPri_Click();
    else if (keyCode == 66 && shift == platform::vbCtrlMask)
        FiltrarPorSeleccion();
    else if (keyCode == 82 && shift == platform::vbCtrlMask)
        RestaurarMovimientos();
}

// VerSeleccion is reached by name with the company shown in CmbEmpresa, opening the selection
// summary for this form's period.
void FrmAdmAdmForm::DBGrid0_DblClick() { platform::callByName(this, "VerSeleccion", texto(CmbEmpresa)); }

void FrmAdmAdmForm::menuContextual()
{
    // Only a main window of type MDITalvenForm that has menus can show the popup.
    auto* mdi = qobject_cast<MDITalvenForm*>(VentanaPrincipal());
    if (!mdi || !mdi->Menus())
        return;
    // The menu bar pops nothing up while the title is disabled (editing).
    skipOnError([&] { mdi->Menus()->popup(2); });
}

// ---- the notes box ------------------------------------------------------------------

void FrmAdmAdmForm::TxtNotas_GotFocus()
{
    // Enter starts a new line here, and Delete is the text's, not the row's.
    habilitarEdicion(8, false);
    // With no default button, Enter stays inside the notes box. Edit menu item 8 is switched off
    // while the box has focus.
    setDefaultButton(nullptr);
}

void FrmAdmAdmForm::TxtNotas_LostFocus()
{
    setDefaultButton(CmdOK);
    // Item 8 comes back only outside add and change modes, since those modes keep it off.
    if (GL_ModoEdicion != ModoAgregar && GL_ModoEdicion != ModoCambiar)
        habilitarEdicion(8, true);
}

// ---- today's day windows --------------------------------------------------------------

void FrmAdmAdmForm::VerResumenDia() { MostrarVentanasDia(platform::today(), VentanaPrincipal()); }
