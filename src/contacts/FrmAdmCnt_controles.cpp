// The controls of the contacts form around the card: the title and toolbar
// bands, the module column, the contacts grid, the side panel with the
// calendar, photo and notes, today's panel and the navigation band; then the
// bindings to the contacts data source and the wiring of the events.
#include "contacts/FrmAdmCnt.h"

#include "contacts/FrmAdmCnt_medidas.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/tabstrip.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModMensajes.h"
#include "shared/ModProced.h"
#include "shared/importe_guardado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

using namespace medidas;

namespace {

// Dark navy shared by the title band's background and by the text of the category label, the
// module column, the linked-to box and every value label made by campo.
const QColor kAzulOscuro(0, 0, 128);

// Returns a bold copy of the given widget's font at the given point size; the widget itself keeps
// its own font. Passing the form's widget gives the title labels the form's font family.
QFont negrita(const QWidget* w, double puntos)
{
    QFont f = w->font();
    f.setBold(true);
    f.setPointSizeF(puntos);
    return f;
}

// Sets the background and text colours in a copy of the palette. setAutoFillBackground is what
// makes a plain QWidget or QLabel paint the Window colour at all; without it the colour is set but
// not drawn. Children inherit the palette, which is how LblModulo gets white text on Picture1
// without being painted itself.
void pintar(QWidget* w, const QColor& fondo, const QColor& texto)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, texto);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Every column is Locked, so its cells cannot be typed into. The caption is read as UTF-8 and may
// carry accents; the field name is read as Latin-1. An empty formato leaves the column without a
// number format.
platform::DBGridColumn columna(const char* titulo, const char* campo, int ancho, const char* formato = "")
{
    platform::DBGridColumn c;
    c.Caption = QString::fromUtf8(titulo);
    c.DataField = QString::fromLatin1(campo);
    c.Width = ancho;
    c.NumberFormat = QString::fromLatin1(formato);
    c.Locked = true;
    return c;
}

// A grid that shows its data source's rows and lets nobody change them.
platform::DBGrid* grillaDeLectura(QWidget* padre, const char* nombre, platform::DataControl* datos)
{
    // All three Allow flags are off, so no row can be added, deleted or changed through the grid.
    // DBGrid0 gets deletion back later in conectarBusqueda. With tab-key navigation off, Tab
    // leaves the grid for the next control instead of moving from cell to cell.
    auto* g = new platform::DBGrid(padre);
    g->setObjectName(QString::fromLatin1(nombre));
    g->setAllowAddNew(false);
    g->setAllowDelete(false);
    g->setAllowUpdate(false);
    g->setRecordSelectors(true);
    g->view()->setTabKeyNavigation(false);
    g->setDataSource(datos);
    return g;
}

} // namespace

// ---- small builders ---------------------------------------------------------------

QLabel* FrmAdmCntForm::rotulo(QWidget* padre, const QString& texto, int left, int top, int width)
{
    // The caption has no object name, so nothing can find it by name, and callers may drop the
    // returned pointer. Its height is 240, the same as campo's labels.
    auto* l = new QLabel(texto, padre);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(80, 80, 80));
    l->setPalette(p);
    ubicar(l, left, top, width, 240);
    return l;
}

// Unlike rotulo, the label is named, so findControl and the data bindings can reach it. It is
// drawn in dark navy to set the value apart from the grey caption beside it.
QLabel* FrmAdmCntForm::campo(QWidget* padre, const char* nombre, int left, int top, int width)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kAzulOscuro);
    l->setPalette(p);
    // A value starts a few pixels after the caption before it, which may
    // fill its place to the last pixel.
    l->setIndent(3);
    ubicar(l, left, top, width, 240);
    return l;
}

// The box is 300 high, which is 60 more than the labels placed beside it.
QLineEdit* FrmAdmCntForm::caja(QWidget* padre, const QString& nombre, const QString& tooltip, int left, int top,
                               int width)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(nombre);
    e->setToolTip(tooltip);
    ubicar(e, left, top, width, 300);
    // Typing into a field replaces what it held.
    platform::onGotFocus(e, [e] { SeleccionarTexto(e); });
    return e;
}

