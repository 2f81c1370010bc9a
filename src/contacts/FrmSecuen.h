#pragma once
// A window that renumbers every contact of the current category: in surname
// and first-name order the contacts get ID00001, ID00002, ... No command of
// the program opens it. Links that other records hold to the old
// identifiers are left as they were.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"

#include <QPointer>

class QLabel;
class QPushButton;

namespace platform {
class DataControl;
class ProgressBar;
}

class FrmSecuenForm : public platform::Form {
    Q_OBJECT
public:
    FrmSecuenForm();

    // Renumbers the contacts, as the Aceptar button does.
    void CmdAceptar_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    QPointer<QLabel> LblCategoria;
    QPointer<QLabel> LblAnterior;
    QPointer<QLabel> LblNuevo;
    QPointer<QLabel> LblNombre;
    QPointer<QLabel> LblContadores;
    QPointer<platform::ProgressBar> PBAvance;
    QPointer<platform::DataControl> DtSecuen;
    QPointer<QPushButton> CmdAceptar;
    QPointer<QPushButton> CmdSalir;
};

TALVEN_DEFAULT_FORM(FrmSecuen, FrmSecuenForm)
