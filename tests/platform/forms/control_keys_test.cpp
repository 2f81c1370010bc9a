// Where a key goes: the focused control's own KeyDown handler first, then
// the form's default and cancel buttons, then the control; and nowhere in
// a window that has been hidden. A handler that fails uses the key up, and
// its error goes to the program's reporter.
#include "sample_forms.h"

#include "platform/classic_error.h"
#include "platform/forms/control_keys.h"
#include "platform/forms/handler_errors.h"
#include "platform/forms/keys.h"
#include "platform/widgets/richtextbox.h"
#include "support/fake_services.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;

namespace {

// A form with an editable search combo, a multi-line box, a rich text box
// and OK/Cancel as default and cancel buttons.
class KeysForm : public SampleForm {
public:
    KeysForm() : SampleForm(QStringLiteral("FrmTeclasCaja")) {}
    QPointer<QComboBox> busca;
    QPointer<QPlainTextEdit> mensaje;
    QPointer<RichTextBox> cuerpo;
    QPointer<QLineEdit> falla;
    QList<std::pair<int, int>> vistas; // what the search box's handler saw

protected:
    void createControls(QWidget* w) override
    {
        SampleForm::createControls(w);
        busca = new QComboBox(w);
        busca->setObjectName(QStringLiteral("CmbBusca"));
        busca->setEditable(true);
        w->layout()->addWidget(busca);
        mensaje = new QPlainTextEdit(w);
        mensaje->setObjectName(QStringLiteral("TxtMensaje"));
        w->layout()->addWidget(mensaje);
        cuerpo = new RichTextBox(w);
        cuerpo->setObjectName(QStringLiteral("RTFCuerpo"));
        w->layout()->addWidget(cuerpo);
        // Enter and Esc are the box's own; other keys are only seen.
        onKeyDown(busca, [this](int& keyCode, int shift) {
            vistas.push_back({keyCode, shift});
            if (keyCode == vbKeyReturn) {
                log << QStringLiteral("Buscar ") + busca->currentText();
                keyCode = 0;
            } else if (keyCode == vbKeyEscape) {
                log << QStringLiteral("Restaurar");
                keyCode = 0;
            }
        });
        // A box whose handler fails on Enter and Esc, before it can use
        // the key up.
        falla = new QLineEdit(w);
        falla->setObjectName(QStringLiteral("TxtFalla"));
        w->layout()->addWidget(falla);
        onKeyDown(falla, [](int& keyCode, int) {
            if (keyCode == vbKeyReturn)
                throw ClassicError(3420, QStringLiteral("El conjunto de registros está cerrado"));
            if (keyCode == vbKeyEscape)
                throw std::runtime_error("sin número");
        });
    }
};

class ControlKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.windowIfLoaded(), 2000));
        form.log.clear();
    }
    void TearDown() override
    {
        form.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    testing_support::FakeServices fakes;
    KeysForm form;
};

} // namespace

