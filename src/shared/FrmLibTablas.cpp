/*
 * Builds and runs the lookup-table editor. createControls lays the grid over a data control in the
 * bottom panel. Form_Load binds that control to LK_Tabla in the database at GL_RutaBase and
 * formats the grid, so the LK_ members must be set before the window loads. A click on a column
 * title runs the query again, sorted by that column, and formats the grid anew. Aceptar and
 * Cancelar first close any open cell editor, keeping or dropping what was typed. The data
 * control's Reposition and Error signals drive the position line and the refusal message.
 */
#include "shared/FrmLibTablas.h"

#include "platform/db/dberror.h"
#include "platform/twips.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/dialog_buttons.h"
#include "shared/grid_dialog.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <memory>

using db::FieldType;

namespace {

} // namespace

FrmLibTablas::FrmLibTablas() : Form(QStringLiteral("FrmLibTablas"))
{
    setBorder(Border::Sizable);
    setDesignSize(3975, 6300);
}

FrmLibTablas::~FrmLibTablas() = default;

void FrmLibTablas::createControls(QWidget* w)
{
    using platform::tw;
    setCaption(QStringLiteral("Tablas Especiales."));
    DBGrid0 = new platform::DBGrid(w);
    DBGrid0->setObjectName(QStringLiteral("DBGrid0"));
    DBGrid0->setGeometry(tw(0, 0, 4000, 5055));
    Frame1 = createGridDialogPanel(w);
    Frame1->setGeometry(tw(0, tamanio_.frameTop, tamanio_.frameWidth, 1215));

    CmdCancel = graphicButton(Frame1, QStringLiteral("CmdCancel"), QStringLiteral("&Cancelar"),
                             QStringLiteral("edit-undo"));
    CmdCancel->setGeometry(tw(120, 240, 1335, 375));
    CmdAceptar = graphicButton(Frame1, QStringLiteral("CmdAceptar"), QStringLiteral("&Aceptar"),
                              QStringLiteral("dialog-ok"));
    CmdAceptar->setGeometry(tw(tamanio_.buttonLeft, 240, 1335, 375));

    DtTabla = new platform::DataControl(Frame1);
    DtTabla->setObjectName(QStringLiteral("DtTabla"));
    DtTabla->setGeometry(tw(120, 720, 3780, 375));

    DBGrid0->setDataSource(DtTabla);
    connect(DBGrid0, &platform::DBGrid::HeadClick, this, [this](int c) { DBGrid0_HeadClick(c); });
    connect(DtTabla, &platform::DataControl::Reposition, this, [this] { MostrarPosicionTabla(); });
    connect(DtTabla, &platform::DataControl::Error, this, [this](int numero, const QString&) { MostrarRechazo(numero); });
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    // Escape acts on Aceptar, so it closes the window the way Aceptar does rather than dropping
    // the edit.
    setCancelButton(CmdAceptar);
}

void FrmLibTablas::Form_Load()
{
    // Each step sits in its own skipOnError, so one that fails (a caption, an unopened table) does
    // not stop the others and the window still opens.
    skipOnError([&] { Move(0, 600); });
    skipOnError([&] { setCaption(Caption() + LK_TitFrm); });
    skipOnError([&] { DBGrid0->setCaption(LK_Titulo); });
    skipOnError([&] {
        DtTabla->setPassword(PasswordBases());
        DtTabla->setDatabaseName(GL_RutaBase);
        DtTabla->setRecordSource(LK_Tabla);
        // The recordset opens here, with the password, database and source already set.
        DtTabla->Refresh();
    });
    // FormatearGrilla needs the open recordset for its field count. The columns must have their
    // widths before MostrarTodasLasColumnas measures them.
    FormatearGrilla();
    MostrarPosicionTabla();
    tamanio_.remember(*this);
    MostrarTodasLasColumnas();
    setDefaultButton(CmdAceptar);
}

void FrmLibTablas::Form_Activate()
{
    DBGrid0->setFocus();
}

