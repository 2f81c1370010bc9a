/*
 * A summary window over the catalogue: it builds its filter boxes, grid, contents pane and footer
 * in code, fills the filter lists each time it becomes active, and on Aceptar rebuilds the grid
 * from a query chosen by the contents or title box, keeping only the rows whose type, author,
 * editor and genre match the other boxes. Double-clicking a cell copies its text into the matching
 * filter box, or, in column 0, shows the material's contents over the grid until that pane is
 * double-clicked. The window unloads itself as soon as another window becomes active. The Excel
 * button runs three frame procedures in a fixed order.
 */
#include "catalogue/FrmMatXMat.h"

#include "catalogue/consultas_materiales.h"
#include "frame/frame_hooks.h"
#include "platform/classic_error.h"
#include "frame/module_form.h"
#include "platform/forms/controls.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "shared/ModGrilla.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace cm = consultas_materiales;
using platform::tw;

namespace {

// The subject named in every database error and in the position text of this window.
const QString kNombre = QStringLiteral("Materiales en Catalogo");

// Names, parents and places a control in one expression, so each control is built, named and laid
// out where it is declared; the four numbers go through tw, like every other geometry in this
// file.
template <class T>
T* nombrado(T* control, const char* nombre, QWidget* padre, int l, int t, int w, int h)
{
    control->setObjectName(QLatin1String(nombre));
    control->setParent(padre);
    control->setGeometry(tw(l, t, w, h));
    return control;
}

// The height is fixed at 240; a caller that needs more, as the wrapped title label does, sets the
// geometry again.
QLabel* etiqueta(QWidget* padre, const QString& texto, int l, int t, int w)
{
    auto* e = new QLabel(texto, padre);
    e->setGeometry(tw(l, t, w, 240));
    return e;
}

// Editable with NoInsert, so a typed filter stays in the edit field and is never added to the list
// that LlenarLista fills.
QComboBox* filtro(QWidget* padre, const char* nombre, int l, int t, int w, const QString& ayuda, const char* estilo)
{
    auto* c = nombrado(new QComboBox, nombre, padre, l, t, w, 315);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setToolTip(ayuda);
    QFont f = c->font();
    f.setBold(true);
    c->setFont(f);
    c->setStyleSheet(QLatin1String(estilo));
    return c;
}

// Black for the type and title filters, dark blue for author, editor and genre.
const char* const kNegro = "QComboBox { background: black; color: white; }";
const char* const kAzul = "QComboBox { color: rgb(0, 0, 128); }";

qint32 hasta32(int n) { return qint32(n); }

} // namespace

// Only the window's traits are set here; the controls are built later by createControls.
FrmMatXMatForm::FrmMatXMatForm() : Form(QStringLiteral("FrmMatXMat"))
{
    setKind(Kind::ToolWindow);
    setBorder(Border::Fixed);
    setCaption(QStringLiteral("Resumen del Catalogo de Materiales."));
    setDesignSize(11655, 7095);
}

FrmMatXMatForm::~FrmMatXMatForm() = default;

platform::FlexGrid* FrmMatXMatForm::grilla() const { return FlxGrd0.data(); }

