// The controls of the administration form, one function a region, placed in
// twips at the design size 11700 x 7395; TamañoForm moves them from there.
#include "administration/FrmAdmAdm.h"
#include "administration/admin_layout.h"
#include "administration/caja_importe.h"

#include "platform/forms/control_keys.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classickeys.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/fitting_line_edit.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModProced.h"
#include "shared/importe_guardado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using admin_layout::colocar;

namespace {

const QColor kGrisClaro(224, 224, 224);
const QColor kCianOscuro(0, 128, 128);

// Makes a label on the given parent and places it through colocar in design twips under the given
// object name; the height defaults to 255 twips, the single-line height most captions of the form
// use.
QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto, int l, int t, int w, int h = 255)
{
    auto* e = new QLabel(texto, padre);
    colocar(e, nombre, l, t, w, h);
    return e;
}

// An editable combo never adds its typed text to the list on Enter (NoInsert), so the list holds
// only what code adds: CmbBusca_KeyDown appends each search itself, and CmbFOPA, CmbBanco and
// CmbEmpresa take their entries from the code that fills them. Every combo is 315 twips high.
QComboBox* combo(QWidget* padre, const char* nombre, bool libre, int l, int t, int w, const QString& ayuda)
{
    auto* c = new QComboBox(padre);
    c->setEditable(libre);
    if (libre)
        c->setInsertPolicy(QComboBox::NoInsert);
    c->setToolTip(ayuda);
    colocar(c, nombre, l, t, w, 315);
    return c;
}

// A plain line edit at the fixed field height of 315 twips, with its help text as the tool tip.
QLineEdit* caja(QWidget* padre, const char* nombre, int l, int t, int w, const QString& ayuda)
{
    auto* e = new QLineEdit(padre);
    e->setToolTip(ayuda);
    colocar(e, nombre, l, t, w, 315);
    return e;
}

// A date picker at the same 315-twip field height as the boxes and combos, so a row of fields
// lines up.
platform::DatePicker* fecha(QWidget* padre, const char* nombre, int l, int t, int w, const QString& ayuda)
{
    auto* d = new platform::DatePicker(padre);
    d->setToolTip(ayuda);
    colocar(d, nombre, l, t, w, 315);
    return d;
}

// A button showing a picture, its caption as the tool tip: the buttons of
// the title strip and of the bottom strip are too small for a word.
QPushButton* botonImagen(QWidget* padre, const char* nombre, const QString& icono, const QString& ayuda, int l, int t,
                         int w, int h)
{
    // The picture is looked up by theme name, which works because createControls calls
    // ImageList::ensureIconTheme before any region is built.
    auto* b = new QPushButton(padre);
    b->setIcon(QIcon::fromTheme(icono));
    b->setToolTip(ayuda);
    // With no text of its own, the caption also serves as the accessible name, so the button still
    // has a readable name.
    b->setAccessibleName(ayuda);
    // With autoDefault off, a focused picture button does not take Enter for itself; Enter stays
    // with the default button set in crearBarraSuperior.
    b->setAutoDefault(false);
    colocar(b, nombre, l, t, w, h);
    return b;
}

// A toolbar placed in design twips; its buttons are added by whoever owns the bar (TBarTablas
// here, the others in armarBarras).
platform::Toolbar* barra(QWidget* padre, const char* nombre, int l, int t, int w, int h)
{
    auto* tb = new platform::Toolbar(padre);
    colocar(tb, nombre, l, t, w, h);
    return tb;
}

// A bar in a narrow column: small pictures, no padding around the buttons.
void compacta(platform::Toolbar* tb)
{
    tb->setIconSize(QSize(16, 16));
    tb->setMovable(false);
    tb->setContentsMargins(0, 0, 0, 0);
    // The layout is checked before use because a toolbar may have none. Zeroing its margins and
    // spacing, as well as the widget's, is what lets a 1370-twip column hold the bar.
    if (tb->layout()) {
        tb->layout()->setContentsMargins(0, 0, 0, 0);
        tb->layout()->setSpacing(0);
    }
    tb->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: 0px; } "
                                     "QToolButton { padding: 0px; margin: 0px; font-size: 7pt; }"));
}

