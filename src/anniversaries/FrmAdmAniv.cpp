// The anniversaries form: members, load, the activation's own steps, the
// layout, the toolbars, exit and unload.
#include "anniversaries/FrmAdmAniv.h"

#include "anniversaries/anniversary_dates.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/ModTBar.h"
#include "frame/ModTBarClick.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/services/clock.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kAnchoDisenio = 11700;
constexpr int kAltoDisenio = 7395;

void mover(QWidget* w, int dx, int dy)
{
    if (w)
        w->move(w->x() + platform::tw(dx), w->y() + platform::tw(dy));
}

void crecer(QWidget* w, int dx, int dy)
{
    if (w)
        w->resize(std::max(0, w->width() + platform::tw(dx)), std::max(0, w->height() + platform::tw(dy)));
}

} // namespace

FrmAdmAnivForm::FrmAdmAnivForm()
    : ModuleForm(Modulo::Aniversarios)
{
    setDesignSize(kAnchoDisenio, kAltoDisenio);
}

// ---- load ---------------------------------------------------------------------------

void FrmAdmAnivForm::Form_Load()
{
    ModuleForm::Form_Load();
    ConectarTBarComunes(*this);
    try {
        cargar();
    } catch (...) {
        cargarSinDatos();
    }
    m_solicitudCargada = NumeroSolicitud();
}

void FrmAdmAnivForm::cargar()
{
    m_anchoPrevio = kAnchoDisenio;
    m_altoPrevio = kAltoDisenio;
    platform::Form* mdi = VentanaPrincipal();
    if (mdi && mdi->IsLoaded()) {
        setWidth(mdi->Width() - 210);
        setHeight(mdi->Height() - 1155);
    }
    TamañoForm();
    editMode().set(ModoInactivo);
    Move(0, 0);
    ArmarTBar(*this, mdi);
    ArmarTBarAcc(*this, mdi);
    ArmarTBarMod(*this, mdi);
    ArmarTBarCons(*this, mdi);
    acomodarBarras();

    abrirBase();
    for (platform::DataControl* dt : {DtAniversario.data(), DtAniversarioX.data()}) {
        dt->setPassword(PasswordBases());
        dt->setDatabaseName(GL_RutaBase);
        dt->setRecordSource(QStringLiteral("DAniversario"));
    }

    if (!LK_Fecha.isValid())
        throw std::runtime_error("no start date");
    empezarEn(LK_Fecha);
}

void FrmAdmAnivForm::empezarEn(const QDate& fecha)
{
    Calendar1->setEnabled(true);
    Calendar1->setValue(fecha);
    CmbFecha->setValue(fecha);
    platform::setTag(CmbFecha, fechaEnTag(fecha));
    // The view starts from this month before any row is read. While a row
    // is only browsed, what is put into its boxes is shown, never stored.
    TxtMes->setText(QString::number(fecha.month()));
    platform::setTag(TxtMes, TxtMes->text());
    TxtDia->setText(QString::number(fecha.day()));
    TxtAño->setText(QString::number(fecha.year()));
    // Whatever an earlier opening searched goes with it.
    CmbBusca->setEditText(QString());
    VerDesdeunMes();
}

// A load that failed half-way still leaves a usable date on screen; the
// first activation shows what it can.
void FrmAdmAnivForm::cargarSinDatos()
{
    const QDate hoy = platform::today();
    skipOnError([&] { CmbFecha->setValue(hoy); });
    skipOnError([&] { platform::setTag(CmbFecha, fechaEnTag(LK_Fecha)); });
    skipOnError([&] {
        TxtMes->setText(QString::number(hoy.month()));
        TxtDia->setText(QString::number(hoy.day()));
        TxtAño->setText(QString::number(hoy.year()));
    });
}

// ---- activation ----------------------------------------------------------------------
// The frame's ActivarModulo runs the common steps; these are the module's own.

void FrmAdmAnivForm::AbrirDatos()
{
    // Each of these may fail without stopping the activation.
    skipOnError([&] { abrirBase(); });
    // An opening that finds the form open shows its day here, as the load
    // shows the day of the opening that loads the form.
    if (SolicitudEnCurso() && m_solicitudCargada != NumeroSolicitud())
        skipOnError([&] { empezarEn(LK_Fecha.isValid() ? LK_Fecha : platform::today()); });
    skipOnError([&] { mostrarEstado(QStringLiteral("Navegando en Aniversarios")); });
    skipOnError([] { platform::setScreenMousePointer(platform::vbDefault); });
    skipOnError([&] { LblAplica->setText(GL_Categoria); });
}

