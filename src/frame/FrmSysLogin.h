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
#include "platform/widgets/filelists.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <functional>

// ---- mail controls ---------------------------------------------------------
// A mail session and a message in the terms the mail helpers use. There is
// no mail server behind them: a session is the user's mail program, and
// sending hands the message to it through the desktop seam (xdg-email).

class MailSessionControl {
public:
    enum Action { SignOnAction = 1, SignOffAction = 2 };

    bool DownloadMail = false;
    bool LogonUI = false;

    int SessionID() const { return m_session; }
    int ActionValue() const { return m_action; }
    void SignOn();
    void SignOff();

private:
    int m_session = 0;
    int m_action = 0;
};

class MailMessageControl {
public:
    int SessionID = 0;
    int MsgIndex = 0;
    int RecipType = 1;
    QString RecipAddress;
    QString MsgSubject;
    QString MsgNoteText;
    QString AttachmentPathName;
    int AttachmentPosition = 0;

    // Starts a new message (MsgIndex -1), emptying the fields.
    void Compose();
    // Hands the message to the user's mail program; false when it could not.
    // Without a session nothing is sent.
    bool Send(bool showDialog);
};

// ---- the dialog ------------------------------------------------------------

// The address of the program's maker: the recipient of the mails that are
// not addressed to a record.
QString CorreoDelAutor();

// A category name is used as a file name under the category folder, so it
// must be one plain file name: not empty, no path separator, none of the
// characters file names may not hold.
bool EsNombreCategoriaValido(const QString& nombre);

class FrmSysLoginForm : public platform::Form {
    Q_OBJECT
public:
    FrmSysLoginForm();

    // The host controls. Using one while the dialog is unloaded loads it
    // again, hidden (its load steps run; it is not shown).
    platform::CommonDialog& ComDial();
    MailSessionControl& MAPISes();
    MailMessageControl& MAPIMsg();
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
    void VolverAElegir(bool conError);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void AbrirModuloInicial();
    void TxtIdIni_LostFocus();

    platform::CommonDialog m_comDial;
    MailSessionControl m_mapiSes;
    MailMessageControl m_mapiMsg;
    platform::CommControl m_comm1;

    // Gone with the window when the dialog unloads.
    QPointer<platform::FileList> m_file1;
    QPointer<QLineEdit> m_txtIdIni;
    QPointer<QLabel> m_lblUsuario;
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
