#include "reminders/reminder_list.h"

#include "frame/ModCerrar.h"
#include "frame/frame_hooks.h"
#include "platform/forms/focus.h"
#include "platform/services/desktop.h"
#include "platform/services/services.h"
#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "platform/widgets/classickeys.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/picturebox.h"
#include "reminders/activity_pictures.h"
#include "reminders/reminder_controls.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/dialog_buttons.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

using platform::tw;

namespace {

constexpr int kInformacion = 0 + 64; // OK button, information icon

template <class T>
T* en(QWidget* padre, const char* nombre, const Lugar& l)
{
    return createControlAt<T>(padre, nombre, l.izq, l.arriba, l.ancho, l.alto);
}

} // namespace

ReminderListForm::ReminderListForm(const QString& nombre, VistaLista vista, const DisenoLista& diseno)
    : Form(nombre), m_vista(vista), m_diseno(diseno)
{
    setKind(vista == VistaLista::Siguientes ? Kind::ToolWindow : Kind::MdiChild);
    setBorder(Border::Fixed);
    setDesignSize(diseno.ancho, diseno.alto);
    setCaption(diseno.caption);
    // The lists of a day open over the module the user works in: each stays
    // in front until it is closed.
    if (vista != VistaLista::Siguientes)
        setAlwaysOnTop(true);
}

void ReminderListForm::createControls(QWidget* w)
{
    platform::fillBackground(w, QColor(224, 224, 224));
    Picture1 = en<QWidget>(w, "Picture1", m_diseno.banda);
    auto* fondo = new platform::PictureBox(Picture1);
    fondo->setGeometry(0, 0, Picture1->width(), Picture1->height());
    fondo->setStretch(true);
    fondo->setPicture(bandPicture(Picture1->width(), Picture1->height()));
    LblAplica = en<QLabel>(Picture1, "LblAplica", m_diseno.aplica);
    LblAplica->setAlignment(Qt::AlignCenter);
    LblAplica->setFont(classicFace("Arial", 14.25));
    setControlColours(LblAplica, QColor(0, 64, 0));

    LblFechaHoy = en<QLineEdit>(w, "LblFechaHoy", m_diseno.fecha);
    LblFechaHoy->setReadOnly(true);
    LblFechaHoy->setFrame(false);
    LblFechaHoy->setAlignment(Qt::AlignCenter);
    LblFechaHoy->setFont(classicFace("Verdana", 9.75));
    LblFechaHoy->setFocusPolicy(Qt::NoFocus);
    LblFechaHoy->setText(m_diseno.fechaDiseno);
    setControlColours(LblFechaHoy, QColor(0, 128, 128), Qt::white);

    FlxGrd0 = en<platform::FlexGrid>(w, "FlxGrd0", m_diseno.grilla);
    FlxGrd0->setRows(2);
    FlxGrd0->setFixedRows(1);
    FlxGrd0->setWordWrap(true);
    FlxGrd0->setFont(classicFace("Verdana", 8.25, false));
    FlxGrd0->setForeColor(platform::RGB(0, 0, 128));
    FlxGrd0->setBackColorFixed(platform::RGB(0, 128, 128));
    FlxGrd0->setForeColorFixed(platform::RGB(255, 255, 255));
    FlxGrd0->setBackColorSel(platform::RGB(0, 0, 192));
    FlxGrd0->setForeColorSel(platform::RGB(255, 255, 255));
    FlxGrd0->setBackColorBkg(platform::RGB(255, 255, 255));
    FlxGrd0->setGridColor(platform::RGB(192, 192, 192));
    FlxGrd0->setToolTip(QStringLiteral("<Btn.Der> Pega como Recordatorio."));

    CmdSalir = graphicButton(w, QStringLiteral("CmdSalir"), m_diseno.salirTexto, QStringLiteral("go-next"));
    CmdSalir->setGeometry(platform::tw(m_diseno.salir.izq, m_diseno.salir.arriba, m_diseno.salir.ancho,
                                       m_diseno.salir.alto));
    CmdSalir->setFont(classicFace("Comic Sans MS", 9.75));
    CmdSalir->setToolTip(QString(m_diseno.salirTexto).remove(QLatin1Char('&')));
    CmdSalir->setAutoDefault(false);
    setDefaultButton(CmdSalir);
    // A read-only list has nothing to lose: Esc closes it as Enter does.
    setCancelButton(CmdSalir);

    ImgLogo = en<platform::PictureBox>(w, "ImgLogo", m_diseno.logo);
    ImgLogo->setStretch(true);
    ImgLogo->setPicture(logoPicture(ImgLogo->width(), ImgLogo->height()));

    crearPropios(w);

    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
    connect(FlxGrd0, &platform::FlexGrid::MouseUp, this, [this](int button, int, int, int) { FlxGrd0_MouseUp(button); });
}

