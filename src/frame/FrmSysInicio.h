#pragma once
// The module launcher: one button per record module, a description of the
// module under the pointer or the focus, and the opening of the chosen one.
// It lives between the start-up dialog and the first module form only.
//
// This file also holds how the start of the program opens a module form by
// its name (the start-up dialog uses it as well), through the registry of
// form factories, so a module that is not built in shows a notice instead
// of failing.
#include "frame/ModForms.h"
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QString>

// ---- opening a module form -----------------------------------------------

struct ModuleToOpen {
    QString formName;          // "FrmAdmCnt"
    QString caption;           // "Contactos", as the user knows the module
    SolicitudModulo solicitud; // what this opening asks of it
};

// The five modules in the launcher's order (0 contacts .. 4 catalogue),
// each with the request an opening that asks for nothing of its own hands
// it (SolicitudPorDefecto), `opener` its opener. The contacts are told
// that the category is the one the person chose, which is named when it
// cannot be opened.
ModuleToOpen moduleToOpen(int index, platform::Form* opener);

enum class ModuleOpenResult {
    Opened,      // shown and still loaded
    Unavailable, // not built into this program: the notice was shown
    Failed,      // the form refused to load (it has told the user why)
};

// Loads the main window first, then shows the module form modeless with
// its request.
ModuleOpenResult openModuleForm(const ModuleToOpen& module);


// ---- the launcher --------------------------------------------------------

class FrmSysInicioForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(QString LK_IdInicio MEMBER LK_IdInicio)
public:
    FrmSysInicioForm();

    // The category chosen in the start-up dialog, upper case.
    QString LK_IdInicio;

    // The description shown for module button `index`.
    static QString descripcionModulo(int index);

    void CmdModulo_Click(int index);
    void CmdSalir_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CmdModulo_GotFocus(int index);
    void mostrarDescripcion(int index);
    void CmdModulo_LostFocus(int index);

    QList<QPushButton*> m_modulos;
    // Gone with the window when the launcher unloads.
    QPointer<QWidget> m_picDescripcion;
    QPointer<QTextEdit> m_txtDescripcion;
    QPointer<QLabel> m_lblIdIni;
    QPointer<QLabel> m_lblUsuario;
};

TALVEN_DEFAULT_FORM(FrmSysInicio, FrmSysInicioForm)