int FrmAdmAnivForm::RegistrosTabla()
{
    Calendar1->setEnabled(true);
    CmbBusca->setEnabled(false);
    DBGrid1->hide();
    DBGrid0->show();
    CmdOK->setEnabled(false);
    CmdCancel->setEnabled(false);
    CmdSalir->setEnabled(true);
    setDefaultButton(CmdOK);
    setCancelButton(CmdCancel);
    CmdMesAnt->setEnabled(false);
    CmdMesSig->setEnabled(false);

    // The view shown, not the whole table, decides.
    const int filas = DtAniversario->Recordset().RecordCount();
    if (filas > 0) {
        DtAniversario->Refresh();
        DBGrid0->setEnabled(true);
        DBGrid0->setFocus();
        if (SolicitudEnCurso() && LK_Vinculo.size() > 1)
            FiltrarVinculados();
        if (SolicitudEnCurso())
            irAlDiaPedido();
        MostrarPosicion(*this, DtAniversario->Recordset());
        return filas;
    }
    const QDate hoy = platform::today();
    CmbFecha->setValue(hoy);
    Calendar1->setValue(hoy);
    LblFechaHoy->setText(textoFechaLarga(hoy));
    return 0;
}

// The handle an opener passed may be the main window's, which other forms
// close when they leave: a closed one is opened again like an unset one,
// and so is the program-wide recordset that lived on it.
void FrmAdmAnivForm::abrirBase()
{
    if (LK_DB.isSet() && !LK_DB.isOpen()) {
        LK_DB = db::Database();
        LiberarConsulta(GL_RsDAniversario);
    }
    AbrirBase(LK_DB, LK_DataBase);
    AbrirConsulta(LK_DB, GL_RsDAniversario, QStringLiteral("DAniversario"));
}

void FrmAdmAnivForm::mostrarEstado(const QString& texto) { MostrarEstado(texto); }

QString FrmAdmAnivForm::categoria() const { return LblAplica ? LblAplica->text() : GL_Categoria; }

// ---- layout ---------------------------------------------------------------------------

void FrmAdmAnivForm::Form_Resize()
{
    // The user may drag the window's edges as well as grow the main window.
    if (m_ajustando || !IsLoaded() || WindowState() == platform::vbMinimized)
        return;
    m_ajustando = true;
    skipOnError([&] { TamañoForm(); });
    m_ajustando = false;
}

void FrmAdmAnivForm::TamañoForm()
{
    if (!IsLoaded())
        return;
    if (WindowState() == platform::vbNormal) {
        if (Width() < kAnchoDisenio)
            setWidth(kAnchoDisenio);
        if (Height() < kAltoDisenio)
            setHeight(kAltoDisenio);
    }
    // The inner area is what the controls fill: the same differences apply.
    const int dx = ScaleWidth() - m_anchoPrevio;
    const int dy = ScaleHeight() - m_altoPrevio;
    if (dx == 0 && dy == 0)
        return;
    const int medio = int(std::lround(dx / 2.0));
    crecer(CoolBar1, dx, 0);
    skipOnError([&] { acomodarBarras(); });
    crecer(Picture1, dx, 0);
    crecer(LblAplica, dx, 0);
    crecer(PicToolBar, 0, dy);
    mover(ImgIcono, 0, dy);
    mover(FrameBase, 0, dy);
    crecer(FrameBase, dx, 0);
    for (QWidget* w : {CmdOK.data(), CmdCancel.data(), CmdSalir.data(), CmdMesAnt.data(), CmdMesSig.data()})
        mover(w, dx, 0);
    mover(LblAños, dx, 0);
    mover(ChkNoAvisar, dx, 0);
    crecer(LblFechaHoy, dx, 0);
    crecer(TxtAniv, dx, 0);
    crecer(TxteMail, dx, 0);
    crecer(TxtTelefono, medio, 0);
    mover(TxtCelular, medio, 0);
    crecer(TxtCelular, medio, 0);
    mover(Calendar1, dx, 0);
    mover(CmdUnDo, dx, 0);
    crecer(DBGrid0, dx, dy);
    crecer(DBGrid1, dx, dy);
    crecer(Label39, dx, dy);
    for (platform::DBGrid* g : {DBGrid0.data(), DBGrid1.data()})
        skipOnError([&] { g->setColumnWidth(2, std::max(300, g->ColumnWidth(2) + dx)); });
    mover(TxtFecAlta, 0, dy);
    mover(TxtFecMod, 0, dy);
    if (StBar)
        StBar->setGeometry(0, windowIfLoaded()->height() - StBar->height(), windowIfLoaded()->width(), StBar->height());
    m_anchoPrevio = ScaleWidth();
    m_altoPrevio = ScaleHeight();
}

// ---- toolbars -----------------------------------------------------------------------

// The bars are as wide as their buttons need, so none hides behind an
// overflow arrow; the search box sits between the two upper ones.
void FrmAdmAnivForm::acomodarBarras()
{
    using platform::tw;
    TBarMod->setTextAlignment(platform::tbrTextAlignBottom);
    TBarMod->resize(PicToolBar->width(), TBarMod->sizeHint().height());
    const int alto = CoolBar1->height();
    const int anchoBar = std::max(tw(4305), TBar->sizeHint().width());
    TBar->setGeometry(0, 0, anchoBar, alto);
    CmbBusca->setGeometry(anchoBar + tw(30), tw(30), tw(2460), alto - tw(60));
    const int desdeCons = CmbBusca->geometry().right() + tw(30);
    TBarCons->setGeometry(desdeCons, 0, std::max(TBarCons->sizeHint().width(), CoolBar1->width() - desdeCons), alto);
    TBarAcc->resize(std::max(TBarAcc->width(), TBarAcc->sizeHint().width()), TBarAcc->height());
    CoolBar2->resize(TBarAcc->width(), CoolBar2->height());
}

