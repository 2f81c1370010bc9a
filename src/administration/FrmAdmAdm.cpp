// Lifecycle of the administration form: load, activation with its start
// position, layout, toolbar and navigation clicks, exit and unload.
#include "administration/FrmAdmAdm.h"
#include "administration/admin_layout.h"

#include "frame/ModForms.h"
#include "frame/ModTBar.h"
#include "frame/ModTBarClick.h"
#include "platform/db/dberror.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/services/clock.h"
#include "platform/widgets/bars.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

using admin_layout::Fijo;
using admin_layout::Mitad;
using admin_layout::Todo;

namespace {

constexpr int kAnchoDisenio = 11700;
constexpr int kAltoDisenio = 7395;
const QString kBase = QStringLiteral("DBTalven15");

// How each control follows the form's growth; controls not listed stay.
const admin_layout::Regla kReglas[] = {
    {"CoolBar1", Fijo, Fijo, Todo, Fijo},     {"Picture1", Fijo, Fijo, Todo, Fijo},
    {"LblAplica", Fijo, Fijo, Todo, Fijo},    {"PicToolBar", Fijo, Fijo, Fijo, Todo},
    {"FrameBase", Fijo, Todo, Todo, Fijo},    {"StBar", Fijo, Todo, Todo, Fijo},
    {"CmdOK", Todo, Fijo, Fijo, Fijo},        {"CmdCancel", Todo, Fijo, Fijo, Fijo},
    {"CmdSalir", Todo, Fijo, Fijo, Fijo},     {"Picture3", Fijo, Todo, Fijo, Fijo},
    {"Frame1", Fijo, Fijo, Todo, Fijo},       {"Image5", Fijo, Fijo, Todo, Fijo},
    {"LblFechaHoy", Todo, Fijo, Fijo, Fijo},  {"LblMarca", Todo, Fijo, Fijo, Fijo},
    {"Label9", Fijo, Fijo, Todo, Fijo},       {"CmbEmpresa", Fijo, Fijo, Todo, Fijo},
    {"Label10", Todo, Fijo, Fijo, Fijo},      {"Label11", Todo, Fijo, Fijo, Fijo},
    {"Label1", Todo, Fijo, Fijo, Fijo},       {"Label4", Todo, Fijo, Fijo, Fijo},
    {"Label6", Todo, Fijo, Fijo, Fijo},       {"Label3", Todo, Fijo, Fijo, Fijo},
    {"Label13", Todo, Fijo, Fijo, Fijo},      {"CmbTipo", Todo, Fijo, Fijo, Fijo},
    {"CmbTipDoc", Todo, Fijo, Fijo, Fijo},    {"TxtNroDoc", Todo, Fijo, Fijo, Fijo},
    {"TxtImpoaPagar", Todo, Fijo, Fijo, Fijo}, {"TxtImpoCanc", Todo, Fijo, Fijo, Fijo},
    {"CmbFecDoc", Todo, Fijo, Fijo, Fijo},    {"TxtSaldo", Todo, Fijo, Fijo, Fijo},
    {"Label2", Todo, Fijo, Fijo, Fijo},       {"LblFecCanc", Todo, Fijo, Fijo, Fijo},
    {"CmbFecVto", Todo, Fijo, Fijo, Fijo},    {"CmbFecCanc", Todo, Fijo, Fijo, Fijo},
    {"Label5", Fijo, Fijo, Todo, Fijo},       {"CmbFOPA", Fijo, Fijo, Todo, Fijo},
    {"TxtCheque", Fijo, Fijo, Mitad, Fijo},   {"Label16", Mitad, Fijo, Fijo, Fijo},
    {"CmbBanco", Mitad, Fijo, Mitad, Fijo},   {"TxtNotas", Fijo, Fijo, Todo, Fijo},
    {"TxtFecAlta", Todo, Fijo, Fijo, Fijo},   {"TxtFecMod", Todo, Fijo, Fijo, Fijo},
    {"DBGrid0", Fijo, Fijo, Todo, Todo},
};

} // namespace

