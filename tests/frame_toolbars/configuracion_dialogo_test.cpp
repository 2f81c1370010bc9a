/*
 * Drives the configuration dialog FrmSysCnf against a Config file written into the fixture's
 * folder. Activation fills the controls from the file, CmdOK checks the values, asks for
 * confirmation and writes the file, CmdCancel reads the file again and CmdSalir closes. The port
 * search runs against the fake serial devices of FakeServices, and the browse buttons use its fake
 * file dialog. FakeServices also queues the answers to message boxes and records each message
 * shown. SetUp loads a test MDI window and links the dialog to it and to the start-up form, and
 * TearDown undoes these links in reverse order.
 */
#include "test_forms.h"

#include "frame/FrmSysCnf.h"
#include "frame/FrmSysLogin.h"
#include "frame/ModTBar.h"
#include "frame/ModTBarClick.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/tabstrip.h"
#include "platform/widgets/updown.h"
#include "shared/ModConfig.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// CRLF lines of key=value. Inicio=2 selects start option 2, Modo=DP selects OpcModoP, and
// Ds.Aniv.=0 leaves the anniversary day box unticked and disabled.
const QByteArray kConfig = "Usuario=Familia\r\n"
                           "Id.Inicio=GENERAL\r\n"
                           "PortModem=2\r\n"
                           "Velocidad=9600\r\n"
                           "Prefijo=0\r\n"
                           "Modo=DP\r\n"
                           "Id.Usuario=X-17\r\n"
                           "Aviso1=15\r\n"
                           "Aviso2=5\r\n"
                           "Ds.Actv.=7\r\n"
                           "Ds.Aniv.=0\r\n"
                           "Ds.Vto.A=3\r\n"
                           "Ds.Vto.S=4\r\n"
                           "Inicio=2\r\n"
                           "PgmMail=/usr/bin/thunderbird\r\n"
                           "PgmINet=/usr/bin/firefox\r\n"
                           "M.Graf=1\r\n";

