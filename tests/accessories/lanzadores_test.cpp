// The launchers of outside programs, the information box and the windows
// the menus open by name, through the fake desktop.
#include "accesorios_fixture.h"

#include "accessories/FrmHelp.h"
#include "accessories/FrmLibMemo.h"
#include "accessories/ModProced_accesorios.h"
#include "platform/services/messagebox.h"

namespace {

// The title every launcher's error box is expected to carry, whichever program it failed to start.
const QString kTitulo = QStringLiteral("Error al Acceder a una Aplicacion....");

class Lanzadores : public AccesoriosFixture {
protected:
    // The programs the launcher tried, in order, and whether a box was shown.
    QStringList intentos() const
    {
        // Only "start" calls count; the program tried is the first argument of each, so other
        // desktop calls are skipped and the order of attempts is kept.
        QStringList p;
        for (const testing_support::DesktopCall& c : fakes.desktop.calls())
            if (c.kind == QLatin1String("start"))
                p << c.args.value(0);
        return p;
    }
    testing_support::DesktopCall ultimoInicio() const
    {
        // Stays default-constructed when nothing was started; otherwise each later "start" call
        // overwrites it, so the last one wins.
        testing_support::DesktopCall ultimo;
        for (const testing_support::DesktopCall& c : fakes.desktop.calls())
            if (c.kind == QLatin1String("start"))
                ultimo = c;
        return ultimo;
    }
};

TEST_F(Lanzadores, TheFileManagerOpensTheProgramFolderFromTheSystemFolderOrThePath)
{
    // One scenario: the programs the fake desktop reports installed, every start attempt expected
    // in order, and whether the error box must appear.
    struct Caso {
        QStringList instalados;
        QStringList intentos;
        bool mensaje;
    };
    // Installed at /usr/bin: one attempt. Only on the path: the /usr/bin attempt fails, then the
    // bare name is tried. Nowhere: both fail and the box appears.
    const QList<Caso> casos = {
        {{"/usr/bin/xdg-open"}, {"/usr/bin/xdg-open"}, false},
        // Not in the system folder: the second attempt finds it, silently.
        {{"xdg-open"}, {"/usr/bin/xdg-open", "xdg-open"}, false},
        {{}, {"/usr/bin/xdg-open", "xdg-open"}, true},
    };
    for (const Caso& caso : casos) {
        // The checks read this instance's records, so each case starts with empty call and message
        // lists.
        testing_support::FakeServices propios;
        propios.desktop.setInstalledPrograms(caso.instalados);
        // An answer is queued only for the case where the box is expected to show.
        if (caso.mensaje)
            propios.dialogs.answer(platform::vbOK);
        ASSERT_TRUE(callFrameProcedure(QStringLiteral("AbrirExplorador")));
        QStringList hechos;
        // Every desktop call is collected here, not only "start", so a stray call of another kind
        // would also break the comparison.
        for (const auto& c : propios.desktop.calls())
            hechos << c.args.value(0);
        EXPECT_EQ(hechos, caso.intentos);
        // Whichever attempt came last, its second argument must be the program folder.
        EXPECT_EQ(propios.desktop.calls().constLast().args.value(1), carpeta());
        ASSERT_EQ(propios.dialogs.messages().size(), caso.mensaje ? 1 : 0);
        if (caso.mensaje) {
            EXPECT_EQ(propios.dialogs.messages()[0].text,
                      "ERROR: No se encontro el Explorador de Windows en su sistema.");
            EXPECT_EQ(propios.dialogs.messages()[0].title, kTitulo);
            EXPECT_EQ(propios.dialogs.messages()[0].style, 16);
        }
    }
}

TEST_F(Lanzadores, TheCalculatorIsTheFirstUsualOneFound)
{
    // Two in the system folder: the one preferred first starts.
    fakes.desktop.setInstalledPrograms({"/usr/bin/xcalc", "/usr/bin/galculator"});
    AbrirCalculadora();
    // Although listed second among the installed programs, galculator starts: the order of
    // preference decides, not the order of installation.
    EXPECT_EQ(ultimoInicio().args.value(0), "/usr/bin/galculator");
    EXPECT_EQ(ultimoInicio().args.size(), 2); // no arguments, then the working folder

    // Only on the path: every system-folder attempt fails, then the path
    // finds it.
    testing_support::FakeServices propios;
    propios.desktop.setInstalledPrograms({"kcalc"});
    AbrirCalculadora();
    QStringList hechos;
    for (const auto& c : propios.desktop.calls())
        hechos << c.args.value(0);
    // The expected count is the size of the preference list plus two; the first attempt is under
    // /usr/bin/ and the last is the bare name that the path resolves.
    ASSERT_EQ(hechos.size(), ProgramasCalculadora().size() + 2);
    EXPECT_TRUE(hechos.first().startsWith("/usr/bin/"));
    EXPECT_EQ(hechos.last(), "kcalc");
    EXPECT_TRUE(propios.dialogs.messages().isEmpty());
}

TEST_F(Lanzadores, WithoutAnyCalculatorTheMessageSaysSo)
{
    // An empty factory for FrmCalc1 removes the program's own calculator as a fallback, so no
    // calculator can be found at all.
    registerFormFactory(QStringLiteral("FrmCalc1"), {}); // the program's own calculator is not there
    fakes.desktop.setInstalledPrograms({});
    fakes.dialogs.answer(platform::vbOK);
    AbrirCalculadora();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ERROR: No se encontro la calculadora en su sistema.");
    EXPECT_EQ(fakes.dialogs.messages()[0].title, kTitulo);
    EXPECT_EQ(fakes.dialogs.messages()[0].style, 16);
    // Puts back the registrations that the empty factory above replaced.
    registerAccessoriesProcedures();
}

TEST_F(Lanzadores, TheConfiguredProgramsStartWithArgumentListsAndNeverThroughAShell)
{
    // linea points at the global setting the case writes, so one table covers both the mail
    // program and the browser.
    struct Caso {
        const char* procedimiento;
        QString* linea;
        QString valor;
        QStringList instalados;
        QStringList esperado; // program and arguments started; empty: none
        QString mensaje;      // "" none
    };
    // The message names the program the settings name, or says there is none.
    const QString sinMail = QStringLiteral("ERROR: No hay un programa de correo configurado.\r\n"
                                           "Indíquelo en la Configuracion del sistema.");
    const QString sinNavegador = QStringLiteral("ERROR: No hay un navegador de Internet configurado.\r\n"
                                                "Indíquelo en la Configuracion del sistema.");
    // The command line is split into arguments: in "to='ana b'" the double quotes are removed and
    // the inner single quotes stay, giving one argument. An empty or blank setting starts nothing;
    // a missing program is still started once and then named in the message.
    const QList<Caso> casos = {
        {"AbrirProgramaMail", &GL_PgmMail, "thunderbird -compose \"to='ana b'\"", {"thunderbird"},
         {"thunderbird", "-compose", "to='ana b'"}, ""},
        {"AbrirProgramaMail", &GL_PgmMail, "", {"thunderbird"}, {}, sinMail},
        {"AbrirProgramaMail", &GL_PgmMail, "   ", {}, {}, sinMail},
        {"AbrirProgramaMail", &GL_PgmMail, "/opt/falta/correo", {}, {"/opt/falta/correo"},
         "ERROR: No se encontro el programa de correo /opt/falta/correo."},
        {"AbrirProgramaMail", &GL_PgmMail, "/usr/bin/thunderbird", {}, {"/usr/bin/thunderbird"},
         "ERROR: No se encontro el programa de correo /usr/bin/thunderbird."},
        {"AbrirNavegador", &GL_PgmINet, "firefox --new-window https://example.org/?a=1&b=2", {"firefox"},
         {"firefox", "--new-window", "https://example.org/?a=1&b=2"}, ""},
        // What a shell would run as two commands is one program name here,
        // which does not exist.
        {"AbrirNavegador", &GL_PgmINet, "firefox; rm -rf ~", {"firefox"}, {"firefox;", "rm", "-rf", "~"},
         "ERROR: No se encontro el navegador de Internet firefox; rm -rf ~."},
        {"AbrirNavegador", &GL_PgmINet, "", {}, {}, sinNavegador},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.valor.toStdString());
        testing_support::FakeServices propios;
        propios.desktop.setInstalledPrograms(caso.instalados);
        *caso.linea = caso.valor;
        if (!caso.mensaje.isEmpty())
            propios.dialogs.answer(platform::vbOK);
        // Only a procedure that cannot be found makes this fail; a launcher that shows its error
        // box still counts as called.
        ASSERT_TRUE(callFrameProcedure(QString::fromLatin1(caso.procedimiento)));
        if (caso.esperado.isEmpty()) {
            EXPECT_EQ(propios.desktop.count("start"), 0);
        } else {
            ASSERT_EQ(propios.desktop.count("start"), 1);
            QStringList hecho = propios.desktop.calls()[0].args;
            // The working folder is always appended as the last argument, so it is dropped before
            // the rest is compared with the expected list.
            hecho.removeLast(); // the working folder
            EXPECT_EQ(hecho, caso.esperado);
        }
        ASSERT_EQ(propios.dialogs.messages().size(), caso.mensaje.isEmpty() ? 0 : 1);
        if (!caso.mensaje.isEmpty()) {
            EXPECT_EQ(propios.dialogs.messages()[0].text, caso.mensaje);
            EXPECT_EQ(propios.dialogs.messages()[0].title, kTitulo);
        }
    }
}