QList<QWidget*> ReminderListForm::bajoLaGrilla() const { return {ImgLogo.data(), CmdSalir.data()}; }

// ---- opening ------------------------------------------------------------

void ReminderListForm::Form_Load()
{
    m_crecido = 0;
    m_ultimaFila = -1;
    skipOnError([&] { ubicar(); });
    if (m_vista == VistaLista::Hoy)
        platform::desktop().beep();
    abrirDatos();
    skipOnError([&] {
        LblFechaHoy->setText(m_diseno.fechaDiseno + fechas());
        // Two long weekday names can make the line wider than the window:
        // its letters get smaller rather than its end cut.
        QFont letra = LblFechaHoy->font();
        while (letra.pointSizeF() > 7.5
               && QFontMetrics(letra).horizontalAdvance(LblFechaHoy->text()) + 6 > LblFechaHoy->width()) {
            letra.setPointSizeF(letra.pointSizeF() - 0.25);
            LblFechaHoy->setFont(letra);
        }
    });
    skipOnError([&] { LblAplica->setText(GL_Categoria); });
    if (m_vista != VistaLista::Siguientes) {
        LlenarGrilla();
        // Opened from a module form's activation, which goes on after this
        // and brings the module forward again: the list comes forward once
        // that is done, so it is seen and, when it closes, the window shown
        // before it comes back rather than the module.
        QTimer::singleShot(0, this, [this] {
            if (IsLoaded())
                SetFocus();
        });
    }
}

// Today's three windows stand one below the other, 300 twips apart; where
// the style's title bar is taller than that, a step of a title bar, so that
// each title shows.
int ReminderListForm::arribaEnCascada(int arriba) const
{
    constexpr int kPrimera = 800, kPaso = 300;
    const int tituloAlto = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int paso = qMax(kPaso, platform::toTwips(tituloAlto + 6));
    return kPrimera + (arriba - kPrimera) / kPaso * paso;
}

void ReminderListForm::ubicar()
{
    switch (m_vista) {
    case VistaLista::Hoy:
        Move(1400, arribaEnCascada(m_diseno.arribaHoy));
        break;
    case VistaLista::Siguientes:
        Move(0, 600);
        break;
    case VistaLista::Dia:
        if (auto* mdi = qobject_cast<platform::Form*>(LK_MDIForm.data()))
            Move(mdi->Width() - Width() - 200, LK_Top);
        else
            setTop(LK_Top);
        break;
    }
}

// The opener's handle stays the opener's: this window works on its own,
// which it closes when it goes.
void ReminderListForm::abrirDatos()
{
    skipOnError([&] {
        LK_DB = db::Database();
        AbrirBase(LK_DB, LK_DataBase);
        AbrirConsulta(LK_DB, compartida(), tabla());
    });
    skipOnError([&] {
        datos()->setDatabaseName(GL_RutaBase);
        datos()->setPassword(PasswordBases());
        datos()->setRecordSource(tabla());
    });
}

void ReminderListForm::Form_Activate()
{
    if (m_vista != VistaLista::Siguientes)
        return;
    if (llenarSiguientes())
        return;
    platform::MsgBox(mensajeVacio(), kInformacion, tituloVacio());
    CmdSalir_Click();
}

