#include "frame/module_form.h"

#include "frame/ModCerrar.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "platform/db/dberror.h"
#include "platform/db/path_resolver.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/widgeterror.h"
#include "shared/ModMensajes.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/vinculo_contacto.h"

#include <QAbstractButton>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QTimer>
#include <functional>
#include <initializer_list>

namespace {

const QString kMainWindow = QStringLiteral("MDITalven");

// Which modules offer each command the frame calls by name.
const QList<QPair<QString, QList<Modulo>>>& commandTable()
{
    using M = Modulo;
    const QList<Modulo> all = {M::Contactos, M::Planificador, M::Aniversarios, M::Administracion, M::Catalogo};
    static const QList<QPair<QString, QList<Modulo>>> table = [&] {
        QList<QPair<QString, QList<Modulo>>> t;
        for (const char* name : {"Agregar", "Cambiar", "Ver", "Buscar", "Eliminar", "Vincular", "DesVincular",
                                 "IrAContactos", "Recordatorio", "NrosUtiles", "AvisosHoy", "PasarExcel",
                                 "CopiarBases", "InternetPersonal", "VerResumenDia"})
            t.append({QLatin1String(name), all});
        t.append({QStringLiteral("Copiar"), {M::Planificador, M::Aniversarios, M::Catalogo}});
        t.append({QStringLiteral("Imprimir"), {M::Contactos, M::Catalogo}});
        t.append({QStringLiteral("CopiarContacto"), {M::Contactos}});
        t.append({QStringLiteral("LblIdent_Click"), {M::Contactos}});
        t.append({QStringLiteral("Restaurar"), {M::Planificador, M::Aniversarios}});
        for (const char* name : {"VerDesdeunDia", "VerGrafico", "LblFechaHoy_Click", "ImgTAct_Click"})
            t.append({QLatin1String(name), {M::Planificador}});
        t.append({QStringLiteral("VerunDia"), {M::Planificador, M::Aniversarios}});
        t.append({QStringLiteral("VerDesdeunMes"), {M::Aniversarios}});
        t.append({QStringLiteral("VerunMes"), {M::Aniversarios}});
        t.append({QStringLiteral("VerSeleccion"), {M::Administracion, M::Catalogo}});
        t.append({QStringLiteral("VerIngresosEgresos"), {M::Administracion}});
        t.append({QStringLiteral("AcumuladoMensual"), {M::Administracion}});
        return t;
    }();
    return table;
}

int errorNumber(const std::exception& e)
{
    if (auto* d = dynamic_cast<const db::DbError*>(&e))
        return d->number();
    if (auto* w = dynamic_cast<const platform::WidgetError*>(&e))
        return w->number();
    return -1;
}

// A step of the activation: the error number it raised, or nullopt.
std::optional<int> runStep(const std::function<void()>& step)
{
    try {
        step();
        return std::nullopt;
    } catch (const std::exception& e) {
        return errorNumber(e);
    } catch (...) {
        return -1;
    }
}

void ignoreErrors(const std::function<void()>& step) { (void)runStep(step); }

// Where a module's database file is, or would be when it is gone.
QString rutaBase(const QString& nombre, const QString& subcarpeta)
{
    QString carpeta = CarpetaPrograma();
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    return db::resolveCaseInsensitive(carpeta + subcarpeta + QLatin1Char('/') + nombre + QStringLiteral(".mdb"));
}

void setMainWindowProperty(const char* name, QObject* value)
{
    if (platform::Form* mdi = VentanaPrincipal())
        mdi->setProperty(name, QVariant::fromValue<QObject*>(value));
}

QObject* mainWindowProperty(const char* name)
{
    platform::Form* mdi = VentanaPrincipal();
    return mdi ? qvariant_cast<QObject*>(mdi->property(name)) : nullptr;
}

// An element of one of the main window's menu arrays; nullptr while the
// main window or the element is missing.
QObject* mainWindowControl(const QString& array, int index)
{
    platform::Form* mdi = VentanaPrincipal();
    return mdi ? platform::findControl(*mdi, array, index) : nullptr;
}

} // namespace

