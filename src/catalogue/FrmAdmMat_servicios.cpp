// The material's picture, its link to a contact, and the commands the main
// window's menus and the consultation bar run on the catalogue. Windows of
// subsystems that may not be part of the program are reached by name; one
// that is missing is passed over.
#include "catalogue/FrmAdmMat.h"

#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/picturebox.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

// A form of another subsystem, or null while that subsystem is missing.
platform::Form* ventana(const char* nombre) { return formByName(QLatin1String(nombre)); }

QString campoTexto(db::Recordset& rs, const char* campo)
{
    QString texto;
    skipOnError([&] { texto = rs.Fields(QLatin1String(campo)).Value().toString(); });
    return texto;
}

} // namespace

// ---- picture ----------------------------------------------------------------------------

void FrmAdmMatForm::TxtImgPath_Change()
{
    const QString ruta = TxtImgPath->text();
    // A file that cannot be read shows no picture: never the picture of
    // the material seen before.
    if (ruta.isEmpty() || !ImgMat->LoadPicture(ruta))
        ImgMat->Clear();
}

void FrmAdmMatForm::CmdSelImg_Click()
{
    skipOnError([&] {
        platform::Form* selector = ventana("FrmLibImgSel");
        if (!selector || !CerrarParaReabrir(selector))
            return;
        FijarMiembro(selector, "LK_Form", QVariant::fromValue<QObject*>(this));
        FijarMiembro(selector, "LK_MDIForm", QVariant::fromValue<QObject*>(ventanaPrincipal()));
        selector->Show();
    });
}

void FrmAdmMatForm::CmdElimImg_Click()
{
    TxtImgPath->clear();
    ImgMat->Clear();
}

void FrmAdmMatForm::ImgMat_DblClick()
{
    // A window of its own, modal: the program-wide single-picture window
    // may be showing a slide show.
    skipOnError([&] {
        callFrameProcedure(QStringLiteral("MostrarImagenAmpliada"),
                           {QVariant::fromValue<QObject*>(this), QVariant::fromValue(ImgMat->Picture())});
    });
}

void FrmAdmMatForm::ImgMat_MouseUp(int button)
{
    auto* mdi = dynamic_cast<MDITalvenForm*>(ventanaPrincipal());
    if (!mdi)
        return;
    mdi->setLK_Texto(TxtImgPath->text());
    if (TxtImgPath->text().size() <= 1 || button != 2)
        return;
    auto* menu = qobject_cast<QAction*>(platform::findControl(*mdi, QStringLiteral("MnuContexI")));
    if (menu && menu->isEnabled())
        mdi->MostrarMenuImagenes();
}

void FrmAdmMatForm::ImgMat_MouseMove()
{
    punteroMano(ImgMat);
    if (!TxtImgPath->text().isEmpty())
        ImgMat->setToolTip(TxtImgPath->text());
}

// ---- contact link -----------------------------------------------------------------------

void FrmAdmMatForm::Vincular()
{
    platform::Form* selector = ventana("FrmVincular");
    if (!selector)
        return;
    skipOnError([&] {
        FijarMiembro(selector, "LK_Form", QVariant::fromValue<QObject*>(this));
        selector->Show(platform::vbModal);
    });
    Activar();
}

// Only the contact goes; the record keeps the category of the link.
void FrmAdmMatForm::DesVincular()
{
    skipOnError([&] {
        db::Recordset& rs = DtMaterial->Recordset();
        rs.Edit();
        rs.Fields(QStringLiteral("DMAT_VINCULO")).setValue(QString());
        rs.Update();
    });
    // The link label, the menus and the bar's drop-down follow at once.
    DtMaterial_Reposition();
}

void FrmAdmMatForm::IrAContactos()
{
    const QString contacto = LblIdCnt->text();
    const bool vinculado = NombraContacto(contacto);
    QString categoria = GL_Categoria;
    skipOnError([&] {
        if (vinculado && DtMaterial->Recordset().RecordCount() > 0)
            categoria = CategoriaDelVinculo(
                DtMaterial->Recordset().Fields(QStringLiteral("DMAT_IDAPLICA")).Value().toString());
    });
    // A link into a category that is gone leaves the catalogue as it is.
    if (vinculado && MostrarContactoVinculado(categoria, contacto, this) == IdaAlContacto::CategoriaAusente)
        return;
    skipOnError([&] { DBGrid0->setEnabled(false); });
    CmdSalir_Click();
}