FrmAdmAdmForm::FrmAdmAdmForm() : ModuleForm(Modulo::Administracion)
{
    setDesignSize(kAnchoDisenio, kAltoDisenio);
    setMinimumSizeTwips(kAnchoDisenio, kAltoDisenio);
}

// ---- load and unload ---------------------------------------------------------

void FrmAdmAdmForm::Form_Load()
{
    ModuleForm::Form_Load();
    // What no opener gave: the last year, by due date, every status.
    const QDate hoy = platform::today();
    if (!LK_FecDesde.isValid())
        LK_FecDesde = hoy.addDays(-365);
    if (!LK_FecHasta.isValid())
        LK_FecHasta = hoy;
    if (LK_OptFDef < 0)
        LK_OptFDef = 1;
    if (LK_OptEDef < 0)
        LK_OptEDef = 0;

    m_anchoPrevio = kAnchoDisenio;
    m_altoPrevio = kAltoDisenio;
    if (platform::Form* mdi = VentanaPrincipal(); mdi && mdi->IsLoaded()) {
        setWidth(mdi->Width() - 210);
        setHeight(mdi->Height() - 1155);
    }
    TamañoForm();
    editMode().set(ModoInactivo);
    Move(0, 0);
    // It follows the main window's size itself: no maximise or minimise.
    if (QMdiSubWindow* marco = subWindow())
        marco->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // Opened afresh: a handle the per-second check dropped is not reused.
    GL_DBPrincipal = db::Database();
    AbrirBase(GL_DBPrincipal, kBase);
    AbrirDatos();
    DTAdmin->setDatabaseName(GL_RutaBase);
    DTAdmin->setPassword(PasswordBases());
    DTAdmin->setRecordSource(QStringLiteral("DAdmin"));

    armarBarras();
    TBar->setButtonValue(9, true);
    platform::ZOrder(Image5, 1);
    TxtImpoaPagar->setText(FormatearImporte(0, QStringLiteral("$")));
    if (TxtImpoaPagar->text().contains(QLatin1Char(',')))
        GL_ComaDecimal = true;
}

void FrmAdmAdmForm::armarBarras()
{
    platform::Form* mdi = VentanaPrincipal();
    ArmarTBar(*this, mdi);
    ArmarTBarAcc(*this, mdi);
    ArmarTBarMod(*this, mdi);
    ArmarTBarCons(*this, mdi);
    ConectarTBarComunes(*this);
    // The accessories' band is as long as its buttons.
    TBarAcc->resize(TBarAcc->sizeHint().width(), TBarAcc->height());
    CoolBar2->resize(std::max(CoolBar2->width(), TBarAcc->width()), CoolBar2->height());
}

void FrmAdmAdmForm::CerrarDatos() { CerrarBaseControl(DTAdmin.data()); }

// ---- activation ------------------------------------------------------------

void FrmAdmAdmForm::Form_Activate()
{
    // Coming back to the window while a movement is open keeps it open:
    // running the view's query again would throw the typing away. OK and
    // Cancel end the edit and browse again themselves.
    if (ReanudarEdicion())
        return;
    ActivarModulo();
}

void FrmAdmAdmForm::AbrirDatos()
{
    AbrirBase(GL_DBPrincipal, kBase);
    AbrirConsulta(GL_DBPrincipal, GL_RsDAdmin, QStringLiteral("DAdmin"));
    AbrirConsulta(GL_DBPrincipal, GL_RsTEmpresas, QStringLiteral("TEmpresas"));
    AbrirConsulta(GL_DBPrincipal, GL_RsTFOPA, QStringLiteral("TFOPA"));
    AbrirConsulta(GL_DBPrincipal, GL_RsTTipoDoc, QStringLiteral("TTipoDoc"));
    AbrirConsulta(GL_DBPrincipal, GL_RsTBancos, QStringLiteral("TBancos"));
    if (!IsLoaded())
        return;
    MostrarEstado(QStringLiteral("Navegando en Administracion"));
    platform::setScreenMousePointer(platform::vbDefault);
    LblAplica->setText(GL_Categoria);
    platform::setTag(LblAplica, GL_Categoria);
    bloquearIdentidad(false);
    CmbBusca->setEnabled(false);
    abrirCheque(false);
    CmdPagar->setEnabled(true);
    CmdOK->setEnabled(false);
    CmdCancel->setEnabled(false);
    CmdSalir->setEnabled(true);
    TxtNotas->setReadOnly(true);
}

