// An error an event handler raises (a key, the focus coming or going, a
// menu item) reaches the program's reporter with its own number and
// description; with no reporter, or one that fails itself, it is still
// written to the log, never dropped.
#include "sample_forms.h"

#include "platform/classic_error.h"
#include "platform/forms/control_keys.h"
#include "platform/forms/focus.h"
#include "platform/forms/handler_errors.h"
#include "platform/forms/menubar.h"
#include "shared/hour_box.h"
#include "support/fake_services.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;

namespace {

QStringList& avisos()
{
    // A single list for the whole run, reachable from the plain-function message handler, which
    // cannot capture test state.
    static QStringList a;
    return a;
}

// Installed with qInstallMessageHandler. It keeps only warnings that mention "handler" and ignores
// all other messages.
void guardarAviso(QtMsgType tipo, const QMessageLogContext&, const QString& texto)
{
    // The offscreen platform warns of its own things too.
    if (tipo == QtWarningMsg && texto.contains(QStringLiteral("handler")))
        avisos() << texto;
}

// Each failing handler here throws this same error, so every case expects its report to end in
// "3021 No hay registro activo".
[[noreturn]] void fallar() { throw ClassicError(3021, QStringLiteral("No hay registro activo")); }

class HandlerErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.windowIfLoaded(), 2000));
        // The form is shown and active before the reporter is swapped. The reporter records
        // control name, number and description, writing "-" when no control is given. The previous
        // reporter is kept for TearDown to restore.
        anterior = setHandlerErrorReporter([this](QWidget* control, int numero, const QString& descripcion) {
            informados << QStringLiteral("%1 %2 %3").arg(control ? control->objectName() : QStringLiteral("-")).arg(numero).arg(descripcion);
        });
    }
    void TearDown() override
    {
        setHandlerErrorReporter(anterior);
        form.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A box of its own for each case, so no handler of another case runs.
    template <class T>
    T* caja(const char* nombre)
    {
        // Assumes the form's window has a layout. The box is parented to the window and shown so
        // it can take focus.
        auto* c = new T(form.windowIfLoaded());
        c->setObjectName(QLatin1String(nombre));
        form.windowIfLoaded()->layout()->addWidget(c);
        c->show();
        return c;
    }
    testing_support::FakeServices fakes;
    SampleForm form{QStringLiteral("FrmFallas")};
    HandlerErrorReporter anterior;
    QStringList informados;
};

} // namespace

TEST_F(HandlerErrors, AFailingHandlerOfAKeyTheFocusOrAMenuItemIsToldWithItsNumberAndDescription)
{
    const struct {
        const char* nombre;
        std::function<void()> preparar_y_hacer;
        const char* control;
    } casos[] = {
        {"key", [&] {
             auto* c = caja<QLineEdit>("TxtTecla");
             onKeyDown(c, [](int&, int) { fallar(); });
             c->setFocus();
             QTest::keyClick(c, Qt::Key_A);
         }, "TxtTecla"},
        {"got focus", [&] {
             auto* c = caja<QLineEdit>("TxtEntra");
             onGotFocus(c, [] { fallar(); });
             c->setFocus(Qt::TabFocusReason);
         }, "TxtEntra"},
        {"lost focus", [&] {
             auto* c = caja<QLineEdit>("TxtSale");
             // Focus is put on the box before the callback is attached, so only the later move to
             // TxtNombre triggers it.
             c->setFocus(Qt::TabFocusReason);
             onLostFocus(c, [] { fallar(); });
             control<QLineEdit>(form, "TxtNombre")->setFocus(Qt::TabFocusReason);
         }, "TxtSale"},
        {"an hour box's lost focus", [&] {
             auto* c = caja<QComboBox>("CmbHora");
             c->setEditable(true);
             c->setEditText(QStringLiteral("10:00:00"));
             c->setFocus(Qt::TabFocusReason);
             followHourBoxRules(c, [] { fallar(); });
             control<QLineEdit>(form, "TxtNombre")->setFocus(Qt::TabFocusReason);
         }, "CmbHora"},
        {"menu item", [&] {
             // A menu item's error is reported against the form's window, named FrmFallas, rather
             // than against a box.
             auto* menus = new MenuBar(form.windowIfLoaded());
             menus->addTitle(1, QStringLiteral("&Archivo"), QStringLiteral("MnuArchivo"));
             menus->addItem(1, 1, QStringLiteral("Abrir"));
             menus->setHandler([](const QString&, int) { fallar(); });
             menus->trigger(QStringLiteral("MnuArchivo"), 1);
         }, "FrmFallas"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        informados.clear();
        c.preparar_y_hacer();
        // Processes queued events, so handlers driven by events have reported before the check.
        QCoreApplication::processEvents();
        EXPECT_EQ(informados, QStringList{QLatin1String(c.control) + QStringLiteral(" 3021 No hay registro activo")});
    }
}

TEST_F(HandlerErrors, WithNoReporterOrAFailingOneTheErrorIsStillWarned)
{
    avisos().clear();
    const QtMessageHandler previo = qInstallMessageHandler(guardarAviso);
    auto* c = caja<QLineEdit>("TxtSinAviso");

    // An empty reporter means none. runHandler returns false, and the error must appear as exactly
    // one warning naming the control, number and description.
    setHandlerErrorReporter({});
    EXPECT_FALSE(runHandler(c, [] { throw ClassicError(3163, QStringLiteral("Valor demasiado largo")); }));
    ASSERT_EQ(avisos().size(), 1);
    EXPECT_TRUE(avisos()[0].contains(QStringLiteral("TxtSinAviso"))) << avisos()[0].toStdString();
    EXPECT_TRUE(avisos()[0].contains(QStringLiteral("3163"))) << avisos()[0].toStdString();
    EXPECT_TRUE(avisos()[0].contains(QStringLiteral("Valor demasiado largo"))) << avisos()[0].toStdString();

    // The reporter's own failure is warned with the error it was telling.
    avisos().clear();
    setHandlerErrorReporter([](QWidget*, int, const QString&) { throw std::runtime_error("caja rota"); });
    EXPECT_FALSE(runHandler(c, [] { throw std::runtime_error("sin numero"); }));
    // The previous message handler is restored before the assertions, so later output goes where
    // it went before the test.
    qInstallMessageHandler(previo);
    const QString todo = avisos().join(QLatin1Char('\n'));
    EXPECT_TRUE(todo.contains(QStringLiteral("sin numero"))) << todo.toStdString();
    EXPECT_TRUE(todo.contains(QStringLiteral("caja rota"))) << todo.toStdString();

    // A handler that did not fail is no error.
    EXPECT_TRUE(runHandler(c, [] {}));
}
