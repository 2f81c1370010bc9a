#include "desktop_fixture.h"

#include "contacts/FrmCntId.h"
#include "contacts/ModCategorias.h"
#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/module_form.h"
#include "platform/services/services.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/toolbar.h"
#include "shared/globales.h"
#include "support/x_input.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QToolButton>
#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// How long a person's input may take to reach the program, and a window
// to get the keyboard: far longer than any of it takes, even in the
// checkers' slower build on a loaded machine. A wait that runs out is a
// fault, and fails the test saying what it waited for.
constexpr int kLlegadaNormal = 10000;
// How long a message box may stay up before it is taken as never
// answered: closed, and a failure.
constexpr int kCajaNormal = 15000;
// As they are for the test running (the tests of the waits themselves
// shorten them).
int esperaLlegada = kLlegadaNormal;
int esperaCaja = kCajaNormal;

// What the server sent the program, read as the program reads it: the
// markers calma() sends, the presses and releases of the mouse's buttons
// (as core events, or as the input extension's when the program asked for
// those), and the window manager's requests to close a window.
class Servidor : public QAbstractNativeEventFilter {
public:
    struct Botones {
        long pulsados = 0;
        long soltados = 0;
    };

    Servidor()
        : m_tipo(x_input::atom("TALVEN_CALMA"))
        , m_protocolos(x_input::atom("WM_PROTOCOLS"))
        , m_cerrar(x_input::atom("WM_DELETE_WINDOW"))
        , m_entrada(x_input::inputExtension())
    {
        m_ventana.setAttribute(Qt::WA_DontShowOnScreen);
        m_ventana.winId();
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    }
    ~Servidor() override
    {
        if (auto* d = QAbstractEventDispatcher::instance())
            d->removeNativeEventFilter(this);
    }

    // The program has read every event the server sent it before a marker
    // once the marker comes back: the server keeps each client's events in
    // the order they were made.
    void esperar()
    {
        const long marca = ++m_enviada;
        x_input::mark(m_ventana.winId(), m_tipo, marca);
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_vuelta >= marca; }, esperaLlegada)) << "the program stopped answering";
        // The events read before the marker reach their widgets now.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    Botones botones() const { return m_botones; }
    long cierres() const { return m_cierres; }

    bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr*) override
    {
        if (tipo != "xcb_generic_event_t")
            return false;
        auto* ev = static_cast<xcb_generic_event_t*>(mensaje);
        switch (ev->response_type & 0x7f) {
        case XCB_BUTTON_PRESS:
            ++m_botones.pulsados;
            return false;
        case XCB_BUTTON_RELEASE:
            ++m_botones.soltados;
            return false;
        case XCB_GE_GENERIC: {
            auto* ge = reinterpret_cast<xcb_ge_generic_event_t*>(ev);
            constexpr uint16_t kPulsado = 4, kSoltado = 5; // XI_ButtonPress, XI_ButtonRelease
            if (m_entrada && ge->extension == m_entrada) {
                // The program acts on the master pointer's buttons, which
                // the window manager's grab holds back until it replays
                // them. Qt also listens to the mouse behind the pointer,
                // whose events come at once, unheld: counted, they would
                // say a click has arrived while it is still held.
                if (delPuntero(ge)) {
                    if (ge->event_type == kPulsado)
                        ++m_botones.pulsados;
                    else if (ge->event_type == kSoltado)
                        ++m_botones.soltados;
                }
            }
            return false;
        }
        case XCB_CLIENT_MESSAGE: {
            auto* cm = reinterpret_cast<xcb_client_message_event_t*>(ev);
            if (cm->type == m_protocolos && cm->data.data32[0] == m_cerrar) {
                ++m_cierres;
                return false;
            }
            if (cm->type != m_tipo)
                return false;
            m_vuelta = std::max(m_vuelta, long(cm->data.data32[0]));
            return true;
        }
        default:
            return false;
        }
    }