class DialogoConfiguracion : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        // The fixture runs first, so carpeta() exists before Config is overwritten with kConfig.
        ProgramFolderFixture::SetUp();
        escribirConfig(kConfig);
        mdi.Load();
        mdi.setCaption(QStringLiteral("TALVEN"));
        // Unloading the start-up form checks for the end of the run.
        setProgramEndHandler([] {});
        // The dialog uses the start-up form's serial line and shared file dialog while LK_Form
        // points at it, as PortSearchFindsTheModemOnItsPort and BrowsingTakesTheChosenProgram
        // show.
        cnf().LK_Form = &FrmSysLogin();
        cnf().LK_FormMDI = &mdi;
        cnf().modemWaitMs = 30;
    }
    void TearDown() override
    {
        // The dialog is unloaded before its links are cleared, and the MDI window goes last.
        cnf().Unload();
        cnf().LK_Form = nullptr;
        cnf().LK_FormMDI = nullptr;
        FrmSysLogin().Unload();
        mdi.Unload();
        // Delivers the events posted by the unloads before the end handler is reset and the
        // fixture tears down the folder.
        QCoreApplication::sendPostedEvents();
        setProgramEndHandler({});
        ProgramFolderFixture::TearDown();
    }
    static FrmSysCnfForm& cnf() { return FrmSysCnf(); }
    // An ASSERT in this void helper returns only from the helper, and the test goes on.
    void escribirConfig(const QByteArray& contenido)
    {
        QFile f(carpeta() + QStringLiteral("Config"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    QByteArray leerConfig()
    {
        QFile f(carpeta() + QStringLiteral("Config"));
        // An empty array when the file cannot be opened, so a comparison with a saved copy still
        // fails where it should.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opens the dialog as its opener does: loaded, then activated.
    void abrir()
    {
        cnf().Load();
        cnf().fireActivate();
    }
    QLineEdit* box(const char* n) { return platform::control<QLineEdit>(cnf(), QString::fromLatin1(n)); }
    QCheckBox* check(const char* n) { return platform::control<QCheckBox>(cnf(), QString::fromLatin1(n)); }
    // The index picks one member of the OptModIni control array.
    QRadioButton* opcion(int i) { return platform::control<QRadioButton>(cnf(), QStringLiteral("OptModIni"), i); }
    void click(const char* n) { platform::control<QPushButton>(cnf(), QString::fromLatin1(n))->click(); }
    // Returns the checked start option from 0 to 5, or -1 when none is checked, and fails the test
    // if more than one is checked.
    int opcionElegida()
    {
        int elegida = -1;
        for (int i = 0; i < 6; ++i)
            if (opcion(i)->isChecked()) {
                EXPECT_EQ(elegida, -1) << "two start modules chosen";
                elegida = i;
            }
        return elegida;
    }

    testing_support::FakeServices services;
    VentanaPrueba mdi;
};

TEST_F(DialogoConfiguracion, ActivationFillsEveryBoxFromTheFile)
{
    // Proves the box is filled from the file, not from the global.
    GL_Usuario = QStringLiteral("otro"); // the file wins over memory
    abrir();
    EXPECT_EQ(box("TxtUsuario")->text(), "Familia");
    EXPECT_EQ(box("TxtIdInicio")->text(), "GENERAL");
    EXPECT_EQ(box("TxtPuerto")->text(), "2");
    EXPECT_EQ(box("TxtBps")->text(), "9600");
    EXPECT_EQ(box("TxtPrefijo")->text(), "0");
    EXPECT_EQ(box("TxtAviso1")->text(), "15");
    EXPECT_EQ(box("TxtAviso2")->text(), "5");
    EXPECT_EQ(box("TxtPgmMail")->text(), "/usr/bin/thunderbird");
    EXPECT_EQ(box("TxtPgmINet")->text(), "/usr/bin/firefox");
    EXPECT_TRUE(platform::control<QRadioButton>(cnf(), QStringLiteral("OpcModoP"))->isChecked());
    // Inicio=2 in kConfig.
    EXPECT_EQ(opcionElegida(), 2);
    EXPECT_TRUE(check("ChkGrafico")->isChecked());

    // A value of 0 leaves the day unticked and its box disabled, while any other value ticks it
    // and enables the box.
    struct Dia {
        const char* chk;
        const char* txt;
        const char* valor;
        bool activo;
    } dias[] = {{"ChkDsActiv", "TxtDsActiv", "7", true},
                {"ChkDsAniv", "TxtDsAniv", "0", false},
                {"ChkDsVtoAnt", "TxtDsVtoAnt", "3", true},
                {"ChkDsVtoSig", "TxtDsVtoSig", "4", true}};
    for (const Dia& d : dias) {
        EXPECT_EQ(check(d.chk)->isChecked(), d.activo) << d.chk;
        EXPECT_EQ(box(d.txt)->isEnabled(), d.activo) << d.txt;
        EXPECT_EQ(box(d.txt)->text(), d.valor) << d.txt;
    }
    // The category list shows the databases of the Ids folder.
    auto* files = platform::control<platform::FileList>(cnf(), QStringLiteral("File1"));
    // The fixture's folder holds at least General.mdb in Ids.
    EXPECT_GE(files->ListCount(), 1);
    EXPECT_EQ(cnf().Caption(), "Configuracion Inicial");
}

// Each number box is framed, its arrows lie against its right side as tall
// as the box, and a box the user has left shows no highlighted number.
TEST_F(DialogoConfiguracion, NumberBoxesAreFramedWithTheirArrowsBesideThem)
{
    abrir();
    cnf().Show();
    // Positions and sizes are reliable only once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cnf().windowIfLoaded(), 2000));
    const QWidget* ventana = cnf().windowIfLoaded();
    EXPECT_EQ(ventana->minimumSize(), ventana->maximumSize()) << "a fixed window cannot be resized";
    struct Caja {
        int tab;
        const char* txt;
        const char* arrows;
    } cajas[] = {{2, "TxtAviso1", "UpDown2"},  {2, "TxtAviso2", "UpDown3"},   {2, "TxtDsActiv", "UpDown7"},
                 {2, "TxtDsAniv", "UpDown4"},  {2, "TxtDsVtoSig", "UpDown5"}, {2, "TxtDsVtoAnt", "UpDown6"},
                 {3, "TxtPuerto", "UpDown1"}};
    auto* tabs = platform::control<platform::TabStrip>(cnf(), QStringLiteral("TabStrCnf"));
    for (const Caja& c : cajas) {
        // The box must be on the selected tab to be visible. Tab 2 holds the warning and day
        // boxes, and tab 3 holds the port.
        tabs->setSelectedItem(c.tab);
        QCoreApplication::processEvents();
        QLineEdit* b = box(c.txt);
        auto* arrows = platform::control<platform::UpDown>(cnf(), QString::fromLatin1(c.arrows));
        ASSERT_TRUE(b && arrows && b->isVisible() && arrows->isVisible()) << c.txt;
        EXPECT_TRUE(b->hasFrame()) << c.txt;
        EXPECT_TRUE(b->styleSheet().isEmpty()) << c.txt;
        QWidget* w = cnf().windowIfLoaded();
        // Both rectangles are mapped into the window's coordinates, so box and arrows compare in
        // one frame even when they have different parents.
        const QRect caja(b->mapTo(w, QPoint(0, 0)), b->size());
        const QRect flechas(arrows->mapTo(w, QPoint(0, 0)), arrows->size());
        // QRect::right() is left plus width minus 1, so +1 means the arrows touch the box with no
        // gap: a box at x 100 and 50 wide has right() 149, and the arrows start at 150.
        EXPECT_EQ(flechas.left(), caja.right() + 1) << c.txt;
        EXPECT_EQ(flechas.top(), caja.top()) << c.txt;
        EXPECT_EQ(flechas.height(), caja.height()) << c.txt;
        EXPECT_LT(flechas.width(), caja.height()) << c.txt << ": a narrow pair, not two buttons";
    }
    // Ticking a day check puts the focus in its box, whose number is then
    // selected; a box the focus has already left (as when the dialog fills
    // them all at activation) keeps no highlighted number.
    tabs->setSelectedItem(2);
    // Focus moves only in an active window, so without this the focus checks below could not pass.
    cnf().windowIfLoaded()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cnf().windowIfLoaded(), 2000));
    // TxtDsAniv starts unticked, because Ds.Aniv.=0, so this click ticks it.
    check("ChkDsAniv")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(box("TxtDsAniv")->hasFocus());
    EXPECT_TRUE(box("TxtDsAniv")->hasSelectedText()) << "typing replaces the number";
    // Unticking and ticking again leaves the box ticked and focused. Moving focus to ChkGrafico
    // then leaves all four boxes behind.
    check("ChkDsAniv")->click();
    check("ChkDsAniv")->click();
    check("ChkGrafico")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    for (const char* txt : {"TxtDsActiv", "TxtDsAniv", "TxtDsVtoSig", "TxtDsVtoAnt"})
        EXPECT_FALSE(box(txt)->hasSelectedText()) << txt;
}

// When the first warning is smaller it is saved second: 10 and 25 are saved as 25 and 10. Equal
// values, or a first value already larger, are saved as typed.
TEST_F(DialogoConfiguracion, AceptarSwapsTheWarningsSoTheFirstIsTheEarlier)
{
    struct Caso {
        const char* uno;
        const char* dos;
        const char* guardado1;
        const char* guardado2;
    } casos[] = {{"10", "25", "25", "10"}, {"15", "15", "15", "15"}, {"30", "5", "30", "5"}};
    for (const Caso& c : casos) {
        abrir();
        box("TxtAviso1")->setText(QString::fromLatin1(c.uno));
        box("TxtAviso2")->setText(QString::fromLatin1(c.dos));
        services.dialogs.answer(platform::vbOK);
        click("CmdOK");
        const QByteArray file = leerConfig();
        // The leading CRLF ties the match to the start of a line.
        EXPECT_TRUE(file.contains(QByteArray("\r\nAviso1=") + c.guardado1 + "\r\n")) << file.constData();
        EXPECT_TRUE(file.contains(QByteArray("\r\nAviso2=") + c.guardado2 + "\r\n")) << file.constData();
        // CmdOK unloads the dialog, so the next abrir loads it afresh.
        EXPECT_FALSE(cnf().IsLoaded());
    }
}

TEST_F(DialogoConfiguracion, AceptarSavesWhatTheBoxesHold)
{
    abrir();
    box("TxtUsuario")->setText(QStringLiteral("familia perez"));
    // Only the leading digits are kept, so "3a" is saved as PortModem=3.
    box("TxtPuerto")->setText(QStringLiteral("3a"));
    box("TxtBps")->setText(QStringLiteral("115200"));
    platform::control<QRadioButton>(cnf(), QStringLiteral("OpcModoT"))->setChecked(true);
    check("ChkDsActiv")->setChecked(false);
    // Unticking a day resets its box to 0 and disables it.
    EXPECT_EQ(box("TxtDsActiv")->text(), "0");
    EXPECT_FALSE(box("TxtDsActiv")->isEnabled());
    check("ChkGrafico")->setChecked(false);
    opcion(5)->setChecked(true);
    EXPECT_EQ(GL_Inicio, 5); // a start-module click takes effect at once
    // The up-down control writes its value into TxtDsAniv, and 12 is saved even though that box
    // was disabled.
    platform::control<platform::UpDown>(cnf(), QStringLiteral("UpDown4"))->setValue(12);
    EXPECT_EQ(box("TxtDsAniv")->text(), "12");

    services.dialogs.answer(platform::vbOK);
    click("CmdOK");
    // Confirming is the only message shown, so no value was refused.
    ASSERT_EQ(services.dialogs.messages().size(), 1);
    EXPECT_EQ(services.dialogs.messages()[0].text, "¿Confirma la Grabacion del Archivo de Configuracion?");
    // The user is saved in upper case, and the keys keep the order of kConfig.
    const QByteArray esperado = "Usuario=FAMILIA PEREZ\r\n"
                                "Id.Inicio=GENERAL\r\n"
                                "PortModem=3\r\n"
                                "Velocidad=115200\r\n"
                                "Prefijo=0\r\n"
                                "Modo=DT\r\n"
                                "Id.Usuario=X-17\r\n"
                                "Aviso1=15\r\n"
                                "Aviso2=5\r\n"
                                "Ds.Actv.=0\r\n"
                                "Ds.Aniv.=12\r\n"
                                "Ds.Vto.A=3\r\n"
                                "Ds.Vto.S=4\r\n"
                                "Inicio=5\r\n"
                                "PgmMail=/usr/bin/thunderbird\r\n"
                                "PgmINet=/usr/bin/firefox\r\n"
                                "M.Graf=0\r\n";
    EXPECT_EQ(leerConfig(), esperado);
    EXPECT_EQ(GL_Usuario, QStringLiteral("FAMILIA PEREZ"));
    EXPECT_EQ(GL_Velocidad, 115200);
    EXPECT_EQ(mdi.Caption(), QStringLiteral("TALVEN - FAMILIA PEREZ"));
}

TEST_F(DialogoConfiguracion, AnsweringCancelKeepsTheFileButTheNewValuesApply)
{
    const QByteArray antes = leerConfig();
    abrir();
    box("TxtUsuario")->setText(QStringLiteral("nuevo"));
    box("TxtPuerto")->setText(QStringLiteral("7"));
    // Cancel is the answer to the confirmation message, not the dialog's Cancel button.
    services.dialogs.answer(platform::vbCancel);
    click("CmdOK");
    EXPECT_EQ(leerConfig(), antes);
    EXPECT_FALSE(cnf().IsLoaded());
    // The globals and the MDI caption take the typed values even though nothing was written.
    EXPECT_EQ(mdi.Caption(), "TALVEN - NUEVO");
    EXPECT_EQ(GL_Usuario, "NUEVO");
    EXPECT_EQ(GL_PortModem, 7);
    // The next opening reads the file and brings the old values back.
    abrir();
    // Read from the file again, as it was written, not in upper case.
    EXPECT_EQ(GL_Usuario, "Familia");
    EXPECT_EQ(box("TxtPuerto")->text(), "2");
}

TEST_F(DialogoConfiguracion, NumbersOutOfRangeAreRefusedAndNothingIsSaved)
{
    struct Caso {
        const char* caja;
        const char* texto;
        const char* mensaje;
        int pestania;
    } casos[] = {
        {"TxtPuerto", "20", "ERROR: El Nro.de Puerto para el Modem debe estar entre 0 y 16.", 3},
        {"TxtPuerto", "-1", "ERROR: El Nro.de Puerto para el Modem debe estar entre 0 y 16.", 3},
        {"TxtDsVtoSig", "45", "ERROR: Los dias de anticipacion de Vencimientos debe estar entre 0 y 30.", 2},
        {"TxtDsActiv", "99999999999", "ERROR: Los dias de Actividades debe estar entre 0 y 30.", 2},
        {"TxtBps", "abc", "ERROR: La Velocidad debe ser un numero entre 1 y 921600 Baudios/sec.", 3},
        {"TxtBps", "", "ERROR: La Velocidad debe ser un numero entre 1 y 921600 Baudios/sec.", 3},
        {"TxtBps", "9600 bps", "ERROR: La Velocidad debe ser un numero entre 1 y 921600 Baudios/sec.", 3},
        {"TxtBps", "2000000", "ERROR: La Velocidad debe ser un numero entre 1 y 921600 Baudios/sec.", 3},
    };
    const QByteArray antes = leerConfig();
    abrir();
    for (const Caso& c : casos) {
        // Reading the file again first means only the one box of each case differs from the saved
        // values.
        cnf().CmdCancel_Click();
        box(c.caja)->setText(QString::fromLatin1(c.texto));
        services.dialogs.answer(platform::vbOK);
        // Taken before the click, so exactly one new message can be checked.
        const int vistos = int(services.dialogs.messages().size());
        click("CmdOK");
        ASSERT_EQ(int(services.dialogs.messages().size()), vistos + 1) << c.caja << " " << c.texto;
        const auto& m = services.dialogs.messages().back();
        EXPECT_EQ(m.text, QString::fromLatin1(c.mensaje));
        EXPECT_EQ(m.style, 16);
        EXPECT_TRUE(m.title.endsWith(QStringLiteral("....")));
        EXPECT_TRUE(cnf().IsLoaded());
        // The dialog switches to the tab of the refused box: days are on tab 2, and port and speed
        // on tab 3.
        EXPECT_EQ(platform::control<platform::TabStrip>(cnf(), QStringLiteral("TabStrCnf"))->SelectedItem(), c.pestania);
        EXPECT_EQ(leerConfig(), antes);
        // A refused value stops the save and also keeps every global unchanged.
        EXPECT_EQ(GL_Usuario, "Familia"); // no value taken either
    }
}

// The key and its UTF-8 value must fit 4096 bytes. "Usuario=" is 8 bytes, so 4088 letters fit (8 +
// 4088 = 4096) and 4089 do not. For PgmINet, 9 bytes of "/usr/bin/" and 2050 two-byte ñ make 4109
// bytes, while the message counts 2059 characters.
TEST_F(DialogoConfiguracion, TextsTooLongForTheFileAreRefusedAndTheLongestComesBack)
{
    // A line of the file holds 4096 bytes: the key, then the value in UTF-8.
    struct Caso {
        const char* caja;
        QString texto;
        QString mensaje;
        int pestania;
    } casos[] = {
        {"TxtUsuario", QString(5000, QLatin1Char('a')),
         "ERROR: El Usuario es demasiado largo para el Archivo de Configuracion (5000 caracteres).", 1},
        {"TxtUsuario", QString(4089, QLatin1Char('a')),
         "ERROR: El Usuario es demasiado largo para el Archivo de Configuracion (4089 caracteres).", 1},
        {"TxtPgmINet", QStringLiteral("/usr/bin/") + QString(2050, QChar(0xF1)),
         "ERROR: El Programa de Internet es demasiado largo para el Archivo de Configuracion (2059 caracteres).", 3},
    };
    const QByteArray antes = leerConfig();
    abrir();
    for (const Caso& c : casos) {
        cnf().CmdCancel_Click();
        box(c.caja)->setText(c.texto);
        services.dialogs.answer(platform::vbOK);
        const int vistos = int(services.dialogs.messages().size());
        click("CmdOK");
        ASSERT_EQ(int(services.dialogs.messages().size()), vistos + 1) << c.caja;
        const auto& m = services.dialogs.messages().back();
        EXPECT_EQ(m.text, c.mensaje);
        EXPECT_EQ(m.style, 16);
        EXPECT_TRUE(cnf().IsLoaded());
        EXPECT_EQ(platform::control<platform::TabStrip>(cnf(), QStringLiteral("TabStrCnf"))->SelectedItem(), c.pestania);
        // The refused text is left selected, so typing replaces it.
        EXPECT_TRUE(box(c.caja)->hasSelectedText());
        EXPECT_EQ(leerConfig(), antes);
        EXPECT_EQ(GL_Usuario, "Familia");
    }

    // The longest name the file can hold is saved and read back at the
    // next start.
    cnf().CmdCancel_Click();
    box("TxtUsuario")->setText(QString(4088, QLatin1Char('a')));
    services.dialogs.answer(platform::vbOK);
    click("CmdOK");
    EXPECT_FALSE(cnf().IsLoaded());
    GL_Usuario.clear();
    LeerConfig();
    // The saved name is read back in upper case, 4088 characters long.
    EXPECT_EQ(GL_Usuario, QString(4088, QLatin1Char('A')));
}

TEST_F(DialogoConfiguracion, CancelarReadsTheFileAgainAndUndoesTheStartModule)
{
    abrir();
    box("TxtUsuario")->setText(QStringLiteral("cambiado"));
    check("ChkDsVtoAnt")->setChecked(false);
    opcion(4)->setChecked(true);
    EXPECT_EQ(GL_Inicio, 4);
    click("CmdCancel");
    // Cancel reads the file again and leaves the dialog open.
    EXPECT_TRUE(cnf().IsLoaded());
    EXPECT_EQ(box("TxtUsuario")->text(), "Familia");
    EXPECT_EQ(box("TxtDsVtoAnt")->text(), "3");
    EXPECT_TRUE(box("TxtDsVtoAnt")->isEnabled());
    // The start option picked before Cancel is undone as well.
    EXPECT_EQ(GL_Inicio, 2);
    EXPECT_EQ(opcionElegida(), 2);

    // Salir keeps a start module chosen since, but saves nothing.
    const QByteArray antes = leerConfig();
    // The option click has already set GL_Inicio to 1 before Salir, which closes without writing.
    opcion(1)->setChecked(true);
    click("CmdSalir");
    EXPECT_FALSE(cnf().IsLoaded());
    EXPECT_EQ(GL_Inicio, 1);
    EXPECT_EQ(leerConfig(), antes);
}

TEST_F(DialogoConfiguracion, AStartModuleOutsideTheChoicesSelectsNoneAndDoesNotLoop)
{
    // 9 is outside the six start options.
    QByteArray config = kConfig;
    config.replace("Inicio=2", "Inicio=9");
    escribirConfig(config);
    abrir(); // an unexpected message box would fail the test
    // No option may be checked, and the other boxes still fill normally.
    EXPECT_EQ(opcionElegida(), -1);
    EXPECT_EQ(box("TxtUsuario")->text(), "Familia");
    click("CmdCancel");
    EXPECT_EQ(opcionElegida(), -1);
}

TEST_F(DialogoConfiguracion, PortSearchFindsTheModemOnItsPort)
{
    // The first two devices are busy, so the modem answers on the third. The box shows 3, and the
    // message names COM3.
    services.serial.setDevices({"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyUSB0"});
    services.serial.modem().busy = QStringList{"/dev/ttyS0", "/dev/ttyS1"};
    abrir();
    // One queued answer for the searching notice, and one for the notice of the port found.
    services.dialogs.answer(platform::vbOK);
    services.dialogs.answer(platform::vbOK);
    click("CmdBuscarPuerto");
    EXPECT_EQ(box("TxtPuerto")->text(), "3");
    ASSERT_EQ(services.dialogs.messages().size(), 2);
    EXPECT_EQ(services.dialogs.messages()[0].text, "Buscando Puerto......");
    EXPECT_EQ(services.dialogs.messages()[0].style, 65);
    EXPECT_EQ(services.dialogs.messages()[0].title, "Buscar Puerto");
    EXPECT_EQ(services.dialogs.messages()[1].text, "Se ha encontrado COM3, como puerto para el modem..");
    EXPECT_EQ(services.dialogs.messages()[1].style, 48);
    // A single ATZ reaches the modem.
    EXPECT_EQ(services.serial.modem().received, QByteArrayList{"ATZ"});
    EXPECT_FALSE(platform::control<QLabel>(cnf(), QStringLiteral("LblBuscar"))->isVisible());
    EXPECT_FALSE(platform::control<QWidget>(cnf(), QStringLiteral("PrgrBar"))->isVisible());
    // The line found is the start-up form's, left open for the dialler even
    // after the dialog closes.
    cnf().Unload();
    EXPECT_TRUE(FrmSysLogin().Comm1().PortOpen());
    EXPECT_EQ(FrmSysLogin().Comm1().CommPort(), 3);
}

TEST_F(DialogoConfiguracion, WithoutTheStartUpFormAsHostTheDialogUsesItsOwnLineAndFileDialog)
{
    services.serial.setDevices({"/dev/ttyS0", "/dev/ttyS1"});
    // With the MDI window as host, the search uses a line of its own. It finds port 1 among two
    // free devices, and the start-up form's line stays closed.
    cnf().LK_Form = &mdi;
    FrmSysLogin().ComDial().InitDir = QStringLiteral("/sin/tocar");
    abrir();
    services.dialogs.answer(platform::vbOK);
    services.dialogs.answer(platform::vbOK);
    click("CmdBuscarPuerto");
    EXPECT_EQ(box("TxtPuerto")->text(), "1");
    EXPECT_FALSE(FrmSysLogin().Comm1().PortOpen());

    services.dialogs.chooseFile(QStringLiteral("/usr/bin/mutt"));
    click("CmdVerEMail");
    EXPECT_EQ(box("TxtPgmMail")->text(), "/usr/bin/mutt");
    // Browsing from this host leaves the start-up form's dialog preset untouched.
    EXPECT_EQ(FrmSysLogin().ComDial().InitDir, "/sin/tocar");
}

TEST_F(DialogoConfiguracion, PortSearchWithoutAnswerOrCancelledGivesZero)
{
    // A silent modem makes the search open each device in turn and give 0, with only the searching
    // notice shown.
    services.serial.modem().silent = true;
    abrir();
    services.dialogs.answer(platform::vbOK);
    click("CmdBuscarPuerto");
    EXPECT_EQ(box("TxtPuerto")->text(), "0");
    EXPECT_EQ(services.serial.modem().opened, (QStringList{"/dev/ttyS0", "/dev/ttyS1"}));
    EXPECT_EQ(services.dialogs.messages().size(), 1);

    services.serial.modem().silent = false;
    services.serial.modem().opened.clear();
    box("TxtPuerto")->setText(QStringLiteral("5"));
    // Cancelling the searching notice gives 0 without opening any device, even though the box held
    // 5.
    services.dialogs.answer(platform::vbCancel);
    click("CmdBuscarPuerto");
    EXPECT_EQ(box("TxtPuerto")->text(), "0");
    EXPECT_TRUE(services.serial.modem().opened.isEmpty());
}

TEST_F(DialogoConfiguracion, BrowsingTakesTheChosenProgramOrFallsBackToTheSavedOne)
{
    abrir();
    services.dialogs.chooseFile(QStringLiteral("/usr/bin/mutt"));
    click("CmdVerEMail");
    EXPECT_EQ(box("TxtPgmMail")->text(), "/usr/bin/mutt");
    ASSERT_EQ(services.dialogs.fileRequests().size(), 1);
    EXPECT_FALSE(services.dialogs.fileRequests()[0].save);
    // An open dialog, not a save dialog, that starts at the saved mail program.
    EXPECT_EQ(services.dialogs.fileRequests()[0].initialDir, "/usr/bin/thunderbird");

    box("TxtPgmINet")->setText(QStringLiteral("/tecleado/a/mano"));
    services.dialogs.cancelNextDialog();
    click("CmdVerINet");
    // After a cancelled browse the box goes back to the program saved in the file, not to the text
    // typed in it.
    EXPECT_EQ(box("TxtPgmINet")->text(), "/usr/bin/firefox");
    // The presets stay on the start-up form's shared dialog for its next user.
    EXPECT_EQ(FrmSysLogin().ComDial().InitDir, "/tecleado/a/mano");
    EXPECT_TRUE(FrmSysLogin().ComDial().CancelError);
}

TEST_F(DialogoConfiguracion, TheConsultationBarOpensTheDialogModally)
{
    ModuloPrueba modulo(QStringLiteral("FrmAdmCnt"));
    modulo.Load();
    // Builds the consultation toolbar on a test module. LK_FormMDI is cleared next, so the button
    // click must set it again.
    ArmarTBarCons(modulo, &mdi, 12001);
    cnf().LK_FormMDI = nullptr;
    bool abierto = false;
    // The callback runs in place of a modal loop: it checks the link to the MDI window and unloads
    // the form so the click returns.
    services.dialogs.onModal(QStringLiteral("FrmSysCnf"), [&](platform::Form& f) {
        abierto = true;
        EXPECT_EQ(static_cast<FrmSysCnfForm&>(f).LK_FormMDI, &mdi);
        f.Unload();
    });
    // Button 14 of the consultation bar opens the configuration dialog.
    TBarCons_ButtonClick(modulo, 14);
    EXPECT_TRUE(abierto);
    modulo.Unload();
}

TEST_F(DialogoConfiguracion, TabsShowTheirPanelAndRenderToPictures)
{
    abrir();
    const QString carpetaPng = QDir::temp().filePath(QStringLiteral("talven_toolbars"));
    QDir().mkpath(carpetaPng);
    auto* tabs = platform::control<platform::TabStrip>(cnf(), QStringLiteral("TabStrCnf"));
    cnf().window()->show();
    for (int t = 1; t <= 3; ++t) {
        tabs->setSelectedItem(t);
        // Tab t shows only PicCnf(t - 1) and hides the other two panels.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(platform::control<QWidget>(cnf(), QStringLiteral("PicCnf"), i)->isVisible(), i == t - 1) << t;
        // Each tab's picture is saved in the temp folder talven_toolbars for a person to look at.
        EXPECT_TRUE(cnf().window()->grab().save(carpetaPng + QStringLiteral("/FrmSysCnf_%1.png").arg(t)));
    }
}

} // namespace
