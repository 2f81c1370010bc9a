#include "frame/FrmSysLogin.h"
#include "frame/module_form.h"

#include "contacts/ModCategorias.h"
#include "frame/FrmSysInicio.h"
#include "frame/categoria_nueva.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/forms_collection.h"
#include "platform/twips.h"
#include "platform/services/clock.h"
#include "platform/services/desktop.h"
#include "platform/services/messagebox.h"
#include "platform/services/services.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/fonts.h"
#include "shared/ModConfig.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"
#include "shared/vinculo_contacto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {

const QString kCorreoAutor = QStringLiteral("talven@example.org");

// A label that reports a click, as the invitation at the foot does.
class ClickLabel : public QLabel {
public:
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent)
        , m_onClick(std::move(onClick))
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick)
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    return l;
}

// The category folder under the program folder, in whatever letter case it
// has on disk; empty when there is none.
QString carpetaCategorias()
{
    const QDir programa(CarpetaPrograma());
    for (const QString& entry : programa.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (entry.compare(QLatin1String("Ids"), Qt::CaseInsensitive) == 0)
            return programa.filePath(entry);
    return QString();
}

std::function<void()>& programEndHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

// -------------------------------------------------------------- the dialog

QString CorreoDelAutor() { return kCorreoAutor; }

bool EsNombreCategoriaValido(const QString& nombre)
{
    if (nombre.trimmed().isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String(".."))
        return false;
    for (const QChar c : nombre) {
        if (c.unicode() < 32 || QStringLiteral("<>:\"/\\|?*").contains(c))
            return false;
    }
    return true;
}

FrmSysLoginForm::FrmSysLoginForm()
    : Form(QStringLiteral("FrmSysLogin"))
{
    setKind(Kind::ToolWindow);
    setBorder(Border::Fixed);
    setCaption(QStringLiteral("Bienvenidos a TALVEN / V.1.5"));
    setDesignSize(6255, 4755);
    setStartCentered(true);
}

platform::CommonDialog& FrmSysLoginForm::ComDial()
{
    Load();
    return m_comDial;
}

platform::MailSessionControl& FrmSysLoginForm::MAPISes()
{
    Load();
    return m_mapiSes;
}

platform::MailMessageControl& FrmSysLoginForm::MAPIMsg()
{
    Load();
    return m_mapiMsg;
}

platform::CommControl& FrmSysLoginForm::Comm1()
{
    Load();
    return m_comm1;
}

void FrmSysLoginForm::createControls(QWidget* w)
{
    using platform::tw;
    platform::fillBackground(w, Qt::white);

    auto* titulo = label(w, "Label1", QStringLiteral("Seleccione una Categoria para Iniciar"), tw(240, 180, 5775, 300));
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);

    // A long name ends in "…" rather than running off the label.
    m_lblUsuario = new platform::ElidedLabel(QStringLiteral("USUARIO"), w);
    m_lblUsuario->setObjectName(QStringLiteral("lblCompanyProduct"));
    m_lblUsuario->setGeometry(tw(240, 540, 5775, 420));
    m_lblUsuario->setFont(platform::classicFont(QStringLiteral("Tahoma"), 14, true));
    m_lblUsuario->setStyleSheet(QStringLiteral("color: rgb(0, 128, 128)"));

    m_file1 = new platform::FileList(w);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setGeometry(tw(240, 1080, 2895, 2535));

    // Decoration: the program's name and edition.
    auto* logo = label(w, "LblLogo", QStringLiteral("TALVEN"), tw(3360, 1080, 2655, 660));
    logo->setFont(platform::classicFont(QStringLiteral("Arial"), 24, true));
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));
    auto* version = label(w, "Label2", QStringLiteral("1.5"), tw(3360, 1740, 2655, 300));
    version->setAlignment(Qt::AlignCenter);
    version->setStyleSheet(QStringLiteral("color: rgb(0, 128, 128); font-weight: bold"));

    m_txtIdIni = new QLineEdit(w);
    m_txtIdIni->setObjectName(QStringLiteral("TxtIdIni"));
    m_txtIdIni->setGeometry(tw(3360, 2280, 2655, 420));
    QFont idFont = m_txtIdIni->font();
    idFont.setPointSize(12);
    idFont.setBold(true);
    m_txtIdIni->setFont(idFont);
    m_txtIdIni->setAlignment(Qt::AlignCenter);

    auto* ingresar = new QPushButton(QStringLiteral("&Ingresar"), w);
    ingresar->setObjectName(QStringLiteral("CmdIngresar"));
    ingresar->setGeometry(tw(3360, 2880, 1275, 420));
    auto* salir = new QPushButton(QStringLiteral("&Salir"), w);
    salir->setObjectName(QStringLiteral("CmdSalir"));
    salir->setGeometry(tw(4740, 2880, 1275, 420));

    auto* info = new ClickLabel(QStringLiteral("Si desea conocer mas sobre TALVEN, consultas, alcances y otras "
                                               "ediciones, contactese a: ")
                                    + kCorreoAutor,
                                w, [this] { LblInfo_Click(); });
    info->setObjectName(QStringLiteral("LblInfo"));
    info->setGeometry(tw(240, 3840, 5775, 735));
    info->setFrameShape(QFrame::Box);
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignCenter);
    info->setMargin(tw(60));
    platform::setMousePointer(info, platform::vbCustom);

    connect(ingresar, &QPushButton::clicked, this, [this] { CmdIngresar_Click(); });
    connect(salir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
    // Moving through the list with the keys picks as a click does, so Enter
    // (the default button) enters the entry the user sees selected.
    connect(m_file1, &QListWidget::itemSelectionChanged, this, [this] { File1_Click(); });
    connect(m_file1, &platform::FileList::Click, this, [this] { File1_Click(); });
    connect(m_file1, &platform::FileList::DblClick, this, [this] { File1_DblClick(); });
    platform::onGotFocus(m_txtIdIni, [this] { m_txtIdIni->selectAll(); });
    platform::onLostFocus(m_txtIdIni, [this] { TxtIdIni_LostFocus(); });
}

