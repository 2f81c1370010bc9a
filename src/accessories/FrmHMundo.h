#pragma once
// The world clock: the local time of a home place and the times of thirteen
// other places, each the home time moved by the place's sign and offset.
// Names, signs and offsets are the single row of THMundo, edited in place
// through bound boxes. The main window's timer writes the local time into
// the home time box at every change of minute, and that change recomputes
// every place: nothing else moves the clock.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/widgets/data_control.h"

#include <QPointer>
#include <QString>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;

class FrmHMundoForm : public platform::Form {
    Q_OBJECT
public:
    FrmHMundoForm();

    static constexpr int kLugares = 13;

    // Every place's time from the home time box.
    void CalcularHoras();
    // The time of one place: the home time ("hh:mm") moved by the offset
    // (digits as typed, "530" five hours thirty) in the sign's direction;
    // any sign other than "+" or "-" gives "00:00".
    static QString HoraLugar(const QString& horaLocal, const QString& signo, const QString& diferencia);
    // An offset as it is kept once its box is left: the number the text
    // begins with, as plain number text ("5 hs" -> "5", "" -> "0").
    static QString NormalizarDiferencia(const QString& texto);
    // Whether a kept offset is one a clock can show: whole hours from 0 to
    // 23, or hours and minutes up to 2359 with minutes below 60 ("530").
    static bool DiferenciaValida(const QString& diferencia);
    // A sign as it is kept: "+" or "-" (the minus sign, U+2212, counts as
    // "-"); nothing for any other text, the empty one included, which the
    // sign box does not take.
    static std::optional<QString> SignoAdmitido(const QString& texto);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

private:
    void crearColumna(QWidget* w, int lugar, int left, int top);
    void conectarEdicion(int lugar);
    void TxtPais_LostFocus(int lugar);
    void TxTDifH2_LostFocus(int lugar);
    void TxTDifH1_Change(int lugar);
    void rechazarDiferencia(int lugar, const QString& diferencia);
    // Every box typed into and not yet left, judged as leaving it judges
    // it: what the row is about to take is what leaving would have kept.
    void JuzgarCajasPendientes();

    QPointer<QLabel> LblFechaHoy;
    QPointer<platform::DataControl> DtHMundo;
    // Index 0 is the home place, 1 to 13 the others.
    std::array<QPointer<QLineEdit>, kLugares + 1> TxtPais;
    std::array<QPointer<QLineEdit>, kLugares + 1> TxTDifH1;
    std::array<QPointer<QLineEdit>, kLugares + 1> TxTDifH2;
    std::array<QPointer<QLineEdit>, kLugares + 1> TxTDifH3;
    std::array<QPointer<QLineEdit>, kLugares + 1> TxtHoraPais;
    // Each offset box's text when it was entered or last shown from the
    // row: what a refused offset goes back to.
    std::array<QString, kLugares + 1> diferenciaAlEntrar_;
    // Each sign box's last text taken: what a sign refused goes back to.
    std::array<QString, kLugares + 1> signoPrevio_;
    // Name and offset boxes typed into since they were last judged.
    std::array<bool, kLugares + 1> nombrePendiente_{};
    std::array<bool, kLugares + 1> diferenciaPendiente_{};
    // Within Form_Activate.
    bool activando_ = false;
};

TALVEN_DEFAULT_FORM(FrmHMundo, FrmHMundoForm)

// Shows the world clock without blocking, or brings it forward when it is
// open. Nothing is reported.
void AbrirHorasMundo();
