// The record commands: add, change and copy open the editor on a new, the
// shown or a copied activity; delete one or, one by one, all shown; the
// six-day view.
#include "planner/FrmAdmActiv.h"

#include "frame/ModBarras.h"
#include "frame/ModForms.h"
#include "platform/db/dberror.h"
#include "platform/forms/controls.h"
#include "platform/services/clock.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/picturebox.h"
#include "shared/ModMensajes.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QRadioButton>

namespace {

// The name a failed command reports for every command but Copiar, which reports the description of
// the activity that was shown.
const QString kEstaActividad = QStringLiteral("esta Actividad ");
const QString kCRLF = QStringLiteral("\r\n");

// The engine's own error number when the exception is a database error, and -1 for any other
// exception; fallarComando passes it on to the report.
int numeroDe(const std::exception& e)
{
    if (auto* d = dynamic_cast<const db::DbError*>(&e))
        return d->number();
    return -1;
}

} // namespace

// Reports a failed command and returns the form and the main window to
// browsing.
void FrmAdmActivForm::fallarComando(int numero, const QString& texto)
{
    // The number is narrowed to 16 bits for the report, so -1 arrives as -1.
    MostrarErrorBase(qint16(numero), texto);
    // Activating again brings back what entrarEditor locked before the step that failed: the bars,
    // the menus and the record commands.
    Activar();
}

// What adding, changing and copying have in common before each goes its
// own way. False when a step failed (already reported).
bool FrmAdmActivForm::entrarEditor(int modo, const QString& estado)
{
    // Runs before anything changes, so that a cancel can bring back the list exactly as it was
    // when the edit began.
    recordarLista();
    try {
        MostrarEstado(estado + LblAplica->text());
        // The mode opened here is what the later steps and the save read to tell adding, changing
        // and copying apart.
        AbrirEdicion(ModoEdicion(modo));
        PeriodoConsultado = 0;
        ImgTAct->setEnabled(false);
        CmbBusca->setEnabled(false);
        ImgVerDia->setEnabled(false);
        // The main window's menus are locked only when there is a main window.
        if (platform::Form* mdi = VentanaPrincipal())
            DeshabilitarMenus(*mdi);
        InhibirTBar(*this);
        InhibirTBarCons(*this);
        InhibirTBarMod(*this);
        InhibirTBarTablas(*this);
        Inhibir_ComandosGrilla();
        FijarModoEdicion(*this);
        // The editor works on DBGrid0's list, so the agenda grid and the second list are hidden
        // while it is open.
        FlxGrd0->hide();
        DBGrid1->hide();
        DBGrid0->show();
        CmdOK->setEnabled(true);
        CmdCancel->setEnabled(true);
        CmdSalir->setEnabled(false);
        CmdDiaAnt->setEnabled(false);
        CmdDiaSig->setEnabled(false);
        // Adding and copying may cover a range of days dragged on the calendar, and changing edits
        // one stored row: ModoCambiar (2) gives single selection, while ModoAgregar (1) and
        // ModoCopiando (3) give a range.
        const bool rango = modo != ModoCambiar;
        Calendar1->setMultiSelect(rango);
        Calendar1->setToolTip(rango ? QStringLiteral("Ingrese el dia o rango de dias arrastrando el cursor")
                                    : QStringLiteral("<Click> Selecciona el Dia"));
        return true;
    } catch (const std::exception& e) {
        // Any failure in the shared steps is reported here, and the false return stops the caller
        // from going its own way.
        fallarComando(numeroDe(e), kEstaActividad);
    } catch (...) {
        fallarComando(-1, kEstaActividad);
    }
    return false;
}

void FrmAdmActivForm::Agregar()
{
    // On false the failure was already reported and the form activated again, so nothing more is
    // done.
    if (!entrarEditor(ModoAgregar, QStringLiteral("Agregando Actividad desde ")))
        return;
    try {
        entrarEditorAgregar();
    } catch (const std::exception& e) {
        fallarComando(numeroDe(e), kEstaActividad);
    } catch (...) {
        fallarComando(-1, kEstaActividad);
    }
}

