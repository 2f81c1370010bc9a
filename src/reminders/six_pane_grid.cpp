/*
 * Builds and runs the six-pane grid windows. createControls lays out the header band, the six
 * panes through crearPanel, Volver, the logo and hidden pictures, then lets the window add its own
 * controls. Form_Load sizes the window against the main window, spreads the extra room over the
 * panes, opens the database and points each data control at the table, then fills. Activation
 * rebinds the opener's list; deactivation unloads; unload closes the data controls, the shared
 * recordset and the window's database. SixDayGridForm keeps the first day in the hidden CmbFecha,
 * and each step moves it one day, copies it into GL_Fecha and refills all six panes.
 */
#include "reminders/six_pane_grid.h"

#include "frame/ModForms.h"
#include "frame/module_form.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/services/clock.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/toolbar.h"
#include "platform/widgets/typed_date.h"
#include "reminders/activity_pictures.h"
#include "reminders/reminder_controls.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/dialog_buttons.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <cmath>

using platform::tw;

namespace {

// The key codes DBGrid_KeyDown compares against.
constexpr int kEnter = 13;
constexpr int kIzquierda = 37;
constexpr int kDerecha = 39;

// A design place in twips as a pixel rectangle.
QRect lugar(const Lugar& l) { return tw(l.izq, l.arriba, l.ancho, l.alto); }

// Rounds half away from zero to a whole twip, e.g. half of a 251 twip growth, 125.5, becomes 126.
int redondo(double v) { return int(std::lround(v)); }

// A 375 by 340 twip header button at the top of the band; it takes no focus, so a click leaves the
// keyboard focus in the grid.
QPushButton* botonCabecera(QWidget* padre, const char* nombre, const char* icono, int izq, const QString& tip)
{
    auto* b = graphicButton(padre, QString::fromLatin1(nombre), QString(), QString::fromLatin1(icono));
    b->setGeometry(tw(izq, 0, 375, 340));
    b->setToolTip(tip);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    platform::setMousePointer(b, platform::vbHand);
    return b;
}

} // namespace

SixPaneGridForm::SixPaneGridForm(const QString& nombre, const DisenoGrilla& diseno) : Form(nombre), m_diseno(diseno)
{
    // Only the design size and caption here; the controls come in createControls.
    setKind(Kind::TopLevel);
    setBorder(Border::Sizable);
    setDesignSize(diseno.ancho, diseno.alto);
    setCaption(diseno.caption);
}

