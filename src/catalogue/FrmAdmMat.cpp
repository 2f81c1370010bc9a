// Loading, activation, the display of the current row and unloading of the
// catalogue form: the module-form contract as the catalogue fills it in.
#include "catalogue/FrmAdmMat.h"

#include "frame/ModTBar.h"
#include "frame/ModTBarClick.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/forms_collection.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

namespace {

// The five dynasets the form and its lookups work on, each opened only
// while it is not open.
void abrirConsultas()
{
    AbrirConsulta(GL_DBPrincipal, GL_RsDMaterial, QStringLiteral("DMaterial"));
    AbrirConsulta(GL_DBPrincipal, GL_RsTTipoMat, QStringLiteral("TTipoMat"));
    AbrirConsulta(GL_DBPrincipal, GL_RsTGenero, QStringLiteral("TGenero"));
    AbrirConsulta(GL_DBPrincipal, GL_RsTEditores, QStringLiteral("TEditores"));
    AbrirConsulta(GL_DBPrincipal, GL_RsTAutores, QStringLiteral("TAutores"));
}

} // namespace

FrmAdmMatForm::FrmAdmMatForm() : ModuleForm(Modulo::Catalogo)
{
    setCaption(QStringLiteral("Catalogo Materiales"));
    setDesignSize(11700, 7395);
}

FrmAdmMatForm::~FrmAdmMatForm() = default;

platform::DataControl* FrmAdmMatForm::dataControl() const { return DtMaterial.data(); }

platform::Form* FrmAdmMatForm::ventanaPrincipal() const
{
    if (auto* mdi = qobject_cast<platform::Form*>(LK_MDIForm.data()))
        return mdi;
    return VentanaPrincipal();
}

QObject* FrmAdmMatForm::menuEdicion(int indice) const
{
    platform::Form* mdi = ventanaPrincipal();
    return mdi ? platform::findControl(*mdi, QStringLiteral("MnuEdicion"), indice) : nullptr;
}

void FrmAdmMatForm::Form_Load()
{
    ModuleForm::Form_Load();
    // The controls were placed for the design's client area.
    baseAncho_ = 11700;
    baseAlto_ = 7395;
    // The form fills the main window's working area: its size less the
    // menu bar, the clock band and the borders.
    skipOnError([&] {
        if (platform::Form* mdi = ventanaPrincipal(); mdi && mdi->IsLoaded()) {
            setWidth(mdi->Width() - 210);
            setHeight(mdi->Height() - 1155);
        }
    });
    TamañoForm();
    editMode().set(ModoInactivo);
    skipOnError([&] { Move(0, 0); });
    GL_PosBusqueda = 1;

    // The handle is taken afresh: the one-second check may have left a
    // reference to a closed connection behind.
    GL_DBPrincipal = db::Database();
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    abrirConsultas();
    DtMaterial->setDatabaseName(GL_RutaBase);
    DtMaterial->setPassword(PasswordBases());
    DtMaterial->setRecordSource(QStringLiteral("DMaterial"));
    skipOnError([&] { DtMaterial->Refresh(); });

    platform::Form* mdi = ventanaPrincipal();
    skipOnError([&] { ArmarTBar(*this, mdi); });
    skipOnError([&] { ArmarTBarAcc(*this, mdi); });
    skipOnError([&] { ArmarTBarMod(*this, mdi); });
    skipOnError([&] { ArmarTBarCons(*this, mdi); });
    // The blanks round the module names evened out the old buttons' widths;
    // here they would only push the names out of the narrow column.
    skipOnError([&] {
        for (int i = 1; i <= TBarMod->ButtonCount(); ++i)
            TBarMod->setButtonCaption(i, TBarMod->ButtonCaption(i).trimmed());
    });
    ConectarTBarComunes(*this);
    skipOnError([&] { Image6->lower(); });
    skipOnError([&] { TBar->setButtonValue(11, true); });
}

void FrmAdmMatForm::Activar()
{
    ActivarModulo();
    GL_TablaVacia = 0;
}