int FrmAdmAdmForm::RegistrosTabla()
{
    // The view the user chose last is asked again: what others wrote since
    // shows, and a view that emptied locks the record commands.
    DTAdmin->Refresh();
    const int registros = DTAdmin->Recordset().RecordCount();
    if (registros <= 0)
        TxtSaldo->clear();
    return registros;
}

void FrmAdmAdmForm::MostrarRegistros()
{
    // Start on the first movement due today or later, in the view's order;
    // when every one fell due already, on the last.
    db::Recordset rs = DTAdmin->Recordset();
    rs.MoveFirst();
    rs.FindFirst(QStringLiteral("DADM_FECVTO >=") + FechaSQL(platform::today()));
    if (rs.NoMatch())
        rs.MoveLast();
    DBGrid0->setEnabled(true);
    enfocar(DBGrid0);
    // What the opening asked for, at its own activation only.
    if (SolicitudEnCurso() && LK_Empresa.size() > 1) {
        FiltrarPorSeleccion();
        CmbBusca_KeyDown(platform::vbKeyReturn, 0);
    } else if (SolicitudEnCurso() && LK_Vinculo.size() > 1) {
        FiltrarVinculados();
    }
    setDefaultButton(CmdOK);
    mostrarPosicion();
}

// ---- layout -------------------------------------------------------------------

void FrmAdmAdmForm::TamañoForm()
{
    if (!IsLoaded())
        return;
    if (Width() < kAnchoDisenio)
        setWidth(kAnchoDisenio);
    if (Height() < kAltoDisenio)
        setHeight(kAltoDisenio);
    // Measured on the inside of the window, so the bottom strip and the
    // status bar stay in sight below the title bar.
    const int dx = ScaleWidth() - kAnchoDisenio;
    const int dy = ScaleHeight() - kAltoDisenio;
    for (const admin_layout::Regla& regla : kReglas)
        admin_layout::aplicar(qobject_cast<QWidget*>(findControl(QLatin1String(regla.nombre))), regla, dx, dy);
    // The company and document columns share what the width gained since
    // the last layout, so widths the user dragged are kept.
    const double mitad = (Width() - m_anchoPrevio) / 2.0;
    for (int col : {1, 5})
        DBGrid0->setColumnWidth(col, qRound(DBGrid0->ColumnWidth(col) + mitad));
    m_anchoPrevio = Width();
    m_altoPrevio = Height();
}

// ---- buttons and toolbars --------------------------------------------------------

void FrmAdmAdmForm::CmdSalir_Click() { Unload(); }

void FrmAdmAdmForm::CmdPri_Click() { IrPrimero(*this, DTAdmin->Recordset()); }
void FrmAdmAdmForm::CmdAnt_Click() { IrAnterior(*this, DTAdmin->Recordset()); }
void FrmAdmAdmForm::CmdSig_Click() { IrSiguiente(*this, DTAdmin->Recordset()); }
void FrmAdmAdmForm::CmdUlti_Click() { IrUltimo(*this, DTAdmin->Recordset()); }

void FrmAdmAdmForm::TBar_ButtonClick(int boton)
{
    MostrarEstado(QString());
    const QString empresa = texto(CmbEmpresa);
    switch (boton) {
    case 1: Crear(); break;
    case 2: Agregar(); break;
    case 3: Cambiar(); break;
    case 4: Ver(); break;
    case 5: Buscar(); break;
    case 6: Eliminar(); break;
    case 8: FiltrarPorSeleccion(); break;
    case 9: RestaurarMovimientos(); break;
    // The summaries come with their own windows, reached by name.
    case 11: platform::callByName(this, "VerSeleccion", empresa); break;
    case 12: platform::callByName(this, "VerIngresosEgresos", empresa); break;
    case 13: platform::callByName(this, "AcumuladoMensual", empresa); break;
    default: break;
    }
}