QString NombreFormularioModulo(Modulo modulo)
{
    switch (modulo) {
    case Modulo::Contactos: return QStringLiteral("FrmAdmCnt");
    case Modulo::Planificador: return QStringLiteral("FrmAdmActiv");
    case Modulo::Aniversarios: return QStringLiteral("FrmAdmAniv");
    case Modulo::Administracion: return QStringLiteral("FrmAdmAdm");
    case Modulo::Catalogo: return QStringLiteral("FrmAdmMat");
    }
    return QString();
}

std::optional<Modulo> ModuloDeFormulario(const QString& nombreFormulario)
{
    for (Modulo m : {Modulo::Contactos, Modulo::Planificador, Modulo::Aniversarios, Modulo::Administracion,
                     Modulo::Catalogo})
        if (NombreFormularioModulo(m) == nombreFormulario)
            return m;
    return std::nullopt;
}

QStringList ComandosModulo(Modulo modulo)
{
    QStringList names;
    for (const auto& [name, modules] : commandTable())
        if (modules.contains(modulo))
            names << name;
    return names;
}

bool OfreceComando(const QString& nombreFormulario, const QString& metodo)
{
    const auto modulo = ModuloDeFormulario(nombreFormulario);
    return modulo && ComandosModulo(*modulo).contains(metodo);
}

QStringList ComandosFaltantes(const QObject* formulario, Modulo modulo)
{
    QStringList missing;
    for (const QString& name : ComandosModulo(modulo))
        if (!formulario || !platform::hasMethod(formulario, name.toLatin1().constData()))
            missing << name;
    return missing;
}

platform::Form* VentanaPrincipal() { return platform::Forms.byName(kMainWindow); }

void RegistrarFormulario(QObject* formulario) { setMainWindowProperty("LK_Form", formulario); }

void RegistrarControl(QObject* control) { setMainWindowProperty("LK_Control", control); }

QObject* FormularioRegistrado() { return mainWindowProperty("LK_Form"); }

QObject* ControlRegistrado() { return mainWindowProperty("LK_Control"); }

ModuleForm::ModuleForm(Modulo modulo, QObject* parent)
    : Form(NombreFormularioModulo(modulo), parent), m_modulo(modulo)
{
    setKind(Kind::MdiChild);
    // Tab goes through the boxes as they stand on the screen; the catalogue
    // keeps the order of its fields that it names itself.
    setTabOnScreen(modulo != Modulo::Catalogo);
}

void ModuleForm::Form_Load()
{
    m_modo.set(ModoInactivo);
    GL_TablaVacia = 0;
}

void ModuleForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    DescargarModulo();
    // The opening is over: whatever it asked for ends with it.
    SoltarSolicitud();
}

// ---- one opening, one request --------------------------------------------------

namespace {

void fijarMiembros(QObject* form, const SolicitudModulo& miembros)
{
    for (auto it = miembros.cbegin(); it != miembros.cend(); ++it)
        form->setProperty(it.key().toLatin1().constData(), it.value());
}

} // namespace

void ModuleForm::Solicitar(const SolicitudModulo& solicitud, QObject* llamador)
{
    SolicitudModulo completa = SolicitudVacia();
    if (completa.contains(QStringLiteral("LK_Form")))
        completa.insert(QStringLiteral("LK_Form"), QVariant::fromValue(llamador));
    for (auto it = solicitud.cbegin(); it != solicitud.cend(); ++it) {
        if (!completa.contains(it.key()))
            qWarning() << Name() << "takes no" << it.key() << "from an opening";
        completa.insert(it.key(), it.value());
    }
    fijarMiembros(this, completa);
    m_solicitudPendiente = true;
    ++m_numeroSolicitud;
}

void ModuleForm::MostrarSolicitado()
{
    QMdiSubWindow* marco = IsLoaded() ? subWindow() : nullptr;
    const bool alFrente = marco && marco->isVisible() && marco->mdiArea()
        && marco->mdiArea()->currentSubWindow() == marco;
    Show();
    if (alFrente && IsLoaded() && m_solicitudPendiente)
        ignoreErrors([&] { Form_Activate(); });
}

