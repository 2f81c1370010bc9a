// The main window: its tick, the exit, growing the children, its look.
#include "frame/program_folder.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"

#include <QTemporaryDir>
#include "mdi_fixture.h"

#include "platform/forms/controls.h"
#include "platform/forms/menubar.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>

namespace {

// Each row gives the clock time, the two warning offsets as raw strings, and the expected five-
// and one-minute labels. An empty expected label means the label is left blank.
struct TickCase {
    const char* what;
    QTime hora;
    const char* aviso1;
    const char* aviso2;
    const char* hora5;
    const char* hora1;
};

TEST_F(MdiTest, TickWritesClockAndWarningLabels)
{
    // For example, 23:58:30 plus 5 minutes wraps to 00:03:30. The rows show offsets from 0 to 59
    // accepted after trimming blanks and a leading zero. Empty, non-numeric, negative, fractional
    // and 60-or-more offsets blank only their own label.
    const TickCase cases[] = {
        {"ordinary", QTime(10, 0, 0), "5", "1", "10:05:00", "10:01:00"},
        {"wraps past midnight", QTime(23, 58, 30), "5", "1", "00:03:30", "23:59:30"},
        {"zero minutes equals the clock", QTime(9, 15, 7), "0", "55", "09:15:07", "10:10:07"},
        {"leading zero and blanks", QTime(12, 0, 0), "05", " 10 ", "12:05:00", "12:10:00"},
        {"empty gives no label", QTime(12, 0, 0), "", "1", "", "12:01:00"},
        {"not a number", QTime(12, 0, 0), "cinco", "1", "", "12:01:00"},
        {"negative", QTime(12, 0, 0), "-5", "1", "", "12:01:00"},
        {"sixty or more", QTime(12, 0, 0), "60", "59", "", "12:59:00"},
        {"a fraction is no whole minute", QTime(12, 0, 0), "5.5", "1", "", "12:01:00"},
        {"second warning bad, first goes on", QTime(12, 0, 0), "5", "999", "12:05:00", ""},
    };
    MDITalvenForm& mdi = abrirMdi();
    // One window serves every case; each case sets both globals and the clock, then calls the tick
    // handler directly instead of waiting for the timer.
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.what);
        GL_Aviso1 = c.aviso1;
        GL_Aviso2 = c.aviso2;
        fakes.clock.set(QDate(2024, 3, 15), c.hora);
        mdi.Timer1_Timer();
        EXPECT_EQ(etiqueta("LblHora"), c.hora.toString("hh:mm:ss"));
        EXPECT_EQ(etiqueta("LblHora5Min"), c.hora5);
        EXPECT_EQ(etiqueta("LblHora1Min"), c.hora1);
    }
    // The five-minute label stays hidden inside the window, even though each tick writes its text.
    EXPECT_FALSE(mdi.windowIfLoaded()->findChild<QLabel*>("LblHora5Min")->isVisibleTo(mdi.windowIfLoaded()));
}

TEST_F(MdiTest, DateLabelTurnsAtMidnight)
{
    // 2024-03-15 is a Friday. One second after 23:59:59 the clock reads 00:00:00 on Saturday the
    // 16th, and the five-minute label follows with the offset of 5 set in SetUp.
    MDITalvenForm& mdi = abrirMdi();
    fakes.clock.set(QDate(2024, 3, 15), QTime(23, 59, 59));
    mdi.Timer1_Timer();
    const QString antes = etiqueta("LblFecha");
    EXPECT_TRUE(antes.startsWith("viernes, 15 ")) << antes.toStdString();
    EXPECT_TRUE(antes.endsWith(" 2024")) << antes.toStdString();
    fakes.clock.advance(1);
    mdi.Timer1_Timer();
    EXPECT_EQ(etiqueta("LblHora"), "00:00:00");
    EXPECT_TRUE(etiqueta("LblFecha").startsWith("sábado, 16 ")) << etiqueta("LblFecha").toStdString();
    EXPECT_EQ(etiqueta("LblHora5Min"), "00:05:00");
}

