// The planner's shell: members, load, the two-half activation that serves
// the openers' requests, the layout rule and the unload.
#include "planner/FrmAdmActiv.h"

#include "frame/ModBarras.h"
#include "frame/ModForms.h"
#include "frame/ModMenus.h"
#include "frame/ModTBar.h"
#include "frame/ModTBarUtilidades.h"
#include "frame/frame_hooks.h"
#include "platform/db/dberror.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/clock.h"
#include "platform/text_locale.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QRadioButton>
#include <QScopeGuard>
#include <cmath>
#include <functional>

namespace {

// The error number a step raised (-1 for one without a number).
int numeroError(const std::exception& e)
{
    if (auto* d = dynamic_cast<const db::DbError*>(&e))
        return d->number();
    return -1;
}

} // namespace

FrmAdmActivForm::FrmAdmActivForm()
    : ModuleForm(Modulo::Planificador)
{
    setCaption(QStringLiteral("Planificador"));
    setDesignSize(11700, 7395);
}

QString FrmAdmActivForm::TextoFecha(const QDate& fecha) { return fecha.toString(QStringLiteral("dd/MM/yyyy")); }

QString FrmAdmActivForm::TextoFechaLarga(const QDate& fecha)
{
    return platform::formatDate(fecha, QStringLiteral("dddd, d MMM yyyy"));
}

// ---- load ----------------------------------------------------------------

void FrmAdmActivForm::Form_Load()
{
    try {
        m_anchoPrevio = Width();
        m_altoPrevio = Height();
        if (platform::Form* mdi = VentanaPrincipal(); mdi && mdi->IsLoaded()) {
            setWidth(mdi->Width() - 210);
            setHeight(mdi->Height() - 1155);
        }
        platform::fillBackground(TxtActividad, QColor(216, 235, 212));
        TamañoForm();
        editMode().set(ModoInactivo);
        Move(0, 0);
        GL_ModoGrafico = GL_MGraf == 1;
        PrimeraLista = false;
        PeriodoConsultado = 0;
        FlxGrd0->setGridLines(platform::flexGridInset);

        platform::Form* mdi = VentanaPrincipal();
        ArmarTBar(*this, mdi);
        ArmarTBarAcc(*this, mdi);
        ArmarTBarMod(*this, mdi);
        ArmarTBarCons(*this, mdi);
        // The module bar stands upright in a narrow column here: the blanks
        // that centre its captions in a row would only clip them.
        TBarMod->setTextAlignment(platform::tbrTextAlignBottom);
        for (int i = 1; i <= TBarMod->ButtonCount(); ++i)
            TBarMod->setButtonCaption(i, TBarMod->ButtonCaption(i).trimmed());

        AbrirTablas();
        for (platform::DataControl* d : {DtActividad.data(), DtActividadX.data()}) {
            d->setDatabaseName(GL_RutaBase);
            d->setRecordSource(QStringLiteral("DActividad"));
        }
        const QDateTime ahora = platform::now();
        platform::setTag(CmbFecha, TextoFecha(ahora.date()));
        platform::setTag(CmbHora, ahora.time().toString(QStringLiteral("HH:mm:ss")));
        Opt[0]->setChecked(true);
        WS_Comprimido = false;
        ImgTAct->raise();
        setDefaultButton(CmdOK);
        setCancelButton(CmdCancel);
    } catch (...) {
        const QDateTime ahora = platform::now();
        skipOnError([&] {
            CmbFecha->setValue(ahora.date());
            platform::setTag(CmbFecha, TextoFecha(ahora.date()));
            platform::setTag(CmbHora, ahora.time().toString(QStringLiteral("HH:mm:ss")));
        });
        GL_TablaVacia = 0;
    }
}