private:
    // A device event of the input extension comes from the master pointer
    // when the device it names is not the one that made it (a slave device
    // names itself as both). Read from xcb's copy of the event, where the
    // fields past the first 32 bytes lie 4 bytes further on.
    static bool delPuntero(const xcb_ge_generic_event_t* ge)
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(ge);
        uint16_t dispositivo = 0, origen = 0;
        std::memcpy(&dispositivo, bytes + 10, sizeof dispositivo); // deviceid
        std::memcpy(&origen, bytes + 52 + 4, sizeof origen);       // sourceid
        return dispositivo != origen;
    }

    unsigned long m_tipo;
    unsigned long m_protocolos;
    unsigned long m_cerrar;
    int m_entrada;
    QWidget m_ventana;
    long m_enviada = 0;
    long m_vuelta = 0;
    Botones m_botones;
    long m_cierres = 0;
};

// One for each test, made once the test's application runs.
std::unique_ptr<Servidor>& servidorDeLaPrueba()
{
    static std::unique_ptr<Servidor> s;
    return s;
}

Servidor& servidor()
{
    if (!servidorDeLaPrueba())
        servidorDeLaPrueba() = std::make_unique<Servidor>();
    return *servidorDeLaPrueba();
}

std::string nombreDe(const QWidget* w)
{
    if (!w)
        return "nothing";
    const QString titulo = w->window()->windowTitle();
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString()
        + (titulo.isEmpty() ? std::string() : " in \"" + titulo.toStdString() + "\"");
}

// The window manager has given `ventana` the activation and the program
// has taken it.
bool tecladoEn(QWidget* ventana)
{
    return ventana && QApplication::activeWindow() == ventana && ventana->internalWinId() != 0
        && ventana->internalWinId() == x_input::activeWindow();
}

QPoint medio(QWidget* w)
{
    if (auto* lista = qobject_cast<QComboBox*>(w); lista && lista->lineEdit())
        w = lista->lineEdit();
    return w->mapToGlobal(w->rect().center());
}

// The program places a window where the server has it: a window the
// program or the window manager has just moved is, for a moment, in one
// place on the screen and in another for the program, and a click would
// land beside the widget aimed at.
bool dondeLoPusoElServidor(QWidget* ventana)
{
    int x = 0, y = 0;
    return ventana->internalWinId() && x_input::origin(ventana->internalWinId(), x, y)
        && ventana->mapToGlobal(QPoint(0, 0)) == QPoint(x, y);
}

// Every window the program shows is where the server has it.
bool asentadas()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->testAttribute(Qt::WA_DontShowOnScreen) && !dondeLoPusoElServidor(w))
            return false;
    return true;
}

std::string dondeEsta(QWidget* ventana)
{
    int x = 0, y = 0;
    const QPoint qt = ventana->mapToGlobal(QPoint(0, 0));
    if (!x_input::origin(ventana->internalWinId(), x, y))
        return "gone from the server";
    return "at (" + std::to_string(x) + ", " + std::to_string(y) + ") on the server, at (" + std::to_string(qt.x())
        + ", " + std::to_string(qt.y()) + ") for the program";
}

// Which window has the keyboard, as the window manager and as the program
// see it, for a failure's message.
std::string quienTieneElTeclado()
{
    const unsigned long gestor = x_input::activeWindow();
    return "the window manager activated \"" + x_input::title(gestor) + "\" (" + std::to_string(gestor)
        + "), the program " + nombreDe(QApplication::activeWindow());
}