// The program speaks Spanish under any session language; amounts keep the
// session's own decimal separator.
TEST_F(MdiTest, TheDateIsSpanishWhateverTheSystemLanguage)
{
    MDITalvenForm& mdi = abrirMdi();
    // Keeps the session's default locale so it can be restored at the end; otherwise later tests
    // would run under the last locale set here.
    const QLocale before;
    for (const QLocale& system : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(system.name().toStdString());
        QLocale::setDefault(system);
        fakes.clock.set(QDate(2026, 12, 12), QTime(9, 0, 0));
        mdi.Timer1_Timer();
        // The date is written in Spanish under both the C and the US English locale.
        EXPECT_EQ(etiqueta("LblFecha"), QStringLiteral("sábado, 12 dic 2026"));
        // 1234.5 with the symbol "$" is written as "1234.50$"; both locales used here give a point
        // as the decimal separator.
        EXPECT_EQ(FormatearImporte(1234.5, QStringLiteral("$")), QStringLiteral("1234.50$"));
    }
    QLocale::setDefault(before);
}

TEST_F(MdiTest, AlarmHookSeesEverySecondSinceThePreviousTickWithTheTimerOff)
{
    QList<QList<QTime>> vistos;
    bool timerDuranteAviso = true;
    // The hook records the seconds it is handed and samples Timer1Enabled while it runs. Its first
    // argument is the database name, and its second is a list of date-times.
    registerFrameProcedure("VerificarAvisos", [&](const QVariantList& args) {
        EXPECT_EQ(args.value(0).toString(), "DBTalven15");
        QList<QTime> s;
        for (const QVariant& v : args.value(1).toList())
            s << v.toDateTime().time();
        vistos << s;
        timerDuranteAviso = MDITalven().Timer1Enabled();
        return QVariant();
    });
    MDITalvenForm& mdi = abrirMdi();
    fakes.clock.set(QDate(2024, 3, 15), QTime(10, 0, 0));
    // The ticks below trace as follows. 10:00:00 gives that one second. The late tick at 10:00:03
    // gives 01, 02 and 03. A repeat of the same second gives no call. Setting the clock back to
    // 09:00:00 gives that one second. A jump to 10:00:05 gives only that second. Returning to
    // 10:00:02 gives no call. That makes four calls in all.
    mdi.Timer1_Timer();
    fakes.clock.advance(3); // a late tick
    mdi.Timer1_Timer();
    mdi.Timer1_Timer(); // the same second again: nothing new to check
    fakes.clock.set(QDate(2024, 3, 15), QTime(9, 0, 0)); // clock set back
    mdi.Timer1_Timer();
    fakes.clock.advance(3605); // a jump of an hour: only the second now
    mdi.Timer1_Timer();
    fakes.clock.set(QDate(2024, 3, 15), QTime(10, 0, 2)); // back to seconds checked already
    mdi.Timer1_Timer();

    ASSERT_EQ(vistos.size(), 4);
    EXPECT_EQ(vistos[0], (QList<QTime>{QTime(10, 0, 0)}));
    EXPECT_EQ(vistos[1], (QList<QTime>{QTime(10, 0, 1), QTime(10, 0, 2), QTime(10, 0, 3)}));
    EXPECT_EQ(vistos[2], (QList<QTime>{QTime(9, 0, 0)}));
    EXPECT_EQ(vistos[3], (QList<QTime>{QTime(10, 0, 5)}));
    // The timer is off while the hook runs and on again after the tick.
    EXPECT_FALSE(timerDuranteAviso);
    EXPECT_TRUE(mdi.Timer1Enabled());
}

TEST_F(MdiTest, TimerRunsOnItsOwnOnWholeSeconds)
{
    int ticks = 0;
    registerFrameProcedure("VerificarAvisos", [&](const QVariantList&) {
        ++ticks;
        return QVariant();
    });
    MDITalvenForm& mdi = abrirMdi();
    // Starts the real timer instead of calling the tick handler, and then waits up to 2.5 s for
    // the clock label to show the time.
    mdi.setTimer1Enabled(true);
    // The fake clock stands still at a whole second, so the first tick is
    // armed a second ahead.
    EXPECT_TRUE(QTest::qWaitFor([&] { return etiqueta("LblHora") == "10:00:00"; }, 2500));
    // Exactly one hook call has happened by the time the label shows 10:00:00.
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(mdi.Timer1Enabled());
}