void FrmSysLoginForm::Form_Load()
{
    // The list is told its pattern before its folder, so that it never
    // lists anything but categories; without a category folder it is empty.
    m_file1->setPattern(QStringLiteral("*.mdb"));
    const QString ids = carpetaCategorias();
    if (ids.isEmpty() || !m_file1->setPath(ids))
        m_file1->clear();

    setDefaultButton(qobject_cast<QPushButton*>(findControl(QStringLiteral("CmdIngresar"))));
    setCancelButton(qobject_cast<QPushButton*>(findControl(QStringLiteral("CmdSalir"))));

    GL_VistaPlanificador = 1;
    GL_HayMapas = false;
    GL_CorreoDestino = kCorreoAutor;
}

void FrmSysLoginForm::Form_Activate()
{
    LeerConfig();
    // The settings file's path is left on the shared file dialog, where its
    // later users expect these presets.
    m_comDial.Filter = QStringLiteral("Archivos de Texto (*.*)|*.*|");
    m_comDial.FilterIndex = 1;
    m_comDial.InitDir = CarpetaPrograma();
    m_comDial.FileName = RutaConfig();

    m_txtIdIni->setText(GL_IdInicio);
    platform::setTag(m_txtIdIni, GL_IdInicio);
    m_lblUsuario->setText(GL_Usuario);
    m_txtIdIni->setFocus();
    if (crearAlActivar_) {
        crearAlActivar_ = false;
        CrearCategoria();
    }
}

void FrmSysLoginForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    // The devices are released with their host; the next use loads it again.
    if (m_comm1.PortOpen())
        m_comm1.setPortOpen(false);
    if (m_mapiSes.SessionID() != 0)
        m_mapiSes.SignOff();
    endProgramIfNoFormsLeft();
}

void FrmSysLoginForm::TxtIdIni_LostFocus()
{
    if (m_txtIdIni)
        m_txtIdIni->setText(m_txtIdIni->text().toUpper());
}