// Money boxes: centred, white on dark cyan.
void comoImporte(QLineEdit* e)
{
    // Both amount boxes, TxtImpoaPagar and TxtImpoCanc, get this look; TxtSaldo does not, and
    // colorearSaldo styles it instead.
    e->setAlignment(Qt::AlignCenter);
    e->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: rgb(0, 128, 128); }"));
    MostrarImporteDesdeElPrincipio(e);
}

} // namespace

void FrmAdmAdmForm::createControls(QWidget* w)
{
    // The caption is set first; the regions are then built top to bottom, and the events are wired
    // only after every region exists, because conectarEventos reaches controls from all of them
    // (DTAdmin from crearGrilla, ImgLogo from crearBarraInferior).
    setCaption(QStringLiteral("Administracion de Ingresos y Egresos."));
    // Must run before the first QIcon::fromTheme below; botonImagen, ImgListTablas and the picture
    // boxes all look their pictures up by theme name.
    platform::ImageList::ensureIconTheme();
    platform::fillBackground(w, Qt::white);
    // The form was drawn for a small face; its captions fit no larger one.
    QFont letra = w->font();
    letra.setPointSizeF(8);
    // Set on the window before any child exists, so every control inherits 8 points unless it sets
    // its own font, as Frame1 and LblModulo do.
    w->setFont(letra);
    crearBarraSuperior(w);
    crearColumnaIzquierda(w);
    crearPanelMovimiento(w);
    crearGrilla(w);
    crearBarraInferior(w);
    crearOcultos(w);
    conectarEventos();
    conectarCampos();
}

void FrmAdmAdmForm::crearBarraSuperior(QWidget* w)
{
    // The three bands sit side by side, each as wide as its buttons.
    CoolBar1 = new platform::CoolBar(w);
    // Spans the whole design width, 11700 twips, at the top of the window.
    colocar(CoolBar1, "CoolBar1", 0, 0, 11700, 390);
    // Once the layout manages the bands, their colocar positions are only initial values: it sets
    // each band's x, and the 60-twip spacing becomes pixels through tw.
    auto* bandas = new QHBoxLayout(CoolBar1);
    bandas->setContentsMargins(0, 0, 0, 0);
    bandas->setSpacing(platform::tw(60));
    TBar = barra(CoolBar1, "TBar", 0, 0, 4305, 390);
    CmbBusca = combo(CoolBar1, "CmbBusca", true, 4350, 30, 2490,
                     QStringLiteral("Ingrese el texto a buscar, luego presione <Enter>"));
    // The search box is fixed at its design width, 2490 twips, so the layout neither squeezes it
    // nor stretches it.
    CmbBusca->setFixedWidth(platform::tw(2490));
    TBarCons = barra(CoolBar1, "TBarCons", 6885, 0, 3405, 390);
    bandas->addWidget(TBar);
    bandas->addWidget(CmbBusca);
    bandas->addWidget(TBarCons);
    // The trailing stretch takes the slack, so TBar, CmbBusca and TBarCons stay packed at the left
    // at their natural widths.
    bandas->addStretch(1);

    Picture1 = new platform::PictureBox(w);
    colocar(Picture1, "Picture1", 0, 390, 11700, 375);
    // The title strip sits just under the bands, at y 390, with a navy fill behind the module name
    // and the white and yellow labels.
    platform::fillBackground(Picture1, QColor(0, 0, 128));
    LblModulo = etiqueta(Picture1, "LblModulo", QStringLiteral("ADMINISTRACION"), 360, 30, 3255, 300);
    QFont grande = LblModulo->font();
    grande.setBold(true);
    grande.setPointSizeF(12);
    LblModulo->setFont(grande);
    LblModulo->setStyleSheet(QStringLiteral("color: white;"));
    // Starts empty and is filled elsewhere; its text is quoted in the status messages, such as
    // "Buscando Movimientos de Administracion desde " followed by this text.
    LblAplica = etiqueta(Picture1, "LblAplica", QString(), 3720, 30, 6375, 315);
    QFont subrayada = LblAplica->font();
    subrayada.setUnderline(true);
    subrayada.setBold(true);
    LblAplica->setFont(subrayada);
    LblAplica->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblAplica->setStyleSheet(QStringLiteral("color: yellow;"));
    LblAplica->setToolTip(QStringLiteral("Ir a Contactos <Ctrl+F1>"));
    // The label is a link: the pointer says so while it is over it.
    LblAplica->setCursor(Qt::PointingHandCursor);
    // OK, Cancel and Back sit at the right end of the title strip, at x 10200, 10680 and 11160,
    // each 495 twips wide.
    CmdOK = botonImagen(Picture1, "CmdOK", QStringLiteral("dialog-ok-apply"), QStringLiteral("Aceptar"), 10200, 0, 495,
                        390);
    CmdCancel = botonImagen(Picture1, "CmdCancel", QStringLiteral("dialog-cancel"), QStringLiteral("Cancelar"), 10680,
                            0, 495, 390);
    CmdSalir = botonImagen(Picture1, "CmdSalir", QStringLiteral("go-previous"), QStringLiteral("Volver"), 11160, 0,
                           495, 390);
    // Enter goes to OK and Esc to Cancel for the form, except in the search box, whose key hook in
    // conectarCampos claims both keys first.
    setDefaultButton(CmdOK);
    setCancelButton(CmdCancel);
}

