#pragma once
// The useful numbers of the current contact category: one card of 26 name
// and number slots in five groups, the one row of TInmediato. The window
// keeps the row always being changed: Aceptar stores it and Cancelar drops
// the changes, each starting the next change. A double click on a number
// dials it; the direct-dial button asks for any number.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "shared/edit_mode.h"

#include <QList>
#include <QPointer>
#include <QString>

class QLineEdit;
class QPushButton;

namespace platform {
class DataControl;
}

class FrmNrosUtilesForm : public platform::Form {
    Q_OBJECT
public:
    FrmNrosUtilesForm();
    ~FrmNrosUtilesForm() override;

    void CmdOK_Click();
    void CmdCancel_Click();
    void CmdSalir_Click();
    void CmdMarcar_Click();
    void Numero_DblClick(QLineEdit* caja);

    platform::DataControl* datos() const;

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Grupo;
    void crearGrupo(QWidget* w, const Grupo& grupo);
    void Activar();

    EditMode m_modo; // the program's edit mode as the window loads
    QPointer<platform::DataControl> DtInmediato;
    QPointer<QPushButton> CmdSalir;
    QPointer<QPushButton> CmdCancel;
    QPointer<QPushButton> CmdOK;
    QPointer<QPushButton> CmdMarcar;
    // TxtNombre(0..5), the names of "Numeros Inmediatos", stored upper case.
    QList<QPointer<QLineEdit>> TxtNombre;
    QList<QPointer<QLineEdit>> numeros_;
};

TALVEN_DEFAULT_FORM(FrmNrosUtiles, FrmNrosUtilesForm)
