// The planner's controls, made in code at their design places (twips). The
// layout rule of TamañoForm moves and stretches them from these places.
#include "planner/FrmAdmActiv.h"

#include "frame/ModTBarClick.h"
#include "platform/forms/focus.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/text_after_prefix.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QRadioButton>
#include <tuple>
#include <type_traits>

using platform::tw;

namespace {

// Every control on the form is built through this helper. It parents the widget to padre, so Qt
// deletes it along with the form, and gives it the member's object name. It then places it by
// converting the four twip values with tw. For example, crear<QLabel>(w, "LblAño", 1350, 3240,
// 720, 330) gives a label at the pixel equivalent of that twip box.
template <class T>
T* crear(QWidget* padre, const char* nombre, int izq, int arriba, int ancho, int alto)
{
    auto* c = new T(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setGeometry(tw(izq, arriba, ancho, alto));
    return c;
}

// A plain caption, made by crear plus its text. Callers that don't keep the label just drop the
// returned pointer; the label lives on as a child of padre.
QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto, int izq, int arriba, int ancho, int alto)
{
    auto* l = crear<QLabel>(padre, nombre, izq, arriba, ancho, alto);
    l->setText(texto);
    return l;
}

// Each button gets a caption and a tooltip. Auto-default is turned off, so giving a button focus
// does not make it the one that Enter presses.
QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, const QString& ayuda, int izq,
                   int arriba, int ancho, int alto)
{
    auto* b = crear<QPushButton>(padre, nombre, izq, arriba, ancho, alto);
    b->setText(texto);
    b->setToolTip(ayuda);
    b->setAutoDefault(false);
    return b;
}

// A label bound to a field, drawn as a sunken box so an empty one still
// shows where the value goes.
QLabel* etiquetaCampo(QWidget* padre, const char* nombre, int izq, int arriba, int ancho, int alto)
{
    auto* l = crear<QLabel>(padre, nombre, izq, arriba, ancho, alto);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // Filling the background paints the label's whole rectangle in its palette's window colour, so
    // the sunken box reads as a field even while its text is empty.
    l->setAutoFillBackground(true);
    return l;
}

// Returns a 16 by 16 pixmap for a theme icon name. ensureIconTheme runs before the lookup, and the
// fallback image is asked for at the same 16-pixel size.
QPixmap icono(const QString& nombre, const QString& letra, int semilla)
{
    platform::ImageList::ensureIconTheme();
    QIcon i = QIcon::fromTheme(nombre);
    // When the theme has no icon by that name, the picture is built from letra and semilla
    // instead, so a missing theme entry still yields something to show.
    if (i.isNull())
        i = platform::ImageList::fallbackIcon(letra, semilla, 16);
    return i.pixmap(16, 16);
}

} // namespace

// Builds every control before any binding or connection, because enlazarCampos and the conectar
// steps reach widgets made by several crear steps: CmbFecha comes from crearEditor, TxtPrior from
// crearPrioridad, LblIdCnt from crearContacto and CmbFechaD from crearPie. The crear order matters
// as well. crearBarras makes PicToolBar, which crearEncabezado and crearContacto use as a parent.
// crearEncabezado fills Image1 and ImgListTablas, which crearDia, crearBotonesGrilla and crearPie
// read.
void FrmAdmActivForm::createControls(QWidget* w)
{
    // The form is laid out in twips for a small face; the desktop's larger
    // default would clip the captions of its close-packed controls.
    QFont letra = w->font();
    // The size is set on w before any child exists, so every child created afterwards inherits the
    // 8-point face. The exceptions are controls that set their own size, such as the 7-point
    // toolbar captions and frame captions.
    letra.setPointSize(8);
    w->setFont(letra);
    crearBarras(w);
    crearEncabezado(w);
    crearEditor(w);
    crearMarcosTipo(w);
    crearPrioridad(w);
    crearContacto(w);
    crearDia(w);
    crearBotonesGrilla(w);
    crearListas(w);
    crearPie(w);
    enlazarCampos();
    conectarEditor();
    conectarMarcosTipo();
    conectarDia();
    conectarBotones();
    // A right click on the form's own surface pops the Edicion menu up.
    w->installEventFilter(this);
}

// The left column, PicToolBar, runs the full design height of 6750 twips and holds the vertical
// module toolbar. The two CoolBars across the top place their toolbars with layouts instead of
// fixed geometry, so their contents follow the bar's width when the layout rule stretches it.
void FrmAdmActivForm::crearBarras(QWidget* w)
{
    PicToolBar = crear<QWidget>(w, "PicToolBar", 0, 0, 1320, 6750);
    platform::fillBackground(PicToolBar, QColor(0, 128, 128));
    TBarMod = crear<platform::Toolbar>(PicToolBar, "TBarMod", 45, 45, 1230, 2700);
    TBarMod->setOrientation(Qt::Vertical);
    // Captions go under the icons, at 7 points, so each vertical button fits the 1230-twip column
    // (45 twips in from each side of the 1320-wide bar).
    TBarMod->setTextAlignment(platform::tbrTextAlignBottom);
    QFont chica = TBarMod->font();
    chica.setPointSize(7);
    TBarMod->setFont(chica);

    // CoolBar1 starts at 1350 twips: PicToolBar's 1320 plus a 30-twip gap. The editor frame,
    // priority frame, grids and footer all share this left edge.
    CoolBar1 = crear<platform::CoolBar>(w, "CoolBar1", 1350, 0, 10185, 420);
    auto* fila1 = new QHBoxLayout(CoolBar1);
    fila1->setContentsMargins(2, 0, 2, 0);
    // The three pieces of the first row get no geometry of their own; the QHBoxLayout sizes and
    // places them.
    TBar = new platform::Toolbar(CoolBar1);
    TBar->setObjectName(QStringLiteral("TBar"));
    CmbBusca = new QComboBox(CoolBar1);
    CmbBusca->setObjectName(QStringLiteral("CmbBusca"));
    CmbBusca->setEditable(true);
    // CmbBusca starts disabled and at least 1500 twips wide. TBarCons is added with stretch factor
    // 1, so any extra width of the bar goes to it rather than to the search box.
    CmbBusca->setMinimumWidth(tw(1500));
    CmbBusca->setEnabled(false);
    TBarCons = new platform::Toolbar(CoolBar1);
    TBarCons->setObjectName(QStringLiteral("TBarCons"));
    fila1->addWidget(TBar);
    fila1->addWidget(CmbBusca);
    fila1->addWidget(TBarCons, 1);

    // CoolBar2 sits under CoolBar1 (420 tall plus a 15-twip gap). It ends at 6720 (1350 + 5370),
    // just before Picture1 begins at 6750 on the same row.
    CoolBar2 = crear<platform::CoolBar>(w, "CoolBar2", 1350, 435, 5370, 420);
    auto* fila2 = new QHBoxLayout(CoolBar2);
    fila2->setContentsMargins(2, 0, 2, 0);
    TBarAcc = new platform::Toolbar(CoolBar2);
    TBarAcc->setObjectName(QStringLiteral("TBarAcc"));
    fila2->addWidget(TBarAcc, 1);
}