void FrmAdmAdmForm::crearColumnaIzquierda(QWidget* w)
{
    PicToolBar = new platform::PictureBox(w);
    // The left column starts under the title strip, at y 780, and is 1370 twips wide, the x at
    // which Frame1 starts.
    colocar(PicToolBar, "PicToolBar", 0, 780, 1370, 4155);
    platform::fillBackground(PicToolBar, kGrisClaro);
    // Shows the linked contact's identifier; completarNuevo writes LK_Contacto trimmed and
    // upper-cased into it, and Agregar copies the current row's value.
    LblIdCnt = etiqueta(PicToolBar, "LblIdCnt", QString(), 0, 0, 1320, 255);
    QFont negrita = LblIdCnt->font();
    negrita.setBold(true);
    LblIdCnt->setFont(negrita);
    LblIdCnt->setAlignment(Qt::AlignCenter);
    // Auto-fill is on, so a background colour set on the label's palette paints behind the text.
    LblIdCnt->setAutoFillBackground(true);
    TBarMod = barra(PicToolBar, "TBarMod", 0, 280, 1370, 1800);
    TBarMod->setOrientation(Qt::Vertical);
    compacta(TBarMod);

    Picture3 = new platform::PictureBox(w);
    colocar(Picture3, "Picture3", 0, 4920, 1370, 1600);
    platform::fillBackground(Picture3, kGrisClaro);
    Label14 = etiqueta(Picture3, "Label14", QStringLiteral("TABLAS"), 120, 0, 1095, 240);
    Label14->setAlignment(Qt::AlignCenter);
    QFont tablas = Label14->font();
    tablas.setBold(true);
    Label14->setFont(tablas);
    // Four buttons one under the other: the column is too narrow for a row.
    TBarTablas = barra(Picture3, "TBarTablas", 120, 240, 420, 1320);
    TBarTablas->setOrientation(Qt::Vertical);
    // The four pictures of the tables bar, 16 pixels each, in the order the buttons below name
    // them by position, 1 to 4.
    ImgListTablas = new platform::ImageList(w, 16);
    ImgListTablas->Add(QStringLiteral("x-office-address-book"), QStringLiteral("E"));
    ImgListTablas->Add(QStringLiteral("wallet-open"), QStringLiteral("F"));
    ImgListTablas->Add(QStringLiteral("document-properties"), QStringLiteral("D"));
    ImgListTablas->Add(QStringLiteral("applications-office"), QStringLiteral("B"));
    // The image list is set on the bar before the buttons are added, because each AddButton names
    // its picture by its position in the list.
    TBarTablas->setImageList(ImgListTablas);
    compacta(TBarTablas);
    // The first button is added with no help text; the next three are given theirs.
    TBarTablas->AddButton(platform::tbrDefault, 1);
    TBarTablas->AddButton(platform::tbrDefault, 2, QString(), QStringLiteral("Formas/instrumentos de Pago/Cobro"));
    TBarTablas->AddButton(platform::tbrDefault, 3, QString(), QStringLiteral("Tipos de Documentos"));
    TBarTablas->AddButton(platform::tbrDefault, 4, QString(), QStringLiteral("Bancos"));
    ImgIcono = new platform::PictureBox(Picture3);
    colocar(ImgIcono, "ImgIcono", 720, 600, 480, 480);
    ImgIcono->setPicture(QIcon::fromTheme(QStringLiteral("wallet-open")).pixmap(32, 32));
}

