// The catalogue form's shape when it grows, what each button of its five
// toolbars starts, the first/previous/next/last buttons, the pop-up menus
// and the hand pointer over what can be clicked.
#include "catalogue/FrmAdmMat.h"

#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/forms/focus.h"
#include "platform/forms/menubar.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/classickeys.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModProced.h"
#include "shared/skip_on_error.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

namespace {

using Controles = std::initializer_list<QWidget*>;

platform::MenuBar* barraMenus(platform::Form* mdi)
{
    auto* principal = dynamic_cast<MDITalvenForm*>(mdi);
    return principal && principal->IsLoaded() ? principal->Menus() : nullptr;
}

} // namespace

// ---- layout -------------------------------------------------------------------------------

void FrmAdmMatForm::TamañoForm()
{
    if (ajustando_)
        return;
    ajustando_ = true;
    // The controls are laid out on the client area, which never gets
    // smaller than the design. Before the window is first shown its
    // borders are not known yet, so the client size is not either: the
    // minimum waits for the window to show.
    if (Visible()) {
        if (ScaleWidth() < 11700)
            setWidth(Width() + 11700 - ScaleWidth());
        if (ScaleHeight() < 7395)
            setHeight(Height() + 7395 - ScaleHeight());
    }
    const int dX = ScaleWidth() - baseAncho_;
    const int dY = ScaleHeight() - baseAlto_;
    if (dX == 0 && dY == 0) {
        ajustando_ = false;
        return;
    }

    for (QWidget* c : Controles{CoolBar1, Picture1, LblAplica})
        lay_.shift(c, 0, 0, dX);
    lay_.shift(PicToolBar, 0, 0, 0, dY);
    lay_.shift(FrameBase, 0, dY, dX);
    for (QWidget* c : Controles{CmdOK, CmdCancel, CmdSalir})
        lay_.shift(c, dX, 0);
    lay_.shift(Picture3, 0, dY);
    for (QWidget* c : Controles{Frame1, Image6, LblTitulo, TxtTitulo, LblAutor, CmbAutor})
        lay_.shift(c, 0, 0, dX);
    for (QWidget* c : Controles{LblEditor, CmbEditor, LblGenero, CmbGenero, ChkSelImp, LblDurac, LblCantidad, TxtDurac,
                                TxtCantDisp})
        lay_.shift(c, dX, 0);
    lay_.shift(Label10, 0, dY);
    lay_.shift(TxtNotas, 0, dY, dX);
    lay_.shift(TxtFecAlta, dX, dY);
    lay_.shift(TxtFecMod, dX, dY);
    lay_.shift(TxtCuerpo, 0, 0, 0, dY);
    // Widened contents follow the width too.
    if (lay_.rect(TxtCuerpo).width() > 3000) {
        lay_.shift(TxtCuerpo, 0, 0, dX);
        lay_.shift(CmdExt, dX, 0);
    }
    lay_.shift(DBGrid0, 0, 0, dX, dY);
    lay_.shift(Label39, 0, 0, dX, dY);
    for (int col : {1, 2})
        skipOnError([&] { DBGrid0->setColumnWidth(col, DBGrid0->ColumnWidth(col) + dX / 2); });
    // The status bar follows the bottom of the form.
    lay_.place(StBar, 0, ScaleHeight() - 285, ScaleWidth(), 285);

    baseAncho_ = ScaleWidth();
    baseAlto_ = ScaleHeight();
    ajustando_ = false;
}

// However the window changed size (the main window grew, the user dragged
// its border, it was shown for the first time), the controls follow the
// client area.
void FrmAdmMatForm::Form_Resize() { TamañoForm(); }

// ---- toolbars ---------------------------------------------------------------------------

void FrmAdmMatForm::TBar_ButtonClick(int indice)
{
    fijarEstado(QString());
    switch (indice) {
    case 1: Agregar(); break;
    case 2: Cambiar(); break;
    case 3: Ver(); break;
    case 4: Buscar(); break;
    case 5: Eliminar(); break;
    case 6: Copiar(); break;
    case 7: SeleccionarImpresion(); break;
    case 8: Imprimir(); break;
    case 10: IniciarFiltro(); break;
    case 11: RestaurarRegistros(); break;
    case 13: VerSeleccion(QString()); break;
    default: break;
    }
}

void FrmAdmMatForm::TBarMod_ButtonClick(int indice)
{
    fijarEstado(QString());
    static const char* const modulos[] = {"Contactos", "Planificador", "Aniversarios", "Administracion"};
    if (indice >= 1 && indice <= 4)
        AbrirModulo(QLatin1String(modulos[indice - 1]), this);
}

void FrmAdmMatForm::TBarTablas_ButtonClick(int indice)
{
    switch (indice) {
    case 1: EditarTiposMaterial(); break;
    case 2: EditarAutores(); break;
    case 3: EditarEditores(); break;
    case 4: EditarGeneros(); break;
    default: break;
    }
}

// ---- navigation ---------------------------------------------------------------------------

void FrmAdmMatForm::CmdPri_Click() { IrPrimero(*this, DtMaterial->Recordset()); }
void FrmAdmMatForm::CmdAnt_Click() { IrAnterior(*this, DtMaterial->Recordset()); }
void FrmAdmMatForm::CmdSig_Click() { IrSiguiente(*this, DtMaterial->Recordset()); }
void FrmAdmMatForm::CmdUlti_Click() { IrUltimo(*this, DtMaterial->Recordset()); }

