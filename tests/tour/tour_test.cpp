// Every window a user opens, on a heavy user's data, with nothing cut,
// nothing on top of another text and nothing past its window's edge: the
// module forms browsing and adding, the summaries, the day windows, the
// reminder lists, the alarm, the dialogs and the accessories.
#include "tour_fixture.h"

#include "administration/FrmAdmAdm.h"
#include "administration/FrmAdmCIG.h"
#include "administration/FrmAdmXEmp.h"
#include "administration/FrmAdmXMes.h"
#include "catalogue/FrmAdmMat.h"
#include "catalogue/FrmMatXMat.h"
#include "frame/FrmSysInicio.h"
#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/module_form.h"
#include "platform/db/database.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/services/clock.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/tabstrip.h"
#include "platform/widgets/toolbar.h"
#include "reminders/FrmVerActvs.h"
#include "reminders/FrmVerActvsAhora.h"
#include "reminders/FrmVerAniv.h"
#include "reminders/FrmVerVtos.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QTest>

namespace {

// QSize(1440, 900) gives "1440x900", the prefix of every place name.
QString tamano(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// A form that is not loaded never counts as active, even when no window is active at all.
bool activa(platform::Form& f) { return f.IsLoaded() && QApplication::activeWindow() == f.windowIfLoaded(); }

const char* const kModulos[] = {"Contactos", "Planificador", "Aniversarios", "Administracion", "Catalogador"};

} // namespace

TEST_F(TourTest, ModuleFormsBrowsingAndAdding)
{
    // Every module is opened at both sizes; principalA at the second size resizes the same main
    // window.
    for (const QSize& t : kTamanos) {
        principalA(t);
        for (const char* m : kModulos) {
            const QString modulo = QLatin1String(m);
            const QString donde = tamano(t) + QLatin1Char(' ') + modulo;
            platform::Form& form = abrirModulo(modulo);
            // Each form is checked first in browsing mode, right after it opens.
            revisar(donde + QStringLiteral(" browsing"));

            // The toolbar's first button, as a user adds a record.
            auto* barra = platform::control<platform::Toolbar>(form, QStringLiteral("TBar"));
            // These asserts end the test, because clicking a missing or disabled button would not
            // reach adding mode.
            ASSERT_NE(barra, nullptr) << m;
            ASSERT_TRUE(barra->ButtonEnabled(1)) << m;
            // Toolbar buttons count from 1; after the first one is clicked, the edit mode must
            // have left ModoNavegar.
            barra->buttonWidget(1)->click();
            QCoreApplication::processEvents();
            EXPECT_NE(GL_ModoEdicion, ModoNavegar) << m;
            if (auto* pestanas = platform::control<platform::TabStrip>(form, QStringLiteral("TabStrpDatos"))) {
                // Tabs count from 1 to count, and each is checked on its own; tab 1 is selected
                // again before cancelling.
                for (int i = 1; i <= pestanas->count(); ++i) {
                    pestanas->setSelectedItem(i);
                    revisar(donde + QStringLiteral(" adding, tab %1").arg(i));
                }
                pestanas->setSelectedItem(1);
            } else {
                revisar(donde + QStringLiteral(" adding"));
            }
            // Cancel is clicked only on forms that have one, so the record being added is dropped
            // before the unload.
            if (auto* cancelar = platform::control<QPushButton>(form, QStringLiteral("CmdCancel")))
                cancelar->click();
            QCoreApplication::processEvents();
            form.Unload();
            // Clears the registered module form, so the next abrirModulo waits for its own form to
            // register.
            RegistrarFormulario(nullptr);
        }
    }
}

// The planner's agenda by day, week and month: the hour of every row shows
// whole beside the day columns, which still fit the grid's width; the
// activities' own texts may run past their cells (the whole text is the
// cell's tool tip), and everything else in the window shows whole.
TEST_F(TourTest, PlannerAgendaHours)
{
    for (const QSize& t : kTamanos) {
        principalA(t);
        platform::Form& form = abrirModulo(QStringLiteral("Planificador"));
        auto* grilla = platform::control<platform::FlexGrid>(form, QStringLiteral("FlxGrd0"));
        ASSERT_NE(grilla, nullptr);
        // Day, week and month views in turn, each checked at both sizes.
        for (const char* boton : {"Cmd1Dia", "Cmd1Sem", "Cmd1Mes"}) {
            const QString donde = tamano(t) + QLatin1Char(' ') + QLatin1String(boton);
            auto* b = platform::control<QPushButton>(form, QLatin1String(boton));
            ASSERT_NE(b, nullptr) << boton;
            b->click();
            QCoreApplication::processEvents();
            ASSERT_TRUE(grilla->isVisible()) << donde.toStdString();
            QStringList cortadas;
            // Column 0 holds the hours; blank cells are skipped and each hour that does not fit
            // its cell is collected.
            for (int r = 0; r < grilla->Rows(); ++r)
                if (!grilla->TextMatrix(r, 0).isEmpty() && !grilla->cellTextFits(r, 0))
                    cortadas << grilla->TextMatrix(r, 0);
            EXPECT_TRUE(cortadas.isEmpty()) << donde.toStdString() << ": " << cortadas.join(QLatin1Char(',')).toStdString();
            // The last column's cell in row 0 must be non-empty and end inside the viewport's
            // width; that is how the day columns are known to fit.
            const QRect ultima = grilla->cellRect(0, grilla->Cols() - 1);
            EXPECT_TRUE(!ultima.isEmpty() && ultima.right() < grilla->viewport()->width())
                << donde.toStdString() << ": the last day column runs past the grid";
            QStringList otras = fallas(donde);
            // Faults on the agenda grid's own cells are dropped, since activity texts may
            // overflow; every other fault must be absent.
            otras.removeIf([](const QString& f) { return f.contains(QLatin1String("FrmAdmActiv: FlxGrd0: ")); });
            EXPECT_TRUE(otras.isEmpty()) << otras.join(QLatin1Char('\n')).toStdString();
        }
        form.Unload();
        RegistrarFormulario(nullptr);
    }
}

TEST_F(TourTest, AdministrationSummariesOverTheLastTwelveMonths)
{
    principalA(kTamanos[1]);
    const QDate hoy = platform::today();
    auto mostrar = [&](AdminSummaryForm& f) -> AdminSummaryForm& {
        // The range covers twelve months counted inclusively: if today is the 15th, it starts on
        // the 16th of the same month a year earlier.
        f.LK_FecDesde = hoy.addMonths(-12).addDays(1);
        f.LK_FecHasta = hoy;
        f.LK_OptFDef = 1;
        f.LK_OptEDef = 0;
        f.Show();
        // Each summary form must become active within 3 seconds before OK is pressed, and the form
        // is returned so a caller can keep using it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return activa(f); }, 3000)) << f.Name().toStdString();
        f.CmdOK_Click();
        QCoreApplication::processEvents();
        return f;
    };
    FrmAdmXEmp().LK_Codigo.clear();
    mostrar(FrmAdmXEmp());
    revisar(QStringLiteral("Seleccion de Movimientos"));
    FrmAdmXEmp().Unload();

    FrmAdmCIG().LK_Empresa.clear();
    mostrar(FrmAdmCIG());
    revisar(QStringLiteral("Comparativo"));
    FrmAdmCIG().Unload();

    FrmAdmXMes().LK_Empresa.clear();
    // mostrar returns the base type, so the result is cast back to reach Opcion_Click.
    FrmAdmXMesForm& mes = static_cast<FrmAdmXMesForm&>(mostrar(FrmAdmXMes()));
    // Options 0, 1 and 2 each fill a different grid, and each is checked.
    for (int i = 0; i < 3; ++i) {
        mes.Opcion_Click(i);
        revisar(QStringLiteral("Acumulado mensual, grid %1").arg(i));
    }
    FrmAdmXMes().Unload();
}

TEST_F(TourTest, CatalogueSummary)
{
    principalA(kTamanos[1]);
    auto& catalogo = static_cast<FrmAdmMatForm&>(abrirModulo(QStringLiteral("Catalogador")));
    // An empty selection opens the materials summary, which must become active within 3 seconds
    // before OK is pressed.
    catalogo.VerSeleccion(QString());
    FrmMatXMatForm& r = FrmMatXMat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return activa(r); }, 3000));
    r.CmdOK_Click();
    revisar(QStringLiteral("Resumen de materiales"));
}