// The offscreen tests' key names, in X's.
std::string acorde(const QString& nombre)
{
    static const QHash<QString, QString> nombres{
        {QStringLiteral("Backspace"), QStringLiteral("BackSpace")}, {QStringLiteral("Esc"), QStringLiteral("Escape")},
        {QStringLiteral("PageUp"), QStringLiteral("Prior")},        {QStringLiteral("PageDown"), QStringLiteral("Next")},
        {QStringLiteral("Space"), QStringLiteral("space")},         {QStringLiteral("Enter"), QStringLiteral("KP_Enter")},
        {QStringLiteral("Ctrl"), QStringLiteral("ctrl")},           {QStringLiteral("Shift"), QStringLiteral("shift")},
        {QStringLiteral("Alt"), QStringLiteral("alt")},
    };
    QStringList partes = nombre.split(QLatin1Char('+'));
    for (QString& p : partes) {
        if (const auto it = nombres.constFind(p); it != nombres.constEnd())
            p = it.value();
        else if (p.size() == 1)
            p = p.toLower();
    }
    return partes.join(QLatin1Char('+')).toStdString();
}

int boton(Qt::MouseButton b) { return b == Qt::RightButton ? 3 : b == Qt::MiddleButton ? 2 : 1; }

} // namespace

void DesktopFixture::SetUp()
{
    KeyboardFixture::SetUp();
    ASSERT_TRUE(x_input::connect()) << "no X server at DISPLAY";
    servidor();
    m_reales = std::make_unique<platform::QtDialogService>();
    m_antes = platform::setDialogService(m_reales.get());
    m_vigia.setInterval(15);
    QObject::connect(&m_vigia, &QTimer::timeout, [this] { vigilar(); });
    m_vigia.start();
}

void DesktopFixture::acortarEsperas(int llegadaMs, int cajaMs)
{
    esperaLlegada = llegadaMs;
    esperaCaja = cajaMs;
}

void DesktopFixture::TearDown()
{
    esperaLlegada = kLlegadaNormal;
    esperaCaja = kCajaNormal;
    // What the screen showed when a test failed, to see why.
    if (HasFailure()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        QString nombre = QStringLiteral("%1.%2").arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name()));
        nombre.replace(QLatin1Char('/'), QLatin1Char('_'));
        QDir().mkpath(QStringLiteral("desktop-failures"));
        if (QScreen* pantalla = QGuiApplication::primaryScreen())
            pantalla->grabWindow(0).save(QStringLiteral("desktop-failures/%1.png").arg(nombre));
    }
    // A box left open would block the forms' unloading.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            ADD_FAILURE() << "a box was left open: " << box->text().toStdString();
    m_vigia.stop();
    m_vigia.disconnect();
    KeyboardFixture::TearDown();
    platform::setDialogService(m_antes);
    servidorDeLaPrueba().reset();
}

void DesktopFixture::vigilar()
{
    static QElapsedTimer reloj;
    if (!reloj.isValid())
        reloj.start();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible() || box->property("talven_cerrada").toBool())
            continue;
        if (!box->property("talven_vista").toBool()) {
            box->setProperty("talven_vista", true);
            box->setProperty("talven_desde", reloj.elapsed());
            m_cajas << box->text() + QStringLiteral(" | ") + box->windowTitle();
        } else if (reloj.elapsed() - box->property("talven_desde").toLongLong() > esperaCaja) {
            // Left up, the box would hold the test in its loop, below the
            // checks that would fail it, until the run's own time ran out.
            box->setProperty("talven_cerrada", true);
            ADD_FAILURE() << "a box stayed unanswered for " << esperaCaja / 1000 << " s ("
                          << (box->property("talven_respondida").toBool() ? "the keys sent to it did not close it"
                                                                          : "it never got the keyboard")
                          << "; " << quienTieneElTeclado() << "; the box is "
                          << (x_input::viewable(box->internalWinId()) ? "shown" : "not shown") << " on the server): "
                          << box->text().toStdString() << " | "
                          << box->windowTitle().toStdString();
            if (QAbstractButton* salida = box->escapeButton())
                salida->click();
            else
                box->reject();
        }
    }
    // A box is answered once it has the keyboard, as a person answers it.
    auto* activa = qobject_cast<QMessageBox*>(QApplication::activeWindow());
    if (!activa || activa->property("talven_respondida").toBool() || !tecladoEn(activa))
        return;
    activa->setProperty("talven_respondida", true);
    const QString guion = m_respuestas.isEmpty() ? QStringLiteral("{Return}") : m_respuestas.takeFirst();
    for (qsizetype i = 0; i < guion.size(); ++i) {
        const qsizetype fin = guion.indexOf(QLatin1Char('}'), i);
        if (guion.at(i) != QLatin1Char('{') || fin < 0)
            break;
        x_input::key(acorde(guion.mid(i + 1, fin - i - 1)));
        i = fin;
    }
}

