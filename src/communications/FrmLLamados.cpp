/*
 * Runs the call-log window's life cycle. Loading opens the category database and points the hidden
 * data control at it. Each activation reloads the newest-first list unless a call is being typed.
 * Every reposition of the data control copies the current row into the fields. EstadoConsulta and
 * EstadoEdicion switch the window between browsing the grid and editing the frame, and the
 * editando_ flag they set is what Form_Activate checks. The Operacion menu is put in the main
 * window's bar on activation and handed back on deactivation and unload.
 */
#include "communications/FrmLLamados.h"

#include "frame/ModCerrar.h"
#include "platform/db/recordset.h"
#include "platform/forms/focus.h"
#include "platform/forms/menubar.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Reads the named field of the recordset's current row as a string, the form every field takes on
// its way into the boxes.
QString textoDe(db::Recordset& rs, const char* campo)
{
    return rs.Fields(QLatin1String(campo)).Value().toString();
}

} // namespace

FrmLLamadosForm::FrmLLamadosForm() : Form(QStringLiteral("FrmLLamados"))
{
    // An MDI child with a fixed border that the user cannot resize.
    setKind(Kind::MdiChild);
    setBorder(Border::Fixed);
    setDesignSize(10400, 7450);
}

FrmLLamadosForm::~FrmLLamadosForm() = default;

platform::DataControl* FrmLLamadosForm::datos() const { return DtLLamados; }
platform::MenuBar* FrmLLamadosForm::menu() const { return menus_; }

// Both sort keys descend, so calls of the same day are newest first too. The F3 search in
// DBGrid0_KeyDown sorts ascending instead.
QString FrmLLamadosForm::consultaPorDefecto()
{
    return QStringLiteral("Select * From TLLamados ORDER BY MRC_FECHA DESC,MRC_HORA DESC");
}

// Fetched from the data control on each call rather than stored, so it follows whatever source
// fijarOrigen last set.
db::Recordset& FrmLLamadosForm::llamados() { return DtLLamados->Recordset(); }

// The window is placed 100 from the MDI parent's corner, or at 100,100 when there is no parent.
// The list itself is not queried here; that waits for Activar on activation.
void FrmLLamadosForm::Form_Load()
{
    skipOnError([&] {
        if (platform::Form* mdi = platform::mdiParentForm())
            Move(mdi->Left() + 100, mdi->Top() + 100);
        else
            Move(100, 100);
    });
    // A fresh Database object replaces whatever GL_DBCategoria held before AbrirBase opens the
    // current category into it.
    GL_DBCategoria = db::Database();
    AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
    AbrirConsulta(GL_DBCategoria, GL_RsTLLamados, QStringLiteral("TLLamados"));
    skipOnError([&] {
        // The data control gets the password and the base path; its RecordSource is set later by
        // fijarOrigen.
        DtLLamados->setPassword(PasswordBases());
        DtLLamados->setDatabaseName(GL_RutaBase);
    });
}

void FrmLLamadosForm::Form_Activate()
{
    // The menu takes over the main window's bar while this window is active.
    skipOnError([&] {
        // The bar moves only when the parent window exists and is loaded.
        if (platform::Form* mdi = platform::mdiParentForm(); mdi && mdi->IsLoaded())
            menus_->showInPlaceOf(mdi->windowIfLoaded());
    });
    // A call in the middle of being typed stays as it is.
    if (!editando_)
        Activar();
}

void FrmLLamadosForm::Form_Deactivate()
{
    // The counterpart of the showInPlaceOf call in Form_Activate; Form_Unload makes the same call.
    skipOnError([&] { menus_->showInPlaceOf(nullptr); });
}

// Puts the window back to browsing a fresh newest-first list: the category caption, the default
// query, the browse state, then the position display. Save, delete, restore, link and unlink all
// end here, so any search or column sort is dropped after them.
void FrmLLamadosForm::Activar()
{
    skipOnError([&] { LblAplica->setText(GL_Categoria); });
    fijarOrigen(consultaPorDefecto());
    EstadoConsulta();
    skipOnError([&] { MostrarPosicion(*this, llamados()); });
}

void FrmLLamadosForm::fijarOrigen(const QString& consulta)
{
    skipOnError([&] {
        DtLLamados->setRecordSource(consulta);
        DtLLamados->Refresh();
    });
    skipOnError([&] {
        // Moving to the last row and back ends on the first row, which under the default order is
        // the newest call.
        llamados().MoveLast();
        llamados().MoveFirst();
    });
}

// Browse state: the Operacion title is on but its item 5 (Grabar) is off, the Grabar button is
// off, dial and delete are on, the frame is locked and the grid is live with focus. Clearing
// editando_ here lets Form_Activate reload the list again.
void FrmLLamadosForm::EstadoConsulta()
{
    editando_ = false;
    skipOnError([&] {
        menus_->title(1)->setEnabled(true);
        menus_->item(QStringLiteral("MnuLLamado"), 5)->setEnabled(false);
    });
    CmdGrabar->setEnabled(false);
    CmdMarcar->setEnabled(true);
    CmdBorrar->setEnabled(true);
    FrameDatos->setEnabled(false);
    DBGrid0->setEnabled(true);
    DBGrid0->setFocus();
}