// When the theme has no icon of that name, one is generated from the tooltip's first letter and a
// hash of the button's name, so buttons without a theme icon still differ. With Qt::TabFocus a
// mouse click leaves keyboard focus where it was; only Tab can bring focus to the button.
QPushButton* FrmAdmCntForm::boton(QWidget* padre, const QString& nombre, const char* icono, const QString& tooltip)
{
    auto* b = new QPushButton(padre);
    b->setObjectName(nombre);
    b->setToolTip(tooltip);
    QIcon i = QIcon::fromTheme(QString::fromLatin1(icono));
    if (i.isNull())
        i = platform::ImageList::fallbackIcon(tooltip.left(1), int(qHash(nombre)), 16);
    b->setIcon(i);
    b->setFocusPolicy(Qt::TabFocus);
    platform::setMousePointer(b, platform::vbCustom);
    return b;
}

// ---- the title band -----------------------------------------------------------------

void FrmAdmCntForm::crearTitulo(QWidget* w)
{
    // The band spans the form's full width. White is set as its text colour so the labels on it
    // inherit it.
    Picture1 = new QWidget(w);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    pintar(Picture1, kAzulOscuro, Qt::white);
    ubicar(Picture1, 0, 0, kAncho, kTituloAlto, CreceX);

    LblModulo = new QLabel(QStringLiteral("CONTACTOS"), Picture1);
    LblModulo->setObjectName(QStringLiteral("LblModulo"));
    LblModulo->setFont(negrita(w, 10));
    ubicar(LblModulo, 90, 30, 1500, 300);

    // categoria() reads this label's text as the current category and falls back to GL_Categoria
    // only when the label does not exist. Its clicks reach the form through the event filter
    // installed in conectarEventos.
    LblAplica = new QLabel(Picture1);
    LblAplica->setObjectName(QStringLiteral("LblAplica"));
    LblAplica->setFont(negrita(w, 10));
    LblAplica->setToolTip(QStringLiteral("Cambiar Categoria <F11>"));
    pintar(LblAplica, QColor(255, 255, 192), kAzulOscuro);
    LblAplica->setAlignment(Qt::AlignCenter);
    platform::setMousePointer(LblAplica, platform::vbCustom);
    ubicar(LblAplica, 1650, 30, 8160, 300, CreceX);

    // CmdMostrar and CmdNoMostrar share one spot at 9900, so they overlap and only the visible one
    // is seen. Then OK, Cancel and Salir follow, 420 apart. EntrarEdicion turns off Salir and both
    // view buttons and turns on OK and Cancel.
    CmdMostrar = boton(Picture1, QStringLiteral("CmdMostrar"), "view-list-details", QStringLiteral("Mostrar Vista abierta"));
    CmdNoMostrar = boton(Picture1, QStringLiteral("CmdNoMostrar"), "document-edit", QStringLiteral("Ocultar Vista Abierta"));
    CmdOK = boton(Picture1, QStringLiteral("CmdOK"), "dialog-ok-apply", QStringLiteral("Aceptar"));
    CmdCancel = boton(Picture1, QStringLiteral("CmdCancel"), "dialog-cancel", QStringLiteral("Cancelar"));
    CmdSalir = boton(Picture1, QStringLiteral("CmdSalir"), "go-previous", QStringLiteral("Volver"));
    ubicar(CmdMostrar, 9900, 15, 390, 330, MueveX);
    ubicar(CmdNoMostrar, 9900, 15, 390, 330, MueveX);
    ubicar(CmdOK, 10320, 15, 390, 330, MueveX);
    ubicar(CmdCancel, 10740, 15, 390, 330, MueveX);
    ubicar(CmdSalir, 11160, 15, 390, 330, MueveX);
}