void FrmLibTablas::FormatearGrilla()
{
    skipOnError([&] {
        DBGrid0->setEnabled(true);
        DBGrid0->setAllowAddNew(true);
        DBGrid0->setAllowDelete(true);
    });
    skipOnError([&] {
        QTableView* vista = DBGrid0->view();
        vista->setFrameShape(QFrame::NoFrame);
        QPalette colores = vista->palette();
        colores.setColor(QPalette::Base, QColor(236, 236, 236));
        colores.setColor(QPalette::Text, QColor(25, 45, 133));
        vista->setPalette(colores);
    });
    skipOnError([&] {
        // Going to the last row and back leaves the first row current with the whole table
        // reached, so the position line can show the full count.
        DtTabla->Recordset().MoveLast();
        DtTabla->Recordset().MoveFirst();
    });
    int campos = 0;
    skipOnError([&] { campos = DtTabla->Recordset().FieldCount(); });
    // Numeric fields get one '0' width per unit of field size; other fields get 150 twips each.
    // For example, a Long of size 4 with a '0' of 120 twips is 480, raised to 900 by
    // LimitarAnchoColumna, and a text of 50 is 7500, cut to 2500.
    const double anchoCero = platform::toTwips(window()->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    // The shared global GL_Indice2 is the loop counter and is left at the field count.
    for (GL_Indice2 = 0; GL_Indice2 < campos; ++GL_Indice2) {
        const int i = GL_Indice2;
        skipOnError([&] {
            // Columns past the end of LK_TitCols keep the caption the grid gives them.
            if (i < LK_TitCols.size())
                DBGrid0->setColumnCaption(i, LK_TitCols.at(i));
        });
        skipOnError([&] { DBGrid0->setColumnDividerStyle(i, 3); });
        skipOnError([&] {
            const db::Field& campo = DtTabla->Recordset().Fields(i);
            const FieldType tipo = campo.Type();
            const bool numerico = tipo == FieldType::Integer || tipo == FieldType::Long || tipo == FieldType::Double;
            const double ancho = campo.Size() * (numerico ? anchoCero : 150.0);
            DBGrid0->setColumnWidth(i, int(LimitarAnchoColumna(float(ancho))));
        });
    }
}

void FrmLibTablas::MostrarTodasLasColumnas()
{
    // A table of several wide columns (an address, a position, a picture's
    // path) would leave some of them scrolled out of sight, and the user
    // would type into a column that is not the one meant: the window widens
    // until every column shows, as far as the screen allows.
    QTableView* vista = DBGrid0->view();
    const int selector = vista->verticalHeader()->isHidden() ? 0 : vista->verticalHeader()->sizeHint().width();
    const int barra = vista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vista);
    // The width the columns need: the header's length, plus the row selector when shown, the
    // vertical scroll bar and the frame on both sides.
    const int columnas = vista->horizontalHeader()->length() + selector + barra + 2 * vista->frameWidth();
    const int falta = columnas - DBGrid0->width();
    if (falta <= 0)
        return;
    // The missing pixels become twips, plus a 15-twip margin. For example, 60 px at 15 twips a
    // pixel widens the window by 915.
    int ancho = Width() + int(platform::toTwips(falta)) + 15;
    if (QScreen* pantalla = window()->screen())
        ancho = std::min(ancho, int(platform::toTwips(pantalla->availableGeometry().width())));
    // On a screen narrower than the window, the cap gives a smaller width and nothing moves.
    if (ancho > Width())
        skipOnError([&] { Move(Left(), Top(), ancho, Height()); });
}

void FrmLibTablas::DBGrid0_HeadClick(int colIndex)
{
    // Sorting runs the query again: what is being typed goes into the row
    // first, so it is written (or refused) rather than lost.
    TerminarEdicionCelda(true);
    skipOnError([&] {
        // The new recordset brings fresh columns, so FormatearGrilla sets their titles and widths
        // again.
        DtTabla->setRecordSource(QStringLiteral("Select * From ") + LK_Tabla + QStringLiteral(" Order by ")
                                 + DBGrid0->Columns(colIndex).DataField);
    });
    skipOnError([&] { DtTabla->Refresh(); });
    FormatearGrilla();
}

void FrmLibTablas::MostrarPosicionTabla()
{
    showRecordPosition(DtTabla, QStringLiteral("DE"));
}

void FrmLibTablas::MostrarRechazo(int numero)
{
    // The error number is narrowed to 16 bits for MostrarErrorBase.
    MostrarErrorBase(qint16(numero), QStringLiteral("el Registro de ") + LK_Titulo);
}

void FrmLibTablas::TerminarEdicionCelda(bool guardar)
{
    QTableView* vista = DBGrid0->view();
    QWidget* editor = vista->indexWidget(vista->currentIndex());
    // Only a cell being edited has an editor widget; otherwise there is nothing to end.
    if (!editor)
        return;
    QAbstractItemDelegate* delegado = vista->itemDelegateForIndex(vista->currentIndex());
    if (!delegado)
        return;
    if (guardar)
        emit delegado->commitData(editor);
    emit delegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void FrmLibTablas::CmdAceptar_Click()
{
    TerminarEdicionCelda(true);
    // The unload writes the row being edited; a row the table refuses has
    // been reported and keeps the window open.
    Unload();
}

void FrmLibTablas::CmdCancel_Click()
{
    TerminarEdicionCelda(false);
    skipOnError([&] {
        // Only a row being changed or added has an update to cancel.
        if (DtTabla->EditMode() != db::Recordset::EditNone)
            DtTabla->Recordset().CancelUpdate();
    });
    // Clearing the dirty mark keeps the dropped row from being written later. The window stays
    // open.
    DtTabla->setRowDirty(false);
    DBGrid0->setFocus();
}

void FrmLibTablas::Form_Resize()
{
    if (!DBGrid0)
        return;
    tamanio_.resize(*this, [this](int ancho, int alto) {
        // The grid keeps 100 twips free on the right and 1700 at the bottom for the panel.
        DBGrid0->setGeometry(platform::tw(0, 0, ancho - 100, alto - 1700));
        Frame1->setGeometry(platform::tw(0, tamanio_.frameTop, tamanio_.frameWidth, 1215));
        CmdAceptar->setGeometry(platform::tw(tamanio_.buttonLeft, 240, 1335, 375));
        // The navigator widens with the panel.
        DtTabla->setGeometry(platform::tw(120, 720, std::max(1000, tamanio_.frameWidth - 220), 375));
    });
}

void FrmLibTablas::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    // cancel is left as it came, so this step never keeps the window open.
    skipOnError([&] { CerrarBaseControl(DtTabla); });
}

void EditarTablaAuxiliar(const QString& titulo, const QString& tabla, const QStringList& columnas, db::Recordset& rs)
{
    {
        // The editor lives only within this block, so it is closed and released before the
        // caller's recordset rereads the table.
        auto editor = std::make_unique<FrmLibTablas>();
        editor->LK_Titulo = titulo;
        editor->LK_Tabla = tabla;
        editor->LK_TitCols = columnas;
        skipOnError([&] { editor->Show(platform::vbModal); });
        // Unload follows the modal show, so the form is unloaded before the editor is released.
        skipOnError([&] { editor->Unload(); });
    }
    skipOnError([&] {
        // A caller with no recordset open has nothing to requery.
        if (rs.isSet())
            rs.Requery();
    });
}
