// The offer to add the first activity is made to a planner that has none: a
// list that only shows none (the days after the last activity) asks nothing.
#include "planner_fixture.h"

#include "platform/db/path_resolver.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/toolbar.h"

#include <QDir>
#include <QFile>
#include <QTableView>

namespace {

// The main file's bytes as the test found it, to put back before each case.
QByteArray contenido(const QString& archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void reponer(const QString& archivo, const QByteArray& original)
{
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(original);
}

// The two ways a main file goes bad under the running program, with the
// cause the message gives for each.
struct Estropeo {
    const char* como;
    bool borrar;
    QString causa;
};
const Estropeo kEstropeos[] = {
    {"overwritten", false, QStringLiteral("El archivo está vacío, dañado o protegido con otra clave. ")},
    {"deleted", true, QStringLiteral("El archivo no está en su carpeta: fue borrado, movido o renombrado. ")},
};

void estropear(const QString& archivo, qint64 tamano, const Estropeo& e)
{
    if (e.borrar) {
        ASSERT_TRUE(QFile::remove(archivo));
        return;
    }
    QFile encima(archivo);
    ASSERT_TRUE(encima.open(QIODevice::ReadWrite));
    QByteArray basura;
    while (basura.size() < tamano)
        basura += "Esto ya no es la base del programa. ";
    encima.write(basura.left(tamano));
}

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

// The main file overwritten or deleted under the running program: the
// planner finds no activities, but the table is not empty, it cannot be
// read. That is told with the file and what became of it, and no first
// activity is offered.
TEST_F(PlannerTest, AMainFileOverwrittenOrDeletedUnderTheProgramIsToldAndNoFirstActivityOffered)
{
    insertar({QDate(2024, 3, 15), "11:00:00", "Reunión"});
    const QString archivo = db::resolveCaseInsensitive(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"));
    const QByteArray original = contenido(archivo);
    ASSERT_FALSE(original.isEmpty());

    for (const Estropeo& caso : kEstropeos) {
        SCOPED_TRACE(caso.como);
        reponer(archivo, original);
        const auto antes = fakes.dialogs.messages().size();
        FrmAdmActivForm& f = abrir();
        ASSERT_EQ(filasLista(f), 1);
        ASSERT_EQ(fakes.dialogs.messages().size(), antes);
        f.Unload();
        base.close();

        estropear(archivo, original.size(), caso);
        abrir();
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
        const auto& aviso = fakes.dialogs.messages()[antes];
        EXPECT_EQ(aviso.title, "Error al Ver Registros..");
        EXPECT_EQ(aviso.text, "ERROR: No es posible leer la Base de PLANIFICADOR (" + QDir::toNativeSeparators(archivo)
                                  + ").\r\n" + caso.causa
                                  + "Recupérelo desde una copia (Copiar/Recuperar Bases) o repita la operacion en "
                                    "otro momento.");
        EXPECT_EQ(aviso.style, 16);
        EXPECT_EQ(GL_TablaVacia, 0) << "no first activity is pending";
        FrmAdmActiv().Unload();
    }
}

// The planner left open while its main file is overwritten or deleted: the
// next return to browsing tells the file instead of showing the rows still
// held as if all were well, and leaves nothing to change or delete.
TEST_F(PlannerTest, APlannerLeftOpenOverADamagedMainFileLetsItsRowsGoAndTellsIt)
{
    insertar({QDate(2024, 3, 15), "11:00:00", "Reunión"});
    const QString archivo = db::resolveCaseInsensitive(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"));
    const QByteArray original = contenido(archivo);
    ASSERT_FALSE(original.isEmpty());
    base.close();

    for (const Estropeo& caso : kEstropeos) {
        SCOPED_TRACE(caso.como);
        reponer(archivo, original);
        FrmAdmActivForm& f = abrir();
        ASSERT_EQ(f.DBGrid0->view()->model()->rowCount(), 1);
        ASSERT_TRUE(f.TBar->ButtonEnabled(2));
        const auto antes = fakes.dialogs.messages().size();

        estropear(archivo, original.size(), caso);
        f.Activar();
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
        EXPECT_EQ(fakes.dialogs.messages()[antes].title, "Error al Ver Registros..");
        EXPECT_TRUE(fakes.dialogs.messages()[antes].text.startsWith("ERROR: No es posible leer la Base de PLANIFICADOR ("));
        EXPECT_EQ(f.DBGrid0->view()->model()->rowCount(), 0) << "the rows of the file as it was";
        EXPECT_FALSE(f.TBar->ButtonEnabled(2));
        EXPECT_FALSE(f.TBar->ButtonEnabled(5));
        EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
        f.Unload();
    }
}

} // namespace
