// The planner's month calendar ends where the date boxes end: a page
// turned before year 100 comes back to January 100, and a day clicked
// there lists a day of year 100.
#include "planner_fixture.h"

#include "platform/widgets/monthview.h"

#include <QCalendarWidget>
#include <QTableView>

namespace {

// The centre of the cell showing `day` of the month the calendar shows.
QPoint celdaDelDia(QCalendarWidget* cal, int day)
{
    auto* view = cal->findChild<QTableView*>();
    QAbstractItemModel* m = view->model();
    bool delMes = false;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const int d = m->data(m->index(r, c)).toInt();
            delMes = delMes || d == 1;
            if (delMes && d == day)
                return view->visualRect(m->index(r, c)).center();
        }
    return {};
}

} // namespace

TEST_F(PlannerTest, TheCalendarAsksForNoDayBeforeTheYear100)
{
    insertar(FilaActividad{QDate(2024, 3, 15), "09:00:00", "Hoy"});
    FrmAdmActivForm& f = abrir();
    QCalendarWidget* cal = f.Calendar1->calendar(0);
    ASSERT_NE(cal, nullptr);
    cal->setCurrentPage(50, 3);
    EXPECT_EQ(cal->yearShown(), 100);
    EXPECT_EQ(cal->monthShown(), 1);
    QTest::mouseClick(cal->findChild<QTableView*>()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      celdaDelDia(cal, 15));
    const QString fuente = f.DtActividad->RecordSource();
    EXPECT_TRUE(fuente.contains(QStringLiteral("#1-15-0100#"))) << fuente.toStdString();
    EXPECT_EQ(GL_Fecha, QDate(100, 1, 15));
}
