// The alarm window's controls, made at their design places (twips), and
// how they follow the window when the user resizes it.
#include "reminders/FrmVerActvsAhora.h"

#include "platform/forms/focus.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/updown.h"
#include "reminders/activity_pictures.h"
#include "reminders/reminder_controls.h"
#include "shared/ModProced.h"
#include "shared/dialog_buttons.h"
#include "shared/hour_box.h"
#include "shared/skip_on_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::tw;

namespace {

// Never smaller than it opens. Width and Height are the inside of the
// window here, without the title bar and borders.
constexpr int kAnchoMinimo = 8640;
// Both minimums are in twips, the unit of Width() and Height(), which Form_Resize compares them
// with through keepLeastSize.
constexpr int kAltoMinimo = 3540;

// Places a label at a design position given in twips under padre. Most callers pass an empty text
// that is filled in elsewhere.
QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto, int izq, int arriba, int ancho, int alto)
{
    auto* l = createControlAt<QLabel>(padre, nombre, izq, arriba, ancho, alto);
    l->setText(texto);
    return l;
}

// A read-only box of the activity's phones and mail.
QLineEdit* cajaDato(QWidget* padre, const char* nombre, int izq, int ancho)
{
    // All three boxes share the top 2160 and the height 285, so only the left edge and the width
    // differ. That shared row is what Form_Resize moves down as one.
    auto* c = createControlAt<QLineEdit>(padre, nombre, izq, 2160, ancho, 285);
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignCenter);
    c->setFont(classicFace("MS Sans Serif", 8.25));
    setControlColours(c, QColor(0, 0, 128), Qt::white);
    return c;
}

// dH is in twips and the widget's y is in pixels, so tw converts it before adding. The horizontal
// position is kept.
void moverAbajo(QWidget* w, int dH) { w->move(w->x(), w->y() + tw(dH)); }

} // namespace

// The order matters. crearDatos makes DtActividad before crearMostrar binds more fields to it.
// conectar runs last because it installs the event filter only on the children that exist at that
// moment.
void FrmVerActvsAhoraForm::createControls(QWidget* w)
{
    // Laid out in twips for a small face: the desktop's larger default
    // would clip the captions of the close-packed boxes.
    QFont letra = w->font();
    // This is set on the window before any child exists, so children inherit the 8-point face
    // unless they set their own with classicFace.
    letra.setPointSize(8);
    w->setFont(letra);
    platform::fillBackground(w, QColor(224, 224, 224));
    crearImagenes(w);
    crearEncabezado(w);
    crearDatos(w);
    crearMostrar(w);
    conectar();
}

void FrmVerActvsAhoraForm::crearEncabezado(QWidget* w)
{
    // A grey band across the top. LblAplica is its child, so it is positioned inside the band
    // rather than the window.
    Picture1 = createControlAt<QWidget>(w, "Picture1", 0, 0, 8655, 375);
    platform::fillBackground(Picture1, QColor(192, 192, 192));
    LblAplica = etiqueta(Picture1, "LblAplica", QString(), 0, 45, 8535, 300);
    LblAplica->setAlignment(Qt::AlignCenter);
    LblAplica->setFont(classicFace("Arial", 14.25));
    setControlColours(LblAplica, QColor(0, 64, 0));

    // A read-only, frameless line edit that takes no focus and shares the window's 224 grey. It
    // reads as a label but can still be selected and copied.
    LblFechaHoy = createControlAt<QLineEdit>(w, "LblFechaHoy", 0, 360, 8655, 375);
    LblFechaHoy->setReadOnly(true);
    LblFechaHoy->setFrame(false);
    LblFechaHoy->setAlignment(Qt::AlignCenter);
    LblFechaHoy->setFont(classicFace("Verdana", 9.75));
    LblFechaHoy->setFocusPolicy(Qt::NoFocus);
    setControlColours(LblFechaHoy, QColor(0, 128, 128), QColor(224, 224, 224));

    // Four columns and two rows with the first row and column fixed leave exactly one data row.
    // Form_Resize stretches column 3 and the height of row 1.
    FlxGrd0 = createControlAt<platform::FlexGrid>(w, "FlxGrd0", 0, 720, 8655, 1455);
    FlxGrd0->setCols(4);
    FlxGrd0->setRows(2);
    FlxGrd0->setFixedRows(1);
    FlxGrd0->setFixedCols(1);
    FlxGrd0->setWordWrap(true);
    FlxGrd0->setFont(classicFace("Verdana", 8.25, false));
    // The tip matches FlxGrd0_MouseUp. A right click there sends columns 2 and 3 of the current
    // row to CrearRecordatorio.
    FlxGrd0->setToolTip(QStringLiteral("<Btn.Der> Pegar como Recordatorio."));
}