// The form's handle of the main database and the nine program-wide
// recordsets, each opened only while unset.
void FrmAdmActivForm::AbrirTablas()
{
    AbrirBase(LK_DB, LK_DataBase.isEmpty() ? QStringLiteral("DBTalven15") : LK_DataBase);
    const std::pair<db::Recordset*, const char*> tablas[] = {
        {&GL_RsDActividad, "DActividad"}, {&GL_RsTTipoAct, "TTipoAct"},   {&GL_RsTEntrevistas, "TEntrevistas"},
        {&GL_RsTGenero, "TGenero"},       {&GL_RsTCanales, "TCanales"},   {&GL_RsTEventos, "TEventos"},
        {&GL_RsTProyectos, "TProyectos"}, {&GL_RsTCursos, "TCursos"},     {&GL_RsTDocentes, "TDocentes"},
    };
    for (const auto& [rs, tabla] : tablas)
        AbrirConsulta(LK_DB, *rs, QString::fromLatin1(tabla));
}

// ---- activation ----------------------------------------------------------

void FrmAdmActivForm::Activar()
{
    CerrarEdicion();
    activarPrimeraMitad();
    activarSegundaMitad();
}

void FrmAdmActivForm::activarPrimeraMitad()
{
    platform::Form* mdi = VentanaPrincipal();
    const std::function<void()> pasos[] = {
        [this] { editMode().set(ModoNavegar); },
        [this] { AbrirTablas(); },
        [mdi] {
            if (mdi)
                HabilitarMenus(*mdi);
        },
        [this] { ArmarMnuUtilidades(*this); },
        [this] { RegistrarFormulario(this); },
        [] { MostrarMnuEdicion(); },
        [mdi] {
            if (mdi)
                platform::setVisible(platform::findControl(*mdi, QStringLiteral("MnuEdicion"), 3), true);
        },
        [this] { habilitarItemEdicion(10, false); },
        [] { MostrarMnuUtilidades(); },
        [] { MostrarMnuHerramientas(); },
        [this] { Habilitar_ComandosGrilla(); },
        [this] {
            LblAplica->setText(GL_Categoria);
            platform::setTag(LblAplica, GL_Categoria);
        },
        [this] { ImgTAct->setEnabled(true); },
        [this] { MostrarEstado(QStringLiteral("Navegando en el Planificador")); },
        [] { platform::setScreenMousePointer(platform::vbDefault); },
    };
    for (const auto& paso : pasos)
        skipOnError(paso);
}

void FrmAdmActivForm::activarSegundaMitad()
{
    int error = 0;
    Pedido pedido = tomarPedido();
    // A call's activity that is not begun at this activation (an empty
    // planner's offer declined, an error on the way) is not begun later.
    const auto olvidarLlamadaPendiente = qScopeGuard([&] {
        if (pedido == Pedido::Llamada)
            olvidarLlamada();
    });
    try {
        FijarModoConsulta(*this);
        CmbTipoAct->hide();
        CmdOK->setEnabled(false);
        CmdCancel->setEnabled(false);
        CmdSalir->setEnabled(true);

        HabilitarTBar(*this);
        HabilitarTBarCons(*this);
        HabilitarTBarMod(*this);
        HabilitarTBarTablas(*this);
        ImgVerDia->setEnabled(true);
        CmdComprimir->setEnabled(false);

        FlxGrd0->hide();
        DBGrid1->hide();
        DBGrid0->show();
        DBGrid0->setEnabled(true);
        for (int i = 0; i <= 6; ++i)
            platform::setVisible(platform::findControl(*this, QStringLiteral("FrameTAct"), i), false);
        Calendar1->setToolTip(QStringLiteral("<Click> Muestra Actividades del Dia Seleccionado"));

        // A main file overwritten or deleted since the list was read: the
        // rows still held are no longer there to see or change. They are let
        // go and the file is told, rather than shown as if all were well.
        if (AvisarSiBaseIlegible()) {
            // Let go of the file as it was (a deleted file stays readable
            // through a connection still open on it).
            skipOnError([&] { CerrarBaseControl(DtActividad.data()); });
            skipOnError([&] { DtActividad->Refresh(); });
            InhibirSinRegistros(*this);
            return;
        }
        if (!PrimeraLista) {
            PrimeraLista = true;
            VerunDia2();
            if (!hayRegistros())
                VerDesdeunDia2();
        }
        // What another window stored while the planner was behind.
        releerSiHaceFalta(false);
        if (GL_ModoGrafico) {
            switch (GL_VistaPlanificador) {
            case 1: Cmd1Dia->click(); break;
            case 7: Cmd1Sem->click(); break;
            case 31: Cmd1Mes->click(); break;
            case 311: Cmd1MesC->click(); break;
            default: break;
            }
        }

        if (hayRegistros())
            DtActividad_Reposition();
        // What the opening asked for is done on the whole planner, whatever
        // the list of the day shows; only a planner without activities
        // leaves it to the first-activity offer.
        if (pedido != Pedido::Ninguno && (hayRegistros() || !sinActividades())) {
            atenderPedido(pedido);
            pedido = Pedido::Ninguno;
        }
        if (hayRegistros() || EdicionAbierta()) {
            if (DBGrid0->isEnabled() && DBGrid0->isVisible())
                DBGrid0->view()->setFocus();
            if (GL_MostrarAvisosHoy
                && callFrameProcedure(QStringLiteral("MostrarResumenInicial"), {QStringLiteral("DBTalven15")}))
                GL_MostrarAvisosHoy = false;
            return;
        }
        InhibirSinRegistros(*this);
        mostrarDiaSinActividades(platform::today());
    } catch (const std::exception& e) {
        error = numeroError(e);
    } catch (...) {
        error = -1;
    }
    if (error == db::ErrCancelled)
        return;
    // The offer is for a planner without activities. A list that only shows
    // none (the days after the last activity, a search that found nothing)
    // keeps the record commands locked and asks nothing.
    if (error == 0 && !sinActividades()) {
        GL_TablaVacia = 0;
        return;
    }
    OfrecerPrimeraActividad();
    GL_TablaVacia = 0;
}