void FrmAdmActivForm::entrarEditorAgregar()
{
    CmbTipoAct->clear();
    // The type box is filled again from GL_RsTTipoAct, and its tag keeps the type that was shown.
    LlenarLista(CmbTipoAct, GL_RsTTipoAct, 0, true);
    CmbTipoAct->show();
    platform::setTag(CmbTipoAct, LblTipoActiv->text());

    // The new activity starts on the day that was shown.
    const QDate dia = CmbFecha->date().isValid() ? CmbFecha->date() : platform::today();
    // The tag keeps the starting day as text before the picker and the range change.
    platform::setTag(CmbFecha, TextoFecha(dia));
    // The set is read again before AddNew, so the new row is begun on current data.
    DtActividad->Refresh();
    DtActividad->Recordset().AddNew();
    CmbFecha->setValue(dia);
    // Both ends are set to the same day, so the calendar and the day count show a one-day range.
    fijarRango(dia, dia);

    // An opening from a call forces the type LLAMAR; otherwise the proposed type is the one that
    // was shown, taken from the tag set above.
    const bool llamada = LK_Origen == QLatin1String("LLAMAR");
    QString tipo = llamada ? QStringLiteral("LLAMAR") : platform::tag(CmbTipoAct);
    CmbFecha_GotFocus();
    // A proposed type shorter than two characters is replaced by the box's first type, but only
    // when the box has any.
    if (tipo.size() < 2 && CmbTipoAct->count() > 0)
        tipo = CmbTipoAct->itemText(0);
    CmbTipoAct->setEditText(tipo);

    // The contact is copied only when LK_Contacto is longer than one character; otherwise the
    // contact labels keep what they held.
    if (LK_Contacto.size() > 1) {
        LblIdCnt->setText(LK_Contacto);
        LblIDAplicaVin->setText(LK_IdAplica);
    }
    // The description begins with the type, a colon and two spaces: type LLAMAR with LK_Actividad
    // "Pedir precio" gives "LLAMAR:  Pedir precio".
    TxtActiv->setPlainText(tipo + QStringLiteral(":  ") + LK_Actividad);
    LblApelli->setText(LK_Apellido);
    TxtTelefono->setText(LK_Telefono);
    TxtCelular->setText(LK_Celular);
    TxteMail->setText(LK_eMail);
    TxtFecAlta->setText(TextoFecha(platform::today()));
    ChkNoAvisar->setChecked(false);
    Opt[0]->setChecked(true);
    Opt_Click(0);
    // Kept before olvidarLlamada can clear LK_Actividad, so that a type chosen later still finds
    // the opener's text.
    m_textoAlAgregar = LK_Actividad;
    if (llamada)
        olvidarLlamada();
    mostrarFechaHoy(dia);
    // An undo goes back to what the new activity started with, never to
    // the boxes of the activity shown before it.
    CmdUnDo->setEnabled(false);
    // The undo copies are taken only after every box holds its starting value.
    tomarCopiasDeshacer();
    CmbTipoAct->setFocus();
    // The proposed type is replaced by what the user types, not added to.
    if (QLineEdit* editor = CmbTipoAct->lineEdit())
        editor->selectAll();
}

void FrmAdmActivForm::Cambiar()
{
    if (!entrarEditor(ModoCambiar, QStringLiteral("Modificando esta Actividad desde ")))
        return;
    try {
        entrarEditorCambiar();
    } catch (const std::exception& e) {
        fallarComando(numeroDe(e), kEstaActividad);
    } catch (...) {
        fallarComando(-1, kEstaActividad);
    }
}

void FrmAdmActivForm::entrarEditorCambiar()
{
    // The type of a stored activity is not changed here: the box takes it
    // but stays hidden.
    CmbTipoAct->setEditText(LblTipoActiv->text());
    platform::setTag(CmbTipoAct, LblTipoActiv->text());
    // The shown row goes into edit; the boxes bound to it are what the save reads.
    DtActividad->Recordset().Edit();
    const QString prioridad = TxtPrior->text();
    // The first character of the priority picks the option: "1" gives Opt_Click(1), while an empty
    // text or a "7" gives 0.
    const QChar nivel = prioridad.isEmpty() ? QChar(u'0') : prioridad.at(0);
    Opt_Click(nivel >= u'0' && nivel <= u'2' ? nivel.digitValue() : 0);
    // The list is locked so that the current row cannot move while it is being changed.
    DBGrid0->setEnabled(false);
    CmbFecha->setFocus();
    CmbFecha_GotFocus();
}

void FrmAdmActivForm::Copiar()
{
    // Read before entrarEditor, so that a failure in the copy steps reports the activity that was
    // being copied.
    const QString descripcion = TxtActiv ? TxtActiv->toPlainText() : QString();
    if (!entrarEditor(ModoCopiando, QStringLiteral("Copiando Actividad desde ")))
        return;
    try {
        entrarEditorCopiar();
    } catch (const std::exception& e) {
        fallarComando(numeroDe(e), descripcion);
    } catch (...) {
        fallarComando(-1, descripcion);
    }
}

void FrmAdmActivForm::entrarEditorCopiar()
{
    // Every value is taken before Refresh and AddNew, because the boxes bound to the row stop
    // showing the source row after that.
    const QString tipo = LblTipoActiv->text();
    const QDate dia = CmbFecha->date();
    const QString hora = CmbHora->currentText();
    const QString descripcion = TxtActiv->toPlainText();
    const QString prioridad = TxtPrior->text();
    const QString telefono = TxtTelefono->text(), celular = TxtCelular->text(), correo = TxteMail->text();
    const QString vinculo = LblIdCnt->text(), categoria = LblIDAplicaVin->text(), apellido = LblApelli->text();

    DtActividad->Refresh();
    DtActividad->Recordset().AddNew();
    DBGrid0->setEnabled(false);

    CmbTipoAct->setEditText(tipo);
    platform::setTag(CmbTipoAct, tipo);
    LblTipoActiv->setText(tipo);
    CmbFecha->setValue(dia);
    fijarRango(dia, dia);
    platform::setTag(CmbFecha, TextoFecha(dia));
    CmbHora->setEditText(hora);
    TxtActiv->setPlainText(descripcion);
    TxtPrior->setText(prioridad);
    TxtTelefono->setText(telefono);
    TxtCelular->setText(celular);
    TxteMail->setText(correo);
    LblIdCnt->setText(vinculo);
    LblIDAplicaVin->setText(categoria);
    LblApelli->setText(apellido);
    // A copy counts as new, so its date of creation is today, not the source's.
    TxtFecAlta->setText(TextoFecha(platform::today()));
    mostrarFechaHoy(dia);
    CmdUnDo->setEnabled(false);
    tomarCopiasDeshacer();
    CmbFecha->setFocus();
    CmbFecha_GotFocus();
}