// Steps of the activation that come before the count of rows; any failure
// goes to the first-material question.
void FrmAdmMatForm::AbrirDatos()
{
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    abrirConsultas();
    fijarEstado(QStringLiteral("Navegando en Catalogo de Materiales"));
    platform::setScreenMousePointer(platform::vbDefault);
    LblAplica->setText(GL_Categoria);
    platform::setTag(LblAplica, GL_Categoria);
    platform::setLocked(TxtCodMat, false);
    CmbBusca->setEnabled(false);
    CmdBuscarStr->hide();
    setDefaultButton(CmdOK);
    CmdOK->setEnabled(false);
    CmdCancel->setEnabled(false);
    CmdSalir->setEnabled(true);
    if (DBGrid0->isHidden())
        CmdExt_Click();
    CmdSelImg->setEnabled(false);
    CmdElimImg->setEnabled(false);
}

int FrmAdmMatForm::RegistrosTabla() { return DtMaterial->Recordset().RecordCount(); }

void FrmAdmMatForm::MostrarRegistros()
{
    db::Recordset& rs = DtMaterial->Recordset();
    // Going to the last row and back makes the count exact; the row that
    // was current before stays current.
    GL_Posicion = rs.AbsolutePosition();
    rs.MoveLast();
    rs.MoveFirst();
    if (GL_Posicion > 0)
        rs.Move(GL_Posicion);
    if (SolicitudEnCurso() && LK_Vinculo.size() > 1)
        FiltrarVinculados();
    DBGrid0->setEnabled(true);
    DBGrid0->view()->setFocus();
    mostrarPosicion();
}

QObject* FrmAdmMatForm::ImagenRegistro() { return ImgMat.data(); }

void FrmAdmMatForm::CerrarDatos() { CerrarBaseControl(DtMaterial.data()); }

void FrmAdmMatForm::mostrarPosicion()
{
    skipOnError([&] { MostrarPosicion(*this, DtMaterial->Recordset()); });
}

// ---- the current row --------------------------------------------------------

void FrmAdmMatForm::DtMaterial_Reposition()
{
    GL_PosBusqueda = 1;
    ponerBotonBuscar(false);
    skipOnError([&] { platform::setEnabled(menuEdicion(12), true); });
    skipOnError([&] { TBarCons->setButtonMenuEnabled(6, 1, true); });
    mostrarVinculo(NombraContacto(LblIdCnt->text()));
    mostrarPosicion();
}

void FrmAdmMatForm::mostrarVinculo(bool vinculado)
{
    const QString accion = vinculado ? QStringLiteral("ReVincular con un Contacto") : QStringLiteral("Vincular con un Contacto");
    QPalette p = LblIdCnt->palette();
    p.setColor(QPalette::Window, vinculado ? QColor(255, 255, 255) : QColor(224, 224, 224));
    LblIdCnt->setPalette(p);
    skipOnError([&] {
        if (QObject* item = menuEdicion(12))
            item->setProperty("text", accion);
    });
    skipOnError([&] { platform::setEnabled(menuEdicion(13), vinculado); });
    skipOnError([&] { platform::setEnabled(menuEdicion(14), vinculado); });
    skipOnError([&] {
        if (QMenu* menu = TBarCons->buttonMenu(6); menu && !menu->actions().isEmpty())
            menu->actions().first()->setText(accion);
    });
    skipOnError([&] { TBarCons->setButtonMenuEnabled(6, 2, vinculado); });
    skipOnError([&] { TBarCons->setButtonMenuEnabled(6, 3, vinculado); });
}

// The contents search button: the find face after every change of row and
// after a miss, the find-next face (and Enter) after a hit.
void FrmAdmMatForm::ponerBotonBuscar(bool siguiente)
{
    if (siguiente) {
        CmdBuscarStr->setIcon(QIcon::fromTheme(QStringLiteral("go-down-search")));
        CmdBuscarStr->setToolTip(QStringLiteral("Buscar Siguiente en Contenido...."));
        setDefaultButton(CmdBuscarStr);
    } else {
        CmdBuscarStr->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
        CmdBuscarStr->setToolTip(QStringLiteral("Buscar en Contenido...."));
        if (defaultButton() == CmdBuscarStr)
            setDefaultButton(CmdOK);
    }
}

// ---- the request of an opening -------------------------------------------------

SolicitudModulo FrmAdmMatForm::SolicitudVacia() const
{
    return {
        {QStringLiteral("LK_MDIForm"), QVariant::fromValue<QObject*>(VentanaPrincipal())},
        {QStringLiteral("LK_Vinculo"), QString()},
        {QStringLiteral("LK_IdAplica"), QString()},
    };
}