void FrmVerActvsAhoraForm::crearDatos(QWidget* w)
{
    // The three boxes sit side by side across the window's width. Only TxteMail, the right-most,
    // widens when the window grows.
    TxtTelefono = cajaDato(w, "TxtTelefono", 0, 2055);
    TxtCelular = cajaDato(w, "TxtCelular", 2040, 2415);
    TxteMail = cajaDato(w, "TxteMail", 4470, 4180);

    LblHora = etiqueta(w, "LblHora", QString(), 120, 2520, 1335, 255);
    LblHora->setAlignment(Qt::AlignCenter);
    LblHora->setFont(classicFace("Verdana", 9.75));
    setControlColours(LblHora, QColor(0, 0, 128));

    // Hidden and framed. Through the binding below it carries ACT_VINCULO without showing it.
    LblIdCnt = etiqueta(w, "LblIdCnt", QString(), 7080, 2520, 1440, 255);
    LblIdCnt->setAlignment(Qt::AlignCenter);
    LblIdCnt->setFrameShape(QFrame::Box);
    LblIdCnt->hide();

    // The default button, so Enter triggers it. With autoDefault off, it does not take that role
    // merely from receiving focus.
    CmdSalir = graphicButton(w, QStringLiteral("CmdSalir"), QStringLiteral("&Volver"), QStringLiteral("go-previous"));
    CmdSalir->setGeometry(tw(7080, 2880, 1455, 375));
    CmdSalir->setToolTip(QStringLiteral("Volver"));
    CmdSalir->setAutoDefault(false);
    setDefaultButton(CmdSalir);

    ImgLogo = createControlAt<platform::PictureBox>(w, "ImgLogo", 120, 2880, 1215, 375);
    // The logo is drawn at the pixel size of its own 1215 by 375 twip box.
    ImgLogo->setPicture(logoPicture(tw(1215), tw(375)));

    // The row is reached through code only: no arrows to move off it.
    DtActividad = createControlAt<platform::DataControl>(w, "DtActividad", 7320, 3000, 1260, 345);
    DtActividad->hide();
    DtActividad->bind(TxtTelefono, QStringLiteral("ACT_TELEFONO"));
    DtActividad->bind(TxtCelular, QStringLiteral("ACT_CELULAR"));
    DtActividad->bind(TxteMail, QStringLiteral("ACT_EMAIL"));
    DtActividad->bind(LblIdCnt, QStringLiteral("ACT_VINCULO"));
}