void FrmSysLoginForm::File1_Click()
{
    if (!m_file1)
        return;
    const QString nombre = m_file1->FileName();
    if (nombre.isEmpty())
        return;
    const int punto = nombre.lastIndexOf(QLatin1Char('.'));
    GL_LargoNombre = static_cast<qint16>(punto >= 0 ? punto : 1);
    m_txtIdIni->setText(nombre.left(GL_LargoNombre));
}

void FrmSysLoginForm::File1_DblClick()
{
    File1_Click();
    CmdIngresar_Click();
}

void FrmSysLoginForm::CmdIngresar_Click()
{
    try {
        const QString categoria = m_txtIdIni->text().toUpper();
        m_txtIdIni->setText(categoria);
        // The name becomes a file name under the category folder: one that
        // could not be a plain file name there is never taken.
        if (!EsNombreCategoriaValido(categoria)) {
            // Told with the name typed (none for an empty box), never with
            // the category current before.
            AvisarCategoriaNoEncontrada(categoria);
            VolverAElegir(false);
            return;
        }
        // Every module writes the current category into the records it
        // saves: a name longer than they hold is told here, once, and the
        // choice stays open, rather than each save failing later.
        if (!CategoriaCabeEnVinculo(categoria)) {
            AvisarCategoriaLarga(categoria);
            m_txtIdIni->setFocus();
            m_txtIdIni->selectAll();
            return;
        }
        GL_Categoria = categoria;
        if (!CategoriaParaContactos(categoria))
            return;
        AvisarCategoriaRepetida(GL_Categoria);
        Hide();
        AbrirModuloInicial();
    } catch (...) {
        VolverAElegir(true);
    }
}

FrmSysLoginForm::CategoriaContactos FrmSysLoginForm::JuzgarCategoriaContactos(const QString& categoria)
{
    if (!ArchivoDeCategoria(categoria).isEmpty())
        return CategoriaContactos::Sigue;
    // A name typed that names no file is "not found", once. The category
    // the configuration proposes is no typing error: its file is gone, and
    // the person is told which one and offered GENERAL, so that Enter never
    // comes back to the same refusal.
    const QString configurada = m_txtIdIni ? platform::tag(m_txtIdIni) : QString();
    if (categoria.compare(configurada, Qt::CaseInsensitive) != 0)
        return CategoriaContactos::NoEncontrada;
    return OfrecerCategoriaGeneral(categoria) ? CategoriaContactos::General : CategoriaContactos::Elegir;
}

bool FrmSysLoginForm::CategoriaParaContactos(const QString& categoria)
{
    // Only the contacts need the category's file to open; the other
    // modules take the name as it is.
    if (GL_Inicio != 1)
        return true;
    switch (JuzgarCategoriaContactos(categoria)) {
    case CategoriaContactos::Sigue:
        return true;
    case CategoriaContactos::General:
        GL_Categoria = QStringLiteral("GENERAL");
        m_txtIdIni->setText(GL_Categoria);
        return true;
    case CategoriaContactos::NoEncontrada:
        VolverAElegir(true);
        return false;
    case CategoriaContactos::Elegir:
        VolverAElegir(false);
        return false;
    }
    return false;
}

void FrmSysLoginForm::AbrirModuloInicial()
{
    // Only 1 to 5 name a module form; anything else (a hand-edited
    // configuration) starts from the launcher, so a window always opens.
    if (GL_Inicio < 1 || GL_Inicio > 5) {
        FrmSysInicioForm& lanzador = FrmSysInicio();
        lanzador.LK_IdInicio = m_txtIdIni ? m_txtIdIni->text() : GL_Categoria;
        lanzador.Show();
        return;
    }
    switch (openModuleForm(moduleToOpen(GL_Inicio - 1, this))) {
    case ModuleOpenResult::Opened:
        break;
    case ModuleOpenResult::Unavailable:
        VolverAElegir(false);
        break;
    case ModuleOpenResult::Failed:
        VolverAElegir(true);
        break;
    }
}