void FrmAdmMatForm::CmdSalir_Click() { Unload(); }

void FrmAdmMatForm::ImgLogo_Click()
{
    if (platform::Form* f = formByName(QStringLiteral("FrmZUVSys")))
        skipOnError([&] {
            FijarMiembro(f, "LK_MDIForm", QVariant::fromValue<QObject*>(ventanaPrincipal()));
            f->Show();
        });
}

// ---- pop-up menus and pointer ----------------------------------------------------------

// The main window's Edicion commands, which act on this form by name; while
// a material is added or changed the title is disabled and nothing shows.
void FrmAdmMatForm::PopupEdicion()
{
    if (platform::MenuBar* menus = barraMenus(ventanaPrincipal()))
        if (QAction* titulo = menus->title(2); titulo && titulo->isEnabled())
            menus->popup(2);
}

void FrmAdmMatForm::Form_MouseUp(int button)
{
    if (button == platform::MouseRight)
        PopupEdicion();
}

void FrmAdmMatForm::punteroMano(QWidget* control)
{
    if (control)
        platform::setMousePointer(control, platform::vbCustom);
}

bool FrmAdmMatForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseButtonRelease) {
        const int boton = platform::classicButton(static_cast<QMouseEvent*>(event)->button());
        QWidget* w = windowIfLoaded();
        // A right button released here is this form's: it must not travel
        // on to the main window, which would pop its own menu up.
        if (watched == w || watched == Frame1 || watched == Image6) {
            Form_MouseUp(boton);
            return boton == platform::MouseRight;
        }
        if (watched == ImgMat) {
            ImgMat_MouseUp(boton);
            return boton == platform::MouseRight;
        }
        if (watched == LblIdCnt && boton == platform::MouseLeft)
            LblIdCnt_Click();
        else if (watched == LblAplica && boton == platform::MouseLeft)
            LblAplica_Click();
        else if (watched == ImgLogo && boton == platform::MouseLeft)
            ImgLogo_Click();
    } else if (t == QEvent::MouseButtonDblClick && watched == ImgMat) {
        ImgMat_DblClick();
        return true;
    } else if (t == QEvent::MouseMove || t == QEvent::Enter) {
        if (watched == ImgMat)
            ImgMat_MouseMove();
        else if (watched == LblIdCnt)
            LblIdCnt_MouseMove();
    }
    return ModuleForm::eventFilter(watched, event);
}

void FrmAdmMatForm::conectarEventos()
{
    connect(DtMaterial, &platform::DataControl::Reposition, this, [this] { DtMaterial_Reposition(); });
    connect(TxtImgPath, &QLineEdit::textChanged, this, [this] { TxtImgPath_Change(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    // Esc abandons the material being added or changed, as in the other
    // record modules; while browsing the button is disabled and Esc does
    // nothing.
    setCancelButton(CmdCancel);
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
    connect(CmdPri, &QPushButton::clicked, this, [this] { CmdPri_Click(); });
    connect(CmdAnt, &QPushButton::clicked, this, [this] { CmdAnt_Click(); });
    connect(CmdSig, &QPushButton::clicked, this, [this] { CmdSig_Click(); });
    connect(CmdUlti, &QPushButton::clicked, this, [this] { CmdUlti_Click(); });
    connect(CmdBuscarStr, &QPushButton::clicked, this, [this] { CmdBuscarStr_Click(); });
    connect(CmdExt, &QPushButton::clicked, this, [this] { CmdExt_Click(); });
    connect(CmdSelImg, &QPushButton::clicked, this, [this] { CmdSelImg_Click(); });
    connect(CmdElimImg, &QPushButton::clicked, this, [this] { CmdElimImg_Click(); });
    connect(TBar, &platform::Toolbar::ButtonClick, this, [this](int i) { TBar_ButtonClick(i); });
    // Every consultation click first empties the status text; the bar's
    // commands themselves are the ones every module form shares.
    connect(TBarCons, &platform::Toolbar::ButtonClick, this, [this] { fijarEstado(QString()); });
    connect(TBarMod, &platform::Toolbar::ButtonClick, this, [this](int i) { TBarMod_ButtonClick(i); });
    connect(TBarAcc, &platform::Toolbar::ButtonClick, this, [this] { fijarEstado(QString()); });
    connect(TBarTablas, &platform::Toolbar::ButtonClick, this, [this](int i) { TBarTablas_ButtonClick(i); });
    connect(DBGrid0, &platform::DBGrid::HeadClick, this, [this](int c) { DBGrid0_HeadClick(c); });
    connect(DBGrid0, &platform::DBGrid::KeyDown, this, [this](int k, int s) { DBGrid0_KeyDown(k, s); });
    connect(DBGrid0, &platform::DBGrid::MouseUp, this, [this](int b, int, int, int) { Form_MouseUp(b); });

    for (QWidget* w : Controles{windowIfLoaded(), Frame1, Image6, ImgMat, LblIdCnt, LblAplica, ImgLogo})
        if (w)
            w->installEventFilter(this);
    ImgMat->setMouseTracking(true);
    LblIdCnt->setMouseTracking(true);
    for (QWidget* w : Controles{TBar, TBarCons, TBarMod, TBarAcc, TBarTablas, ImgLogo, CmdOK, CmdCancel, CmdSalir,
                                CmdSelImg, CmdElimImg, LblAplica, CmdBuscarStr, CmdExt})
        punteroMano(w);
}
