/*
 * Edits the table of activity types: a grid lists each type's name and whether it may be changed,
 * and the box above it, bound to the same row, renames the current type. Form_Load opens the main
 * database and queries the table by name. Each row change (Reposition) enables or locks the name
 * box and the delete button from that row's TTACT_CAMBIAR flag. Clicking a column heading re-sorts
 * by that column, and F3 sorts and then searches in the current one. The flags cerrando_ and
 * cierreRechazado_, set by the close and by the error handler, make a second close give up a name
 * the table refused.
 */
#include "planner/FrmTipoAct.h"

#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::tw;

FrmTipoActForm::FrmTipoActForm() : Form(QStringLiteral("FrmTipoAct"))
{
    setKind(Kind::TopLevel);
    setBorder(Border::Fixed);
    // The size is in twips, like every tw() rectangle below.
    setDesignSize(6720, 6750);
    setCaption(QStringLiteral("Tabla de Tipos de Actividades"));
}

void FrmTipoActForm::createControls(QWidget* w)
{
    platform::fillBackground(w, QColor(0xE0, 0xE0, 0xE0));
    auto* banda = new QFrame(w);
    banda->setGeometry(tw(0, 0, 6720, 495));
    platform::fillBackground(banda, QColor(0, 128, 128));
    LblAplica = new QLabel(banda);
    LblAplica->setObjectName(QStringLiteral("LblAplica"));
    LblAplica->setGeometry(tw(120, 60, 6480, 375));
    LblAplica->setAlignment(Qt::AlignCenter);
    QFont grande = LblAplica->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 2);
    LblAplica->setFont(grande);
    LblAplica->setStyleSheet(QStringLiteral("color: white"));

    auto* marco = new QFrame(w);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setGeometry(tw(120, 600, 6480, 615));
    marco->setFrameShape(QFrame::Box);
    platform::fillBackground(marco, Qt::white);
    auto* etiqueta = new QLabel(QStringLiteral("Nombre"), marco);
    etiqueta->setGeometry(tw(120, 180, 900, 285));
    TxtNombre = new QLineEdit(marco);
    TxtNombre->setObjectName(QStringLiteral("TxtNombre"));
    TxtNombre->setGeometry(tw(1080, 150, 4560, 330));
    TxtNombre->setAlignment(Qt::AlignCenter);
    // Names longer than 20 characters cannot be typed.
    platform::setMaxLength(TxtNombre, 20);
    CmdBorrar = new QPushButton(marco);
    CmdBorrar->setObjectName(QStringLiteral("CmdBorrar"));
    CmdBorrar->setGeometry(tw(5760, 120, 480, 390));
    CmdBorrar->setIcon(QIcon::fromTheme(QStringLiteral("edit-delete")));
    // Without a themed delete icon the button shows a plain X.
    if (CmdBorrar->icon().isNull())
        CmdBorrar->setText(QStringLiteral("X"));
    CmdBorrar->setToolTip(QStringLiteral("Eliminar de la lista"));
    CmdBorrar->setAutoDefault(false);

    DBGrid0 = new platform::DBGrid(w);
    DBGrid0->setObjectName(QStringLiteral("DBGrid0"));
    DBGrid0->setGeometry(tw(120, 1320, 6480, 4095));
    DBGrid0->setToolTip(QStringLiteral("<F3> Buscar."));
    platform::DBGridColumn nombre;
    nombre.Caption = QStringLiteral("Nombre");
    nombre.DataField = QStringLiteral("TTACT_NOMBRE");
    nombre.Width = 4200;
    DBGrid0->addColumn(nombre);
    platform::DBGridColumn cambiar;
    cambiar.Caption = QStringLiteral("Modificable");
    cambiar.DataField = QStringLiteral("TTACT_CAMBIAR");
    cambiar.Width = 1500;
    cambiar.NumberFormat = QStringLiteral("Yes/No");
    cambiar.Alignment = platform::dbgCenter;
    DBGrid0->addColumn(cambiar);
    // The grid only shows and selects rows; a name changes only through TxtNombre, and a row goes
    // only through CmdBorrar.
    DBGrid0->setAllowAddNew(false);
    DBGrid0->setAllowUpdate(false);
    DBGrid0->setAllowDelete(false);

    LblInforeg = new QLabel(w);
    LblInforeg->setObjectName(QStringLiteral("LblInforeg"));
    LblInforeg->setGeometry(tw(120, 5475, 6480, 255));
    PBInfoReg = new platform::ProgressBar(w);
    PBInfoReg->setObjectName(QStringLiteral("PBInfoReg"));
    PBInfoReg->setGeometry(tw(120, 5745, 6480, 135));
    PBInfoReg->setTextVisible(false);

    DtTipoAct = new platform::DataControl(w);
    DtTipoAct->setObjectName(QStringLiteral("DtTipoAct"));
    DtTipoAct->setGeometry(tw(120, 5970, 5040, 375));
    DtTipoAct->setPassword(PasswordBases());
    CmdSalir = new QPushButton(QStringLiteral("&Salir"), w);
    CmdSalir->setObjectName(QStringLiteral("CmdSalir"));
    CmdSalir->setGeometry(tw(5280, 5940, 1320, 420));
    CmdSalir->setAutoDefault(false);

    // The grid and the name box share one data control, so moving in the grid moves the box to the
    // same row.
    DBGrid0->setDataSource(DtTipoAct);
    DtTipoAct->bind(TxtNombre, QStringLiteral("TTACT_NOMBRE"));
    connect(DtTipoAct, &platform::DataControl::Reposition, this, [this] { DtTipoAct_Reposition(); });
    connect(DtTipoAct, &platform::DataControl::Error, this, [this](int numero, const QString&) { DtTipoAct_Error(numero); });
    connect(DBGrid0, &platform::DBGrid::HeadClick, this, [this](int c) { DBGrid0_HeadClick(c); });
    connect(DBGrid0, &platform::DBGrid::KeyDown, this, [this](int k, int s) { DBGrid0_KeyDown(k, s); });
    connect(CmdBorrar, &QPushButton::clicked, this, [this] { CmdBorrar_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { Unload(); });
    platform::onGotFocus(TxtNombre, [this] { SeleccionarTexto(TxtNombre); });
    // Esc closes the window through the exit button.
    setCancelButton(CmdSalir);
}

