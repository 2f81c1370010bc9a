/*
 * Drives the forms layer through the sample forms: loading and unloading with their questions, the
 * Forms collection, control arrays, calling methods by name, activation between the program's own
 * forms, MDI children, modal runs through the fake dialog service, keys, focus events, window
 * flags and twips sizes. FrmMuestra() and MDIMuestra() hand back the same instances in every test,
 * so state set on them carries from one test to the next. Tests that change the default form's
 * kind set it back to TopLevel. The fixture's TearDown unloads every loaded form and clears the
 * default form's log.
 */
#include "sample_forms.h"

#include "platform/forms/call_by_name.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/forms/forms_collection.h"
#include "platform/twips.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Delivers pending deferred deletions, then runs the event loop once, so windows an Unload
// scheduled for deletion are really gone before the next step. The handler-unload test shows a
// window staying alive until this runs.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class FormsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Clears the flags first. With refuseUnload still set, the Unload below would be refused
        // and leave the form loaded into the next test. The deactivate flags could act while other
        // forms close.
        for (Form* f : Forms.lastToFirst())
            if (auto* s = qobject_cast<SampleForm*>(f))
                s->refuseUnload = false, s->unloadOnDeactivate = false, s->askOnDeactivate = false;
        // Unloads from the last loaded form to the first, the same walk the collection test shows
        // working while forms leave the collection.
        for (Form* f : Forms.lastToFirst())
            f->Unload();
        settle();
        // FrmMuestra returns the same instance in every test, so its log would otherwise carry
        // this test's entries into the next.
        FrmMuestra().log.clear();
    }
    // Dialog calls go to fakes.dialogs, which the modal and message-box tests script with answers
    // and callbacks.
    testing_support::FakeServices fakes;
};

bool waitActive(Form& form)
{
    // An MDI child's own window sits inside the frame, so the wait is on the top-level window
    // holding its subwindow. An unloaded form yields null, and the function then returns false
    // without waiting.
    QWidget* w = form.subWindow() ? form.subWindow()->window() : form.windowIfLoaded();
    return w && QTest::qWaitForWindowActive(w, 2000);
}

} // namespace

// Fields such as LK_Contacto belong to the form object and keep their value across Unload. Each
// Show after an unload builds a new window and runs Form_Load again, hence two Load entries in the
// log.
TEST_F(FormsTest, MembersOutliveTheWindowAndEachLoadRunsFormLoad)
{
    SampleForm& f = FrmMuestra();
    f.LK_Contacto = QStringLiteral("C000123");
    f.Show();
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.Visible());
    control<QLineEdit>(f, "TxtNombre")->setText(QStringLiteral("Ana"));
    ASSERT_TRUE(f.Unload());
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(f.LK_Contacto, QStringLiteral("C000123"));
    // Lets the first window be deleted before the second Show, so the control found next belongs
    // to the new window.
    settle();

    f.Show();
    EXPECT_EQ(f.LK_Contacto, QStringLiteral("C000123"));
    // The controls are new: a fresh window, fresh text.
    EXPECT_EQ(control<QLineEdit>(f, "TxtNombre")->text(), QString());
    EXPECT_EQ(f.log.count(QStringLiteral("Load")), 2);
    EXPECT_EQ(&FrmMuestra(), &f); // one default instance
}

// Asking for a control of an unloaded form loads it without showing it: Form_Load runs once and
// Visible stays false.
TEST_F(FormsTest, UsingAControlOfAnUnloadedFormLoadsItHidden)
{
    SampleForm& f = FrmMuestra();
    ASSERT_FALSE(f.IsLoaded());
    auto* box = control<QLineEdit>(f, "TxtNombre");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.log, QStringList{"Load"});
}

// Closing the window logs QueryUnload 0. Both Unload() and Unload(vbFormCode) log mode 1, so the
// default argument asks with the same mode as vbFormCode. Only the last call, made after
// refuseUnload is cleared, reaches Unload.
TEST_F(FormsTest, UnloadRunsQueryUnloadAndUnloadAndCanBeCancelled)
{
    SampleForm& f = FrmMuestra();
    f.Show();
    f.refuseUnload = true;
    // The window's close button goes through the same questions.
    f.windowIfLoaded()->close();
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_FALSE(f.Unload());
    EXPECT_TRUE(f.IsLoaded());
    f.refuseUnload = false;
    EXPECT_TRUE(f.Unload(vbFormCode));
    EXPECT_EQ(f.log, (QStringList{"Load", "QueryUnload 0", "QueryUnload 1", "QueryUnload 1", "Unload"}));
    EXPECT_FALSE(f.IsLoaded());
}

