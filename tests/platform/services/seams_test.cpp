/*
 * Tests the services the program reaches through seams: message and input boxes, the common
 * dialog's file, font and colour requests and its filter conversion, the clock and timer, the
 * desktop opener and mail hand-over, and the serial port map and comm control. Most tests create a
 * FakeServices object, which while it lives answers those calls from a script the test fills first
 * and records every request for checking; an unanswered box or an unused answer fails the test.
 * The RealDesktop fixture instead runs SystemDesktop against stub openers placed first on PATH,
 * restoring PATH and the failure listener afterwards.
 */
#include "platform/services/clock.h"
#include "platform/services/comm_control.h"
#include "platform/services/common_dialog.h"
#include "platform/services/desktop.h"
#include "platform/services/messagebox.h"
#include "platform/services/services.h"
#include "platform/services/timer.h"
#include "support/fake_services.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::FakeServices;

TEST(MessageBoxSeam, BoxesAreRecordedAndAnsweredFromTheScript)
{
    FakeServices fakes;
    // Answers are used in call order: the box takes vbNo, the first InputBox the text, the second
    // nullopt, which comes back as an empty string.
    fakes.dialogs.answer(vbNo);
    fakes.dialogs.type(QStringLiteral("llamada a Ana"));
    fakes.dialogs.type(std::nullopt);
    // Style 4 + 32 + 256 is recorded as the single number 292.
    EXPECT_EQ(MsgBox(QStringLiteral("¿Borrar?"), 4 + 32 + 256, QStringLiteral("Eliminar")), vbNo);
    EXPECT_EQ(InputBox(QStringLiteral("Motivo"), QStringLiteral("Llamada"), QStringLiteral("x")), QStringLiteral("llamada a Ana"));
    EXPECT_EQ(InputBox(QStringLiteral("Motivo"), QStringLiteral("Llamada"), QStringLiteral("x")), QString());
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, QStringLiteral("¿Borrar?"));
    EXPECT_EQ(fakes.dialogs.messages()[0].style, 292);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, QStringLiteral("Eliminar"));
}

TEST(MessageBoxSeam, AnUnexpectedBoxFailsTheTestWithItsText)
{
    // EXPECT_NONFATAL_FAILURE needs the block to raise one failure whose message holds the given
    // text; here it is a box the script did not answer.
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices fakes;
            EXPECT_EQ(MsgBox(QStringLiteral("Archivo Vacio"), 1), vbCancel);
        },
        "Archivo Vacio");
    // An answer queued but never used is reported when the fake is destroyed at the end of the
    // block.
    EXPECT_NONFATAL_FAILURE({ FakeServices fakes; fakes.dialogs.answer(vbYes); }, "never asked for");
}

TEST(CommonDialog, OpenAndSaveCarryTheClassicProperties)
{
    FakeServices fakes;
    CommonDialog dlg;
    dlg.Filter = QStringLiteral("Textos (*.txt)|*.txt|Todos|*.*");
    dlg.FilterIndex = 2;
    dlg.InitDir = QStringLiteral("/home/u");
    dlg.DialogTitle = QStringLiteral("Abrir memo");
    dlg.Flags = CommonDialog::OverwritePrompt;
    // The fake picks this file and filter 1; ShowSave copies both back, and FileTitle is the name
    // without its folder.
    fakes.dialogs.chooseFile(QStringLiteral("/home/u/Memo.rtf"), 1);
    ASSERT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileName, QStringLiteral("/home/u/Memo.rtf"));
    EXPECT_EQ(dlg.FileTitle, QStringLiteral("Memo.rtf"));
    EXPECT_EQ(dlg.FilterIndex, 1);
    // The recorded request carries the properties as set before the dialog opened, such as
    // FilterIndex 2.
    const FileRequest& asked = fakes.dialogs.fileRequests().at(0);
    EXPECT_TRUE(asked.save);
    EXPECT_TRUE(asked.overwritePrompt);
    EXPECT_EQ(asked.filterIndex, 2);
    EXPECT_EQ(asked.initialDir, QStringLiteral("/home/u"));
    EXPECT_EQ(asked.title, QStringLiteral("Abrir memo"));

    // Cancel: nothing changes; an error only when the caller asked for one.
    fakes.dialogs.cancelNextDialog();
    // A cancel returns false and keeps FileName; Err stays 0 unless CancelError is set.
    EXPECT_FALSE(dlg.ShowOpen());
    EXPECT_EQ(dlg.Err(), 0);
    EXPECT_EQ(dlg.FileName, QStringLiteral("/home/u/Memo.rtf"));
    dlg.CancelError = true;
    fakes.dialogs.cancelNextDialog();
    EXPECT_FALSE(dlg.ShowOpen());
    EXPECT_EQ(dlg.Err(), CommonDialog::CancelErrorCode);
    EXPECT_FALSE(fakes.dialogs.fileRequests().at(1).overwritePrompt); // open never asks
}

