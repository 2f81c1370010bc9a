#pragma once
// The program where a person works: a real X server with a window manager
// (started by this folder's main), the real message boxes and dialogs, and
// input that goes through the server as a person's keyboard and mouse give
// it. Each message box the program shows is read and answered with keys
// sent to the window that is active, as a person answers it.
#include "keyboard_fixture.h"
#include "platform/services/dialog_service.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class QMessageBox;

namespace platform {
class MonthView;
}

class DesktopFixture : public KeyboardFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The module opened as a person opens it: Config names it, Enter in the
    // start-up dialog, Esc on each of the day's windows.
    platform::Form& abrirModulo(const QString& modulo);
    // Config proposes this category at the start-up dialog.
    void proponerCategoria(const QString& categoria);

    // The same script of keys as the offscreen tests ("{Tab}", "{Ctrl+A}",
    // plain text), through the server to the window that has the keyboard:
    // each key once the window manager and the program agree on which
    // window is active (a failure, and no key sent, if they never do).
    static void teclas(const QString& guion);
    // A click of a button of the mouse in the middle of a widget (in the
    // edit field of an editable list), or at a point of the screen. The
    // widget's window is in front under the mouse first; the click returns
    // once the program has received the press and the release (the window
    // manager holds a click on a window it activates, and hands it on
    // after its own work). A wait that runs out fails the test.
    static void clic(QWidget* w, Qt::MouseButton boton = Qt::LeftButton);
    static void clicEn(const QPoint& pantalla, Qt::MouseButton boton = Qt::LeftButton);
    // A click on a day of the month shown by a calendar's first page (a day
    // of the middle weeks, so that it is no day of the months around).
    static void clicEnDia(platform::MonthView* calendario, int dia);
    // A click on a category's file in the list "File1" of the category
    // window or the link picker, waiting until the list has chosen it.
    static void elegirCategoria(platform::Form& ventana, const QString& archivo);
    // The contacts form made to show the category of this file as a person
    // makes it: the category window (F11), the file, "Activar"; returns once
    // the contacts are in front on it.
    static void cambiarCategoria(platform::Form& contactos, const QString& archivo);
    // "Copiar Categ." of the category window, the new name typed into the
    // box that asks for it once that box has the keyboard (the category
    // window, modal itself, must not take the typing), then Enter.
    static void copiarCategoriaComo(platform::Form& ventana, const QString& nombre);
    // `abrir` does what makes the program ask for a text in an input box
    // (a click, a key, a box answered before it); once the box has the
    // keyboard, the text is typed over what it proposes, then Enter.
    static void escribirAlPreguntar(const std::function<void()>& abrir, const QString& texto);
    // The item of this text, of the menu that is up, clicked.
    static void elegirEnMenu(const QString& texto);
    // The form of this name once it is loaded and in front, what it shows
    // settled; null, and a failure naming the boxes shown, when it never
    // comes.
    platform::Form* ventanaAlFrente(const QString& nombre);
    // The two halves of a click, for a press released somewhere else.
    static void presionar(QWidget* w, Qt::MouseButton boton = Qt::LeftButton);
    static void soltarEn(const QPoint& pantalla, Qt::MouseButton boton = Qt::LeftButton);
    // Where a widget's middle is on the screen.
    static QPoint centro(QWidget* w);

    // Waits until the program has read every event the server sent it so
    // far and handled what that brought (a box it opened has been shown
    // and answered).
    static void calma();
    // The window manager asked to close a window of the program, as its
    // close box asks (cerrarVentana) or as a key it keeps for itself does
    // (pedirCierre, `pedir` sending "{Alt+F4}"). Returns once the program
    // has received the request and handled it (a box it asked has been
    // shown and answered). The request is the window manager's, sent when
    // it gets round to it: calma() alone may return before it arrives. A
    // request that never arrives fails the test.
    static void cerrarVentana(QWidget* ventana);
    static void pedirCierre(const std::function<void()>& pedir);
    // The fixture's own time limits (a person's input reaching the program,
    // a box left unanswered), shorter for this test: for the tests of
    // those waits, which must run out.
    static void acortarEsperas(int llegadaMs, int cajaMs);
    // Waits for a condition, the events going on meanwhile.
    static bool esperar(const std::function<bool()>& condicion, int ms = 5000);
    // True once the window manager has given `ventana` the activation and
    // the program has taken it: the keys a person types go there.
    static bool tieneElTeclado(QWidget* ventana);

    // Opens a modal dialog with the keys given and, once it has the
    // keyboard, runs `dentro` in the dialog's own loop, as a person works in
    // it; returns once the dialog has closed (closed here, and a failure, if
    // `dentro` left it open or it never got the keyboard).
    static void enDialogo(const QString& abrir, const std::function<void(QWidget* dialogo)>& dentro);
    // The same, for a dialog that a click (or any other act) opens.
    static void enDialogo(const std::function<void()>& abrir, const std::function<void(QWidget* dialogo)>& dentro);

    // A window of the program used as a person uses it: `abrir` opens it
    // (a key, a click), and once it is shown and has the keyboard the
    // script runs, from inside its loop when it is modal and the program
    // waits for it. The script closes it; one it leaves open is closed
    // after it and fails the test. True when the window came up.
    static bool enVentana(platform::Form& ventana, const std::function<void()>& abrir,
                        const std::function<void()>& guion);

    // A person in a hurry: `hacer` starts something (a click), and until
    // `hecho` holds (or `ms` pass) every dialog it opens gets Enter once it
    // has the keyboard (the message boxes are answered as ever). A dialog
    // still up a while after its Enter is closed with Esc; the list names
    // such dialogs (empty when Enter closed them all).
    static QStringList enterEnCadaDialogo(const std::function<void()>& hacer, const std::function<bool()>& hecho,
                                          int ms = 3000);

    // The message boxes shown so far, as "text | title", answered with the
    // keys given here one after another (Enter once they run out).
    QStringList cajas() const { return m_cajas; }
    void responder(const QStringList& guiones) { m_respuestas = guiones; }
    qsizetype cajasCon(const QString& texto) const { return m_cajas.filter(texto).size(); }

    // The start of the activity llegaUnaAlarma stored with that
    // description, as a fresh connection reads it ("HH:mm:ss").
    QString horaGuardada(const QString& descripcion = QStringLiteral("Llega la alarma")) const;

    // A window of the program comes up over the module and goes again (a
    // sticky note from the accessories bar), so that the main window and
    // the module take the activation back.
    static void otraVentanaYVuelta(platform::Form& f);
    // Whether any title of the main window's menu bar is on.
    static bool algunMenuActivo();

    template <typename T = QWidget>
    static T* ctl(platform::Form& f, const QString& nombre);

private:
    void vigilar();
    // What enDialogo and enVentana share: `cual` names the window once it
    // is up (null before), `cerrar` closes it if it is still open (true
    // when it was).
    static bool trabajarEn(const std::string& que, const std::function<QWidget*()>& cual,
                           const std::function<void()>& abrir, const std::function<void(QWidget*)>& guion,
                           const std::function<bool(QWidget*)>& cerrar);

    std::unique_ptr<platform::DialogService> m_reales;
    platform::DialogService* m_antes = nullptr;
    QTimer m_vigia;
    QStringList m_cajas;
    QStringList m_respuestas;
};

#include "platform/forms/controls.h"

template <typename T>
T* DesktopFixture::ctl(platform::Form& f, const QString& nombre)
{
    return platform::control<T>(f, nombre);
}
