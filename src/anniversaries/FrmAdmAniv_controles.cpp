// The controls of the anniversaries form, one function per panel, placed at
// the design size (11700 x 7395 twips); TamañoForm moves and grows them.
#include "anniversaries/FrmAdmAniv.h"

#include "frame/ModTBarClick.h"
#include "platform/forms/focus.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/toolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using platform::tw;

namespace {

// Sets a new control's object name and returns the same control, so each one is created, named and
// stored in one expression; the name is read as UTF-8, so a name such as "TxtAño" keeps its ñ.
template <class T>
T* nombrado(T* control, const char* nombre)
{
    control->setObjectName(QString::fromUtf8(nombre));
    return control;
}

// The small square buttons of the title strip and the bottom strip: a
// picture, with their caption as tool tip.
QPushButton* botonImagen(QWidget* padre, const char* nombre, const QString& texto, const char* icono)
{
    auto* b = nombrado(new QPushButton(padre), nombre);
    b->setIcon(QIcon::fromTheme(QLatin1String(icono)));
    b->setToolTip(texto);
    b->setAccessibleName(texto);
    // With Qt::TabFocus the button can be reached with Tab, but a mouse click does not take the
    // keyboard focus away from the box being edited.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Never shown, these boxes only carry values in code. TxtDia, TxtMes and TxtAño, for example, get
// the day, month and year of the date in the picker.
QLineEdit* cajaOculta(QWidget* padre, const char* nombre)
{
    auto* c = nombrado(new QLineEdit(padre), nombre);
    c->hide();
    return c;
}

QLabel* etiquetaOculta(QWidget* padre, const char* nombre)
{
    auto* l = nombrado(new QLabel(padre), nombre);
    l->hide();
    return l;
}

// A label that shows a theme icon at lado by lado pixels. When the theme has no such icon, the
// label is left empty rather than given a null pixmap.
QLabel* imagen(QWidget* padre, const char* nombre, const char* icono, int lado)
{
    auto* l = nombrado(new QLabel(padre), nombre);
    const QIcon i = QIcon::fromTheme(QLatin1String(icono));
    if (!i.isNull())
        l->setPixmap(i.pixmap(lado, lado));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

// The two conectar calls run after every crear call, so all control pointers are set when they
// run. crearColumnaIzquierda must also come before crearEdadYCalendario, because the latter raises
// LblIdCnt.
void FrmAdmAnivForm::createControls(QWidget* w)
{
    setCaption(QStringLiteral("Aniversarios-Cumpleaños"));
    crearBarras(w);
    crearTitulo(w);
    crearColumnaIzquierda(w);
    crearListas(w);
    crearRegistro(w);
    crearCajas(w);
    crearEdadYCalendario(w);
    crearPie(w);
    conectarRegistro();
    conectarBarras();
}

// The top strip fills the 11700 twips of width: TBar runs from 0 to 4305, the search combo from
// 4335 to 6795, and TBarCons from 6825 to 11700.
void FrmAdmAnivForm::crearBarras(QWidget* w)
{
    CoolBar1 = nombrado(new platform::CoolBar(w), "CoolBar1");
    CoolBar1->setGeometry(tw(0, 0, 11700, 390));
    TBar = nombrado(new platform::Toolbar(CoolBar1), "TBar");
    TBar->setGeometry(tw(0, 0, 4305, 390));
    CmbBusca = nombrado(new QComboBox(CoolBar1), "CmbBusca");
    CmbBusca->setEditable(true);
    // NoInsert keeps Enter from adding the typed text to the list. The text stays in the edit
    // line, where the search reads it.
    CmbBusca->setInsertPolicy(QComboBox::NoInsert);
    CmbBusca->setGeometry(tw(4335, 30, 2460, 330));
    CmbBusca->setToolTip(QStringLiteral("Ingrese el texto a buscar, luego presione <Enter>"));
    TBarCons = nombrado(new platform::Toolbar(CoolBar1), "TBarCons");
    TBarCons->setGeometry(tw(6825, 0, 4875, 390));
}

// The title strip sits just under the 390-twip bar, on a navy background. It holds the module
// name, the category label and five picture buttons.
void FrmAdmAnivForm::crearTitulo(QWidget* w)
{
    Picture1 = nombrado(new QWidget(w), "Picture1");
    Picture1->setGeometry(tw(0, 390, 11700, 375));
    platform::fillBackground(Picture1, QColor(0, 0, 128));

    LblModulo = nombrado(new QLabel(QStringLiteral("ANIVERSARIOS"), Picture1), "LblModulo");
    LblModulo->setGeometry(tw(60, 0, 3015, 375));
    QFont titulo = LblModulo->font();
    titulo.setBold(true);
    titulo.setPointSize(12);
    LblModulo->setFont(titulo);
    LblModulo->setStyleSheet(QStringLiteral("color: white"));

    LblAplica = nombrado(new QLabel(Picture1), "LblAplica");
    // The category label spans 2880 to 9375 twips (2880 + 6495). Its right-aligned text therefore
    // ends just left of CmdMesAnt, which starts at 9480.
    LblAplica->setGeometry(tw(2880, 30, 6495, 315));
    QFont aplica = LblAplica->font();
    aplica.setUnderline(true);
    aplica.setBold(true);
    aplica.setPointSize(10);
    LblAplica->setFont(aplica);
    LblAplica->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblAplica->setStyleSheet(QStringLiteral("color: rgb(255, 255, 160)"));
    LblAplica->setToolTip(QStringLiteral("Ir a Contactos <Ctrl+F1>"));
    // QLabel has no click signal. Clicks on the category label therefore reach the form through
    // its eventFilter.
    LblAplica->installEventFilter(this);

    CmdMesAnt = botonImagen(Picture1, "CmdMesAnt", QStringLiteral("Mes Anterior"), "go-previous");
    CmdMesAnt->setGeometry(tw(9480, 0, 375, 375));
    CmdMesSig = botonImagen(Picture1, "CmdMesSig", QStringLiteral("Mes Siguiente"), "go-next");
    CmdMesSig->setGeometry(tw(9840, 0, 375, 375));
    CmdOK = botonImagen(Picture1, "CmdOK", QStringLiteral("Aceptar"), "dialog-ok");
    CmdOK->setGeometry(tw(10230, 0, 465, 375));
    CmdCancel = botonImagen(Picture1, "CmdCancel", QStringLiteral("Cancelar"), "dialog-cancel");
    CmdCancel->setGeometry(tw(10710, 0, 465, 375));
    CmdSalir = botonImagen(Picture1, "CmdSalir", QStringLiteral("Volver"), "go-up");
    CmdSalir->setGeometry(tw(11190, 0, 465, 375));
    // These five buttons also pass their events through the form's eventFilter.
    for (QPushButton* b : {CmdMesAnt.data(), CmdMesSig.data(), CmdOK.data(), CmdCancel.data(), CmdSalir.data()})
        b->installEventFilter(this);
}

// The left column runs from y 780 down to 6495 (780 + 5715), which is exactly where the bottom
// strip FrameBase begins.
void FrmAdmAnivForm::crearColumnaIzquierda(QWidget* w)
{
    PicToolBar = nombrado(new QWidget(w), "PicToolBar");
    PicToolBar->setGeometry(tw(0, 780, 1370, 5715));
    platform::fillBackground(PicToolBar, QColor(212, 208, 200));

    LblIdCnt = nombrado(new QLabel(PicToolBar), "LblIdCnt");
    LblIdCnt->setGeometry(tw(30, 0, 1290, 255));
    LblIdCnt->setAlignment(Qt::AlignCenter);
    LblIdCnt->setFrameShape(QFrame::Panel);
    LblIdCnt->setFrameShadow(QFrame::Sunken);
    // With mouse tracking on, Qt sends mouse-move events even when no button is held. That lets
    // the filter see the pointer simply passing over the contact label.
    LblIdCnt->setMouseTracking(true);
    LblIdCnt->installEventFilter(this);

    // The other four modules, one under the other, captions beside the pictures.
    TBarMod = nombrado(new platform::Toolbar(PicToolBar), "TBarMod");
    // Vertical orientation stacks the module buttons one under another. They sit in the 1800 twips
    // below LblIdCnt, which ends at 255.
    TBarMod->setOrientation(Qt::Vertical);
    // The module names come padded with blanks; a small face keeps them whole.
    TBarMod->setStyleSheet(QStringLiteral("QToolBar { padding: 0px; spacing: 0px; }"
                                          "QToolButton { padding: 0px; margin: 0px; font-size: 6.5pt; }"));
    TBarMod->setContentsMargins(0, 0, 0, 0);
    TBarMod->setGeometry(tw(0, 280, 1370, 1800));

    // The icon sits at the foot of the column: 5400 + 255 = 5655, inside the column's 5715-twip
    // height.
    ImgIcono = imagen(PicToolBar, "ImgIcono", "view-calendar-birthday", tw(255));
    ImgIcono->setGeometry(tw(0, 5400, 1320, 255));
}

void FrmAdmAnivForm::crearRegistro(QWidget* w)
{
    Frame1 = nombrado(new QGroupBox(QStringLiteral("Fec.de Origen"), w), "Frame1");
    Frame1->setGeometry(tw(1360, 780, 1935, 960));
    // The picker holds the row's date of origin. Agregar and Copiar also remember the picker's
    // date in its tag, and EliminarTodo returns the picker to that date.
    CmbFecha = nombrado(new platform::DatePicker(Frame1), "CmbFecha");
    CmbFecha->setGeometry(tw(90, 330, 1755, 375));
    CmbFecha->setToolTip(QStringLiteral("Fecha de Nacimiento u Origen del Aniversario."));
    TxtDia = cajaOculta(Frame1, "TxtDia");
    TxtMes = cajaOculta(Frame1, "TxtMes");
    TxtAño = cajaOculta(Frame1, "TxtAño");
    TxtNomMes = cajaOculta(Frame1, "TxtNomMes");

    LblFechaHoy = nombrado(new QLabel(w), "LblFechaHoy");
    LblFechaHoy->setGeometry(tw(3360, 840, 2775, 360));
    QFont fecha = LblFechaHoy->font();
    fecha.setBold(true);
    fecha.setPointSize(10);
    LblFechaHoy->setFont(fecha);
    LblFechaHoy->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));

    ChkNoAvisar = nombrado(new QCheckBox(QStringLiteral("No Mostrar en avisos"), w), "ChkNoAvisar");
    ChkNoAvisar->setGeometry(tw(4320, 1320, 1860, 320));
    // The checkbox is created hidden and nothing in this file shows it.
    ChkNoAvisar->hide();

}

void FrmAdmAnivForm::crearCajas(QWidget* w)
{
    // With setTabChangesFocus, Tab moves to the next control instead of typing a tab character
    // into the reason text.
    TxtAniv = nombrado(new QPlainTextEdit(w), "TxtAniv");
    TxtAniv->setGeometry(tw(1360, 1755, 4880, 640));
    TxtAniv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtAniv->setTabChangesFocus(true);
    TxtAniv->setToolTip(QStringLiteral("Motivo/Evento"));

    TxtTelefono = nombrado(new QLineEdit(w), "TxtTelefono");
    TxtTelefono->setGeometry(tw(1360, 2400, 1770, 300));
    TxtTelefono->setAlignment(Qt::AlignCenter);
    // These limits are 20 characters for each phone and 60 for the mail, the same numbers their
    // tool tips give.
    TxtTelefono->setMaxLength(20);
    TxtTelefono->setToolTip(QStringLiteral("Telefono #1 (Max.20 Caracteres)."));
    TxtCelular = nombrado(new QLineEdit(w), "TxtCelular");
    TxtCelular->setGeometry(tw(3160, 2400, 1720, 300));
    TxtCelular->setAlignment(Qt::AlignCenter);
    TxtCelular->setMaxLength(20);
    TxtCelular->setToolTip(QStringLiteral("Telefono #2 (Max.20 Caracteres)."));
    TxteMail = nombrado(new QLineEdit(w), "TxteMail");
    TxteMail->setGeometry(tw(1360, 2700, 3540, 300));
    TxteMail->setMaxLength(60);
    TxteMail->setToolTip(QStringLiteral("e-mail (Max.60 Caracteres)."));
    // QLineEdit has no double-click signal. Tracking plus the event filter lets the form see both
    // double clicks and hovering over the phone and mail boxes.
    for (QLineEdit* caja : {TxtTelefono.data(), TxtCelular.data(), TxteMail.data()}) {
        caja->setMouseTracking(true);
        caja->installEventFilter(this);
    }

}

void FrmAdmAnivForm::crearEdadYCalendario(QWidget* w)
{
    CmdUnDo = botonImagen(w, "CmdUnDo", QStringLiteral("Deshacer"), "edit-undo");
    // The undo button and the age label are each 600 twips high. Starting at y 2400, they span
    // both rows of boxes beside them, from 2400 to 3000.
    CmdUnDo->setGeometry(tw(4920, 2400, 375, 600));

    LblAños = nombrado(new QLabel(w), "LblAños");
    LblAños->setGeometry(tw(5370, 2400, 795, 600));
    LblAños->setAlignment(Qt::AlignCenter);
    LblAños->setWordWrap(true);
    QFont edad = LblAños->font();
    edad.setBold(true);
    edad.setPointSize(11);
    LblAños->setFont(edad);
    LblAños->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0)"));

