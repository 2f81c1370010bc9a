#pragma once
// The income and expense comparison: the movements of a period, by
// document or due date, of one company or all, fixed or variable, in one
// settlement status, with income and expense in columns of their own and
// compared in nine totals: to collect and to pay, settled of each, pending
// of each, and the three balances. A row drills down to the movement
// selection of its company.
#include "administration/admin_summary.h"
#include "platform/forms/default_instance.h"

#include <QPointer>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DataControl;
class DatePicker;
class FlexGrid;
}

class FrmAdmCIGForm : public AdminSummaryForm {
    Q_OBJECT
    Q_PROPERTY(QString LK_Empresa MEMBER LK_Empresa)

public:
    FrmAdmCIGForm();

    // The company the company box starts with ("" for every company).
    QString LK_Empresa;

    void CmdOK_Click() override;
    void CmdExcel_Click() override;
    void FlxGrd0_Click();
    void FlxGrd0_DblClick();
    void CmbEmpresa_Change();
    void CmbFDesde_LostFocus();
    void CmbFHasta_LostFocus();
    void CmdIrAdm_Click();
    void CmdSEmp_Click();
    void CmdSMes_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void crearParametros(QWidget* w);
    void crearTotales(QWidget* w);
    void TotalizarComparativo();
    void SeleccionarComparativo();

    QPointer<QComboBox> CmbEmpresa, CmbTipo;
    QPointer<QPushButton> CmdIrAdm, CmdSEmp, CmdSMes;
    QPointer<platform::DatePicker> CmbFDesde, CmbFHasta;
    QPointer<platform::FlexGrid> FlxGrd0;
    QPointer<QGroupBox> FrameTotales;
    QPointer<QLabel> LblTotMov;
    QPointer<QLineEdit> TxtTotMov;
    // Income (0) and expense (1): amount, settled, pending; then the three
    // balances income minus expense.
    QPointer<QLineEdit> TxtTotPer[2], TxtTotal1[2], TxtTotal2[2], TxtTotFin[3];
    QPointer<platform::DataControl> DTAdmin;
};

TALVEN_DEFAULT_FORM(FrmAdmCIG, FrmAdmCIGForm)