void FrmAdmActivForm::OfrecerPrimeraActividad() { PreguntarPrimerRegistro(); }

FrmAdmActivForm::Pedido FrmAdmActivForm::tomarPedido()
{
    if (!TomarSolicitud())
        return Pedido::Ninguno;
    if (LK_Origen == QLatin1String("LLAMAR"))
        return Pedido::Llamada;
    if (LK_Actividad.size() >= 2)
        return Pedido::PlanDeContacto;
    if (LK_Vinculo.size() >= 2)
        return Pedido::Vinculadas;
    return Pedido::Ninguno;
}

void FrmAdmActivForm::atenderPedido(Pedido pedido)
{
    switch (pedido) {
    case Pedido::Llamada:
        Agregar();
        CmbTipoAct->setFocus();
        break;
    case Pedido::PlanDeContacto:
        Buscar();
        // Opened on a contact (its card's plan): that contact's own
        // activities, by its category and its identifier; a search of the
        // identifier's text would also find another category's contact of
        // the same number.
        if (LK_Contacto.size() >= 2 && LK_IdAplica.size() >= 2)
            listarVinculadas(LK_IdAplica, LK_Contacto);
        else
            CmbBusca_KeyDown(platform::vbKeyReturn, -1);
        CmbBusca->setFocus();
        break;
    case Pedido::Vinculadas:
        VerVinculadas();
        break;
    case Pedido::Ninguno:
        break;
    }
}

void FrmAdmActivForm::olvidarLlamada()
{
    for (QString* miembro : {&LK_Origen, &LK_Actividad, &LK_Contacto, &LK_IdAplica, &LK_Apellido, &LK_Telefono,
                             &LK_Celular, &LK_eMail})
        miembro->clear();
}

bool FrmAdmActivForm::sinActividades()
{
    try {
        db::Recordset cuenta = LK_DB.openRecordset(QStringLiteral("Select Count(*) From DActividad"));
        return cuenta.Fields(0).Value().toLongLong() == 0;
    } catch (...) {
        return true;
    }
}

bool FrmAdmActivForm::hayRegistros() { return DtActividad->Recordset().RecordCount() > 0; }

int FrmAdmActivForm::RegistrosTabla() { return DtActividad->Recordset().RecordCount(); }

void FrmAdmActivForm::MostrarEstado(const QString& texto)
{
    if (StBar)
        StBar->setPanelText(1, texto);
}

void FrmAdmActivForm::habilitarItemEdicion(int item, bool on)
{
    if (platform::Form* mdi = VentanaPrincipal())
        platform::setEnabled(platform::findControl(*mdi, QStringLiteral("MnuEdicion"), item), on);
}

