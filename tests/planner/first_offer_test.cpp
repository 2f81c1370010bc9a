// The offer to add the first activity is made to a planner that has none: a
// list that only shows none (the days after the last activity) asks nothing.
#include "planner_fixture.h"

#include "platform/db/path_resolver.h"
#include "platform/widgets/toolbar.h"

#include <QDir>
#include <QFile>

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

// The main file overwritten under the running program: the planner finds
// no activities, but the table is not empty, it cannot be read. That is
// told with the file, and no first activity is offered.
TEST_F(PlannerTest, AMainFileOverwrittenUnderTheProgramIsToldAndNoFirstActivityOffered)
{
    insertar({QDate(2024, 3, 15), "11:00:00", "Reunión"});
    FrmAdmActivForm& f = abrir();
    ASSERT_EQ(filasLista(f), 1);
    ASSERT_TRUE(fakes.dialogs.messages().isEmpty());
    f.Unload();
    base.close();

    const QString archivo = db::resolveCaseInsensitive(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"));
    {
        QFile encima(archivo);
        const qint64 largo = encima.size();
        ASSERT_TRUE(encima.open(QIODevice::ReadWrite));
        QByteArray basura;
        while (basura.size() < largo)
            basura += "Esto ya no es la base del programa. ";
        encima.write(basura.left(largo));
    }
    abrir();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    const auto& aviso = fakes.dialogs.messages()[0];
    EXPECT_EQ(aviso.title, "Error al Ver Registros..");
    EXPECT_EQ(aviso.text, "ERROR: No es posible leer la Base de PLANIFICADOR (" + QDir::toNativeSeparators(archivo)
                              + ").\r\nEl archivo está vacío, dañado o protegido con otra clave. Recupérelo "
                                "desde una copia (Copiar/Recuperar Bases) o repita la operacion en otro momento.");
    EXPECT_EQ(aviso.style, 16);

    for (const auto& m : fakes.dialogs.messages())
        EXPECT_NE(m.title, "Base sin Registros Activos.....");
}

} // namespace
