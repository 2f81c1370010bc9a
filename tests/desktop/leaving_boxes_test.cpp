// A date or an hour that does not exist, left by every way a person leaves
// a box, in each editor's date box and in the planner's hour box, under a
// real X server with the real message boxes. Leaving refuses it once and
// keeps the focus in the box; giving the edit up (Cancelar, the window's
// close box) refuses nothing; nothing is stored, and the program goes on.
#include "desktop_fixture.h"

#include "platform/widgets/datepicker.h"

#include <QCheckBox>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

namespace {

struct Editor {
    const char* modulo;
    const char* caja;
    const char* otra;  // another box of the editor
    const char* marca; // a text box that marks the record being added
    const char* tabla; // where a record with the mark would be stored
    const char* campo;
    bool categoria = false; // stored in the category's database
};

const Editor kEditores[] = {
    {"Contactos", "CmbCumple", "TxtNombre", "TxtApellido", "DContactos", "AGE_APELLIDO", true},
    {"Planificador", "CmbFecha", "TxtTelefono", "TxteMail", "DActividad", "ACT_EMAIL"},
    {"Planificador", "CmbHora", "TxtTelefono", "TxteMail", "DActividad", "ACT_EMAIL"},
    {"Aniversarios", "CmbFecha", "TxtTelefono", "TxtAniv", "DAniversario", "ANI_MOTIVO"},
    {"Administracion", "CmbFecVto", "TxtImpoaPagar", "TxtNroDoc", "DAdmin", "DADM_DOCUM"},
    {"Catalogador", "CmbFecEdi", "TxtISBN", "TxtTitulo", "DMaterial", "DMAT_TITULO"},
};

void PrintTo(const Editor& e, std::ostream* os) { *os << e.modulo << " " << e.caja; }

class Salir : public DesktopFixture, public ::testing::WithParamInterface<Editor> {
protected:
    static QWidget* entrada(QWidget* caja)
    {
        auto* fecha = qobject_cast<platform::DatePicker*>(caja);
        return fecha ? fecha->editor() : caja;
    }
    bool esHora() const { return qstrcmp(GetParam().caja, "CmbHora") == 0; }
    QString rechazo() const
    {
        return esHora() ? QStringLiteral(" no es una Hora valida") : QStringLiteral(" no es una Fecha valida");
    }
    QString guardado(const QString& marca) const
    {
        const Editor& e = GetParam();
        const QString consulta = QStringLiteral("SELECT * FROM %1 WHERE %2 LIKE '%3*'")
                                     .arg(QLatin1String(e.tabla), QLatin1String(e.campo), marca);
        return e.categoria ? valorCategoria(consulta, QLatin1String(e.campo))
                           : valorPrincipal(consulta, QLatin1String(e.campo));
    }
    // A record begun with F2, marked, and the box holding what it refuses;
    // the box typed into.
    QWidget* comenzar(platform::Form& f, const QString& marca)
    {
        const Editor& e = GetParam();
        teclas(QStringLiteral("{F2}"));
        clic(ctl(f, QLatin1String(e.marca)));
        teclas(marca);
        if (auto* fecha = ctl<platform::DatePicker>(f, QLatin1String(e.caja)); fecha && fecha->checkWidget()
            && fecha->checkWidget()->isVisible())
            clic(fecha->checkWidget());
        QWidget* caja = entrada(ctl(f, QLatin1String(e.caja)));
        clic(caja);
        teclas(esHora() ? QStringLiteral("{End}{Shift+Home}2460") : QStringLiteral("{Home}{Shift+End}31/02/2026"));
        return caja;
    }
};

// How a person leaves the box, and how many refusals that brings.
struct Manera {
    const char* nombre;
    std::function<void(Salir&, platform::Form&, QWidget* caja)> salir;
    int rechazos;
};

} // namespace