void FrmVerActvsAhoraForm::crearMostrar(QWidget* w)
{
    // Form_Resize moves this frame down by the full height change and right by half the width
    // change. That keeps it between the logo and the Volver button.
    FraMostrar = createControlAt<QFrame>(w, "FraMostrar", 1560, 2400, 5415, 1080);
    FraMostrar->setFrameShape(QFrame::StyledPanel);
    platform::fillBackground(FraMostrar, Qt::white);

    // No picture is set here; it is filled in elsewhere. The link picture beside it stays hidden
    // until shown elsewhere.
    ImgTAct = createControlAt<platform::PictureBox>(FraMostrar, "ImgTAct", 120, 120, 350, 350);
    ImgTAct->setAlignment(Qt::AlignCenter);
    ImgVinCnt = createControlAt<platform::PictureBox>(FraMostrar, "ImgVinCnt", 600, 120, 345, 315);
    ImgVinCnt->setAlignment(Qt::AlignCenter);
    ImgVinCnt->setPicture(linkPicture(tw(300)));
    ImgVinCnt->setToolTip(QStringLiteral("<Click> Ingresa al contacto vinculado"));
    ImgVinCnt->hide();

    LblTipoActiv = etiqueta(FraMostrar, "LblTipoActiv", QString(), 1080, 150, 2175, 255);
    LblTipoActiv->setFont(classicFace("Arial", 9.75));
    setControlColours(LblTipoActiv, QColor(128, 0, 0));
    // Bound below to ACT_NOAVISAR, so its checked state comes from and goes to that field.
    ChkAvisar = createControlAt<QCheckBox>(FraMostrar, "ChkAvisar", 3600, 150, 1695, 255);
    ChkAvisar->setText(QStringLiteral("OK-Cumplido"));
    ChkAvisar->setFont(classicFace("Verdana", 8.25));
    setControlColours(ChkAvisar, QColor(0, 0, 128), Qt::white);
    // "HOY" or "MAÑANA" under the number of days it names, clear of the
    // check box.
    LblDia = etiqueta(FraMostrar, "LblDia", QString(), 1500, 780, 1200, 255);
    LblDia->setAlignment(Qt::AlignCenter);
    LblDia->setFont(classicFace("MS Sans Serif", 8.25));

    // One line reads "Mostrar dentro de: [n] (Dias) a las [hora]". The items sit at tops 480 to
    // 510 so that their text lines up.
    LblMostrarDs = etiqueta(FraMostrar, "LblMostrarDs", QStringLiteral("Mostrar dentro de:"), 120, 510, 1575, 255);
    TxtDias = createControlAt<QLineEdit>(FraMostrar, "TxtDias", 1800, 480, 375, 285);
    TxtDias->setAlignment(Qt::AlignCenter);
    TxtDias->setFrame(false);
    TxtDias->setFont(classicFace("Verdana", 9));
    // The buddy link makes the arrows write 0 to 30 into TxtDias. The textChanged connection in
    // conectar then runs TxtDias_Change.
    UpDwnDs = createControlAt<platform::UpDown>(FraMostrar, "UpDwnDs", 2160, 495, 240, 285);
    UpDwnDs->setMin(0);
    UpDwnDs->setMax(30);
    UpDwnDs->setIncrement(1);
    UpDwnDs->setBuddy(TxtDias);
    Label2 = etiqueta(FraMostrar, "Label2", QStringLiteral(" (Dias)"), 2400, 510, 585, 255);
    LblMostrar = etiqueta(FraMostrar, "LblMostrar", QStringLiteral("a las"), 3000, 510, 495, 255);

    CmbHora = createControlAt<QComboBox>(FraMostrar, "CmbHora", 3600, 480, 1680, 315);
    CmbHora->setEditable(true);
    // The box is editable so an hour can be typed, for example 1430. NoInsert keeps typed hours
    // out of the list.
    CmbHora->setInsertPolicy(QComboBox::NoInsert);
    CmbHora->setFont(classicFace("Verdana", 8.25));
    CmbHora->setToolTip(QStringLiteral("Ingrese la hora sin necesidad de separadores. ej: 1430"));
    // 96 quarter hours from 00:00 to 23:45. For example, cuarto 57 gives 57/4 = 14 and 57%4*15 =
    // 15, which makes "14:15".
    for (int cuarto = 0; cuarto < 96; ++cuarto)
        CmbHora->addItem(QStringLiteral("%1:%2")
                             .arg(cuarto / 4, 2, 10, QLatin1Char('0'))
                             .arg(cuarto % 4 * 15, 2, 10, QLatin1Char('0')));

    // These bindings need DtActividad, which crearDatos already made.
    DtActividad->bind(LblTipoActiv, QStringLiteral("ACT_TIPOACT"));
    DtActividad->bind(ChkAvisar, QStringLiteral("ACT_NOAVISAR"));
    DtActividad->bind(CmbHora, QStringLiteral("ACT_HORAD"));
}

void FrmVerActvsAhoraForm::crearImagenes(QWidget* w)
{
    // The pixel size of 330 twips, shared by the warning pictures. The priority pictures take the
    // smaller of this size and 195 twips.
    const int grilla = tw(330);
    for (int i = 0; i < 3; ++i)
        Image0[i] = hiddenPicture(w, QStringLiteral("Image0(%1)").arg(i), priorityPicture(i, std::min(grilla, tw(195))));
    Image1 = hiddenPicture(w, QStringLiteral("Image1"), warningPicture(AvisoPrimero, grilla));
    Image2 = hiddenPicture(w, QStringLiteral("Image2"), warningPicture(AvisoSegundo, grilla));
    Image3 = hiddenPicture(w, QStringLiteral("Image3"), warningPicture(AvisoAhora, grilla));
    // Its size of 24 is passed without tw, unlike the others. mostrarPuntero uses its picture as
    // the pointer over the phone and mail boxes.
    Image4 = hiddenPicture(w, QStringLiteral("Image4"), pointerPicture(24));
    // Ten hidden type pictures, Image9[0] to Image9[9], each drawn at 330 twips.
    for (int i = 0; i < 10; ++i)
        Image9[i] = hiddenPicture(w, QStringLiteral("Image9(%1)").arg(i), typePicture(i, tw(330)));
}