    // The month view fills the right of the record area, from x 6240 to 11700 and from y 780 to
    // 2985. Its own event filter lets the form see its events.
    Calendar1 = nombrado(new platform::MonthView(w), "Calendar1");
    Calendar1->setGeometry(tw(6240, 780, 5460, 2205));
    QFont dias = Calendar1->font();
    dias.setPointSizeF(8);
    Calendar1->setFont(dias);
    Calendar1->installEventFilter(this);

    LblIdCnt->raise();
    // These two labels are never shown; they only hold values in code.
    LblIDAplicaVin = etiquetaOculta(w, "LblIDAplicaVin");
    LblApelli = etiquetaOculta(w, "LblApelli");
}

void FrmAdmAnivForm::crearListas(QWidget* w)
{
    // The two creation dates sit behind the list: they only carry the row's
    // fields to and from the bound data source.
    TxtFecAlta = nombrado(new QLineEdit(w), "TxtFecAlta");
    TxtFecAlta->setGeometry(tw(1420, 6240, 1320, 285));
    TxtFecMod = nombrado(new QLineEdit(w), "TxtFecMod");
    TxtFecMod->setGeometry(tw(2750, 6240, 1320, 285));
    for (QLineEdit* caja : {TxtFecAlta.data(), TxtFecMod.data()}) {
        caja->setReadOnly(true);
        caja->setFrame(false);
        caja->setFocusPolicy(Qt::NoFocus);
    }

    // Label39 covers nearly the same rectangle as the grids. Because sibling widgets created later
    // are drawn on top in Qt, the grids built below hide it while they are visible.
    Label39 = nombrado(new QLabel(QStringLiteral("Generando La Planilla Excel; Por favor espere...."), w),
                       "Label39");
    Label39->setGeometry(tw(1440, 3000, 10185, 3495));
    Label39->setAlignment(Qt::AlignCenter);
    QFont aviso = Label39->font();
    aviso.setBold(true);
    aviso.setPointSize(12);
    Label39->setFont(aviso);

    DtAniversario = nombrado(new platform::DataControl(w), "DtAniversario");
    DtAniversario->hide();
    DtAniversarioX = nombrado(new platform::DataControl(w), "DtAniversarioX");
    DtAniversarioX->hide();

    // Both grids get this same column list, so DBGrid0 and DBGrid1 show the same four fields of a
    // row.
    const QList<platform::DBGridColumn> columnas = {
        {QStringLiteral("Mes"), QStringLiteral("ANI_NOMMES"), 1200, QString(), platform::dbgLeft},
        {QStringLiteral("Dia"), QStringLiteral("ANI_DIA"), 600, QString(), platform::dbgCenter},
        {QStringLiteral("Motivo/Evento"), QStringLiteral("ANI_MOTIVO"), 6300, QString(), platform::dbgLeft},
        {QStringLiteral("Grupo Id"), QStringLiteral("ANI_IDAPLICA"), 1600, QString(), platform::dbgLeft},
    };
    DBGrid0 = nombrado(new platform::DBGrid(w), "DBGrid0");
    DBGrid0->setGeometry(tw(1360, 3000, 10335, 3495));
    DBGrid1 = nombrado(new platform::DBGrid(w), "DBGrid1");
    DBGrid1->setGeometry(tw(1360, 3000, 10335, 3495));
    for (platform::DBGrid* g : {DBGrid0.data(), DBGrid1.data()})
        for (const platform::DBGridColumn& c : columnas)
            g->addColumn(c);
    // DBGrid0 follows DtAniversario's current row. Cells can be changed and rows deleted in it,
    // but no rows can be added there: new rows come only through Agregar and Copiar in the editor.
    DBGrid0->setDataSource(DtAniversario);
    DBGrid0->setRecordSelectors(true);
    DBGrid0->setAllowUpdate(true);
    DBGrid0->setAllowDelete(true);
    DBGrid0->setAllowAddNew(false);
    // DBGrid1 sits over the same rectangle and is bound to the second data control. It is
    // read-only and starts hidden.
    DBGrid1->setDataSource(DtAniversarioX);
    DBGrid1->setRecordSelectors(true);
    DBGrid1->setAllowUpdate(false);
    DBGrid1->setAllowDelete(false);
    DBGrid1->setAllowAddNew(false);
    DBGrid1->hide();
    DBGrid0->installEventFilter(this);

    // Binding ties the two hidden boxes to the current row's creation and change dates.
    // prepararNuevo writes today's date into TxtFecAlta for a new row, and this binding links that
    // box to ANI_FECALT.
    DtAniversario->bind(TxtFecAlta, QStringLiteral("ANI_FECALT"));
    DtAniversario->bind(TxtFecMod, QStringLiteral("ANI_FECMOD"));
}