TEST_F(TourTest, SixPaneGrids)
{
    // Each row gives the module to open, the view name passed to VerGrilla, and the name of the
    // grid form that call opens.
    const struct {
        const char* modulo;
        const char* vista;
        const char* grilla;
    } grillas[] = {{"Planificador", "Planificador", "FrmVerActvsGri"},
                   {"Aniversarios", "Aniversarios", "FrmVerAnivGri"},
                   {"Administracion", "Vencimientos", "FrmVerVtosGri"}};
    for (const QSize& t : kTamanos) {
        principalA(t);
        for (const auto& g : grillas) {
            platform::Form& form = abrirModulo(QLatin1String(g.modulo));
            // The grid form is found by name afterwards; if it is missing the test stops rather
            // than dereference null.
            VerGrilla(QVariant(), QStringLiteral("DBTalven15"), QLatin1String(g.vista), &form);
            platform::Form* grilla = formByName(QLatin1String(g.grilla));
            ASSERT_NE(grilla, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return activa(*grilla); }, 3000)) << g.grilla;
            revisar(tamano(t) + QLatin1Char(' ') + QLatin1String(g.grilla));
            grilla->Unload();
            form.Unload();
            RegistrarFormulario(nullptr);
        }
    }
}

TEST_F(TourTest, ReminderLists)
{
    const QDate hoy = platform::today();
    // Nine lists: three kinds, each in its today, next and single-day views.
    ReminderListForm* listas[] = {&FrmVerActvsHoy(), &FrmVerActvsSig(), &FrmVerActvsDia(),
                                  &FrmVerAnivHoy(),  &FrmVerAnivSig(),  &FrmVerAnivDia(),
                                  &FrmVerVtosHoy(),  &FrmVerVtosSig(),  &FrmVerVtosDia()};
    for (const QSize& t : kTamanos) {
        principalA(t);
        for (ReminderListForm* lista : listas) {
            ReminderListForm& f = *lista;
            // Each list gets a fresh Database before it is shown.
            f.LK_DB = db::Database();
            f.LK_DataBase = QStringLiteral("DBTalven15");
            // One day's list shows a day a week ahead, with rows of every kind.
            f.LK_Fecha = f.vista() == VistaLista::Dia ? hoy.addDays(7) : hoy;
            f.LK_MDIForm = &MDITalven();
            f.LK_Top = 800;
            f.Show();
            // Only the next-items lists are waited on for activation; the others are checked
            // straight after Show.
            if (f.vista() == VistaLista::Siguientes)
                EXPECT_TRUE(QTest::qWaitFor([&] { return activa(f); }, 3000)) << f.Name().toStdString();
            revisar(tamano(t) + QLatin1Char(' ') + f.Name());
            f.Unload();
        }
    }
}