// Builds the header strip, the logo at the foot of PicToolBar, the hidden source pictures and the
// table image list. Image1 and ImgListTablas must exist before crearDia, crearBotonesGrilla and
// crearPie use them.
void FrmAdmActivForm::crearEncabezado(QWidget* w)
{
    // Picture1 fills the rest of the second row: 6750 + 4785 = 11535, the same right edge as
    // CoolBar1 (1350 + 10185).
    Picture1 = crear<QWidget>(w, "Picture1", 6750, 435, 4785, 420);
    platform::fillBackground(Picture1, QColor(0, 128, 128));
    LblModulo = etiqueta(Picture1, "LblModulo", QStringLiteral("PLANIFICADOR"), 60, 30, 2100, 360);
    // LblAplica is created empty. Right alignment pins its text to the strip's right end: 2220 +
    // 2505 = 4725, which is 60 twips short of the 4785-wide strip, matching LblModulo's 60-twip
    // left inset.
    LblAplica = etiqueta(Picture1, "LblAplica", QString(), 2220, 30, 2505, 360);
    LblAplica->setToolTip(QStringLiteral("Ir a Contactos <Ctrl+F1>"));
    LblAplica->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both header labels become bold and white, at two points above the size they inherited, so
    // they stand out on the filled strip.
    for (QLabel* l : {LblModulo.data(), LblAplica.data()}) {
        QFont f = l->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: white"));
    }
    // ImgLogo is a child of PicToolBar and sits at its foot, ending at 6630 (6150 + 480) of the
    // bar's 6750. It shows text, not a picture.
    ImgLogo = crear<platform::PictureBox>(PicToolBar, "ImgLogo", 285, 6150, 720, 480);
    ImgLogo->setText(QStringLiteral("TALVEN"));
    ImgLogo->setStyleSheet(QStringLiteral("color: white; font-weight: bold"));
    ImgLogo->setAlignment(Qt::AlignCenter);

    // Hidden pictures the visible images copy from: the custom pointer's
    // icon and the three states of an activity.
    Image1 = crear<platform::PictureBox>(w, "Image1", 0, 0, 240, 240);
    Image2 = crear<platform::PictureBox>(w, "Image2", 0, 0, 240, 240);
    Image3 = crear<platform::PictureBox>(w, "Image3", 0, 0, 240, 240);
    Image4 = crear<platform::PictureBox>(w, "Image4", 0, 0, 240, 240);
    Image2b = crear<platform::PictureBox>(w, "Image2b", 0, 0, 240, 240);
    Image3b = crear<platform::PictureBox>(w, "Image3b", 0, 0, 240, 240);
    Image4b = crear<platform::PictureBox>(w, "Image4b", 0, 0, 240, 240);
    // Image1 gets the custom pointer picture that the setMousePointer calls copy. Image2b, Image3b
    // and Image4b get the three state pictures straight from icons.
    Image1->setPicture(icono(QStringLiteral("input-mouse"), QStringLiteral("M"), 1));
    Image2b->setPicture(icono(QStringLiteral("chronometer"), QStringLiteral("P"), 2));
    Image3b->setPicture(icono(QStringLiteral("view-history"), QStringLiteral("V"), 3));
    Image4b->setPicture(icono(QStringLiteral("task-complete"), QStringLiteral("C"), 4));
    // The agenda's cells take the same three states.
    Image2->setPicture(Image2b->Picture());
    // The plain copies are taken only after the "b" pictures are set. Running these lines earlier
    // would copy whatever the "b" boxes held before their icons arrived.
    Image3->setPicture(Image3b->Picture());
    Image4->setPicture(Image4b->Picture());
    // All seven boxes are hidden and stay at 0,0. They only hold pictures that other controls
    // copy.
    for (platform::PictureBox* p : {Image1.data(), Image2.data(), Image3.data(), Image4.data(), Image2b.data(),
                                    Image3b.data(), Image4b.data()})
        p->hide();

    // The list is created with w as its parent, so it is deleted with the form like the widgets.
    ImgListTablas = new platform::ImageList(w);
    ImgListTablas->setObjectName(QStringLiteral("ImgListTablas"));
    // 1 to 6 and 13, 14: the lookup tables' buttons (2 to 5 also the
    // pictures of the types their tables feed); 7 to 12: the other types'
    // pictures; 15, 16: compress and expand the agenda grid.
    static const char* const tablas[] = {
        "view-calendar-tasks",   "system-users",  "folder-documents", "view-calendar-upcoming-events",
        "video-television",      "media-optical", "text-x-generic",   "user-group-new",
        "view-calendar-birthday", "call-start",   "mail-send",        "x-office-presentation",
        "view-calendar-journal", "user-identity", "zoom-out",         "zoom-in",
    };
    // The second argument comes from semilla % 10, so the sixteen entries get "0" through "9" and
    // then "0" through "5". For example, the first (semilla 10) gets "0", the eleventh (semilla
    // 20) gets "0" again, and the sixteenth (semilla 25) gets "5".
    int semilla = 10;
    // The order of tablas sets each image's number. Inserting or reordering a name shifts the
    // numbers used elsewhere: 15 in crearBotonesGrilla, and 1 to 6, 13 and 14 in crearPie.
    for (const char* nombre : tablas)
        ImgListTablas->Add(QString::fromLatin1(nombre), QString::number(semilla++ % 10));
}