void FrmAdmAnivForm::conectarBarras()
{
    connect(TBar, &platform::Toolbar::ButtonClick, this, [this](int i) { TBar_ButtonClick(i); });
    connect(TBarMod, &platform::Toolbar::ButtonClick, this, [this](int i) { TBarMod_ButtonClick(i); });
    // Connected before the shared handlers (at load), so the status text
    // is cleared before the button's command writes its own.
    for (platform::Toolbar* barra : {TBarCons.data(), TBarAcc.data()})
        connect(barra, &platform::Toolbar::ButtonClick, this, [this] { mostrarEstado(QString()); });
    for (platform::Toolbar* barra : {TBar.data(), TBarMod.data(), TBarCons.data(), TBarAcc.data()})
        platform::setMousePointer(barra, platform::vbCustom);
}

void FrmAdmAnivForm::TBar_ButtonClick(int indice)
{
    mostrarEstado(QString());
    switch (indice) {
    case 1: Agregar(); break;
    case 2: Cambiar(); break;
    case 3: skipOnError([&] { Ver(); }); break;
    case 4: Buscar(); break;
    case 5: Eliminar(); break;
    case 6: EliminarTodo(); break;
    case 8: Copiar(); break;
    case 10: Restaurar(); break;
    case 11: VerDesdeunMes(); break;
    case 12: VerunMes(); break;
    case 13: VerunDia(); break;
    default: break;
    }
}

void FrmAdmAnivForm::TBarMod_ButtonClick(int indice)
{
    mostrarEstado(QString());
    static const char* const modulos[] = {"Contactos", "Planificador", "Administracion", "Catalogador"};
    if (indice >= 1 && indice <= 4)
        skipOnError([&] { AbrirModulo(QLatin1String(modulos[indice - 1]), this); });
}

// ---- mouse on the form's own controls ---------------------------------------------------

bool FrmAdmAnivForm::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::MouseMove || tipo == QEvent::Enter) {
        if (auto* w = qobject_cast<QWidget*>(objeto))
            punteroSobre(w);
    } else if (tipo == QEvent::MouseButtonRelease) {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        if (raton->button() == Qt::LeftButton) {
            if (objeto == LblAplica)
                LblAplica_Click();
            else if (objeto == LblIdCnt)
                skipOnError([&] { IrAContactos(); });
            else if (objeto == ImgLogo)
                skipOnError([&] {
                    if (platform::Form* panel = formByName(QStringLiteral("FrmZUVSys"))) {
                        FijarMiembro(panel, "LK_MDIForm", QVariant::fromValue<QObject*>(VentanaPrincipal()));
                        panel->Show();
                    }
                });
        } else if (raton->button() == Qt::RightButton && (objeto == windowIfLoaded() || objeto == Frame1)) {
            menuContextual();
        }
    } else if (tipo == QEvent::MouseButtonDblClick) {
        if (objeto == TxtTelefono || objeto == TxtCelular)
            Telefono_DblClick(static_cast<QLineEdit*>(objeto));
        else if (objeto == TxteMail)
            TxteMail_DblClick();
    }
    return ModuleForm::eventFilter(objeto, evento);
}

void FrmAdmAnivForm::menuContextual()
{
    auto* mdi = qobject_cast<MDITalvenForm*>(VentanaPrincipal());
    if (!mdi || !mdi->IsLoaded() || !mdi->Menus())
        return;
    // The bar pops nothing up while the title is disabled (editing).
    skipOnError([&] { mdi->Menus()->popup(2); });
}

// ---- exit and unload ------------------------------------------------------------------

void FrmAdmAnivForm::CmdSalir_Click()
{
    DesactivarModulo();
    Unload();
}

void FrmAdmAnivForm::CerrarDatos()
{
    skipOnError([&] { CerrarBase(LK_DB); });
    CerrarBaseControl(DtAniversario.data());
    CerrarBaseControl(DtAniversarioX.data());
}

// ---- the request of an opening -------------------------------------------------

SolicitudModulo FrmAdmAnivForm::SolicitudVacia() const
{
    SolicitudModulo s{
        {QStringLiteral("LK_Form"), QVariant::fromValue<QObject*>(nullptr)},
        {QStringLiteral("LK_DB"), QVariant::fromValue(db::Database())},
        {QStringLiteral("LK_DataBase"), QStringLiteral("DBTalven15")},
        // No day asked: the load starts on today.
        {QStringLiteral("LK_Fecha"), platform::today()},
    };
    for (const char* texto : {"LK_Vinculo", "LK_IdAplica", "LK_CumpleMotivo", "LK_CumpleIdAplica", "LK_CumpleVinculo"})
        s.insert(QLatin1String(texto), QString());
    return s;
}
