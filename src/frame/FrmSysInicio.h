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

#include <QByteArray>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QString>
#include <QVariant>
#include <functional>


// ---- forms by name -------------------------------------------------------

// The main window that module forms open in: the registered "MDITalven",
// else the MDI parent already loaded, else nullptr.
platform::Form* mainWindowForm();

// ---- opening a module form -----------------------------------------------

// One public member set on a module form before it is shown.
struct ModuleMember {
    QByteArray name;
    QVariant value;
};

struct ModuleToOpen {
    QString formName; // "FrmAdmCnt"
    QString caption;  // "Contactos", as the user knows the module
    QList<ModuleMember> members;
};

// The five modules in the launcher's order (0 contacts .. 4 catalogue) with
// the members their opener sets. The start-up dialog leaves the
// administration form's members alone; the launcher gives it a default
// period of the last 365 days.
enum class ModuleOpener { StartDialog, Launcher };
ModuleToOpen moduleToOpen(int index, platform::Form* opener, ModuleOpener who);

enum class ModuleOpenResult {
    Opened,      // shown and still loaded
    Unavailable, // not built into this program: the notice was shown
    Failed,      // the form refused to load (it has told the user why)
};

// Loads the main window first, sets the members in their order and shows
// the module form modeless.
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
