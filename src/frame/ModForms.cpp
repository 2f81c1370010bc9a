#include "frame/module_form.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"

#include "platform/forms/call_by_name.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/clock.h"
#include "platform/services/messagebox.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <exception>

namespace {

QHash<QString, FormFactory>& factories()
{
    static QHash<QString, FormFactory> table;
    return table;
}

QVariant objeto(QObject* o) { return QVariant::fromValue(o); }

// Closing forms one by one; a form that refuses or fails is passed over.
void descargar(platform::Form* form)
{
    try {
        form->Unload();
    } catch (const std::exception& e) {
        qWarning() << form->Name() << "failed to close:" << e.what();
    } catch (...) {
        qWarning() << form->Name() << "failed to close";
    }
}

} // namespace

void registerFormFactory(const QString& formName, FormFactory factory)
{
    if (factory)
        factories().insert(formName, std::move(factory));
    else
        factories().remove(formName);
}

bool hasFormFactory(const QString& formName) { return factories().contains(formName); }

platform::Form* formByName(const QString& formName)
{
    const FormFactory factory = factories().value(formName);
    return factory ? factory() : nullptr;
}

QString FormularioDeModulo(const QString& modulo)
{
    static const QHash<QString, QString> nombres{
        {QStringLiteral("Contactos"), QStringLiteral("FrmAdmCnt")},
        {QStringLiteral("Planificador"), QStringLiteral("FrmAdmActiv")},
        {QStringLiteral("Aniversarios"), QStringLiteral("FrmAdmAniv")},
        {QStringLiteral("Administracion"), QStringLiteral("FrmAdmAdm")},
        {QStringLiteral("Catalogador"), QStringLiteral("FrmAdmMat")},
    };
    return nombres.value(modulo);
}

void AvisarModuloNoDisponible(const QString& modulo)
{
    platform::MsgBox(QStringLiteral("ATENCION: El módulo de ") + modulo + QStringLiteral(" todavía no está disponible."),
                     0 + 64, QStringLiteral("Modulo no disponible...."));
}

void FijarMiembro(QObject* form, const char* miembro, const QVariant& valor)
{
    if (form)
        form->setProperty(miembro, valor);
}

platform::Form* mainWindowForm()
{
    if (platform::Form* registrada = formByName(QStringLiteral("MDITalven")))
        return registrada;
    return platform::mdiParentForm();
}

SolicitudModulo SolicitudPorDefecto(const QString& modulo, QObject* llamador)
{
    const QDate hoy = platform::today();
    const QVariant mdi = objeto(mainWindowForm());
    if (modulo == QLatin1String("Contactos"))
        return {{QStringLiteral("LK_MDIForm"), mdi}, {QStringLiteral("LK_IdIni"), GL_Categoria}};
    if (modulo == QLatin1String("Catalogador"))
        return {{QStringLiteral("LK_MDIForm"), mdi}};
    // The main database's handle may be unset (at start, say): these
    // modules open their own by name then.
    if (modulo == QLatin1String("Planificador") || modulo == QLatin1String("Aniversarios"))
        return {{QStringLiteral("LK_DB"), QVariant::fromValue(GL_DBPrincipal)},
                {QStringLiteral("LK_Form"), objeto(llamador)},
                {QStringLiteral("LK_DataBase"), QStringLiteral("DBTalven15")},
                {QStringLiteral("LK_Fecha"), hoy}};
    if (modulo == QLatin1String("Administracion"))
        return {{QStringLiteral("LK_FecDesde"), hoy.addDays(-365)},
                {QStringLiteral("LK_FecHasta"), hoy},
                {QStringLiteral("LK_OptFDef"), 1},
                {QStringLiteral("LK_OptEDef"), 0}};
    return {};
}