TEST_P(Salir, ARefusedTextIsRefusedOnceByEveryWayOfLeavingAndNothingIsStored)
{
    const Editor& e = GetParam();
    platform::Form& f = abrirModulo(QLatin1String(e.modulo));
    const auto otra = [&](platform::Form& g) { return entrada(ctl(g, QLatin1String(e.otra))); };
    const Manera maneras[] = {
        {"Tab", [](Salir&, platform::Form&, QWidget*) { teclas(QStringLiteral("{Tab}")); }, 1},
        {"Enter", [](Salir&, platform::Form&, QWidget*) { teclas(QStringLiteral("{Return}")); }, 1},
        {"a click on another box", [&](Salir&, platform::Form& g, QWidget*) { clic(otra(g)); }, 1},
        {"a click on Aceptar", [](Salir&, platform::Form& g, QWidget*) { clic(ctl(g, QStringLiteral("CmdOK"))); }, 1},
        {"a right press on another box",
         [&](Salir&, platform::Form& g, QWidget*) {
             clic(otra(g), Qt::RightButton);
             EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the other box's menu opened";
         },
         1},
        {"the focus moved by the program",
         [&](Salir&, platform::Form& g, QWidget*) {
             esperar([&] { return esLaActiva(g); });
             otra(g)->setFocus();
             calma();
         },
         1},
    };
    int n = 0;
    for (const Manera& m : maneras) {
        SCOPED_TRACE(m.nombre);
        const QString marca = QStringLiteral("SALIR%1").arg(n++);
        QWidget* caja = comenzar(f, marca);
        EXPECT_EQ(textoDe(caja), esHora() ? QStringLiteral("2460") : QStringLiteral("31/02/2026"));
        EXPECT_EQ(foco(), caja);
        const qsizetype antes = cajasCon(rechazo());
        m.salir(*this, f, caja);
        esperar([&] { return cajasCon(rechazo()) >= antes + m.rechazos; }, 3000);
        EXPECT_EQ(cajasCon(rechazo()), antes + m.rechazos) << cajas().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(esperar([&] { return foco() == caja; }, 2000))
            << "the focus is in " << (foco() ? std::string(foco()->metaObject()->className()) + " " + foco()->objectName().toStdString() : "nothing");
        // Given up, nothing is refused again and nothing is stored.
        clic(ctl(f, QStringLiteral("CmdCancel")));
        EXPECT_EQ(cajasCon(rechazo()), antes + m.rechazos) << cajas().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(guardado(marca), QStringLiteral("<none>"));
    }
}

TEST_P(Salir, GivingTheEditUpRefusesNothing)
{
    const Editor& e = GetParam();
    platform::Form* f = &abrirModulo(QLatin1String(e.modulo));
    // Cancelar pressed with the right button first: that gives nothing up.
    QWidget* caja = comenzar(*f, QStringLiteral("DEJAR1"));
    auto* cancelar = ctl<QPushButton>(*f, QStringLiteral("CmdCancel"));
    clic(cancelar, Qt::RightButton);
    // It leaves the box like any other press: the text is refused.
    esperar([&] { return cajasCon(rechazo()) >= 1; }, 3000);
    const qsizetype antes = cajasCon(rechazo());
    EXPECT_EQ(antes, 1);
    EXPECT_TRUE(esperar([&] { return foco() == caja; }, 2000));
    clic(cancelar);
    EXPECT_EQ(cajasCon(rechazo()), antes) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(guardado(QStringLiteral("DEJAR1")), QStringLiteral("<none>"));
    // The window's close box, the record given up once the person says so.
    comenzar(*f, QStringLiteral("DEJAR2"));
    responder({QStringLiteral("{s}")});
    clicEn(f->subWindow()->mapToGlobal(cajaDeCierre(f->subWindow()).center()));
    EXPECT_TRUE(esperar([&] { return !f->IsLoaded() || !f->windowIfLoaded()->isVisible(); }, 3000));
    EXPECT_EQ(cajasCon(QStringLiteral("| Registros sin grabar.....")), 1) << cajas().join(QLatin1Char('\n')).toStdString();
    // A click anywhere afterwards judges nothing either.
    clicEn(QPoint(700, 450));
    EXPECT_EQ(cajasCon(rechazo()), antes) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(guardado(QStringLiteral("DEJAR2")), QStringLiteral("<none>"));
}

INSTANTIATE_TEST_SUITE_P(Editores, Salir, ::testing::ValuesIn(kEditores),
                         [](const ::testing::TestParamInfo<Editor>& i) {
                             return std::string(i.param.modulo) + "_" + i.param.caja;
                         });