TEST(CommonDialog, ANameTypedWithoutAnExtensionGetsTheChosenTypes)
{
    const QString memo = QStringLiteral("Archivos con formato (*.rtf)|*.rtf|Archivos de texto (*.txt)|*.txt|"
                                        "Todos los Archivos (*.*)|*.*");
    struct Caso {
        const char* tecleado;
        int filtro;
        const char* filtros; // nullptr: the memo's
        const char* porDefecto;
        const char* grabado;
    };
    // Worked example: "/m/compras" with filter 2 of the memo takes that filter's first pattern,
    // *.txt, giving "/m/compras.txt"; with "*.*" nothing is added unless DefaultExt names a type,
    // with or without its dot. A pattern list uses its first entry, *.jpg.
    const Caso casos[] = {
        {"/m/compras", 1, nullptr, "", "/m/compras.rtf"},
        {"/m/compras", 2, nullptr, "", "/m/compras.txt"},
        {"/m/compras", 3, nullptr, "", "/m/compras"},          // "*.*" names no type
        {"/m/compras", 3, nullptr, "rtf", "/m/compras.rtf"},   // then the default one
        {"/m/compras.doc", 1, nullptr, "", "/m/compras.doc"}, // an extension of its own stays
        {"/m/compras.", 1, nullptr, "", "/m/compras.rtf"},
        {"/m/v1.2/notas", 2, nullptr, "", "/m/v1.2/notas.txt"}, // a point in the folder is no extension
        {"/m/foto", 1, "Imagenes|*.jpg;*.png|Todos|*.*", "", "/m/foto.jpg"},
        {"/m/foto", 1, "Todos|*", ".png", "/m/foto.png"},
    };
    for (const Caso& c : casos) {
        // Labels any failure with the typed name and filter.
        SCOPED_TRACE(std::string(c.tecleado) + " " + std::to_string(c.filtro));
        FakeServices fakes;
        CommonDialog dlg;
        dlg.Filter = c.filtros ? QString::fromUtf8(c.filtros) : memo;
        dlg.DefaultExt = QString::fromUtf8(c.porDefecto);
        fakes.dialogs.chooseFile(QString::fromUtf8(c.tecleado), c.filtro);
        ASSERT_TRUE(dlg.ShowSave());
        EXPECT_EQ(dlg.FileName, QString::fromUtf8(c.grabado));
    }
    // An open dialog names a file that is there: nothing is added.
    FakeServices fakes;
    CommonDialog dlg;
    dlg.Filter = memo;
    fakes.dialogs.chooseFile(QStringLiteral("/m/compras"), 1);
    ASSERT_TRUE(dlg.ShowOpen());
    EXPECT_EQ(dlg.FileName, QStringLiteral("/m/compras"));
}