// CmdSalir's click handler unloads the form. The window object must outlive that handler, and it
// is deleted only when settle delivers the deferred deletions.
TEST_F(FormsTest, UnloadFromTheFormsOwnHandlerIsSafe)
{
    SampleForm& f = FrmMuestra();
    f.Show();
    QPointer<QWidget> window = f.windowIfLoaded();
    control<QPushButton>(f, "CmdSalir")->click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_FALSE(window.isNull()); // still alive until the handler returned
    settle();
    EXPECT_TRUE(window.isNull());
}

// Forms(0) is the first form loaded. byName ignores case, so "frmdos" finds FrmDos, and an unknown
// name gives nullptr.
TEST_F(FormsTest, FormsCollectionWalksFromLastLoadedToFirstByName)
{
    SampleForm a(QStringLiteral("FrmUno"));
    SampleForm b(QStringLiteral("FrmDos"));
    SampleForm c(QStringLiteral("FrmTres"));
    a.Load();
    b.Load();
    c.Load();
    ASSERT_EQ(Forms.Count(), 3);
    EXPECT_EQ(Forms(0), &a);
    EXPECT_EQ(Forms.lastToFirst(), (QList<Form*>{&c, &b, &a}));
    EXPECT_EQ(Forms.byName(QStringLiteral("frmdos")), &b);
    EXPECT_EQ(Forms.byName(QStringLiteral("FrmNada")), nullptr);
    // Unloading the middle form removes it and keeps the remaining forms in their order.
    b.Unload();
    EXPECT_EQ(Forms.lastToFirst(), (QList<Form*>{&c, &a}));
    // Unloading everything while walking the list backwards.
    for (Form* f : Forms.lastToFirst())
        f->Unload();
    EXPECT_EQ(Forms.Count(), 0);
}

TEST_F(FormsTest, ControlsAndArraysByName)
{
    SampleForm& f = FrmMuestra();
    EXPECT_NE(control<QPushButton>(f, "CmdOK"), nullptr);
    EXPECT_EQ(control<QPushButton>(f, "CmdNoExiste"), nullptr);
    EXPECT_EQ(control<QPushButton>(f, "TxtNombre"), nullptr); // wrong kind
    EXPECT_EQ(control<QGroupBox>(f, "FrameDatos", 2)->title(), QStringLiteral("Datos 2"));
    EXPECT_EQ(control<QGroupBox>(f, "FrameDatos", 3), nullptr); // shared code skips it
    EXPECT_EQ(arrayIndices(f, "FrameDatos"), (QList<int>{0, 1, 2}));

    // Creates a new element at index 5, leaving 3 and 4 empty. It starts hidden, can be found by
    // name and index, and raises the upper bound to 5.
    auto* added = loadElement<QGroupBox>(f, "FrameDatos", 5);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->isHidden());
    EXPECT_EQ(control<QGroupBox>(f, "FrameDatos", 5), added);
    EXPECT_EQ(arrayUBound(f, "FrameDatos"), 5);
    EXPECT_EQ(indexOf(added), 5);
    EXPECT_EQ(arrayNameOf(added), QStringLiteral("FrameDatos"));
    EXPECT_EQ(loadElement<QGroupBox>(f, "FrameDatos", 5), nullptr); // already there
    EXPECT_EQ(loadElement<QGroupBox>(f, "FrameNada", 1), nullptr);  // no array

    EXPECT_FALSE(unloadElement(f, "FrameDatos", 0)); // the design element stays
    // Only an element loaded at run time can be unloaded. Once it is gone, looking it up or
    // unloading it again fails.
    EXPECT_TRUE(unloadElement(f, "FrameDatos", 5));
    EXPECT_EQ(control<QGroupBox>(f, "FrameDatos", 5), nullptr);
    EXPECT_FALSE(unloadElement(f, "FrameDatos", 5));

    // The generic property helpers take any QObject, so the same calls also work on menu actions,
    // as the menus tests show.
    QObject* frame = findControl(f, "FrameDatos", 1);
    setTag(frame, QStringLiteral("x"));
    setEnabled(frame, false);
    setVisible(frame, false);
    EXPECT_EQ(tag(frame), QStringLiteral("x"));
    EXPECT_FALSE(isEnabled(frame));
    EXPECT_FALSE(isVisible(frame));
}