// Builds the editor. Frame1 holds the type, state picture, date and hour. To its right are the
// description, the three contact boxes, and the done, day-count and undo column. Two pairs are
// stacked on one rectangle with one member hidden: LblTipoActiv over CmbTipoAct, and TxtActiv over
// TxtActividad.
void FrmAdmActivForm::crearEditor(QWidget* w)
{
    Frame1 = crear<QGroupBox>(w, "Frame1", 1350, 900, 3030, 1110);
    Frame1->setTitle(QStringLiteral("Actividad"));
    // LblTipoActiv and CmbTipoAct share the same rectangle. The label is the one left visible and
    // is bound to ACT_TIPOACT in enlazarCampos; the combo is hidden here.
    LblTipoActiv = etiquetaCampo(Frame1, "LblTipoActiv", 105, 255, 2370, 315);
    CmbTipoAct = crear<QComboBox>(Frame1, "CmbTipoAct", 105, 255, 2370, 315);
    CmbTipoAct->setEditable(true);
    CmbTipoAct->setToolTip(QStringLiteral("Ingrese un Tipo de Actividad"));
    CmbTipoAct->hide();
    // ImgEstado is empty when created. CmbHora_LostFocus later sets it to one of the state
    // pictures.
    ImgEstado = crear<platform::PictureBox>(Frame1, "ImgEstado", 2580, 270, 300, 285);
    ImgEstado->setAlignment(Qt::AlignCenter);
    CmbFecha = crear<platform::DatePicker>(Frame1, "CmbFecha", 105, 660, 1665, 330);
    // Wide enough for a whole "HH:MM:SS" beside the arrow.
    CmbHora = crear<QComboBox>(Frame1, "CmbHora", 1830, 660, 1140, 330);
    CmbHora->setEditable(true);
    // NoInsert keeps typed hours out of the list. What the user types stays as edit text only, and
    // CmbHora_LostFocus rewrites it in normal form.
    CmbHora->setInsertPolicy(QComboBox::NoInsert);
    CmbHora->setToolTip(QStringLiteral("Ingrese la hora sin necesidad de separadores. ej: 1430"));
    // Ninety-six quarter hours cover the day. Item n shows hour n / 4 and minute (n % 4) × 15,
    // each padded to two digits. For example, n = 57 gives "14:15", and n = 95, the last item,
    // gives "23:45".
    for (int cuarto = 0; cuarto < 96; ++cuarto)
        CmbHora->addItem(QStringLiteral("%1:%2").arg(cuarto / 4, 2, 10, QLatin1Char('0')).arg(cuarto % 4 * 15, 2, 10, QLatin1Char('0')));

    // Tab moves focus instead of inserting a tab character. TxtActividad is a read-only twin at
    // the same place, created hidden.
    TxtActiv = crear<QPlainTextEdit>(w, "TxtActiv", 4440, 930, 2550, 1170);
    TxtActiv->setTabChangesFocus(true);
    platform::typeAfterTextOnTab(TxtActiv);
    TxtActividad = crear<QPlainTextEdit>(w, "TxtActividad", 4440, 930, 2550, 1170);
    TxtActividad->setReadOnly(true);
    TxtActividad->hide();

    // Phone and mobile share the row under the description. The mobile box starts at 5745 (4440 +
    // 1245 + a 60-twip gap) and ends at 6990, the description's right edge (4440 + 2550). The mail
    // box below spans both.
    TxtTelefono = crear<QLineEdit>(w, "TxtTelefono", 4440, 2160, 1245, 300);
    TxtTelefono->setToolTip(QStringLiteral("Telefono #1 (Max.20 Caracteres)."));
    TxtTelefono->setPlaceholderText(QStringLiteral("Teléfono"));
    TxtCelular = crear<QLineEdit>(w, "TxtCelular", 5745, 2160, 1245, 300);
    TxtCelular->setToolTip(QStringLiteral("Telefono #2 (Max.20 Caracteres)."));
    TxtCelular->setPlaceholderText(QStringLiteral("Celular"));
    TxteMail = crear<QLineEdit>(w, "TxteMail", 4440, 2490, 2550, 300);
    TxteMail->setToolTip(QStringLiteral("e-mail (Max.60 Caracteres)."));
    TxteMail->setPlaceholderText(QStringLiteral("e-mail"));
    // These limits are the ones the three tooltips announce: 20, 20 and 60 characters.
    platform::setMaxLength(TxtTelefono, 20);
    platform::setMaxLength(TxtCelular, 20);
    platform::setMaxLength(TxteMail, 60);

    // The narrow column at 7020 ends at 8295 (7020 + 1275), just left of Calendar1 at 8310. Its
    // caption is shrunk to 7 points to fit.
    ChkNoAvisar = crear<QCheckBox>(w, "ChkNoAvisar", 7020, 930, 1275, 300);
    ChkNoAvisar->setText(QStringLiteral("OK Cumplido"));
    QFont chica = ChkNoAvisar->font();
    chica.setPointSize(7);
    ChkNoAvisar->setFont(chica);
    ChkNoAvisar->setToolTip(QStringLiteral("Con tilde Indica quei la actividad fue cumplida"));
    // The read-only count box is written only by code: CmbFechaD_Change and Calendar1_SelChange
    // put "n Dia" or "n Dias" here.
    TxtCntDias = crear<QLineEdit>(w, "TxtCntDias", 7020, 1260, 1200, 300);
    TxtCntDias->setReadOnly(true);
    TxtCntDias->setAlignment(Qt::AlignCenter);
    // CmdUnDo starts disabled. The editor's edit handlers enable it, and CmdUnDo_Click disables it
    // again.
    CmdUnDo = boton(w, "CmdUnDo", QStringLiteral("Deshacer"), QStringLiteral("Deshacer"), 7020, 1620, 1200, 360);
    CmdUnDo->setEnabled(false);
}

