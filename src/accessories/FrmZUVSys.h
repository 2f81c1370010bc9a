#pragma once
// The maker's panel: a fixed, borderless panel inside the main window with
// the maker's information, a link that writes a mail asking the maker for
// more (through the panel's own mail controls) and a button that closes it.
// The module forms open it from their logo.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/services/mail_controls.h"

#include <QPointer>

class QLineEdit;
class QPushButton;

class FrmZUVSysForm : public platform::Form, public platform::MailHost {
    Q_OBJECT
    Q_PROPERTY(QObject* LK_MDIForm MEMBER LK_MDIForm)

public:
    FrmZUVSysForm();

    // Set by the opener to the main window; the panel does not use it.
    QObject* LK_MDIForm = nullptr;

    // The panel's own mail session and message, which its link uses.
    platform::MailSessionControl& MAPISes() override { return m_mapiSes; }
    platform::MailMessageControl& MAPIMsg() override { return m_mapiMsg; }

    void TxtDemo_Click();
    void CmdSalir_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLineEdit> TxtDemo;
    QPointer<QPushButton> CmdSalir;
    platform::MailSessionControl m_mapiSes;
    platform::MailMessageControl m_mapiMsg;
};

TALVEN_DEFAULT_FORM(FrmZUVSys, FrmZUVSysForm)
