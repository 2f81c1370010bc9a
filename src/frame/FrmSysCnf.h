#pragma once
// "Configuracion Inicial": the modal dialog in which the user edits the
// settings of the configuration file. It refills itself from the file at
// every activation (and on Cancelar); Aceptar checks the numbers, saves the
// file after a question and renames the main window after the user.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/services/comm_control.h"
#include "platform/services/common_dialog.h"

#include <QPointer>
#include <memory>

class FrmSysLoginForm;
class QLineEdit;

class FrmSysCnfForm : public platform::Form {
    Q_OBJECT
public:
    FrmSysCnfForm();
    ~FrmSysCnfForm() override;

    // Set by the opener before showing: the start-up form that hosts the
    // shared dialogs, and the main window whose caption Aceptar rewrites.
    QPointer<platform::Form> LK_Form;
    QPointer<platform::Form> LK_FormMDI;

    // How long the port search waits for a modem's answer on each port.
    int modemWaitMs = 400;

public slots:
    void CmdOK_Click();
    void CmdCancel_Click();
    void CmdSalir_Click();
    void CmdBuscarPuerto_Click();
    void CmdVerEMail_Click();
    void CmdVerINet_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void refill();
    void fillOnce();
    void showTab();
    void pickCategory();
    void dayCheckClicked(const char* check, const char* box);
    void browseProgram(const char* box, const QString& saved);
    bool validateNumbers();
    // Every text is short enough for the settings file to give it back at
    // the next start; the first that is not is refused.
    bool validateLengths();
    // Tells the user, shows the box's tab and selects the box; false.
    bool refuse(QLineEdit* box, int tab, const QString& message);
    qint16 searchModemPort();
    // The start-up form when it is the host; null for any other.
    FrmSysLoginForm* host() const;
    // The host's serial line and file dialog when the host is the start-up
    // form; this dialog's own otherwise.
    platform::CommControl& commLine();
    platform::CommonDialog& fileDialog();

    // 1 when the planner starts in its graphic view; set only by ChkGrafico.
    qint16 m_grafico = 0;
    // Stand-ins for the host's line and file dialog, used only when the
    // dialog was opened without the start-up form as its host.
    std::unique_ptr<platform::CommControl> m_comm;
    platform::CommonDialog m_comDial;
};

TALVEN_DEFAULT_FORM(FrmSysCnf, FrmSysCnfForm)

// Shows the settings dialog modally for the main window, with the host form
// whose shared dialogs it uses (the start-up dialog when none is given).
void AbrirConfiguracion(platform::Form* mdi, platform::Form* host);