void FrmSysLoginForm::VolverAElegir(bool conError, const QString& rechazada)
{
    const QString categoria = rechazada.isEmpty() ? GL_Categoria : rechazada;
    bool crear = false;
    if (conError && CategoriaDanada(categoria)) {
        crear = platform::MsgBox(QStringLiteral("La Categoría ") + categoria + QStringLiteral(" no se puede abrir.\r\n")
                                     + QStringLiteral("Elija otra Categoría de la lista, o cree una nueva y vacía.\r\n")
                                     + QStringLiteral("¿Desea crear ahora una Categoría nueva?"),
                                 4 + 32, QStringLiteral("Error al Obtener una Categoría...."))
            == platform::vbYes;
    } else if (conError) {
        AvisarCategoriaNoEncontrada(categoria);
    }
    if (m_txtIdIni && IsLoaded())
        m_txtIdIni->setText(platform::tag(m_txtIdIni));
    if (platform::Form* principal = VentanaPrincipal())
        principal->Unload();
    // Unloaded and shown afresh, so that its activation reads the
    // configuration again whatever form was active before.
    Unload();
    // The new category is asked for once the dialog is back and active, so
    // that its activation (which proposes the configured category) does not
    // replace the new one.
    crearAlActivar_ = crear;
    Show();
}

void FrmSysLoginForm::CrearCategoria()
{
    const QString nombre = NombreCategoriaNueva(
        platform::InputBox(QStringLiteral("Ingrese la Nueva Categoría : "), QStringLiteral("Categoría .")));
    if (nombre.isEmpty())
        return;
    if (!NombreCategoriaNuevaValido(nombre)) {
        AvisarNombreCategoriaInvalido(nombre);
        return;
    }
    // A name the folder holds a category of (letter case and blanks at the
    // ends aside, as every link compares it) is refused: a second file of
    // one category would show each contact the records of the other file's
    // contact of the same number.
    if (const QString existente = ArchivoDeCategoria(nombre); !existente.isEmpty()) {
        AvisarCategoriaExistente(nombre, existente);
        return;
    }
    if (!CrearCategoriaVacia(nombre))
        return;
    if (!m_file1 || !m_txtIdIni)
        return;
    // Listed and chosen, as a click on it does: Enter (the default button)
    // goes into it.
    {
        const QSignalBlocker quieto(m_file1);
        m_file1->Refresh();
    }
    m_file1->setFileName(QFileInfo(ArchivoParaCategoria(nombre)).fileName());
    m_txtIdIni->setText(nombre);
    m_txtIdIni->setFocus();
}

void FrmSysLoginForm::CmdSalir_Click() { Unload(); }

void FrmSysLoginForm::LblInfo_Click()
{
    // A session on this dialog's mail controls, the message handed to the
    // user's mail program with its compose window, the session closed; when
    // no session opens or sending fails, a "mailto:" address instead.
    m_mapiSes.DownloadMail = false;
    m_mapiSes.LogonUI = false;
    m_mapiSes.SignOn();
    bool enviado = false;
    if (m_mapiSes.SessionID() != 0) {
        m_mapiMsg.SessionID = m_mapiSes.SessionID();
        m_mapiMsg.Compose();
        m_mapiMsg.RecipType = 1;
        m_mapiMsg.MsgSubject = QStringLiteral("Consulta, Sugerencia, Informacion sobre TALVEN...");
        m_mapiMsg.RecipAddress = GL_CorreoDestino;
        m_mapiMsg.MsgNoteText.clear();
        m_mapiMsg.AttachmentPosition = 0;
        m_mapiMsg.AttachmentPathName.clear();
        enviado = m_mapiMsg.Send(true);
    }
    if (!enviado)
        platform::desktop().openUrl(platform::mailtoUrl(GL_CorreoDestino));
    if (m_mapiSes.SessionID() != 0 && m_mapiSes.ActionValue() == platform::MailSessionControl::SignOnAction)
        m_mapiSes.SignOff();
}

// ---------------------------------------------------------- end of the run

void endProgramIfNoFormsLeft()
{
    // Several forms may unload in one step; one check after them is enough.
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        pending = false;
        if (platform::Forms.Count() != 0)
            return;
        if (programEndHandler())
            programEndHandler()();
        else
            QCoreApplication::quit();
    });
}

void setProgramEndHandler(std::function<void()> handler) { programEndHandler() = std::move(handler); }