void FrmVerActvsAhoraForm::conectar()
{
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
    connect(TxtDias, &QLineEdit::textChanged, this, [this] { TxtDias_Change(); });
    // Each time TxtDias receives focus its text is selected, so a typed number replaces it.
    platform::onGotFocus(TxtDias, [this] { SeleccionarTexto(TxtDias); });
    // The hour's refusal is a box of the window's own: it takes the
    // activation and Esc without closing the window.
    followHourBoxRules(CmbHora, [this] { CmbHora_LostFocus(); },
                       [this](const std::function<void()>& mostrar) { mensajePropio(mostrar); });
    // Only the mouse button is passed on. The other three values are dropped.
    connect(FlxGrd0, &platform::FlexGrid::MouseUp, this, [this](int button, int, int, int) { FlxGrd0_MouseUp(button); });
    // Every control: the pointer over the phone and mail boxes, and the
    // person's clicks and tabs anywhere in the window.
    QWidget* ventana = windowIfLoaded();
    // The window and the children found now get this object as their filter. eventFilter records
    // clicks and tabs in m_tocada and handles the phone and mail boxes.
    ventana->installEventFilter(this);
    for (QWidget* control : ventana->findChildren<QWidget*>())
        control->installEventFilter(this);
}

void FrmVerActvsAhoraForm::Form_Resize()
{
    // When keepLeastSize returns false, nothing is moved.
    if (!keepLeastSize(*this, kAnchoMinimo, kAltoMinimo, m_anchoPrevio, m_ajustando))
        return;
    // Both differences are in twips and are converted with tw before they touch widget pixels. For
    // example, if the window is widened by 600 twips, the bands, the grid and TxteMail widen by
    // tw(600), column 3 grows by 600, LblIdCnt and CmdSalir move right by 600, and FraMostrar
    // moves right by 300.
    const int dW = Width() - m_anchoPrevio;
    const int dH = Height() - m_altoPrevio;
    if (dW == 0 && dH == 0)
        return;
    for (QWidget* c : {Picture1.data(), static_cast<QWidget*>(LblAplica.data()),
                       static_cast<QWidget*>(LblFechaHoy.data()), static_cast<QWidget*>(TxteMail.data())})
        skipOnError([&] { c->resize(c->width() + tw(dW), c->height()); });
    skipOnError([&] {
        FlxGrd0->resize(FlxGrd0->width() + tw(dW), FlxGrd0->height() + tw(dH));
        // Column width and row height are adjusted in twips without tw. std::max keeps them at
        // zero or above when the window shrinks.
        FlxGrd0->setColWidth(3, std::max(0, FlxGrd0->ColWidth(3) + dW));
        // Row 1 is resized only if it exists.
        if (FlxGrd0->Rows() > 1)
            FlxGrd0->setRowHeight(1, std::max(0, FlxGrd0->RowHeight(1) + dH));
    });
    // The clock label stays with the row of boxes and logo it sits in.
    for (QWidget* c : {static_cast<QWidget*>(TxtTelefono.data()), static_cast<QWidget*>(TxtCelular.data()),
                       static_cast<QWidget*>(TxteMail.data()), static_cast<QWidget*>(FraMostrar.data()),
                       static_cast<QWidget*>(ImgLogo.data()), static_cast<QWidget*>(LblHora.data())})
        skipOnError([&] { moverAbajo(c, dH); });
    // These two follow the bottom-right corner in both directions.
    for (QWidget* c : {static_cast<QWidget*>(LblIdCnt.data()), static_cast<QWidget*>(CmdSalir.data())})
        skipOnError([&] { c->move(c->x() + tw(dW), c->y() + tw(dH)); });
    // Integer halving truncates toward zero, so a width change of 601 moves the frame by 300.
    skipOnError([&] { FraMostrar->move(FraMostrar->x() + tw(dW / 2), FraMostrar->y()); });
    // Stored only after every move, so the next resize measures from this size.
    m_anchoPrevio = Width();
    m_altoPrevio = Height();
}