void FrmAdmMatForm::AbrirContactos()
{
    skipOnError([&] { MostrarModulo(QStringLiteral("Contactos"), this); });
}

void FrmAdmMatForm::LblIdCnt_Click() { IrAContactos(); }

void FrmAdmMatForm::LblAplica_Click() { AbrirContactos(); }

void FrmAdmMatForm::LblIdCnt_MouseMove()
{
    LblIdCnt->setToolTip(QString());
    if (!NombraContacto(LblIdCnt->text())) {
        LblIdCnt->unsetCursor();
        return;
    }
    punteroMano(LblIdCnt);
    LblIdCnt->setToolTip(QStringLiteral("<Click> Ir al Contacto Vinculado."));
}

// ---- commands of the menus ------------------------------------------------------------------

void FrmAdmMatForm::Recordatorio()
{
    db::Recordset& rs = DtMaterial->Recordset();
    const QString texto = campoTexto(rs, "DMAT_TITULO") + QStringLiteral("\r\n") + campoTexto(rs, "DMAT_AUTOR")
        + QStringLiteral("\r\n") + campoTexto(rs, "DMAT_GENERO");
    callFrameProcedureContained(QStringLiteral("CrearRecordatorio"), {texto});
}

void FrmAdmMatForm::NrosUtiles()
{
    fijarEstado(QStringLiteral("Numeros Utiles ") + LblAplica->text());
    if (platform::Form* f = ventana("FrmNrosUtiles"))
        skipOnError([&] { f->Show(); });
}

void FrmAdmMatForm::AvisosHoy()
{
    platform::Form* f = ventana("FrmAvisarHoy");
    if (!f)
        return;
    skipOnError([&] {
        FijarMiembro(f, "LK_DB", QVariant::fromValue(GL_DBPrincipal));
        FijarMiembro(f, "LK_DataBase", QStringLiteral("DBTalven15"));
        FijarMiembro(f, "LK_IdAplica", LblAplica->text());
        f->Show();
    });
}

void FrmAdmMatForm::PasarExcel() { ExportarAExcel({DBGrid0}, DBGrid0); }

void FrmAdmMatForm::CopiarBases()
{
    fijarEstado(QStringLiteral("Copias de ") + LblAplica->text());
    skipOnError([&] { MostrarModalSinOtrosForms(this, QStringLiteral("FrmCopiaBase"), [this] { Activar(); }); });
}

void FrmAdmMatForm::InternetPersonal()
{
    if (platform::Form* f = ventana("FrmIconWeb"))
        skipOnError([&] { f->Show(); });
}

// Reached by no menu or button of the catalogue; kept as every module form
// that offers its commands by name keeps it.
void FrmAdmMatForm::CopiarContacto()
{
    fijarEstado(QStringLiteral("Copias de Contactos de ") + LblAplica->text() + QStringLiteral(" a otra Categoría"));
    platform::Form* f = ventana("FrmCntId");
    if (!f)
        return;
    skipOnError([&] {
        FijarMiembro(f, "LK_Form", QVariant::fromValue<QObject*>(ventana("FrmAdmCnt")));
        f->Show(platform::vbModal);
    });
    Activar();
}

void FrmAdmMatForm::VerSeleccion(const QString& LK_Codigo)
{
    platform::Form* resumen = ventana("FrmMatXMat");
    if (!resumen)
        return;
    skipOnError([&] {
        FijarMiembro(resumen, "LK_Codigo", LK_Codigo);
        resumen->Show();
    });
}

// Today's activities, anniversaries and due dates, each window only when
// its day has records; an open one is replaced.
void FrmAdmMatForm::VerResumenDia() { MostrarVentanasDia(platform::today(), ventanaPrincipal()); }