// ---- detail frames ---------------------------------------------------------

namespace {

// The frames lie over the description and the column beside it: two
// columns of fields, each caption above its box, and the duration with the
// ">" button at the bottom right.
constexpr int kColIzq = 90, kColDer = 1950, kAnchoCol = 1800;
// Rows start at 240, 765 and 1290 twips, and each box follows its caption by kAltoEtiqueta. So row
// 0's box spans 420 to 720 and row 2's spans 1470 to 1770, inside the 1920-tall frame. kColDer is
// 90 + 1800 + a 60-twip gap.
constexpr int kFilas[] = {240, 765, 1290}; // caption tops; the box follows
// A caption of 180 plus a box of 300 makes 480 twips per row. That leaves 45 twips between one
// row's box (ending at 720) and the next caption (starting at 765).
constexpr int kAltoEtiqueta = 180, kAltoCaja = 300;

// Frame captions are built directly rather than through crear, because their name is a QString
// made at run time by elemento. fila indexes kFilas, so only 0, 1 and 2 are valid. Captions use 7
// points.
QLabel* etiquetaMarco(QWidget* marco, const QString& nombre, const char* texto, int col, int fila, int ancho = kAnchoCol)
{
    auto* l = new QLabel(QString::fromUtf8(texto), marco);
    l->setObjectName(nombre);
    l->setGeometry(tw(col, kFilas[fila], ancho, kAltoEtiqueta));
    QFont f = l->font();
    f.setPointSize(7);
    l->setFont(f);
    return l;
}

// Places a box of type T right under its row's caption. Only for QComboBox does the compile-time
// branch make it editable and keep typed text out of the list, the same rule as CmbHora; other
// types get just the name and geometry.
template <class T>
T* cajaMarco(QWidget* marco, const QString& nombre, int col, int fila, int ancho = kAnchoCol)
{
    auto* c = new T(marco);
    c->setObjectName(nombre);
    c->setGeometry(tw(col, kFilas[fila] + kAltoEtiqueta, ancho, kAltoCaja));
    if constexpr (std::is_same_v<T, QComboBox>) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    return c;
}

// Builds array-style object names such as "FrameTAct(3)", so each element of the member arrays
// gets its own name.
QString elemento(const char* nombre, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i); }

} // namespace

