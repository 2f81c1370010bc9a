// A command that stores or computes from a form's boxes reads what they
// show: a date, hour or amount whose text is wrong or half typed is refused
// once, naming the box and its text, with the focus back in it, whichever
// way the command was pressed (a click, Enter, its access key); nothing is
// stored or computed meanwhile. Tab leaves a date box as it leaves any other
// box, and an Alt+letter never types its letter.
#include "desktop_fixture.h"

#include "platform/forms/call_by_name.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/datepicker.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

QWidget* entrada(QWidget* caja)
{
    auto* fecha = qobject_cast<platform::DatePicker*>(caja);
    return fecha ? fecha->editor() : caja;
}

// How a person presses the form's OK or Aceptar: keys, or (none) a click.
struct Pulsacion {
    const char* nombre;
    const char* guion;
};

const Pulsacion kClic{"a click on the button", nullptr};

// A box holding what its form must refuse.
struct Mala {
    const char* caja;
    const char* guion;  // the keys that type it over what the box shows
    const char* texto;  // what the box then shows, named by the refusal
    const char* motivo; // the box's own refusal
};

const char kFecha[] = " no es una Fecha valida";
const char kHora[] = " no es una Hora valida";

class Juzgar : public DesktopFixture {
protected:
    QString mostrar() const { return cajas().join(QLatin1Char('\n')); }
    static QString nombre(const Mala& m)
    {
        // An hour is named as its box shows it once left (25:99:00).
        return QStringLiteral("ERROR: ") + QLatin1String(m.texto);
    }
    // A click into a box, and the keys only once it has the focus.
    static void entrar(QWidget* caja)
    {
        clic(caja);
        esperar([&] { return foco() == caja; }, 2000);
    }
    static void pulsar(const Pulsacion& p, platform::Form& f)
    {
        if (p.guion)
            teclas(QLatin1String(p.guion));
        else
            clic(ctl(f, QStringLiteral("CmdOK")));
    }

    // The refusal of the box and nothing else, the focus back in it.
    void rechazada(QWidget* caja, const Mala& m, qsizetype antes, qsizetype nombrada)
    {
        esperar([&] { return cajasCon(QLatin1String(m.motivo)) > antes; }, 3000);
        calma();
        EXPECT_EQ(cajasCon(QLatin1String(m.motivo)), antes + 1) << mostrar().toStdString();
        EXPECT_EQ(cajasCon(nombre(m)), nombrada + 1) << mostrar().toStdString();
        EXPECT_EQ(cajasCon(QStringLiteral("Inconsistencias")), 0) << mostrar().toStdString();
        EXPECT_EQ(cajasCon(QStringLiteral("conflictos")), 0) << mostrar().toStdString();
        EXPECT_EQ(cajasCon(QStringLiteral("ERROR GENERAL")), 0) << mostrar().toStdString();
        EXPECT_TRUE(esperar([&] { return foco() == entrada(caja); }, 2000))
            << "the focus is in " << (foco() ? foco()->objectName().toStdString() : std::string("nothing"));
    }
};

} // namespace

// The planner's new activity: a description, an hour, a mark in its e-mail
// box, then one box holding what no save may read.
TEST_F(Juzgar, ThePlannersOkReadsWhatEachBoxShows)
{
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    const Pulsacion pulsaciones[] = {{"Alt+O", "{Alt+O}"}, {"Enter", "{Return}"}, kClic};
    const Mala malas[] = {
        {"CmbFecha", "{Home}{Shift+End}31/02/2026", "31/02/2026", kFecha},
        {"CmbFechaH", "{Home}{Shift+End}31022027", "31/02/2027", kFecha},
        {"CmbFechaD", "{Home}{Shift+End}31022027", "31/02/2027", kFecha},
        {"CmbFechaH", "{Home}{Shift+End}16/12/202", "16/12/202", kFecha},
        {"CmbHora", "{End}{Shift+Home}25:99", "25:99", kHora},
    };
    int n = 0;
    for (const Mala& m : malas)
        for (const Pulsacion& p : pulsaciones) {
            SCOPED_TRACE(std::string(m.caja) + " " + m.texto + " by " + p.nombre);
            const QString marca = QStringLiteral("JUZGAR%1").arg(n++);
            teclas(QStringLiteral("{F2}"));
            entrar(ctl(f, QStringLiteral("TxtActiv")));
            teclas(QStringLiteral("Reunion"));
            entrar(ctl(f, QStringLiteral("TxteMail")));
            teclas(QStringLiteral("{End}{Shift+Home}") + marca);
            entrar(entrada(ctl(f, QStringLiteral("CmbHora"))));
            teclas(QStringLiteral("{End}{Shift+Home}1845"));
            QWidget* caja = ctl(f, QLatin1String(m.caja));
            entrar(entrada(caja));
            teclas(QLatin1String(m.guion));
            ASSERT_EQ(textoDe(entrada(caja)).toStdString(), m.texto);
            const qsizetype antes = cajasCon(QLatin1String(m.motivo));
            const qsizetype nombrada = cajasCon(nombre(m));
            pulsar(p, f);
            rechazada(caja, m, antes, nombrada);
            EXPECT_EQ(valoresPrincipal(QStringLiteral("SELECT * FROM DActividad WHERE ACT_EMAIL = '%1'").arg(marca),
                                       QStringLiteral("ACT_FECHA"))
                          .join(QLatin1Char(' '))
                          .toStdString(),
                      "");
            clic(ctl(f, QStringLiteral("CmdCancel")));
            calma();
        }
}