TEST_F(TourTest, AlarmWindow)
{
    principalA(kTamanos[1]);
    // Today's first pending activity with a phone, as the check finds it.
    db::Database base = db::Database::open(s_carpeta->principal, PasswordBases());
    db::Recordset rs = base.openRecordset(QStringLiteral("Select * From DActividad Where ACT_FECHA = ")
                                          + FechaSQL(platform::today())
                                          + QStringLiteral(" And Not ACT_NOAVISAR And ACT_TELEFONO > '' Order by ACT_HORAD"));
    ASSERT_FALSE(rs.Eof()) << "no activity today in the data set";
    // The announced moment combines today's date with the activity's start hour.
    const QDateTime inicio(platform::today(), rs.Fields(QStringLiteral("ACT_HORAD")).Value().toTime());
    base.close();
    // The per-second check opens the main database just before it announces.
    db::Database principal;
    AbrirBase(principal, QStringLiteral("DBTalven15"));
    FrmVerActvsAhoraForm& f = FrmVerActvsAhora();
    f.LK_Avisar = AvisoAhora;
    // Anunciar receives the same moment twice; the alarm form must then be loaded and show exactly
    // that activity.
    f.Anunciar(inicio, inicio);
    ASSERT_TRUE(f.IsLoaded());
    EXPECT_EQ(f.actividadMostrada(), inicio);
    revisar(QStringLiteral("Avisos de Actividades"));
}