TEST(CommonDialog, AFileTheCompletedNameHoldsIsReplacedOnlyWhenTheUserSaysSo)
{
    QTemporaryDir carpeta;
    QFile hay(carpeta.filePath(QStringLiteral("compras.rtf")));
    ASSERT_TRUE(hay.open(QIODevice::WriteOnly));
    hay.close();
    const QString tecleado = carpeta.filePath(QStringLiteral("compras"));
    const QString pregunta = QStringLiteral("El archivo %1 ya existe.\r\n¿Desea reemplazarlo?").arg(hay.fileName());

    FakeServices fakes;
    CommonDialog dlg;
    dlg.Filter = QStringLiteral("Archivos con formato (*.rtf)|*.rtf|");
    dlg.DialogTitle = QStringLiteral("Guardar Memo");
    dlg.Flags = CommonDialog::OverwritePrompt;
    // No: the dialog comes back on that name, and another one is chosen.
    fakes.dialogs.chooseFile(tecleado, 1);
    // vbNo makes the dialog show again, on the completed name as fileRequests[1] shows; the next
    // scripted file is then taken.
    fakes.dialogs.answer(vbNo);
    fakes.dialogs.chooseFile(carpeta.filePath(QStringLiteral("otras")), 1);
    ASSERT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileName, carpeta.filePath(QStringLiteral("otras.rtf")));
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, pregunta);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, QStringLiteral("Guardar Memo"));
    ASSERT_EQ(fakes.dialogs.fileRequests().size(), 2);
    EXPECT_EQ(fakes.dialogs.fileRequests()[1].fileName, hay.fileName());

    // Yes: that file it is.
    fakes.dialogs.chooseFile(tecleado, 1);
    fakes.dialogs.answer(vbYes);
    ASSERT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileName, hay.fileName());

    // Without the flag the caller asked for no question.
    dlg.Flags = 0;
    // With Flags 0 no question is asked, so the count stays at the two from the No and Yes rounds.
    fakes.dialogs.chooseFile(tecleado, 1);
    ASSERT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileName, hay.fileName());
    EXPECT_EQ(fakes.dialogs.messages().size(), 2);
}

TEST(CommonDialog, FontAndColour)
{
    FakeServices fakes;
    CommonDialog dlg;
    FontRequest font;
    font.name = QStringLiteral("Verdana");
    font.size = 9.75;
    font.bold = true;
    font.underline = true;
    font.color = QColor(0, 0, 128);
    fakes.dialogs.chooseFont(font);
    fakes.dialogs.chooseColor(QColor(240, 255, 255));
    // Both answers are queued before either dialog opens, in the order the dialogs are shown.
    ASSERT_TRUE(dlg.ShowFont());
    ASSERT_TRUE(dlg.ShowColor());
    EXPECT_EQ(dlg.FontName, QStringLiteral("Verdana"));
    EXPECT_DOUBLE_EQ(dlg.FontSize, 9.75);
    EXPECT_TRUE(dlg.FontBold);
    EXPECT_FALSE(dlg.FontItalic);
    EXPECT_TRUE(dlg.FontUnderline);
    EXPECT_EQ(dlg.Color, QColor(240, 255, 255));
}

TEST(CommonDialog, ClassicFiltersBecomeQtFilters)
{
    // A semicolon list of patterns becomes a space-separated one; a name that already shows its
    // pattern is not given it twice; an empty filter or a name with no pattern yields no filters.
    const std::pair<const char*, QStringList> table[] = {
        {"Textos|*.txt", {"Textos (*.txt)"}},
        {"Imagenes|*.bmp;*.jpg;*.gif|Todos|*.*", {"Imagenes (*.bmp *.jpg *.gif)", "Todos (*.*)"}},
        {"Textos (*.txt)|*.txt", {"Textos (*.txt)"}},
        {"", {}},
        {"Sin patron", {}},
    };
    for (const auto& [classic, qt] : table)
        EXPECT_EQ(qtNameFilters(QString::fromUtf8(classic)), qt) << classic;
}

TEST(ClockSeam, TestsSetAndAdvanceTheClockAndFireTheTimer)
{
    FakeServices fakes;
    // One second before the end of a year, so a one-second advance rolls the time, the day and the
    // year together.
    fakes.clock.set(QDate(2024, 12, 31), QTime(23, 59, 59));
    int ticks = 0;
    QString shown;
    // fire runs the handler at once without waiting for the interval, so the test controls each
    // tick.
    Timer timer(nullptr, 1000);
    timer.setHandler([&] {
        ++ticks;
        shown = timeOfDay().toString(QStringLiteral("hh:mm:ss"));
    });
    timer.fire();
    EXPECT_EQ(shown, QStringLiteral("23:59:59"));
    fakes.clock.advance(1);
    timer.fire();
    EXPECT_EQ(shown, QStringLiteral("00:00:00"));
    EXPECT_EQ(today(), QDate(2025, 1, 1));
    EXPECT_EQ(ticks, 2);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isEnabled());
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isEnabled());
    // A handler that throws does not take the program down.
    timer.setHandler([] { throw std::runtime_error("fallo"); });
    // Passes only if the exception does not escape fire.
    timer.fire();
}

