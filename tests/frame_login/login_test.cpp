// The start of the program: the start-up dialog, the start module chosen by
// the configuration, the way back after a failure, and the dialog as the
// host of the shared controls.
#include "frame_login_fixture.h"

#include "platform/forms/controls.h"
#include "platform/widgets/filelists.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace platform;

namespace {

// Each helper looks its control up by object name on every call instead of keeping a pointer, so
// no pointer outlives an unloadAll between cases.
QLineEdit* txtIdIni() { return control<QLineEdit>(FrmSysLogin(), QStringLiteral("TxtIdIni")); }
FileList* file1() { return control<FileList>(FrmSysLogin(), QStringLiteral("File1")); }
// The label named lblCompanyProduct is where the configured Usuario line ends up, as the
// activation test shows with "Familia Perez".
QString usuarioMostrado() { return control<QLabel>(FrmSysLogin(), QStringLiteral("lblCompanyProduct"))->text(); }
// Clicking the button runs the same choice that Return in the box runs, as the key test shows, so
// either way reaches the same start path.
void ingresar() { control<QPushButton>(FrmSysLogin(), QStringLiteral("CmdIngresar"))->click(); }

// The "not found" message, naming the category looked for.
QString errorTexto(const QString& categoria)
{
    // A blank category, after trimming, leaves the name part out entirely. For example, "NOEXISTE"
    // gives " <NOEXISTE>", while "" or "   " gives nothing. The refusal loop relies on this for
    // its empty and blank entries.
    const QString nombre = categoria.trimmed().isEmpty() ? QString() : QStringLiteral(" <") + categoria + QStringLiteral(">");
    // The CRLF and the trailing " ;" must match the shown box character for character, because the
    // tests compare the text with EXPECT_EQ.
    return QStringLiteral("ERROR: No se encontró la Categoría ingresada") + nombre
        + QStringLiteral(", \r\nVerifique el Nombre.... ;");
}
// Both the not-found refusal and the too-long refusal use this title.
const QString kErrorTitulo = QStringLiteral("Error al Obtener una Categoría....");

} // namespace

// The fixture supplies the configuration writer, showLogin, the fake dialogs and desktop, the
// module map and endRequests.
class StartDialogTest : public FrameLoginFixture {};

TEST_F(StartDialogTest, ActivationReadsTheConfigurationAndProposesTheStartCategory)
{
    // The configuration is CRLF-separated key=value lines. Other tests write Id.Inicio before
    // Inicio, so key order is not significant to the reader.
    writeConfig(QStringLiteral("Inicio=1\r\nId.Inicio=Casa\r\nUsuario=Familia Perez\r\n"));
    ASSERT_TRUE(showLogin());

    // The caption does not come from the configuration; it is the same whatever was written.
    EXPECT_EQ(FrmSysLogin().Caption(), QStringLiteral("Bienvenidos a TALVEN / V.1.5"));
    EXPECT_EQ(txtIdIni()->text(), QStringLiteral("Casa"));
    // The tag holds the same configured category as the text, so it keeps the proposed value even
    // after the box is edited.
    EXPECT_EQ(tag(txtIdIni()), QStringLiteral("Casa"));
    EXPECT_EQ(usuarioMostrado(), QStringLiteral("Familia Perez"));
    // Inicio=1 in the file must arrive as the integer 1 in the global.
    EXPECT_EQ(GL_Inicio, 1);
    // Load steps.
    EXPECT_EQ(GL_VistaPlanificador, 1);
    EXPECT_FALSE(GL_HayMapas);
    // The author address must be set and non-empty at load, because the mail invitation later
    // sends to it.
    EXPECT_EQ(GL_CorreoDestino, CorreoDelAutor());
    EXPECT_FALSE(GL_CorreoDestino.isEmpty());
    // The settings file's path is left on the shared file dialog.
    EXPECT_EQ(FrmSysLogin().ComDial().FileName, RutaConfig());
    EXPECT_EQ(FrmSysLogin().ComDial().Filter, QStringLiteral("Archivos de Texto (*.*)|*.*|"));
}