void FrmAdmCntForm::crearBarras(QWidget* w)
{
    // The two toolbars and the search box sit left to right in a row layout. The final stretch
    // takes any extra width, so the three stay packed at the left edge as the band grows.
    CoolBar1 = new platform::CoolBar(w);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    ubicar(CoolBar1, 0, kTituloAlto, kAncho, kBandaAlto, CreceX);
    auto* fila = new QHBoxLayout(CoolBar1);
    fila->setContentsMargins(2, 0, 2, 0);
    fila->setSpacing(4);

    TBar = new platform::Toolbar(CoolBar1);
    TBar->setObjectName(QStringLiteral("TBar"));
    TBarCons = new platform::Toolbar(CoolBar1);
    TBarCons->setObjectName(QStringLiteral("TBarCons"));
    // The box is editable so a search text can be typed. CmbBusca_KeyDown adds each searched text
    // to its list, and the column-header sort reads its current text.
    CmbBusca = new QComboBox(CoolBar1);
    CmbBusca->setObjectName(QStringLiteral("CmbBusca"));
    CmbBusca->setEditable(true);
    CmbBusca->setToolTip(QStringLiteral("Ingrese el texto a buscar, luego presione <Enter>"));
    CmbBusca->setFixedWidth(platform::tw(2000));
    for (platform::Toolbar* t : {TBar.data(), TBarCons.data()}) {
        t->setContentsMargins(0, 0, 0, 0);
        t->layout()->setSpacing(0);
        fila->addWidget(t);
    }
    fila->addWidget(CmbBusca);
    fila->addStretch(1);
}

void FrmAdmCntForm::crearColumnaModulos(QWidget* w)
{
    PicToolBar = new QWidget(w);
    PicToolBar->setObjectName(QStringLiteral("PicToolBar"));
    pintar(PicToolBar, QColor(224, 224, 240), kAzulOscuro);
    // This is the same height the contacts grid uses, so the module column and the grid end
    // together, 30 above the side panel.
    const int alto = kAuxArriba - 30 - kArriba;
    ubicar(PicToolBar, 0, kArriba, kModulosAncho, alto, CreceY);

    rotulo(PicToolBar, QStringLiteral("Vinculado a:"), 60, 45, 1830);
    // The label is bound to AGE_VINCULO in enlazarCampos. Mouse tracking lets it receive move
    // events with no button pressed, and these go through the form's event filter.
    LblIdentV = new QLabel(PicToolBar);
    LblIdentV->setObjectName(QStringLiteral("LblIdentV"));
    LblIdentV->setAlignment(Qt::AlignCenter);
    LblIdentV->setFrameShape(QFrame::Box);
    LblIdentV->setMouseTracking(true);
    pintar(LblIdentV, QColor(0xE0, 0xE0, 0xE0), kAzulOscuro);
    ubicar(LblIdentV, 60, 300, 1830, 285);

    // TBarMod_ButtonClick maps this bar's buttons 1 to 4 to the four modules it opens.
    TBarMod = new platform::Toolbar(PicToolBar);
    TBarMod->setObjectName(QStringLiteral("TBarMod"));
    TBarMod->setOrientation(Qt::Vertical);
    ubicar(TBarMod, 30, 660, kModulosAncho - 60, 1860);

    ImgIcono = new platform::PictureBox(PicToolBar);
    ImgIcono->setObjectName(QStringLiteral("ImgIcono"));
    ImgIcono->setPicture(QIcon::fromTheme(QStringLiteral("x-office-address-book")).pixmap(32, 32));
    ImgIcono->setAlignment(Qt::AlignCenter);
    // Centred across the column: the left edge is (kModulosAncho - 480) / 2. The top is alto -
    // 540, which leaves 60 below the 480-high icon as the column grows downward.
    ubicar(ImgIcono, (kModulosAncho - 480) / 2, alto - 540, 480, 480, MueveY);
}

