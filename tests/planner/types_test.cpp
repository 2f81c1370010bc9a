// The activity types editor: built-in types are locked, the others are
// renamed and deleted, a header click sorts and F3 finds a type by its
// first letters.
#include "planner_fixture.h"

#include "planner/FrmTipoAct.h"
#include "platform/widgets/dbgrid.h"

#include <QTableView>

namespace {

class TiposTest : public PlannerTest {
protected:
    void SetUp() override
    {
        PlannerTest::SetUp();
        base.execute(QStringLiteral("INSERT INTO TTipoAct (TTACT_NOMBRE, TTACT_CAMBIAR) VALUES ('CAFE', True)"));
        base.execute(QStringLiteral("INSERT INTO TTipoAct (TTACT_NOMBRE, TTACT_CAMBIAR) VALUES ('VIAJE', True)"));
    }
    FrmTipoActForm& abrirTipos()
    {
        FrmTipoActForm& t = FrmTipoAct();
        t.Show();
        // Its activation writes the category and the position.
        EXPECT_TRUE(QTest::qWaitFor([&] { return t.LblAplica->text() == GL_Categoria; }, 3000));
        return t;
    }
    static QString actual(FrmTipoActForm& t)
    {
        return t.DtTipoAct->Recordset().Fields(QStringLiteral("TTACT_NOMBRE")).Value().toString();
    }
    static void irA(FrmTipoActForm& t, const QString& nombre)
    {
        t.DtTipoAct->Recordset().FindFirst(QStringLiteral("TTACT_NOMBRE = '") + nombre + QLatin1Char('\''));
    }
    int tipos(const QString& nombre)
    {
        return base.openRecordset(QStringLiteral("Select * From TTipoAct Where TTACT_NOMBRE = '") + nombre
                                  + QLatin1Char('\''))
            .RecordCount();
    }
};

TEST_F(TiposTest, BuiltInTypesAreLockedAndTheOthersAreRenamedAndDeleted)
{
    insertar({QDate(2024, 3, 15), "09:00:00", "CAFE: con Ana"});
    FrmTipoActForm& t = abrirTipos();
    EXPECT_EQ(t.Caption(), QStringLiteral("Tabla de Tipos de Actividades"));
    EXPECT_EQ(t.LblAplica->text(), QStringLiteral("GENERAL"));
    EXPECT_EQ(actual(t), QStringLiteral("CAFE")); // listed by name

    irA(t, QStringLiteral("REUNION"));
    EXPECT_FALSE(t.TxtNombre->isEnabled());
    EXPECT_FALSE(t.CmdBorrar->isEnabled());
    QTest::keyClick(t.DBGrid0->view(), Qt::Key_Delete);
    EXPECT_EQ(tipos(QStringLiteral("REUNION")), 1);

    irA(t, QStringLiteral("VIAJE"));
    EXPECT_TRUE(t.TxtNombre->isEnabled());
    EXPECT_TRUE(t.CmdBorrar->isEnabled());
    // Stored as typed, lower case included, when the list leaves the row.
    t.TxtNombre->selectAll();
    QTest::keyClicks(t.TxtNombre, "Viaje largo");
    t.DtTipoAct->Recordset().MoveFirst();
    EXPECT_EQ(tipos(QStringLiteral("Viaje largo")), 1);
    EXPECT_EQ(base.openRecordset(QStringLiteral("Select * From TTipoAct Where TTACT_NOMBRE = 'Viaje largo'"))
                  .Fields(QStringLiteral("TTACT_NOMBRE"))
                  .Value()
                  .toString(),
              QStringLiteral("Viaje largo"));

    // Deleting asks nothing, moves to the first type and leaves the
    // activities of that type as they were.
    irA(t, QStringLiteral("CAFE"));
    const int mensajes = fakes.dialogs.messages().size();
    QTest::keyClick(t.DBGrid0->view(), Qt::Key_Delete);
    EXPECT_EQ(tipos(QStringLiteral("CAFE")), 0);
    EXPECT_EQ(fakes.dialogs.messages().size(), mensajes);
    EXPECT_EQ(actual(t), QStringLiteral("CUMPLEAÑOS"));
    EXPECT_EQ(cuenta(QStringLiteral("WHERE ACT_ACTIVIDAD = 'CAFE: con Ana'")), 1);

    // Esc closes the window from anywhere in it.
    QTest::keyClick(t.DBGrid0->view(), Qt::Key_Escape);
    EXPECT_FALSE(t.IsLoaded());
}

TEST_F(TiposTest, HeaderClicksSortAndF3FindsTheFirstNameAtOrAfterTheText)
{
    FrmTipoActForm& t = abrirTipos();
    t.DBGrid0_HeadClick(1);
    // True is stored as -1: the types that may be changed come first.
    EXPECT_TRUE(t.DtTipoAct->Recordset().Fields(QStringLiteral("TTACT_CAMBIAR")).Value().toBool());
    EXPECT_EQ(t.DBGrid0->Col(), 1);

    t.DBGrid0->setCol(0);
    const struct {
        const char* texto;
        const char* encontrado;
    } casos[] = {
        {"cu", "CUMPLEAÑOS"},
        {"Ev", "EVENTO"},
        {"", "CAFE"},         // an empty answer finds the first row
        {"O'B", "PGM-TV"},    // a quote is only a character of the text
        {"zz", "CAFE"},       // nothing at or after it: the sorted list's first row
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        fakes.dialogs.type(QString::fromUtf8(c.texto));
        QTest::keyClick(t.DBGrid0->view(), Qt::Key_F3);
        EXPECT_EQ(actual(t), QString::fromUtf8(c.encontrado));
        EXPECT_EQ(GL_TextoCelda, QString::fromUtf8(c.texto).toUpper());
    }
    EXPECT_EQ(fakes.dialogs.inputs().last().text, QStringLiteral("Ingrese el Argumento de Busqueda: "));
    EXPECT_EQ(fakes.dialogs.inputs().last().title, QStringLiteral("Busqueda rapida."));
}

} // namespace