TEST_F(ControlKeysTest, TheBoxHandlerTakesItsKeysBeforeTheDefaultAndCancelButtons)
{
    form.busca->setFocus();
    QTest::keyClicks(form.busca, QStringLiteral("gar"));
    QTest::keyClick(form.busca, Qt::Key_Return);
    QTest::keyClick(form.busca, Qt::Key_Escape);
    EXPECT_EQ(form.log, (QStringList{"Buscar gar", "Restaurar"}));
    // The letters reached the box after its handler had seen them.
    EXPECT_EQ(form.busca->currentText(), QStringLiteral("gar"));
    EXPECT_FALSE(form.vistas.isEmpty());
    EXPECT_EQ(form.vistas.first(), (std::pair<int, int>{'G', 0}));

    // A key that arrives at the combo's own line (as some code sends it)
    // reaches the combo's handler as well, once.
    form.log.clear();
    QTest::keyClick(form.busca->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(form.log, QStringList{"Buscar gar"});
}

TEST_F(ControlKeysTest, WithoutHandlerEnterAndEscPressOnlyEnabledShownButtons)
{
    auto* nombre = control<QLineEdit>(form, "TxtNombre");
    auto* ok = control<QPushButton>(form, "CmdOK");
    auto* cancel = control<QPushButton>(form, "CmdCancel");
    struct Caso {
        const char* estado;
        bool okOn, okShown, cancelOn;
        QStringList esperado;
    } casos[] = {
        {"both enabled", true, true, true, {"CmdOK_Click", "CmdCancel_Click"}},
        {"both disabled", false, true, false, {}},
        {"OK hidden", true, false, true, {"CmdCancel_Click"}},
    };
    for (const Caso& c : casos) {
        ok->setEnabled(c.okOn);
        ok->setVisible(c.okShown);
        cancel->setEnabled(c.cancelOn);
        nombre->setFocus();
        form.log.clear();
        QTest::keyClick(nombre, Qt::Key_Return);
        QTest::keyClick(nombre, Qt::Key_Escape);
        EXPECT_EQ(form.log, c.esperado) << c.estado;
    }
}

TEST_F(ControlKeysTest, MultiLineBoxEnterPressesTheDefaultAndCtrlEnterIsTheNewLine)
{
    form.mensaje->setFocus();
    QTest::keyClicks(form.mensaje, QStringLiteral("uno"));
    QTest::keyClick(form.mensaje, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(form.mensaje, QStringLiteral("dos"));
    EXPECT_TRUE(form.log.isEmpty());
    QTest::keyClick(form.mensaje, Qt::Key_Return);
    EXPECT_EQ(form.log, QStringList{"CmdOK_Click"});
    EXPECT_EQ(form.mensaje->toPlainText(), QStringLiteral("uno\ndos"));

    // A rich text box keeps Enter for its paragraphs.
    form.log.clear();
    form.cuerpo->setFocus();
    QTest::keyClicks(form.cuerpo, QStringLiteral("a"));
    QTest::keyClick(form.cuerpo, Qt::Key_Return);
    QTest::keyClicks(form.cuerpo, QStringLiteral("b"));
    EXPECT_TRUE(form.log.isEmpty());
    EXPECT_EQ(form.cuerpo->toPlainText(), QStringLiteral("a\nb"));
}

TEST_F(ControlKeysTest, KeysTheWindowSystemStillDeliversToAHiddenWindowGoNowhere)
{
    auto* nombre = control<QLineEdit>(form, "TxtNombre");
    nombre->setFocus();
    QWindow* ventana = form.windowIfLoaded()->windowHandle();
    ASSERT_NE(ventana, nullptr);
    form.Hide();
    QTest::keyClick(ventana, Qt::Key_Z);
    QTest::keyClick(ventana, Qt::Key_Return);
    QTest::keyClick(ventana, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(nombre->text(), QString());
    EXPECT_TRUE(form.log.isEmpty());
}

TEST_F(ControlKeysTest, AFailingHandlerHandsItsErrorToTheReporterAndUsesTheKeyUp)
{
    QStringList informados;
    const HandlerErrorReporter anterior =
        setHandlerErrorReporter([&](QWidget* control, int numero, const QString& descripcion) {
            informados << QStringLiteral("%1 %2 %3").arg(control ? control->objectName() : QString()).arg(numero).arg(descripcion);
        });
    form.falla->setFocus();
    QTest::keyClick(form.falla, Qt::Key_Return);
    QTest::keyClick(form.falla, Qt::Key_Escape);
    EXPECT_EQ(informados, (QStringList{QStringLiteral("TxtFalla 3420 El conjunto de registros está cerrado"),
                                       QStringLiteral("TxtFalla 0 sin número")}));
    // Neither the default nor the cancel button went on with the key.
    EXPECT_TRUE(form.log.isEmpty()) << form.log.join(QLatin1Char(',')).toStdString();

    // With no reporter the key is still used up.
    setHandlerErrorReporter({});
    QTest::keyClick(form.falla, Qt::Key_Return);
    EXPECT_TRUE(form.log.isEmpty()) << form.log.join(QLatin1Char(',')).toStdString();
    setHandlerErrorReporter(anterior);
}
