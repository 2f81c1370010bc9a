// The contacts form's commands toward the rest of the program: going to
// the linked contact and unlinking, sticky notes of a contact or of a row
// of today's panel, the tools every module offers, the Excel export, the
// group mail, the other modules opened for the contact or for today, and
// the day windows of a calendar date.
#include "contacts/FrmAdmCnt.h"

#include "contacts/ModCategorias.h"
#include "frame/ModCerrar.h"
#include "frame/ModForms.h"
#include "frame/ModMenus.h"
#include "frame/frame_hooks.h"
#include "platform/forms/controls.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/monthview.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"
#include "shared/importe_guardado.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

platform::Form* ventana(const char* nombre) { return formByName(QLatin1String(nombre)); }

// A field of the current row as the note shows it; an empty field adds
// nothing.
QString texto(db::Recordset& rs, const char* campo)
{
    return rs.Fields(QLatin1String(campo)).Value().toString();
}

bool hayActual(db::Recordset& rs)
{
    return rs.RecordCount() > 0 && !rs.Eof() && !rs.Bof();
}

} // namespace

// ---- the linked contact -------------------------------------------------------------

void FrmAdmCntForm::IrAContactos()
{
    if (!LblIdentV || !NombraContacto(LblIdentV->text()))
        return;
    QString categoria = GL_Categoria;
    skipOnError([&] { categoria = CategoriaDelVinculo(texto(DtAgenda->Recordset(), "AGE_IDAPLICA")); });
    // A link into a category that is gone leaves the form on the one shown.
    if (!CategoriaDelVinculoDisponible(categoria))
        return;
    skipOnError([&] { DBGrid0->setEnabled(false); });
    GL_CategoriaAnterior = GL_Categoria;
    GL_Categoria = categoria;
    // The form opens the linked contact's category in place: the activation
    // below takes this request and moves to the contact.
    Solicitar({{QStringLiteral("LK_Contacto"), LblIdentV->text()}});
    CerrarBaseCategoria();
    skipOnError([&] {
        AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
        AbrirConsulta(GL_DBCategoria, GL_RsDContactos, QStringLiteral("DContactos"));
    });
    skipOnError([&] {
        MostrarContactos(DtAgenda, QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE"));
    });
    Activar();
}

// The category stays: the contact keeps the one it was linked in.
void FrmAdmCntForm::DesVincular()
{
    skipOnError([&] {
        db::Recordset& rs = DtAgenda->Recordset();
        if (!hayActual(rs))
            return;
        rs.Edit();
        rs.Fields(QStringLiteral("AGE_VINCULO")).setValue(QString());
        rs.Update();
    });
    skipOnError([&] { DtAgenda_Reposition(); });
}

// ---- sticky notes -------------------------------------------------------------------

void FrmAdmCntForm::Recordatorio()
{
    skipOnError([&] {
        db::Recordset& rs = DtAgenda->Recordset();
        if (!hayActual(rs))
            return;
        const QString nota = texto(rs, "AGE_APELLIDO") + QStringLiteral(", ") + texto(rs, "AGE_NOMBRE") + kCrLf
            + texto(rs, "AGE_TELEF_PART") + kCrLf + texto(rs, "AGE_EXTEN_PART") + kCrLf + texto(rs, "AGE_CELU_PART")
            + kCrLf + texto(rs, "AGE_EMAIL_PART");
        callFrameProcedure(QStringLiteral("CrearRecordatorio"), {nota});
    });
}

void FrmAdmCntForm::Recordatorio_Act()
{
    skipOnError([&] {
        if (!DBGrid1->isVisible())
            return;
        db::Recordset& rs = DtActividad->Recordset();
        if (!hayActual(rs))
            return;
        const QString nota = texto(rs, "ACT_FECHA") + QStringLiteral(" - ") + kCrLf + texto(rs, "ACT_HORAD") + kCrLf
            + texto(rs, "ACT_ACTIVIDAD");
        callFrameProcedure(QStringLiteral("CrearRecordatorio"), {nota});
    });
}

void FrmAdmCntForm::Recordatorio_Adm()
{
    skipOnError([&] {
        if (!DBGrid2->isVisible())
            return;
        db::Recordset& rs = DtAdmin->Recordset();
        if (!hayActual(rs))
            return;
        const Importe falta = SaldoMovimiento(ImporteGuardado(rs.Fields(QStringLiteral("DADM_IMPAPAG")).Value()),
                                              ImporteGuardado(rs.Fields(QStringLiteral("DADM_IMPPAGADO")).Value()));
        const bool cobrar = texto(rs, "DADM_TIPOMOV") == QLatin1String("E");
        const QString nota = texto(rs, "DADM_FECVTO") + kCrLf + texto(rs, "DADM_EMPRESA") + kCrLf
            + (cobrar ? QStringLiteral("Cobrar") : QStringLiteral("Pagar")) + kCrLf
            + TextoNotaImporte(falta);
        callFrameProcedure(QStringLiteral("CrearRecordatorio"), {nota});
    });
}

// ---- the shared tools ---------------------------------------------------------------

void FrmAdmCntForm::NrosUtiles()
{
    MostrarEstado(QStringLiteral("Numeros Utiles ") + categoria());
    if (platform::Form* numeros = ventana("FrmNrosUtiles"))
        skipOnError([&] { numeros->Show(); });
}

void FrmAdmCntForm::AvisosHoy()
{
    platform::Form* avisos = ventana("FrmAvisarHoy");
    if (!avisos)
        return;
    skipOnError([&] {
        FijarMiembro(avisos, "LK_DB", QVariant::fromValue(GL_DBPrincipal));
        FijarMiembro(avisos, "LK_DataBase", QStringLiteral("DBTalven15"));
        FijarMiembro(avisos, "LK_IdAplica", categoria());
        avisos->Show();
    });
}

void FrmAdmCntForm::CopiarBases()
{
    MostrarEstado(QStringLiteral("Copias de ") + categoria());
    // The backup window closes every other window, this one too, so that no
    // data source holds a file open; this window comes back afterwards on
    // the current category, showing a restored database at once.
    skipOnError([&] { MostrarModalSinOtrosForms(this, QStringLiteral("FrmCopiaBase"), [this] { Activar(); }); });
}

void FrmAdmCntForm::InternetPersonal()
{
    if (platform::Form* sitios = ventana("FrmIconWeb"))
        skipOnError([&] { sitios->Show(); });
}

// A greeting to the contacts of the category through the mail form, which
// picks the recipients from the contacts' e-mail fields.
void FrmAdmCntForm::CorreoPersonal()
{
    OcultarMnuEdicion();
    OcultarMnuUtilidades();
    OcultarMnuHerramientas();
    platform::Form* correo = ventana("FrmSysMail");
    if (!correo)
        return;
    const QString saludo = QStringLiteral("Hola Amigos....!!! ");
    skipOnError([&] {
        AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
        AbrirConsulta(GL_DBCategoria, GL_RsDContactos, QStringLiteral("DContactos"));
        const std::pair<const char*, QVariant> miembros[] = {
            {"LK_Catalog", false},
            {"LK_Form", QVariant::fromValue<QObject*>(this)},
            {"LK_Modo", 0},
            {"LK_Aplica", categoria()},
            {"LK_Codigo", LblIdent->text()},
            {"LK_Subject", saludo},
            {"LK_TextoBase", saludo},
            {"LK_DB", QVariant::fromValue(GL_DBCategoria)},
            {"LK_RS", QVariant::fromValue(GL_RsDContactos)},
            {"LK_Tabla", QStringLiteral("DContactos")},
            {"LK_NTabla", 1},
            {"LK_CpoClave", 0},
            {"LK_CpoNom0", 1},
            {"LK_CpoNom1", 2},
            {"LK_CpoMail", 16},
            {"LK_CpoCMai", 4},
            {"LK_CpoNMai", 24},
            {"LK_Col0", 0},
            {"LK_Col1", 0},
            {"LK_Col2", 0},
        };
        for (const auto& [nombre, valor] : miembros)
            FijarMiembro(correo, nombre, valor);
        correo->Show();
    });
}

// ---- other modules for the contact or for today --------------------------------------

// The birth date the card shows; invalid for a contact without one.
QDate FrmAdmCntForm::fechaCumple()
{
    QDate fecha;
    skipOnError([&] {
        const db::Variant valor = DtAgenda->Recordset().Fields(QStringLiteral("AGE_CUMPLE")).Value();
        if (!valor.isNull())
            fecha = valor.toDate();
    });
    return fecha;
}

void FrmAdmCntForm::VerAniversariosDelCumple()
{
    platform::Form* aniversarios = ventana("FrmAdmAniv");
    if (!aniversarios || MostrarSiEditando(aniversarios))
        return;
    // Open or not, the anniversaries show the birth date asked for, on
    // this contact's own birthday row where others share the date.
    skipOnError([&] {
        SolicitudModulo pedido = SolicitudPorDefecto(QStringLiteral("Aniversarios"), this);
        pedido.insert(QStringLiteral("LK_Fecha"), fechaCumple());
        pedido.insert(QStringLiteral("LK_CumpleMotivo"), motivoCumple());
        pedido.insert(QStringLiteral("LK_CumpleIdAplica"), categoria());
        pedido.insert(QStringLiteral("LK_CumpleVinculo"), LblIdent->text());
        MostrarConSolicitud(aniversarios, pedido, this);
    });
}

// The day's lists lead away from the contact; an addition or change open
// in the form stays where it is instead.
void FrmAdmCntForm::AbrirPlanificadorHoy()
{
    if (EdicionAbierta())
        return;
    platform::Form* planificador = ventana("FrmAdmActiv");
    if (!planificador)
        return;
    skipOnError([&] {
        if (!CerrarParaReabrir(planificador))
            return;
        MostrarConSolicitud(planificador, SolicitudPorDefecto(QStringLiteral("Planificador"), this), this);
    });
}

void FrmAdmCntForm::AbrirAdministracionHoy()
{
    if (EdicionAbierta())
        return;
    platform::Form* administracion = ventana("FrmAdmAdm");
    if (!administracion)
        return;
    skipOnError([&] {
        if (!CerrarParaReabrir(administracion))
            return;
        MostrarConSolicitud(administracion, SolicitudPorDefecto(QStringLiteral("Administracion"), this), this);
    });
}

// The day windows of the date clicked in the calendar, each only when the
// day has such records.
void FrmAdmCntForm::Calendar1_DateClick(const QDate& dia)
{
    skipOnError([&] { MostrarVentanasDia(dia, ventanaPrincipal(), 2400); });
}
