// Boxes shown from a form, on the real Qt dialogs and a real event loop:
// Esc answers the box alone, and the form stays loaded while its box runs.
#include "sample_forms.h"

#include "platform/services/dialog_service.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class BoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = setDialogService(&real);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.windowIfLoaded(), 2000));
        // The cancel button unloads the form, as the launcher's Salir does.
        form.setCancelButton(control<QPushButton>(form, "CmdSalir"));
        form.log.clear();
    }
    void TearDown() override
    {
        setDialogService(previous);
        form.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Runs `act` on the next modal box once it is up, inside its own loop.
    void whenBoxIsUp(std::function<void(QWidget* box)> act)
    {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, act] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            act(box);
        });
        poll->start();
    }

    static void pressEsc(QWidget* box)
    {
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, Qt::Key_Escape);
    }

    static QPushButton* button(QWidget* box, const QString& caption)
    {
        for (auto* b : box->findChildren<QPushButton*>())
            if (b->text().remove(QLatin1Char('&')) == caption)
                return b;
        return nullptr;
    }

    QtDialogService real;
    DialogService* previous = nullptr;
    SampleForm form{QStringLiteral("FrmCajas")};
};

TEST_F(BoxesTest, EscAnswersTheBoxAloneInEveryStyle)
{
    struct Case {
        int style;
        int answer;           // what Esc answers
        const char* fallback; // the button pressed when Esc cannot dismiss the box
        int fallbackAnswer;
    };
    const Case cases[] = {
        {0, vbOK, nullptr, 0},           {1, vbCancel, nullptr, 0},      {3, vbCancel, nullptr, 0},
        {5, vbCancel, nullptr, 0},       {4, vbNo, nullptr, 0},          {2, 0, "Omitir", vbIgnore},
        {16 + 0, vbOK, nullptr, 0},      {32 + 1, vbCancel, nullptr, 0}, {48 + 4, vbNo, nullptr, 0},
        // A question whose No is not safe must be answered with a button.
        {32 + 4 + MustChoose, 0, "Sí", vbYes},
    };
    for (const Case& c : cases) {
        bool stillUp = false;
        whenBoxIsUp([&](QWidget* box) {
            pressEsc(box);
            QTest::qWait(20);
            stillUp = box->isVisible();
            if (stillUp && c.fallback)
                button(box, QString::fromUtf8(c.fallback))->click();
        });
        const int answer = MsgBox(QStringLiteral("Modulo no disponible...."), c.style, QStringLiteral("Aviso...."));
        const int expected = c.fallback ? c.fallbackAnswer : c.answer;
        EXPECT_EQ(answer, expected) << "style " << c.style;
        EXPECT_EQ(stillUp, c.fallback != nullptr) << "style " << c.style;
        EXPECT_TRUE(form.IsLoaded()) << "style " << c.style;
        EXPECT_TRUE(form.log.isEmpty()) << "style " << c.style << ": " << form.log.join(", ").toStdString();
    }
    // The form's own Esc still works once the box is gone.
    QTest::keyClick(control<QLineEdit>(form, "TxtNombre"), Qt::Key_Escape);
    EXPECT_FALSE(form.IsLoaded());
}