// Builds seven type frames, one per title, all at one place (4440, 870) and all hidden here. Each
// frame has a ">" button on the duration row, at 3330 to 3750 of the 3840-wide frame.
void FrmAdmActivForm::crearMarcosTipo(QWidget* w)
{
    static const char* const titulos[] = {"Reunion", "Entrevista", "Pgm.de TV/ Cable.", "Evento",
                                          "Tarea",   "Cumpleaños", "Cursos/Examenes"};
    // The bound of 7 matches the seven titles. Frame i is titulos[i], so frame 0 is Reunion and
    // frame 6 is Cursos/Examenes.
    for (int i = 0; i < 7; ++i) {
        // Each frame is created with an empty name and renamed at once, because crear only takes a
        // fixed const char* and these names carry the index.
        FrameTAct[i] = crear<QGroupBox>(w, "", 4440, 870, 3840, 1920);
        FrameTAct[i]->setObjectName(elemento("FrameTAct", i));
        FrameTAct[i]->setTitle(QString::fromUtf8(titulos[i]));
        FrameTAct[i]->setAutoFillBackground(true);
        FrameTAct[i]->hide();
        CmdMasDatos[i] = boton(FrameTAct[i], "", QStringLiteral(">"), QStringLiteral("Mas Datos...."), 3330,
                               kFilas[2] + kAltoEtiqueta, 420, kAltoCaja);
        CmdMasDatos[i]->setObjectName(elemento("CmdMasDatos", i));
    }
    // etiquetas counts left-column captions across all frames, so Label5 numbers follow call order
    // rather than frame. Frame 0 takes Label5(0) to (2), frame 1 takes (3) and (4), and so on,
    // ending at Label5(14) in frame 6.
    int etiquetas = 0;
    auto izq = [&](int marco, const char* texto, int fila) {
        etiquetaMarco(FrameTAct[marco], elemento("Label5", etiquetas++), texto, kColIzq, fila);
    };
    // The theme (or the guests) at the top right, the duration below it.
    auto tema = [&](int marco, int i, const char* texto) {
        // i indexes TxtTema and names Label8 independently of the frame number. Frame 3's theme
        // box is TxtTema[2], and frame 6's is TxtTema[5].
        etiquetaMarco(FrameTAct[marco], elemento("Label8", i), texto, kColDer, 0);
        TxtTema[i] = cajaMarco<QLineEdit>(FrameTAct[marco], elemento("TxtTema", i), kColDer, 0);
    };
    // TxtDurac[i] is indexed the same way as TxtTema. Its box is 1320 wide, ending at 3270 (1950 +
    // 1320), before the ">" button at 3330.
    auto duracion = [&](int marco, int i, const char* texto) {
        etiquetaMarco(FrameTAct[marco], elemento("Label4", marco), texto, kColDer, 2, 1320);
        TxtDurac[i] = cajaMarco<QLineEdit>(FrameTAct[marco], elemento("TxtDurac", i), kColDer, 2, 1320);
    };
    // empresa fills slot i of CmbEmpresa, and convoca fills slot i of TxtConvoca, in the left
    // column at the given row. The slots used are 0 to 3 for CmbEmpresa and 0 to 2 for TxtConvoca.
    auto empresa = [&](int marco, int i, int fila) {
        CmbEmpresa[i] = cajaMarco<QComboBox>(FrameTAct[marco], elemento("CmbEmpresa", i), kColIzq, fila);
    };
    auto convoca = [&](int marco, int i, int fila) {
        TxtConvoca[i] = cajaMarco<QLineEdit>(FrameTAct[marco], elemento("TxtConvoca", i), kColIzq, fila);
    };

    // The comma runs the caption and then its box, so Label5 numbering follows line order. Frames
    // 0, 1, 3, 4, 5 and 6 get theme and duration slots 0 to 5; frame 2 (TV) has none.
    izq(0, "Empresa o Lugar", 0), empresa(0, 0, 0);
    izq(0, "Convoca", 1), convoca(0, 0, 1);
    izq(0, "Participan", 2);
    TxtParticipan = cajaMarco<QLineEdit>(FrameTAct[0], QStringLiteral("TxtParticipan(0)"), kColIzq, 2);
    tema(0, 0, "Tema"), duracion(0, 0, "Duracion estimada");

    izq(1, "Empresa o Lugar", 0), empresa(1, 1, 0);
    izq(1, "Con", 1), convoca(1, 1, 1);
    tema(1, 1, "Tema"), duracion(1, 1, "Duracion estimada");

    izq(2, "Programa", 0);
    // TxtPrograma spans the whole row, from 90 to 3750 (90 + 3660).
    TxtPrograma = cajaMarco<QLineEdit>(FrameTAct[2], QStringLiteral("TxtPrograma"), kColIzq, 0, 3660);
    izq(2, "Tipo/Genero", 1);
    CmbGenero = cajaMarco<QComboBox>(FrameTAct[2], QStringLiteral("CmbGenero"), kColIzq, 1);
    etiquetaMarco(FrameTAct[2], QStringLiteral("Label9(0)"), "Canal", kColDer, 1);
    // The channel row splits the right column. CmbCanal is 660 wide; TxtNCanal starts 690 in (a
    // 30-twip gap) and takes the remaining 1110, so both end at 3750 like the left column's widest
    // box.
    CmbCanal = cajaMarco<QComboBox>(FrameTAct[2], QStringLiteral("CmbCanal"), kColDer, 1, 660);
    TxtNCanal = cajaMarco<QLineEdit>(FrameTAct[2], QStringLiteral("TxtNCanal"), kColDer + 690, 1, kAnchoCol - 690);
    TxtNCanal->setReadOnly(true);

    izq(3, "Tipo", 0);
    CmbEvento = cajaMarco<QComboBox>(FrameTAct[3], QStringLiteral("CmbEvento"), kColIzq, 0);
    izq(3, "Lugar", 1);
    TxtLugar = cajaMarco<QLineEdit>(FrameTAct[3], QStringLiteral("TxtLugar"), kColIzq, 1);
    tema(3, 2, "Tema o Actividad"), duracion(3, 2, "Duracion Estimada");

    izq(4, "Proyecto", 0);
    CmbProyecto = cajaMarco<QComboBox>(FrameTAct[4], QStringLiteral("CmbProyecto"), kColIzq, 0);
    tema(4, 3, "Tema o Actividad"), duracion(4, 3, "Duracion estimada");

    // The birthday frame puts the convoca box in row 0 and the empresa box in row 1, the reverse
    // of frames 0 and 1.
    izq(5, "de", 0), convoca(5, 2, 0);
    izq(5, "En", 1), empresa(5, 2, 1);
    tema(5, 4, "Invitados destacados"), duracion(5, 4, "Duracion estimada");

    izq(6, "Nombre", 0);
    CmbCurso = cajaMarco<QComboBox>(FrameTAct[6], QStringLiteral("CmbCurso(0)"), kColIzq, 0);
    izq(6, "Instituto/ Establecim.", 1), empresa(6, 3, 1);
    izq(6, "Docente", 2);
    CmbDocente = cajaMarco<QComboBox>(FrameTAct[6], QStringLiteral("CmbDocente(0)"), kColIzq, 2);
    tema(6, 5, "Tema/Materia/Instancia"), duracion(6, 5, "Duracion estimada");
}

