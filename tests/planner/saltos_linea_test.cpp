// Line breaks in a stored description: the break added on leaving the box
// while adding, the detail frames' lines, lines the user types and a range
// of days all store carriage return and line feed; a description that holds
// a bare line feed keeps it until the user changes that description.
#include "planner_fixture.h"

#include "platform/widgets/monthview.h"

namespace {

class SaltosTest : public PlannerTest {
protected:
    QString descripcion(const QString& donde)
    {
        db::Recordset rs = filas(donde);
        return rs.RecordCount() == 1 ? campo(rs, "ACT_ACTIVIDAD") : QStringLiteral("<%1 filas>").arg(rs.RecordCount());
    }
    static void tipo(FrmAdmActivForm& f, const QString& texto)
    {
        f.CmbTipoAct->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.CmbTipoAct->hasFocus(); }, 2000));
        f.CmbTipoAct->setEditText(texto);
        f.TxtFecAlta->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.TxtFecAlta->hasFocus(); }, 2000));
    }
};

TEST_F(SaltosTest, TheEditorStoresEveryLineBreakAsCrLf)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Ya estaba"});
    FrmAdmActivForm& f = abrir();
    f.window()->activateWindow();

    // One day: the details of a frame, a line of the user's, and the break
    // added when the description is left.
    f.Agregar();
    tipo(f, QStringLiteral("tarea"));
    f.TxtTema[3]->setText(QStringLiteral("INFORME"));
    f.CmbProyecto->setEditText(QStringLiteral("OBRA"));
    f.TxtDurac[3]->setText(QStringLiteral("2 DIAS"));
    f.CmdMasDatos[4]->click();
    f.TxtActiv->setPlainText(f.TxtActiv->toPlainText() + QStringLiteral("\nLlevar planos"));
    salir(f.TxtActiv);
    f.CmbHora->setEditText(QStringLiteral("1600"));
    f.CmdOK_Click();
    EXPECT_EQ(descripcion(QStringLiteral("Where [ACT_HORAD]=#16:00:00#")),
              "TAREA: INFORME\r\nProyecto: OBRA\r\nDuracion: 2 DIAS\r\nLlevar planos\r\n");

    // A range of days: every row alike.
    f.Agregar();
    tipo(f, QStringLiteral("LLAMAR"));
    f.TxtActiv->setPlainText(QStringLiteral("LLAMAR:  al banco\npor la tarjeta"));
    salir(f.TxtActiv);
    f.Calendar1->setSelRange(QDate(2024, 3, 18), QDate(2024, 3, 19));
    emit f.Calendar1->SelChange(QDate(2024, 3, 18), QDate(2024, 3, 19));
    f.CmbHora->setEditText(QStringLiteral("1100"));
    f.CmdOK_Click();
    for (const char* d : {"#3-18-2024#", "#3-19-2024#"})
        EXPECT_EQ(descripcion(QStringLiteral("Where [ACT_FECHA]=") + d), "LLAMAR:  al banco\r\npor la tarjeta\r\n") << d;
}

TEST_F(SaltosTest, ABareLineFeedStaysUntilTheDescriptionIsChanged)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "Uno\nDos"});
    FrmAdmActivForm& f = abrir();
    // Changed in its hour only, and given a priority while browsing.
    f.Cambiar();
    f.CmbHora->setEditText(QStringLiteral("0930"));
    f.CmdOK_Click();
    f.Opt[2]->click();
    f.CmdUlti->click();
    const QString donde = QStringLiteral("Where [ACT_HORAD]=#09:30:00#");
    EXPECT_EQ(descripcion(donde), "Uno\nDos");
    db::Recordset rs = filas(donde);
    EXPECT_EQ(campo(rs, "ACT_PRIOR"), "2-Alta");

    // Its text changed: the whole description is written with CR LF.
    f.Cambiar();
    f.TxtActiv->setPlainText(f.TxtActiv->toPlainText() + QStringLiteral(" y Tres"));
    f.CmdOK_Click();
    EXPECT_EQ(descripcion(donde), "Uno\r\nDos y Tres");
}

} // namespace
