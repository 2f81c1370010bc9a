// An activity linked to a contact of a category whose file is gone: going to
// the contact says so in one box that names the category, and changes
// nothing else. The planner stays open and active, the category current for
// the whole program is one that opens, and the contacts open from the
// planner afterwards as ever.
#include "desktop_fixture.h"

#include "frame/module_form.h"
#include "platform/db/database.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QFile>
#include <QLabel>
#include <QToolButton>

namespace {

class VinculoSinCategoria : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        // Every activity, and one of the day the planner opens on, linked
        // to a contact of Trabajo; then Trabajo's file is deleted.
        {
            db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
            ASSERT_TRUE(base.isSet());
            agregarActividad(QDate(2024, 3, 15), QTime(9, 0), QStringLiteral("Llamar a Ruiz"), QStringLiteral("TAREA"),
                             QStringLiteral("TRABAJO"));
            base.execute(QStringLiteral("UPDATE DActividad SET ACT_VINCULO = 'ID00001', ACT_APELLI = 'RUIZ', "
                                        "ACT_IDAPLICA = 'TRABAJO'"));
        }
        ASSERT_TRUE(QFile::remove(carpeta() + QStringLiteral("Ids/Trabajo.mdb")));
    }
    static bool esLaRegistrada(const char* nombre)
    {
        QObject* f = FormularioRegistrado();
        return f && f->objectName() == QLatin1String(nombre);
    }
};

} // namespace

TEST_F(VinculoSinCategoria, GoingToTheContactSaysSoOnceAndTheProgramGoesOn)
{
    const QString titulo = QStringLiteral(" | Error al Obtener una Categoría....");
    const struct {
        const char* como;
        std::function<void(platform::Form&)> ir;
    } maneras[] = {
        {"F9", [](platform::Form&) { teclas(QStringLiteral("{F9}")); }},
        {"the bar's button",
         [](platform::Form& f) { clic(ctl<platform::Toolbar>(f, QStringLiteral("TBarCons"))->buttonWidget(6)); }},
        {"the link label", [](platform::Form& f) { clic(ctl<QLabel>(f, QStringLiteral("LblIdCnt"))); }},
    };
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    for (const auto& m : maneras) {
        SCOPED_TRACE(m.como);
        ASSERT_GE(ctl<QLabel>(f, QStringLiteral("LblIdCnt"))->text().size(), 2) << "the activity shown is linked";
        const qsizetype antes = cajas().size();
        m.ir(f);
        EXPECT_TRUE(esperar([&] { return cajasCon(titulo) >= 1 && esLaActiva(f); }));
        calma();
        ASSERT_EQ(cajas().mid(antes).join(QLatin1Char('\n')).toStdString(),
                  (QStringLiteral("ERROR: No se encontró la Categoría ingresada <TRABAJO>, \nVerifique el Nombre.... ;") + titulo)
                      .toStdString());
        ASSERT_TRUE(f.IsLoaded()) << "the planner stays open";
        EXPECT_TRUE(esLaActiva(f));
        EXPECT_FALSE(ArchivoDeBase(GL_Categoria, QStringLiteral("Ids")).isEmpty())
            << GL_Categoria.toStdString() << " is no living category";

        // The contacts open on that category, and the planner again after them.
        teclas(QStringLiteral("{Ctrl+F1}"));
        EXPECT_TRUE(esperar([] { return esLaRegistrada("FrmAdmCnt"); })) << "the contacts did not open";
        EXPECT_EQ(cajas().size(), antes + 1) << cajas().join(QLatin1Char('\n')).toStdString();
        teclas(QStringLiteral("{Ctrl+F2}"));
        ASSERT_TRUE(esperar([] { return esLaRegistrada("FrmAdmActiv"); })) << "the planner did not open again";
        // The day's windows come up over it again.
        for (int i = 0; i < 6 && !esperar([&] { return esLaActiva(f); }, 700); ++i)
            teclas(QStringLiteral("{Escape}"));
        ASSERT_TRUE(esLaActiva(f));
    }
}
