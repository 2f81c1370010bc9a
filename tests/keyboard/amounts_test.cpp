// Amounts typed into a new movement with the keys, under a decimal point and
// a decimal comma: what the boxes show once left, the difference beside
// them, and what the saved record holds; a text that is no amount is named
// with its box and the movement stays open to mend it.
#include "keyboard_fixture.h"

#include "platform/forms/controls.h"
#include "shared/globales.h"

#include <QLineEdit>
#include <QLocale>

namespace {

class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : previous_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

struct Tecleo {
    const char* aPagar;    // typed into "Imp.a Cancelar"
    const char* pagado;    // typed into "Imp,Cancelado"
    const char* mostrado;  // both boxes and the difference once left, "a | p | d"
    const char* guardado;  // DADM_IMPAPAG | DADM_IMPPAGADO | DADM_MARCA, in the locale's notation
};

class Importes : public KeyboardFixture {
protected:
    QString texto(platform::Form& f, const char* nombre)
    {
        auto* caja = platform::control<QLineEdit>(f, QLatin1String(nombre));
        return caja ? caja->text() : QStringLiteral("<no box>");
    }
    // A new movement for the document, both amounts typed over what the
    // boxes hold, each box left with Tab.
    void teclear(platform::Form& f, const QString& documento, const Tecleo& t)
    {
        teclas(QStringLiteral("{F2}"));
        ASSERT_EQ(GL_ModoEdicion, 1);
        enfocar(platform::control<QLineEdit>(f, QStringLiteral("TxtNroDoc")));
        teclas(documento);
        enfocar(platform::control<QLineEdit>(f, QStringLiteral("TxtImpoaPagar")));
        teclas(QStringLiteral("{Home}{Shift+End}") + QString::fromUtf8(t.aPagar) + QStringLiteral("{Tab}"));
        enfocar(platform::control<QLineEdit>(f, QStringLiteral("TxtImpoCanc")));
        teclas(QStringLiteral("{Home}{Shift+End}") + QString::fromUtf8(t.pagado) + QStringLiteral("{Tab}"));
    }
    QString mostrado(platform::Form& f)
    {
        return texto(f, "TxtImpoaPagar") + " | " + texto(f, "TxtImpoCanc") + " | " + texto(f, "TxtSaldo");
    }
    QString guardado(const QString& documento)
    {
        const QString consulta = QStringLiteral("SELECT * FROM DAdmin WHERE DADM_DOCUM = '%1'").arg(documento);
        return valorPrincipal(consulta, "DADM_IMPAPAG") + " | " + valorPrincipal(consulta, "DADM_IMPPAGADO") + " | "
            + valorPrincipal(consulta, "DADM_MARCA");
    }
    void comprobar(const QLocale& locale, std::initializer_list<Tecleo> casos)
    {
        LocaleScope scope(locale);
        platform::Form& f = abrirModulo(QStringLiteral("Administracion"));
        int n = 0;
        for (const Tecleo& t : casos) {
            const QString documento = QStringLiteral("IMP-%1").arg(++n);
            SCOPED_TRACE(std::string(t.aPagar) + " / " + t.pagado);
            teclear(f, documento, t);
            EXPECT_EQ(mostrado(f), QString::fromUtf8(t.mostrado));
            teclas(QStringLiteral("{Return}"));
            EXPECT_EQ(GL_ModoEdicion, 0) << cajas().join('\n').toStdString();
            EXPECT_EQ(guardado(documento), QString::fromUtf8(t.guardado));
        }
        EXPECT_TRUE(cajas().isEmpty()) << cajas().join('\n').toStdString();
    }
};

// Whatever the system's separator, a comma and a point are read alike, and
// the boxes show the amount back in the system's notation.
TEST_F(Importes, BothNotationsUnderADecimalPoint)
{
    comprobar(QLocale(QLocale::English, QLocale::UnitedStates),
              {
                  {"1234,56", "100.5", "1234.56$ | 100.50$ | -1134.06$", "1234.56 | 100.5 | CP"},
                  {"1.234,56", "1,234.56", "1234.56$ | 1234.56$ | 0.00$", "1234.56 | 1234.56 | CT"},
                  {"12,5$", "$ 20", "12.50$ | 20.00$ | 7.50$", "12.5 | 20 | CE"},
                  {"1.234", "0", "1.23$ | 0.00$ | -1.23$", "1.23 | 0 | NC"}, // kept to the cent
                  {"1.234.567", ",5", "1234567.00$ | 0.50$ | -1234566.50$", "1234567 | 0.5 | CP"},
                  // The system's thousands separator, alone before three digits.
                  {"1,500", "12,500", "1500.00$ | 12500.00$ | 11000.00$", "1500 | 12500 | CE"},
              });
}

TEST_F(Importes, BothNotationsUnderADecimalComma)
{
    comprobar(QLocale(QLocale::Spanish, QLocale::Spain),
              {
                  {"1234,56", "100.5", "1234,56$ | 100,50$ | -1134,06$", "1234,56 | 100,5 | CP"},
                  {"1.234,56", "1,234.56", "1234,56$ | 1234,56$ | 0,00$", "1234,56 | 1234,56 | CT"},
                  {"12.5", "0,5", "12,50$ | 0,50$ | -12,00$", "12,5 | 0,5 | CP"},
                  // Fifteen hundred as a Spanish-speaking user writes it; the
                  // comma, the system's decimal mark, stays decimal.
                  {"1.500", "12.500", "1500,00$ | 12500,00$ | 11000,00$", "1500 | 12500 | CE"},
                  {"1.234", "1,234", "1234,00$ | 1,23$ | -1232,77$", "1234 | 1,23 | CP"},
              });
}

TEST_F(Importes, ATextThatIsNoAmountIsNamedWithItsBoxAndTheMovementStaysOpen)
{
    LocaleScope scope(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::Form& f = abrirModulo(QStringLiteral("Administracion"));
    struct Malo {
        const char* aPagar;
        const char* pagado;
        const char* caja; // the box named and given the focus
        const char* mensaje;
    };
    const Malo malos[] = {
        {"12 50", "0", "TxtImpoaPagar", "ERROR: El Imp.a Cancelar no es un importe: 12 50"},
        {"100", "1,2,3", "TxtImpoCanc", "ERROR: El Imp,Cancelado no es un importe: 1,2,3"},
        {"1.234.56", "0", "TxtImpoaPagar", "ERROR: El Imp.a Cancelar no es un importe: 1.234.56"},
        {"cien", "0", "TxtImpoaPagar", "ERROR: El Imp.a Cancelar no es un importe: cien"},
    };
    int n = 0;
    for (const Malo& m : malos) {
        SCOPED_TRACE(m.aPagar);
        const QString documento = QStringLiteral("MALO-%1").arg(++n);
        const QString consulta = QStringLiteral("SELECT * FROM DAdmin WHERE DADM_DOCUM = '%1'").arg(documento);
        teclear(f, documento, {m.aPagar, m.pagado, "", ""});
        // Left as typed, with no difference to show for it.
        EXPECT_EQ(texto(f, "TxtSaldo"), "");
        fakes.dialogs.answer(1);
        teclas(QStringLiteral("{Return}"));
        ASSERT_FALSE(cajas().isEmpty());
        EXPECT_EQ(cajas().last(),
                  QString::fromUtf8(m.mensaje)
                      + "\r\nEscriba el importe con coma o punto decimal, por ejemplo 1234,56 o 1234.56. | Error de Datos..");
        EXPECT_EQ(foco(), platform::control<QLineEdit>(f, QLatin1String(m.caja)));
        EXPECT_EQ(GL_ModoEdicion, 1) << "the refused save left the addition half closed";
        EXPECT_EQ(valorPrincipal(consulta, "DADM_DOCUM"), "<none>");
        // Mended in place, the same movement saves.
        teclas(QStringLiteral("{Home}{Shift+End}75{Tab}{Return}"));
        EXPECT_EQ(GL_ModoEdicion, 0) << cajas().join('\n').toStdString();
        EXPECT_EQ(valorPrincipal(consulta, "DADM_DOCUM"), documento);
    }
    EXPECT_EQ(cajas().size(), 4);
}

} // namespace
