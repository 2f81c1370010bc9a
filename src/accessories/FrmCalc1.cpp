/*
 * A desk calculator shown inside the main window: keypad buttons, or the keys routed through
 * Form_KeyPress, build a number as text in the Readout label and log each operand and result on
 * the lstReadout tape. Each handler reads and updates shared state: UltimaEntrada (the kind of the
 * last key), CantOperandos, HayDecimal, OperacionPendiente, LecturaPrevia and the two Operando
 * values. An operator press counts the display as an operand; once two are counted, calcular
 * applies the operator pressed before to the running result and the display, and the new operator
 * becomes pending. Numbers are read and written with the locale's decimal separator.
 */
#include "accessories/FrmCalc1.h"

#include "platform/services/messagebox.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cmath>

using platform::tw;

namespace {

// The separator the user's locale writes between whole and decimal digits.
QChar separador()
{
    // Only the first character is used; an empty decimal point falls back to '.'.
    const QString punto = QLocale().decimalPoint();
    return punto.isEmpty() ? QLatin1Char('.') : punto.at(0);
}

QString ceroYSeparador() { return QStringLiteral("0") + separador(); }

// A display text or operand as a number; what holds no number (an empty
// text, a lone minus sign) counts as 0.
double valorDe(const QString& texto)
{
    // The locale separator is turned into '.' before converting, so "12,5" in a comma locale reads
    // as 12.5.
    QString t = texto.trimmed();
    t.replace(separador(), QLatin1Char('.'));
    // A number still being typed ends in the separator ("12," becomes "12.0"), so the digits
    // before it still count.
    if (t.endsWith(QLatin1Char('.')))
        t += QLatin1Char('0');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

// The standard text of a result: up to 15 significant digits, the locale's
// separator, no thousands separator, an exponent only for very large or
// very small values.
QString textoDe(double valor)
{
    // Negative zero compares equal to 0, so this stores a positive zero and the text never shows
    // "-0".
    if (valor == 0)
        valor = 0; // no "-0"
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as "0.3"; 1e20 comes out
    // "1e+20" and then "1E+20".
    QString t = QString::number(valor, 'g', 15);
    t.replace(QLatin1Char('e'), QLatin1Char('E'));
    t.replace(QLatin1Char('.'), separador());
    return t;
}

// Left edges of the five keypad columns and top edges of the four rows, in twips, indexed by the
// column and row numbers of crearTeclado.
constexpr int kIzquierdas[] = {120, 600, 1080, 1680, 2160};
constexpr int kArribas[] = {240, 720, 1200, 1680};
const QColor kVerde = platform::toQColor(0x00C000);
const QColor kRojo = platform::toQColor(0x0000C0);

QString estiloBoton(const QColor& fondo)
{
    // The pressed state uses darker(130), a shade of about 1/1.3 the brightness.
    return QStringLiteral("QPushButton { background-color: %1; color: white; border: 1px solid #404040; }"
                          "QPushButton:pressed { background-color: %2; }")
        .arg(fondo.name(), fondo.darker(130).name());
}

} // namespace

// An operand kept as typed text is read through valorDe each time; a computed result keeps its
// double.
double FrmCalc1Form::Operando::valor() const { return esNumero ? numero : valorDe(texto); }

// Typed operands show exactly as typed (for example "5,"); only computed results are reformatted.
QString FrmCalc1Form::Operando::mostrado() const { return esNumero ? textoDe(numero) : texto; }

FrmCalc1Form::FrmCalc1Form() : Form(QStringLiteral("FrmCalc1"))
{
    setKind(Kind::MdiChild);
    setBorder(Border::Fixed);
    setCaption(QStringLiteral("Calculadora"));
    setDesignSize(6435, 3150);
    // Key preview lets Form_KeyPress see keys before the focused button does.
    setKeyPreview(true);
}

void FrmCalc1Form::createControls(QWidget* w)
{
    platform::fillBackground(w, platform::toQColor(0x808080));
    w->setFont(platform::classicFont(QStringLiteral("System"), 9.75, true));

    Frame1 = new QFrame(w);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(tw(0, 0, 6375, 3135));

    Readout = new QLabel(Frame1);
    Readout->setObjectName(QStringLiteral("Readout"));
    Readout->setGeometry(tw(120, 240, 2970, 375));
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setFrameShape(QFrame::Box);
    Readout->setFont(platform::classicFont(QStringLiteral("Verdana"), 9.75, true));
    Readout->setStyleSheet(QStringLiteral("QLabel { background-color: black; color: #00FF00; padding-right: 4px; }"));

    lstReadout = new QListWidget(Frame1);
    lstReadout->setObjectName(QStringLiteral("lstReadout"));
    lstReadout->setGeometry(tw(3120, 240, 3135, 2790));
    lstReadout->setFont(platform::classicFont(QStringLiteral("Verdana"), 9));
    lstReadout->setStyleSheet(QStringLiteral("QListWidget { background-color: #FFFFC0; color: black; }"));
    // The tape never takes the focus, so keys keep going to the form and its buttons.
    lstReadout->setFocusPolicy(Qt::NoFocus);

    Frame2 = new QFrame(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame2->setGeometry(tw(240, 720, 2655, 2175));
    crearTeclado(Frame2);
}

void FrmCalc1Form::crearTeclado(QWidget* marco)
{
    // Every key is 360 twips high; the width defaults to 360 unless the caller passes another.
    auto tecla = [&](const QString& nombre, const QString& texto, int columna, int fila, int ancho = 360) {
        auto* b = new QPushButton(texto, marco);
        b->setObjectName(nombre);
        b->setGeometry(tw(kIzquierdas[columna], kArribas[fila], ancho, 360));
        return b;
    };
    // The digits: row by row from the top, as on a desk calculator.
    static const struct {
        int digito, columna, fila, ancho;
    } digitos[] = {{7, 0, 0, 360}, {8, 1, 0, 360}, {9, 2, 0, 360}, {4, 0, 1, 360}, {5, 1, 1, 360},
                   {6, 2, 1, 360}, {1, 0, 2, 360}, {2, 1, 2, 360}, {3, 2, 2, 345}, {0, 0, 3, 840}};
    // Number is indexed by digit, not by table order; the 0 key is 840 wide and spans columns 0
    // and 1, ending before column 2 at 1080.
    Number.resize(10);
    for (const auto& d : digitos) {
        QPushButton* b = tecla(QStringLiteral("Number(%1)").arg(d.digito), QString::number(d.digito), d.columna,
                               d.fila, d.ancho);
        Number[d.digito] = b;
        connect(b, &QPushButton::clicked, this, [this, n = d.digito] { Number_Click(n); });
    }
    // Operator(i): "/", "+", "X", "-", "=".
    static const struct {
        const char* texto;
        int columna, fila;
    } operadores[] = {{"/", 4, 2}, {"+", 3, 1}, {"X", 3, 2}, {"-", 4, 1}, {"=", 3, 3}};
    // The index order here matches the table in Operator_Click and the key mapping in
    // Form_KeyPress: 0 "/", 1 "+", 2 "X", 3 "-", 4 "=".
    Operator.resize(5);
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = tecla(QStringLiteral("Operator(%1)").arg(i), QLatin1String(operadores[i].texto),
                               operadores[i].columna, operadores[i].fila);
        b->setStyleSheet(estiloBoton(kVerde));
        Operator[i] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Operator_Click(i); });
    }
    Decimal = tecla(QStringLiteral("Decimal"), QStringLiteral("."), 2, 3);
    Percent = tecla(QStringLiteral("Percent"), QStringLiteral("%"), 4, 3);
    Percent->setStyleSheet(estiloBoton(kVerde));
    const QFont chica = platform::classicFont(QStringLiteral("Courier New"), 9, true);
    Cancel = tecla(QStringLiteral("Cancel"), QStringLiteral("C"), 3, 0);
    Cancel->setToolTip(QStringLiteral("Cancela Todo (Esc)"));
    CancelEntry = tecla(QStringLiteral("CancelEntry"), QStringLiteral("CE"), 4, 0);
    CancelEntry->setToolTip(QStringLiteral("Cancela Entrada (Retroceso)"));
    for (QPushButton* b : {Cancel.data(), CancelEntry.data()}) {
        b->setFont(chica);
        b->setStyleSheet(estiloBoton(kRojo));
    }
    connect(Decimal, &QPushButton::clicked, this, [this] { Decimal_Click(); });
    connect(Percent, &QPushButton::clicked, this, [this] { Percent_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(CancelEntry, &QPushButton::clicked, this, [this] { CancelEntry_Click(); });
}

void FrmCalc1Form::Form_Load()
{
    // Only before the subwindow is first shown: the frame size is the client size plus whatever
    // the borders add, so the client area is exactly the design size. Cancel_Click calls this
    // again once visible, and then only the move and the reset run.
    if (QMdiSubWindow* marco = subWindow(); marco && !marco->isVisible()) {
        // Inside the main window: a fixed frame without minimise or maximise
        // box, around a client area of the keypad's size.
        marco->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        const QSize bordes = marco->size() - window()->size();
        marco->setFixedSize(platform::twSize(6435, 3150) + bordes);
    }
    Move(0, 0);
    iniciar();
}

void FrmCalc1Form::iniciar()
{
    HayDecimal = false;
    CantOperandos = 0;
    UltimaEntrada = Entrada::Ninguna;
    // A blank pending operator matches no branch in calcular, which then keeps the first operand
    // as the result.
    OperacionPendiente = QStringLiteral(" ");
    mostrar(ceroYSeparador());
}

QString FrmCalc1Form::lectura() const { return leer(); }

QStringList FrmCalc1Form::cinta() const
{
    QStringList lineas;
    if (lstReadout)
        for (int i = 0; i < lstReadout->count(); ++i)
            lineas << lstReadout->item(i)->text();
    return lineas;
}

QString FrmCalc1Form::leer() const { return Readout ? Readout->text() : QString(); }

void FrmCalc1Form::mostrar(const QString& texto) { Readout->setText(texto); }

void FrmCalc1Form::agregarLinea(const QString& linea) { lstReadout->addItem(linea); }

void FrmCalc1Form::Number_Click(int digito)
{
    const QChar sep = separador();
    // A new number replaces the display with just the separator; the digits typed are then placed
    // before it.
    if (UltimaEntrada != Entrada::Numero) {
        mostrar(QString(sep));
        HayDecimal = false;
    }
    if (HayDecimal) {
        mostrar(leer() + QString::number(digito));
    } else {
        // Whole digits go in before the separator, which stays last.
        const QString actual = leer();
        const qsizetype p = actual.indexOf(sep);
        // Without a typed separator the trailing one is kept last: "," becomes "7,", then "78,";
        // after Decimal_Click, digits are appended, so "78," becomes "78,5".
        mostrar((p < 0 ? actual : actual.left(p)) + QString::number(digito) + sep);
    }
    // After a minus that opens a negative number, only the first digit gets the sign, since
    // UltimaEntrada then becomes Numero.
    if (UltimaEntrada == Entrada::Menos)
        mostrar(QStringLiteral("-") + leer());
    UltimaEntrada = Entrada::Numero;
}

void FrmCalc1Form::Decimal_Click()
{
    // When a number is already being typed the display stays as it is, so a second press adds no
    // second separator.
    if (UltimaEntrada == Entrada::Menos)
        mostrar(QStringLiteral("-") + ceroYSeparador());
    else if (UltimaEntrada != Entrada::Numero)
        mostrar(ceroYSeparador());
    HayDecimal = true;
    UltimaEntrada = Entrada::Numero;
}

void FrmCalc1Form::CancelEntry_Click()
{
    mostrar(ceroYSeparador());
    HayDecimal = false;
    // Borrada is not Numero: an operator pressed next does not count the zero as an operand, and
    // the next digit starts a fresh number.
    UltimaEntrada = Entrada::Borrada;
}

void FrmCalc1Form::Cancel_Click()
{
    mostrar(ceroYSeparador());
    lstReadout->clear();
    // Both operands go back to numeric 0; Form_Load then resets the counters, the flags and the
    // pending operator.
    Operando1 = Operando{true, 0, QString()};
    Operando2 = Operando{true, 0, QString()};
    Form_Load();
}

void FrmCalc1Form::Percent_Click()
{
    // Percent divides the display by 100 and makes "%" pending: for 200 + 50 % =, the display
    // becomes "0,5" and "=" computes 0.5 × 200 = 100, replacing the "+".
    mostrar(textoDe(valorDe(leer()) / 100));
    UltimaEntrada = Entrada::Operador;
    OperacionPendiente = QStringLiteral("%");
    HayDecimal = true;
    ++CantOperandos;
}

void FrmCalc1Form::Operator_Click(int indice)
{
    static const char* const operadores[] = {"/", "+", "X", "-", "="};
    if (indice < 0 || indice > 4)
        return;
    const QString op = QLatin1String(operadores[indice]);
    // The display as it stands at this press becomes the second operand if calcular runs.
    LecturaPrevia = leer();
    if (UltimaEntrada == Entrada::Numero)
        ++CantOperandos;
    switch (CantOperandos) {
    case 0:
        // With no operand counted yet, "-" starts a negative number: the display becomes "-0," and
        // the next digit keeps the sign.
        if (op == QLatin1String("-") && UltimaEntrada != Entrada::Menos) {
            mostrar(QStringLiteral("-") + leer());
            UltimaEntrada = Entrada::Menos;
            agregarLinea(leer());
        }
        break;
    case 1:
        Operando1 = Operando{false, 0, leer()};
        // A "-" pressed right after another operator starts a negative second operand ("5 + -");
        // after "=", it subtracts from the result instead.
        if (op == QLatin1String("-") && UltimaEntrada != Entrada::Numero && OperacionPendiente != QLatin1String("=")) {
            mostrar(QStringLiteral("-"));
            UltimaEntrada = Entrada::Menos;
        }
        agregarLinea(QStringLiteral("= ") + leer());
        break;
    case 2: calcular(op); break;
    default: break;
    }
    // While a negative number is being started, the pending operator is left unchanged.
    if (UltimaEntrada != Entrada::Menos) {
        UltimaEntrada = Entrada::Operador;
        OperacionPendiente = op;
        if (op == QLatin1String("="))
            agregarLinea(QStringLiteral("= ") + Operando1.mostrado());
    }
    lstReadout->setCurrentRow(lstReadout->count() - 1);
    lstReadout->scrollToBottom();
}

void FrmCalc1Form::calcular(const QString& operador)
{
    Q_UNUSED(operador);
    // The operator applied is the one pending from the previous press, not the one just pressed:
    // in 12 + 3 =, the "=" press computes 12 + 3 = 15 and logs "+ 3,".
    Operando2 = Operando{false, 0, LecturaPrevia};
    const double a = Operando1.valor();
    const double b = Operando2.valor();
    const QString pendiente = OperacionPendiente;
    double resultado = a;
    QString linea;
    if (pendiente == QLatin1String("+")) {
        resultado = a + b;
        linea = QStringLiteral("+ ");
    } else if (pendiente == QLatin1String("-")) {
        resultado = a - b;
        linea = QStringLiteral("- ");
    } else if (pendiente == QLatin1String("X")) {
        resultado = a * b;
        linea = QStringLiteral("* ");
    } else if (pendiente == QLatin1String("/")) {
        linea = QStringLiteral("/ ");
        if (b == 0) {
            platform::MsgBox(QStringLiteral("No se puede dividir entre cero"), 48, QStringLiteral("Calculadora"));
            agregarLinea(QStringLiteral("Err ") + linea + Operando2.mostrado());
            mostrar(Operando1.mostrado());
            CantOperandos = 1;
            return;
        }
        resultado = a / b;
    } else if (pendiente == QLatin1String("=")) {
        // A number typed after "=" replaces the result: after "= 15", typing 7 and "+" makes 7 the
        // running value.
        resultado = b;
        linea = QStringLiteral("= ");
    } else if (pendiente == QLatin1String("%")) {
        resultado = b * a;
        linea = QStringLiteral("% ");
    }
    // For example 1E308 X 10 gives infinity; then, as with division by zero, the operand count
    // drops to 1, so the next number pairs with the kept result.
    if (!std::isfinite(resultado)) {
        // Beyond what a double holds: refused like a division by zero, the
        // running result kept.
        platform::MsgBox(QStringLiteral("El resultado excede la capacidad de la calculadora"), 48,
                         QStringLiteral("Calculadora"));
        agregarLinea(QStringLiteral("Err ") + linea + Operando2.mostrado());
        mostrar(Operando1.mostrado());
        CantOperandos = 1;
        return;
    }
    // The result is kept as a number, so it is shown through textoDe and counts as the single
    // operand for the next step.
    Operando1 = Operando{true, resultado, QString()};
    agregarLinea(linea + Operando2.mostrado());
    mostrar(Operando1.mostrado());
    CantOperandos = 1;
}

void FrmCalc1Form::Form_KeyPress(int& keyAscii)
{
    // Both '.' and the locale's separator press the decimal key; Enter (13) is "=", Backspace (8)
    // clears the entry, Esc (27) clears all.
    const QChar c(keyAscii);
    bool propia = true;
    if (c.isDigit())
        Number_Click(c.digitValue());
    else if (c == QLatin1Char('.') || c == separador())
        Decimal_Click();
    else if (c == QLatin1Char('/'))
        Operator_Click(0);
    else if (c == QLatin1Char('+'))
        Operator_Click(1);
    else if (c == QLatin1Char('*'))
        Operator_Click(2);
    else if (c == QLatin1Char('-'))
        Operator_Click(3);
    else if (keyAscii == 13)
        Operator_Click(4);
    else if (c == QLatin1Char('%'))
        Percent_Click();
    else if (keyAscii == 8)
        CancelEntry_Click();
    else if (keyAscii == 27)
        Cancel_Click();
    else
        propia = false;
    // Keys the calculator handles are cleared to 0 in keyAscii; other keys are left unchanged.
    if (propia)
        keyAscii = 0;
    // Whatever was typed, "=" takes the focus, so Enter never presses
    // the last button clicked.
    if (Operator.size() > 4 && Operator[4])
        Operator[4]->setFocus();
}
