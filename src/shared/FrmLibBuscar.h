#pragma once
// The small search dialog "Busca registro": the user picks one of a few
// fields, the caller's records are re-sorted by it and the first record at or
// after the typed text becomes current. The dialog reads no database of its
// own; it works on the caller's data control.
//
// Set up a fresh dialog per search: LK_DtCtrl, LK_Caption and LK_Tabla first
// (the caption is taken when the dialog loads, which happens at the latest
// with the first AgregarOpcBoton), then the options in display order, then
// their fields into LK_Fields in the same order; show it modally and delete
// it afterwards.
#include "platform/forms/form.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DataControl;
}

class FrmLibBuscarForm : public platform::Form {
    Q_OBJECT
public:
    FrmLibBuscarForm();

    QString LK_Caption;
    QPointer<platform::DataControl> LK_DtCtrl;
    QString LK_Tabla;
    // Item i (counted from 0 here) is the field of option i + 1.
    QStringList LK_Fields;

    // Appends one option below the last; `marcada` checks it (and unchecks
    // the one checked before).
    void AgregarOpcBoton(const QString& titulo, bool marcada);

    // The number (from 1) of the option checked, 0 when none is.
    int OpcionElegida();

    // Handlers, public so that code driving the dialog reads like the user.
    void CmdOK_Click();
    void CmdCancel_Click();
    void CmdSalir_Click();
    void OpcBusca_Click(int index);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void AmpliarOpciones();
    // Runs the query and the find; false (with the error box shown) when the
    // database refused either.
    bool BuscarRegistro(int opcion);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* TxtBusca = nullptr;
    int m_opciones = 0;
};