TEST(DesktopSeam, MailArgumentsAndMailto)
{
    MailDraft draft;
    draft.to = {QStringLiteral("ana@example.org")};
    draft.bcc = {QStringLiteral("copia@example.org")};
    // Subject and body hold shell metacharacters and a command substitution; they must reach the
    // argument list unchanged, each as one argument.
    draft.subject = QStringLiteral("Reunión; \"urgente\" & más");
    draft.body = QStringLiteral("Hola\n$(rm -rf ~)");
    draft.attachments = {QStringLiteral("/tmp/a b.xlsx")};
    // Each value is its own argument: nothing goes through a shell.
    EXPECT_EQ(xdgEmailArguments(draft),
              (QStringList{"--utf8", "--bcc", "copia@example.org", "--subject", draft.subject, "--body", draft.body,
                           "--attach", "/tmp/a b.xlsx", "ana@example.org"}));
    // An empty address gives a bare "mailto:", and spaces around an address are trimmed.
    EXPECT_EQ(mailtoUrl(QString()).toString(), QStringLiteral("mailto:"));
    EXPECT_EQ(mailtoUrl(QStringLiteral(" ana@example.org ")).toString(), QStringLiteral("mailto:ana@example.org"));
}

// The real desktop with openers of our own on the search path: they give
// up, as xdg-open and xdg-email do when no program takes what they were
// given, for anything named "falla", and work for the rest.
class RealDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bin_.isValid());
        for (const char* name : {"xdg-open", "xdg-email"}) {
            QFile script(bin_.filePath(QLatin1String(name)));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            // The stub exits 3 when any argument holds "falla" and 0 otherwise.
            script.write("#!/bin/sh\ncase \"$*\" in *falla*) exit 3;; esac\nexit 0\n");
            script.close();
            // Executable for the owner only, which is enough for the test process to run it.
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        previousPath_ = qgetenv("PATH");
        // The stub folder goes first on PATH so these scripts are found before any installed
        // openers.
        qputenv("PATH", QFile::encodeName(bin_.path()) + ":" + previousPath_);
        // The previous listener is kept for TearDown; failures reported meanwhile collect in
        // told_.
        previousListener_ = setDesktopFailureListener([this](const DesktopFailure& f) { told_ << f; });
    }
    void TearDown() override
    {
        setDesktopFailureListener(previousListener_);
        qputenv("PATH", previousPath_);
    }
    QString file(const QString& name)
    {
        QFile f(folder_.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
        return QFileInfo(f).absoluteFilePath();
    }
    QTemporaryDir bin_;
    QTemporaryDir folder_;
    QByteArray previousPath_;
    DesktopFailureListener previousListener_;
    QList<DesktopFailure> told_;
};

TEST_F(RealDesktop, AnOpenerThatGivesUpIsToldWithWhatItWasGiven)
{
    SystemDesktop desktop;
    const QString falla = file(QStringLiteral("Listado falla.pdf"));
    // Handed over at once; the failure comes when the opener gives up.
    EXPECT_TRUE(desktop.openPath(falla));
    // QTRY_COMPARE keeps processing events until the count matches or it times out, since the
    // report comes only after the stub exits.
    QTRY_COMPARE(told_.size(), 1);
    EXPECT_EQ(told_[0].kind, DesktopFailure::File);
    EXPECT_EQ(told_[0].target, falla);

    MailDraft draft;
    draft.to = {QStringLiteral("falla@example.org")};
    draft.subject = QStringLiteral("Hola");
    EXPECT_TRUE(desktop.composeMail(draft));
    QTRY_COMPARE(told_.size(), 2);
    EXPECT_EQ(told_[1].kind, DesktopFailure::Mail);
    // A mail failure names its recipient as the target.
    EXPECT_EQ(told_[1].target, QStringLiteral("falla@example.org"));

    EXPECT_TRUE(desktop.openUrl(QUrl(QStringLiteral("https://example.org/falla"))));
    QTRY_COMPARE(told_.size(), 3);
    EXPECT_EQ(told_[2].kind, DesktopFailure::Address);
    EXPECT_EQ(told_[2].target, QStringLiteral("https://example.org/falla"));

    // Openers that work tell nothing, and a file that is not there is not
    // handed over; the last failure, started after them, shows they are done.
    EXPECT_TRUE(desktop.openPath(file(QStringLiteral("bien.pdf"))));
    EXPECT_TRUE(desktop.openUrl(mailtoUrl(QStringLiteral("ana@example.org"))));
    EXPECT_FALSE(desktop.openPath(folder_.filePath(QStringLiteral("no-esta.pdf"))));
    EXPECT_TRUE(desktop.openPath(falla));
    // Only the last launch adds a report; a fourth entry with this target means the earlier opens
    // reported nothing.
    QTRY_COMPARE(told_.size(), 4);
    EXPECT_EQ(told_[3].target, falla);
}

