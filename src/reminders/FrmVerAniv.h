#pragma once
// The anniversary list windows, one family of three:
//   FrmVerAnivHoy  today's anniversaries not marked "No Mostrar en avisos",
//                  shown once a run at the first activation of a module form;
//   FrmVerAnivSig  the anniversaries from today to today plus GL_DsAniv
//                  days, across the year end, opened by the six-month grid
//                  and refilled at every activation;
//   FrmVerAnivDia  the anniversaries of LK_Fecha's day and month, at the
//                  main window's right edge at LK_Top.
// Each row shows a mark, the day and month, and the motive with the age
// and the phones and e-mail.
#include "platform/forms/default_instance.h"
#include "reminders/reminder_list.h"

class FrmVerAnivLista : public ReminderListForm {
    Q_OBJECT
public:
    QPointer<platform::DataControl> DtAniversario;
    QPointer<platform::PictureBox> Image1; // the day shown
    QPointer<platform::PictureBox> Image2; // another day
    QPointer<platform::PictureBox> Image3; // tomorrow (coming days' list)

protected:
    FrmVerAnivLista(const QString& nombre, VistaLista vista, const DisenoLista& diseno);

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
    void despuesDeFilas() override;

private:
    // The day the list is about: today, or LK_Fecha for one day's list.
    QDate referencia() const;
};

class FrmVerAnivHoyForm : public FrmVerAnivLista {
    Q_OBJECT
public:
    FrmVerAnivHoyForm();
};

class FrmVerAnivSigForm : public FrmVerAnivLista {
    Q_OBJECT
public:
    FrmVerAnivSigForm();
};

class FrmVerAnivDiaForm : public FrmVerAnivLista {
    Q_OBJECT
public:
    FrmVerAnivDiaForm();
};

TALVEN_DEFAULT_FORM(FrmVerAnivHoy, FrmVerAnivHoyForm)
TALVEN_DEFAULT_FORM(FrmVerAnivSig, FrmVerAnivSigForm)
TALVEN_DEFAULT_FORM(FrmVerAnivDia, FrmVerAnivDiaForm)

// The day an anniversary falls on in a year: 29 February of a common year
// is kept on 1 March.
QDate fechaAniversario(int anio, int mes, int dia);
