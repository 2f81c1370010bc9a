#include "desktop_fixture.h"

#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/module_form.h"
#include "platform/services/services.h"
#include "support/x_input.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <xcb/xcb.h>

namespace {

// The program has handled every event the server sent it before a marker
// once the marker comes back: the server keeps each client's events in the
// order they were made.
class Marcas : public QAbstractNativeEventFilter {
public:
    Marcas()
        : m_tipo(x_input::atom("TALVEN_CALMA"))
    {
        m_ventana.setAttribute(Qt::WA_DontShowOnScreen);
        m_ventana.winId();
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    }
    ~Marcas() override
    {
        if (auto* d = QAbstractEventDispatcher::instance())
            d->removeNativeEventFilter(this);
    }

    void esperar()
    {
        const long marca = ++m_enviada;
        x_input::mark(m_ventana.winId(), m_tipo, marca);
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_vuelta >= marca; }, 10000)) << "the program stopped answering";
        // The events read before the marker reach their widgets now.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr*) override
    {
        if (tipo != "xcb_generic_event_t")
            return false;
        auto* ev = static_cast<xcb_generic_event_t*>(mensaje);
        if ((ev->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        auto* cm = reinterpret_cast<xcb_client_message_event_t*>(ev);
        if (cm->type != m_tipo)
            return false;
        m_vuelta = std::max(m_vuelta, long(cm->data.data32[0]));
        return true;
    }

private:
    unsigned long m_tipo;
    QWidget m_ventana;
    long m_enviada = 0;
    long m_vuelta = 0;
};

// One for each test, made once the test's application runs.
std::unique_ptr<Marcas>& marcasDeLaPrueba()
{
    static std::unique_ptr<Marcas> m;
    return m;
}

Marcas& marcas()
{
    if (!marcasDeLaPrueba())
        marcasDeLaPrueba() = std::make_unique<Marcas>();
    return *marcasDeLaPrueba();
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
    marcas();
    m_reales = std::make_unique<platform::QtDialogService>();
    m_antes = platform::setDialogService(m_reales.get());
    m_vigia.setInterval(15);
    QObject::connect(&m_vigia, &QTimer::timeout, [this] { vigilar(); });
    m_vigia.start();
}

void DesktopFixture::TearDown()
{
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
    marcasDeLaPrueba().reset();
}

void DesktopFixture::vigilar()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible() || box->property("talven_vista").toBool())
            continue;
        box->setProperty("talven_vista", true);
        m_cajas << box->text() + QStringLiteral(" | ") + box->windowTitle();
    }
    // A box is answered once it has the keyboard, as a person answers it.
    auto* activa = qobject_cast<QMessageBox*>(QApplication::activeWindow());
    if (!activa || activa->property("talven_respondida").toBool())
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

platform::Form& DesktopFixture::abrirModulo(const QString& modulo)
{
    elegirInicio(modulo);
    FrmSysLogin().Show();
    QWidget* login = FrmSysLogin().windowIfLoaded();
    EXPECT_NE(login, nullptr);
    if (login)
        EXPECT_TRUE(QTest::qWaitForWindowActive(login, 5000)) << "the start-up dialog never took the keyboard";
    teclas(QStringLiteral("{Return}"));
    MDITalvenForm& mdi = MDITalven();
    EXPECT_TRUE(esperar([&] { return mdi.LK_Form() != nullptr && FormularioRegistrado() == mdi.LK_Form(); }))
        << modulo.toStdString() << ": " << cajas().join(QLatin1Char('\n')).toStdString();
    platform::Form& form = *static_cast<platform::Form*>(mdi.LK_Form());
    // The day's windows open over the module; the person closes each with Esc.
    for (int i = 0; i < 6 && !(esperar([&] { return esLaActiva(form); }, 700)); ++i)
        teclas(QStringLiteral("{Escape}"));
    EXPECT_TRUE(esLaActiva(form)) << modulo.toStdString() << " is not the active window";
    return form;
}