void FrmAdmCntForm::crearGrillaContactos(QWidget* w)
{
    // This is the hidden data control behind DBGrid0 and behind every field bound in
    // enlazarCampos. The searches, the header sort and RestaurarContactos all change its record
    // source.
    DtAgenda = new platform::DataControl(w);
    DtAgenda->setObjectName(QStringLiteral("DtAgenda"));
    DtAgenda->hide();

    // Behind the grid: it shows while the grid is hidden for an export.
    Label39 = new QLabel(QStringLiteral("Generando La Planilla Excel; Por favor espere...."), w);
    Label39->setObjectName(QStringLiteral("Label39"));
    Label39->setAlignment(Qt::AlignCenter);
    ubicar(Label39, kModulosAncho + 30, kArriba, kIzqAncho - kModulosAncho - 30, kAuxArriba - 30 - kArriba,
           CreceX | CreceY);

    // The grid is created after Label39 in the same rectangle, so it stacks above it and hides it
    // until the grid itself is hidden.
    DBGrid0 = grillaDeLectura(w, "DBGrid0", DtAgenda);
    // Column 0 must stay the surname, because DBGrid0_HeadClick always uses it as the second sort
    // key after the column that was clicked.
    DBGrid0->addColumn(columna("Apellido/R.Social", "AGE_APELLIDO", 1900));
    DBGrid0->addColumn(columna("Nombre/Rubro/CUIT", "AGE_NOMBRE", 2000));
    DBGrid0->addColumn(columna("Telefono", "AGE_TELEF_PART", 1500));
    DBGrid0->addColumn(columna("Ext.", "AGE_EXTEN_PART", 500));
    DBGrid0->addColumn(columna("Celular", "AGE_CELU_PART", 1500));
    DBGrid0->addColumn(columna("e-mail", "AGE_EMAIL_PART", 2200));
    DBGrid0->addColumn(columna("Empresa/Contacto", "AGE_EMPRESA", 1900));
    DBGrid0->addColumn(columna("Telefono", "AGE_TELEF_EMPR", 1500));
    DBGrid0->addColumn(columna("Ext.", "AGE_EXTEN_EMPR", 500));
    ubicar(DBGrid0, kModulosAncho + 30, kArriba, kIzqAncho - kModulosAncho - 30, kAuxArriba - 30 - kArriba,
           CreceX | CreceY);
}

// ---- the side panel: calendar, photo and notes ---------------------------------------

void FrmAdmCntForm::crearPanelAuxiliar(QWidget* w)
{
    FrameInfoAux = new QFrame(w);
    FrameInfoAux->setObjectName(QStringLiteral("FrameInfoAux"));
    FrameInfoAux->setFrameShape(QFrame::StyledPanel);
    ubicar(FrameInfoAux, 0, kAuxArriba, kAuxAncho, kAuxAlto, MueveY);

    // The height is kAuxAlto - 60, which leaves 30 above and 30 below inside the frame.
    Calendar1 = new platform::MonthView(FrameInfoAux);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    ubicar(Calendar1, 30, 30, 3240, kAuxAlto - 60);

    LblAnotaciones = rotulo(FrameInfoAux, QStringLiteral("Anotaciones"), 3330, 45, 1110);
    CmdSelImg = boton(FrameInfoAux, QStringLiteral("CmdSelImg"), "insert-image", QStringLiteral("Seleccionar Foto"));
    CmdElimImg = boton(FrameInfoAux, QStringLiteral("CmdElimImg"), "edit-delete", QStringLiteral("Eliminar Foto"));
    CmdUnDo = boton(FrameInfoAux, QStringLiteral("CmdUnDo"), "edit-undo", QStringLiteral("Deshacer"));
    CmdMostrarFoto = boton(FrameInfoAux, QStringLiteral("CmdMostrarFoto"), "image-x-generic", QStringLiteral("Mostrar Foto"));
    CmdOcultarFoto = boton(FrameInfoAux, QStringLiteral("CmdOcultarFoto"), "document-edit", QStringLiteral("Ocultar Foto"));
    // The buttons are 270 wide and 270 apart, so they touch: 4470 to 5550. Mostrar and Ocultar
    // Foto share the last spot at 5280.
    ubicar(CmdSelImg, 4470, 30, 270, 270);
    ubicar(CmdElimImg, 4740, 30, 270, 270);
    ubicar(CmdUnDo, 5010, 30, 270, 270);
    ubicar(CmdMostrarFoto, 5280, 30, 270, 270);
    ubicar(CmdOcultarFoto, 5280, 30, 270, 270);

    // The photo and the notes below take the same rectangle, 3330 to 5550 across, so they overlap.
    // Its right edge meets the right edge of the button row.
    ImgCnt = new platform::PictureBox(FrameInfoAux);
    ImgCnt->setObjectName(QStringLiteral("ImgCnt"));
    ImgCnt->setToolTip(QStringLiteral("Foto del Contacto"));
    ImgCnt->setStretch(true);
    ImgCnt->setFrameShape(QFrame::StyledPanel);
    ubicar(ImgCnt, 3330, 345, 2220, 1710);
    TxtNotas0 = new QTextEdit(FrameInfoAux);
    // The name uses the indexed "Name(n)" form that the by-name lookups in enlazarCampos also use.
    // TxtNotas0 and TxtNotas1 are both bound to AGE_NOTAS.
    TxtNotas0->setObjectName(QStringLiteral("TxtNotas(0)"));
    // Only plain text is accepted, so pasted formatting never reaches the notes field.
    TxtNotas0->setAcceptRichText(false);
    TxtNotas0->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ubicar(TxtNotas0, 3330, 345, 2220, 1710);

    LblUltActTitulo = rotulo(FrameInfoAux, QStringLiteral(" Ult.Actual.:"), 3330, 2115, 990);
    // The value starts at 4320, which is 3330 plus the caption's 990 width. Its 1230 width ends at
    // 5550, level with the photo.
    LblUltAct = campo(FrameInfoAux, "LblUltAct", 4320, 2115, 1230);
    // The hidden box carries the photo path, since it is bound to AGE_PATH. Each change to its
    // text, including one caused by moving to another record, runs TxtImgPath_Change.
    TxtImgPath = new QLineEdit(FrameInfoAux);
    TxtImgPath->setObjectName(QStringLiteral("TxtImgPath"));
    TxtImgPath->hide();
}