void ModuleForm::SoltarSolicitud()
{
    fijarMiembros(this, SolicitudVacia());
    m_solicitudPendiente = false;
}

bool ModuleForm::ReanudarEdicion()
{
    // Another module may have been active meanwhile, in browse mode with
    // the menus on: the program goes back to this form's edit.
    if (!m_modo.resume())
        return false;
    ignoreErrors([&] {
        RegistrarFormulario(this);
        if (m_modulo == Modulo::Contactos || m_modulo == Modulo::Catalogo)
            RegistrarControl(ImagenRegistro());
    });
    ignoreErrors([&] { mostrarMnuEdicion(); });
    ignoreErrors([&] { mostrarMnuUtilidades(); });
    if (platform::Form* mdi = VentanaPrincipal())
        ignoreErrors([&] { DeshabilitarMenus(*mdi); });
    return true;
}

void ModuleForm::mostrarMnuEdicion()
{
    const Modulo m = m_modulo;
    callFormProcedure(QStringLiteral("MostrarMnuEdicion"), this);
    const bool copia = m == Modulo::Planificador || m == Modulo::Aniversarios || m == Modulo::Catalogo;
    platform::setVisible(mainWindowControl(QStringLiteral("MnuEdicion"), 3), copia);
    if (m == Modulo::Planificador || m == Modulo::Aniversarios || m == Modulo::Administracion)
        platform::setEnabled(mainWindowControl(QStringLiteral("MnuEdicion"), 10), false);
}

void ModuleForm::mostrarMnuUtilidades()
{
    callFormProcedure(QStringLiteral("MostrarMnuUtilidades"), this);
    callFormProcedure(QStringLiteral("MostrarMnuHerramientas"), this);
}

void ModuleForm::ActivarModulo()
{
    CerrarEdicion();
    const QScopedValueRollback<bool> solicitud(m_solicitudEnCurso, TomarSolicitud());
    const Modulo m = m_modulo;
    const bool contactos = m == Modulo::Contactos;
    // Planner and anniversaries go on past a failing menu step; the other
    // modules treat every step alike.
    const bool lenientStart = m == Modulo::Planificador || m == Modulo::Aniversarios;

    auto fail = [&](int number) {
        if (number == db::ErrCancelled || (contactos && number == db::ErrTableNotFound))
            return;
        PreguntarPrimerRegistro();
    };

    GL_TablaVacia = 0;
    const QList<std::function<void()>> menuSteps = {
        [&] {
            if (!contactos)
                m_modo.set(ModoNavegar);
        },
        [&] {
            if (m == Modulo::Contactos || m == Modulo::Administracion || m == Modulo::Catalogo)
                GL_GrabarSinPreguntar = false;
        },
        [&] {
            RegistrarFormulario(this);
            if (m == Modulo::Contactos || m == Modulo::Catalogo) {
                RegistrarControl(ImagenRegistro());
                platform::setEnabled(mainWindowControl(QStringLiteral("MnuCntxI"), 2), false);
                platform::setEnabled(mainWindowControl(QStringLiteral("MnuCntxI"), 7), false);
            }
        },
        [&] {
            if (platform::Form* mdi = VentanaPrincipal())
                HabilitarMenus(*mdi);
        },
        [&] { callFormProcedure(QStringLiteral("ArmarMnuUtilidades"), this); },
        [&] { mostrarMnuEdicion(); },
        [&] { mostrarMnuUtilidades(); },
    };
    for (const auto& step : menuSteps) {
        if (const auto error = runStep(step); error && !lenientStart) {
            fail(*error);
            return;
        }
    }

    int registros = 0;
    const QList<std::function<void()>> dataSteps = {
        [&] { AbrirDatos(); },
        [&] {
            callFormProcedure(QStringLiteral("HabilitarTBar"), this);
            callFormProcedure(QStringLiteral("HabilitarTBarCons"), this);
            callFormProcedure(QStringLiteral("HabilitarTBarMod"), this);
            if (platform::findControl(*this, QStringLiteral("TBarTablas")))
                callFormProcedure(QStringLiteral("HabilitarTBarTablas"), this);
            FijarModoConsulta(*this);
        },
        [&] { registros = RegistrosTabla(); },
    };
    for (const auto& step : dataSteps) {
        if (const auto error = runStep(step)) {
            fail(*error);
            return;
        }
    }

    if (registros <= 0) {
        if (const auto error = runStep([&] { callFormProcedure(QStringLiteral("InhibirSinRegistros"), this); })) {
            fail(*error);
            return;
        }
        PreguntarPrimerRegistro();
        return;
    }

    if (const auto error = runStep([&] { MostrarRegistros(); })) {
        fail(*error);
        return;
    }
    if (contactos)
        m_modo.set(ModoNavegar);
    if (GL_MostrarAvisosHoy) {
        const auto error = runStep([&] {
            if (callFrameProcedure(QStringLiteral("MostrarResumenInicial"), {QStringLiteral("DBTalven15")}))
                GL_MostrarAvisosHoy = false;
        });
        if (error)
            fail(*error);
    }
}

