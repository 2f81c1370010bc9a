// Loading, layout, activation and unloading of the contacts form: the
// module-form contract as the contacts fill it in.
#include "contacts/FrmAdmCnt.h"

#include "contacts/FrmAdmCnt_medidas.h"
#include "frame/ModTBar.h"
#include "frame/ModTBarClick.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/menubar.h"
#include "platform/services/clock.h"
#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/tabstrip.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/ModProced.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <utility>

namespace {
const QString kCategoriaGeneral = QStringLiteral("GENERAL");
}
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <stdexcept>

namespace {

const QString kListaCompleta = QStringLiteral("Select * From DContactos Order by AGE_APELLIDO,AGE_NOMBRE");

QString actividadesDeHoy()
{
    return QStringLiteral("Select * From DActividad WHERE [ACT_FECHA]=") + FechaSQL(platform::today())
        + QStringLiteral(" Order by ACT_FECHA, ACT_HORAD");
}

QString vencimientosDeHoy()
{
    return QStringLiteral("Select * From DAdmin WHERE [DADM_FECVTO]=") + FechaSQL(platform::today())
        + QStringLiteral(" Order by DADM_FECVTO, DADM_EMPRESA");
}

// The dynasets the form opens on the category, each only while unset: the
// contacts for the print dialog, the localities and countries for the
// address combos. Of the main database the form reads only today's lists,
// through its own data controls; the program-wide dynasets over every
// activity and movement are left to the forms that read them, which open
// them when they load, so opening the contacts does not read their keys.
void abrirConsultasCategoria()
{
    AbrirConsulta(GL_DBCategoria, GL_RsDContactos, QStringLiteral("DContactos"));
    AbrirConsulta(GL_DBCategoria, GL_RsTLocalidades, QStringLiteral("TLocalidades"));
    AbrirConsulta(GL_DBCategoria, GL_RsTPaises, QStringLiteral("TPaises"));
}

void enlazar(platform::DataControl* datos, const QString& origen)
{
    datos->setPassword(PasswordBases());
    datos->setDatabaseName(GL_RutaBase);
    datos->setRecordSource(origen);
}

} // namespace

FrmAdmCntForm::FrmAdmCntForm() : ModuleForm(Modulo::Contactos)
{
    setCaption(QStringLiteral("Administracion de Contactos"));
    setDesignSize(11700, 7395);
    setMinimumSizeTwips(11700, 7395);
}

platform::Form* FrmAdmCntForm::ventanaPrincipal() const
{
    if (auto* mdi = qobject_cast<platform::Form*>(LK_MDIForm.data()))
        return mdi;
    return VentanaPrincipal();
}

// Every move to another contact rewrites three of the main window's Edicion
// items: each is looked up once for the main window's present window.
QObject* FrmAdmCntForm::menuEdicion(int indice) const
{
    platform::Form* mdi = ventanaPrincipal();
    QWidget* ventana = mdi && mdi->IsLoaded() ? mdi->windowIfLoaded() : nullptr;
    if (!ventana)
        return nullptr;
    if (ventana != ventanaMenus_) {
        menusEdicion_.clear();
        ventanaMenus_ = ventana;
    }
    QPointer<QObject>& item = menusEdicion_[indice];
    if (!item)
        item = platform::findControl(*mdi, QStringLiteral("MnuEdicion"), indice);
    return item;
}

void FrmAdmCntForm::createControls(QWidget* w)
{
    ubicaciones_.clear();
    QFont letra = w->font();
    letra.setPointSizeF(8.25);
    w->setFont(letra);
    crearTitulo(w);
    crearBarras(w);
    crearColumnaModulos(w);
    crearGrillaContactos(w);
    crearPanelAuxiliar(w);
    crearPanelDelDia(w);
    crearBase(w);
    crearIdentificacion(w);
    crearMarcosDatos(w);
    crearFicha(w);
    crearEnlacesFijos(w);
    crearAdornos();
    enlazarCampos();
    conectarEventos();
}

// ---- layout ----------------------------------------------------------------------

void FrmAdmCntForm::ubicar(QWidget* control, int left, int top, int width, int height, int ancla)
{
    control->setGeometry(platform::tw(left, top, width, height));
    // Only the regions of the form's own area follow its growth.
    if (ancla != Fija || control->parentWidget() == windowIfLoaded())
        ubicaciones_.append({control, QRect(left, top, width, height), ancla});
}