db::Recordset& ReminderListForm::registros() const { return datos()->Recordset(); }

void ReminderListForm::LlenarGrilla()
{
    skipOnError([] { platform::setScreenMousePointer(platform::vbDefault); });
    skipOnError([&] {
        datos()->setRecordSource(consulta());
        datos()->Refresh();
    });
    skipOnError([&] { FlxGrd0->hide(); });
    skipOnError([&] { ArmarColumnas(); });
    skipOnError([&] { antesDeFilas(); });
    recorrer(true);
    skipOnError([&] { FlxGrd0->show(); });
    skipOnError([&] { despuesDeFilas(); });
}

bool ReminderListForm::llenarSiguientes()
{
    try {
        platform::setScreenMousePointer(platform::vbDefault);
        FlxGrd0->hide();
        ArmarColumnas();
        antesDeFilas();
        datos()->setRecordSource(consulta());
        datos()->Refresh();
        if (registros().RecordCount() == 0)
            return false;
        recorrer(false);
        FlxGrd0->show();
        despuesDeFilas();
        return true;
    } catch (...) {
        return false;
    }
}

// Without a recordset the end-of-records test itself fails: that ends the
// listing as an empty one, so no loop can spin on it.
void ReminderListForm::recorrer(bool tolerante)
{
    GL_Indice = 0;
    db::Recordset& rs = registros();
    if (!rs.isSet())
        return;
    for (;;) {
        bool fin = true;
        try {
            fin = rs.Eof();
        } catch (...) {
            if (!tolerante)
                throw;
        }
        if (fin)
            return;
        if (tolerante)
            skipOnError([&] { AgregarFila(); });
        else
            AgregarFila();
        skipOnError([&] { ajustarRenglon(); });
        try {
            rs.MoveNext();
        } catch (...) {
            if (!tolerante)
                throw;
            return;
        }
    }
}

// ---- rows ---------------------------------------------------------------

// Sizes follow from the design and the growth so far, in twips, so no
// rounding to screen pixels adds up row after row.
void ReminderListForm::crecer()
{
    if (altoGrilla() >= m_diseno.limite)
        return;
    if (m_crecido == 0) {
        m_altoVentana = Height();
        m_debajo.clear();
        for (QWidget* c : bajoLaGrilla())
            if (c)
                m_debajo.append({c, c->y()});
    }
    m_crecido += m_diseno.altoFila;
    FlxGrd0->setHeight(altoGrilla());
    setHeight(m_altoVentana + m_crecido);
    for (const auto& [control, arriba] : m_debajo)
        if (control)
            control->move(control->x(), arriba + tw(m_crecido));
}

void ReminderListForm::agregarRenglon(int fila)
{
    FlxGrd0->setRows(FlxGrd0->Rows() + 1);
    FlxGrd0->setRowHeight(fila, m_diseno.altoFila);
    m_ultimaFila = fila;
}

void ReminderListForm::ajustarRenglon()
{
    if (m_ultimaFila < 0 || m_ultimaFila >= FlxGrd0->Rows())
        return;
    // A description and its phones take more lines than the design's row.
    FlxGrd0->fitRowToText(m_ultimaFila);
}

// ---- the user -----------------------------------------------------------

void ReminderListForm::FlxGrd0_MouseUp(int button)
{
    if (button != platform::MouseRight)
        return;
    QString texto;
    skipOnError([&] { texto = textoNota(FlxGrd0->Row()); });
    if (texto.isNull())
        return;
    callFrameProcedureContained(QStringLiteral("CrearRecordatorio"), {texto});
    if (!m_diseno.quedaTrasNota)
        CmdSalir_Click();
}

void ReminderListForm::CmdSalir_Click() { Unload(); }

void ReminderListForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    skipOnError([&] { CerrarBase(LK_DB); });
    skipOnError([&] { CerrarBaseControl(datos()); });
    skipOnError([] { CerrarBasePrincipal(); });
}