// The contents pane takes the grid's rows (1800 to 5775) but starts at 1200, so when shown it
// covers every grid column except the first.
void FrmMatXMatForm::createControls(QWidget* w)
{
    platform::fillBackground(w, QColor(224, 224, 224));
    crearFiltros(w);

    FlxGrd0 = nombrado(new platform::FlexGrid, "FlxGrd0", w, 0, 1800, 11655, 3975);
    FlxGrd0->setToolTip(QStringLiteral("<DblClick> en Codigo para ver Contenidos."));
    TxtContenido = nombrado(new QTextEdit, "TxtContenido", w, 1200, 1800, 10455, 3975);
    TxtContenido->setReadOnly(true);
    TxtContenido->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtContenido->setToolTip(QStringLiteral("<Dbl-Click> Para Ocultar Contenidos."));
    TxtContenido->hide();
    // Double clicks on a QTextEdit reach its viewport, not the edit itself, so the filter is
    // installed there and the pointer is kept for eventFilter to recognise.
    vistaContenido_ = TxtContenido->viewport();
    vistaContenido_->installEventFilter(this);

    crearPie(w);
    connect(FlxGrd0, &platform::FlexGrid::Click, this, [this] { FlxGrd0_Click(); });
    connect(FlxGrd0, &platform::FlexGrid::DblClick, this, [this] { FlxGrd0_DblClick(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdExcel, &QPushButton::clicked, this, [this] { CmdExcel_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
}

// Frame5 starts at 840, inside the lower part of Frame1 (height 975), so the two rows of filters
// sit close together.
void FrmMatXMatForm::crearFiltros(QWidget* w)
{
    Frame1 = nombrado(new QFrame, "Frame1", w, 0, 0, 11655, 975);
    etiqueta(Frame1, QStringLiteral("Tipo Material"), 120, 240, 1575);
    QLabel* titulo = etiqueta(Frame1, QStringLiteral("Titulo o Denominacion"), 1800, 240, 1300);
    titulo->setWordWrap(true);
    titulo->setGeometry(tw(1800, 240, 1300, 480));
    CmbTipMat = filtro(Frame1, "CmbTipMat", 120, 480, 1575, QStringLiteral("Filtro por el Tipo de Material"), kNegro);
    CmbTitulo = filtro(Frame1, "CmbTitulo", 3120, 360, 8415,
                       QStringLiteral("Filtro por el Titulo, Puede ser una parte de el."), kNegro);

    Frame5 = nombrado(new QFrame, "Frame5", w, 0, 840, 11655, 975);
    etiqueta(Frame5, QStringLiteral("Contenido"), 120, 240, 3135);
    etiqueta(Frame5, QStringLiteral("Autor/Director/Interprete"), 3360, 240, 2895);
    etiqueta(Frame5, QStringLiteral("Editor"), 6360, 240, 2655);
    etiqueta(Frame5, QStringLiteral("Genero"), 9120, 240, 2415);
    TxtCuerpo = nombrado(new QTextEdit, "TxtCuerpo", Frame5, 120, 480, 3135, 315);
    TxtCuerpo->setAcceptRichText(false);
    TxtCuerpo->setTabChangesFocus(true);
    TxtCuerpo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TxtCuerpo->setToolTip(QStringLiteral("Filtro por Contenido. Puede ser una parte de el."));
    CmbAutor = filtro(Frame5, "CmbAutor", 3360, 480, 2895, QStringLiteral("Filtro por Autor/Director/Interprete."), kAzul);
    CmbEditor = filtro(Frame5, "CmbEditor", 6360, 480, 2655, QStringLiteral("Filtro por Editor"), kAzul);
    CmbGenero = filtro(Frame5, "CmbGenero", 9120, 480, 2415, QStringLiteral("Filtro por Genero"), kAzul);
}

// Excel stays disabled until CmdOK_Click has run a query.
void FrmMatXMatForm::crearPie(QWidget* w)
{
    Frame2 = nombrado(new QFrame, "Frame2", w, 0, 5760, 11655, 735);
    platform::fillBackground(Frame2, Qt::white);
    LblTotMov = nombrado(new QLabel(QStringLiteral("Movimientos Consultados:")), "LblTotMov", Frame2, 120, 320, 3000, 255);
    TxtTotMov = nombrado(new QLineEdit, "TxtTotMov", Frame2, 10200, 240, 1335, 360);
    TxtTotMov->setReadOnly(true);
    TxtTotMov->setFocusPolicy(Qt::NoFocus);
    TxtTotMov->setAlignment(Qt::AlignCenter);
    QFont negrita = TxtTotMov->font();
    negrita.setBold(true);
    TxtTotMov->setFont(negrita);
    TxtTotMov->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(192, 255, 192); }"));

    FrameBase = nombrado(new QFrame, "FrameBase", w, 0, 6480, 11625, 615);
    CmdExcel = nombrado(new QPushButton, "CmdExcel", FrameBase, 0, 0, 615, 615);
    CmdExcel->setIcon(QIcon::fromTheme(QStringLiteral("x-office-spreadsheet")));
    CmdExcel->setIconSize(QSize(tw(400), tw(400)));
    CmdExcel->setToolTip(QStringLiteral("Genera Excel"));
    CmdExcel->setEnabled(false);
    LblInforeg = nombrado(new QLabel, "LblInforeg", FrameBase, 720, 195, 7335, 255);
    PBInfoReg = nombrado(new platform::ProgressBar, "PBInfoReg", FrameBase, 720, 450, 7335, 105);
    PBInfoReg->setTextVisible(false);
    CmdOK = nombrado(new QPushButton(QStringLiteral("&Aceptar")), "CmdOK", FrameBase, 8640, 160, 975, 375);
    CmdCancel = nombrado(new QPushButton(QStringLiteral("&Cancelar")), "CmdCancel", FrameBase, 9600, 160, 975, 375);
    CmdSalir = nombrado(new QPushButton(QStringLiteral("&Salir")), "CmdSalir", FrameBase, 10560, 160, 975, 375);

    // Under the grid and the total: never seen.
    DtMaterial = nombrado(new platform::DataControl, "DtMaterial", w, 720, 5520, 1185, 345);
    DtMaterial->hide();
}

// The data control is pointed at the plain table first; Form_Activate replaces its source before
// anything reads it.
void FrmMatXMatForm::Form_Load()
{
    skipOnError([&] {
        if (platform::Form* mdi = VentanaPrincipal())
            Move(mdi->Left() + 100, mdi->Top() + 600);
    });
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    AbrirConsulta(GL_DBPrincipal, GL_RsDMaterial, QStringLiteral("DMaterial"));
    AbrirConsulta(GL_DBPrincipal, GL_RsTTipoMat, QStringLiteral("TTipoMat"));
    AbrirConsulta(GL_DBPrincipal, GL_RsTGenero, QStringLiteral("TGenero"));
    AbrirConsulta(GL_DBPrincipal, GL_RsTEditores, QStringLiteral("TEditores"));
    DtMaterial->setDatabaseName(GL_RutaBase);
    DtMaterial->setPassword(PasswordBases());
    DtMaterial->setRecordSource(QStringLiteral("DMaterial"));
    TxtContenido->hide();
}

// The author list comes from the distinct values of column 7 of the author summary, not from a
// lookup table; the title box then takes LK_Codigo, which VerSeleccion sets before showing this
// window. Any failure reports the error and closes the window.
void FrmMatXMatForm::Form_Activate()
{
    GL_ColorFila = ColorRGB{240, 255, 255};
    try {
        DtMaterial->setRecordSource(cm::resumenPorAutor());
        DtMaterial->Refresh();
        LlenarListaDistintos(CmbAutor, DtMaterial->Recordset(), 7, true);
        LlenarLista(CmbTitulo, GL_RsDMaterial, 1, true);
        LlenarLista(CmbTipMat, GL_RsTTipoMat, 0, true);
        LlenarLista(CmbGenero, GL_RsTGenero, 0, true);
        LlenarLista(CmbEditor, GL_RsTEditores, 0, true);
        CmbTitulo->setEditText(LK_Codigo);
        setDefaultButton(CmdOK);
        setCancelButton(CmdSalir);
        CmbTitulo->setEnabled(true);
        CmbTitulo->setFocus();
    } catch (const platform::ClassicError& e) {
        MostrarErrorBase(qint16(e.number()), kNombre);
        Unload();
    } catch (...) {
        MostrarErrorBase(-1, kNombre);
        Unload();
    }
}

// Another window became active: the summary is done.
void FrmMatXMatForm::Form_Deactivate() { Unload(); }

void FrmMatXMatForm::Form_Unload(int&) { CerrarBaseControl(DtMaterial.data()); }

void FrmMatXMatForm::CmdSalir_Click() { Unload(); }

// ---- the query ------------------------------------------------------------------------

void FrmMatXMatForm::CmdOK_Click()
{
    // Enabled as soon as a query is run, even one that finds no material.
    CmdExcel->setEnabled(true);
    skipOnError([&] {
        FlxGrd0->Clear();
        FlxGrd0->setRows(1);
    });
    GL_Indice = 0;
    skipOnError([&] { ArmarGrilla(*this, 0); });
    // The grid stays hidden while rows are added, and if the query unloaded the window, nothing
    // more is done to it.
    FlxGrd0->hide();
    ConsultarMateriales();
    if (!IsLoaded())
        return;
    // Each column as wide as its widest value, so amounts keep their sign
    // and digits and names show whole (the longest ones shortened, whole in
    // their tool tips).
    FlxGrd0->fitColumnsToText(6000);
    FlxGrd0->show();
}

void FrmMatXMatForm::ConsultarMateriales()
{
    CargarGrilla();
    try {
        GL_CantRegistros = DtMaterial->Recordset().RecordCount();
        // Rows minus the header row: a grid of 12 rows gives 11 materials shown, while
        // GL_CantRegistros counts every row the query returned, before the box filters.
        const qint32 mostradas = hasta32(FlxGrd0->Rows() - 1);
        TxtTotMov->setText(QString::number(mostradas));
        MostrarPosicionRegs(*this, GL_CantRegistros, mostradas, kNombre);
    } catch (...) {
        MostrarErrorBase(10, kNombre);
        Unload();
    }
}

// A query that fails to refresh falls back to cm::ninguno, so the walk in CargarGrilla still has a
// recordset to read.
void FrmMatXMatForm::mostrarLista(const QString& consulta)
{
    DtMaterial->setRecordSource(consulta);
    try {
        DtMaterial->Refresh();
    } catch (...) {
        skipOnError([&] {
            DtMaterial->setRecordSource(cm::ninguno());
            DtMaterial->Refresh();
        });
    }
}

// The contents box wins over the title box: with both typed, the title is not used at all.
void FrmMatXMatForm::CargarGrilla()
{
    // With a part of the contents given, it alone narrows the list.
    const QString titulo = CmbTitulo->currentText();
    const QString contenido = TxtCuerpo->toPlainText();
    if (!contenido.isEmpty())
        mostrarLista(cm::resumenPorContenido(contenido));
    else if (!titulo.isEmpty())
        mostrarLista(cm::resumenPorTitulo(titulo));
    else
        mostrarLista(cm::resumenTodos());
    db::Recordset& rs = DtMaterial->Recordset();
    // The cursor goes to the last row and back to the first before the walk; on an empty set both
    // moves fail quietly and Eof ends the loop at once.
    skipOnError([&] {
        rs.MoveLast();
        rs.MoveFirst();
    });
    while (true) {
        bool fin = true;
        // A failed Eof read counts as the end, since fin starts true.
        skipOnError([&] { fin = rs.Eof(); });
        if (fin)
            break;
        skipOnError([&] {
            if (pasaFiltros())
                AgregarFilaGrilla(*this, 0);
        });
        // A failed move ends the walk rather than looping again on the same row.
        try {
            rs.MoveNext();
        } catch (...) {
            break;
        }
    }
}

// Each filter box left empty lets every material through; one with a
// text lets through only the materials whose field is exactly that text.
bool FrmMatXMatForm::pasaFiltros()
{
    db::Recordset& rs = DtMaterial->Recordset();
    // Title and contents are not here: they chose the query itself.
    const std::pair<QComboBox*, const char*> filtros[] = {
        {CmbTipMat, "DMAT_TIPMAT"}, {CmbAutor, "DMAT_AUTOR"}, {CmbEditor, "DMAT_EDITOR"}, {CmbGenero, "DMAT_GENERO"}};
    for (const auto& [caja, campo] : filtros) {
        const QString buscado = caja->currentText();
        if (buscado.isEmpty())
            continue;
        const db::Variant valor = rs.Fields(QLatin1String(campo)).Value();
        // A null field never passes a typed filter, and the comparison is exact and
        // case-sensitive: "Novela" does not pass a box holding "NOVELA".
        if (valor.isNull() || valor.toString() != buscado)
            return false;
    }
    return true;
}

// ---- the grid -------------------------------------------------------------------------

void FrmMatXMatForm::FlxGrd0_Click()
{
    // Sorting happens only while the current row is 1: the selection is stretched from it to the
    // last row in the clicked column, the rows are sorted ascending by that column, and row 1 is
    // made current again.
    if (FlxGrd0->Row() != 1)
        return;
    skipOnError([&] {
        const int col = FlxGrd0->Col();
        FlxGrd0->setRowSel(FlxGrd0->Rows() - 1);
        FlxGrd0->setColSel(col);
        FlxGrd0->Sort(platform::flexSortGenericAscending);
        FlxGrd0->setRow(1);
    });
}

void FrmMatXMatForm::FlxGrd0_DblClick()
{
    // Row 0 is the header and does nothing. Columns 1 to 5 copy the cell into their filter box, so
    // the next Aceptar narrows the list by it; columns beyond 5 do nothing.
    const int fila = FlxGrd0->Row();
    if (fila <= 0)
        return;
    const int col = FlxGrd0->Col();
    const QString texto = FlxGrd0->TextMatrix(fila, col);
    switch (col) {
    case 0:
        TxtContenido->setPlainText(FlxGrd0->TextMatrix(fila, 7));
        TxtContenido->show();
        TxtContenido->raise();
        break;
    case 1: CmbTitulo->setEditText(texto); break;
    case 2: CmbTipMat->setEditText(texto); break;
    case 3: CmbAutor->setEditText(texto); break;
    case 4: CmbEditor->setEditText(texto); break;
    case 5: CmbGenero->setEditText(texto); break;
    default: break;
    }
}

void FrmMatXMatForm::TxtContenido_DblClick() { TxtContenido->hide(); }

// The double click on the contents viewport is consumed here so it only hides the pane.
bool FrmMatXMatForm::eventFilter(QObject* watched, QEvent* event)
{
    if (vistaContenido_ && watched == vistaContenido_.data() && event->type() == QEvent::MouseButtonDblClick) {
        TxtContenido_DblClick();
        return true;
    }
    return Form::eventFilter(watched, event);
}

void FrmMatXMatForm::CmdExcel_Click()
{
    // Nothing is passed unless IniciarExcel succeeds; a failure while passing the grid is skipped
    // so LiberarExcel still runs after it.
    skipOnError([&] {
        if (!callFrameProcedure(QStringLiteral("IniciarExcel")))
            return;
        skipOnError([&] {
            callFrameProcedure(QStringLiteral("PasarGrillaExcel"),
                               {formArgument(this), QVariant::fromValue<QObject*>(FlxGrd0.data()),
                                QStringLiteral("Resumen del Catalogo de Materiales: "), 0});
        });
        callFrameProcedure(QStringLiteral("LiberarExcel"));
    });
}