// ---- today's activities and due items -------------------------------------------------

void FrmAdmCntForm::crearPanelDelDia(QWidget* w)
{
    FrameGriAux = new QFrame(w);
    FrameGriAux->setObjectName(QStringLiteral("FrameGriAux"));
    FrameGriAux->setFrameShape(QFrame::StyledPanel);
    // The panel begins 30 to the right of the side panel and reaches kIzqAncho, so its width is
    // what remains of the left part of the form.
    ubicar(FrameGriAux, kAuxAncho + 30, kAuxArriba, kIzqAncho - kAuxAncho - 30, kAuxAlto, CreceX | MueveY);

    // These two hidden data controls feed DBGrid1 and DBGrid2 in the same way DtAgenda feeds the
    // contacts grid.
    DtActividad = new platform::DataControl(FrameGriAux);
    DtActividad->setObjectName(QStringLiteral("DtActividad"));
    DtActividad->hide();
    DtAdmin = new platform::DataControl(FrameGriAux);
    DtAdmin->setObjectName(QStringLiteral("DtAdmin"));
    DtAdmin->hide();

    const QString pegar = QStringLiteral("<Btn.Der.> Pegar Recordatorio.");
    DBGrid1 = grillaDeLectura(FrameGriAux, "DBGrid1", DtActividad);
    DBGrid1->addColumn(columna("Hora", "ACT_HORAD", 900));
    DBGrid1->addColumn(columna("Actividad", "ACT_ACTIVIDAD", 2400));
    DBGrid1->addColumn(columna("OK", "ACT_NOAVISAR", 450, "Yes/No"));
    DBGrid1->addColumn(columna("! Prior", "ACT_PRIOR", 900));
    DBGrid1->setToolTip(pegar);
    DBGrid2 = grillaDeLectura(FrameGriAux, "DBGrid2", DtAdmin);
    DBGrid2->addColumn(columna("Empresa", "DADM_EMPRESA", 2200));
    DBGrid2->addColumn(columna("TM", "DADM_TIPOMOV", 400));
    DBGrid2->addColumn(columna("TD", "DADM_TIPDOC", 500));
    // The total is shown with the "Standard" number format, and the column's Text comes from
    // TextoImporteNoGuardado.
    platform::DBGridColumn importe = columna("Imp.Total", "DADM_IMPAPAG", 1100, "Standard");
    importe.Text = TextoImporteNoGuardado;
    DBGrid2->addColumn(importe);
    DBGrid2->addColumn(columna("Mrc.", "DADM_MARCA", 500));
    DBGrid2->setToolTip(pegar);
    // Both grids are put into the same layout cell below. DBGrid2 starts hidden, so the day's
    // activities show first and CmdSwap's button is the way to the other grid.
    DBGrid2->hide();
    // A panel narrower than the day's longest text scrolls sideways by the
    // pixel, so that the end of every text can be brought into view.
    for (platform::DBGrid* grilla : {DBGrid1.data(), DBGrid2.data()})
        grilla->view()->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Each day's rows bring their own longest texts.
    for (platform::DataControl* dato : {DtActividad.data(), DtAdmin.data()})
        connect(dato, &platform::DataControl::recordsetChanged, this, [this] { ajustarColumnasDelDia(); });

    CmdSwap = boton(FrameGriAux, QStringLiteral("CmdSwap"), "view-refresh",
                    QStringLiteral("Alternar entre actividades y Vencimientos del dia"));
    // A fixed size keeps the layout from stretching the button. Column 1's stretch of 1 gives the
    // whole remaining width to the grids.
    CmdSwap->setFixedSize(platform::twSize(330, 330));
    // Unlike the rest of the form, this panel places its children with a layout, so the grids
    // follow the panel's size as it changes.
    auto* rejilla = new QGridLayout(FrameGriAux);
    rejilla->setContentsMargins(2, 2, 2, 2);
    rejilla->setSpacing(2);
    rejilla->addWidget(CmdSwap, 0, 0, Qt::AlignTop);
    rejilla->addWidget(DBGrid1, 0, 1);
    rejilla->addWidget(DBGrid2, 0, 1);
    rejilla->setColumnStretch(1, 1);
}