void MostrarConSolicitud(platform::Form* form, const SolicitudModulo& solicitud, QObject* llamador)
{
    if (!form)
        return;
    if (auto* modulo = dynamic_cast<ModuleForm*>(form)) {
        modulo->Solicitar(solicitud, llamador);
        modulo->MostrarSolicitado();
        return;
    }
    if (llamador && !solicitud.contains(QStringLiteral("LK_Form")))
        form->setProperty("LK_Form", QVariant::fromValue(llamador));
    for (auto it = solicitud.cbegin(); it != solicitud.cend(); ++it)
        form->setProperty(it.key().toLatin1().constData(), it.value());
    form->Show();
}

namespace {

// The module's name as the module-switch buttons give it ("Planificador").
QString nombreModulo(const platform::Form* form)
{
    for (const char* modulo : {"Contactos", "Planificador", "Aniversarios", "Administracion", "Catalogador"})
        if (FormularioDeModulo(QLatin1String(modulo)) == form->Name())
            return QLatin1String(modulo);
    return form->Name();
}

// "A", "A y B", "A, B y C".
QString enumerar(const QStringList& nombres)
{
    if (nombres.size() < 2)
        return nombres.join(QString());
    return nombres.mid(0, nombres.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") + nombres.last();
}

} // namespace

bool EdicionAbiertaEn(const platform::Form* form)
{
    const auto* modulo = dynamic_cast<const ModuleForm*>(form);
    return modulo && modulo->IsLoaded() && modulo->EdicionAbierta();
}

bool MostrarSiEditando(platform::Form* form)
{
    if (!EdicionAbiertaEn(form))
        return false;
    // Shown as it stands: no member set, no load, and its window takes the
    // activation back with the focus where the person left it.
    form->Show();
    return true;
}

bool CerrarParaReabrir(platform::Form* form)
{
    if (!form || MostrarSiEditando(form))
        return false;
    if (!form->IsLoaded() || form->Unload())
        return true;
    form->Show();
    return false;
}

namespace {

// The one question before open edits go: it names their modules and ends
// with `pregunta` (by default, whether to give them up and go on). Yes
// gives each edit up; No leaves every edit as it was and brings the form
// holding the last one to the front.
bool preguntarYDescartar(const QList<QPointer<ModuleForm>>& abiertas, const QString& pregunta)
{
    if (abiertas.isEmpty())
        return true;
    QStringList modulos;
    for (const QPointer<ModuleForm>& f : abiertas)
        modulos << nombreModulo(f);
    const bool una = abiertas.size() == 1;
    const QString texto = (una ? QStringLiteral("ATENCION: Hay un registro sin grabar en ")
                               : QStringLiteral("ATENCION: Hay registros sin grabar en "))
        + enumerar(modulos) + QStringLiteral(".\r\n") + QStringLiteral("Si continúa, lo ingresado se descartará.\r\n")
        + (!pregunta.isEmpty() ? pregunta
           : una              ? QStringLiteral("¿Desea descartarlo y continuar?")
                              : QStringLiteral("¿Desea descartarlos y continuar?"));
    // Losing the typing is never the answer of a key pressed by habit: No
    // is the default button, and Esc answers No.
    if (platform::MsgBox(texto, 4 + 32 + 256, QStringLiteral("Registros sin grabar.....")) != platform::vbYes) {
        if (const QPointer<ModuleForm>& ultima = abiertas.last())
            MostrarSiEditando(ultima);
        return false;
    }
    for (const QPointer<ModuleForm>& f : abiertas)
        if (f)
            f->DescartarEdicion();
    return true;
}

} // namespace

bool HayEdicionesAbiertas()
{
    for (platform::Form* f : platform::Forms.lastToFirst())
        if (EdicionAbiertaEn(f))
            return true;
    return false;
}

bool DescartarEdicionesAbiertas(const platform::Form* salvo, const QString& pregunta)
{
    QList<QPointer<ModuleForm>> abiertas;
    for (platform::Form* f : platform::Forms.lastToFirst())
        if (f != salvo && EdicionAbiertaEn(f))
            abiertas.prepend(dynamic_cast<ModuleForm*>(f));
    return preguntarYDescartar(abiertas, pregunta);
}

bool DescartarEdicionAbierta(platform::Form* form)
{
    if (!EdicionAbiertaEn(form))
        return true;
    return preguntarYDescartar({dynamic_cast<ModuleForm*>(form)}, QString());
}

namespace {

// The form of a module; null, after telling the user when the module has a
// form that is not available, when there is none to show.
platform::Form* formularioModulo(const QString& modulo)
{
    const QString nombre = FormularioDeModulo(modulo);
    if (nombre.isEmpty())
        return nullptr;
    platform::Form* form = formByName(nombre);
    if (!form)
        AvisarModuloNoDisponible(modulo);
    return form;
}

} // namespace

void AbrirModulo(const QString& modulo, platform::Form* llamador)
{
    platform::Form* form = formularioModulo(modulo);
    if (!form)
        return;
    // Contacts come forward on the contact they show; the others start
    // afresh, so their load and activation see the members set here.
    if (modulo == QLatin1String("Contactos")) {
        if (MostrarSiEditando(form))
            return;
    } else if (!CerrarParaReabrir(form)) {
        return;
    }
    MostrarConSolicitud(form, SolicitudPorDefecto(modulo, llamador), llamador);
}

void MostrarModulo(const QString& modulo, platform::Form* llamador)
{
    platform::Form* form = formularioModulo(modulo);
    if (!form || MostrarSiEditando(form))
        return;
    MostrarConSolicitud(form, SolicitudPorDefecto(modulo, llamador), llamador);
}

IdaAlContacto MostrarContactoVinculado(const QString& categoria, const QString& contacto, platform::Form* llamador)
{
    try {
        if (!CategoriaDelVinculoDisponible(categoria))
            return IdaAlContacto::CategoriaAusente;
        platform::Form* contactos = formularioModulo(QStringLiteral("Contactos"));
        // The category changes only once the contacts form has let go of
        // the one it shows, and the form opens afresh on the new one.
        if (!contactos || !CerrarParaReabrir(contactos))
            return IdaAlContacto::NoMostrado;
        GL_Categoria = categoria;
        SolicitudModulo solicitud = SolicitudPorDefecto(QStringLiteral("Contactos"), llamador);
        solicitud.insert(QStringLiteral("LK_Contacto"), contacto);
        MostrarConSolicitud(contactos, solicitud, llamador);
        return IdaAlContacto::Mostrado;
    } catch (const std::exception& e) {
        qWarning() << "the linked contact could not be shown:" << e.what();
    } catch (...) {
        qWarning() << "the linked contact could not be shown";
    }
    return IdaAlContacto::NoMostrado;
}

bool CategoriaDelVinculoDisponible(const QString& categoria)
{
    if (CategoriaDisponible(categoria))
        return true;
    AvisarCategoriaNoEncontrada(categoria);
    return false;
}

void TomarCategoriaDelRegistro(const QString& categoria)
{
    platform::Form* contactos = formByName(QStringLiteral("FrmAdmCnt"));
    if (contactos && contactos->IsLoaded())
        return;
    if (CategoriaDisponible(categoria))
        GL_Categoria = categoria;
}

void VerGrilla(const QVariant& db, const QString& baseDatos, const QString& vista, QObject* duenio)
{
    QString nombre;
    if (vista == QLatin1String("Planificador"))
        nombre = QStringLiteral("FrmVerActvsGri");
    else if (vista == QLatin1String("Aniversarios"))
        nombre = QStringLiteral("FrmVerAnivGri");
    else if (vista == QLatin1String("Vencimientos"))
        nombre = QStringLiteral("FrmVerVtosGri");
    else
        return;
    platform::Form* form = formByName(nombre);
    if (!form)
        return;
    // An open view only comes to the front: its days stay as they are.
    if (!form->IsLoaded()) {
        if (db.isValid())
            FijarMiembro(form, "LK_DB", db);
        FijarMiembro(form, "LK_Form", objeto(duenio));
        FijarMiembro(form, "LK_DataBase", baseDatos);
        if (vista == QLatin1String("Aniversarios"))
            FijarMiembro(form, "LK_Mes", platform::today().month());
        else
            FijarMiembro(form, "LK_Fecha", platform::today());
        FijarMiembro(form, "LK_DblClick", false);
    }
    form->Show();
}

void MostrarVentanasDia(const QDate& dia, platform::Form* mdi, int arriba)
{
    struct Vista {
        const char* prueba;
        const char* ventana;
        int arriba;
    };
    static const Vista vistas[] = {
        {"HayActividadesDia", "FrmVerActvsDia", 0},
        {"HayAniversariosDia", "FrmVerAnivDia", 300},
        {"HayVencimientosDia", "FrmVerVtosDia", 600},
    };
    for (const Vista& v : vistas) {
        try {
            QVariant hay;
            if (!callFrameProcedureContained(QLatin1String(v.prueba), {QStringLiteral("DBTalven15"), dia}, &hay)
                || !hay.toBool())
                continue;
            platform::Form* f = formByName(QLatin1String(v.ventana));
            if (!f)
                continue;
            if (!CerrarParaReabrir(f))
                continue;
            FijarMiembro(f, "LK_DB", QVariant::fromValue(GL_DBPrincipal));
            FijarMiembro(f, "LK_DataBase", QStringLiteral("DBTalven15"));
            FijarMiembro(f, "LK_MDIForm", objeto(mdi));
            FijarMiembro(f, "LK_Top", arriba + v.arriba);
            FijarMiembro(f, "LK_Fecha", dia);
            f->Show();
        } catch (const std::exception& e) {
            qWarning() << v.ventana << "could not be shown:" << e.what();
        }
    }
}

void AjustarTamañoForm(platform::Form* mdi, platform::Form* form)
{
    Q_UNUSED(mdi);
    static const QStringList crecen{
        QStringLiteral("FrmAdmCnt"), QStringLiteral("FrmAdmActiv"), QStringLiteral("FrmAdmAniv"),
        QStringLiteral("FrmAdmAdm"), QStringLiteral("FrmAdmMat"), QStringLiteral("FrmLibImgVisor"),
    };
    if (!form || !form->IsLoaded() || !crecen.contains(form->Name()))
        return;
    if (form->WindowState() != platform::vbNormal)
        return;
    form->setWidth(form->Width() + GL_DifAncho);
    form->setHeight(form->Height() + GL_DifAlto);
    // Module forms lay themselves out through the contract; other forms
    // (the image viewer) offer the layout method by name, and a name a form
    // can declare invokable has to be plain ASCII, hence no tilde there.
    if (auto* modulo = dynamic_cast<ModuleForm*>(form))
        modulo->TamañoForm();
    else
        platform::callByName(form, "TamanoForm");
}

bool DescargarOtrosForms(platform::Form* form)
{
    if (!DescartarEdicionesAbiertas(form))
        return false;
    const QString propio = form ? form->Name() : QString();
    for (platform::Form* f : platform::Forms.lastToFirst()) {
        const QString nombre = f->Name();
        if (nombre == propio || nombre == QLatin1String("MDITalven") || nombre == QLatin1String("FrmSysLogin")
            || nombre == QLatin1String("FrmTaco"))
            continue;
        descargar(f);
    }
    return true;
}

void MostrarModalSinOtrosForms(platform::Form* llamador, const QString& ventana,
                               const std::function<void()>& reactivar)
{
    platform::Form* modal = formByName(ventana);
    if (!modal)
        return;
    QPointer<platform::Form> modulo(llamador);
    if (!DescargarOtrosForms(modal))
        return;
    modal->Show(platform::vbModal);
    if (!modulo)
        return;
    if (modulo->IsLoaded()) {
        if (reactivar)
            reactivar();
    } else {
        // Opened afresh as the Archivo menu opens it, on the category the
        // backup leaves current.
        MostrarConSolicitud(modulo, SolicitudPorDefecto(nombreModulo(modulo), nullptr), nullptr);
    }
}

void DescargarForms()
{
    for (platform::Form* f : platform::Forms.lastToFirst())
        descargar(f);
}