void DesktopFixture::proponerCategoria(const QString& categoria)
{
    QFile config(carpeta() + QStringLiteral("Config"));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    QByteArray texto = config.readAll();
    config.close();
    ASSERT_TRUE(texto.contains("Id.Inicio=GENERAL"));
    texto.replace("Id.Inicio=GENERAL", "Id.Inicio=" + categoria.toLatin1());
    ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
    config.write(texto);
}

platform::Form& DesktopFixture::abrirModulo(const QString& modulo)
{
    elegirInicio(modulo);
    FrmSysLogin().Show();
    QWidget* login = FrmSysLogin().windowIfLoaded();
    EXPECT_NE(login, nullptr);
    if (login) {
        EXPECT_TRUE(esperar([&] { return tieneElTeclado(login); }, esperaLlegada))
            << "the start-up dialog never got the keyboard: " << quienTieneElTeclado();
    }
    teclas(QStringLiteral("{Return}"));
    MDITalvenForm& mdi = MDITalven();
    EXPECT_TRUE(esperar([&] { return mdi.LK_Form() != nullptr && FormularioRegistrado() == mdi.LK_Form(); }))
        << modulo.toStdString() << ": " << cajas().join(QLatin1Char('\n')).toStdString();
    platform::Form& form = *static_cast<platform::Form*>(mdi.LK_Form());
    // The day's windows open over the module, and the window area
    // activates each a moment after it shows; the person closes each with
    // Esc once it is the active one, and starts once the module is.
    const auto delDia = [&] {
        QList<QMdiSubWindow*> abiertas;
        if (QMdiSubWindow* propia = form.subWindow(); propia && propia->mdiArea())
            for (QMdiSubWindow* sub : propia->mdiArea()->subWindowList())
                if (sub != propia && sub->isVisible())
                    abiertas << sub;
        return abiertas;
    };
    const auto listo = [&] {
        return delDia().isEmpty() && esLaActiva(form) && tieneElTeclado(QApplication::activeWindow());
    };
    for (int i = 0; i < 6 && !delDia().isEmpty(); ++i) {
        const qsizetype antes = delDia().size();
        EXPECT_TRUE(esperar(
            [&] {
                const QList<QMdiSubWindow*> abiertas = delDia();
                return abiertas.isEmpty()
                    || (abiertas.contains(abiertas.front()->mdiArea()->activeSubWindow())
                        && tieneElTeclado(QApplication::activeWindow()));
            },
            esperaLlegada))
            << "no window of the day became the active one: " << quienTieneElTeclado();
        if (delDia().isEmpty())
            break;
        teclas(QStringLiteral("{Escape}"));
        EXPECT_TRUE(esperar([&] { return delDia().size() < antes; }, esperaLlegada)) << "Esc did not close a window of the day";
    }
    EXPECT_TRUE(esperar(listo, esperaLlegada)) << modulo.toStdString() << " is not the active window: " << quienTieneElTeclado()
                                          << "; windows of the day open: " << delDia().size() << ", the module active: " << esLaActiva(form);
    return form;
}

bool DesktopFixture::tieneElTeclado(QWidget* ventana) { return tecladoEn(ventana); }

