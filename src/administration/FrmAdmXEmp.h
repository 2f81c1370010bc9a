#pragma once
// The movement selection: the movements of a period, by document or due
// date, that pass a settlement status and eight exact text filters, with
// the pending balance brought forward from before the period, the period's
// totals and the balance still pending at its end. A cell's text can
// become its column's filter; the list can be sorted by a column and sent
// to Excel; the company and period go on to the administration form and
// to the two other summaries.
//
// Files: FrmAdmXEmp.cpp lifecycle and the user's clicks;
// FrmAdmXEmp_controles.cpp the controls; FrmAdmXEmp_seleccion.cpp the scan
// and its totals.
#include "administration/admin_summary.h"
#include "platform/forms/default_instance.h"
#include "shared/importe_guardado.h"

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

class FrmAdmXEmpForm : public AdminSummaryForm {
    Q_OBJECT
    Q_PROPERTY(QString LK_Codigo MEMBER LK_Codigo)

public:
    FrmAdmXEmpForm();

    // The company the company filter starts with ("" for none).
    QString LK_Codigo;

    void CmdOK_Click() override;
    void CmdExcel_Click() override;
    void FlxGrd0_Click();
    void FlxGrd0_DblClick();
    void CmbEmpresa_Change();
    void CmdIrAdm_Click();
    void CmdSMes_Click();
    void CmdCIG_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    // ---- controls (FrmAdmXEmp_controles.cpp)
    void crearFiltros(QWidget* w);
    void crearBandaEstado(QWidget* w);
    void crearTotales(QWidget* w);

    // ---- the scan (FrmAdmXEmp_seleccion.cpp)
    void TotalizarSeleccion();
    void SeleccionarMovimientos();
    void arrastrarPendiente(const QString* filtros, int campoFecha, const QDate& desde);
    void listarPeriodo(const QString* filtros, int campoFecha, const QDate& desde, const QDate& hasta);

    QPointer<QComboBox> CmbEmpresa, CmbConcepto, CmbTipDoc, CmbTipo, CmbTipMov, CmbFOPA, CmbCheque, CmbBanco;
    QPointer<QPushButton> CmdIrAdm, CmdSMes, CmdCIG;
    QPointer<platform::DatePicker> CmbFDesde, CmbFHasta;
    QPointer<platform::FlexGrid> FlxGrd0;
    QPointer<QGroupBox> FrameTotales;
    QPointer<QLabel> LblTotMov, LblTotIni, LblTotPer, LblTotal1, LblTotal2, LblTotFin;
    QPointer<QLineEdit> TxtTotMov, TxtTotIni, TxtTotPer, TxtTotal1, TxtTotal2, TxtTotFin;
    QPointer<platform::DataControl> DTAdmin;

    // The pending balance brought forward, summed exactly during a scan;
    // none once it meets an amount the program cannot hold.
    Importe m_arrastre = TotalExacto(0);
};

TALVEN_DEFAULT_FORM(FrmAdmXEmp, FrmAdmXEmpForm)