// ---- navigation band and status bar -------------------------------------------------

void FrmAdmCntForm::crearBase(QWidget* w)
{
    FrameBase = new QFrame(w);
    FrameBase->setObjectName(QStringLiteral("FrameBase"));
    FrameBase->setFrameShape(QFrame::StyledPanel);
    ubicar(FrameBase, 0, kBaseArriba, kIzqAncho, kBaseAlto, CreceX | MueveY);

    CmdPri = boton(FrameBase, QStringLiteral("CmdPri"), "go-first", QStringLiteral("Ir al Primero"));
    CmdAnt = boton(FrameBase, QStringLiteral("CmdAnt"), "go-previous", QStringLiteral("Ir al Anterior"));
    CmdSig = boton(FrameBase, QStringLiteral("CmdSig"), "go-next", QStringLiteral("Ir al Siguiente"));
    CmdUlti = boton(FrameBase, QStringLiteral("CmdUlti"), "go-last", QStringLiteral("Ir al Ultimo"));
    // The four buttons land at 60, 390, 720 and 1050 and end at 1380. That leaves 90 before the
    // position label at 1470.
    int x = 60;
    for (QPushButton* b : {CmdPri.data(), CmdAnt.data(), CmdSig.data(), CmdUlti.data()}) {
        ubicar(b, x, 45, 330, 300);
        x += 330;
    }
    // Room for the widest position, "<99999> de <99999> (100%)".
    LblInforeg = campo(FrameBase, "LblInforeg", 1470, 75, 2940);
    // The progress bar starts at 4440, which is the label's end of 1470 + 2940 plus a 30 gap.
    PBInfoReg = new platform::ProgressBar(FrameBase);
    PBInfoReg->setObjectName(QStringLiteral("PBInfoReg"));
    PBInfoReg->setTextVisible(false);
    ubicar(PBInfoReg, 4440, 105, 1350, 180);

    // This is a second row: it starts at 390, below the navigation row that ends at 45 + 300 =
    // 345.
    TBarAcc = new platform::Toolbar(FrameBase);
    TBarAcc->setObjectName(QStringLiteral("TBarAcc"));
    TBarAcc->setContentsMargins(0, 0, 0, 0);
    ubicar(TBarAcc, 30, 390, kIzqAncho - 60, 360);

    Image1 = new platform::PictureBox(w);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();

    StBar = new platform::StatusBar(w);
    StBar->setObjectName(QStringLiteral("StBar"));
    StBar->setSizeGripEnabled(false);
    // The status bar gets a single panel.
    StBar->AddPanel(QString(), 0, true);
    ubicar(StBar, 0, kAlto - kEstadoAlto, kAncho, kEstadoAlto, CreceX | MueveY);
}

// ---- bindings and events ------------------------------------------------------------

