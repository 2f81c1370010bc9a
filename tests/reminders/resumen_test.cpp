// Today's windows at the first activation of a module form, and the
// per-date tests the day summaries ask.
#include "anniversaries/FrmAdmAniv.h"
#include "anniversaries/anniversaries_wiring.h"
#include "lists_fixture.h"
#include "shared/ModOpen.h"

namespace {

// TearDown replaces whatever factory a test left registered under "FrmAdmAniv" with an empty one
// before the base teardown runs, so no later test builds that form through it.
class Resumen : public ListsTest {
protected:
    void TearDown() override
    {
        registerFormFactory(QStringLiteral("FrmAdmAniv"), {});
        ListsTest::TearDown();
    }
    // Calls a frame procedure by its name. If the call is refused, that is a non-fatal failure
    // tagged with the name, and the default QVariant comes back, whose toBool() is false, so the
    // case also fails on its expected value when that value is true.
    static QVariant pregunta(const char* nombre, const QVariantList& args)
    {
        QVariant hay;
        EXPECT_TRUE(callFrameProcedure(QLatin1String(nombre), args, &hay)) << nombre;
        return hay;
    }
};

// The same rows make every Hoy test false and the Dia test for today true. For due dates, the next
// day holds only a movement paid exactly (5 of 5) and one paid beyond it (6 of 5), and the Dia
// test answers false. The day after holds one paid in part (1 of 5), and it answers true.
// Anniversaries match on month and day in any year, and the one on the leap day does not move to
// the next day in a year without it.
TEST_F(Resumen, TodaysTestsLeaveOutWhatIsNotAnnouncedAndTheDatesTestsTakeIt)
{
    const QDate bisiesto(2024, 2, 29);
    insertar({hoy, QStringLiteral("09:00:00"), QStringLiteral("hecha"), true});
    aniversario({3, 15, 1990, QStringLiteral("oculto"), true});
    aniversario({2, 29, 1996, QStringLiteral("bisiesto")});
    movimiento({QStringLiteral("Sin aviso"), QStringLiteral("S"), hoy, pesos(5), 0, QStringLiteral("NC"), true});
    movimiento({QStringLiteral("Saldado"), QStringLiteral("S"), hoy.addDays(1), pesos(5), pesos(5),
                QStringLiteral("CT")});
    movimiento({QStringLiteral("Excedido"), QStringLiteral("S"), hoy.addDays(1), pesos(5), pesos(6),
                QStringLiteral("CE")});
    movimiento({QStringLiteral("Parcial"), QStringLiteral("S"), hoy.addDays(2), pesos(5), pesos(1),
                QStringLiteral("CP")});
    // The database name every procedure takes first; the Dia tests add the date as the second
    // argument.
    const QString base = QStringLiteral("DBTalven15");
    const struct {
        const char* prueba;
        QVariantList args;
        bool hay;
    } casos[] = {
        {"HayActividadesHoy", {base}, false},
        {"HayActividadesDia", {base, hoy}, true},
        {"HayAniversariosHoy", {base}, false},
        {"HayAniversariosDia", {base, hoy}, true},
        {"HayAniversariosDia", {base, bisiesto}, true},
        {"HayAniversariosDia", {base, QDate(2025, 3, 1)}, false},
        {"HayAniversariosDia", {base, QDate(1999, 3, 15)}, true}, // any year
        {"HayVencimientosHoy", {base}, false},
        {"HayVencimientosDia", {base, hoy}, true},
        {"HayVencimientosDia", {base, hoy.addDays(1)}, false},
        {"HayVencimientosDia", {base, hoy.addDays(2)}, true},
        {"HayActividadesDia", {QStringLiteral("NoExiste"), hoy}, false},
    };
    for (const auto& c : casos) {
        // The Hoy cases have one argument, so value(1) is an invalid QVariant and the trace shows
        // the name with an empty date.
        SCOPED_TRACE(std::string(c.prueba) + " " + c.args.value(1).toDate().toString().toStdString());
        EXPECT_EQ(pregunta(c.prueba, c.args).toBool(), c.hay);
    }
}

// The caller's connection and its DActividad recordset are open before the calls. Afterwards both
// must still be usable (one row still counted), and the shared GL_RsConsulta must not have been
// left set.
TEST_F(Resumen, TheTestsWorkOnAHandleOfTheirOwnAndLeaveTheCallersOpen)
{
    insertar({hoy, QStringLiteral("09:00:00")});
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    AbrirConsulta(GL_DBPrincipal, GL_RsDActividad, QStringLiteral("DActividad"));
    ASSERT_TRUE(GL_DBPrincipal.isSet());
    EXPECT_TRUE(HayActividadesDia(QStringLiteral("DBTalven15"), hoy));
    EXPECT_TRUE(HayActividadesHoy(QStringLiteral("DBTalven15")));
    EXPECT_FALSE(GL_RsConsulta.isSet());
    ASSERT_TRUE(GL_DBPrincipal.isSet());
    EXPECT_EQ(GL_RsDActividad.RecordCount(), 1); // still usable
    CerrarBase(GL_DBPrincipal);
}

// One activity and one due movement are today, and the only anniversary is on another day. With
// the flag set, the first activation loads the activities and due-dates windows in that order,
// skips the anniversaries one and clears the flag. The second activation after closing both loads
// nothing new, so the count stays at 2.
TEST_F(Resumen, TheFirstActivationShowsOnlyTheWindowsThatHaveRowsOncePerRun)
{
    registerAnniversariesProcedures();
    insertar({hoy, QStringLiteral("18:00:00"), QStringLiteral("reunión")});
    aniversario({5, 1, 1990, QStringLiteral("otro día")});
    movimiento({QStringLiteral("Agua"), QStringLiteral("S"), hoy, pesos(5), 0, QStringLiteral("NC")});
    // The loaded signals are recorded in the order the windows load. receptor is the context
    // object, so the connections end when it is destroyed.
    QStringList abiertas;
    for (platform::Form* v : {static_cast<platform::Form*>(&FrmVerActvsHoy()),
                              static_cast<platform::Form*>(&FrmVerAnivHoy()),
                              static_cast<platform::Form*>(&FrmVerVtosHoy())})
        QObject::connect(v, &platform::Form::loaded, &receptor, [&abiertas, v] { abiertas << v->Name(); });

    GL_MostrarAvisosHoy = true;
    AbrirModulo(QStringLiteral("Aniversarios"), nullptr);
    // Lets the queued work of the activation run before the windows and the flag are checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(FrmAdmAniv().IsLoaded());
    EXPECT_EQ(abiertas, QStringList({"FrmVerActvsHoy", "FrmVerVtosHoy"}));
    EXPECT_FALSE(GL_MostrarAvisosHoy);
    EXPECT_EQ(FrmVerActvsHoy().FlxGrd0->TextMatrix(1, 2), "18:00:00");

    FrmVerActvsHoy().CmdSalir->click();
    FrmVerVtosHoy().CmdSalir->click();
    AbrirModulo(QStringLiteral("Aniversarios"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(abiertas.size(), 2);
}

// MostrarResumenInicial throws on an unknown database before clearing GL_MostrarAvisosHoy, so the
// flag is still set. A later call on the real database clears it and opens only the activities
// window, since there are no anniversary rows.
TEST_F(Resumen, ATestThatFailsLeavesTheFlagSetForTheNextActivation)
{
    GL_MostrarAvisosHoy = true;
    EXPECT_ANY_THROW(MostrarResumenInicial(QStringLiteral("NoExiste")));
    EXPECT_TRUE(GL_MostrarAvisosHoy);
    insertar({hoy, QStringLiteral("18:00:00")});
    MostrarResumenInicial(QStringLiteral("DBTalven15"));
    EXPECT_FALSE(GL_MostrarAvisosHoy);
    EXPECT_TRUE(FrmVerActvsHoy().IsLoaded());
    EXPECT_FALSE(FrmVerAnivHoy().IsLoaded());
}

} // namespace
