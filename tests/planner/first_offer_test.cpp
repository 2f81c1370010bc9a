// The offer to add the first activity is made to a planner that has none: a
// list that only shows none (the days after the last activity) asks nothing.
#include "planner_fixture.h"

#include "platform/widgets/toolbar.h"

namespace {

TEST_F(PlannerTest, AnEmptyListOverActivitiesAsksNothingAndAnEmptyTableStillOffers)
{
    // Every activity is before the remembered day: nothing to list from it on.
    insertar({QDate(2024, 3, 10), "09:00:00", "Pasada"});
    insertar({QDate(2024, 3, 12), "18:00:00", "Otra pasada"});
    FrmAdmActivForm& f = abrir();
    EXPECT_EQ(filasLista(f), 0);
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(GL_TablaVacia, 0);
    // Nothing shown to change or delete; adding is still there.
    EXPECT_TRUE(f.TBar->ButtonEnabled(1));
    EXPECT_FALSE(f.TBar->ButtonEnabled(2));
    EXPECT_FALSE(f.TBar->ButtonEnabled(5));

    // Each activation asks again whether the planner is empty.
    f.Activar();
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    base.execute(QStringLiteral("DELETE FROM DActividad"));
    fakes.dialogs.answer(kNo);
    f.Activar();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Base sin Registros Activos.....");
    EXPECT_TRUE(fakes.dialogs.messages()[0].text.contains("PLANIFICADOR"));
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

} // namespace
