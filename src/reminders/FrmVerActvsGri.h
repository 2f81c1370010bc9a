#pragma once
// The six-day activity grid "Actividades": six consecutive days of
// activities side by side, from LK_Fecha on, today's pane marked. Opened
// by the planner's global view and by every module's consultation toolbar;
// at activation the opener's activity list (DtActividad) shows every
// activity from the first day on, and its toolbar shows "from a day on".
#include "platform/forms/default_instance.h"
#include "reminders/six_pane_grid.h"

class FrmVerActvsGriForm : public SixDayGridForm {
    Q_OBJECT
public:
    FrmVerActvsGriForm();

protected:
    QString nombreDatos(int pane) const override;
    QString tabla() const override;
    db::Recordset& compartida() override;
    QString tipVer() const override;
    void alActivar() override;
    void devolver(int pane) override;
    void abrirLista() override;
    QString consultaDia(const QDate& dia) const override;
};

TALVEN_DEFAULT_FORM(FrmVerActvsGri, FrmVerActvsGriForm)