TEST_F(MdiTest, WorldClockIsFedOncePerMinuteWhileOpen)
{
    MDITalvenForm& mdi = abrirMdi();
    RelojPrueba reloj;
    reloj.Load();
    auto* caja = reloj.windowIfLoaded()->findChild<QLineEdit*>("TxtHoraPais(0)");
    auto* hora = mdi.windowIfLoaded()->findChild<QLabel*>("LblHora");

    fakes.clock.set(QDate(2024, 3, 15), QTime(10, 41, 5));
    // With the world clock not open, the tick writes nothing into its box.
    mdi.Timer1_Timer(); // closed: not fed
    EXPECT_EQ(caja->text(), "");

    // The tag on LblHora holds the minute last fed. At 10:41:20 the minute is unchanged, so the
    // box is not fed. At 10:42:00 a new minute begins and the box gets "10:42". Thirty seconds
    // later, still in 10:42, the box is not fed again.
    platform::setTag(hora, "10:41:00"); // fed at 10:41 before
    GL_RelojAbierto = true;
    fakes.clock.set(QDate(2024, 3, 15), QTime(10, 41, 20));
    mdi.Timer1_Timer();
    EXPECT_EQ(caja->text(), "");
    fakes.clock.set(QDate(2024, 3, 15), QTime(10, 42, 0));
    mdi.Timer1_Timer();
    EXPECT_EQ(caja->text(), "10:42");
    caja->clear();
    fakes.clock.advance(30);
    mdi.Timer1_Timer();
    EXPECT_EQ(caja->text(), "");
    reloj.Unload();
}

TEST_F(MdiTest, LoadSetsCaptionFlagsAndFolders)
{
    MDITalvenForm& mdi = abrirMdi();
    // The caption ends with the user name set in SetUp.
    EXPECT_EQ(mdi.Caption(), "TALVEN/1.5 - Pepe");
    EXPECT_EQ(mdi.WindowState(), platform::vbMaximized);
    EXPECT_TRUE(GL_AppActiva);
    EXPECT_TRUE(GL_MostrarAvisosHoy);
    EXPECT_EQ(GL_CarpetaImagenes, CarpetaPrograma());
    EXPECT_EQ(GL_ArchivoMemo, CarpetaPrograma() + "Memos/Memo.rtf");
    platform::MenuBar* m = mdi.Menus();
    // At load, titles 2 to 4 (Edicion, Utilidades, Herramientas) are hidden and the other titles
    // are shown.
    const bool visibles[] = {true, false, false, false, true, true, true};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(m->title(i)->isVisible(), visibles[i - 1]) << "title " << i;
    for (const char* lista : {"ImgListMod16", "ImgList", "ImgListAcc"})
        EXPECT_NE(mdi.windowIfLoaded()->findChild<platform::ImageList*>(lista), nullptr) << lista;
    EXPECT_EQ(mdi.windowIfLoaded()->findChild<platform::ImageList*>("ImgListAcc")->Count(), 26);
}

TEST_F(MdiTest, ExitQuestionNamesTheCaptionAndClosesOnlyOnYes)
{
    ModuloPrueba& planner = registrar("FrmAdmActiv");
    MDITalvenForm& mdi = abrirMdi();
    QTemporaryDir carpeta;
    QString error;
    // A second temporary folder is prepared as a program folder, so AbrirBase has a database to
    // open and the exit can be seen closing it.
    ASSERT_TRUE(programfolder::prepare(carpeta.path(), &error));
    FijarCarpetaPrograma(carpeta.path());
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    ASSERT_TRUE(GL_DBPrincipal.isSet());
    planner.Show();
    ModuloSinComandos nota("FrmTaco");
    nota.setKind(platform::Form::Kind::TopLevel);
    nota.Show();

    // On a No answer, the reply is stored in GL_Respuesta as 7 and nothing closes.
    fakes.dialogs.answer(platform::vbNo);
    mdi.PreguntarSalida();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "¿Realmente desea Salir de TALVEN/1.5 - Pepe?");
    EXPECT_EQ(GL_Respuesta, 7);
    EXPECT_TRUE(mdi.IsLoaded());
    EXPECT_TRUE(planner.IsLoaded());

    // On a Yes answer, every form is unloaded, including the top-level one. The application flag
    // and the timer go off, and both database handles are cleared.
    fakes.dialogs.answer(platform::vbYes);
    mdi.PreguntarSalida();
    EXPECT_FALSE(mdi.IsLoaded());
    EXPECT_FALSE(planner.IsLoaded());
    EXPECT_FALSE(nota.IsLoaded()); // every form goes, which ends the program
    EXPECT_FALSE(GL_AppActiva);
    EXPECT_FALSE(mdi.Timer1Enabled());
    EXPECT_FALSE(GL_DBPrincipal.isSet());
    EXPECT_FALSE(GL_DBCategoria.isSet());
}