void FrmAdmCntForm::enlazarCampos()
{
    // A field can go to more than one control. AGE_IDENT feeds both TxtIdent and LblIdent,
    // AGE_NOTAS both note boxes, and the mail and print checks each feed two check boxes.
    // LblIdent's text is the identifier that the linked-records commands send.
    const std::pair<QWidget*, const char*> fijos[] = {
        {TxtIdent, "AGE_IDENT"},       {TxtApellido, "AGE_APELLIDO"}, {TxtNombre, "AGE_NOMBRE"},
        {ChkMail, "AGE_CHKMAIL"},      {ChkSelImp, "AGE_SELIMP"},     {TxtNotas0, "AGE_NOTAS"},
        {TxtNotas1, "AGE_NOTAS"},      {TxtImgPath, "AGE_PATH"},      {LblIdentV, "AGE_VINCULO"},
        {LblIdent, "AGE_IDENT"},       {LblApellido, "AGE_APELLIDO"}, {LblNombre, "AGE_NOMBRE"},
        {LblFecAlta, "AGE_FECALT"},    {LblFecMod, "AGE_FECMOD"},     {Check1, "AGE_CHKMAIL"},
        {Check2, "AGE_SELIMP"},
    };
    for (const auto& [control, field] : fijos)
        DtAgenda->bind(control, QString::fromLatin1(field));
    // The boxes and labels named after the fields they show.
    const std::pair<const char*, const char*> porNombre[] = {
        {"TxtCalle(0)", "AGE_CALLE"},        {"TxtAltura(0)", "AGE_ALTURA"},       {"TxtPiso(0)", "AGE_PISO"},
        {"TxtDpto(0)", "AGE_DPTO"},          {"TxtCodPos(0)", "AGE_CODPOS"},       {"CmbPartido(0)", "AGE_LOCALI"},
        {"CmbProv(0)", "AGE_PROV"},          {"CmbPais(0)", "AGE_PAIS"},           {"TxtTelef(0)", "AGE_TELEF_PART"},
        {"TxtTelef(3)", "AGE_TELEF0_PART"},  {"TxtExtens(0)", "AGE_EXTEN_PART"},   {"TxtCelu", "AGE_CELU_PART"},
        {"TxtEmail(0)", "AGE_EMAIL_PART"},   {"TxtWeb(0)", "AGE_WWW_PART"},        {"TxtEmpresa", "AGE_EMPRESA"},
        {"TxtCalle(1)", "AGE_CALLE_EMPR"},   {"TxtAltura(1)", "AGE_ALTURA_EMPR"},  {"TxtPiso(1)", "AGE_PISO_EMPR"},
        {"TxtDpto(1)", "AGE_DPTO_EMPR"},     {"TxtCodPos(1)", "AGE_CODPOS_EMPR"},  {"CmbPartido(1)", "AGE_LOCALI_EMPR"},
        {"CmbProv(1)", "AGE_PROV_EMPR"},     {"CmbPais(1)", "AGE_PAIS_EMPR"},      {"TxtTelef(1)", "AGE_TELEF_EMPR"},
        {"TxtTelef(2)", "AGE_TELEF0_EMPR"},  {"TxtExtens(1)", "AGE_EXTEN_EMPR"},   {"TxtFax", "AGE_FAX_EMPR"},
        {"TxtEmail(1)", "AGE_EMAIL_EMPR"},   {"TxtWeb(1)", "AGE_WWW_EMPR"},
        {"Label4", "AGE_CALLE"},             {"Label42", "AGE_ALTURA"},            {"Label43", "AGE_PISO"},
        {"Label44", "AGE_DPTO"},             {"Label33", "AGE_CODPOS"},            {"Label21", "AGE_LOCALI"},
        {"Label22", "AGE_PROV"},             {"Label32", "AGE_PAIS"},              {"Label23", "AGE_TELEF_PART"},
        {"LblExt(0)", "AGE_EXTEN_PART"},     {"Label36", "AGE_TELEF0_PART"},       {"Label24", "AGE_CELU_PART"},
        {"Label25", "AGE_EMAIL_PART"},       {"Label26", "AGE_WWW_PART"},          {"Label27", "AGE_EMPRESA"},
        {"Label54", "AGE_CALLE_EMPR"},       {"Label55", "AGE_ALTURA_EMPR"},       {"Label56", "AGE_PISO_EMPR"},
        {"Label57", "AGE_DPTO_EMPR"},        {"Label51", "AGE_CODPOS_EMPR"},       {"Label53", "AGE_LOCALI_EMPR"},
        {"Label52", "AGE_PROV_EMPR"},        {"Label58", "AGE_PAIS_EMPR"},         {"Label28", "AGE_TELEF_EMPR"},
        {"LblExt(1)", "AGE_EXTEN_EMPR"},     {"Label37", "AGE_TELEF0_EMPR"},       {"Label29", "AGE_FAX_EMPR"},
        {"Label30", "AGE_EMAIL_EMPR"},       {"Label31", "AGE_WWW_EMPR"},          {"Label1", "AGE_CUMPLE"},
    };
    // Each name is looked up when this runs. A name that matches no control is skipped without any
    // message, so a misspelt name leaves its field unshown.
    for (const auto& [nombre, field] : porNombre)
        if (auto* control = qobject_cast<QWidget*>(platform::findControl(*this, QString::fromLatin1(nombre))))
            DtAgenda->bind(control, QString::fromLatin1(field));
}