// Builds three radio buttons and a read-only TxtPrior under them that holds the level as text. The
// editor keeps the two in step: Opt_Click writes the text, and TxtPrior_Change checks the matching
// button.
void FrmAdmActivForm::crearPrioridad(QWidget* w)
{
    FramePrior = crear<QGroupBox>(w, "FramePrior", 1350, 2040, 3030, 750);
    FramePrior->setTitle(QStringLiteral("Prioridad"));
    static const char* const nombres[] = {"Normal", "Media", "Alta"};
    static const int izquierdas[] = {90, 1080, 1995};
    static const int anchos[] = {960, 900, 900};
    // Opt[i]'s index is the priority level 0 to 2. Only the third button gets the longer tooltip.
    for (int i = 0; i < 3; ++i) {
        Opt[i] = crear<QRadioButton>(FramePrior, "", izquierdas[i], 210, anchos[i], 270);
        Opt[i]->setObjectName(QStringLiteral("Opt(%1)").arg(i));
        Opt[i]->setText(QString::fromLatin1(nombres[i]));
        Opt[i]->setToolTip(i == 2 ? QStringLiteral("Seleccione la prioridad para la actividad")
                                  : QStringLiteral("Seleccione la prioridad"));
    }
    TxtPrior = crear<QLineEdit>(FramePrior, "TxtPrior", 90, 465, 930, 240);
    TxtPrior->setReadOnly(true);

    // The creation and change dates sit under the priority frame, read-only and bound later to
    // ACT_FECALT and ACT_FECMOD. The row ends at 4380 (3360 + 1020), Frame1's right edge.
    etiqueta(w, "Label6", QStringLiteral("Alta:"), 1350, 2850, 420, 270);
    TxtFecAlta = crear<QLineEdit>(w, "TxtFecAlta", 1770, 2835, 1110, 285);
    etiqueta(w, "Label7", QStringLiteral("Mod.:"), 2895, 2850, 465, 270);
    TxtFecMod = crear<QLineEdit>(w, "TxtFecMod", 3360, 2835, 1020, 285);
    for (QLineEdit* e : {TxtFecAlta.data(), TxtFecMod.data()})
        e->setReadOnly(true);
}

// The link fields go into PicToolBar below the module toolbar, which ends at 2745 (45 + 2700). The
// three field boxes are 315 twips apart. w goes unused because their parent is the bar.
void FrmAdmActivForm::crearContacto(QWidget* w)
{
    Q_UNUSED(w);
    // The caption is white to show on the filled bar. Its pointer is not kept.
    etiqueta(PicToolBar, "Label10", QStringLiteral("Vinculado a:"), 45, 2850, 1230, 255)->setStyleSheet(QStringLiteral("color: white"));
    LblIdCnt = etiquetaCampo(PicToolBar, "LblIdCnt", 45, 3120, 1230, 285);
    LblIdCnt->setAlignment(Qt::AlignCenter);
    LblIDAplicaVin = etiquetaCampo(PicToolBar, "LblIDAplicaVin", 45, 3435, 1230, 285);
    LblIDAplicaVin->setAlignment(Qt::AlignCenter);
    LblApelli = etiquetaCampo(PicToolBar, "LblApelli", 45, 3750, 1230, 285);
    LblApelli->setAlignment(Qt::AlignCenter);
    ImgTAct = crear<platform::PictureBox>(PicToolBar, "ImgTAct", 420, 4125, 480, 480);
    ImgTAct->setAlignment(Qt::AlignCenter);
    ImgTAct->setAutoFillBackground(true);
}

// LblFechaHoy and ImgVerDia sit under the contact boxes. The month view and the button column lie
// right of the done column. CmdDiaAnt and CmdDiaSig split the 810-twip button column into two
// 405-twip halves, ending at 11535.
void FrmAdmActivForm::crearDia(QWidget* w)
{
    LblFechaHoy = etiqueta(w, "LblFechaHoy", QStringLiteral("Fecha Hoy"), 4440, 2805, 2220, 300);
    QFont f = LblFechaHoy->font();
    f.setBold(true);
    LblFechaHoy->setFont(f);
    ImgVerDia = crear<platform::PictureBox>(w, "ImgVerDia", 6690, 2790, 300, 300);
    ImgVerDia->setPicture(icono(QStringLiteral("view-calendar-day"), QStringLiteral("D"), 5));
    ImgVerDia->setAlignment(Qt::AlignCenter);

    Calendar1 = crear<platform::MonthView>(w, "Calendar1", 8310, 900, 2400, 2250);
    // OK, Cancelar and Salir are stacked 465 twips apart (930, 1395, 1860), each 420 tall. The
    // ampersands give them Alt shortcuts.
    CmdOK = boton(w, "CmdOK", QStringLiteral("&OK"), QStringLiteral("Aceptar"), 10725, 930, 810, 420);
    CmdCancel = boton(w, "CmdCancel", QStringLiteral("&Cancelar"), QStringLiteral("Cancelar"), 10725, 1395, 810, 420);
    CmdSalir = boton(w, "CmdSalir", QStringLiteral("&Salir"), QStringLiteral("Volver"), 10725, 1860, 810, 420);
    CmdDiaAnt = boton(w, "CmdDiaAnt", QStringLiteral("<"), QStringLiteral("Dia Anterior"), 10725, 2745, 405, 360);
    CmdDiaSig = boton(w, "CmdDiaSig", QStringLiteral(">"), QStringLiteral("Dia Siguiente"), 11130, 2745, 405, 360);
    // The five buttons and the calendar all take the custom pointer from Image1. The check passes
    // an empty pixmap when Image1 does not exist.
    for (QPushButton* b : {CmdOK.data(), CmdCancel.data(), CmdSalir.data(), CmdDiaAnt.data(), CmdDiaSig.data()}) {
        platform::setMousePointer(b, platform::vbCustom, Image1 ? Image1->Picture() : QPixmap());
        b->setStyleSheet(QStringLiteral("padding: 1px"));
    }
    platform::setMousePointer(Calendar1, platform::vbCustom, Image1 ? Image1->Picture() : QPixmap());
}

