// The day picker is bound to the activity's day, and commands move it while
// the list only browses: whatever day they show, no activity is moved.
#include "planner_fixture.h"

#include "platform/widgets/monthview.h"

namespace {

QString dia(const QDate& d) { return QStringLiteral("#%1-%2-%3#").arg(d.month()).arg(d.day()).arg(d.year()); }

TEST_F(PlannerTest, TheMassDeleteLeavesTheActivitiesItKeepsOnTheirDays)
{
    const QDate lejano(2024, 3, 20); // today is 15 March
    const struct {
        const char* caso;
        QList<int> respuestas;
        bool hoyALaMismaHora;
    } casos[] = {
        {"No a la pregunta masiva", {kNo}, false},
        {"Si, y No a la actividad", {kSi, kNo}, false},
        {"Si, y Cancelar", {kSi, kCancelar}, false},
        {"No, con hoy ocupado a esa hora", {kNo}, true},
        {"Si y No, con hoy ocupado a esa hora", {kSi, kNo}, true},
    };
    FrmAdmActivForm* f = nullptr;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        base.execute(QStringLiteral("DELETE FROM DActividad"));
        insertar({lejano, "16:00:00", "Dentista"});
        insertar({QDate(2024, 3, 15), "09:00:00", "Hoy temprano"});
        if (c.hoyALaMismaHora)
            insertar({QDate(2024, 3, 15), "16:00:00", "Hoy a las cuatro"});
        if (!f)
            f = &abrir();
        // The month view's day click shows the dentist's day.
        emit f->Calendar1->DateClick(lejano);
        ASSERT_EQ(f->TxtActiv->toPlainText(), "Dentista");
        ASSERT_EQ(f->CmbFecha->date(), lejano);

        const auto antes = fakes.dialogs.messages().size();
        for (int r : c.respuestas)
            fakes.dialogs.answer(r);
        f->EliminarTodo();

        EXPECT_EQ(f->CmbFecha->date(), QDate(2024, 3, 15)); // the list goes on from today
        // Moving through the list writes nothing either.
        f->CmdUlti->click();
        f->CmdPri->click();
        EXPECT_EQ(cuenta(QStringLiteral("Where [ACT_FECHA]=") + dia(lejano) + " And [ACT_HORAD]=#16:00:00#"), 1);
        EXPECT_EQ(cuenta(), c.hoyALaMismaHora ? 3 : 2);
        EXPECT_EQ(fakes.dialogs.messages().size() - antes, c.respuestas.size()) << "only the questions are asked";
        EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    }
}

} // namespace