TEST_F(TourTest, StartUpLauncherAndSettings)
{
    // The login form is hidden, not unloaded; it stays loaded until TearDown.
    FrmSysLogin().Show();
    revisar(QStringLiteral("Inicio"));
    FrmSysLogin().Hide();

    FrmSysInicio().LK_IdInicio = QStringLiteral("GENERAL");
    FrmSysInicio().Show();
    revisar(QStringLiteral("Lanzador"));
    FrmSysInicio().Unload();

    principalA(kTamanos[1]);
    // The handler is registered before the menu is triggered, because the modal form opens and
    // closes inside the trigger.
    medirModal(QStringLiteral("FrmSysCnf"), QStringLiteral("Configuracion"));
    ASSERT_TRUE(elegirMenu(QStringLiteral("Configuracion")));
    // The fake service's record proves the modal form really opened, so its layout was checked.
    EXPECT_TRUE(fakes.dialogs.modalForms().contains(QStringLiteral("FrmSysCnf")));
}

TEST_F(TourTest, SearchAndTableBrowser)
{
    principalA(kTamanos[1]);
    for (const char* m : kModulos) {
        const QString modulo = QLatin1String(m);
        platform::Form& form = abrirModulo(modulo);
        // Both handlers are registered before the search runs; only three modules also offer the
        // global view through Ver.
        medirModal(QStringLiteral("FrmLibBuscar"), modulo + QStringLiteral(" Buscar"));
        medirModal(QStringLiteral("FrmLibGlobal"), modulo + QStringLiteral(" Vista Global"));
        platform::callByName(&form, "Buscar");
        QCoreApplication::processEvents();
        if (modulo == QLatin1String("Contactos") || modulo == QLatin1String("Administracion")
            || modulo == QLatin1String("Catalogador")) {
            platform::callByName(&form, "Ver");
            QCoreApplication::processEvents();
        }
        // Whatever the search left open is closed, and the registration is cleared for the next
        // module's wait.
        cerrarTodoMenosPrincipal();
        RegistrarFormulario(nullptr);
    }
    // Each modal form must have opened at least once across the modules.
    EXPECT_TRUE(fakes.dialogs.modalForms().contains(QStringLiteral("FrmLibBuscar")));
    EXPECT_TRUE(fakes.dialogs.modalForms().contains(QStringLiteral("FrmLibGlobal")));
}

TEST_F(TourTest, Accessories)
{
    principalA(kTamanos[1]);
    abrirModulo(QStringLiteral("Contactos"));
    // After each item the cleanup unloads Contactos as well, so it is reopened and every item is
    // chosen with a module open.
    for (const char* item : {"Crear Recordatorio", "Memo", "Visor de Imagenes", "Calculadora", "Horas del Mundo",
                             "Acerca de Talven-H", "Ayuda", "Nros. Utiles", "Cuaderno de LLamadas"}) {
        const QString caption = QLatin1String(item);
        ASSERT_TRUE(elegirMenu(caption)) << item;
        QCoreApplication::processEvents();
        revisar(caption);
        cerrarTodoMenosPrincipal();
        abrirModulo(QStringLiteral("Contactos"));
    }
}