// The footer runs from y 6495 to 7110 (6495 + 615). The status bar then fills 7110 to 7395, which
// is the design height.
void FrmAdmAnivForm::crearPie(QWidget* w)
{
    FrameBase = nombrado(new QWidget(w), "FrameBase");
    FrameBase->setGeometry(tw(0, 6495, 11700, 615));
    platform::fillBackground(FrameBase, QColor(212, 208, 200));
    CmdPri = botonImagen(FrameBase, "CmdPri", QStringLiteral("Ir al Primero"), "go-first");
    CmdPri->setGeometry(tw(120, 120, 375, 375));
    CmdAnt = botonImagen(FrameBase, "CmdAnt", QStringLiteral("Ir al Anterior"), "go-previous");
    CmdAnt->setGeometry(tw(480, 120, 375, 375));
    LblInforeg = nombrado(new QLabel(FrameBase), "LblInforeg");
    LblInforeg->setGeometry(tw(870, 90, 3555, 240));
    LblInforeg->setAlignment(Qt::AlignCenter);
    // The progress bar lies under the record label. Both are 3555 twips wide from x 870, between
    // CmdAnt and CmdSig.
    PBInfoReg = nombrado(new platform::ProgressBar(FrameBase), "PBInfoReg");
    PBInfoReg->setGeometry(tw(870, 330, 3555, 165));
    PBInfoReg->setTextVisible(false);
    CmdSig = botonImagen(FrameBase, "CmdSig", QStringLiteral("Ir al Siguiente"), "go-next");
    CmdSig->setGeometry(tw(4440, 120, 375, 375));
    CmdUlti = botonImagen(FrameBase, "CmdUlti", QStringLiteral("Ir al Ultimo"), "go-last");
    CmdUlti->setGeometry(tw(4800, 120, 375, 375));
    ImgLogo = imagen(FrameBase, "ImgLogo", "help-about", tw(285));
    ImgLogo->setGeometry(tw(5280, 60, 285, 495));
    ImgLogo->setMouseTracking(true);
    // Mouse tracking and the filter let the form react when the pointer moves over the logo.
    ImgLogo->installEventFilter(this);
    CoolBar2 = nombrado(new platform::CoolBar(FrameBase), "CoolBar2");
    CoolBar2->setGeometry(tw(5760, 90, 4335, 435));
    TBarAcc = nombrado(new platform::Toolbar(CoolBar2), "TBarAcc");
    TBarAcc->setGeometry(tw(0, 0, 4335, 435));

    StBar = nombrado(new platform::StatusBar(w), "StBar");
    StBar->AddPanel(QString(), 0, true);
    StBar->setGeometry(tw(0, 7110, 11700, 285));
}