void FrmAdmActivForm::fijarBotonDefecto(bool ok) { setDefaultButton(ok ? CmdOK.data() : nullptr); }

// ---- layout --------------------------------------------------------------

namespace {

// One month of the calendar, in twips.
constexpr int kAnchoMes = 2400;

enum class Cambio { Izquierda, Ancho, Arriba, Alto };

struct Regla {
    Cambio cambio;
    double factor;
    QStringList controles;
};

// A control array's elements are named "Name(i)": the rule names them by
// their array and every index present is moved.
QList<QWidget*> controlesDe(platform::Form& form, const QString& nombre)
{
    QList<QWidget*> lista;
    if (auto* w = qobject_cast<QWidget*>(platform::findControl(form, nombre)))
        lista << w;
    for (int i : platform::arrayIndices(form, nombre))
        if (auto* w = qobject_cast<QWidget*>(platform::findControl(form, nombre, i)))
            lista << w;
    return lista;
}

void aplicar(QWidget* w, Cambio cambio, int twips)
{
    const int px = platform::tw(twips);
    QRect r = w->geometry();
    switch (cambio) {
    case Cambio::Izquierda: r.moveLeft(r.left() + px); break;
    case Cambio::Ancho: r.setWidth(std::max(0, r.width() + px)); break;
    case Cambio::Arriba: r.moveTop(r.top() + px); break;
    case Cambio::Alto: r.setHeight(std::max(0, r.height() + px)); break;
    }
    w->setGeometry(r);
}

const QList<Regla>& reglas()
{
    using C = Cambio;
    static const QList<Regla> r = {
        {C::Izquierda, 1, {"Cmd1Dia", "Cmd1Sem", "Cmd1Mes", "Cmd1MesC", "CmdComprimir", "CmdRefresh", "CmdAnterior",
                           "CmdSiguiente", "CmdOK", "CmdCancel", "CmdSalir", "CmdDiaAnt", "CmdDiaSig", "LblSem"}},
        {C::Ancho, 1, {"CoolBar1", "Picture1", "LblAplica", "FrameBase", "LblMes", "DBGrid0", "DBGrid1", "FlxGrd0"}},
        {C::Izquierda, 0.25, {"ChkNoAvisar", "Label11", "TxtCntDias", "ImgVerDia", "CmdUnDo", "Label4", "TxtDurac",
                              "CmdMasDatos"}},
        {C::Ancho, 0.25, {"LblFechaHoy", "TxtActiv", "TxteMail", "FrameTAct", "TxtPrograma"}},
        {C::Izquierda, 0.125, {"Label8", "TxtTema", "Label9(0)", "CmbCanal", "TxtNCanal"}},
        {C::Ancho, 0.125, {"CmbEmpresa", "CmbDocente(0)", "CmbCurso(0)", "CmbEvento", "CmbProyecto", "CmbGenero",
                           "TxtConvoca", "TxtParticipan(0)", "TxtLugar", "Label5(4)", "TxtTema", "TxtNCanal"}},
        {C::Arriba, 1, {"FrameBase", "Picture3", "CmbFechaD", "CmbFechaH", "Label12", "Label13"}},
        {C::Alto, 1, {"PicToolBar", "DBGrid0", "DBGrid1", "FlxGrd0"}},
    };
    return r;
}

} // namespace