void SixPaneGridForm::createControls(QWidget* w)
{
    platform::fillBackground(w, QColor(224, 224, 224));
    Picture1 = createControlAt<QWidget>(w, "Picture1", 0, 0, 11750, 375);
    auto* fondo = new platform::PictureBox(Picture1);
    fondo->setObjectName(QStringLiteral("Picture1Fondo"));
    fondo->setStretch(true);
    fondo->setPicture(bandPicture(tw(11750), tw(375)));
    fondo->setGeometry(0, 0, tw(11750) * 2, tw(375)); // room for any widening
    LblModulo = createControlAt<QLabel>(Picture1, "LblModulo", m_diseno.lugarModulo.izq, m_diseno.lugarModulo.arriba,
                                        m_diseno.lugarModulo.ancho, m_diseno.lugarModulo.alto);
    LblModulo->setText(m_diseno.modulo);
    LblModulo->setAlignment(Qt::AlignCenter);
    LblModulo->setFont(classicFace("Tahoma", 14.25));
    setControlColours(LblModulo, QColor(0, 64, 0));
    LblAplica = createControlAt<QLabel>(Picture1, "LblAplica", m_diseno.aplica.izq, m_diseno.aplica.arriba,
                                        m_diseno.aplica.ancho, m_diseno.aplica.alto);
    LblAplica->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblAplica->setFont(classicFace("Arial", 14.25));
    setControlColours(LblAplica, QColor(0, 64, 0));
    // The three header buttons keep to the window's right edge (their design
    // places end a little past it).
    const int sig = std::min(11400, m_diseno.ancho - 390);
    CmdVer = botonCabecera(Picture1, "CmdVer", "view-list-details", sig - 720, QString());
    CmdAnt = botonCabecera(Picture1, m_diseno.nombreAnt, "go-previous", sig - 360, m_diseno.tipAnt);
    CmdSig = botonCabecera(Picture1, m_diseno.nombreSig, "go-next", sig, m_diseno.tipSig);

    // Pane k is the k-th place of the design: row k / 2, column k % 2.
    for (int k = 0; k < 6; ++k)
        crearPanel(w, k);

    CmdSalir = graphicButton(w, QStringLiteral("CmdSalir"), QStringLiteral("&Volver"), QStringLiteral("go-previous"));
    CmdSalir->setGeometry(lugar(m_diseno.salir));
    CmdSalir->setFont(classicFace("Comic Sans MS", 9.75));
    CmdSalir->setAutoDefault(false);
    setCancelButton(CmdSalir);
    ImgLogo = createControlAt<platform::PictureBox>(w, "ImgLogo", m_diseno.logo.izq, m_diseno.logo.arriba,
                                                    m_diseno.logo.ancho, m_diseno.logo.alto);
    ImgLogo->setStretch(true);
    ImgLogo->setPicture(logoPicture(ImgLogo->width(), ImgLogo->height()));
    Image1 = hiddenPicture(w, QStringLiteral("Image1"), pointerPicture(16));
    Image2 = hiddenPicture(w, QStringLiteral("Image2"), QPixmap());
    Image3 = hiddenPicture(w, QStringLiteral("Image3"), QPixmap());

    // Runs after every shared control exists and before the signals are connected.
    crearPropios(w);

    connect(CmdVer, &QPushButton::clicked, this, [this] { CmdVer_Click(); });
    // The band's arrows go through the same virtual steps as the Left and Right keys in the grids.
    connect(CmdAnt, &QPushButton::clicked, this, [this] { pasoAnterior(); });
    connect(CmdSig, &QPushButton::clicked, this, [this] { pasoSiguiente(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
}

void SixPaneGridForm::crearPanel(QWidget* w, int k)
{
    const PanelGrilla& p = m_diseno.paneles[k];
    // Pane 0's caption is plain "LblFecha", pane 3's "LblFecha3"; grid names always carry the
    // number, as in "DBGrid0".
    const QString sufijo = k == 0 ? QString() : QString::number(k);
    auto* titulo = new QLabel(w);
    titulo->setObjectName(QStringLiteral("LblFecha") + sufijo);
    titulo->setGeometry(lugar(p.titulo));
    // A placeholder until the first fill titles the pane.
    titulo->setText(QStringLiteral("Fecha Hoy"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setFrameShape(QFrame::Box);
    titulo->setAutoFillBackground(true);
    titulo->setFont(classicFace("Verdana", 9.75));
    setControlColours(titulo, QColor(0, 0, 128), QColor(224, 224, 224));
    LblFecha[k] = titulo;

    auto* datos = new platform::DataControl(w);
    datos->setObjectName(nombreDatos(k));
    datos->hide();
    Datos[k] = datos;

    auto* grilla = new platform::DBGrid(w);
    grilla->setObjectName(QStringLiteral("DBGrid%1").arg(k));
    grilla->setGeometry(lugar(p.grilla));
    grilla->setAllowAddNew(false);
    grilla->setAllowDelete(false);
    grilla->setAllowUpdate(false);
    grilla->setRecordSelectors(true);
    grilla->setFont(classicFace("Verdana", 8.25, false));
    // Each column keeps its design caption and field. Its width comes from the pane's anchos when
    // that holds index c, and otherwise from the column itself. All columns are locked.
    for (int c = 0; c < m_diseno.columnas.size(); ++c) {
        platform::DBGridColumn columna = m_diseno.columnas.at(c);
        columna.Width = p.anchos.value(c, columna.Width);
        columna.Locked = true;
        grilla->addColumn(columna);
    }
    grilla->view()->horizontalHeader()->hide();
    grilla->view()->setFrameShape(QFrame::NoFrame);
    grilla->view()->setShowGrid(false);
    setControlColours(grilla->view(), QColor(0, 0, 128), Qt::white);
    grilla->setDataSource(datos);
    DBGrid[k] = grilla;
    // k is captured by value, so each grid reports its own pane.
    connect(grilla, &platform::DBGrid::DblClick, this, [this, k] { DBGrid_DblClick(k); });
    connect(grilla, &platform::DBGrid::KeyDown, this, [this, k](int code, int) { DBGrid_KeyDown(k, code); });
}

// ---- opening ------------------------------------------------------------

void SixPaneGridForm::Form_Load()
{
    try {
        // Records the design size before any resizing; AcomodarGrillas measures the growth from
        // it.
        m_anchoDiseno = Width();
        m_altoDiseno = Height();
        platform::Form* mdi = VentanaPrincipal();
        // Without a loaded main window the size stays at design, so the growth is zero and the
        // panes keep their places.
        if (mdi && mdi->IsLoaded()) {
            setWidth(mdi->Width() - m_diseno.margenAncho);
            // 1155 twips shorter than the main window, and margenAncho (210 by default) narrower.
            setHeight(mdi->Height() - 1155);
        }
        AcomodarGrillas();
        m_modo.set(ModoInactivo);
        fijarInicio();
        CmdVer->setToolTip(tipVer());
        // Order matters: the database and the shared recordset open before the data controls get
        // their file, password and table, and the fill comes last.
        AbrirBase(LK_DB, LK_DataBase);
        AbrirConsulta(LK_DB, compartida(), tabla());
        for (platform::DataControl* d : Datos) {
            d->setDatabaseName(GL_RutaBase);
            d->setPassword(PasswordBases());
            d->setRecordSource(tabla());
        }
        verInicio();
    } catch (...) {
        // The window opens all the same, its panes unfilled until a step.
        skipOnError([&] { alFallarCarga(); });
        GL_TablaVacia = 0;
    }
}

void SixPaneGridForm::AcomodarGrillas()
{
    platform::Form* mdi = VentanaPrincipal();
    // The window's corner sits 50 twips right and 650 twips below the main window's.
    if (mdi && mdi->IsLoaded())
        Move(mdi->Left() + 50, mdi->Top() + 650);
    // The growth in twips: e.g. a design width of 11800 opened at 14000 gives x = 2200.
    WS_VarX = Width() - m_anchoDiseno;
    WS_VarY = Height() - m_altoDiseno;
    const double x = WS_VarX;
    const double y = WS_VarY;

    const auto ancho = [](QWidget* c, double d) { c->resize(c->width() + tw(redondo(d)), c->height()); };
    const auto mover = [](QWidget* c, double dx, double dy) {
        c->move(c->x() + tw(redondo(dx)), c->y() + tw(redondo(dy)));
    };
    ancho(LblAplica, x);
    ancho(Picture1, x);
    // The header buttons follow the whole extra width; Volver moves right and down, the logo only
    // down.
    for (QWidget* b : {CmdVer.data(), CmdAnt.data(), CmdSig.data()})
        mover(b, x, 0);
    mover(CmdSalir, x, y);
    mover(ImgLogo, 0, y);

    // The two columns share the extra width, the three rows the extra
    // height.
    static const double filas[] = {0, 0.33, 0.66};
    // With x = 2200 and y = 900, pane 3 (second row, right column) moves 1100 right and 297 down,
    // its caption and grid widen by 1100, and its grid grows 297 taller. The row offsets 0, 0.33
    // and 0.66 leave the bottom row 0.01 y short of the new bottom.
    for (int k = 0; k < 6; ++k) {
        const PanelGrilla& p = m_diseno.paneles[k];
        const double dx = (k % 2) * 0.5 * x;
        const double dy = filas[k / 2] * y;
        LblFecha[k]->setGeometry(tw(redondo(p.titulo.izq + dx), redondo(p.titulo.arriba + dy),
                                    redondo(p.titulo.ancho + 0.5 * x), p.titulo.alto));
        DBGrid[k]->setGeometry(tw(redondo(p.grilla.izq + dx), redondo(p.grilla.arriba + dy),
                                  redondo(p.grilla.ancho + 0.5 * x), redondo(p.grilla.alto + 0.33 * y)));
        // The wide column gets its design width plus half the extra width, e.g. 3000 becomes 4100
        // at x = 2200. When anchos lacks that index, it gets only the half.
        const int c = m_diseno.columnaAncha;
        DBGrid[k]->setColumnWidth(c, redondo(p.anchos.value(c) + 0.5 * x));
    }
    // The window's own controls get the same growth.
    acomodarPropios(x, y);
}

// ---- activation ---------------------------------------------------------

void SixPaneGridForm::Form_Activate()
{
    // Back to browsing at every activation; load left it inactive.
    m_modo.set(ModoNavegar);
    // The opener's list is not rebound under a record open there.
    if (!EdicionAbiertaEn(qobject_cast<platform::Form*>(LK_Form.data())))
        skipOnError([&] { alActivar(); });
    // Each remaining step is skipped on its own, so one failure leaves the others done.
    skipOnError([] { platform::setScreenMousePointer(platform::vbDefault); });
    skipOnError([&] { LblAplica->setText(GL_Categoria); });
    // Focus goes to the first pane's grid, so the arrows and Enter work at once.
    skipOnError([&] { DBGrid[0]->view()->setFocus(); });
}

// Another window of the program came forward: this one has been seen.
void SixPaneGridForm::Form_Deactivate() { Unload(); }

void SixPaneGridForm::Form_Unload(int& cancel)
{
    // cancel is never set, so this window never refuses to unload.
    Q_UNUSED(cancel);
    // Each data control closes on its own; a failure on one still closes the rest.
    for (platform::DataControl* d : Datos)
        skipOnError([&] { CerrarBaseControl(d); });
    // The window object outlives its window: what it opened at load would
    // hold the main file open for the rest of the run (and, after a
    // restore, the file that was replaced). Only its own holds go; an
    // opener's handle stays the opener's, and whoever needs the table's
    // recordset opens it again.
    skipOnError([&] { LiberarConsulta(compartida()); });
    skipOnError([&] { CerrarBase(LK_DB); });
}

// ---- panes --------------------------------------------------------------

void SixPaneGridForm::titular(int k, const QString& texto, bool actual)
{
    LblFecha[k]->setText(texto);
    // The current day or month shows black on white; the others get back the navy on light grey
    // that crearPanel starts with.
    if (actual)
        setControlColours(LblFecha[k], Qt::black, Qt::white);
    else
        setControlColours(LblFecha[k], QColor(0, 0, 128), QColor(224, 224, 224));
}

void SixPaneGridForm::DBGrid_KeyDown(int k, int keyCode)
{
    // Enter acts as a double-click on that pane. Left and Right step the whole window whichever
    // pane has focus.
    if (keyCode == kEnter)
        DBGrid_DblClick(k);
    else if (keyCode == kIzquierda)
        pasoAnterior();
    else if (keyCode == kDerecha)
        pasoSiguiente();
}

void SixPaneGridForm::DBGrid_DblClick(int k)
{
    // Without LK_DblClick, choosing a pane does nothing and the window stays.
    if (!LK_DblClick)
        return;
    // Handing the day back rebinds the opener's list; an opener adding or
    // changing a record comes to the front as it stands instead.
    auto* llamador = qobject_cast<platform::Form*>(LK_Form.data());
    if (EdicionAbiertaEn(llamador)) {
        Unload();
        MostrarSiEditando(llamador);
        return;
    }
    // A failing hand-back is skipped; the window closes all the same.
    skipOnError([&] { devolver(k); });
    Unload();
}

void SixPaneGridForm::CmdVer_Click() { skipOnError([&] { abrirLista(); }); }

void SixPaneGridForm::mostrarLista(platform::Form& lista)
{
    // LK_DB goes as a QVariant because the list's property is declared as one.
    lista.setProperty("LK_DB", QVariant::fromValue(LK_DB));
    lista.setProperty("LK_DataBase", LK_DataBase);
    lista.Show();
}

void SixPaneGridForm::CmdSalir_Click() { Unload(); }

// ---- the opener ---------------------------------------------------------

QObject* SixPaneGridForm::miembro(const char* nombre) const
{
    // LK_Form is a QPointer, so a destroyed opener reads as null here.
    auto* form = qobject_cast<platform::Form*>(LK_Form.data());
    if (!form || !form->IsLoaded())
        return nullptr;
    return platform::findControl(*form, QString::fromLatin1(nombre));
}

void SixPaneGridForm::presionarBoton(int boton) const
{
    auto* barra = qobject_cast<platform::Toolbar*>(miembro("TBar"));
    // Toolbar buttons count from 1; an index out of range, or a missing toolbar, does nothing.
    if (barra && boton >= 1 && boton <= barra->ButtonCount())
        barra->setButtonValue(boton, true);
}

platform::DataControl* SixPaneGridForm::datosLlamador(const char* nombre) const
{
    return qobject_cast<platform::DataControl*>(miembro(nombre));
}

void SixPaneGridForm::habilitarLlamador(const char* nombre) const
{
    if (QObject* c = miembro(nombre))
        platform::setEnabled(c, true);
}

void SixPaneGridForm::copiarTitulo(const char* destino, int k) const
{
    // Copies the pane's caption into the opener's control. On an object without a "text" property,
    // Qt adds a dynamic one instead.
    if (QObject* c = miembro(destino))
        c->setProperty("text", LblFecha[k]->text());
}

// ---- six days -------------------------------------------------------------

SixDayGridForm::SixDayGridForm(const QString& nombre, const DisenoGrilla& diseno, const Lugar& lugarFecha)
    : SixPaneGridForm(nombre, diseno), m_lugarFecha(lugarFecha)
{
}

void SixDayGridForm::crearPropios(QWidget* w)
{
    // CmbFecha only holds the first day, kept in the date range it accepts; it is never shown.
    CmbFecha = createControlAt<platform::DatePicker>(w, "CmbFecha", m_lugarFecha.izq, m_lugarFecha.arriba,
                                                     m_lugarFecha.ancho, m_lugarFecha.alto);
    CmbFecha->hide();
}

// Before createControls there is no picker, so the result is an invalid date.
QDate SixDayGridForm::primerDia() const { return CmbFecha ? CmbFecha->Value().toDate() : QDate(); }

// The six days stay among the dates a date box takes: from the last six
// days of the last year the first day moves no further, and none before
// the first day of the first year.
static QDate primerDiaPosible(const QDate& dia)
{
    // An invalid date passes through unchanged.
    if (!dia.isValid())
        return dia;
    // The latest first day is five days before lastDate, so the sixth pane lands at most on
    // lastDate.
    return std::clamp(dia, platform::TypedDate::firstDate(), platform::TypedDate::lastDate().addDays(-5));
}

// The opener's LK_Fecha, pulled into the range.
void SixDayGridForm::fijarInicio() { CmbFecha->setValue(primerDiaPosible(LK_Fecha)); }

// After a failed load the panes start from today.
void SixDayGridForm::alFallarCarga() { CmbFecha->setValue(platform::today()); }

void SixDayGridForm::VerunDiaHoy()
{
    // LlenarGrillas reads GL_Fecha, not the picker. If reading the picker fails, the previous
    // GL_Fecha is refilled.
    skipOnError([&] { GL_Fecha = primerDia(); });
    LlenarGrillas();
}

void SixDayGridForm::VerunDiaAnt()
{
    // At firstDate, stepping back refills the same six days.
    skipOnError([&] { CmbFecha->setValue(primerDiaPosible(primerDia().addDays(-1))); });
    VerunDiaHoy();
}

void SixDayGridForm::VerunDiaSig()
{
    skipOnError([&] { CmbFecha->setValue(primerDiaPosible(primerDia().addDays(1))); });
    VerunDiaHoy();
}

void SixDayGridForm::LlenarGrillas()
{
    // Read once, so all six panes compare against the same today.
    const QDate hoy = platform::today();
    for (int k = 0; k < 6; ++k) {
        // Pane 0 is the first day; pane 5 is five days later.
        const QDate dia = GL_Fecha.addDays(k);
        // The query, the caption and the pane hook are skipped separately, so a failed query still
        // titles its pane.
        skipOnError([&] {
            Datos[k]->setRecordSource(consultaDia(dia));
            Datos[k]->Refresh();
        });
        const bool esHoy = dia == hoy;
        skipOnError([&] {
            // Today's pane gets " ( HOY )" and the current-day colours.
            titular(k, FormatearFechaLarga(dia) + (esHoy ? QStringLiteral(" ( HOY )") : QString()), esHoy);
        });
        skipOnError([&] { panelLleno(k, dia, esHoy); });
    }
    skipOnError([&] { panelesLlenos(); });
}