void FrmAdmAdmForm::crearPanelMovimiento(QWidget* w)
{
    // The movement panel is 10305 x 1860 twips, at the right of the left column and under the
    // title strip.
    Frame1 = new QFrame(w);
    colocar(Frame1, "Frame1", 1370, 780, 10305, 1860);
    Frame1->setFrameShape(QFrame::NoFrame);
    QFont campos = Frame1->font();
    campos.setPointSizeF(7.5);
    // The fields inside the panel inherit this 7.5-point font, a step under the window's 8 points.
    Frame1->setFont(campos);
    platform::fillBackground(Frame1, kGrisClaro);
    // Created before the fields, so every field, as a later sibling, is drawn above this picture.
    Image5 = new platform::PictureBox(Frame1);
    colocar(Image5, "Image5", 0, 0, 10305, 1875);
    crearCamposMovimiento();
    // Called after crearCamposMovimiento, so the fields under Frame1 already exist when it reaches
    // them.
    admin_layout::legibleSinHabilitar(Frame1);

    // Parented to the window, not to Frame1, yet placed over the frame's area (x 1440, y 1860);
    // being created after Frame1, it lies above it. A click runs CmdPagar_Click, that is Cancelar,
    // which settles the movement; Crear, Agregar and Cambiar disable it.
    CmdPagar = botonImagen(w, "CmdPagar", QStringLiteral("wallet-open"), QStringLiteral("Cancelar el Movimiento"),
                           1440, 1860, 660, 300);
    CmdPagar->setText(QStringLiteral("$"));

    Label7 = etiqueta(w, "Label7", QStringLiteral("Notas"), 1360, 2760, 735);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtNotas = new QPlainTextEdit(w);
    colocar(TxtNotas, "TxtNotas", 2080, 2630, 9630, 540);
    // The scroll bar shows even when the text fits.
    TxtNotas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void FrmAdmAdmForm::crearCamposMovimiento()
{
    QFrame* f = Frame1;
    Label8 = etiqueta(f, "Label8", QStringLiteral("Tip.Mov."), 120, 120, 660);
    // Not editable: a movement's kind is E or S. Crear picks the first item, E, through
    // primeraEntrada, and Agregar restores the current row's kind.
    CmbTipMov = combo(f, "CmbTipMov", false, 120, 360, 540, QStringLiteral("E:Entrada; S:Salida"));
    CmbTipMov->addItems({QStringLiteral("E"), QStringLiteral("S")});
    Label9 = etiqueta(f, "Label9", QStringLiteral("Empresa "), 800, 120, 3655);
    // Editable, so a company typed freely is kept. completarNuevo writes LK_Empresa here only when
    // its size is greater than 1.
    CmbEmpresa = combo(f, "CmbEmpresa", true, 720, 360, 3735, QStringLiteral("Nombre de Empresa.(Max.50 Caracteres)"));
    CmbEmpresa->setStyleSheet(QStringLiteral("QComboBox { color: white; background: black; }"));
    Label13 = etiqueta(f, "Label13", QStringLiteral("Tipo"), 4560, 120, 660);
    // The fixed kinds F and V; Crear picks F, and Cambiar puts the focus here.
    CmbTipo = combo(f, "CmbTipo", false, 4560, 360, 660, QStringLiteral("F:Fijo; V:Variable"));
    CmbTipo->addItems({QStringLiteral("F"), QStringLiteral("V")});
    Label10 = etiqueta(f, "Label10", QStringLiteral("Tip.Doc/Ope"), 5280, 120, 945);
    // Not editable, so a document type can only be one of the eleven codes below; Crear picks the
    // first, FAC.
    CmbTipDoc = combo(f, "CmbTipDoc", false, 5280, 360, 900,
                      QStringLiteral("Tipo de Documento o Movimiento. (Max.3 caracteres)"));
    for (const char* codigo : {"FAC", "PER", "REC", "RES", "TIK", "CUO", "DEP", "EXT", "CAN", "OTR", "S/D"})
        CmbTipDoc->addItem(QLatin1String(codigo));
    Label11 = etiqueta(f, "Label11", QStringLiteral("Nro.Doc/Concepto/Operac."), 6240, 120, 2580);
    TxtNroDoc = caja(f, "TxtNroDoc", 6240, 360, 2580,
                     QStringLiteral("Nro.de Documento/Concepto u Operacion,(Max.25 Caracteres)"));
    // The limit matches the 25 characters the help text gives.
    TxtNroDoc->setMaxLength(25);
    TxtNroDoc->setAlignment(Qt::AlignCenter);
    Label1 = etiqueta(f, "Label1", QStringLiteral("Fec.Operacion"), 8880, 120, 1335);
    CmbFecDoc = fecha(f, "CmbFecDoc", 8880, 360, 1335, QStringLiteral("Fecha del Documento u Operacion"));

    // Starts empty and is filled by the display code, in a large bold face; the LblMarca and
    // LblFechaHoy labels below are filled the same way.
    LblOperacion = etiqueta(f, "LblOperacion", QString(), 120, 720, 1695, 375);
    QFont operacion = LblOperacion->font();
    operacion.setBold(true);
    operacion.setPointSizeF(11);
    LblOperacion->setFont(operacion);
    LblMarca = etiqueta(f, "LblMarca", QString(), 3840, 720, 600, 375);
    QFont marca = LblMarca->font();
    marca.setBold(true);
    marca.setPointSizeF(14);
    LblMarca->setFont(marca);
    LblMarca->setAlignment(Qt::AlignCenter);
    LblFechaHoy = etiqueta(f, "LblFechaHoy", QString(), 4560, 735, 3015, 315);
    LblFechaHoy->setAlignment(Qt::AlignCenter);
    // The trailing spaces in the caption are part of the label text.
    Label4 = etiqueta(f, "Label4", QStringLiteral("Imp.a Cancelar   "), 7680, 750, 1200);
    TxtImpoaPagar = caja(f, "TxtImpoaPagar", 8880, 720, 1335, QStringLiteral("Imp. a Pagar o Cobrar"));
    comoImporte(TxtImpoaPagar);

    // Beside the movement's kind, which shows large over the same place.
    Label5 = etiqueta(f, "Label5", QStringLiteral("Forma de Pago/Cobro"), 1860, 840, 2595, 240);
    // Editable; Cambiar checks its first three letters, upper-cased, for "CHE" to open the cheque
    // fields, and Cancelar puts "EFECTIVO" here when it is empty.
    CmbFOPA = combo(f, "CmbFOPA", true, 720, 1080, 3735,
                    QStringLiteral("Forma o Instrumento de Pago o Cobro (max.50 caracteres)"));
    Label2 = etiqueta(f, "Label2", QStringLiteral("Fec.Vto."), 4920, 1110, 960);
    // Both Change and Click of this picker run CmbFecVto_Change, as conectarCampos wires them.
    CmbFecVto = fecha(f, "CmbFecVto", 5880, 1080, 1335, QStringLiteral("Fecha de Vencimiento"));
    Label6 = etiqueta(f, "Label6", QStringLiteral("Imp,Cancelado"), 7680, 1110, 1200);
    TxtImpoCanc = caja(f, "TxtImpoCanc", 8880, 1080, 1335, QStringLiteral("Imp.Realmente Pagado o Cobrado"));
    comoImporte(TxtImpoCanc);

    Label15 = etiqueta(f, "Label15", QStringLiteral("Cheque"), 120, 1470, 600);
    // The limit matches the 15 characters the help text gives.
    TxtCheque = caja(f, "TxtCheque", 720, 1440, 1500, QStringLiteral("Nro de Cheque.(Max.15 Caracteres)"));
    TxtCheque->setMaxLength(15);
    Label16 = etiqueta(f, "Label16", QStringLiteral("Bco."), 2280, 1470, 360);
    CmbBanco = combo(f, "CmbBanco", true, 2640, 1440, 1815, QStringLiteral("Nombre del Banco. (Max. 20 caracteres)"));
    // lineEdit exists only on an editable combo, and this combo was made editable (libre true), so
    // the 20-character limit applies to the typed bank name.
    CmbBanco->lineEdit()->setMaxLength(20);
    LblFecCanc = etiqueta(f, "LblFecCanc", QStringLiteral("Fec.Cancel."), 4920, 1470, 960);
    // Hidden or shown with its label by mostrarFechaCancelacion: completarNuevo hides them for a
    // new movement, and Cancelar shows them.
    CmbFecCanc = fecha(f, "CmbFecCanc", 5880, 1440, 1335, QStringLiteral("Fecha de Cancelamiento del Pago o Cobro"));
    Label3 = etiqueta(f, "Label3", QStringLiteral("Diferencia"), 7680, 1470, 1200);
    // The difference of two amounts runs past what one amount's digits
    // need: it shows whole, in smaller letters when it must. It stays a
    // stop of Tab, where Enter after the settled amount saves.
    TxtSaldo = new platform::FittingLineEdit(QString(), f);
    colocar(TxtSaldo, "TxtSaldo", 8880, 1440, 1335, 315);
    // Read-only because mostrarSaldo derives the difference from the two amounts.
    TxtSaldo->setReadOnly(true);
    TxtSaldo->setAlignment(Qt::AlignCenter);
}

void FrmAdmAdmForm::crearGrilla(QWidget* w)
{
    // Created before the grid and placed over the same area, so the grid, created after it, lies
    // above it and covers it.
    Label39 = etiqueta(w, "Label39", QStringLiteral("Generando La Planilla Excel; Por favor espere...."), 1320, 3465,
                       10260, 2505);
    Label39->setAlignment(Qt::AlignCenter);

    // Hidden: it only feeds the grid and the form; its record source is set through cambiarOrigen
    // and the form's data opening.
    DTAdmin = new platform::DataControl(w);
    DTAdmin->setObjectName(QStringLiteral("DTAdmin"));
    DTAdmin->hide();

    DBGrid0 = new platform::DBGrid(w);
    colocar(DBGrid0, "DBGrid0", 1365, 3180, 10320, 3315);
    // The grid is read-only in every way; additions, deletions and changes go through the movement
    // panel and the record commands.
    DBGrid0->setAllowAddNew(false);
    DBGrid0->setAllowDelete(false);
    DBGrid0->setAllowUpdate(false);
    struct Columna {
        const char* titulo;
        const char* campo;
        int ancho;
        const char* formato;
    };
    // Widths are in twips; only the two amount columns carry the "Standard" format.
    const Columna columnas[] = {
        {"Fec.Vto.", "DADM_FECVTO", 1100, ""},
        {"Empresa", "DADM_EMPRESA", 2100, ""},
        {"TM", "DADM_TIPOMOV", 350, ""},
        {"TD", "DADM_TIPDOC", 500, ""},
        {"TP", "DADM_TIPO", 350, ""},
        {"Doc./Cncpto", "DADM_DOCUM", 1400, ""},
        {"Imp.Total", "DADM_IMPAPAG", 1250, "Standard"},
        {"Imp.Canc.", "DADM_IMPPAGADO", 1250, "Standard"},
        {"Mrc.", "DADM_MARCA", 450, ""},
        {"F.de Pago/Cobro", "DADM_FOPA", 1500, ""},
    };
    for (const Columna& c : columnas) {
        platform::DBGridColumn col;
        col.Caption = QLatin1String(c.titulo);
        col.DataField = QLatin1String(c.campo);
        col.Width = c.ancho;
        col.NumberFormat = QLatin1String(c.formato);
        // Only the "Standard" columns, Imp.Total and Imp.Canc., get their cell text from
        // TextoImporteNoGuardado.
        if (col.NumberFormat == QLatin1String("Standard"))
            col.Text = TextoImporteNoGuardado;
        DBGrid0->addColumn(col);
    }
    // The data source is bound last, after all ten columns are defined.
    DBGrid0->setDataSource(DTAdmin);
}

void FrmAdmAdmForm::crearBarraInferior(QWidget* w)
{
    FrameBase = new QFrame(w);
    // The bottom strip spans the design width at y 6500, above the status bar at y 7110.
    colocar(FrameBase, "FrameBase", 0, 6500, 11700, 615);
    FrameBase->setFrameShape(QFrame::StyledPanel);
    CmdPri = botonImagen(FrameBase, "CmdPri", QStringLiteral("go-first"), QStringLiteral("Ir al Primero"), 120, 120,
                         375, 375);
    CmdAnt = botonImagen(FrameBase, "CmdAnt", QStringLiteral("go-previous"), QStringLiteral("Ir al Anterior"), 480,
                         120, 375, 375);
    // The text label and the progress bar share the 3615-twip span between the Previous and Next
    // buttons, the text on top and the bar under it.
    LblInforeg = etiqueta(FrameBase, "LblInforeg", QString(), 840, 100, 3615, 220);
    PBInfoReg = new platform::ProgressBar(FrameBase);
    colocar(PBInfoReg, "PBInfoReg", 840, 320, 3615, 175);
    PBInfoReg->setTextVisible(false);
    CmdSig = botonImagen(FrameBase, "CmdSig", QStringLiteral("go-next"), QStringLiteral("Ir al Siguiente"), 4440, 120,
                         375, 375);
    CmdUlti = botonImagen(FrameBase, "CmdUlti", QStringLiteral("go-last"), QStringLiteral("Ir al Ultimo"), 4800, 120,
                          375, 375);
    ImgLogo = new platform::PictureBox(FrameBase);
    colocar(ImgLogo, "ImgLogo", 5280, 60, 285, 495);
    // The click on the logo comes through the event filter that conectarEventos installs on it.
    ImgLogo->setPicture(QIcon::fromTheme(QStringLiteral("help-about")).pixmap(18, 18));
    ImgLogo->setAlignment(Qt::AlignCenter);
    CoolBar2 = new platform::CoolBar(FrameBase);
    colocar(CoolBar2, "CoolBar2", 5760, 90, 4335, 435);
    TBarAcc = barra(CoolBar2, "TBarAcc", 0, 0, 4335, 435);

    StBar = new platform::StatusBar(w);
    colocar(StBar, "StBar", 0, 7110, 11700, 285);
    // The status bar has a single panel.
    StBar->AddPanel(QString(), 0, true);
    StBar->setSizeGripEnabled(false);
}

void FrmAdmAdmForm::crearOcultos(QWidget* w)
{
    // Never shown: these boxes hold the creation and modification stamps as text. completarNuevo
    // writes the creation date as dd/MM/yyyy and the time as HH:mm:ss. Because they stay hidden,
    // each date and time pair may share a place.
    TxtFecAlta = caja(w, "TxtFecAlta", 10200, 2640, 1350, QString());
    TxtFecMod = caja(w, "TxtFecMod", 10200, 2940, 1350, QString());
    TxtHorAlta = caja(w, "TxtHorAlta", 10200, 2640, 1350, QString());
    TxtHorMod = caja(w, "TxtHorMod", 10200, 2940, 1350, QString());
    for (QLineEdit* e : {TxtFecAlta.data(), TxtFecMod.data(), TxtHorAlta.data(), TxtHorMod.data()}) {
        e->setReadOnly(true);
        e->hide();
    }
    // Hidden like the boxes above: the check box and the LblIDAplicaVin label below hold values
    // for the code, not for the user.
    ChkNoAvisar = new QCheckBox(QStringLiteral("No Mostrar en avisos."), w);
    ChkNoAvisar->setObjectName(QStringLiteral("ChkNoAvisar"));
    ChkNoAvisar->hide();
    // Holds the linked contact's category; completarNuevo sets it from LK_IdAplica, and Agregar
    // copies the current row's value.
    LblIDAplicaVin = new QLabel(w);
    LblIDAplicaVin->setObjectName(QStringLiteral("LblIDAplicaVin"));
    LblIDAplicaVin->hide();
    Image1 = new platform::PictureBox(w);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();
}

// ---- events -----------------------------------------------------------------------

void FrmAdmAdmForm::conectarEventos()
{
    // The top-level window, whose events the form also filters.
    QWidget* w = window();
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
    connect(CmdPagar, &QPushButton::clicked, this, [this] { CmdPagar_Click(); });
    connect(CmdPri, &QPushButton::clicked, this, [this] { CmdPri_Click(); });
    connect(CmdAnt, &QPushButton::clicked, this, [this] { CmdAnt_Click(); });
    connect(CmdSig, &QPushButton::clicked, this, [this] { CmdSig_Click(); });
    connect(CmdUlti, &QPushButton::clicked, this, [this] { CmdUlti_Click(); });
    // Each toolbar passes the index of the button pressed to its handler.
    connect(TBar, &platform::Toolbar::ButtonClick, this, [this](int i) { TBar_ButtonClick(i); });
    connect(TBarMod, &platform::Toolbar::ButtonClick, this, [this](int i) { TBarMod_ButtonClick(i); });
    connect(TBarTablas, &platform::Toolbar::ButtonClick, this, [this](int i) { TBarTablas_ButtonClick(i); });

    connect(DTAdmin, &platform::DataControl::Reposition, this, [this] { DTAdmin_Reposition(); });
    // A row written from outside (the link picker) shows at once.
    connect(DTAdmin, &platform::DataControl::recordsetChanged, this, [this](int cambio) {
        using Change = db::RecordsetObserver::Change;
        // Only an update is shown, and only while no edit is open, so a redisplay never overwrites
        // the boxes the user is typing in.
        if (cambio == int(Change::Updated) && !EdicionAbierta())
            DTAdmin_Reposition();
    });
    connect(DBGrid0, &platform::DBGrid::HeadClick, this, [this](int c) { DBGrid0_HeadClick(c); });
    connect(DBGrid0, &platform::DBGrid::KeyDown, this, [this](int k, int s) { DBGrid0_KeyDown(k, s); });
    connect(DBGrid0, &platform::DBGrid::DblClick, this, [this] { DBGrid0_DblClick(); });
    // Only the right button opens the menu; the shift state and the pointer coordinates are
    // ignored.
    connect(DBGrid0, &platform::DBGrid::MouseUp, this, [this](int boton, int, int, int) {
        if (boton == platform::MouseRight)
            menuContextual();
    });

    // eventFilter receives the events of the window and of the three controls named below.
    w->installEventFilter(this);
    LblIdCnt->installEventFilter(this);
    LblAplica->installEventFilter(this);
    ImgLogo->installEventFilter(this);
    // Where the program's own pointer shows.
    for (QWidget* c : std::initializer_list<QWidget*>{TBar, TBarCons, TBarMod, TBarAcc, TBarTablas, CmdPagar, CmdOK,
                                                      CmdCancel, CmdSalir, ImgLogo, LblAplica})
        platform::setMousePointer(c, platform::vbCustom);
}

void FrmAdmAdmForm::conectarCampos()
{
    platform::onLostFocus(TxtImpoaPagar, [this] { TxtImpoaPagar_LostFocus(); });
    platform::onLostFocus(TxtImpoCanc, [this] { TxtImpoCanc_LostFocus(); });
    platform::onLostFocus(CmbEmpresa, [this] { CmbEmpresa_LostFocus(); });
    // Only this handler is given the reason the focus left, so CmbFOPA_LostFocus can act on how
    // the user moved on.
    platform::onLostFocus(CmbFOPA, [this](Qt::FocusReason como) { CmbFOPA_LostFocus(como); });
    platform::onLostFocus(CmbBanco, [this] { CmbBanco_LostFocus(); });
    platform::onLostFocus(CmbTipMov, [this] { CmbTipMov_LostFocus(); });
    // Each of these boxes selects its text on entry, so typing replaces the old value.
    for (QLineEdit* e : {TxtImpoaPagar.data(), TxtImpoCanc.data(), TxtNroDoc.data()})
        platform::onGotFocus(e, [e] { SeleccionarTexto(e); });
    connect(CmbFecVto, &platform::DatePicker::Change, this, [this] { CmbFecVto_Change(); });
    connect(CmbFecVto, &platform::DatePicker::Click, this, [this] { CmbFecVto_Change(); });
    platform::onGotFocus(TxtNotas, [this] { TxtNotas_GotFocus(); });
    platform::onLostFocus(TxtNotas, [this] { TxtNotas_LostFocus(); });
    platform::onGotFocus(CmbBusca, [this] { CmbBusca_GotFocus(); });
    // Enter, Esc and Ctrl+R are the search box's own: the form's OK and
    // Cancel never see them there.
    platform::onKeyDown(CmbBusca, [this](int& tecla, int shift) {
        // Key code 82 with the Ctrl mask alone is the Ctrl+R of the comment above; any other key
        // returns untouched and reaches the combo as usual.
        const bool propia = tecla == platform::vbKeyReturn || tecla == platform::vbKeyEscape
            || (tecla == 82 && shift == platform::vbCtrlMask);
        if (!propia)
            return;
        CmbBusca_KeyDown(tecla, shift);
        // The key code is passed by reference; setting it to 0 after CmbBusca_KeyDown runs is what
        // swallows the key.
        tecla = 0;
    });
}