// A person types once a window of the program has the keyboard: after a
// box closes, or a click on another window, the window manager moves the
// activation a moment later, and the program takes it later still.
static bool alTeclado()
{
    if (QTest::qWaitFor([] { return tecladoEn(QApplication::activeWindow()); }, esperaLlegada))
        return true;
    ADD_FAILURE() << "no window of the program got the keyboard within " << esperaLlegada / 1000
                  << " s: " << quienTieneElTeclado();
    return false;
}

void DesktopFixture::teclas(const QString& guion)
{
    QString texto;
    bool seguir = true;
    const auto escribir = [&] {
        if (!texto.isEmpty() && seguir && (seguir = alTeclado()))
            x_input::type(texto.toStdString());
        texto.clear();
    };
    for (qsizetype i = 0; i < guion.size() && seguir; ++i) {
        const QChar c = guion.at(i);
        if (c != QLatin1Char('{')) {
            texto += c;
            continue;
        }
        if (guion.mid(i, 3) == QLatin1String("{{}")) {
            texto += c;
            i += 2;
            continue;
        }
        const qsizetype fin = guion.indexOf(QLatin1Char('}'), i + 1);
        if (fin < 0) {
            ADD_FAILURE() << "unclosed key name in " << guion.toStdString();
            return;
        }
        escribir();
        if (!seguir || !(seguir = alTeclado()))
            break;
        x_input::key(acorde(guion.mid(i + 1, fin - i - 1)));
        // Each key is handled before the next: a key that opens a box is
        // answered before the keys after it are pressed.
        calma();
        i = fin;
    }
    escribir();
    calma();
}

QPoint DesktopFixture::centro(QWidget* w) { return medio(w); }

// A person clicks once the window is in front under the mouse and still
// (a window shown a moment ago may not be mapped, raised or placed yet):
// the server says which window lies there, and where it is. The point to
// click, in the widget's middle.
static QPoint alFrente(QWidget* w)
{
    QWidget* ventana = w->window();
    QPoint p = medio(w);
    const auto listo = [&] {
        if (!dondeLoPusoElServidor(ventana))
            return false;
        p = medio(w);
        return QApplication::topLevelAt(p) == ventana;
    };
    if (!QTest::qWaitFor(listo, esperaLlegada))
        ADD_FAILURE() << nombreDe(w) << " is not in front and still at (" << p.x() << ", " << p.y() << ") within "
                      << esperaLlegada / 1000 << " s: " << nombreDe(QApplication::topLevelAt(p)) << " is in front; the window is "
                      << dondeEsta(ventana);
    return p;
}

// The program has received what the mouse sent after `antes`: the window
// manager holds a click on a window it activates until it has done so,
// and the program reads it only then.
static void recibido(const Servidor::Botones& antes, bool pulsado, bool soltado, const QPoint& p)
{
    const auto llego = [&] {
        const Servidor::Botones ahora = servidor().botones();
        return (!pulsado || ahora.pulsados > antes.pulsados) && (!soltado || ahora.soltados > antes.soltados);
    };
    if (!QTest::qWaitFor(llego, esperaLlegada))
        ADD_FAILURE() << "the program did not receive the " << (pulsado && soltado ? "click" : pulsado ? "press" : "release")
                      << " at (" << p.x() << ", " << p.y() << ") within " << esperaLlegada / 1000 << " s";
}

// The mouse's events reach the program when one of its windows lies under
// the pointer, or one of its menus holds the pointer; on the bare desktop
// nobody receives them.
static bool llegaAlPrograma(const QPoint& p)
{
    return QApplication::topLevelAt(p) != nullptr || QApplication::activePopupWidget() != nullptr;
}

void DesktopFixture::clic(QWidget* w, Qt::MouseButton b)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << nombreDe(w) << " is not shown";
    // Every window where the server has it first: one still being placed
    // moves its controls as it takes its place, and the point to click is
    // taken once they are still (one that never settles is clicked where
    // it is then).
    (void)QTest::qWaitFor(asentadas, esperaLlegada);
    calma();
    clicEn(alFrente(w), b);
}