// Edit state, the mirror of EstadoConsulta. The whole Operacion title is off, and the grid is off
// so the row cannot move away from the pending change. CmdRestarurar is touched by neither state,
// so it stays enabled in both.
void FrmLLamadosForm::EstadoEdicion()
{
    editando_ = true;
    skipOnError([&] { menus_->title(1)->setEnabled(false); });
    CmdGrabar->setEnabled(true);
    CmdMarcar->setEnabled(false);
    CmdBorrar->setEnabled(false);
    FrameDatos->setEnabled(true);
    DBGrid0->setEnabled(false);
    CmbTipo->setFocus();
}

void FrmLLamadosForm::MostrarLlamado()
{
    // A new call starts as a copy of the one shown: its empty row is not
    // shown over it.
    bool vacia = false;
    // For example, with the first call of an empty log, RecordCount is 0 during AddNew but vacia
    // stays false.
    skipOnError([&] { vacia = llamados().EditMode() != db::Recordset::EditAdd && llamados().RecordCount() == 0; });
    // A list without calls (the last one deleted, a search that found none)
    // shows none, as an empty log opens.
    if (vacia) {
        CmbTipo->setCurrentIndex(0);
        for (QLineEdit* caja : {TxtNombre.data(), TxtNumero.data(), TxtAtendio.data(), TxtDerivado.data()})
            caja->clear();
        TxtMotivo->clear();
        TxtAccion->clear();
        LblIdCnt->clear();
        // GL_MotivoMarcar follows the reason box in both branches: cleared here, and set from the
        // row below.
        GL_MotivoMarcar.clear();
    }
    skipOnError([&] {
        db::Recordset& rs = llamados();
        if (vacia || rs.EditMode() == db::Recordset::EditAdd)
            return;
        // A stored type that is not among the combo's items (E, S) leaves the combo on its current
        // choice instead of index -1.
        const int tipo = CmbTipo->findText(textoDe(rs, "MRC_TIPO"));
        if (tipo >= 0)
            CmbTipo->setCurrentIndex(tipo);
        TxtNombre->setText(textoDe(rs, "MRC_NOMBRE"));
        TxtNumero->setText(textoDe(rs, "MRC_TELEFONO"));
        TxtMotivo->setPlainText(textoDe(rs, "MRC_MOTIVO"));
        GL_MotivoMarcar = TxtMotivo->toPlainText();
        TxtAccion->setPlainText(textoDe(rs, "MRC_ACCION"));
        TxtAtendio->setText(textoDe(rs, "MRC_ATIENDE"));
        TxtDerivado->setText(textoDe(rs, "MRC_DERIVADO"));
        // NombraContacto reads this label text below to decide whether the call is linked.
        LblIdCnt->setText(textoDe(rs, "MRC_VINCULO"));
    });
    skipOnError([&] {
        const QString item = QStringLiteral("MnuLLamado");
        // Item 4 (LLamar) needs at least two characters in the number, the same minimum
        // CmdMarcar_Click checks; a one-digit number leaves it disabled.
        menus_->item(item, 4)->setEnabled(TxtNumero->text().size() >= 2);
        const bool vinculado = NombraContacto(LblIdCnt->text());
        // Item 8 reads ReVincular over a linked call. Items 9 and 10 (Desvincular, Ir a Contactos)
        // work only for linked calls, though crearMenu hides all three.
        menus_->item(item, 8)->setText(vinculado ? QStringLiteral("ReVincular") : QStringLiteral("Vincular"));
        menus_->item(item, 9)->setEnabled(vinculado);
        menus_->item(item, 10)->setEnabled(vinculado);
    });
    skipOnError([&] { MostrarPosicion(*this, llamados()); });
}

// Only LblIdCnt is handled here. Hovering recomputes the tooltip and pointer from the label's
// current text, so they follow the row shown. A left-button release acts as a click and is
// consumed. Every other event goes on to the base filter.
bool FrmLLamadosForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LblIdCnt) {
        if (event->type() == QEvent::Enter) {
            const bool vinculado = NombraContacto(LblIdCnt->text());
            LblIdCnt->setToolTip(vinculado ? QStringLiteral("<Click> Ir al Contacto Vinculado.") : QString());
            platform::setMousePointer(LblIdCnt, vinculado ? platform::vbCustom : platform::vbDefault);
        } else if (event->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            LblIdCnt_Click();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void FrmLLamadosForm::CmdSalir_Click() { Unload(); }

// cancel is never set, so closing always goes ahead. The menu is handed back first, then the data
// control's base and the category base are closed. editando_ is cleared so the next activation
// reloads the list.
void FrmLLamadosForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    skipOnError([&] { menus_->showInPlaceOf(nullptr); });
    skipOnError([&] { CerrarBaseControl(DtLLamados.data()); });
    CerrarBaseCategoria();
    editando_ = false;
}