TEST_F(StartDialogTest, WithoutAConfigurationFileTheLauncherOpensWithWhateverWasTyped)
{
    // Removing the file exercises the no-configuration path: empty box, empty user label and
    // GL_Inicio 0, which selects the launcher.
    QFile::remove(RutaConfig());
    ASSERT_TRUE(showLogin());
    EXPECT_EQ(txtIdIni()->text(), QString());
    EXPECT_EQ(usuarioMostrado(), QString());
    EXPECT_EQ(GL_Inicio, 0);

    txtIdIni()->setText(QStringLiteral("trabajo"));
    ingresar();
    // The typed lower-case name is upper-cased before it is stored as the chosen category and
    // passed to the launcher.
    EXPECT_EQ(GL_Categoria, QStringLiteral("TRABAJO"));
    EXPECT_TRUE(FrmSysInicio().Visible());
    EXPECT_EQ(FrmSysInicio().LK_IdInicio, QStringLiteral("TRABAJO"));
    // The login stays loaded while hidden, because it hosts the shared controls that other parts
    // of the program reach for later.
    EXPECT_TRUE(FrmSysLogin().IsLoaded());
    EXPECT_FALSE(FrmSysLogin().Visible());
}

TEST_F(StartDialogTest, EachStartModuleOpensWithItsRequest)
{
    // Each case pairs an Inicio value with the form registered under that name and the member
    // names that form must receive, listed in sorted order.
    struct Case {
        int inicio;
        QString form;
        QStringList members;
    };
    const QList<Case> cases = {
        {1, QStringLiteral("FrmAdmCnt"), {"LK_CategoriaEscrita", "LK_IdIni", "LK_MDIForm"}},
        {2, QStringLiteral("FrmAdmActiv"), {"LK_DB", "LK_DataBase", "LK_Fecha", "LK_Form"}},
        {3, QStringLiteral("FrmAdmAniv"), {"LK_DB", "LK_DataBase", "LK_Fecha", "LK_Form"}},
        {4, QStringLiteral("FrmAdmAdm"), {"LK_FecDesde", "LK_FecHasta", "LK_OptEDef", "LK_OptFDef"}},
        {5, QStringLiteral("FrmAdmMat"), {"LK_MDIForm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inicio);
        // %1 writes the number, so each pass rewrites the configuration before the dialog is shown
        // again.
        writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=%1\r\n").arg(c.inicio));
        ASSERT_TRUE(showLogin());
        ingresar();

        // The pointer from the module map is dereferenced without a check, so all five names must
        // be registered by the fixture.
        TestModuleForm& form = *modules.value(c.form);
        EXPECT_TRUE(form.Visible());
        // One request, taken whole: which members, not in what order.
        QStringList nombres = form.memberNames();
        nombres.sort();
        EXPECT_EQ(nombres, c.members);
        EXPECT_EQ(GL_Categoria, QStringLiteral("GENERAL"));
        EXPECT_TRUE(mainWindow->Visible());
        // Asserting first keeps the next line from dereferencing a null sub-window when the form
        // did not open as an MDI child.
        ASSERT_NE(form.subWindow(), nullptr);
        // Sharing the main window's MDI area shows that the module opened inside the main window
        // rather than on its own.
        EXPECT_EQ(form.subWindow()->mdiArea(), mainWindow->mdiArea());
        EXPECT_TRUE(FrmSysLogin().IsLoaded());
        EXPECT_FALSE(FrmSysLogin().Visible());
        // A direct module start never loads the launcher.
        EXPECT_FALSE(FrmSysInicio().IsLoaded());
        if (c.members.contains(QStringLiteral("LK_MDIForm")))
            EXPECT_EQ(form.member(QStringLiteral("LK_MDIForm")).value<QObject*>(), mainWindow.get());
        if (c.members.contains(QStringLiteral("LK_Form"))) {
            // Planner-style modules get the login dialog itself as LK_Form, the DBTalven15
            // database name and a fixed date.
            EXPECT_EQ(form.member(QStringLiteral("LK_Form")).value<QObject*>(), &FrmSysLogin());
            EXPECT_EQ(form.member(QStringLiteral("LK_DataBase")).toString(), QStringLiteral("DBTalven15"));
            EXPECT_EQ(form.member(QStringLiteral("LK_Fecha")).toDate(), QDate(2024, 3, 15));
        }
        if (c.inicio == 1)
            EXPECT_EQ(form.member(QStringLiteral("LK_IdIni")).toString(), QStringLiteral("GENERAL"));
        // Members are cleared as well, because the same form object records every property change.
        // Otherwise the last case's entries would join the next comparison.
        unloadAll();
        form.members.clear();
    }
    // No message box appears across all five module starts.
    EXPECT_EQ(fakes.dialogs.messages().size(), 0);
}

TEST_F(StartDialogTest, AStartSettingOutsideTheModulesOpensTheLauncher)
{
    // The values 0, 6, -1 and 99 cover zero and both sides of the 1–5 module range. Each one falls
    // through to the launcher.
    for (const QString& inicio : {QStringLiteral("0"), QStringLiteral("6"), QStringLiteral("-1"), QStringLiteral("99")}) {
        SCOPED_TRACE(inicio.toStdString());
        writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=") + inicio + QStringLiteral("\r\n"));
        ASSERT_TRUE(showLogin());
        ingresar();
        EXPECT_TRUE(FrmSysInicio().Visible());
        EXPECT_EQ(FrmSysInicio().LK_IdInicio, QStringLiteral("GENERAL"));
        EXPECT_FALSE(FrmSysLogin().Visible());
        unloadAll();
    }
}

TEST_F(StartDialogTest, AModuleNotBuiltInShowsTheNoticeAndTheChoiceComesBack)
{
    // An empty factory for FrmAdmActiv leaves Inicio=2 with no form to build, which produces the
    // not-available notice.
    registerFormFactory(QStringLiteral("FrmAdmActiv"), {});
    writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=2\r\nUsuario=Ana\r\n"));
    ASSERT_TRUE(showLogin());
    ingresar();

    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, QStringLiteral("ATENCION: El módulo de Planificador todavía no está disponible."));
    EXPECT_EQ(fakes.dialogs.messages()[0].title, QStringLiteral("Modulo no disponible...."));
    EXPECT_EQ(fakes.dialogs.messages()[0].style, 64);
    // The login comes back asynchronously after the notice, so the test waits up to 2000 ms
    // instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return FrmSysLogin().Visible(); }, 2000));
    // Returning to the choice must not ask the program to end.
    EXPECT_EQ(endRequests, 0);
}

TEST_F(StartDialogTest, AContactsCategoryWithoutDatabaseReturnsToTheChoiceAndReadsTheConfigurationAgain)
{
    // With this flag, the contacts test form unloads itself in Form_Load when no <category>.mdb
    // exists in the Ids folder (case-insensitive). NOEXISTE therefore fails to load.
    modules.value(QStringLiteral("FrmAdmCnt"))->needsCategoryDatabase = true;
    writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=1\r\nUsuario=Ana\r\n"));
    ASSERT_TRUE(showLogin());
    txtIdIni()->setText(QStringLiteral("noexiste"));
    // Changed while the dialog waits: seen only because the way back reads
    // the configuration again.
    writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=1\r\nUsuario=Beto\r\n"));
    ingresar();

    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    // The typed "noexiste" shows in the error as NOEXISTE, because the category is upper-cased
    // before the lookup and the message.
    EXPECT_EQ(fakes.dialogs.messages()[0].text, errorTexto(QStringLiteral("NOEXISTE")));
    EXPECT_EQ(fakes.dialogs.messages()[0].title, kErrorTitulo);
    EXPECT_EQ(fakes.dialogs.messages()[0].style, 16);
    // On failure, both the module and the main window are gone, with nothing left half-open.
    EXPECT_FALSE(modules.value(QStringLiteral("FrmAdmCnt"))->IsLoaded());
    EXPECT_FALSE(mainWindow->IsLoaded());
    EXPECT_EQ(GL_Categoria, QStringLiteral("NOEXISTE")); // kept until the next choice
    // The test waits for the dialog to be active and then lets pending events run before it reads
    // the refreshed box and label.
    ASSERT_TRUE(waitActive(FrmSysLogin()));
    settle();
    EXPECT_TRUE(FrmSysLogin().Visible());
    // The box is refilled from the configuration's Id.Inicio, not from the name that failed.
    EXPECT_EQ(txtIdIni()->text(), QStringLiteral("GENERAL"));
    EXPECT_EQ(usuarioMostrado(), QStringLiteral("Beto"));
    EXPECT_EQ(endRequests, 0);

    // And the next choice works.
    ingresar();
    EXPECT_TRUE(modules.value(QStringLiteral("FrmAdmCnt"))->Visible());
    EXPECT_EQ(GL_Categoria, QStringLiteral("GENERAL"));
}

TEST_F(StartDialogTest, APlannerStartTakesAnyCategoryWithoutTestingIt)
{
    writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=2\r\n"));
    ASSERT_TRUE(showLogin());
    // The planner start does no existence check, so a category with no database is accepted and no
    // message appears.
    txtIdIni()->setText(QStringLiteral("noexiste"));
    ingresar();
    EXPECT_TRUE(modules.value(QStringLiteral("FrmAdmActiv"))->Visible());
    EXPECT_EQ(GL_Categoria, QStringLiteral("NOEXISTE"));
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(StartDialogTest, ANameThatCannotBeAPlainFileNameIsRefused)
{
    writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=2\r\n"));
    // The refused names are empty, blank, both kinds of path separator, a drive prefix, wildcards,
    // angle brackets, a pipe, a quote and "..".
    const QStringList malos = {
        QString(), QStringLiteral("   "), QStringLiteral("../Dbase/DBTalven15"), QStringLiteral("casa/hijos"),
        QStringLiteral("casa\\hijos"), QStringLiteral("C:CASA"), QStringLiteral("A*"), QStringLiteral("A?"),
        QStringLiteral("<A>"), QStringLiteral("A|B"), QStringLiteral("A\"B"), QStringLiteral(".."),
    };
    for (const QString& nombre : malos) {
        SCOPED_TRACE(nombre.toStdString());
        // Seeding the global shows that a refusal leaves the previous category untouched.
        GL_Categoria = QStringLiteral("ANTERIOR");
        ASSERT_TRUE(showLogin());
        txtIdIni()->setText(nombre);
        // The fake keeps every shown box across iterations, so the test checks the count relative
        // to before this choice.
        const int antes = fakes.dialogs.messages().size();
        ingresar();
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
        // Comparing as std::string makes gtest print a readable difference on failure.
        EXPECT_EQ(fakes.dialogs.messages().last().text.toStdString(), errorTexto(nombre.trimmed().toUpper()).toStdString());
        EXPECT_EQ(GL_Categoria, QStringLiteral("ANTERIOR"));
        EXPECT_FALSE(modules.value(QStringLiteral("FrmAdmActiv"))->IsLoaded());
        EXPECT_TRUE(FrmSysLogin().IsLoaded());
        // Unloading before the next pass makes showLogin start from a fresh dialog.
        unloadAll();
    }
    // A tab never reaches the one-line box (it becomes a blank there), but
    // the rule itself still refuses it.
    EXPECT_FALSE(EsNombreCategoriaValido(QStringLiteral("A\tB")));
    // Ordinary names, accented and with inner blanks or dots, pass.
    for (const QString& nombre : {QStringLiteral("GENERAL"), QStringLiteral("AÑO 2024"), QStringLiteral("Dos.Puntos")})
        EXPECT_TRUE(EsNombreCategoriaValido(nombre)) << nombre.toStdString();
}

// A category longer than the 25 characters every record keeps of it is
// refused at the choice, whatever the start module: picked from the list
// (a file copied in by hand) or typed (no file), one box names it and the
// limit, and the dialog stays with the name selected for another choice.
// Twenty-five characters are taken.
TEST_F(StartDialogTest, ACategoryLongerThanARecordKeepsIsRefusedAtTheChoice)
{
    // This name is 32 characters long: 7 over the 25-character limit, which the first expected
    // message states.
    const QString larga = QStringLiteral("Amigos del club de tenis y padel");
    {
        // An empty file is enough to make the long name a real category database that can be
        // picked, so its refusal names the file.
        QFile f(carpeta() + QStringLiteral("Ids/") + larga + QStringLiteral(".mdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Exactly 25 letters is the longest accepted name. Adding Z makes 26, the shortest refused.
    const QString cabe = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    const QString comun = QStringLiteral("Cada registro guarda su Categoría en 25 caracteres como máximo: con esta "
                                         "Categoría no se podría grabar ningún registro.\r\n");
    // In each case, Inicio selects the start module. An empty texto (the launcher case) checks
    // only that a box appears, not its wording.
    const struct Caso {
        int inicio;
        QString elegida;
        QString texto;
    } casos[] = {
        {1, larga,
         QStringLiteral("ERROR: El nombre de la Categoría AMIGOS DEL CLUB DE TENIS Y PADEL (<") + larga
             + QStringLiteral(".mdb>) tiene 32 caracteres.\r\n") + comun
             + QStringLiteral("Cambie el nombre del archivo por uno de 25 caracteres o menos, o cópiela con un nombre "
                              "más corto (Copiar Categ. en Seleccionar/Organizar Categorias).")},
        {2, cabe + QStringLiteral("Z"),
         QStringLiteral("ERROR: El nombre de la Categoría <ABCDEFGHIJKLMNOPQRSTUVWXYZ> tiene 26 caracteres.\r\n") + comun
             + QStringLiteral("Ingrese un nombre de 25 caracteres o menos.")},
        {0, larga, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.inicio);
        writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=%1\r\n").arg(c.inicio));
        GL_Categoria = QStringLiteral("ANTERIOR");
        ASSERT_TRUE(showLogin());
        txtIdIni()->setText(c.elegida);
        const int antes = fakes.dialogs.messages().size();
        ingresar();
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
        const testing_support::ShownBox caja = fakes.dialogs.messages().last();
        // The text is compared only when the case pins it; title, style and the unchanged state
        // are checked for every case.
        if (!c.texto.isEmpty())
            EXPECT_EQ(caja.text.toStdString(), c.texto.toStdString());
        EXPECT_EQ(caja.title, kErrorTitulo);
        EXPECT_EQ(caja.style, 16);
        EXPECT_EQ(GL_Categoria, QStringLiteral("ANTERIOR"));
        EXPECT_FALSE(mainWindow->IsLoaded());
        EXPECT_FALSE(FrmSysInicio().IsLoaded());
        EXPECT_TRUE(FrmSysLogin().Visible());
        // The box keeps the refused name upper-cased and fully selected, ready to be overtyped.
        EXPECT_EQ(txtIdIni()->text(), c.elegida.toUpper());
        EXPECT_EQ(txtIdIni()->selectedText(), c.elegida.toUpper());
        unloadAll();
    }
    // The boundary check is that 25 characters are taken and become the category unchanged.
    writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=2\r\n"));
    ASSERT_TRUE(showLogin());
    txtIdIni()->setText(cabe);
    ingresar();
    EXPECT_TRUE(modules.value(QStringLiteral("FrmAdmActiv"))->Visible());
    EXPECT_EQ(GL_Categoria, cabe);
}

TEST_F(StartDialogTest, TheListShowsTheCategoryDatabasesAndAPickFillsTheBox)
{
    const QString ids = carpeta() + QStringLiteral("Ids/");
    // The list shows only .mdb files, whatever the case of the extension. notas.txt must not
    // appear, and General.mdb comes from the fixture.
    for (const QString& n : {QStringLiteral("Casa.MDB"), QStringLiteral("Dos.Puntos.mdb"), QStringLiteral("notas.txt")}) {
        QFile f(ids + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=0\r\n"));
    ASSERT_TRUE(showLogin());

    QStringList listed;
    for (int i = 0; i < file1()->ListCount(); ++i)
        listed << file1()->List(i);
    // Entries appear in name order with their extensions as they are on disk.
    EXPECT_EQ(listed, (QStringList{"Casa.MDB", "Dos.Puntos.mdb", "General.mdb"}));

    struct Pick {
        int row;
        QString text;
        int largo;
    };
    // A pick strips only the final extension, so Dos.Puntos keeps its inner dot. GL_LargoNombre is
    // the length of the shown name: 4, 10 and 7.
    for (const Pick& p : {Pick{0, "Casa", 4}, Pick{1, "Dos.Puntos", 10}, Pick{2, "General", 7}}) {
        file1()->setListIndex(p.row);
        EXPECT_EQ(txtIdIni()->text(), p.text);
        EXPECT_EQ(GL_LargoNombre, p.largo);
    }

    // A double-click enters the entry, upper-cased.
    QListWidgetItem* casa = file1()->item(0);
    const QRect r = file1()->visualItemRect(casa);
    // The single click selects the item first, and the double-click then enters it like Ingresar.
    QTest::mouseClick(file1()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(file1()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(GL_Categoria, QStringLiteral("CASA"));
    EXPECT_TRUE(FrmSysInicio().Visible());
    EXPECT_EQ(FrmSysInicio().LK_IdInicio, QStringLiteral("CASA"));
}

TEST_F(StartDialogTest, AnEmptyOrMissingCategoryFolderGivesAnEmptyListAndTypingStillWorks)
{
    const QString ids = carpeta() + QStringLiteral("Ids");
    // There are two passes: an empty Ids folder and no Ids folder at all. Both must give an empty
    // list without an error.
    for (bool quitar : {false, true}) {
        SCOPED_TRACE(quitar ? "missing" : "empty");
        QDir(ids).removeRecursively();
        if (!quitar)
            ASSERT_TRUE(QDir().mkpath(ids));
        // Files elsewhere must never show up in the list.
        QFile(carpeta() + QStringLiteral("Fuera.mdb")).open(QIODevice::WriteOnly);
        writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=0\r\n"));
        ASSERT_TRUE(showLogin());
        EXPECT_EQ(file1()->ListCount(), 0);
        txtIdIni()->setText(QStringLiteral("nueva"));
        ingresar();
        // Typing still works with no list, and the new name reaches the launcher upper-cased.
        EXPECT_EQ(GL_Categoria, QStringLiteral("NUEVA"));
        EXPECT_TRUE(FrmSysInicio().Visible());
        unloadAll();
    }
}

TEST_F(StartDialogTest, LeavingTheBoxUpperCasesItAndEnterAndEscAreIngresarAndSalir)
{
    writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=0\r\n"));
    ASSERT_TRUE(showLogin());
    txtIdIni()->setFocus();
    txtIdIni()->setText(QStringLiteral("general"));
    // Moving focus to the list makes the box lose focus, which upper-cases it. settle lets the
    // focus events run first.
    file1()->setFocus();
    settle();
    EXPECT_EQ(txtIdIni()->text(), QStringLiteral("GENERAL"));

    txtIdIni()->setFocus();
    txtIdIni()->setText(QStringLiteral("casa"));
    QTest::keyClick(txtIdIni(), Qt::Key_Return);
    EXPECT_EQ(GL_Categoria, QStringLiteral("CASA"));
    EXPECT_TRUE(FrmSysInicio().Visible());
    unloadAll();
    // The counter is reset so the later wait counts only the end request from Escape.
    endRequests = 0;

    ASSERT_TRUE(showLogin());
    // Escape unloads the login and asks once for the program to end, without opening the launcher.
    QTest::keyClick(txtIdIni(), Qt::Key_Escape);
    EXPECT_FALSE(FrmSysLogin().IsLoaded());
    EXPECT_TRUE(QTest::qWaitFor([&] { return endRequests == 1; }, 2000));
    EXPECT_FALSE(FrmSysInicio().IsLoaded());
}

TEST_F(StartDialogTest, TheHiddenHostComesBackHiddenAtItsNextUse)
{
    writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=0\r\n"));
    ASSERT_TRUE(showLogin());
    // A filter set before unloading shows whether shared-dialog state survives the hidden reload.
    FrmSysLogin().ComDial().Filter = QStringLiteral("Libros|*.xlsx|");
    FrmSysLogin().Unload();
    settle();
    // These sentinel values reveal which load steps run again: the first two are reset, and the
    // third stays because activation does not happen.
    GL_VistaPlanificador = 31;
    GL_CorreoDestino = QStringLiteral("otro@example.org");
    GL_IdInicio = QStringLiteral("SIN LEER");

    // A dialler or a mail reaching for the shared controls loads it again.
    CommControl& puerto = FrmSysLogin().Comm1();
    EXPECT_FALSE(puerto.PortOpen());
    EXPECT_TRUE(FrmSysLogin().IsLoaded());
    EXPECT_FALSE(FrmSysLogin().Visible());
    EXPECT_EQ(GL_VistaPlanificador, 1);
    EXPECT_EQ(GL_CorreoDestino, CorreoDelAutor());
    settle();
    EXPECT_EQ(GL_IdInicio, QStringLiteral("SIN LEER")); // not activated: the configuration is not read
    // What one user left on the shared dialog is there for the next.
    EXPECT_EQ(FrmSysLogin().ComDial().Filter, QStringLiteral("Libros|*.xlsx|"));
}

TEST_F(StartDialogTest, TheInvitationComposesAMailToTheMaker)
{
    writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=0\r\n"));
    ASSERT_TRUE(showLogin());
    // The click composes a mail through the fake desktop; exactly one mail request is recorded.
    FrmSysLogin().LblInfo_Click();
    ASSERT_EQ(fakes.desktop.count(QStringLiteral("mail")), 1);
    const MailDraft& mail = fakes.desktop.calls().last().mail;
    EXPECT_EQ(mail.to, QStringList{CorreoDelAutor()});
    EXPECT_EQ(mail.subject, QStringLiteral("Consulta, Sugerencia, Informacion sobre TALVEN..."));
    EXPECT_TRUE(mail.body.isEmpty());
    EXPECT_TRUE(mail.attachments.isEmpty());
    // The mail session is opened for the mail and closed again, ending at ID 0.
    EXPECT_EQ(FrmSysLogin().MAPISes().SessionID(), 0); // closed again

    // Without a mail program, a "mailto:" address instead.
    fakes.desktop.setFailing(true);
    FrmSysLogin().LblInfo_Click();
    EXPECT_EQ(fakes.desktop.count(QStringLiteral("url")), 1);
    EXPECT_EQ(fakes.desktop.calls().last().args.value(0), QStringLiteral("mailto:") + CorreoDelAutor());
}

TEST_F(StartDialogTest, RenderedDialogLooksRight)
{
    writeConfig(QStringLiteral("Id.Inicio=GENERAL\r\nInicio=0\r\nUsuario=Familia Perez\r\n"));
    // One category file keeps the list in the screenshot from being empty.
    QFile(carpeta() + QStringLiteral("Ids/Casa.mdb")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(showLogin());
    const QString path = screenshotPath(QStringLiteral("start_dialog.png"));
    // The whole window is grabbed, including its frame, and saved for visual inspection.
    ASSERT_TRUE(FrmSysLogin().window()->grab().save(path));
}
