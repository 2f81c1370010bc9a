#pragma once
// The six-month anniversary grid "Aniversarios": six consecutive months of
// anniversaries of every year side by side, from LK_Mes on (December
// followed by January), the current month marked. Opened by the
// anniversary form's global view and by every module's consultation
// toolbar; at activation the opener's anniversary list (DtAniversario)
// shows the months from the first on.
#include "platform/forms/default_instance.h"
#include "reminders/six_pane_grid.h"

class QLineEdit;

class FrmVerAnivGriForm : public SixPaneGridForm {
    Q_OBJECT
    Q_PROPERTY(int LK_Mes MEMBER LK_Mes)

public:
    FrmVerAnivGriForm();

    qint32 LK_Mes = 1; // the first of the six months, 1 to 12
    QPointer<QLineEdit> TxtMes;

    // The first month shown, as TxtMes holds it.
    int primerMes() const;

    Q_INVOKABLE void VerunMesHoy();
    Q_INVOKABLE void VerunMesAnt();
    Q_INVOKABLE void VerunMesSig();
    void pasoAnterior() override { VerunMesAnt(); }
    void pasoSiguiente() override { VerunMesSig(); }

protected:
    void crearPropios(QWidget* w) override;
    QString nombreDatos(int pane) const override;
    QString tabla() const override;
    db::Recordset& compartida() override;
    void fijarInicio() override;
    QString tipVer() const override;
    void verInicio() override { VerunMesHoy(); }
    void alFallarCarga() override;
    void alActivar() override;
    void devolver(int pane) override;
    void abrirLista() override;

private:
    void LlenarGrillas();
};

TALVEN_DEFAULT_FORM(FrmVerAnivGri, FrmVerAnivGriForm)