TEST_F(FormsTest, CallByNameReachesSlotsAndInvokablesAndSkipsTheRest)
{
    SampleForm& f = FrmMuestra();
    // callByName returns whether a matching slot or invokable was called. It needs the exact
    // argument count, and it returns false for a method the form lacks or for a null target.
    EXPECT_TRUE(callByName(&f, "Agregar"));
    EXPECT_TRUE(callByName(&f, "Cambiar", QStringLiteral("nombre")));
    EXPECT_EQ(f.log, (QStringList{"Agregar", "Cambiar nombre"}));

    QVariant sum;
    // The text "2" is converted to the int parameter, so Sumar returns 5 through the QVariant.
    EXPECT_TRUE(callByNameArgs(&f, "Sumar", {QStringLiteral("2"), 3}, &sum)); // text converts to int
    EXPECT_EQ(sum.toInt(), 5);

    EXPECT_FALSE(callByName(&f, "Imprimir"));           // the form lacks it
    EXPECT_FALSE(callByName(&f, "Agregar", 1));         // wrong argument count
    EXPECT_FALSE(callByName(static_cast<QObject*>(nullptr), "Agregar"));
    EXPECT_TRUE(hasMethod(&f, "Cambiar"));
    EXPECT_FALSE(hasMethod(&f, "Form_Load")); // handlers are not commands

    // Deleting through the pointer nulls the QPointer, so callByName receives null and returns
    // false.
    QPointer<SampleForm> gone = new SampleForm(QStringLiteral("FrmEfimero"));
    delete gone.data();
    EXPECT_FALSE(callByName(gone, "Agregar"));
}

TEST_F(FormsTest, ActivationOnlyBetweenOurOwnForms)
{
    SampleForm a(QStringLiteral("FrmA"));
    SampleForm b(QStringLiteral("FrmB"));
    a.Show();
    ASSERT_TRUE(waitActive(a));
    EXPECT_EQ(a.log, (QStringList{"Load", "Activate"}));

    b.Show();
    ASSERT_TRUE(waitActive(b));
    // b taking the activation appends exactly one Deactivate to a's log, after its Load and
    // Activate.
    EXPECT_EQ(a.log.mid(2), QStringList{"Deactivate"});
    EXPECT_EQ(b.log, (QStringList{"Load", "Activate"}));

    // A window that is not one of our forms (a message box, a file dialog,
    // another program) takes the activation: nothing fires, either way.
    QWidget box;
    box.setWindowTitle(QStringLiteral("caja"));
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.hide();
    b.SetFocus();
    ASSERT_TRUE(waitActive(b));
    // Coming back from the foreign window to b logs nothing, because b never lost the activation
    // to another of our forms.
    EXPECT_EQ(b.log, (QStringList{"Load", "Activate"}));

    // Moving between our own forms fires the pair again: b deactivates and a activates.
    a.SetFocus();
    ASSERT_TRUE(waitActive(a));
    EXPECT_EQ(b.log.last(), QStringLiteral("Deactivate"));
    EXPECT_EQ(a.log.last(), QStringLiteral("Activate"));
}

TEST_F(FormsTest, AFormThatClosesOnDeactivateSurvivesItsOwnQuestion)
{
    SampleForm popup(QStringLiteral("FrmAviso"));
    popup.unloadOnDeactivate = true;
    popup.Show();
    ASSERT_TRUE(waitActive(popup));
    // The fake dialog service answers the next message box with vbYes, and MsgBox returns that
    // scripted answer.
    fakes.dialogs.answer(vbYes);
    EXPECT_EQ(MsgBox(QStringLiteral("¿Posponer?"), 4, QStringLiteral("Aviso")), vbYes);
    settle();
    // The message box is not one of our forms, so the popup that unloads on deactivation is still
    // loaded after it.
    EXPECT_TRUE(popup.IsLoaded());

    SampleForm other(QStringLiteral("FrmOtro"));
    other.Show();
    ASSERT_TRUE(waitActive(other));
    EXPECT_FALSE(popup.IsLoaded()); // another of our forms: it closes
}