// The summaries compute nothing from a date they would refuse.
TEST_F(Juzgar, TheSummariesAceptarReadsWhatEachDateShows)
{
    platform::Form& adm = abrirModulo(QStringLiteral("Administracion"));
    const struct {
        const char* forma;
        const char* metodo;
    } resumenes[] = {{"FrmAdmXEmp", "VerSeleccion"}, {"FrmAdmCIG", "VerIngresosEgresos"}};
    const Pulsacion pulsaciones[] = {{"Alt+A", "{Alt+A}"}, {"Enter", "{Return}"}, kClic};
    const Mala malas[] = {
        {"CmbFDesde", "{Home}{Shift+End}31/02/2026", "31/02/2026", kFecha},
        {"CmbFHasta", "{Home}{Shift+End}16/12/202", "16/12/202", kFecha},
    };
    for (const auto& r : resumenes) {
        platform::callByName(&adm, r.metodo, QString());
        platform::Form* f = platform::Forms.byName(QLatin1String(r.forma));
        ASSERT_NE(f, nullptr) << r.forma;
        ASSERT_TRUE(esperar([&] { return esLaActiva(*f); }))
            << r.forma << " loaded " << f->IsLoaded() << " active "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
        auto* total = ctl<QLineEdit>(*f, QStringLiteral("TxtTotMov"));
        for (const Mala& m : malas)
            for (const Pulsacion& p : pulsaciones) {
                SCOPED_TRACE(std::string(r.forma) + " " + m.caja + " by " + p.nombre);
                total->setText(QStringLiteral("sin calcular"));
                QWidget* caja = ctl(*f, QLatin1String(m.caja));
                entrar(entrada(caja));
                teclas(QLatin1String(m.guion));
                ASSERT_EQ(textoDe(entrada(caja)).toStdString(), m.texto);
                const qsizetype antes = cajasCon(QLatin1String(m.motivo));
                const qsizetype nombrada = cajasCon(nombre(m));
                pulsar(p, *f);
                rechazada(caja, m, antes, nombrada);
                EXPECT_EQ(total->text().toStdString(), "sin calcular") << "computed from a refused date";
                // Back to a whole date before the next case.
                teclas(QStringLiteral("{Home}{Shift+End}01/01/2026{Tab}"));
                calma();
            }
        f->Unload();
        calma();
    }
}

// The catalogue's quantity is a whole number; anything else is refused
// naming the box, not failed in the write.
TEST_F(Juzgar, TheCataloguesQuantityIsRefusedNamingTheBox)
{
    platform::Form& f = abrirModulo(QStringLiteral("Catalogador"));
    const Pulsacion pulsaciones[] = {{"Enter", "{Return}"}, kClic};
    int n = 0;
    for (const Pulsacion& p : pulsaciones) {
        SCOPED_TRACE(p.nombre);
        const QString marca = QStringLiteral("CANTIDAD%1").arg(n++);
        teclas(QStringLiteral("{F2}"));
        clic(ctl(f, QStringLiteral("TxtTitulo")));
        teclas(QStringLiteral("{End}{Shift+Home}") + marca);
        QWidget* caja = ctl(f, QStringLiteral("TxtCantDisp"));
        clic(caja);
        teclas(QStringLiteral("{End}{Shift+Home}5abc"));
        const qsizetype antes = cajasCon(QStringLiteral("5abc"));
        pulsar(p, f);
        esperar([&] { return cajasCon(QStringLiteral("5abc")) > antes; }, 3000);
        calma();
        EXPECT_EQ(cajasCon(QStringLiteral("La Cantidad disponible")), n) << mostrar().toStdString();
        EXPECT_EQ(cajasCon(QStringLiteral("5abc")), antes + 1) << mostrar().toStdString();
        EXPECT_EQ(cajasCon(QStringLiteral("ERROR GENERAL")), 0) << mostrar().toStdString();
        EXPECT_TRUE(esperar([&] { return foco() == caja; }, 2000));
        EXPECT_EQ(valorPrincipal(QStringLiteral("SELECT * FROM DMaterial WHERE DMAT_TITULO = '%1'").arg(marca),
                                 QStringLiteral("DMAT_TITULO")),
                  QStringLiteral("<none>"));
        clic(ctl(f, QStringLiteral("CmdCancel")));
        calma();
    }
}

