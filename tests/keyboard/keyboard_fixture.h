#pragma once
// The program as a person's hands meet it: a program folder with a dozen
// realistic rows of each kind, every subsystem registered as main()
// registers them, and keys sent one by one to whatever widget has the
// focus, as the window system delivers them. Nothing is set from code: a
// box gets its value only through the keys, the clipboard and the mouse.
#include "platform/forms/form.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QRect>
#include <QString>
#include <QStringList>

class QMdiSubWindow;
class QWidget;
class FrmVerActvsAhoraForm;

class KeyboardFixture : public ProgramFolderFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A module form opened as the program opens it at start ("Contactos",
    // "Planificador", "Aniversarios", "Administracion", "Catalogador"):
    // Config names it, Enter takes the category the start-up dialog offers,
    // and Esc closes each of the day's windows shown over it, so that its
    // window is the active one.
    platform::Form& abrirModulo(const QString& modulo);
    // The same start, leaving the day's windows open over the module.
    platform::Form& iniciarEn(const QString& modulo);
    // Config names the module the program opens at start.
    void elegirInicio(const QString& modulo);
    // The form's window is the active one (for a child of the main window:
    // the main window is active and this is its active child).
    static bool esLaActiva(platform::Form& form);
    // Makes the form's window the active one, as a click on its title does.
    static void activar(platform::Form& form);

    // The widget that has the keyboard focus now (null when none has it).
    static QWidget* foco();
    // What a box shows: a one-line or multi-line box, or an editable list.
    static QString textoDe(QWidget* caja);
    // Puts the focus in a box as a click into it does.
    static void enfocar(QWidget* caja);
    // A click of the left button in the middle of a box (in the edit field
    // of an editable list): press and release, as the mouse delivers them.
    static void clic(QWidget* caja);
    // Where the close box lies on the title bar of a workspace window, in
    // the window's own coordinates.
    static QRect cajaDeCierre(QMdiSubWindow* marco);
    // Sends a script of keys to the focused widget, each to whichever
    // widget has the focus when it is pressed. Plain characters are typed
    // as they stand (accents and Ñ too); a name in braces is one key press,
    // with optional modifiers: "{Tab}", "{Right}", "{Return}", "{Escape}",
    // "{Backspace}", "{Delete}", "{Home}", "{End}", "{Up}", "{Down}",
    // "{F2}".."{F12}", "{Space}", "{Ctrl+V}", "{Shift+Tab}", "{Ctrl+Home}".
    // "{{}" types a brace.
    static void teclas(const QString& guion);
    // The text put on the system clipboard, then pasted with Ctrl+V into the
    // focused widget.
    static void pegar(const QString& texto);

    // A fresh connection's view of one field of the first row a query finds,
    // as text: "<none>" when it finds no row, "<null>" for an empty field.
    QString valorPrincipal(const QString& consulta, const QString& campo) const;
    QString valorCategoria(const QString& consulta, const QString& campo,
                           const QString& categoria = QStringLiteral("General")) const;
    // The same for every row the query finds, in its order.
    QStringList valoresPrincipal(const QString& consulta, const QString& campo) const;
    QStringList valoresCategoria(const QString& consulta, const QString& campo,
                                 const QString& categoria = QStringLiteral("General")) const;

    // A statement run on a fresh connection to the main database, as
    // another program would run it (a failure when the file cannot be
    // opened).
    void ejecutarEnPrincipal(const QString& sentencia) const;
    // An activity stored the same way: priority 0-Normal, its alarm on
    // unless `hecha`, from its day to its day.
    void agregarActividad(const QDate& dia, const QTime& hora, const QString& texto,
                          const QString& tipo = QStringLiteral("TAREA"),
                          const QString& categoria = QStringLiteral("GENERAL"), bool hecha = false) const;

    // Boxes shown so far, as "text | title".
    QStringList cajas() const;

    // An activity falls due a minute after the clock (moved on to it): the
    // main window's tick brings up the alarm window, returned open.
    FrmVerActvsAhoraForm& llegaUnaAlarma(const QString& descripcion = QStringLiteral("Llega la alarma"));
    // The same without running the event loop after the tick, for a tick
    // that comes while the program is busy elsewhere (what the loop would
    // hand on must wait for that).
    void venceUnaActividad(const QString& descripcion = QStringLiteral("Llega la alarma"));
    // The start of the last activity llegaUnaAlarma made, "HH:mm:ss".
    QString horaDeLaAlarma() const { return m_horaAlarma; }
    // Activities llegaUnaAlarma has stored.
    int alarmas() const { return m_alarmas; }

    testing_support::FakeServices fakes;

private:
    int m_alarmas = 0;
    QString m_horaAlarma;
};
