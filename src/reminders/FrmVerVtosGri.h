#pragma once
// The six-day due-date grid "Vencimientos": six consecutive days of the
// administration's movements side by side, from LK_Fecha on, today's pane
// marked, each day with the total of its unpaid movements (income plus,
// expenses minus; "NC" only) and the six totals accumulated below. At
// activation the opener's list of movements (DTAdmin) shows every
// movement due from the first day on.
#include "platform/forms/default_instance.h"
#include "reminders/six_pane_grid.h"
#include "shared/importe_guardado.h"

class QFrame;
class QLineEdit;

class FrmVerVtosGriForm : public SixDayGridForm {
    Q_OBJECT
public:
    FrmVerVtosGriForm();

    QPointer<QLineEdit> TxtTotAcu[6]; // the day totals, one a pane
    QPointer<QFrame> Frame1;
    QPointer<QLabel> Label1;
    QPointer<QLineEdit> TxtTotAcum;   // the accumulated total

    // The totals shown, in ten-thousandths (each day's to the cent); held
    // in 128 bits, as two amounts near the end of the money range overflow 64.
    Importe totalDia(int pane) const { return m_totales[pane]; }
    Importe totalAcumulado() const { return m_acumulado; }

protected:
    void crearPropios(QWidget* w) override;
    QString nombreDatos(int pane) const override;
    QString tabla() const override;
    db::Recordset& compartida() override;
    QString tipVer() const override;
    void alActivar() override;
    void devolver(int pane) override;
    void abrirLista() override;
    void acomodarPropios(double x, double y) override;
    QString consultaDia(const QDate& dia) const override;
    void panelLleno(int pane, const QDate& dia, bool hoy) override;
    void panelesLlenos() override;

private:
    void SumarDia(int pane);

    Importe m_totales[6] = {TotalExacto(0), TotalExacto(0), TotalExacto(0),
                            TotalExacto(0), TotalExacto(0), TotalExacto(0)};
    Importe m_acumulado = TotalExacto(0);
    // A pane of the fill under way could not be read whole, and its file.
    bool m_fallaLectura = false;
    QString m_archivoFallido;
};

TALVEN_DEFAULT_FORM(FrmVerVtosGri, FrmVerVtosGriForm)