void DesktopFixture::clicEnDia(platform::MonthView* calendario, int dia)
{
    QCalendarWidget* cal = calendario->calendar(0);
    auto* vista = cal->findChild<QAbstractItemView*>();
    ASSERT_NE(vista, nullptr);
    QAbstractItemModel* m = vista->model();
    for (int r = 2; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).data().toString() == QString::number(dia)) {
                clicEn(vista->viewport()->mapToGlobal(vista->visualRect(m->index(r, c)).center()));
                return;
            }
    FAIL() << "no day " << dia << " in the calendar";
}

void DesktopFixture::elegirCategoria(platform::Form& ventana, const QString& archivo)
{
    auto* lista = ctl<platform::FileList>(ventana, QStringLiteral("File1"));
    ASSERT_NE(lista, nullptr);
    const auto hallados = lista->findItems(archivo, Qt::MatchExactly);
    ASSERT_FALSE(hallados.isEmpty()) << "no " << archivo.toStdString() << " in the list";
    clicEn(lista->viewport()->mapToGlobal(lista->visualItemRect(hallados.first()).center()));
    ASSERT_TRUE(esperar([&] { return lista->FileName() == archivo; }));
}

void DesktopFixture::cambiarCategoria(platform::Form& contactos, const QString& archivo)
{
    FrmCntIdForm& d = FrmCntId();
    ASSERT_TRUE(enVentana(d, [] { teclas(QStringLiteral("{F11}")); }, [&] {
        elegirCategoria(d, archivo);
        clic(ctl(d, QStringLiteral("CmdActivar")));
        EXPECT_TRUE(esperar([&] { return !d.IsLoaded(); }));
    })) << "the category window never came up";
    const QString categoria = NombreCategoria(archivo);
    ASSERT_TRUE(esperar([&] { return esLaActiva(contactos) && GL_Categoria == categoria; }))
        << "the contacts do not show " << categoria.toStdString();
}

void DesktopFixture::copiarCategoriaComo(platform::Form& ventana, const QString& nombre)
{
    escribirAlPreguntar([&] { clic(ctl(ventana, QStringLiteral("CmdCopiarId"))); }, nombre);
}

void DesktopFixture::escribirAlPreguntar(const std::function<void()>& abrir, const QString& texto)
{
    bool escrito = false;
    QTimer espera;
    espera.setInterval(15);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible() || !tieneElTeclado(caja))
            return;
        espera.stop();
        calma();
        teclas(QStringLiteral("{Ctrl+A}") + texto + QStringLiteral("{Return}"));
        escrito = true;
    });
    espera.start();
    abrir();
    esperar([&] { return escrito; });
    espera.stop();
    QWidget* modal = QApplication::activeModalWidget();
    EXPECT_TRUE(escrito) << "the box asking for the text never got the keyboard: " << quienTieneElTeclado()
                         << "; the modal window is " << nombreDe(modal) << ", "
                         << (modal && x_input::viewable(modal->internalWinId()) ? "shown" : "not shown") << " on the server";
}

platform::Form* DesktopFixture::ventanaAlFrente(const QString& nombre)
{
    platform::Form* form = nullptr;
    const bool vino = esperar([&] {
        form = formByName(nombre);
        return form && form->IsLoaded() && esLaActiva(*form);
    });
    if (!vino) {
        ADD_FAILURE() << nombre.toStdString() << " never came up: " << cajas().join(QLatin1Char('\n')).toStdString();
        return nullptr;
    }
    calma();
    return form;
}

