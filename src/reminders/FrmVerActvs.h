#pragma once
// The activity list windows, one family of three:
//   FrmVerActvsHoy  today's pending activities (done ones left out), shown
//                   once a run at the first activation of a module form;
//   FrmVerActvsSig  every activity from today to today plus GL_DsActv days,
//                   opened by the six-day activity grid, refilled at every
//                   activation;
//   FrmVerActvsDia  every activity of LK_Fecha, at the main window's right
//                   edge at LK_Top, opened by the modules' day summaries.
// Each row shows the priority and type pictures, the start time, the text
// with phones and e-mail, and a state marker: still ahead today, pending,
// or done.
#include "platform/forms/default_instance.h"
#include "reminders/reminder_list.h"

class FrmVerActvsLista : public ReminderListForm {
    Q_OBJECT
public:
    QPointer<platform::DataControl> DtActividad;
    QPointer<platform::PictureBox> Image0[3]; // priority 0, 1, 2
    QPointer<platform::PictureBox> Image9[10]; // activity types
    QPointer<platform::PictureBox> Image3;    // pending
    QPointer<platform::PictureBox> Image4;    // still ahead today
    QPointer<platform::PictureBox> Image5;    // done

protected:
    FrmVerActvsLista(const QString& nombre, VistaLista vista, const DisenoLista& diseno);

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
    // Columns of the start time, the text and the state marker.
    int colHora() const { return vista() == VistaLista::Siguientes ? 3 : 2; }
    void ponerImagen(int fila, int col, platform::PictureBox* imagen, int alineacion);
};

class FrmVerActvsHoyForm : public FrmVerActvsLista {
    Q_OBJECT
public:
    FrmVerActvsHoyForm();
};

class FrmVerActvsSigForm : public FrmVerActvsLista {
    Q_OBJECT
public:
    FrmVerActvsSigForm();
};

class FrmVerActvsDiaForm : public FrmVerActvsLista {
    Q_OBJECT
public:
    FrmVerActvsDiaForm();
};

TALVEN_DEFAULT_FORM(FrmVerActvsHoy, FrmVerActvsHoyForm)
TALVEN_DEFAULT_FORM(FrmVerActvsSig, FrmVerActvsSigForm)
TALVEN_DEFAULT_FORM(FrmVerActvsDia, FrmVerActvsDiaForm)