void FrmAdmActivForm::TamañoForm()
{
    if (!IsLoaded())
        return;
    if (Width() < 11700)
        setWidth(11700);
    if (Height() < 7395)
        setHeight(7395);
    const int dW = Width() - m_anchoPrevio;
    const int dH = Height() - m_altoPrevio;
    m_difAncho = dW;
    m_difAlto = dH;

    for (const Regla& regla : reglas()) {
        const bool vertical = regla.cambio == Cambio::Arriba || regla.cambio == Cambio::Alto;
        const int delta = int(std::trunc((vertical ? dH : dW) * regla.factor));
        for (const QString& nombre : regla.controles)
            for (QWidget* w : controlesDe(*this, nombre))
                aplicar(w, regla.cambio, delta);
    }
    skipOnError([&] {
        aplicar(Calendar1, Cambio::Izquierda, dW > 0 ? dW / 4 - 40 : dW / 4 + 40);
    });
    // The position label and bar fill the navigation strip, so a count of
    // thousands still shows whole.
    skipOnError([&] {
        const int ancho = std::max(0, FrameBase->width() - LblInforeg->x());
        LblInforeg->resize(ancho, LblInforeg->height());
        PBInfoReg->resize(ancho, PBInfoReg->height());
    });
    for (platform::DBGrid* g : {DBGrid0.data(), DBGrid1.data()})
        skipOnError([&] { g->setColumnWidth(2, std::max(0, g->ColumnWidth(2) + dW)); });

    skipOnError([&] {
        const int cols = FlxGrd0->Cols();
        const double parte = cols == 2 ? 1.0 : cols == 8 ? 0.14 : cols == 32 ? 0.0313 : 0.0;
        if (parte > 0)
            for (int c = 1; c < cols; ++c)
                FlxGrd0->setColWidth(c, FlxGrd0->ColWidth(c) + int(std::trunc(dW * parte)));
    });
    skipOnError([&] {
        // The calendar is as wide as the months it shows; a second month
        // shows only where it has room before the buttons beside it.
        auto anchoDe = [&](int meses) {
            Calendar1->setMonthColumns(meses);
            int ancho = 0;
            for (int c = 0; c < meses; ++c)
                ancho += std::max(platform::tw(kAnchoMes), Calendar1->calendar(c)->minimumSizeHint().width());
            return ancho;
        };
        int ancho = Width() > 14000 ? anchoDe(2) : 0;
        if (ancho == 0 || (CmdOK && Calendar1->x() + ancho > CmdOK->x() - 4))
            ancho = anchoDe(1);
        Calendar1->resize(ancho, Calendar1->height());
        vigilarCalendario();
    });

    m_anchoPrevio = Width();
    m_altoPrevio = Height();
}

void FrmAdmActivForm::Form_Resize()
{
    // The status bar keeps to the bottom edge, as a docked bar does.
    if (StBar && windowIfLoaded()) {
        QWidget* w = windowIfLoaded();
        const int alto = StBar->sizeHint().height();
        StBar->setGeometry(0, w->height() - alto, w->width(), alto);
    }
}

// ---- unload --------------------------------------------------------------

void FrmAdmActivForm::Form_Unload(int& cancel)
{
    skipOnError([] {
        if (platform::Form* msg = platform::Forms.byName(QStringLiteral("FrmLibMsg")))
            msg->Unload();
    });
    ModuleForm::Form_Unload(cancel);
}

// The maker's panel, over the main window.
void FrmAdmActivForm::ImgLogo_Click()
{
    skipOnError([&] {
        if (platform::Form* panel = formByName(QStringLiteral("FrmZUVSys"))) {
            FijarMiembro(panel, "LK_MDIForm", QVariant::fromValue<QObject*>(VentanaPrincipal()));
            panel->Show();
        }
    });
}

void FrmAdmActivForm::CerrarDatos()
{
    skipOnError([&] { CerrarBase(LK_DB); });
    skipOnError([&] { CerrarBaseControl(DtActividad.data()); });
    skipOnError([&] { CerrarBaseControl(DtActividadX.data()); });
}

// ---- the request of an opening -------------------------------------------------

SolicitudModulo FrmAdmActivForm::SolicitudVacia() const
{
    SolicitudModulo s{
        {QStringLiteral("LK_Form"), QVariant::fromValue<QObject*>(nullptr)},
        {QStringLiteral("LK_DB"), QVariant::fromValue(db::Database())},
        {QStringLiteral("LK_DataBase"), QStringLiteral("DBTalven15")},
        {QStringLiteral("LK_Fecha"), QDate()},
    };
    for (const char* texto : {"LK_Vinculo", "LK_IdAplica", "LK_Contacto", "LK_Actividad", "LK_Apellido", "LK_Telefono",
                              "LK_Celular", "LK_eMail", "LK_Origen"})
        s.insert(QLatin1String(texto), QString());
    return s;
}