// Each region's place for the client area the form has now: the growth
// over the smallest form is added once, so no rounding piles up however
// often the form is resized.
void FrmAdmCntForm::aplicarDisposicion()
{
    QWidget* w = windowIfLoaded();
    if (!w)
        return;
    const int dx = std::max(0, w->width() - platform::tw(medidas::kAncho));
    const int dy = std::max(0, w->height() - platform::tw(medidas::kAlto));
    for (const Ubicacion& u : ubicaciones_) {
        if (!u.control)
            continue;
        QRect r = platform::tw(u.twips.x(), u.twips.y(), u.twips.width(), u.twips.height());
        if (u.ancla & CreceX)
            r.setWidth(r.width() + dx);
        if (u.ancla & CreceY)
            r.setHeight(r.height() + dy);
        if (u.ancla & MueveX)
            r.moveLeft(r.left() + dx);
        if (u.ancla & MueveY)
            r.moveTop(r.top() + dy);
        u.control->setGeometry(r);
    }
    // The names column and the e-mail column take a share of the growth.
    const int dxTwips = platform::toTwips(dx);
    skipOnError([&] {
        DBGrid0->setColumnWidth(1, 2000 + dxTwips / 15);
        DBGrid0->setColumnWidth(5, 2200 + dxTwips / 3);
    });
    ajustarColumnasDelDia();
}

namespace {

// Twips a data-bound grid's column needs to show its title and each of its
// values whole (a memo's first line, marked as going on, as the grid shows
// it).
int anchoParaTextos(const platform::DBGrid& grilla, int columna)
{
    const QTableView* vista = grilla.view();
    const QAbstractItemModel* modelo = vista ? vista->model() : nullptr;
    if (!modelo)
        return 0;
    const QFontMetrics letra(vista->font());
    // The cell keeps a focus margin on each side of its text.
    const int margen = 2 * (vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1) + 2;
    int pixeles = vista->horizontalHeader()->sectionSizeHint(columna);
    for (int fila = 0; fila < modelo->rowCount(); ++fila) {
        QString texto = modelo->index(fila, columna).data(Qt::DisplayRole).toString();
        if (const qsizetype salto = texto.indexOf(QLatin1Char('\n')); salto >= 0)
            texto = texto.left(salto).remove(QLatin1Char('\r')) + QStringLiteral(" \u2026");
        pixeles = std::max(pixeles, letra.horizontalAdvance(texto) + margen);
    }
    return platform::toTwips(pixeles) + 15;
}

} // namespace

// In today's grids the activity and the company take what the other columns
// leave, and never less than their longest value of the day: a panel too
// narrow for that scrolls sideways, so every text can still be read whole.
void FrmAdmCntForm::ajustarColumnasDelDia()
{
    if (!FrameGriAux || !DBGrid1 || !DBGrid2)
        return;
    const int resto = platform::toTwips(FrameGriAux->width()) - 1000;
    skipOnError([&] {
        DBGrid1->setColumnWidth(1, std::max({1500, resto - (900 + 450 + 900), anchoParaTextos(*DBGrid1, 1)}));
        DBGrid2->setColumnWidth(0, std::max({1500, resto - (400 + 500 + 1100 + 500), anchoParaTextos(*DBGrid2, 0)}));
    });
}

void FrmAdmCntForm::TamañoForm()
{
    if (!IsLoaded())
        return;
    ajustando_ = true;
    skipOnError([&] {
        if (Width() < 11700)
            setWidth(11700);
        if (Height() < 7395)
            setHeight(7395);
    });
    WS_VarX = Width() - anchoUltimo_;
    WS_VarY = Height() - altoUltimo_;
    aplicarDisposicion();
    MostrarPanelDelDia(true);
    anchoUltimo_ = Width();
    altoUltimo_ = Height();
    ajustando_ = false;
}

// Today's grids show wherever the form leaves them room, whatever its
// height (their own height is fixed, below the contacts grid at every
// size): hiding them on a short screen left an empty panel where the day's
// activities belong. Each layout starts them on the activities.
void FrmAdmCntForm::MostrarPanelDelDia(bool desdeActividades)
{
    if (!FrameGriAux)
        return;
    const bool hayLugar = platform::toTwips(FrameGriAux->width()) >= medidas::kDiaAnchoMinimo;
    if (hayLugar == FrameGriAux->isVisibleTo(FrameGriAux->parentWidget()) && !desdeActividades)
        return;
    FrameGriAux->setVisible(hayLugar);
    CmdSwap->setVisible(hayLugar);
    if (hayLugar) {
        DBGrid1->show();
        DBGrid2->hide();
    }
}

