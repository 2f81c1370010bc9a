#pragma once
// A four-function desk calculator with a percent key and a paper tape, a
// child window of the main window. Operations are computed when the
// operator after their second operand is pressed, left to right without
// precedence; "=" shows the result and records it on the tape; "-" pressed
// where a number should start begins a negative number; the percent key
// turns the display into hundredths, and an operator that then completes
// the number multiplies the running result by it.
//
// Numbers are shown with the decimal separator of the user's locale, which
// stays at the end of the display while whole digits are typed ("53.").
// Every button has its key; the window sees the keys before its buttons.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"

#include <QList>
#include <QPointer>
#include <QString>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class FrmCalc1Form : public platform::Form {
    Q_OBJECT
public:
    FrmCalc1Form();

    // The display and the tape, as the user reads them.
    QString lectura() const;
    QStringList cinta() const;

    // The buttons' routines; the keys run the same.
    void Number_Click(int digito);
    void Decimal_Click();
    void Operator_Click(int indice);
    void Percent_Click();
    void CancelEntry_Click();
    void Cancel_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    // The last input: the texts are what the routines compare.
    enum class Entrada { Ninguna, Numero, Menos, Operador, Borrada };

    // An operand holds a text as typed or a number as computed; an empty
    // text counts as 0.
    struct Operando {
        bool esNumero = false;
        double numero = 0;
        QString texto;
        double valor() const;
        QString mostrado() const;
    };

    void crearTeclado(QWidget* marco);
    void iniciar();
    void agregarLinea(const QString& linea);
    void calcular(const QString& operador);
    void mostrar(const QString& texto);
    QString leer() const;

    QPointer<QFrame> Frame1;
    QPointer<QLabel> Readout;
    QPointer<QListWidget> lstReadout;
    QPointer<QFrame> Frame2;
    QList<QPointer<QPushButton>> Number;
    QList<QPointer<QPushButton>> Operator;
    QPointer<QPushButton> Decimal;
    QPointer<QPushButton> Percent;
    QPointer<QPushButton> Cancel;
    QPointer<QPushButton> CancelEntry;

    Operando Operando1;
    Operando Operando2;
    QString LecturaPrevia;
    bool HayDecimal = false;
    qint16 CantOperandos = 0;
    Entrada UltimaEntrada = Entrada::Ninguna;
    QString OperacionPendiente = QStringLiteral(" ");
};

TALVEN_DEFAULT_FORM(FrmCalc1, FrmCalc1Form)
