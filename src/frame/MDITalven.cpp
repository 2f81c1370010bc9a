#include "frame/MDITalven.h"

#include "frame/frame_hooks.h"
#include "frame/ModForms.h"
#include "frame/ModMenus.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/forms/menubar.h"
#include "platform/twips.h"
#include "platform/text_locale.h"
#include "platform/services/clock.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/fonts.h"
#include "shared/ModMensajes.h"
#include "shared/globales.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMouseEvent>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr int kAnchoInicial = 11700;
constexpr int kAltoInicial = 8550;
constexpr int kAnchoMinimo = 11910;
constexpr int kAltoMinimo = 8550;

QLabel* etiqueta(QWidget* parent, const char* nombre, int left, int width, Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(platform::tw(left, 45, width, 255));
    l->setFont(platform::classicFont(QStringLiteral("Verdana"), 9.75, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// The warning offset for a setting of whole minutes 0 to 59; an invalid
// time for anything else, which leaves that warning label empty while the
// clock and the other warning go on.
QTime anticipo(const QString& minutos)
{
    const QString t = minutos.trimmed();
    static const QRegularExpression numero(QStringLiteral("^\\d{1,2}([.,]0*)?$"));
    if (!numero.match(t).hasMatch())
        return QTime();
    const int n = t.section(QRegularExpression(QStringLiteral("[.,]")), 0, 0).toInt();
    if (n < 0 || n > 59)
        return QTime();
    return QTime(0, n, 0);
}

QString horaMas(const QString& hora, const QTime& anticipo)
{
    if (!anticipo.isValid())
        return QString();
    const QTime base = QTime::fromString(hora, QStringLiteral("hh:mm:ss"));
    return base.addSecs(QTime(0, 0).secsTo(anticipo)).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

MDITalvenForm::MDITalvenForm()
    : platform::Form(QStringLiteral("MDITalven"))
{
    setMdiParent(true);
    setDesignSize(kAnchoInicial, kAltoInicial);
    setMinimumSizeTwips(kAnchoMinimo, kAltoMinimo);
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void MDITalvenForm::createControls(QWidget* window)
{
    m_menus = ArmarMenusMDI(window);

    if (QMdiArea* area = mdiArea()) {
        area->setBackground(Qt::white);
        area->viewport()->installEventFilter(this);
    }

    auto* picture = new QWidget(window);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFixedHeight(platform::tw(375));
    platform::fillBackground(picture, QColor(0, 0, 128));
    if (window->layout())
        window->layout()->addWidget(picture);
    m_picture1 = picture;

    m_lblFecha = etiqueta(picture, "LblFecha", 120, 3735, Qt::AlignLeft);
    m_lblHora5 = etiqueta(picture, "LblHora5Min", 3840, 1095, Qt::AlignRight);
    m_lblHora1 = etiqueta(picture, "LblHora1Min", 5520, 1095, Qt::AlignRight);
    m_lblHora = etiqueta(picture, "LblHora", 6600, 1095, Qt::AlignRight);
    m_lblHora5->hide();
    m_lblHora1->hide();

    // Pictures of the module toolbars; each list is addressed from 1.
    auto* mod = new platform::ImageList(window, 16);
    mod->setObjectName(QStringLiteral("ImgListMod16"));
    for (const char* icon : {"x-office-address-book", "view-calendar", "view-calendar-birthday",
                             "wallet-open", "view-media-playlist"})
        mod->Add(QString::fromLatin1(icon));
    auto* reg = new platform::ImageList(window, 16);
    reg->setObjectName(QStringLiteral("ImgList"));
    for (const char* icon : {"document-new", "document-edit", "view-list-details", "edit-find", "edit-delete",
                             "edit-delete-shred", "document-print", "view-filter", "view-refresh",
                             "folder-open", "view-list-text", "go-next", "view-calendar-day",
                             "view-calendar-month", "edit-copy", "view-choose", "office-chart-bar",
                             "office-chart-line", "go-first", "go-last", "list-add"})
        reg->Add(QString::fromLatin1(icon));
    auto* acc = new platform::ImageList(window, 16);
    acc->setObjectName(QStringLiteral("ImgListAcc"));
    for (const char* icon : {"system-file-manager", "accessories-calculator", "clock", "call-start",
                             "mail-message-new", "internet-web-browser", "accessories-text-editor",
                             "image-x-generic", "view-calendar-week", "view-calendar-birthday",
                             "view-calendar-tasks", "help-about", "help-contents", "insert-link",
                             "view-history", "x-office-contact", "x-office-spreadsheet", "document-save-all",
                             "bookmarks", "configure", "view-calendar-agenda", "knotes", "appointment-reminder",
                             "map-flat", "go-up", "go-down"})
        acc->Add(QString::fromLatin1(icon));
}

void MDITalvenForm::Form_Load()
{
    setWindowState(platform::vbMaximized);
    m_altoPrevio = kAltoInicial;
    m_anchoPrevio = kAnchoInicial;
    m_segundos.clear();
    m_ultimosSegundos.clear();
    // The size it returns to when restored, centred a little above the middle.
    const int left = (platform::Screen.Width() - kAnchoInicial) / 2;
    const int top = (platform::Screen.Height() - kAltoInicial) / 2 - 200;
    if (QWidget* w = windowIfLoaded())
        w->setGeometry(platform::tw(left, std::max(0, top), kAnchoInicial, kAltoInicial));
    setWindowState(platform::vbMaximized);
    setCaption(QStringLiteral("TALVEN/1.5 - ") + GL_Usuario);

    ubicarEtiquetas();

    GL_AppActiva = true;
    GL_MostrarAvisosHoy = true;
    GL_CarpetaImagenes = CarpetaPrograma();
    const QString carpeta = CarpetaPrograma();
    GL_ArchivoMemo = carpeta + (carpeta.endsWith(QLatin1Char('/')) ? QStringLiteral("Memos/") : QStringLiteral("/Memos/"))
        + QStringLiteral("Memo.rtf");

    OcultarMnuEdicion();
}

void MDITalvenForm::ubicarEtiquetas()
{
    // Placed against the size the window was designed at; every later
    // resize moves the clock by the change in width.
    if (!m_lblHora || !m_lblFecha)
        return;
    const int anchoHora = platform::toTwips(m_lblHora->width());
    m_lblHora->move(platform::tw(kAnchoInicial - anchoHora - 200), m_lblHora->y());
    m_lblFecha->resize(platform::tw(kAnchoInicial - anchoHora), m_lblFecha->height());
}

void MDITalvenForm::Form_Activate()
{
    // Back from another window in the middle of a module's addition,
    // change or search: the menus stay off until the module's own OK or
    // Cancel, which turns them on again.
    const bool enComando = GL_ModoEdicion >= ModoAgregar && GL_ModoEdicion <= ModoBuscar;
    if (m_menus && !enComando)
        for (int i = 1; i <= m_menus->titleCount(); ++i)
            if (QAction* t = m_menus->title(i))
                t->setEnabled(true);
    setTimer1Enabled(true);
}

void MDITalvenForm::Form_Resize() { MDIForm_Resize(); }

void MDITalvenForm::MDIForm_Resize()
{
    if (!IsLoaded() || WindowState() == platform::vbMinimized)
        return;
    // A maximised window cannot be sized; the minimum size of the window
    // keeps it from getting smaller otherwise.
    if (WindowState() == platform::vbNormal) {
        if (Width() < kAnchoMinimo)
            setWidth(kAnchoMinimo);
        if (Height() < kAltoMinimo)
            setHeight(kAltoMinimo);
    }
    const qint32 ancho = Width();
    const qint32 alto = Height();
    GL_DifAncho = ancho - m_anchoPrevio;
    GL_DifAlto = alto - m_altoPrevio;
    if (m_lblHora)
        m_lblHora->move(m_lblHora->x() + platform::tw(GL_DifAncho), m_lblHora->y());
    for (platform::Form* form : platform::Forms.lastToFirst()) {
        if (form == this)
            continue;
        try {
            AjustarTamañoForm(this, form);
        } catch (...) {
        }
    }
    m_anchoPrevio = ancho;
    m_altoPrevio = alto;
}

bool MDITalvenForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && mdiArea() && watched == mdiArea()->viewport()) {
        auto* me = static_cast<QMouseEvent*>(event);
        // The menu will not open while its title is disabled (a record is
        // being edited).
        if (me->button() == Qt::RightButton && m_menus)
            m_menus->popup(1, me->globalPosition().toPoint());
    }
    return platform::Form::eventFilter(watched, event);
}

void MDITalvenForm::MostrarMenuImagenes()
{
    if (m_menus)
        m_menus->popup(kTituloImagenes);
}

void MDITalvenForm::setTimer1Enabled(bool on)
{
    m_timerOn = on;
    if (on)
        armarTimer();
    else
        m_timer.stop();
}

void MDITalvenForm::armarTimer()
{
    // To the next whole second of the program's clock, a little after it,
    // so the tick never lands just before the second it should show.
    const int ms = 1000 - platform::now().time().msec();
    m_timer.start(ms + 5);
}

void MDITalvenForm::Timer1_Timer()
{
    if (!IsLoaded())
        return;
    const QDateTime ahora = platform::now();
    m_lblHora->setText(ahora.time().toString(QStringLiteral("hh:mm:ss")));
    m_lblFecha->setText(platform::formatDate(ahora.date(), QStringLiteral("dddd, d MMM yyyy")));
    GL_AnticipoAviso1 = anticipo(GL_Aviso1);
    GL_AnticipoAviso2 = anticipo(GL_Aviso2);
    m_lblHora5->setText(horaMas(m_lblHora->text(), GL_AnticipoAviso1));
    m_lblHora1->setText(horaMas(m_lblHora->text(), GL_AnticipoAviso2));

    // Off while the alarm check runs: the pop-up it may show lets events
    // run, and the next tick must not start inside this one.
    setTimer1Enabled(false);
    m_ultimosSegundos = m_segundos.next(ahora);
    if (!m_ultimosSegundos.isEmpty()) {
        QVariantList segundos;
        for (const QDateTime& s : m_ultimosSegundos)
            segundos << s;
        callFrameProcedureContained(QStringLiteral("VerificarAvisos"), {QStringLiteral("DBTalven15"), segundos});
    }
    alimentarReloj();
    if (IsLoaded() && GL_AppActiva)
        setTimer1Enabled(true);
}

void MDITalvenForm::alimentarReloj()
{
    if (!GL_RelojAbierto || !m_lblHora)
        return;
    const QString hora = m_lblHora->text();
    if (hora.left(5) == platform::tag(m_lblHora).left(5))
        return;
    platform::setTag(m_lblHora, hora);
    if (platform::Form* reloj = platform::Forms.byName(QStringLiteral("FrmHMundo")))
        if (QObject* caja = platform::findControl(*reloj, QStringLiteral("TxtHoraPais"), 0))
            caja->setProperty("text", hora.left(5));
}

void MDITalvenForm::PreguntarSalida()
{
    if (HayEdicionesAbiertas()) {
        // One question: the records not yet saved named, and the exit asked
        // for with them. No, the default, leaves the program and every
        // edit as they were.
        GL_Respuesta = DescartarEdicionesAbiertas(nullptr, TextoConfirmarSalida(Caption())) ? 6 : 7;
    } else {
        GL_Respuesta = ConfirmarSalida(Caption());
    }
    if (GL_Respuesta == 6)
        Unload(platform::vbFormCode);
}

void MDITalvenForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Closing every form at the end reaches this window too; it is already
    // on its way out.
    if (m_descargando) {
        cancel = 1;
        return;
    }
    // The close box and Alt+F4 ask nothing, except before records not yet
    // saved would go with the program.
    if (unloadMode == platform::vbFormControlMenu && !DescartarEdicionesAbiertas(nullptr))
        cancel = 1;
}

void MDITalvenForm::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    GL_AppActiva = false;
    setTimer1Enabled(false);
    // Both handles are dropped without closing: recordsets still held by
    // the forms being unloaded keep their connections until they go.
    GL_DBCategoria = db::Database();
    GL_DBPrincipal = db::Database();
    m_descargando = true;
    DescargarForms();
    m_descargando = false;
}