void FrmAdmCntForm::Form_Resize()
{
    // The frame was resized by the main window or by hand: the controls
    // follow at once; the main window then runs TamañoForm itself.
    aplicarDisposicion();
    if (!ajustando_)
        MostrarPanelDelDia(false);
}

// ---- load ---------------------------------------------------------------------------

void FrmAdmCntForm::Form_Load()
{
    const bool escrita = std::exchange(LK_CategoriaEscrita, false);
    {
        // The module still open keeps its mode when this load fails.
        EditMode::Step carga(editMode(), ModoInactivo);
        ModuleForm::Form_Load();
        for (;;) {
            if (cargar()) {
                carga.keep();
                return;
            }
            if (escrita) {
                AvisarCategoriaNoEncontrada(GL_Categoria);
                break;
            }
            if (!OfrecerCategoriaGeneral(GL_Categoria))
                break;
            LK_IdIni = kCategoriaGeneral;
        }
    }
    Unload();
}

// The load's steps; false when the category's database could not be
// opened or bound.
bool FrmAdmCntForm::cargar()
{
    try {
        anchoUltimo_ = 11700;
        altoUltimo_ = 7395;
        if (platform::Form* mdi = ventanaPrincipal(); mdi && mdi->IsLoaded()) {
            int ancho = mdi->Width() - 210;
            int alto = mdi->Height() - 1155;
            // Never more than the main window's working area can show.
            if (QMdiArea* area = mdi->mdiArea()) {
                ancho = std::min(ancho, platform::toTwips(area->viewport()->width()));
                alto = std::min(alto, platform::toTwips(area->viewport()->height()));
            }
            Move(0, 0, ancho, alto);
        }
        TamañoForm();
        editMode().set(ModoInactivo);
        Move(0, 0);
        letraMarcada_ = -1;
        letraResaltada_ = -1;

        GL_Categoria = LK_IdIni;
        GL_DBCategoria = db::Database();
        AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
        abrirConsultasCategoria();
        enlazar(DtAgenda, kListaCompleta);
        DtAgenda->Refresh();

        AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
        enlazar(DtActividad, actividadesDeHoy());
        enlazar(DtAdmin, vencimientosDeHoy());
        Calendar1->setValue(platform::today());

        platform::Form* mdi = ventanaPrincipal();
        ArmarTBar(*this, mdi);
        ArmarTBarAcc(*this, mdi);
        ArmarTBarMod(*this, mdi);
        ArmarTBarCons(*this, mdi);
        ConectarTBarComunes(*this);
        TBar->setButtonValue(11, true);

        MostrarVistaFicha(true);
        PicVinculaciones->hide();
        CmdOcultarFoto_Click();
    } catch (...) {
        return false;
    }
    return true;
}

// ---- activation -----------------------------------------------------------------

void FrmAdmCntForm::Activar()
{
    if (!IsLoaded())
        return;
    ActivarModulo();
    GL_TablaVacia = 0;
}

// The contacts' own steps of the activation, before the records are
// counted: databases, today's lists, captions, browse mode.
void FrmAdmCntForm::AbrirDatos()
{
    AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
    abrirConsultasCategoria();
    GL_DBPrincipal = db::Database();
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));

    enlazar(DtActividad, actividadesDeHoy());
    DtActividad->Refresh();
    enlazar(DtAdmin, vencimientosDeHoy());
    DtAdmin->Refresh();

    LblAplica->setText(GL_Categoria);
    platform::setTag(LblAplica, GL_Categoria);
    MostrarEstado(QStringLiteral("Navegando en ") + GL_Categoria);
    platform::setScreenMousePointer(platform::vbDefault);
    TabStrpDatos_Click();

    Calendar1->setEnabled(true);
    DBGrid0->setEnabled(true);
    CmbBusca->setEnabled(false);
    skipOnError([&] {
        LblUltAct->setText(ObtenerFechaMaxima(GL_DBCategoria, QStringLiteral("DContactos"), 43)
                               .toString(QStringLiteral("dd/MM/yyyy")));
    });
    GL_GrabarSinPreguntar = false;
    CmdOK->setEnabled(false);
    CmdCancel->setEnabled(false);
    CmdSalir->setEnabled(true);
    CmdSelImg->setEnabled(false);
    CmdElimImg->setEnabled(false);
    MostrarVistaFicha(true);
    PicVinculaciones->hide();
}

int FrmAdmCntForm::RegistrosTabla()
{
    const int registros = DtAgenda->Recordset().RecordCount();
    if (registros <= 0)
        Calendar1->setValue(platform::today());
    return registros;
}

