#pragma once
// The start-up dialog: the user picks the contact category to work in and
// the dialog opens the start module that the configuration names. Then it
// hides and, for the rest of the run, hosts the program-wide file dialog,
// mail session and message, and serial port, which the rest of the program
// reaches through FrmSysLogin().
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/services/comm_control.h"
#include "platform/services/common_dialog.h"
#include "platform/services/mail_controls.h"
#include "platform/widgets/filelists.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <functional>

// ---- the dialog ------------------------------------------------------------

// The address of the program's maker: the recipient of the mails that are
// not addressed to a record.
QString CorreoDelAutor();

// A category name is used as a file name under the category folder, so it
// must be one plain file name: not empty, no path separator, none of the
// characters file names may not hold.
bool EsNombreCategoriaValido(const QString& nombre);

class FrmSysLoginForm : public platform::Form, public platform::MailHost {
    Q_OBJECT
public:
    FrmSysLoginForm();

    // The host controls. Using one while the dialog is unloaded loads it
    // again, hidden (its load steps run; it is not shown).
    platform::CommonDialog& ComDial();
    platform::MailSessionControl& MAPISes() override;
    platform::MailMessageControl& MAPIMsg() override;
    platform::CommControl& Comm1();

    // Event handlers, public so the dialog can be driven as a user does.
    void CmdIngresar_Click();
    void CmdSalir_Click();
    void File1_Click();
    void File1_DblClick();
    void LblInfo_Click();

    // The way back to the category choice after a start module could not be
    // opened: with the "not found" message when conError, then the main
    // window closes and the dialog shows again with the configured category.
    // A category whose file is there but does not open (rechazada, by
    // default GL_Categoria) has been reported by the form that failed on it;
    // the dialog offers instead to make a new, empty category, which it then
    // proposes, so the user is not sent back to the same file again and
    // again when it is the only category.
    void VolverAElegir(bool conError, const QString& rechazada = QString());

    // What the contacts may open with the category chosen here: its file
    // is there (Sigue); a name typed that names no file (NoEncontrada: the
    // choice again, "not found" once); the configured category, whose file
    // is gone, told with the file named and GENERAL offered: taken
    // (General), or not (Elegir: the choice again, nothing more said).
    enum class CategoriaContactos { Sigue, General, NoEncontrada, Elegir };
    CategoriaContactos JuzgarCategoriaContactos(const QString& categoria);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void AbrirModuloInicial();
    // Whether the start can go on with this category: a contacts start on
    // a category whose file is not there is told here, before any window
    // opens, and goes on with GENERAL when the person takes it.
    bool CategoriaParaContactos(const QString& categoria);
    void TxtIdIni_LostFocus();
    // Asks for the name of a new, empty category, makes it and proposes it.
    void CrearCategoria();

    platform::CommonDialog m_comDial;
    platform::MailSessionControl m_mapiSes;
    platform::MailMessageControl m_mapiMsg;
    platform::CommControl m_comm1;

    // Gone with the window when the dialog unloads.
    QPointer<platform::FileList> m_file1;
    QPointer<QLineEdit> m_txtIdIni;
    QPointer<QLabel> m_lblUsuario;
    // A new category is to be asked for at the next activation.
    bool crearAlActivar_ = false;
};

TALVEN_DEFAULT_FORM(FrmSysLogin, FrmSysLoginForm)

// ---- end of the run ----------------------------------------------------------

// The program ends once no form is loaded any more. The check runs when
// control is back in the event loop, so a form unloaded and shown again in
// one step (the way back to the category choice) does not end it.
void endProgramIfNoFormsLeft();
// What ending the program does; by default it quits the application's event
// loop. Tests record the request instead. An empty function restores it.
void setProgramEndHandler(std::function<void()> handler);