TEST_F(FormsTest, MdiChildrenActivateInsideTheFrame)
{
    SampleMainForm& main = MDIMuestra();
    main.Show();
    SampleForm one(QStringLiteral("FrmHijo1"));
    SampleForm two(QStringLiteral("FrmHijo2"));
    // setKind before Show makes each form open as a subwindow of MDIMuestra's area. Border::None
    // gives two's subwindow the frameless hint checked below.
    one.setKind(Form::Kind::MdiChild);
    two.setKind(Form::Kind::MdiChild);
    two.setBorder(Form::Border::None);
    one.Show();
    two.Show();
    // The children live inside the frame, so it is the frame window that must become active.
    ASSERT_TRUE(waitActive(main));
    ASSERT_NE(one.subWindow(), nullptr);
    EXPECT_EQ(one.subWindow()->mdiArea(), main.mdiArea());
    EXPECT_TRUE(two.subWindow()->windowFlags() & Qt::FramelessWindowHint);
    // two, shown last, must log a single Activate. The check polls for up to 2000 ms because
    // subwindow activation arrives through events.
    EXPECT_TRUE(QTest::qWaitFor([&] { return two.log.count(QStringLiteral("Activate")) == 1; }, 2000)) << "two.log.count(QStringLiteral(\"Activate\"))";

    one.log.clear();
    two.log.clear();
    // Switching children inside the frame fires Activate on one and Deactivate on two, just as
    // between top-level forms.
    one.SetFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return one.log == QStringList{"Activate"}; }, 2000)) << "one.log";
    EXPECT_EQ(two.log, QStringList{"Deactivate"});

    // Closing the frame unloads its children first.
    EXPECT_TRUE(main.Unload());
    EXPECT_FALSE(one.IsLoaded());
    EXPECT_FALSE(two.IsLoaded());
    // The frame asks each child before unloading it, and the child logs unload mode 4.
    EXPECT_TRUE(one.log.contains(QStringLiteral("QueryUnload 4")));
}

TEST_F(FormsTest, AModalFormRunsThroughTheSeamAndItsCallerActivatesAgain)
{
    SampleForm caller(QStringLiteral("FrmLlamador"));
    SampleForm modal(QStringLiteral("FrmDialogo"));
    caller.Show();
    ASSERT_TRUE(waitActive(caller));
    caller.log.clear();
    bool acted = false;
    // The fake runs this callback when FrmDialogo is shown modally. The callback sees the form
    // visible, types into it and clicks CmdSalir, whose handler unloads it, so Show(vbModal)
    // returns with the form unloaded.
    fakes.dialogs.onModal(QStringLiteral("FrmDialogo"), [&](Form& form) {
        acted = form.Visible();
        control<QLineEdit>(form, "TxtNombre")->setText(QStringLiteral("dato"));
        control<QPushButton>(form, "CmdSalir")->click();
    });
    modal.Show(vbModal);
    EXPECT_TRUE(acted);
    EXPECT_FALSE(modal.IsLoaded());
    // modalForms lists the name of each form that was shown modally through the fake.
    EXPECT_EQ(fakes.dialogs.modalForms(), QStringList{"FrmDialogo"});
    // caller's log was cleared after its first activation, so this Activate comes from regaining
    // it once the modal form is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return caller.log.contains(QStringLiteral("Activate")); }, 2000));
}