TEST_F(RealDesktop, TheSameFailureToldTwiceInOneTurnIsToldOnce)
{
    // A mail program missing, then the "mailto:" fallback to the same
    // recipients: one failure for the user.
    MailDraft draft;
    draft.to = {QStringLiteral("ana@example.org"), QStringLiteral("luis@example.org")};
    // The same failure in two forms: recipientsText joins the list with ", ", and failureFor on
    // the mailto URL is counted as the same failure, so the second report in this turn is dropped.
    reportDesktopFailure({DesktopFailure::Mail, recipientsText(draft.to)});
    reportDesktopFailure(failureFor(mailtoUrl(QStringLiteral("ana@example.org;luis@example.org"))));
    ASSERT_EQ(told_.size(), 1);
    EXPECT_EQ(told_[0].target, QStringLiteral("ana@example.org, luis@example.org"));
    // Another turn, another failure to tell.
    QCoreApplication::processEvents();
    // After the event loop has run, the same report counts again.
    reportDesktopFailure(failureFor(mailtoUrl(QStringLiteral("ana@example.org;luis@example.org"))));
    EXPECT_EQ(told_.size(), 2);
}

TEST(DesktopSeam, FakeRecordsCallsAndCanFail)
{
    FakeServices fakes;
    EXPECT_TRUE(desktop().startProgram(QStringLiteral("gnome-calculator"), {QStringLiteral("--mode=basic")}));
    EXPECT_TRUE(desktop().openUrl(mailtoUrl(QStringLiteral("a@b.c"))));
    desktop().beep();
    fakes.desktop.setFailing(true);
    EXPECT_FALSE(desktop().openPath(QStringLiteral("/tmp/x.rtf")));
    // Four calls are recorded, including the beep and the failed open.
    EXPECT_EQ(fakes.desktop.calls().size(), 4);
    // The recorded args hold the program, its argument and an empty trailing entry.
    EXPECT_EQ(fakes.desktop.calls()[0].args, (QStringList{"gnome-calculator", "--mode=basic", ""}));
    EXPECT_EQ(fakes.desktop.count(QStringLiteral("beep")), 1);
}