// Each answer to a question answers its access key, alone or with Alt.
TEST_F(BoxesTest, EachButtonAnswersItsAccessKey)
{
    const struct {
        int style;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int answer;
    } cases[] = {
        {4, Qt::Key_S, Qt::NoModifier, vbYes},     {4, Qt::Key_S, Qt::AltModifier, vbYes},
        {4, Qt::Key_N, Qt::NoModifier, vbNo},      {4, Qt::Key_N, Qt::AltModifier, vbNo},
        {3, Qt::Key_S, Qt::NoModifier, vbYes},     {3, Qt::Key_N, Qt::AltModifier, vbNo},
        {2, Qt::Key_O, Qt::AltModifier, vbIgnore}, {2, Qt::Key_R, Qt::NoModifier, vbRetry},
        {5, Qt::Key_R, Qt::AltModifier, vbRetry},  {4 + 256 + MustChoose, Qt::Key_S, Qt::NoModifier, vbYes},
    };
    for (const auto& c : cases) {
        bool unanswered = false;
        whenBoxIsUp([&](QWidget* box) {
            // Alt and a letter reach the buttons of the active window only.
            EXPECT_TRUE(QTest::qWaitForWindowActive(box, 2000));
            QWidget* target = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(target, c.key, c.modifiers);
            // A key that answers nothing leaves the box up: a button ends it.
            QTimer::singleShot(2000, box, [box, &unanswered] {
                unanswered = true;
                box->findChildren<QPushButton*>().constFirst()->click();
            });
        });
        const int answer = MsgBox(QStringLiteral("¿Confirma?"), c.style, QStringLiteral("Pregunta"));
        EXPECT_FALSE(unanswered) << "style " << c.style << " key " << c.key << " modifiers " << c.modifiers.toInt();
        EXPECT_EQ(answer, c.answer) << "style " << c.style << " key " << c.key << " modifiers " << c.modifiers.toInt();
    }
    // A notice takes no letter: one typed as it comes up leaves it up for
    // the person to read.
    bool stillUp = false;
    whenBoxIsUp([&](QWidget* box) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(box, 2000));
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_A);
        QTest::qWait(300);
        stillUp = box->isVisible();
        button(box, QStringLiteral("Aceptar"))->click();
    });
    EXPECT_EQ(MsgBox(QStringLiteral("ATENCION: Fin de Archivo..."), 64, QStringLiteral("Fin de Archivo")), vbOK);
    EXPECT_TRUE(stillUp);
    EXPECT_TRUE(form.IsLoaded());
}

TEST_F(BoxesTest, EscInAnInputBoxCancelsItOnly)
{
    whenBoxIsUp([](QWidget* box) {
        qobject_cast<QInputDialog*>(box)->setTextValue(QStringLiteral("555"));
        pressEsc(box);
    });
    EXPECT_EQ(InputBox(QStringLiteral("Ingrese el Numero a Marcar : "), QStringLiteral("Marcado directo.")), QString());
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_TRUE(form.log.isEmpty());
}

// Whatever asks for it meanwhile (a timer, a handler of the box's loop), the
// form that showed the box stays until the box is answered.
TEST_F(BoxesTest, AFormIsNotUnloadedWhileItsBoxOrModalFormRuns)
{
    bool unloaded = true;
    whenBoxIsUp([&](QWidget* box) {
        unloaded = form.Unload();
        button(box, QStringLiteral("Aceptar"))->click();
    });
    EXPECT_EQ(MsgBox(QStringLiteral("texto"), 0, QStringLiteral("título")), vbOK);
    EXPECT_FALSE(unloaded);
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_TRUE(form.Unload()) << "unloads normally once the box is gone";

    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.windowIfLoaded(), 2000));
    SampleForm modal(QStringLiteral("FrmModal"));
    bool callerUnloaded = true;
    QTimer::singleShot(0, [&] {
        callerUnloaded = form.Unload();
        // The modal form itself may close.
        control<QPushButton>(modal, "CmdSalir")->click();
    });
    modal.Show(vbModal);
    EXPECT_FALSE(callerUnloaded);
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_FALSE(modal.IsLoaded());
}

} // namespace

namespace {

// A box with a short text and a long title is wide enough for its title:
// the window manager would otherwise cut it ("Marcad...recto.").
TEST_F(BoxesTest, ABoxIsAsWideAsItsTitleNeeds)
{
    const QString titulo = QStringLiteral("Marcado de un telefono en forma directo.");
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    const int necesita = QFontMetrics(f).horizontalAdvance(titulo);
    for (const bool entrada : {true, false}) {
        SCOPED_TRACE(entrada ? "input box" : "message box");
        int ancho = 0;
        whenBoxIsUp([&](QWidget* box) {
            ancho = box->width();
            pressEsc(box);
        });
        QString texto;
        if (entrada)
            real.inputBox(QStringLiteral("Numero:"), titulo, texto);
        else
            real.messageBox(QStringLiteral("Listo."), 0, titulo);
        EXPECT_GT(ancho, necesita + 60);
    }
}

} // namespace