void FrmAdmAdmForm::TBarMod_ButtonClick(int boton)
{
    static const char* const modulos[] = {"", "Contactos", "Planificador", "Aniversarios", "Catalogador"};
    if (boton < 1 || boton > 4)
        return;
    MostrarEstado(QString());
    skipOnError([&] { AbrirModulo(QLatin1String(modulos[boton]), this); });
}

void FrmAdmAdmForm::TBarTablas_ButtonClick(int boton)
{
    // The lookup-table editors live with the links and the summaries.
    static const char* const editores[] = {"", "EditarTablaEmpresas", "EditarTablaFOPA", "EditarTablaTiposDoc",
                                           "EditarTablaBancos"};
    if (boton >= 1 && boton <= 4)
        platform::callByName(this, editores[boton]);
}

void FrmAdmAdmForm::LblIdCnt_Click() { platform::callByName(this, "IrAContactos"); }

void FrmAdmAdmForm::ImgLogo_Click()
{
    skipOnError([&] {
        if (platform::Form* panel = formByName(QStringLiteral("FrmZUVSys"))) {
            FijarMiembro(panel, "LK_MDIForm", QVariant::fromValue<QObject*>(VentanaPrincipal()));
            panel->Show();
        }
    });
}

// ---- mouse ---------------------------------------------------------------------

bool FrmAdmAdmForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        menuContextual();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == LblIdCnt
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        LblIdCnt_Click();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == LblAplica
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The contacts of the category shown come with the links.
        platform::callByName(this, "LblAplica_Click");
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == ImgLogo
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ImgLogo_Click();
        return true;
    }
    return ModuleForm::eventFilter(watched, event);
}

// ---- helpers ---------------------------------------------------------------------

db::Recordset FrmAdmAdmForm::movimientos() const { return DTAdmin ? DTAdmin->Recordset() : db::Recordset(); }

void FrmAdmAdmForm::abandonarFila()
{
    skipOnError([&] {
        db::Recordset rs = movimientos();
        if (rs.isSet() && rs.EditMode() != db::Recordset::EditNone)
            rs.CancelUpdate();
    });
}

QString FrmAdmAdmForm::texto(QComboBox* combo) const { return combo ? combo->currentText() : QString(); }

void FrmAdmAdmForm::ponerTexto(QComboBox* combo, const QString& texto)
{
    if (!combo)
        return;
    if (combo->isEditable()) {
        combo->setEditText(texto);
        return;
    }
    // A drop-down list shows only what it lists.
    const int i = combo->findText(texto, Qt::MatchFixedString);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

void FrmAdmAdmForm::habilitarEdicion(int item, bool on)
{
    if (platform::Form* mdi = VentanaPrincipal())
        platform::setEnabled(platform::findControl(*mdi, QStringLiteral("MnuEdicion"), item), on);
}

void FrmAdmAdmForm::enfocar(QWidget* control)
{
    if (control && control->isEnabled() && control->isVisible())
        control->setFocus(Qt::OtherFocusReason);
}

void FrmAdmAdmForm::mostrarPosicion() { MostrarPosicion(*this, DTAdmin->Recordset()); }

// ---- the request of an opening -------------------------------------------------

SolicitudModulo FrmAdmAdmForm::SolicitudVacia() const
{
    // No period and no options asked: the load takes the last 365 days and
    // the options' defaults.
    return {
        {QStringLiteral("LK_Vinculo"), QString()},
        {QStringLiteral("LK_IdAplica"), QString()},
        {QStringLiteral("LK_Contacto"), QString()},
        {QStringLiteral("LK_Empresa"), QString()},
        {QStringLiteral("LK_FecDesde"), QDate()},
        {QStringLiteral("LK_FecHasta"), QDate()},
        {QStringLiteral("LK_OptFDef"), QVariant::fromValue<qint16>(-1)},
        {QStringLiteral("LK_OptEDef"), QVariant::fromValue<qint16>(-1)},
    };
}