TEST_F(FormsTest, EnterAndEscPressTheDefaultAndCancelButtons)
{
    SampleForm& f = FrmMuestra();
    f.Show();
    ASSERT_TRUE(waitActive(f));
    auto* nombre = control<QLineEdit>(f, "TxtNombre");
    auto* notas = control<QTextEdit>(f, "TxtNotas");
    nombre->setFocus();
    f.log.clear();

    // Return and keypad Enter, which carries KeypadModifier, both press the default button CmdOK.
    // Escape presses CmdCancel.
    QTest::keyClick(nombre, Qt::Key_Return);
    QTest::keyClick(nombre, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(nombre, Qt::Key_Escape);
    EXPECT_EQ(f.log, (QStringList{"CmdOK_Click", "CmdOK_Click", "CmdCancel_Click"}));

    // In a multi-line box Enter presses the default button too; Ctrl+Enter
    // and Shift+Enter are the new line there.
    f.log.clear();
    notas->setFocus();
    QTest::keyClick(notas, Qt::Key_Return);
    EXPECT_EQ(f.log, QStringList{"CmdOK_Click"});
    // Trace: "a", then Ctrl+Return for a new line, "b", then Shift+Return for another, giving
    // "a\nb\n". The log still holds only the first CmdOK_Click.
    QTest::keyClicks(notas, QStringLiteral("a"));
    QTest::keyClick(notas, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(notas, QStringLiteral("b"));
    QTest::keyClick(notas, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(notas->toPlainText(), QStringLiteral("a\nb\n"));
    EXPECT_EQ(f.log, QStringList{"CmdOK_Click"});

    // On a focused button Enter presses that button.
    f.log.clear();
    auto* cancel = control<QPushButton>(f, "CmdCancel");
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_EQ(f.log, QStringList{"CmdCancel_Click"});

    // Switched off, or disabled, at run time.
    f.log.clear();
    nombre->setFocus();
    // With no default button and CmdCancel disabled, neither Return nor Escape logs a click.
    f.setDefaultButton(nullptr);
    control<QPushButton>(f, "CmdCancel")->setEnabled(false);
    QTest::keyClick(nombre, Qt::Key_Return);
    QTest::keyClick(nombre, Qt::Key_Escape);
    EXPECT_TRUE(f.log.isEmpty());
    // Without a default button, Enter in a multi-line box is its new line.
    notas->clear();
    notas->setFocus();
    QTest::keyClick(notas, Qt::Key_Return);
    EXPECT_TRUE(f.log.isEmpty());
    EXPECT_EQ(notas->toPlainText(), QStringLiteral("\n"));
}

namespace {
class PreviewForm : public SampleForm {
public:
    // Turns KeyPreview on, so Form_KeyDown sees each key before the focused control. keys records
    // each (keyCode, shift) pair in arrival order.
    PreviewForm() : SampleForm(QStringLiteral("FrmTeclas")) { setKeyPreview(true); }
    QList<std::pair<int, int>> keys;

protected:
    void Form_KeyDown(int& keyCode, int shift) override
    {
        keys.push_back({keyCode, shift});
        // Setting keyCode to 0 swallows the key, so the focused box never receives F5.
        if (keyCode == vbKeyF1 + 4) // F5 is the form's own
            keyCode = 0;
    }
};
} // namespace

TEST_F(FormsTest, KeyPreviewSeesKeysFirstWithClassicCodes)
{
    PreviewForm f;
    f.Show();
    ASSERT_TRUE(waitActive(f));
    auto* nombre = control<QLineEdit>(f, "TxtNombre");
    nombre->setFocus();
    QTest::keyClick(nombre, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyClick(nombre, Qt::Key_F5);
    QTest::keyClick(nombre, Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(nombre, Qt::Key_Return);
    // The modifier keys arrive on their own first, as they are pressed.
    EXPECT_EQ(f.keys, (QList<std::pair<int, int>>{{16, 1}, {65, 1}, {116, 0}, {17, 2}, {18, 6}, {46, 6}, {13, 0}}));
    EXPECT_EQ(nombre->text().toUpper(), QStringLiteral("A")); // F5 was swallowed, the letter was not
    // Return still presses the default button after the preview has seen it.
    EXPECT_EQ(f.log.last(), QStringLiteral("CmdOK_Click")); // default button after the preview
}

TEST_F(FormsTest, ClassicKeyCodes)
{
    const std::pair<int, int> table[] = {
        {Qt::Key_Return, 13}, {Qt::Key_Escape, 27}, {Qt::Key_End, 35}, {Qt::Key_Home, 36}, {Qt::Key_Left, 37},
        {Qt::Key_Down, 40},   {Qt::Key_Delete, 46}, {Qt::Key_F1, 112}, {Qt::Key_F12, 123}, {Qt::Key_Z, 90},
        {Qt::Key_0, 48},      {Qt::Key_Menu, 0},
    };
    for (auto [key, code] : table)
        EXPECT_EQ(classicKeyCode(key), code) << key;
    // Shift, Ctrl and Alt add 1, 2 and 4, so all three make 7. KeypadModifier adds nothing.
    EXPECT_EQ(shiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(shiftState(Qt::KeypadModifier), 0);
}

TEST_F(FormsTest, LostFocusOnlyWhenFocusReallyMoves)
{
    SampleForm& f = FrmMuestra();
    f.Show();
    ASSERT_TRUE(waitActive(f));
    auto* nombre = control<QLineEdit>(f, "TxtNombre");
    auto* notas = control<QTextEdit>(f, "TxtNotas");
    notas->setFocus();
    QStringList events;
    // onGotFocus and onLostFocus attach callbacks to one control, and the test collects their
    // names in order.
    onGotFocus(nombre, [&] { events << "Got"; });
    onLostFocus(nombre, [&] { events << "Lost"; });
    nombre->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return events == QStringList{"Got"}; }, 2000)) << "events";

    // A popup menu opens over it and closes.
    QMenu menu;
    menu.addAction(QStringLiteral("Pegar"));
    menu.popup(QPoint(10, 10));
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 2000));
    menu.close();
    settle();
    // Another window takes the activation and gives it back.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    f.SetFocus();
    ASSERT_TRUE(waitActive(f));
    settle();
    // Neither the popup menu nor another window taking and returning the activation fires Lost or
    // a second Got. Only a move to another control counts.
    EXPECT_EQ(events, QStringList{"Got"});

    notas->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return events == (QStringList{"Got", "Lost"}); }, 2000)) << "events";
    nombre->setFocus(Qt::MouseFocusReason);
    // A mouse focus reason counts as a real move too, and here Got is checked at once, without
    // polling.
    EXPECT_EQ(events, (QStringList{"Got", "Lost", "Got"}));
}