void DesktopFixture::elegirEnMenu(const QString& texto)
{
    QMenu* menu = nullptr;
    ASSERT_TRUE(esperar([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
        << "no menu came up";
    QAction* elegida = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().remove(QLatin1Char('&')) == texto)
            elegida = a;
    ASSERT_NE(elegida, nullptr) << "the menu has no " << texto.toStdString();
    clicEn(menu->mapToGlobal(menu->actionGeometry(elegida).center()));
}

void DesktopFixture::clicEn(const QPoint& p, Qt::MouseButton b)
{
    if (!QTest::qWaitFor(asentadas, esperaLlegada))
        ADD_FAILURE() << "the program's windows are not where the server has them within " << esperaLlegada / 1000 << " s";

    x_input::move(p.x(), p.y());
    calma();
    const bool esperado = llegaAlPrograma(p);
    const Servidor::Botones antes = servidor().botones();
    x_input::press(boton(b));
    x_input::release(boton(b));
    if (esperado)
        recibido(antes, true, true, p);
    calma();
}

void DesktopFixture::presionar(QWidget* w, Qt::MouseButton b)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << nombreDe(w) << " is not shown";
    const QPoint p = alFrente(w);
    x_input::move(p.x(), p.y());
    calma();
    const Servidor::Botones antes = servidor().botones();
    x_input::press(boton(b));
    recibido(antes, true, false, p);
    calma();
}

void DesktopFixture::soltarEn(const QPoint& p, Qt::MouseButton b)
{
    x_input::move(p.x(), p.y());
    calma();
    // The release goes where the press went, wherever the pointer is now.
    const Servidor::Botones antes = servidor().botones();
    x_input::release(boton(b));
    if (antes.pulsados > antes.soltados || llegaAlPrograma(p))
        recibido(antes, false, true, p);
    calma();
}

bool DesktopFixture::trabajarEn(const std::string& que, const std::function<QWidget*()>& cual,
                                const std::function<void()>& abrir, const std::function<void(QWidget*)>& guion,
                                const std::function<bool(QWidget*)>& cerrar)
{
    // A modal window runs a loop of its own until it closes: the person's
    // work in it happens there, started by a timer once it has the keyboard.
    bool vista = false;
    bool rendida = false;
    QElapsedTimer arriba;
    QTimer espera;
    espera.setInterval(15);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        QWidget* w = cual();
        if (!w || !w->isVisible())
            return;
        if (!arriba.isValid())
            arriba.start();
        if (!tieneElTeclado(w) || !asentadas()) {
            if (arriba.elapsed() < esperaLlegada)
                return;
            // Left up, the window would keep the test in its loop for ever.
            espera.stop();
            rendida = true;
            ADD_FAILURE() << que << " came up but never got the keyboard and settled within " << esperaLlegada / 1000
                          << " s: " << quienTieneElTeclado() << "; the window is " << dondeEsta(w);
            cerrar(w);
            return;
        }
        espera.stop();
        vista = true;
        QPointer<QWidget> ventana = w;
        // The window has settled where the window manager put it, its
        // activation handled, before the person reaches for it.
        calma();
        guion(w);
        if (cerrar(ventana.data()))
            ADD_FAILURE() << que << " was left open";
    });
    espera.start();
    abrir();
    if (!vista && !rendida)
        esperar([&] { return vista || rendida; }, esperaLlegada);
    espera.stop();
    return vista;
}

void DesktopFixture::enDialogo(const QString& abrir, const std::function<void(QWidget*)>& dentro)
{
    enDialogo([&] { teclas(abrir); }, dentro);
}

void DesktopFixture::enDialogo(const std::function<void()>& abrir, const std::function<void(QWidget*)>& dentro)
{
    const bool vista = trabajarEn(
        "the dialog",
        [] {
            QWidget* modal = QApplication::activeModalWidget();
            return qobject_cast<QMessageBox*>(modal) ? nullptr : modal;
        },
        abrir, dentro,
        [](QWidget* dialogo) {
            if (!dialogo || !dialogo->isVisible())
                return false;
            dialogo->close();
            return true;
        });
    EXPECT_TRUE(vista) << "no dialog came up";
}