// Builds the year, month and week captions, then eight buttons laid left to right from 6015, just
// past LblSem's end at 5985.
void FrmAdmActivForm::crearBotonesGrilla(QWidget* w)
{
    LblAño = etiqueta(w, "LblAño", QStringLiteral("AÑO"), 1350, 3240, 720, 330);
    LblMes = etiqueta(w, "LblMes", QStringLiteral("MES"), 2130, 3240, 3195, 330);
    LblSem = etiqueta(w, "LblSem", QStringLiteral("SEM"), 5385, 3240, 600, 330);
    for (QLabel* l : {LblAño.data(), LblMes.data(), LblSem.data()}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    // Def holds a pointer to each button's member, so the loop can store the new button straight
    // into that member.
    struct Def {
        QPointer<QPushButton>* miembro;
        const char* nombre;
        const char* texto;
        const char* ayuda;
        int ancho;
    };
    // The eight share the strip to the right edge; the longer words get
    // more of it than the arrows and the picture.
    const Def defs[] = {
        {&Cmd1Dia, "Cmd1Dia", "1 Día", "Ver un dia", 690},
        {&Cmd1Sem, "Cmd1Sem", "Semana", "Ver una semana", 855},
        {&Cmd1Mes, "Cmd1Mes", "Mes", "Ver un mes", 630},
        {&Cmd1MesC, "Cmd1MesC", "Calend.", "Ver el mes como calendario", 795},
        {&CmdComprimir, "CmdComprimir", "", "Expandido ==> Comprimir la Grilla", 600},
        {&CmdRefresh, "CmdRefresh", "Refr.", "Actualizar la grilla", 690},
        {&CmdAnterior, "CmdAnterior", "<<", "Periodo anterior", 630},
        {&CmdSiguiente, "CmdSiguiente", ">>", "Periodo siguiente", 630},
    };
    // Buttons sit edge to edge: each starts where the previous one ended. The widths sum to 5520,
    // so the last ends at 6015 + 5520 = 11535, the right edge shared with the header and bars.
    int izq = 6015;
    for (const Def& d : defs) {
        *d.miembro = boton(w, d.nombre, QString::fromUtf8(d.texto), QString::fromUtf8(d.ayuda), izq, 3210, d.ancho, 360);
        izq += d.ancho;
    }
    // CmdComprimir has no text. Its picture is entry 15 of ImgListTablas, the compress image in
    // the list's numbering, which exists only because crearEncabezado filled the list first.
    CmdComprimir->setIcon(ImgListTablas->icon(15));
}

// Stacks four views on one rectangle (1350, 3630, 10185 × 2640). Label39 is made first, so the
// later grids cover it in sibling order. Only DBGrid0 and Label39 are left visible here.
void FrmAdmActivForm::crearListas(QWidget* w)
{
    Label39 = etiqueta(w, "Label39", QStringLiteral("Generando La Planilla Excel; Por favor espere...."), 1350, 3630,
                       10185, 2640);
    Label39->setAlignment(Qt::AlignCenter);

    // Both data controls get PasswordBases() and are hidden, so their geometry is never seen.
    DtActividad = crear<platform::DataControl>(w, "DtActividad", 0, 0, 1200, 300);
    DtActividadX = crear<platform::DataControl>(w, "DtActividadX", 0, 0, 1200, 300);
    for (platform::DataControl* d : {DtActividad.data(), DtActividadX.data()}) {
        d->setPassword(PasswordBases());
        d->hide();
    }
    // Both grids get the same six columns, with widths in twips totalling 9580, inside the grid's
    // 10185.
    auto columnas = [](platform::DBGrid* g) {
        const std::tuple<const char*, const char*, int> defs[] = {
            {"Fecha", "ACT_FECHA", 1150},  {"Hora", "ACT_HORAD", 900},     {"Actividad", "ACT_ACTIVIDAD", 4910},
            {"OK", "ACT_NOAVISAR", 420},     {"! Prior", "ACT_PRIOR", 900},  {"Grupo Id", "ACT_IDAPLICA", 1300},
        };
        for (const auto& [titulo, campo, ancho] : defs) {
            platform::DBGridColumn c;
            c.Caption = QString::fromUtf8(titulo);
            c.DataField = QString::fromLatin1(campo);
            c.Width = ancho;
            // Only the done column gets special formatting: ACT_NOAVISAR is shown as Yes/No and
            // centred.
            if (c.DataField == QLatin1String("ACT_NOAVISAR")) {
                c.NumberFormat = QStringLiteral("Yes/No");
                c.Alignment = platform::dbgCenter;
            }
            g->addColumn(c);
        }
    };
    DBGrid0 = crear<platform::DBGrid>(w, "DBGrid0", 1350, 3630, 10185, 2640);
    // DBGrid0 edits DtActividad and allows deleting rows. DBGrid1 reads DtActividadX, refuses
    // updates, and starts hidden.
    DBGrid0->setDataSource(DtActividad);
    DBGrid0->setAllowDelete(true);
    columnas(DBGrid0);
    DBGrid1 = crear<platform::DBGrid>(w, "DBGrid1", 1350, 3630, 10185, 2640);
    DBGrid1->setDataSource(DtActividadX);
    DBGrid1->setAllowUpdate(false);
    columnas(DBGrid1);
    DBGrid1->hide();
    FlxGrd0 = crear<platform::FlexGrid>(w, "FlxGrd0", 1350, 3630, 10185, 2640);
    FlxGrd0->hide();

}

// Builds the footer row at 6330: the tables toolbar, the range pickers and the record navigation.
// The status bar below, at 6780, spans the full 11640 twips, including under PicToolBar, which
// ends at 6750.
void FrmAdmActivForm::crearPie(QWidget* w)
{
    Picture3 = crear<QWidget>(w, "Picture3", 1350, 6330, 3570, 420);
    etiqueta(Picture3, "Label3", QStringLiteral("TABLAS"), 30, 60, 660, 300);
    // TBarTablas fills the rest of Picture3 after the "TABLAS" caption (690 + 2880 = 3570).
    TBarTablas = crear<platform::Toolbar>(Picture3, "TBarTablas", 690, 0, 2880, 420);
    // Eight buttons in the strip beside the range pickers: no room between them.
    TBarTablas->setIconSize(QSize(16, 16));
    TBarTablas->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: 0px; } "
                                             "QToolButton { padding: 1px; margin: 0px; }"));
    TBarTablas->setImageList(ImgListTablas);
    // Each number is an ImgListTablas entry. The buttons have no caption, only their tooltip.
    const std::pair<int, const char*> tablas[] = {
        {1, "Tipos de Actividad"}, {2, "Empresas y Lugares"}, {3, "Proyectos"},        {4, "Eventos"},
        {5, "Canales de TV"},      {6, "Generos"},            {13, "Clases y Cursos"}, {14, "Docentes"},
    };
    for (const auto& [imagen, ayuda] : tablas)
        TBarTablas->AddButton(platform::tbrDefault, imagen, QString(), QString::fromUtf8(ayuda));

    // The range's captions sit in the strip between the grids and the
    // pickers, in a smaller face so neither covers the other.
    QLabel* desde = etiqueta(w, "Label12", QStringLiteral("Desde"), 4980, 6270, 900, 165);
    // The captions are 165 tall from 6270, so each picker starts right below its caption at 6435.
    // CmbFechaH ends at 7800, before FrameBase at 7860.
    CmbFechaD = crear<platform::DatePicker>(w, "CmbFechaD", 4980, 6435, 1380, 300);
    QLabel* hasta = etiqueta(w, "Label13", QStringLiteral("Hasta"), 6420, 6270, 900, 165);
    for (QLabel* l : {desde, hasta}) {
        QFont f = l->font();
        f.setPointSize(7);
        l->setFont(f);
    }
    CmbFechaH = crear<platform::DatePicker>(w, "CmbFechaH", 6420, 6435, 1380, 300);

    // FrameBase ends at 11535 (7860 + 3675). The four navigation buttons are 360 wide and 375
    // apart. LblInforeg sits over a thin PBInfoReg, both 2115 wide and ending at 3645.
    FrameBase = crear<QWidget>(w, "FrameBase", 7860, 6330, 3675, 420);
    CmdPri = boton(FrameBase, "CmdPri", QStringLiteral("|<"), QStringLiteral("Ir al Primero"), 0, 30, 360, 360);
    CmdAnt = boton(FrameBase, "CmdAnt", QStringLiteral("<"), QStringLiteral("Ir al Anterior"), 375, 30, 360, 360);
    CmdSig = boton(FrameBase, "CmdSig", QStringLiteral(">"), QStringLiteral("Ir al Siguiente"), 750, 30, 360, 360);
    CmdUlti = boton(FrameBase, "CmdUlti", QStringLiteral(">|"), QStringLiteral("Ir al Ultimo"), 1125, 30, 360, 360);
    LblInforeg = etiqueta(FrameBase, "LblInforeg", QString(), 1530, 0, 2115, 225);
    PBInfoReg = crear<platform::ProgressBar>(FrameBase, "PBInfoReg", 1530, 240, 2115, 150);
    PBInfoReg->setTextVisible(false);

    StBar = crear<platform::StatusBar>(w, "StBar", 0, 6780, 11640, 300);
    StBar->AddPanel(QString(), 0, true);
    StBar->AddPanel(QString(), 2400);
}