TEST_F(FormsTest, AlwaysOnTopSwitchesKeepTheWindowShownInPlace)
{
    // Another form of the program behind it, ready to take the activation.
    SampleForm detras(QStringLiteral("FrmDetras"));
    detras.Show();
    ASSERT_TRUE(waitActive(detras));
    SampleForm& f = FrmMuestra();
    f.setKind(Form::Kind::ToolWindow);
    f.Show();
    // Move takes left, top, width and height in twips, read back through Left() and Width().
    f.Move(1500, 1200, 6000, 4500);
    ASSERT_TRUE(waitActive(f));
    f.log.clear();
    const QRect before = f.windowIfLoaded()->geometry();
    // Changing a shown Qt widget's window flags hides it, so after each switch the form must still
    // be visible with the same geometry.
    f.setAlwaysOnTop(true);
    EXPECT_TRUE(f.windowIfLoaded()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.windowIfLoaded()->geometry(), before);
    f.setAlwaysOnTop(false);
    EXPECT_FALSE(f.windowIfLoaded()->windowFlags() & Qt::WindowStaysOnTopHint);
    // Turning the on-top flag off keeps the Tool kind that setKind gave.
    EXPECT_TRUE(f.windowIfLoaded()->windowFlags() & Qt::Tool);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.windowIfLoaded()->geometry(), before);
    EXPECT_EQ(f.Left(), 1500);
    EXPECT_EQ(f.Width(), 6000);
    // The switch never hands the activation on: a form that closes when
    // it loses it (an alarm pop-up) can put itself on top as it opens.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.windowIfLoaded()->isActiveWindow());
    EXPECT_FALSE(f.log.contains(QStringLiteral("Deactivate")));
    f.Unload();
    detras.Unload();
    // FrmMuestra is shared by all tests, so its kind goes back to TopLevel for the next one.
    f.setKind(Form::Kind::TopLevel);
}