void FrmAdmActivForm::Eliminar()
{
    try {
        MostrarEstado(QStringLiteral("Eliminando Actividad desde ") + LblAplica->text());
        editMode().set(ModoEliminando);
        PeriodoConsultado = 0;
        CmbBusca->setEnabled(false);
        // The answer is kept in GL_Respuesta, and only 6 deletes.
        GL_Respuesta = ConfirmarEliminacion(nombreDeActividad());
        if (GL_Respuesta == 6) {
            db::Recordset& rs = DtActividad->Recordset();
            // The position before the delete picks the row the list moves to afterwards.
            const int posicion = rs.AbsolutePosition();
            rs.Delete();
            // The list moves off the deleted row to the one that took its
            // place, so nothing shown or displayed belongs to a gone row.
            DtActividad->Refresh();
            db::Recordset& nuevo = DtActividad->Recordset();
            if (nuevo.RecordCount() > 0)
                nuevo.setAbsolutePosition(std::min(posicion, nuevo.RecordCount() - 1));
            else
                InhibirSinActividades();
        }
        // With the list showing, only the focus returns to it; otherwise the list is rebuilt from
        // the day and the agenda drawn again.
        if (DBGrid0->isVisible()) {
            DBGrid0->view()->setFocus();
            return;
        }
        VerDesdeunDia2();
        RefrescarGrafico();
    } catch (const std::exception& e) {
        fallarComando(numeroDe(e), kEstaActividad);
    } catch (...) {
        fallarComando(-1, kEstaActividad);
    }
}

void FrmAdmActivForm::EliminarTodo()
{
    try {
        MostrarEstado(QStringLiteral("Eliminacion masiva de las Actividades desde ") + LblAplica->text());
        editMode().set(ModoEliminando);
        PeriodoConsultado = 0;
        CmbBusca->setEnabled(false);
        GL_Respuesta = ConfirmarEliminacion(QStringLiteral(" Las Actividades en form masiva ? ") + kCRLF
                                            + QStringLiteral("Se le preguntara por cada Actividad si desea Eliminarla..."));
        if (GL_Respuesta == 6) {
            // The pass keeps the set it began with, whatever a refreshed
            // agenda does to the list's own set.
            db::Recordset rs = DtActividad->Recordset();
            rs.MoveFirst();
            while (!rs.Eof()) {
                const QString texto = QStringLiteral(" ") + rs.Fields(QStringLiteral("ACT_FECHA")).Value().toString()
                                      + QStringLiteral("-") + rs.Fields(QStringLiteral("ACT_HORAD")).Value().toString()
                                      + kCRLF + QStringLiteral(": ")
                                      + rs.Fields(QStringLiteral("ACT_ACTIVIDAD")).Value().toString();
                // An answer of 2 ends the pass, 6 deletes the row, and any other answer keeps the
                // row and moves on.
                GL_Respuesta = ConfirmarEliminacionCancelable(texto);
                if (GL_Respuesta == 2)
                    break;
                if (GL_Respuesta == 6)
                    rs.Delete();
                // In graphic mode the agenda is drawn again after each answer, while the pass
                // keeps walking its own copy of the set.
                if (GL_ModoGrafico)
                    RefrescarGrafico();
                rs.MoveNext();
            }
        }
        // Whatever was answered, the list then starts again from today and the form is activated
        // again.
        CmbFecha->setValue(platform::today());
        VerDesdeunDia();
        Activar();
    } catch (const std::exception& e) {
        fallarComando(numeroDe(e), kEstaActividad);
    } catch (...) {
        fallarComando(-1, kEstaActividad);
    }
}

void FrmAdmActivForm::Ver()
{
    MostrarEstado(QStringLiteral("Vista Global del Planificador"));
    CmbBusca->setEnabled(false);
    // The global view is looked up by name, and nothing happens when it is not found.
    platform::Form* vista = formByName(QStringLiteral("FrmVerActvsGri"));
    if (!vista)
        return;
    // Its members are set by name before Show, in the same way the openers set the planner's LK_
    // members.
    FijarMiembro(vista, "LK_DB", QVariant::fromValue(GL_DBPrincipal));
    FijarMiembro(vista, "LK_Form", QVariant::fromValue<QObject*>(this));
    FijarMiembro(vista, "LK_DataBase", QStringLiteral("DBTalven15"));
    FijarMiembro(vista, "LK_Fecha", CmbFecha->date());
    FijarMiembro(vista, "LK_DblClick", false);
    vista->Show();
}