// Every control that shows a field of the current activity, bound once all
// of them exist.
void FrmAdmActivForm::enlazarCampos()
{
    // Fourteen controls are bound to DtActividad columns. Four of them are labels (type, link id,
    // link group and surname), so those columns can be shown but not typed into. LblApelli is
    // still written from code by Telefono_DblClick.
    DtActividad->bind(CmbFecha, QStringLiteral("ACT_FECHA"));
    DtActividad->bind(CmbHora, QStringLiteral("ACT_HORAD"));
    DtActividad->bind(LblTipoActiv, QStringLiteral("ACT_TIPOACT"));
    DtActividad->bind(TxtActiv, QStringLiteral("ACT_ACTIVIDAD"));
    DtActividad->bind(TxtPrior, QStringLiteral("ACT_PRIOR"));
    DtActividad->bind(ChkNoAvisar, QStringLiteral("ACT_NOAVISAR"));
    DtActividad->bind(TxtTelefono, QStringLiteral("ACT_TELEFONO"));
    DtActividad->bind(TxtCelular, QStringLiteral("ACT_CELULAR"));
    DtActividad->bind(TxteMail, QStringLiteral("ACT_EMAIL"));
    DtActividad->bind(LblIdCnt, QStringLiteral("ACT_VINCULO"));
    DtActividad->bind(LblIDAplicaVin, QStringLiteral("ACT_IDAPLICA"));
    DtActividad->bind(LblApelli, QStringLiteral("ACT_APELLI"));
    DtActividad->bind(CmbFechaD, QStringLiteral("ACT_FECDES"));
    DtActividad->bind(CmbFechaH, QStringLiteral("ACT_FECHAS"));
    DtActividad->bind(TxtFecAlta, QStringLiteral("ACT_FECALT"));
    DtActividad->bind(TxtFecMod, QStringLiteral("ACT_FECMOD"));
}
