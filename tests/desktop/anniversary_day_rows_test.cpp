// The anniversaries of a day, opened from a module's "Ver Resumen de hoy"
// under a real X server: a long reason with its age, phones and e-mail
// shows whole in its row, without scrolling, as the activities' and due
// dates' day windows show theirs.
#include "desktop_fixture.h"

#include "platform/db/database.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/toolbar.h"
#include "reminders/FrmVerAniv.h"
#include "shared/conexion.h"
#include "support/layout_check.h"

#include <QToolButton>

namespace {

class AniversariosDelDia : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        ASSERT_TRUE(base.isSet());
        // Today's, with every line filled and a reason as long as the
        // heavy user's data holds; marked not to be announced, so that it
        // shows in the day's summary only.
        base.execute(QStringLiteral(
            "INSERT INTO DAniversario (ANI_MES, ANI_DIA, [ANI_AÑO], ANI_NOMMES, ANI_MOTIVO, ANI_NOAVISAR, "
            "ANI_IDAPLICA, ANI_TELEFONO, ANI_CELULAR, ANI_EMAIL, ANI_PRIOR, ANI_SEMANA) VALUES (3, 15, 1930, "
            "'Marzo', 'Cumpleaños de VILLARREAL; Gonzalo', True, 'GENERAL', '011-45551234', '15-55551234', "
            "'gonzalo.villarreal@correo.com.ar', '0-Normal', 11)"));
    }
};

} // namespace

TEST_F(AniversariosDelDia, ALongReasonShowsWholeInItsRow)
{
    platform::Form& modulo = abrirModulo(QStringLiteral("Aniversarios"));
    auto* cons = ctl<platform::Toolbar>(modulo, QStringLiteral("TBarCons"));
    ASSERT_NE(cons, nullptr);
    ASSERT_EQ(cons->ButtonToolTip(4), QStringLiteral("Ver Resumen de hoy "));
    clic(cons->buttonWidget(4));
    FrmVerAnivDiaForm& dia = FrmVerAnivDia();
    ASSERT_TRUE(esperar([&] { return dia.IsLoaded() && dia.FlxGrd0 && dia.FlxGrd0->isVisible(); }))
        << "the anniversaries of the day did not open";
    calma();

    platform::FlexGrid& g = *dia.FlxGrd0;
    int fila = -1;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 2).startsWith(QStringLiteral("Cumpleaños de VILLARREAL")))
            fila = r;
    ASSERT_GT(fila, 0) << "the anniversary is not listed";
    EXPECT_EQ(g.TextMatrix(fila, 2).toStdString(),
              "Cumpleaños de VILLARREAL; Gonzalo (94 años)\r\n- 011-45551234\r\n- 15-55551234\r\n"
              "- gonzalo.villarreal@correo.com.ar");
    EXPECT_TRUE(g.cellTextFits(fila, 2)) << "the reason's cell is " << g.cellRect(fila, 2).width() << "x"
                                         << g.cellRect(fila, 2).height() << " px";
    const QRect celda = g.cellRect(fila, 2);
    EXPECT_FALSE(celda.isEmpty());
    EXPECT_LE(celda.right(), g.viewport()->width()) << "the row reaches past the grid's right edge";
    EXPECT_LE(celda.bottom(), g.viewport()->height()) << "the row reaches past the grid's lower edge";
    const QStringList fallas = testing_support::layoutFaults(dia.windowIfLoaded());
    EXPECT_TRUE(fallas.isEmpty()) << fallas.join(QLatin1Char('\n')).toStdString();
}