// Window managers offer no resize or maximise for a window whose minimum and
// maximum sizes are equal.
TEST_F(FormsTest, AFixedBorderKeepsTheSizeTheProgramGives)
{
    // A window counts as fixed when its minimum, maximum and current sizes are all equal.
    auto fixed = [](const QWidget* w) { return w->minimumSize() == w->maximumSize() && w->maximumSize() == w->size(); };
    SampleForm f(QStringLiteral("FrmFijo"));
    f.setKind(Form::Kind::ToolWindow);
    f.setBorder(Form::Border::Fixed);
    f.Show();
    QWidget* w = f.windowIfLoaded();
    EXPECT_TRUE(fixed(w));
    // Never smaller than its controls need, even when designed smaller.
    EXPECT_GE(w->width(), w->minimumSizeHint().width());
    EXPECT_GE(w->height(), w->minimumSizeHint().height());

    f.Move(600, 600, 9000, 7000);
    // Sizes pass through whole pixels, so Width reads back toTwips(tw(9000)). This differs from
    // 9000 when 9000 is not a whole number of pixels.
    EXPECT_EQ(f.Width(), toTwips(tw(9000)));
    EXPECT_EQ(f.Height(), toTwips(tw(7000)));
    EXPECT_TRUE(fixed(w));

    // Sizable releases the equal minimum and maximum. Going back to Fixed pins the size the window
    // has then, 8000 twips wide.
    f.setBorder(Form::Border::Sizable);
    EXPECT_FALSE(fixed(w));
    f.Move(600, 600, 8000, 7000);
    EXPECT_EQ(f.Width(), toTwips(tw(8000)));
    f.setBorder(Form::Border::Fixed);
    EXPECT_TRUE(fixed(w));
    EXPECT_EQ(f.Width(), toTwips(tw(8000)));

    SampleForm sizable(QStringLiteral("FrmVariable"));
    sizable.Show();
    // A form left with its default border is not fixed.
    EXPECT_FALSE(fixed(sizable.windowIfLoaded()));
}

TEST_F(FormsTest, TwipsFollowTheScreen)
{
    const double tpp = twipsPerPixel();
    // Worked example: at 15 twips per pixel, tw(1500) is 100 pixels and toTwips(tw(3000)) is
    // 200*15=3000. At other scales the round trip lands on the nearest whole pixel.
    EXPECT_EQ(tw(1500), qRound(1500 / tpp));
    EXPECT_EQ(toTwips(tw(3000)), qRound(qRound(3000 / tpp) * tpp));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(Screen.Width(), qRound(screen.width() * tpp));
    EXPECT_EQ(Screen.Height(), qRound(screen.height() * tpp));

    SampleForm f(QStringLiteral("FrmCentrado"));
    f.setStartCentered(true);
    f.setMinimumSizeTwips(4500, 3000);
    f.Show();
    const int left = f.Left(), width = f.Width();
    // A centred form's middle must lie within two pixels, counted in twips, of the screen's
    // middle.
    EXPECT_NEAR(left + width / 2, Screen.Width() / 2, 2 * tpp);
    EXPECT_EQ(f.windowIfLoaded()->minimumSize(), twSize(4500, 3000));
}

TEST_F(FormsTest, RendersAsAProperWindow)
{
    SampleMainForm& main = MDIMuestra();
    main.Show();
    SampleForm& f = FrmMuestra();
    f.setKind(Form::Kind::MdiChild);
    f.setCaption(QStringLiteral("Ficha de muestra"));
    f.Show();
    control<QLineEdit>(f, "TxtNombre")->setText(QStringLiteral("Ana María"));
    QCoreApplication::processEvents();
    // Renders the frame, with the child inside, into a pixmap and writes it to the temporary
    // directory as a PNG. The test checks that both the grab and the write succeed.
    const QPixmap shot = main.windowIfLoaded()->grab();
    EXPECT_FALSE(shot.isNull());
    const QString path = QDir::temp().filePath(QStringLiteral("talven_sample_form.png"));
    EXPECT_TRUE(shot.save(path));
    f.Unload();
    // The shared default form goes back to TopLevel after being used as a child.
    f.setKind(Form::Kind::TopLevel);
}

TEST_F(FormsTest, AChildNotShownYetKnowsItsClientAreaAsSoonAsItIsSized)
{
    SampleMainForm& main = MDIMuestra();
    main.Show();
    SampleForm hijo(QStringLiteral("FrmHijoMedido"));
    hijo.setKind(Form::Kind::MdiChild);
    hijo.Load();
    ASSERT_NE(hijo.subWindow(), nullptr);
    // The border is the gap between outer size and client size in twips, measured on a child that
    // is loaded but not shown.
    const int bordeAncho = hijo.Width() - hijo.ScaleWidth();
    const int bordeAlto = hijo.Height() - hijo.ScaleHeight();
    hijo.setWidth(hijo.Width() + 1500);
    hijo.setHeight(hijo.Height() + 900);
    // Forms lay their controls out from the client area right after sizing
    // themselves in Form_Load, before they are ever shown.
    EXPECT_EQ(hijo.Width() - hijo.ScaleWidth(), bordeAncho);
    EXPECT_EQ(hijo.Height() - hijo.ScaleHeight(), bordeAlto);
    hijo.Unload();
    main.Unload();
}