void FrmTipoActForm::Form_Load()
{
    cerrando_ = false;
    cierreRechazado_ = false;
    // The window is centred across the screen, moved 250 twips right, with its top at 600 twips:
    // on a 15360-twip screen the left edge is (15360 − 6720) / 2 + 250 = 4570.
    skipOnError([&] { Move((platform::Screen.Width() - Width()) / 2 + 250, 600); });
    // A handle the alarm may have dropped meanwhile is opened afresh.
    skipOnError([] { GL_DBPrincipal = db::Database(); });
    skipOnError([] { AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15")); });
    // This fills GL_RsTTipoAct, the recordset that type names typed in the activity form are added
    // to.
    skipOnError([] { AbrirConsulta(GL_DBPrincipal, GL_RsTTipoAct, QStringLiteral("TTipoAct")); });
    skipOnError([&] { DtTipoAct->setDatabaseName(GL_RutaBase); });
    // Until a heading is clicked, rows are in name order.
    skipOnError([&] { DtTipoAct->setRecordSource(QStringLiteral("Select * From TTipoAct ORDER BY TTACT_NOMBRE")); });
    skipOnError([&] { DtTipoAct->Refresh(); });
}

void FrmTipoActForm::Form_Activate()
{
    skipOnError([&] { LblAplica->setText(GL_Categoria); });
    skipOnError([&] { DBGrid0->setFocus(); });
    skipOnError([&] { MostrarPosicion(*this, DtTipoAct->Recordset()); });
}

// A name the table refuses keeps the window open once, for the name to be
// mended; closing it again gives the name up, so the window always closes.
void FrmTipoActForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    Q_UNUSED(cancel);
    Q_UNUSED(unloadMode);
    // The second close after a refused write clears the name box's pending change, so the data
    // control has nothing left to write.
    if (cierreRechazado_)
        skipOnError([&] { DtTipoAct->setDataChanged(TxtNombre, false); });
    // An error that arrives after this point happened during a close.
    cerrando_ = true;
}

void FrmTipoActForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    skipOnError([&] { CerrarBaseControl(DtTipoAct.data()); });
}