TEST(SerialPortMap, DevicesSortIntoStablePortNumbers)
{
    // The list holds a duplicate and /dev/tty0, which the sort drops; ttyS devices come before
    // ttyUSB ones, then ttyACM, each by number, so ttyS10 follows ttyS2.
    const QStringList found = {"/dev/ttyUSB0", "/dev/ttyS10", "/dev/ttyACM0", "/dev/ttyS2", "/dev/tty0",
                               "/dev/ttyUSB1", "/dev/ttyS0", "/dev/ttyS2"};
    const QStringList sorted = sortSerialDevices(found);
    EXPECT_EQ(sorted, (QStringList{"/dev/ttyS0", "/dev/ttyS2", "/dev/ttyS10", "/dev/ttyUSB0", "/dev/ttyUSB1",
                                   "/dev/ttyACM0"}));
    // Port numbers start at 1: port 4 is the fourth device, and 0 or a number past the list gives
    // an empty string.
    EXPECT_EQ(deviceForPort(sorted, 1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(deviceForPort(sorted, 4), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(deviceForPort(sorted, 0), QString());
    EXPECT_EQ(deviceForPort(sorted, 7), QString());
}

TEST(SerialPortMap, SettingsStrings)
{
    // A string needs baud, parity, data bits and stop bits: a missing field, a non-numeric or zero
    // baud, an unknown parity letter or 9 data bits is refused.
    const std::pair<const char*, bool> table[] = {
        {"9600,N,8,1", true}, {"115200,e,7,2", true}, {"2400,N,8", false}, {"abc,N,8,1", false},
        {"9600,X,8,1", false}, {"9600,N,9,1", false}, {"0,N,8,1", false}, {"", false},
    };
    for (const auto& [text, ok] : table) {
        SerialSettings s;
        EXPECT_EQ(parseSerialSettings(QString::fromLatin1(text), s), ok) << text;
    }
    SerialSettings s;
    ASSERT_TRUE(parseSerialSettings(QStringLiteral("115200,e,7,2"), s));
    EXPECT_EQ(s.baud, 115200);
    // A lower-case parity letter is stored upper case.
    EXPECT_EQ(s.parity, 'E');
    EXPECT_EQ(s.dataBits, 7);
    EXPECT_EQ(s.stopBits, 2);
}

TEST(CommControl, TalksToTheScriptedModem)
{
    FakeServices fakes;
    fakes.serial.setDevices({"/dev/ttyUSB0", "/dev/ttyS0"});
    CommControl comm;
    // Port 2 is /dev/ttyUSB0 because the devices are sorted before numbering, putting ttyS0 first.
    ASSERT_TRUE(comm.setCommPort(2));
    ASSERT_TRUE(comm.setSettings(QStringLiteral("2400,N,8,1")));
    ASSERT_TRUE(comm.setPortOpen(true));
    EXPECT_EQ(fakes.serial.modem().opened, QStringList{"/dev/ttyUSB0"});
    EXPECT_EQ(fakes.serial.modem().lastSettings, QStringLiteral("2400,N,8,1"));
    EXPECT_FALSE(comm.setCommPort(1)); // not while open
    EXPECT_EQ(comm.Err(), CommControl::PortAlreadyOpen);

    // The scripted modem's reply fills the input buffer; Input takes all of it and empties the
    // buffer.
    comm.Output(QStringLiteral("ATZ\r"));
    EXPECT_GT(comm.InBufferCount(), 0);
    EXPECT_EQ(comm.Input(), QStringLiteral("OK\r\n"));
    EXPECT_EQ(comm.InBufferCount(), 0);

    // A reply in pieces arrives over several looks at the line.
    fakes.serial.modem().pieces = 3;
    // With pieces = 3 the reply arrives in parts, so Input is called up to ten times until the
    // line end appears.
    fakes.serial.modem().replies.insert("ATD", "NO CARRIER\r\n");
    comm.Output(QStringLiteral("ATDT5551234;\r"));
    QString reply;
    for (int i = 0; i < 10 && !reply.contains(QLatin1String("\r\n")); ++i)
        reply += comm.Input();
    EXPECT_EQ(reply, QStringLiteral("NO CARRIER\r\n"));
    // The modem received each command without its carriage return.
    EXPECT_EQ(fakes.serial.modem().received, (QByteArrayList{"ATZ", "ATDT5551234;"}));

    // A silent modem leaves the buffer empty; emptying the buffers drops
    // whatever was waiting.
    fakes.serial.modem().silent = true;
    comm.Output(QStringLiteral("ATH\r"));
    EXPECT_EQ(comm.InBufferCount(), 0);
    fakes.serial.modem().silent = false;
    fakes.serial.modem().pieces = 1;
    comm.Output(QStringLiteral("ATZ\r"));
    // Setting the count to 0 discards the pending reply to the ATZ just sent.
    comm.setInBufferCount(0);
    EXPECT_EQ(comm.Input(), QString());

    comm.setPortOpen(false);
    EXPECT_FALSE(comm.PortOpen());
    // Output on a closed port returns false and sets PortNotOpen.
    EXPECT_FALSE(comm.Output(QStringLiteral("ATZ\r")));
    EXPECT_EQ(comm.Err(), CommControl::PortNotOpen);
}

TEST(CommControl, OpeningFailuresAreReportedNotThrown)
{
    FakeServices fakes;
    fakes.serial.setDevices({"/dev/ttyS0"});
    fakes.serial.modem().busy = {"/dev/ttyS0"};
    CommControl comm;
    comm.setCommPort(3);
    // Port 3 is past the single device; the error shows when opening.
    EXPECT_FALSE(comm.setPortOpen(true));
    EXPECT_EQ(comm.Err(), CommControl::InvalidPortNumber);
    comm.setCommPort(1);
    EXPECT_FALSE(comm.setPortOpen(true));
    // A busy device gives PortOpenFailed.
    EXPECT_EQ(comm.Err(), CommControl::PortOpenFailed);
    EXPECT_FALSE(comm.setSettings(QStringLiteral("rapido")));
    // A refused settings string keeps the initial settings.
    EXPECT_EQ(comm.Settings(), QStringLiteral("9600,N,8,1"));
    // Port 0 is refused by the setter itself.
    EXPECT_FALSE(comm.setCommPort(0));
}