// With records: the contact asked for, else the one current before, then
// the grid gets the focus.
void FrmAdmCntForm::MostrarRegistros()
{
    db::Recordset& rs = DtAgenda->Recordset();
    refrescoSuspendido_ = true;
    try {
        // The contact an opening asked for, at that opening only.
        if (SolicitudEnCurso() && LK_Contacto.size() > 1) {
            rs.FindFirst(QStringLiteral("AGE_IDENT = ") + TextoSQL(LK_Contacto));
            LK_Contacto.clear();
        }
        // Going to the last row and back makes the count exact; the row that
        // was current stays current.
        GL_Posicion = rs.AbsolutePosition();
        rs.MoveLast();
        rs.MoveFirst();
        if (GL_Posicion > 0)
            rs.Move(GL_Posicion);
    } catch (...) {
        refrescoSuspendido_ = false;
        DtAgenda_Reposition();
        throw;
    }
    refrescoSuspendido_ = false;
    DtAgenda_Reposition();
    DBGrid0->view()->setFocus();
    setDefaultButton(CmdOK);
    mostrarPosicion();
}

QObject* FrmAdmCntForm::ImagenRegistro() { return ImgCnt; }

platform::DataControl* FrmAdmCntForm::dataControl() const { return DtAgenda; }

void FrmAdmCntForm::CerrarDatos()
{
    CerrarBaseControl(DtAgenda.data());
    CerrarBaseControl(DtActividad.data());
    CerrarBaseControl(DtAdmin.data());
}

// ---- mouse --------------------------------------------------------------------------

bool FrmAdmCntForm::eventFilter(QObject* watched, QEvent* event)
{
    if (eventoDeAccion(watched, event) || eventoDeEnlaceFijo(watched, event))
        return true;
    const QEvent::Type tipo = event->type();
    if (tipo == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        const int letra = LblIndice.indexOf(qobject_cast<QLabel*>(watched));
        if (letra >= 0 && me->button() == Qt::LeftButton) {
            LblIndice_Click(letra);
            return true;
        }
        if (me->button() == Qt::RightButton && (watched == windowIfLoaded() || watched == PicDatos)) {
            MostrarMenuEdicion();
            return true;
        }
        // The linked contact and the category dialog are commands of their
        // own, offered by name like the menus reach them.
        if (me->button() == Qt::LeftButton && watched == LblIdentV) {
            platform::callByName(this, "IrAContactos");
            return true;
        }
        if (me->button() == Qt::LeftButton && watched == LblAplica) {
            platform::callByName(this, "CopiarContacto");
            return true;
        }
    } else if (tipo == QEvent::MouseMove || tipo == QEvent::Enter) {
        const int letra = LblIndice.indexOf(qobject_cast<QLabel*>(watched));
        if (letra >= 0)
            ResaltarLetraIndice(letra);
        if (watched == LblIdentV) {
            // The way to the linked contact is offered only when there is one.
            LblIdentV->setToolTip(QString());
            if (NombraContacto(LblIdentV->text())) {
                LblIdentV->setToolTip(QStringLiteral("<Click> Ir al Contacto Vinculado."));
                platform::setMousePointer(LblIdentV, platform::vbCustom, Image1->Picture());
            } else {
                platform::setMousePointer(LblIdentV, platform::vbDefault);
            }
        }
    }
    return ModuleForm::eventFilter(watched, event);
}

// The Edicion menu at the pointer, while its title is enabled (never while
// a contact is added or changed).
void FrmAdmCntForm::MostrarMenuEdicion()
{
    platform::Form* mdi = ventanaPrincipal();
    if (!mdi || !mdi->IsLoaded())
        return;
    if (auto* menus = mdi->windowIfLoaded()->findChild<platform::MenuBar*>())
        menus->popup(2);
}

void FrmAdmCntForm::mostrarPosicion()
{
    skipOnError([&] { MostrarPosicion(*this, DtAgenda->Recordset()); });
}

// ---- the request of an opening -------------------------------------------------

SolicitudModulo FrmAdmCntForm::SolicitudVacia() const
{
    // No category asked: the one current now.
    return {
        {QStringLiteral("LK_MDIForm"), QVariant::fromValue<QObject*>(VentanaPrincipal())},
        {QStringLiteral("LK_IdIni"), GL_Categoria},
        {QStringLiteral("LK_Contacto"), QString()},
        {QStringLiteral("LK_CategoriaEscrita"), false},
    };
}