TEST_F(Lanzadores, TheInformationBoxShowsTheFoldersAndTheCallersVersion)
{
    // Two different versions show that the box's third line repeats the caller's text and is not
    // fixed.
    for (const QString version : {QStringLiteral("Ver 2.0 - Enero de 2004"), QStringLiteral("Ver 1.5 - Agosto de 2004")}) {
        testing_support::FakeServices propios;
        propios.dialogs.answer(platform::vbOK);
        // The caller passes its program name, which becomes the box title, and its version line.
        ASSERT_TRUE(callFrameProcedure(QStringLiteral("VerAcercaDe"), {QStringLiteral("TALVEN"), version}));
        ASSERT_EQ(propios.dialogs.messages().size(), 1);
        const testing_support::ShownBox caja = propios.dialogs.messages()[0];
        EXPECT_EQ(caja.title, "Informacion sobre TALVEN");
        EXPECT_EQ(caja.style, 48);
        // The text is built with CRLF line ends, so splitting on them yields the lines shown in
        // the box.
        const QStringList lineas = caja.text.split("\r\n");
        ASSERT_GE(lineas.size(), 7);
        EXPECT_EQ(lineas[0], "Ruta del Sistema ........: /usr/bin");
        EXPECT_EQ(lineas[1], " ");
        EXPECT_EQ(lineas[2], "TALVEN - " + version);
        EXPECT_EQ(lineas[3], "Ruta de la Aplicacion  : " + carpeta());
        // carpeta() already ends in a separator, as every concatenation here shows, so "Ids" is
        // appended directly.
        EXPECT_EQ(lineas[4], "Ruta de las Categorias: " + carpeta() + "Ids");
        EXPECT_EQ(lineas[5], " ");
        // Only the presence of '@' is checked for the contact line, not the address itself.
        EXPECT_TRUE(lineas.last().contains('@')) << lineas.last().toStdString();
    }
}

TEST_F(Lanzadores, TheManualAndTheMemoOpenOnceAndComeForwardWhenAskedAgain)
{
    // Points the memo at its shipped file so that AbrirMemo has a document to open.
    GL_ArchivoMemo = carpeta() + "Memos/Memo.rtf";
    // Each procedure is called twice; the second call must bring the open window forward and not
    // open another.
    for (const char* procedimiento : {"AbrirAyuda", "AbrirMemo"}) {
        ASSERT_TRUE(callFrameProcedure(QString::fromLatin1(procedimiento)));
        ASSERT_TRUE(callFrameProcedure(QString::fromLatin1(procedimiento)));
    }
    EXPECT_TRUE(FrmHelp().Visible());
    EXPECT_TRUE(FrmLibMemo().Visible());
    // Counts each form's window once if it is visible, so the total of 2 means both windows are
    // visible.
    int ventanas = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        ventanas += w->isVisible() && (w == FrmHelp().window() || w == FrmLibMemo().window());
    EXPECT_EQ(ventanas, 2);
}

} // namespace
