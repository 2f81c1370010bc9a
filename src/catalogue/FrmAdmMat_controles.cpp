// The catalogue form's controls, one function per region of the window.
// Places and sizes are the design's, in twips; TamañoForm moves them from
// there when the window grows.
#include "catalogue/FrmAdmMat.h"

#include "platform/forms/focus.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/toolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using platform::tw;

namespace {

// Sets the Qt object name and returns the same pointer with its own type. This lets a control be
// created, named and stored in one expression.
template <class T>
T* nombrado(T* control, const char* nombre)
{
    control->setObjectName(QLatin1String(nombre));
    return control;
}

QPushButton* botonImagen(QWidget* padre, const char* nombre, const char* icono, const QString& ayuda)
{
    auto* b = nombrado(new QPushButton(padre), nombre);
    b->setIcon(QIcon::fromTheme(QLatin1String(icono)));
    b->setToolTip(ayuda);
    // With tab-only focus, clicking one of these buttons leaves the focus where it was. The field
    // being edited then gets no lost-focus event from the click.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QComboBox* comboEditable(QWidget* padre, const char* nombre, const QString& ayuda)
{
    auto* c = nombrado(new QComboBox(padre), nombre);
    c->setEditable(true);
    // The form decides what a typed text becomes; Enter adds nothing by itself.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setToolTip(ayuda);
    return c;
}

QLineEdit* caja(QWidget* padre, const char* nombre, int largo, const QString& ayuda)
{
    auto* t = nombrado(new QLineEdit(padre), nombre);
    // A length of 0 or less keeps QLineEdit's default limit; the hidden holders use 0.
    if (largo > 0)
        t->setMaxLength(largo);
    t->setToolTip(ayuda);
    return t;
}

// Toolbars of the design's size hold their buttons only when these sit
// close together.
const QString kBarraCompacta = QStringLiteral(
    "QToolBar { spacing: 0px; padding: 0px; border: none; } QToolButton { padding: 1px; margin: 0px; }");

QFont negrita(double puntos)
{
    QFont f;
    // The size is in points, so fractional sizes are kept.
    f.setPointSizeF(puntos);
    f.setBold(true);
    return f;
}

} // namespace

QLabel* FrmAdmMatForm::etiqueta(QWidget* padre, const QString& texto, int left, int top, int width)
{
    auto* l = new QLabel(texto, padre);
    // A width of 0 or less is taken from the label's text size, converted to twips, plus 60 twips
    // of margin. The height is always 240.
    const int ancho = width > 0 ? width : platform::toTwips(l->sizeHint().width()) + 60;
    lay_.place(l, left, top, ancho, 240);
    return l;
}

void FrmAdmMatForm::createControls(QWidget* w)
{
    platform::ImageList::ensureIconTheme();
    // Old placements are cleared first, so each control is placed only by the calls below.
    lay_.clear();
    platform::fillBackground(w, QColor(224, 224, 224));
    crearBandas(w);
    crearColumnaIzquierda(w);
    crearFicha(w);
    crearContenido(w);
    crearBarraInferior(w);
    // Binding and event wiring come after all regions exist, because they reach controls from
    // every region.
    enlazarCampos();
    conectarEventos();
    conectarFoco();
}

void FrmAdmMatForm::crearBandas(QWidget* w)
{
    CoolBar1 = nombrado(new platform::CoolBar(w), "CoolBar1");
    lay_.place(CoolBar1, 0, 0, 11700, 390);
    TBar = nombrado(new platform::Toolbar(CoolBar1), "TBar");
    lay_.place(TBar, 30, 30, 4245, 330);
    CmbBusca = comboEditable(CoolBar1, "CmbBusca", QStringLiteral("Ingrese el texto a buscar, luego presione <Enter>"));
    // The search box sits in the gap between the two toolbars, at 4500 twips, after TBar ends at
    // 4275.
    lay_.place(CmbBusca, 4500, 30, 2295, 315);
    TBarCons = nombrado(new platform::Toolbar(CoolBar1), "TBarCons");
    lay_.place(TBarCons, 7020, 30, 4590, 330);
    // Both toolbars of the top band get the compact style and 16-pixel icons.
    for (platform::Toolbar* t : {TBar.data(), TBarCons.data()}) {
        t->setStyleSheet(kBarraCompacta);
        t->setIconSize(QSize(16, 16));
    }

    Picture1 = nombrado(new QWidget(w), "Picture1");
    platform::fillBackground(Picture1, QColor(0, 0, 128));
    // The banner starts at 390 twips, the bottom of the cool bar above it.
    lay_.place(Picture1, 0, 390, 11700, 380);
    LblModulo = nombrado(new QLabel(QStringLiteral("CATALOGADOR"), Picture1), "LblModulo");
    LblModulo->setFont(negrita(12));
    LblModulo->setStyleSheet(QStringLiteral("color: rgb(255, 255, 128)"));
    lay_.place(LblModulo, 360, 30, 2295, 300);
    LblAplica = nombrado(new QLabel(Picture1), "LblAplica");
    LblAplica->setFont(negrita(12));
    LblAplica->setStyleSheet(QStringLiteral("color: white"));
    LblAplica->setAlignment(Qt::AlignCenter);
    LblAplica->setToolTip(QStringLiteral("Ir a Contactos <Ctrl+F1>"));
    // The contact-name label is also read by IniciarFiltro for its status text.
    lay_.place(LblAplica, 3120, 30, 6975, 315);
    CmdOK = botonImagen(Picture1, "CmdOK", "dialog-ok-apply", QStringLiteral("Aceptar"));
    lay_.place(CmdOK, 10200, 0, 495, 390);
    CmdCancel = botonImagen(Picture1, "CmdCancel", "dialog-cancel", QStringLiteral("Cancelar"));
    lay_.place(CmdCancel, 10680, 0, 495, 390);
    CmdSalir = botonImagen(Picture1, "CmdSalir", "go-previous", QStringLiteral("Volver"));
    lay_.place(CmdSalir, 11160, 0, 495, 390);
}

void FrmAdmMatForm::crearColumnaIzquierda(QWidget* w)
{
    PicToolBar = nombrado(new QWidget(w), "PicToolBar");
    lay_.place(PicToolBar, 0, 780, 1600, 4200);
    LblIdCnt = nombrado(new QLabel(PicToolBar), "LblIdCnt");
    LblIdCnt->setAlignment(Qt::AlignCenter);
    LblIdCnt->setFrameShape(QFrame::StyledPanel);
    LblIdCnt->setAutoFillBackground(true);
    lay_.place(LblIdCnt, 0, 0, 1320, 255);
    TBarMod = nombrado(new platform::Toolbar(PicToolBar), "TBarMod");
    TBarMod->setOrientation(Qt::Vertical);
    TBarMod->setIconSize(QSize(16, 16));
    // Adds a smaller button font to the shared compact style for the vertical bar.
    TBarMod->setStyleSheet(kBarraCompacta + QStringLiteral(" QToolButton { font-size: 8pt; }"));
    lay_.place(TBarMod, 0, 280, 1600, 1800);

    Picture3 = nombrado(new QWidget(w), "Picture3");
    lay_.place(Picture3, 0, 4920, 1360, 1600);
    Label14 = nombrado(new QLabel(QStringLiteral("TABLAS"), Picture3), "Label14");
    Label14->setAlignment(Qt::AlignCenter);
    Label14->setFont(negrita(8));
    lay_.place(Label14, 0, 0, 1335, 195);
    TBarTablas = nombrado(new platform::Toolbar(Picture3), "TBarTablas");
    auto* imagenes = nombrado(new platform::ImageList(TBarTablas, 16), "ImgListTablas");
    // The four icons are in the same order as the tooltips below. Button i uses image i+1, so
    // images are counted from 1 here.
    for (const char* icono : {"view-list-details", "user-identity", "x-office-address-book", "tag"})
        imagenes->Add(QLatin1String(icono));
    TBarTablas->setImageList(imagenes);
    TBarTablas->setIconSize(QSize(16, 16));
    TBarTablas->setStyleSheet(kBarraCompacta + QStringLiteral(" QToolButton { padding: 0px; }"));
    const char* const ayudas[] = {"Tipos de Material", "Autores", "Editores", "Genero"};
    for (int i = 0; i < 4; ++i)
        TBarTablas->AddButton(platform::tbrDefault, i + 1, QString(), QString::fromLatin1(ayudas[i]));
    lay_.place(TBarTablas, 0, 285, 1360, 360);

    ImgMat = nombrado(new platform::PictureBox(w), "ImgMat");
    ImgMat->setStretch(true);
    ImgMat->setFrameShape(QFrame::StyledPanel);
    ImgMat->setToolTip(QStringLiteral("Imagen del Material"));
    lay_.place(ImgMat, 1680, 840, 2175, 1755);
    CmdSelImg = botonImagen(w, "CmdSelImg", "insert-image", QStringLiteral("Seleccionar Foto"));
    lay_.place(CmdSelImg, 2280, 2640, 495, 285);
    CmdElimImg = botonImagen(w, "CmdElimImg", "edit-delete", QStringLiteral("Eliminar Foto"));
    lay_.place(CmdElimImg, 2760, 2640, 495, 285);
    TxtImgPath = caja(w, "TxtImgPath", 0, QString());
    // The image path box is never shown. It carries DMAT_IMGPATH through the binding in
    // enlazarCampos.
    TxtImgPath->hide();
    lay_.place(TxtImgPath, 1680, 2280, 2175, 285);
}

void FrmAdmMatForm::crearFicha(QWidget* w)
{
    Frame1 = nombrado(new QGroupBox(w), "Frame1");
    // A frame locked while browsing keeps its fields readable: only their
    // boxes stop taking input.
    Frame1->setStyleSheet(QStringLiteral(
        "QGroupBox#Frame1 { border: 1px solid gray; margin: 0px; padding: 0px; }"
        "QLineEdit:disabled, QComboBox:disabled { color: black; background: white; }"
        "QCheckBox:disabled, QLabel:disabled { color: black; }"));
    lay_.place(Frame1, 4080, 780, 7605, 2460);
    // The background picture is created first and fills the frame. Later children are stacked
    // above it, so the fields stay on top.
    Image6 = nombrado(new platform::PictureBox(Frame1), "Image6");
    Image6->setStretch(true);
    platform::fillBackground(Image6, QColor(236, 233, 216));
    lay_.place(Image6, 0, 0, 7575, 2475);
    crearFilasFicha();
    crearPrestamo();
}

void FrmAdmMatForm::crearFilasFicha()
{
    QWidget* f = Frame1;
    // Rows follow a fixed pattern: labels at the first top value, and their boxes 240 twips lower
    // (120/360, 840/1080, 1440/1680).
    etiqueta(f, QStringLiteral("Tipo Material"), 120, 120);
    etiqueta(f, QStringLiteral("Cod.Material"), 1800, 120);
    LblTitulo = etiqueta(f, QStringLiteral("Titulo o Denominacion del Material"), 3360, 120, 2900);
    CmbTipMat = comboEditable(f, "CmbTipMat",
                              QStringLiteral("Seleccione un Tipo de Material o Ingrese uno nuevo.(Max.15 Caractreres)"));
    lay_.place(CmbTipMat, 120, 360, 1575, 360);
    // The 8-character limit is also the room TxtCodMat_GotFocus fills with its three-letter
    // prefix.
    TxtCodMat = caja(f, "TxtCodMat", 8, QStringLiteral("Puede definir cualquier codigo para el material. Max. 8 Caracteres."));
    lay_.place(TxtCodMat, 1680, 360, 1455, 365);
    TxtTitulo = caja(f, "TxtTitulo", 50, QStringLiteral("Titulo del Material.(max.50 Caracteres)"));
    lay_.place(TxtTitulo, 3120, 360, 4335, 365);
    ChkSelImp = nombrado(new QCheckBox(QStringLiteral("Sel.Impre"), f), "ChkSelImp");
    ChkSelImp->setToolTip(
        QStringLiteral("Indica si se imprimira este material cuando se generen etiquetas o listados."));
    lay_.place(ChkSelImp, 6225, 120, 1230, 220);

    etiqueta(f, QStringLiteral("Nro. ISBN"), 120, 840);
    LblAutor = etiqueta(f, QStringLiteral("Autor/Director/Interprete"), 1560, 840, 2400);
    LblEditor = etiqueta(f, QStringLiteral("Editor"), 4080, 840, 1800);
    LblGenero = etiqueta(f, QStringLiteral("Genero"), 6000, 840, 1400);
    TxtISBN = caja(f, "TxtISBN", 15, QStringLiteral("Codigo del Volumen."));
    lay_.place(TxtISBN, 120, 1080, 1335, 315);
    CmbAutor = comboEditable(f, "CmbAutor", QStringLiteral("Seleccione un Autor o Ingrese uno nuevo.(Max.50 Caracteres)"));
    lay_.place(CmbAutor, 1560, 1080, 2415, 315);
    CmbEditor = comboEditable(f, "CmbEditor", QStringLiteral("Seleccione un Editor o Ingrese uno nuevo.(Max.30 Caracteres)"));
    lay_.place(CmbEditor, 4080, 1080, 1815, 315);
    CmbGenero = comboEditable(
        f, "CmbGenero", QStringLiteral("Seleccione un Genero del Material o Ingrese uno nuevo.(Max.30 Caractreres)"));
    lay_.place(CmbGenero, 6000, 1080, 1455, 315);

    etiqueta(f, QStringLiteral("Fecha Edicion"), 120, 1440);
    LblDurac = etiqueta(f, QStringLiteral("Duracion - Tamaño"), 4080, 1440, 1800);
    LblCantidad = etiqueta(f, QStringLiteral("Cantidad "), 6000, 1440, 1000);
    CmbFecEdi = nombrado(new platform::DatePicker(f), "CmbFecEdi");
    lay_.place(CmbFecEdi, 120, 1680, 1575, 315);
    TxtDurac = caja(f, "TxtDurac", 15, QStringLiteral("Ingrese la duracion, paginas, etc. (Max.15 Caracteres)"));
    lay_.place(TxtDurac, 4320, 1680, 1335, 315);
    TxtCantDisp = caja(f, "TxtCantDisp", 10, QStringLiteral("Cantidad de ejemplares"));
    lay_.place(TxtCantDisp, 6360, 1680, 735, 315);
}

// The loan of a material: carried with the record, never shown.
void FrmAdmMatForm::crearPrestamo()
{
    QWidget* f = Frame1;
    // The labels and controls are gathered here and hidden together at the end. Their bindings in
    // enlazarCampos stay in force.
    QList<QWidget*> ocultos;
    ocultos << etiqueta(f, QStringLiteral("Prestado a "), 120, 2070) << etiqueta(f, QStringLiteral("el "), 5400, 2070)
            << etiqueta(f, QStringLiteral("el "), 8400, 1950);
    CmbPresta = comboEditable(f, "CmbPresta", QString());
    lay_.place(CmbPresta, 1200, 2040, 3615, 315);
    CmdPrestado = botonImagen(f, "CmdPrestado", "document-edit", QStringLiteral("Editar Prestados a...."));
    lay_.place(CmdPrestado, 4800, 2040, 375, 315);
    CmbFPresta = nombrado(new platform::DatePicker(f), "CmbFPresta");
    CmbFPresta->setCheckBox(true);
    lay_.place(CmbFPresta, 5760, 2040, 1335, 315);
    ChkPresta = nombrado(new QCheckBox(QStringLiteral("Devuelto"), f), "ChkPresta");
    lay_.place(ChkPresta, 7320, 2040, 1000, 220);
    CmbFDevol = nombrado(new platform::DatePicker(f), "CmbFDevol");
    CmbFDevol->setCheckBox(true);
    lay_.place(CmbFDevol, 8760, 1920, 1335, 315);
    ocultos << CmbPresta << CmdPrestado << CmbFPresta << ChkPresta << CmbFDevol;
    for (QWidget* o : ocultos)
        o->hide();
}

void FrmAdmMatForm::crearContenido(QWidget* w)
{
    Label9 = nombrado(new QLabel(QStringLiteral("Contenido"), w), "Label9");
    Label9->setAlignment(Qt::AlignCenter);
    Label9->setFont(negrita(8));
    lay_.place(Label9, 1440, 3000, 2775, 240);
    CmdBuscarStr = botonImagen(w, "CmdBuscarStr", "edit-find", QStringLiteral("Buscar en Contenido"));
    lay_.place(CmdBuscarStr, 1400, 3000, 375, 255);
    CmdExt = nombrado(new QPushButton(QStringLiteral("-->"), w), "CmdExt");
    CmdExt->setToolTip(QStringLiteral("Ampliar Contenido"));
    CmdExt->setFocusPolicy(Qt::TabFocus);
    // The button's left edge, 3790, is close to the 3820 that CmdExt_Click restores in the narrow
    // state.
    lay_.place(CmdExt, 3790, 3000, 420, 240);
    TxtCuerpo = nombrado(new QTextEdit(w), "TxtCuerpo");
    TxtCuerpo->setAcceptRichText(false);
    // Tab leaves the box instead of inserting a tab, so the tab chain set in enlazarCampos goes on
    // to TxtNotas.
    TxtCuerpo->setTabChangesFocus(true);
    lay_.place(TxtCuerpo, 1360, 3240, 2850, 2750);

    Label39 = nombrado(new QLabel(QStringLiteral("Generando La Planilla Excel; Por favor espere...."), w), "Label39");
    Label39->setAlignment(Qt::AlignCenter);
    // The label has the same rectangle as the grid created after it, so the grid stacks over it.
    lay_.place(Label39, 4200, 3000, 7470, 2980);
    // The widened contents, which take the grid's place, cover it too.
    Label39->stackUnder(TxtCuerpo);

    DBGrid0 = nombrado(new platform::DBGrid(w), "DBGrid0");
    // The grid is read-only; records change only through the frame's bound fields.
    DBGrid0->setAllowUpdate(false);
    lay_.place(DBGrid0, 4200, 3000, 7470, 2980);

    Label10 = nombrado(new QLabel(QStringLiteral("Notas"), w), "Label10");
    Label10->setFont(negrita(8));
    lay_.place(Label10, 1440, 6120, 800, 240);
    TxtNotas = nombrado(new QTextEdit(w), "TxtNotas");
    TxtNotas->setAcceptRichText(false);
    TxtNotas->setTabChangesFocus(true);
    // The notes box spans nearly the whole width below the contents and grid.
    lay_.place(TxtNotas, 2280, 5980, 9420, 510);
}

void FrmAdmMatForm::crearBarraInferior(QWidget* w)
{
    FrameBase = nombrado(new QFrame(w), "FrameBase");
    FrameBase->setFrameShape(QFrame::StyledPanel);
    lay_.place(FrameBase, 0, 6500, 11700, 615);
    CmdPri = botonImagen(FrameBase, "CmdPri", "go-first", QStringLiteral("Ir al Primero"));
    lay_.place(CmdPri, 120, 170, 375, 375);
    CmdAnt = botonImagen(FrameBase, "CmdAnt", "go-previous", QStringLiteral("Ir al Anterior"));
    lay_.place(CmdAnt, 480, 170, 375, 375);
    LblInforeg = nombrado(new QLabel(FrameBase), "LblInforeg");
    lay_.place(LblInforeg, 840, 195, 3615, 255);
    PBInfoReg = nombrado(new platform::ProgressBar(FrameBase), "PBInfoReg");
    PBInfoReg->setTextVisible(false);
    // The bar sits in the strip under the record label, from 450 twips down.
    lay_.place(PBInfoReg, 840, 450, 3615, 105);
    CmdSig = botonImagen(FrameBase, "CmdSig", "go-next", QStringLiteral("Ir al Siguiente"));
    lay_.place(CmdSig, 4440, 170, 375, 375);
    CmdUlti = botonImagen(FrameBase, "CmdUlti", "go-last", QStringLiteral("Ir al Ultimo"));
    lay_.place(CmdUlti, 4800, 170, 375, 375);
    ImgLogo = nombrado(new platform::PictureBox(FrameBase), "ImgLogo");
    ImgLogo->setStretch(true);
    ImgLogo->setPicture(QIcon::fromTheme(QStringLiteral("bookmarks")).pixmap(32));
    lay_.place(ImgLogo, 5280, 120, 285, 495);
    CoolBar2 = nombrado(new platform::CoolBar(FrameBase), "CoolBar2");
    lay_.place(CoolBar2, 5760, 150, 4335, 390);
    TBarAcc = nombrado(new platform::Toolbar(CoolBar2), "TBarAcc");
    TBarAcc->setStyleSheet(kBarraCompacta);
    TBarAcc->setIconSize(QSize(16, 16));
    lay_.place(TBarAcc, 60, 30, 4245, 330);

    StBar = nombrado(new platform::StatusBar(w), "StBar");
    // The status bar gets a single panel.
    StBar->AddPanel(QString(), 0, true);
    StBar->setSizeGripEnabled(false);
    lay_.place(StBar, 0, 7110, 11700, 285);

    // Hidden holders of the record's data.
    DtMaterial = nombrado(new platform::DataControl(w), "DtMaterial");
    DtMaterial->hide();
    // The creation and change dates are bound but hidden, so they move with the record without
    // being edited.
    TxtFecAlta = caja(w, "TxtFecAlta", 0, QString());
    TxtFecAlta->hide();
    lay_.place(TxtFecAlta, 10320, 6050, 1200, 285);
    TxtFecMod = caja(w, "TxtFecMod", 0, QString());
    TxtFecMod->hide();
    lay_.place(TxtFecMod, 10320, 6270, 1200, 285);
    LblIDAplicaVin = nombrado(new QLabel(w), "LblIDAplicaVin");
    // This label has no placement; it exists only to hold DMAT_IMGPATH's sibling field
    // DMAT_IDAPLICA through the binding.
    LblIDAplicaVin->hide();
}

void FrmAdmMatForm::enlazarCampos()
{
    struct Enlace {
        QWidget* control;
        const char* campo;
    };
    // Each pair binds a control to a DtMaterial field, including hidden holders and the LblIdCnt
    // label. All of these follow the current row.
    const Enlace enlaces[] = {
        {TxtCodMat, "DMAT_CODMAT"},   {CmbTipMat, "DMAT_TIPMAT"},     {TxtTitulo, "DMAT_TITULO"},
        {TxtISBN, "DMAT_ISBN"},       {CmbAutor, "DMAT_AUTOR"},       {CmbEditor, "DMAT_EDITOR"},
        {CmbGenero, "DMAT_GENERO"},   {CmbFecEdi, "DMAT_FECEDI"},     {TxtDurac, "DMAT_DURACION"},
        {TxtCantDisp, "DMAT_CANTIDAD"}, {TxtCuerpo, "DMAT_INTRO"},    {TxtNotas, "DMAT_NOTAS"},
        {TxtImgPath, "DMAT_IMGPATH"}, {ChkSelImp, "DMAT_SELIMP"},     {ChkPresta, "DMAT_PRESTADO"},
        {CmbPresta, "DMAT_NPRESTA"},  {CmbFPresta, "DMAT_FPRESTA"},   {CmbFDevol, "DMAT_FDEVOL"},
        {LblIdCnt, "DMAT_VINCULO"},   {LblIDAplicaVin, "DMAT_IDAPLICA"}, {TxtFecAlta, "DMAT_FECALT"},
        {TxtFecMod, "DMAT_FECMOD"},
    };
    for (const Enlace& e : enlaces)
        DtMaterial->bind(e.control, QLatin1String(e.campo));

    // The grid has four columns. DBGrid0_HeadClick reads their DataField values to sort, including
    // column 1's as the second key.
    const char* const columnas[][2] = {{"Codigo", "DMAT_CODMAT"},
                                       {"Titulo o Denominacion", "DMAT_TITULO"},
                                       {"Autor/Director/Interprete", "DMAT_AUTOR"},
                                       {"Genero", "DMAT_GENERO"}};
    // The widths are in twips and add up to 6900, within the grid's 7470.
    const int anchos[] = {1100, 2500, 1950, 1350};
    for (int i = 0; i < 4; ++i) {
        platform::DBGridColumn c;
        c.Caption = QString::fromLatin1(columnas[i][0]);
        c.DataField = QString::fromLatin1(columnas[i][1]);
        c.Width = anchos[i];
        c.Alignment = platform::dbgLeft;
        DBGrid0->addColumn(c);
    }
    // The data source is set once the columns are defined.
    DBGrid0->setDataSource(DtMaterial);

    // The tab chain runs through the frame's fields in screen order, then into the contents and
    // the notes.
    QWidget::setTabOrder(CmbTipMat, TxtCodMat);
    QWidget::setTabOrder(TxtCodMat, TxtTitulo);
    QWidget::setTabOrder(TxtTitulo, TxtISBN);
    QWidget::setTabOrder(TxtISBN, CmbAutor);
    QWidget::setTabOrder(CmbAutor, CmbEditor);
    QWidget::setTabOrder(CmbEditor, CmbGenero);
    QWidget::setTabOrder(CmbGenero, CmbFecEdi);
    QWidget::setTabOrder(CmbFecEdi, TxtDurac);
    QWidget::setTabOrder(TxtDurac, TxtCantDisp);
    QWidget::setTabOrder(TxtCantDisp, TxtCuerpo);
    QWidget::setTabOrder(TxtCuerpo, TxtNotas);
}