bool DesktopFixture::enVentana(platform::Form& ventana, const std::function<void()>& abrir,
                             const std::function<void()>& guion)
{
    return trabajarEn(
        ventana.objectName().toStdString(),
        [&]() -> QWidget* {
            QWidget* w = ventana.windowIfLoaded();
            return w ? w->window() : nullptr;
        },
        abrir, [&](QWidget*) { guion(); },
        [&](QWidget*) {
            // A window left open would keep the program waiting for ever.
            if (!ventana.IsLoaded() || !ventana.windowIfLoaded()->isVisible())
                return false;
            ventana.Unload();
            return true;
        });
}

QString DesktopFixture::horaGuardada(const QString& descripcion) const
{
    return valorPrincipal(QStringLiteral("SELECT * FROM DActividad WHERE ACT_ACTIVIDAD = '%1'").arg(descripcion),
                          QStringLiteral("ACT_HORAD"));
}

void DesktopFixture::calma() { servidor().esperar(); }

void DesktopFixture::cerrarVentana(QWidget* ventana)
{
    ASSERT_NE(ventana, nullptr);
    const unsigned long id = ventana->window()->winId();
    pedirCierre([id] { x_input::close(id); });
}

void DesktopFixture::pedirCierre(const std::function<void()>& pedir)
{
    const long antes = servidor().cierres();
    pedir();
    if (!QTest::qWaitFor([&] { return servidor().cierres() > antes; }, esperaLlegada))
        ADD_FAILURE() << "the window manager's request to close a window did not reach the program within "
                      << esperaLlegada / 1000 << " s: " << quienTieneElTeclado();
    calma();
}

bool DesktopFixture::esperar(const std::function<bool()>& condicion, int ms)
{
    return QTest::qWaitFor(condicion, ms);
}

void DesktopFixture::otraVentanaYVuelta(platform::Form& f)
{
    auto* acc = ctl<platform::Toolbar>(f, QStringLiteral("TBarAcc"));
    ASSERT_NE(acc, nullptr);
    QWidget* principal = QApplication::activeWindow();
    clic(acc->buttonWidget(9));
    QWidget* nota = nullptr;
    esperar([&] {
        nota = QApplication::activeWindow();
        return nota && nota != principal;
    });
    ASSERT_TRUE(nota && nota != principal) << "no note came up";
    x_input::close(nota->winId());
    ASSERT_TRUE(esperar([&] { return QApplication::activeWindow() == principal; }))
        << "the activation did not come back";
}

bool DesktopFixture::algunMenuActivo()
{
    MDITalvenForm& mdi = MDITalven();
    for (int i = 1; i <= platform::arrayUBound(mdi, QStringLiteral("MnuCabecera")); ++i)
        if (auto* a = qobject_cast<QAction*>(platform::findControl(mdi, QStringLiteral("MnuCabecera"), i)))
            if (a->isEnabled())
                return true;
    return false;
}

QStringList DesktopFixture::enterEnCadaDialogo(const std::function<void()>& hacer, const std::function<bool()>& hecho,
                                               int ms)
{
    QStringList sinCerrar;
    QPointer<QWidget> respondido;
    QElapsedTimer desde;
    QTimer persona;
    persona.setInterval(15);
    QObject::connect(&persona, &QTimer::timeout, [&] {
        QWidget* dialogo = QApplication::activeModalWidget();
        if (!dialogo || qobject_cast<QMessageBox*>(dialogo) || !tieneElTeclado(dialogo))
            return;
        persona.stop();
        if (dialogo != respondido) {
            respondido = dialogo;
            desde.start();
            teclas(QStringLiteral("{Return}"));
        } else if (desde.elapsed() > 4000) {
            sinCerrar << QString::fromLatin1(dialogo->metaObject()->className()) + QStringLiteral(" \"")
                    + dialogo->windowTitle() + QLatin1Char('"');
            desde.start();
            teclas(QStringLiteral("{Escape}"));
        }
        persona.start();
    });
    persona.start();
    hacer();
    esperar(hecho, ms);
    persona.stop();
    return sinCerrar;
}