void ModuleForm::ExportarAExcel(const QList<QWidget*>& ocultar, QWidget* mostrar)
{
    // The export walks the form's data source, which would end a record
    // being added or changed there.
    if (EdicionAbierta())
        return;
    auto paso = [](const std::function<void()>& f) {
        try {
            f();
        } catch (...) {
        }
    };
    paso([] { GL_LibroExcel = 0; });
    paso([] { callFrameProcedure(QStringLiteral("IniciarExcelDat")); });
    for (QWidget* w : ocultar)
        paso([w] { w->hide(); });
    paso([this] { callFrameProcedure(QStringLiteral("PasarDatosExcel"), {formArgument(this)}); });
    paso([mostrar] { mostrar->show(); });
    paso([] { callFrameProcedure(QStringLiteral("LiberarExcelDat")); });
}

void ModuleForm::PreguntarPrimerRegistro()
{
    // An edit given up for a command that closes the form (the program
    // ending, the backup) leaves nothing to offer.
    if (m_descartando)
        return;
    // A database file that is gone or cannot be read shows no records, but
    // is not empty: it is told as it is, and no first record is offered that
    // could never be kept.
    if (AvisarSiBaseIlegible())
        return;
    ignoreErrors([&] { MostrarEstado(TextoPrimerRegistro()); });
    GL_RespPrimerRegistro = PreguntarBaseVacia(NombrePrimerRegistro());
    GL_TablaVacia = 1;
    if (GL_RespPrimerRegistro == 6)
        ignoreErrors([&] { platform::callByName(this, "Agregar"); });
    // Contacts number the first contact from the flag while adding; it is
    // spent once the offer returns.
    if (m_modulo == Modulo::Contactos)
        GL_TablaVacia = 0;
}

bool ModuleForm::AvisarSiBaseIlegible()
{
    const bool contactos = m_modulo == Modulo::Contactos;
    const QString archivo = contactos ? ArchivoParaCategoria(GL_Categoria)
                                      : rutaBase(QStringLiteral("DBTalven15"), QStringLiteral("Dbase"));
    if (contactos && !QFileInfo(archivo).isFile()) {
        // A category whose file went while its contacts were open (an
        // addition cancelled after it, say) is told as its load tells it:
        // the file named and GENERAL offered. Taken, the form opens again
        // on GENERAL once this activation is over.
        if (!m_descartando && OfrecerCategoriaGeneral(GL_Categoria)) {
            GL_Categoria = QStringLiteral("GENERAL");
            QTimer::singleShot(0, this, [this] {
                if (!IsLoaded())
                    return;
                Unload();
                Solicitar({{QStringLiteral("LK_IdIni"), GL_Categoria}});
                MostrarSolicitado();
            });
        }
        return true;
    }
    if (BaseLegible(archivo))
        return false;
    if (!m_descartando)
        AvisarBaseIlegible(NombrePrimerRegistro(), archivo);
    return true;
}

void ModuleForm::DescartarEdicion()
{
    if (!IsLoaded() || !EdicionAbierta())
        return;
    auto* cancelar = platform::control<QAbstractButton>(*this, QStringLiteral("CmdCancel"));
    if (!cancelar || !cancelar->isEnabled())
        return;
    // The person has already answered for the edit: the return to browsing
    // that the Cancel runs asks nothing more (no first record, no other
    // category), the command that gave the edit up going on at once.
    const QScopedValueRollback<bool> callado(m_descartando, true);
    cancelar->click();
}

void ModuleForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The window's own close box, or Ctrl+F4, over an open edit: the person
    // is asked before the typing goes. Closed by the program (the main
    // window closing, a command that opens it afresh), the question, if
    // any, has been asked by whoever closes it.
    if (unloadMode == platform::vbFormControlMenu && EdicionAbierta() && !DescartarEdicionAbierta(this))
        cancel = 1;
}

void ModuleForm::DesactivarModulo()
{
    // A module form closing after it opened another one (going to the
    // linked contact closes the form the link was in) would otherwise take
    // the titles away from the form now in front.
    // The registration is only compared with the loaded forms: the form it
    // names may be gone.
    const QObject* registrado = FormularioRegistrado();
    if (registrado && registrado != this)
        for (platform::Form* f : platform::Forms.lastToFirst())
            if (f == registrado && dynamic_cast<ModuleForm*>(f))
                return;
    for (const char* name : {"OcultarMnuEdicion", "OcultarMnuUtilidades", "OcultarMnuHerramientas"})
        ignoreErrors([&] { callFormProcedure(QLatin1String(name), this); });
}

void ModuleForm::DescargarModulo()
{
    CerrarEdicion();
    // Closed in the middle of its own addition, change or search: the
    // program goes back to browsing, with the main window's menus on, as
    // the form's Cancel would leave it (its data control gives the row up).
    if (FormularioRegistrado() == this && GL_ModoEdicion != ModoNavegar) {
        m_modo.set(ModoNavegar);
        if (platform::Form* mdi = VentanaPrincipal())
            ignoreErrors([&] { HabilitarMenus(*mdi); });
    }
    DesactivarModulo();
    for (const char* name : {"FrmVerActvsDia", "FrmVerAnivDia", "FrmVerVtosDia"})
        ignoreErrors([&] {
            if (platform::Form* vista = platform::Forms.byName(QLatin1String(name)))
                vista->Unload();
        });
    ignoreErrors([&] { CerrarDatos(); });
    if (m_modulo == Modulo::Contactos)
        ignoreErrors([] { CerrarBaseCategoria(); });
    ignoreErrors([] { CerrarBasePrincipal(); });
}

QString ModuleForm::contactsCaption()
{
    if (auto* label = platform::control<QLabel>(*this, QStringLiteral("LblAplica")))
        return label->text();
    return GL_Categoria;
}

QString ModuleForm::TextoPrimerRegistro()
{
    switch (m_modulo) {
    case Modulo::Contactos: return QStringLiteral("Agregando PRIMER Contacto a ") + contactsCaption();
    case Modulo::Planificador: return QStringLiteral("Agregando PRIMER Actividad en PLANIFICADOR");
    case Modulo::Aniversarios: return QStringLiteral("Agregando PRIMER Evento en ANIVERSARIOS");
    case Modulo::Administracion: return QStringLiteral("Agregando PRIMER Movimiento de ADMINISTRACION");
    case Modulo::Catalogo: return QStringLiteral("Agregando PRIMER Material en CATALOGO");
    }
    return QString();
}

QString ModuleForm::NombrePrimerRegistro()
{
    switch (m_modulo) {
    case Modulo::Contactos: return contactsCaption();
    case Modulo::Planificador: return QStringLiteral("PLANIFICADOR");
    case Modulo::Aniversarios: return QStringLiteral("ANIVERSARIOS");
    case Modulo::Administracion: return QStringLiteral("ADMINISTRACION");
    case Modulo::Catalogo: return QStringLiteral("CATALOGO");
    }
    return QString();
}

void ModuleForm::MostrarEstado(const QString& texto)
{
    auto* bar = platform::control<platform::StatusBar>(*this, QStringLiteral("StBar"));
    if (!bar)
        return;
    if (bar->PanelCount() >= 1)
        bar->setPanelText(1, texto);
    else
        bar->showMessage(texto);
}
