#pragma once
// The editor of the activity types (TTipoAct): a window of its own, not a
// child of the main window, that lists the types by name. The name of a
// type that may be changed is edited in the box above the list and
// written when the list leaves the row or the window closes; such a type
// can be deleted without a question. Built-in types (TTACT_CAMBIAR false)
// are neither renamed nor deleted. A name the table refuses is told; the
// window then stays open for it to be mended, and a second close gives it
// up. New types are learned by the planner's
// type box, not added here.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DataControl;
class DBGrid;
class ProgressBar;
}

class FrmTipoActForm : public platform::Form {
    Q_OBJECT
public:
    FrmTipoActForm();

    // The user's actions, also reachable by tests.
    void CmdBorrar_Click();
    void DBGrid0_HeadClick(int col);
    void DBGrid0_KeyDown(int tecla, int shift);
    void BusquedaRapida();

    QPointer<QLabel> LblAplica, LblInforeg;
    QPointer<QLineEdit> TxtNombre;
    QPointer<QPushButton> CmdBorrar, CmdSalir;
    QPointer<platform::DBGrid> DBGrid0;
    QPointer<platform::DataControl> DtTipoAct;
    QPointer<platform::ProgressBar> PBInfoReg;

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

private:
    void DtTipoAct_Reposition();
    void DtTipoAct_Error(int numero);
    void ordenarPor(int col);

    // A close is writing the row; the last close was refused by the table.
    bool cerrando_ = false;
    bool cierreRechazado_ = false;
};

TALVEN_DEFAULT_FORM(FrmTipoAct, FrmTipoActForm)