// Tab leaves a date box from any part: a whole date is taken, anything
// else refused with the focus kept; the next keys never go into the year.
TEST_F(Juzgar, TabAlwaysLeavesADateBox)
{
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    teclas(QStringLiteral("{F2}"));
    auto* fecha = ctl<platform::DatePicker>(f, QStringLiteral("CmbFecha"));
    QWidget* hora = entrada(ctl(f, QStringLiteral("CmbHora")));
    // A day typed over the day part, the rest kept: a whole date.
    clic(fecha->editor());
    teclas(QStringLiteral("{Home}{Shift+End}27/12/2026{Home}28{Tab}"));
    EXPECT_TRUE(esperar([&] { return foco() != fecha->editor(); }, 2000)) << "Tab stayed in the date box";
    EXPECT_EQ(fecha->date(), QDate(2026, 12, 28));
    EXPECT_EQ(cajasCon(QLatin1String(kFecha)), 0) << mostrar().toStdString();
    // A half-typed date is refused, and what follows stays out of its year.
    clic(fecha->editor());
    teclas(QStringLiteral("{Home}{Shift+End}27/12{Tab}"));
    esperar([&] { return cajasCon(QLatin1String(kFecha)) > 0; }, 3000);
    calma();
    EXPECT_EQ(cajasCon(QLatin1String(kFecha)), 1) << mostrar().toStdString();
    EXPECT_TRUE(esperar([&] { return foco() == fecha->editor(); }, 2000));
    EXPECT_FALSE(fecha->date().isValid()) << "a half-typed date answers " << fecha->date().toString().toStdString();
    teclas(QStringLiteral("{Home}{Shift+End}27/12/2026{Tab}"));
    EXPECT_TRUE(esperar([&] { return foco() != fecha->editor(); }, 2000));
    clic(hora);
    teclas(QStringLiteral("{End}{Shift+Home}18:45"));
    EXPECT_EQ(textoDe(fecha->editor()).toStdString(), "27/12/2026");
    EXPECT_EQ(textoDe(hora).toStdString(), "18:45");
    clic(ctl(f, QStringLiteral("CmdCancel")));
}

// An Alt+letter that no command takes types nothing into a box.
TEST_F(Juzgar, AnAltLetterNeverTypesItsLetter)
{
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    teclas(QStringLiteral("{F2}"));
    const struct {
        const char* caja;
        const char* texto;
    } cajasDeTexto[] = {{"CmbHora", "18:4"}, {"TxteMail", "correo"}, {"TxtTelefono", "4455"}};
    for (const auto& c : cajasDeTexto) {
        SCOPED_TRACE(c.caja);
        QWidget* caja = entrada(ctl(f, QLatin1String(c.caja)));
        clic(caja);
        teclas(QStringLiteral("{End}{Shift+Home}") + QLatin1String(c.texto) + QStringLiteral("{Alt+J}{Alt+K}"));
        calma();
        EXPECT_EQ(textoDe(caja).toStdString(), c.texto);
    }
    // With OK switched off, its own access key types nothing either.
    auto* ok = ctl<QPushButton>(f, QStringLiteral("CmdOK"));
    QWidget* hora = entrada(ctl(f, QStringLiteral("CmbHora")));
    clic(hora);
    teclas(QStringLiteral("{End}{Shift+Home}18:4"));
    ok->setEnabled(false);
    teclas(QStringLiteral("{Alt+O}"));
    calma();
    EXPECT_EQ(textoDe(hora).toStdString(), "18:4");
    ok->setEnabled(true);
    clic(ctl(f, QStringLiteral("CmdCancel")));
}
