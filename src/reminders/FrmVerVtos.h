#pragma once
// The due-date list windows, one family of three over the pending
// movements (settlement mark "CP" or "NC") of the administration:
//   FrmVerVtosHoy  those due today and not marked to be left out, shown once
//                  a run at the first activation of a module form;
//   FrmVerVtosSig  those due from today minus GL_DsVtoA days to today plus
//                  GL_DsVtoS days, opened by the six-day due-date grid and
//                  refilled at every activation; its CmdVer opens the
//                  administration's selection of movements;
//   FrmVerVtosDia  those due on LK_Fecha, at the main window's right edge.
// Nine columns per movement and the pending total: balances to collect
// count plus, balances to pay minus.
#include "platform/forms/default_instance.h"
#include "reminders/reminder_list.h"
#include "shared/importe_guardado.h"

#include <QVector>

class QFrame;

class FrmVerVtosLista : public ReminderListForm {
    Q_OBJECT
public:
    QPointer<platform::DataControl> DTAdmin;
    QPointer<QFrame> Frame1;
    QPointer<QLabel> Label1;
    QPointer<QLineEdit> TxtTPendi;
    QPointer<QPushButton> CmdVer; // the coming days' list only

    // The pending total in ten-thousandths, as TxtTPendi shows it; held in
    // 128 bits, as two balances near the end of the money range overflow 64.
    // None when a movement's amount is one the program cannot hold.
    Importe totalPendiente() const { return m_total.valor(); }

    void CmdVer_Click();

protected:
    FrmVerVtosLista(const QString& nombre, VistaLista vista, const DisenoLista& diseno, int izqTotal);

    void crearPropios(QWidget* w) override;
    platform::DataControl* datos() const override;
    QString tabla() const override;
    db::Recordset& compartida() override;
    QString consulta() const override;
    QString fechas() const override;
    void ArmarColumnas() override;
    void AgregarFila() override;
    QString textoNota(int fila) const override;
    QString mensajeVacio() const override;
    QString tituloVacio() const override;
    void antesDeFilas() override;
    void despuesDeFilas() override;
    QList<QWidget*> bajoLaGrilla() const override;

private:
    struct Movimiento {
        bool cobrar = false; // "E": to collect
        Importe saldo;       // amount minus settled, each as shown
    };
    void mostrarTotal();

    int m_izqTotal;
    TotalImportes m_total; // sum of the balances as shown
    QVector<Movimiento> m_movimientos; // by grid row, from row 1
};

class FrmVerVtosHoyForm : public FrmVerVtosLista {
    Q_OBJECT
public:
    FrmVerVtosHoyForm();
};

class FrmVerVtosSigForm : public FrmVerVtosLista {
    Q_OBJECT
public:
    FrmVerVtosSigForm();
};

class FrmVerVtosDiaForm : public FrmVerVtosLista {
    Q_OBJECT
public:
    FrmVerVtosDiaForm();
};

TALVEN_DEFAULT_FORM(FrmVerVtosHoy, FrmVerVtosHoyForm)
TALVEN_DEFAULT_FORM(FrmVerVtosSig, FrmVerVtosSigForm)
TALVEN_DEFAULT_FORM(FrmVerVtosDia, FrmVerVtosDiaForm)
