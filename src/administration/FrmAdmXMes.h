#pragma once
// The monthly accumulation: the movements due in the last 1 to 12 months,
// the current one included, summed per company and month of due date in
// three grids of the same shape (amounts to collect or pay, settled,
// pending; income positive, expense negative), each with a total per
// company and a total row per month. One grid shows at a time. A company
// row drills down to the movement selection of that company.
#include "administration/admin_summary.h"
#include "platform/forms/default_instance.h"

#include <QDate>
#include <QPointer>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
class UpDown;
}

class FrmAdmXMesForm : public AdminSummaryForm {
    Q_OBJECT
    Q_PROPERTY(QString LK_Empresa MEMBER LK_Empresa)

public:
    FrmAdmXMesForm();

    // No filter here: only handed on by the cross buttons.
    QString LK_Empresa;

    void CmdOK_Click() override;
    void CmdExcel_Click() override;
    void TxtMeses_Change();
    void TxtMeses_GotFocus();
    void Opcion_Click(int index);
    void FlxGrd0_DblClick();
    void CmdCIG_Click();
    void CmdSEmp_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void crearParametros(QWidget* w);
    void crearTotales(QWidget* w);
    // The first day of the first month shown, from the months box.
    QDate primerDia() const;
    void TotalizarAcumulado();
    void AcumularMeses();
    void filasTotales();

    QPointer<QLineEdit> TxtMeses, TxtFDesde, TxtTotMov;
    QPointer<platform::UpDown> UpDown1;
    QPointer<QLabel> Label4, LblMesAct, LblTotMov;
    QPointer<QRadioButton> Opcion[3];
    QPointer<platform::FlexGrid> FlxGrd[3];
    // The period total of each grid: TxtTotPer, TxtTotPerC, TxtTotPerD.
    QPointer<QLineEdit> TxtTotales[3];
    QPointer<QGroupBox> FrameTotales;
    QPointer<QPushButton> CmdCIG, CmdSEmp;
};

TALVEN_DEFAULT_FORM(FrmAdmXMes, FrmAdmXMesForm)