// A person types once a window of the program has the keyboard, and clicks
// once the window under the mouse is in front: after a box closes, the
// window manager gives the activation back a moment later.
static void haciaLaVentana(QWidget* ventana = nullptr)
{
    QTest::qWaitFor([&] {
        QWidget* activa = QApplication::activeWindow();
        return ventana ? activa == ventana : activa != nullptr;
    }, 5000);
}

void DesktopFixture::teclas(const QString& guion)
{
    haciaLaVentana();
    QString texto;
    const auto escribir = [&] {
        if (!texto.isEmpty())
            x_input::type(texto.toStdString());
        texto.clear();
    };
    for (qsizetype i = 0; i < guion.size(); ++i) {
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
        x_input::key(acorde(guion.mid(i + 1, fin - i - 1)));
        // Each key is handled before the next: a key that opens a box is
        // answered before the keys after it are pressed.
        calma();
        i = fin;
    }
    escribir();
    calma();
}

QPoint DesktopFixture::centro(QWidget* w)
{
    if (auto* lista = qobject_cast<QComboBox*>(w); lista && lista->lineEdit())
        w = lista->lineEdit();
    return w->mapToGlobal(w->rect().center());
}

void DesktopFixture::clic(QWidget* w, Qt::MouseButton b)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString() << " is not shown";
    haciaLaVentana(w->window());
    clicEn(centro(w), b);
}

void DesktopFixture::clicEn(const QPoint& p, Qt::MouseButton b)
{
    x_input::move(p.x(), p.y());
    calma();
    x_input::press(boton(b));
    x_input::release(boton(b));
    calma();
}

void DesktopFixture::presionar(QWidget* w, Qt::MouseButton b)
{
    ASSERT_NE(w, nullptr);
    haciaLaVentana(w->window());
    const QPoint p = centro(w);
    x_input::move(p.x(), p.y());
    calma();
    x_input::press(boton(b));
    calma();
}

void DesktopFixture::soltarEn(const QPoint& p, Qt::MouseButton b)
{
    x_input::move(p.x(), p.y());
    calma();
    x_input::release(boton(b));
    calma();
}

void DesktopFixture::enDialogo(const QString& abrir, const std::function<void(QWidget*)>& dentro)
{
    // The dialog runs a loop of its own until it closes: the person's work
    // in it happens there, started by a timer once the dialog is in front.
    bool hecho = false;
    QTimer espera;
    espera.setInterval(15);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (hecho || !modal || qobject_cast<QMessageBox*>(modal) || QApplication::activeWindow() != modal)
            return;
        hecho = true;
        espera.stop();
        QPointer<QWidget> dialogo = modal;
        dentro(modal);
        if (dialogo && dialogo->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialogo->close();
        }
    });
    espera.start();
    teclas(abrir);
    espera.stop();
    EXPECT_TRUE(hecho) << "no dialog came up";
}

QString DesktopFixture::horaGuardada(const QString& descripcion) const
{
    return valorPrincipal(QStringLiteral("SELECT * FROM DActividad WHERE ACT_ACTIVIDAD = '%1'").arg(descripcion),
                          QStringLiteral("ACT_HORAD"));
}

bool DesktopFixture::enVentana(platform::Form& ventana, const std::function<void()>& abrir,
                             const std::function<void()>& guion)
{
    bool vista = false;
    QTimer espera;
    espera.setInterval(20);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        QWidget* w = ventana.windowIfLoaded();
        if (!w || !w->isVisible() || QApplication::activeWindow() != w->window())
            return;
        espera.stop();
        vista = true;
        // The window has settled where the window manager put it, its
        // activation handled, before the person reaches for it.
        calma();
        guion();
        // A window left open would keep the program waiting for ever.
        if (ventana.IsLoaded() && ventana.windowIfLoaded()->isVisible()) {
            ADD_FAILURE() << ventana.objectName().toStdString() << " was left open";
            ventana.Unload();
        }
    });
    espera.start();
    abrir();
    if (!vista)
        esperar([&] { return vista; }, 3000);
    espera.stop();
    return vista;
}

void DesktopFixture::calma() { marcas().esperar(); }

bool DesktopFixture::esperar(const std::function<bool()>& condicion, int ms)
{
    return QTest::qWaitFor(condicion, ms);
}