TEST_F(MdiTest, OwnCloseCommandEndsWithoutAsking)
{
    MDITalvenForm& mdi = abrirMdi();
    // Closing the window directly unloads the main form without showing the exit question.
    mdi.windowIfLoaded()->close();
    EXPECT_FALSE(mdi.IsLoaded());
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(MdiTest, ResizeGrowsModuleFormsAndMovesTheClock)
{
    ModuloPrueba& contactos = registrar("FrmAdmCnt");
    ModuloPrueba& otro = registrar("FrmSysCnf");
    MDITalvenForm& mdi = abrirMdi();
    contactos.Show();
    otro.Show();
    // Sets the window to normal state first; otherwise the Move would not set a size.
    mdi.setWindowState(platform::vbNormal);
    mdi.Move(0, 0, 12000, 9000);
    QCoreApplication::processEvents();
    const int anchoC = contactos.Width(), altoC = contactos.Height();
    const int anchoO = otro.Width();
    const int xHora = mdi.windowIfLoaded()->findChild<QLabel*>("LblHora")->x();
    contactos.llamadas.clear();

    // Widening by 600 records the difference in GL_DifAncho. Only FrmAdmCnt grows by those 600 and
    // receives TamanoForm; FrmSysCnf keeps its width. The clock label moves right by the pixel
    // equivalent of 600.
    mdi.setWidth(12600);
    QCoreApplication::processEvents();
    EXPECT_EQ(GL_DifAncho, 600);
    EXPECT_EQ(GL_DifAlto, 0);
    EXPECT_EQ(contactos.Width(), anchoC + 600);
    EXPECT_EQ(contactos.Height(), altoC);
    EXPECT_EQ(contactos.llamadas, QStringList{"TamanoForm"});
    EXPECT_EQ(otro.Width(), anchoO);
    EXPECT_EQ(mdi.windowIfLoaded()->findChild<QLabel*>("LblHora")->x(), xHora + platform::tw(600));

    // Never smaller than the minimum.
    mdi.Move(0, 0, 6000, 4000);
    // A 6000 by 4000 request is held at a minimum of 11910 by 8550, with 15 allowed off each.
    QCoreApplication::processEvents();
    EXPECT_GE(mdi.Width(), 11910 - 15);
    EXPECT_GE(mdi.Height(), 8550 - 15);
}

TEST_F(MdiTest, RightClickOnEmptyAreaPopsUpArchivoOnlyWhileEnabled)
{
    MDITalvenForm& mdi = abrirMdi();
    QWidget* area = mdi.mdiArea()->viewport();
    QMenu* archivo = mdi.Menus()->menu(1);
    mdi.Menus()->title(1)->setEnabled(false);
    // A right-button release on the empty MDI viewport opens the Archivo menu only while its title
    // is enabled.
    QTest::mouseRelease(area, Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_FALSE(archivo->isVisible());
    mdi.Menus()->title(1)->setEnabled(true);
    QTest::mouseRelease(area, Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_TRUE(archivo->isVisible());
    // Hides the popup so it does not stay open into the next test.
    archivo->hide();
}

TEST_F(MdiTest, ScreenshotWithAModuleForm)
{
    ModuloPrueba& planner = registrar("FrmAdmActiv");
    MDITalvenForm& mdi = abrirMdi();
    MostrarModulo("Planificador", &mdi);
    fakes.clock.set(QDate(2024, 3, 15), QTime(23, 58, 30));
    mdi.Timer1_Timer();
    planner.Move(0, 0, 9000, 5000);
    QCoreApplication::processEvents();
    // The PNG goes to the working directory; the test checks only that saving succeeds.
    const QString png = QDir::currentPath() + "/mdi_talven.png";
    EXPECT_TRUE(mdi.windowIfLoaded()->grab().save(png));
}

} // namespace