void FrmAdmCntForm::conectarEventos()
{
    // DtAgenda_Reposition runs on each move to another record, including the moves the navigation
    // buttons and the searches cause.
    connect(DtAgenda, &platform::DataControl::Reposition, this, [this] { DtAgenda_Reposition(); });
    // The control's own error text is dropped. The message names the contact shown in the surname
    // and name boxes instead.
    connect(DtAgenda, &platform::DataControl::Error, this,
            [this](int numero, const QString&) { MostrarErrorBase(qint16(numero), apellidoNombre()); });

    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { Unload(); });
    connect(CmdMostrar, &QPushButton::clicked, this, [this] { CmdMostrar_Click(); });
    connect(CmdNoMostrar, &QPushButton::clicked, this, [this] { CmdNoMostrar_Click(); });
    connect(CmdMostrarFoto, &QPushButton::clicked, this, [this] { CmdMostrarFoto_Click(); });
    connect(CmdOcultarFoto, &QPushButton::clicked, this, [this] { CmdOcultarFoto_Click(); });
    connect(CmdSwap, &QPushButton::clicked, this, [this] { CmdSwap_Click(); });
    connect(TabStrpDatos, &platform::TabStrip::Click, this, [this] { TabStrpDatos_Click(); });
    connect(TxtImgPath, &QLineEdit::textChanged, this, [this] { TxtImgPath_Change(); });

    // The Home and End keys in the contacts grid press CmdPri and CmdUlti, so those keys take the
    // same path as these buttons.
    connect(CmdPri, &QPushButton::clicked, this, [this] { IrPrimero(*this, DtAgenda->Recordset()); });
    connect(CmdAnt, &QPushButton::clicked, this, [this] { IrAnterior(*this, DtAgenda->Recordset()); });
    connect(CmdSig, &QPushButton::clicked, this, [this] { IrSiguiente(*this, DtAgenda->Recordset()); });
    connect(CmdUlti, &QPushButton::clicked, this, [this] { IrUltimo(*this, DtAgenda->Recordset()); });

    // A click on any toolbar first empties the status text.
    for (platform::Toolbar* t : {TBar.data(), TBarCons.data(), TBarMod.data(), TBarAcc.data()})
        connect(t, &platform::Toolbar::ButtonClick, this, [this] { MostrarEstado(QString()); });
    connect(TBar, &platform::Toolbar::ButtonClick, this, [this](int i) { TBar_ButtonClick(i); });
    connect(TBarMod, &platform::Toolbar::ButtonClick, this, [this](int i) { TBarMod_ButtonClick(i); });

    // Enter saves and Esc gives up a contact being typed (both buttons are
    // off while browsing).
    setDefaultButton(CmdOK);
    setCancelButton(CmdCancel);

    // Events of the window, PicDatos, the two labels and the index letters go to this form's
    // eventFilter before they reach their targets.
    windowIfLoaded()->installEventFilter(this);
    PicDatos->installEventFilter(this);
    LblIdentV->installEventFilter(this);
    LblAplica->installEventFilter(this);
    for (QLabel* letra : LblIndice)
        letra->installEventFilter(this);
    // This has to come last. conectarBusqueda connects the grids, the calendar and the search box
    // made above, and it wires only the PicVinculaciones buttons that exist when it runs.
    conectarBusqueda();
    conectarAcciones();
}