// A write the table refuses (a name another type already has) is told
// with the standard database message; the row stays as the user left it.
void FrmTipoActForm::DtTipoAct_Error(int numero)
{
    // A refused write counts as a refused close only when a close was under way; cerrando_ is
    // cleared so that a later error outside a close does not count.
    cierreRechazado_ = cerrando_;
    cerrando_ = false;
    QString nombre;
    skipOnError([&] { nombre = TxtNombre->text(); });
    // The error number is narrowed to 16 bits for the message routine.
    MostrarErrorBase(qint16(numero), QStringLiteral("el Tipo de Actividad ") + nombre);
}

// Only a type that may be changed can be renamed or deleted.
void FrmTipoActForm::DtTipoAct_Reposition()
{
    // The row was written or left: a later close writes again.
    cierreRechazado_ = false;
    skipOnError([&] {
        // A row whose flag is false keeps its name and cannot be deleted from here.
        const bool cambiar = DtTipoAct->Recordset().Fields(QStringLiteral("TTACT_CAMBIAR")).Value().toBool();
        TxtNombre->setEnabled(cambiar);
        CmdBorrar->setEnabled(cambiar);
    });
    skipOnError([&] { MostrarPosicion(*this, DtTipoAct->Recordset()); });
}

void FrmTipoActForm::CmdBorrar_Click()
{
    // The Delete key reaches this method directly, so the button's enabled state is checked again
    // here.
    if (!CmdBorrar->isEnabled())
        return;
    // Activities keep the name they carry: nothing else changes.
    skipOnError([&] {
        db::Recordset& rs = DtTipoAct->Recordset();
        rs.Delete();
        // After the delete the data control moves to the first row rather than staying on the row
        // just removed.
        rs.MoveFirst();
    });
}

void FrmTipoActForm::ordenarPor(int col)
{
    skipOnError([&] {
        // The ORDER BY field is the clicked column's DataField: column 0 sorts by name, column 1
        // by the Modificable flag.
        DtTipoAct->setRecordSource(QStringLiteral("Select * From TTipoAct Order by ") + DBGrid0->Columns(col).DataField);
    });
    skipOnError([&] { DtTipoAct->Refresh(); });
    // The refresh may move the current column; the sorted column becomes current again.
    skipOnError([&] { DBGrid0->setCol(col); });
}

void FrmTipoActForm::DBGrid0_HeadClick(int col) { ordenarPor(col); }

void FrmTipoActForm::DBGrid0_KeyDown(int tecla, int shift)
{
    Q_UNUSED(shift);
    // vbKeyF1 + 2 is F3.
    if (tecla == platform::vbKeyDelete)
        CmdBorrar_Click();
    else if (tecla == platform::vbKeyF1 + 2)
        BusquedaRapida();
}

// F3: the first row at or after the typed text in the current column. A
// text the database cannot compare finds nothing and says nothing.
void FrmTipoActForm::BusquedaRapida()
{
    int col = 0;
    // A negative current column, as when no column is current, falls back to column 0, the name.
    skipOnError([&] { col = std::max(0, DBGrid0->Col()); });
    // The rows are sorted by the search column first, so the first row at or after the text is
    // also the first match in the order shown.
    ordenarPor(col);
    // The text is upper-cased and kept in GL_TextoCelda before the search.
    GL_TextoCelda = platform::InputBox(QStringLiteral("Ingrese el Argumento de Busqueda: "),
                                       QStringLiteral("Busqueda rapida."))
                        .toUpper();
    skipOnError([&] {
        DtTipoAct->Recordset().FindFirst(DBGrid0->Columns(col).DataField + QStringLiteral(" >= ")
                                         + TextoSQL(GL_TextoCelda));
    });
}
