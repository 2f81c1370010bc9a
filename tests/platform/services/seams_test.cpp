#include "platform/services/clock.h"
#include "platform/services/comm_control.h"
#include "platform/services/common_dialog.h"
#include "platform/services/desktop.h"
#include "platform/services/messagebox.h"
#include "platform/services/services.h"
#include "platform/services/timer.h"
#include "support/fake_services.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::FakeServices;

TEST(MessageBoxSeam, BoxesAreRecordedAndAnsweredFromTheScript)
{
    FakeServices fakes;
    fakes.dialogs.answer(vbNo);
    fakes.dialogs.type(QStringLiteral("llamada a Ana"));
    fakes.dialogs.type(std::nullopt);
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
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices fakes;
            EXPECT_EQ(MsgBox(QStringLiteral("Archivo Vacio"), 1), vbCancel);
        },
        "Archivo Vacio");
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
    fakes.dialogs.chooseFile(QStringLiteral("/home/u/Memo.rtf"), 1);
    ASSERT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileName, QStringLiteral("/home/u/Memo.rtf"));
    EXPECT_EQ(dlg.FileTitle, QStringLiteral("Memo.rtf"));
    EXPECT_EQ(dlg.FilterIndex, 1);
    const FileRequest& asked = fakes.dialogs.fileRequests().at(0);
    EXPECT_TRUE(asked.save);
    EXPECT_TRUE(asked.overwritePrompt);
    EXPECT_EQ(asked.filterIndex, 2);
    EXPECT_EQ(asked.initialDir, QStringLiteral("/home/u"));
    EXPECT_EQ(asked.title, QStringLiteral("Abrir memo"));

    // Cancel: nothing changes; an error only when the caller asked for one.
    fakes.dialogs.cancelNextDialog();
    EXPECT_FALSE(dlg.ShowOpen());
    EXPECT_EQ(dlg.Err(), 0);
    EXPECT_EQ(dlg.FileName, QStringLiteral("/home/u/Memo.rtf"));
    dlg.CancelError = true;
    fakes.dialogs.cancelNextDialog();
    EXPECT_FALSE(dlg.ShowOpen());
    EXPECT_EQ(dlg.Err(), CommonDialog::CancelErrorCode);
    EXPECT_FALSE(fakes.dialogs.fileRequests().at(1).overwritePrompt); // open never asks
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
    fakes.clock.set(QDate(2024, 12, 31), QTime(23, 59, 59));
    int ticks = 0;
    QString shown;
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
    timer.fire();
}

TEST(DesktopSeam, MailArgumentsAndMailto)
{
    MailDraft draft;
    draft.to = {QStringLiteral("ana@example.org")};
    draft.bcc = {QStringLiteral("copia@example.org")};
    draft.subject = QStringLiteral("Reunión; \"urgente\" & más");
    draft.body = QStringLiteral("Hola\n$(rm -rf ~)");
    draft.attachments = {QStringLiteral("/tmp/a b.xlsx")};
    // Each value is its own argument: nothing goes through a shell.
    EXPECT_EQ(xdgEmailArguments(draft),
              (QStringList{"--utf8", "--bcc", "copia@example.org", "--subject", draft.subject, "--body", draft.body,
                           "--attach", "/tmp/a b.xlsx", "ana@example.org"}));
    EXPECT_EQ(mailtoUrl(QString()).toString(), QStringLiteral("mailto:"));
    EXPECT_EQ(mailtoUrl(QStringLiteral(" ana@example.org ")).toString(), QStringLiteral("mailto:ana@example.org"));
}

TEST(DesktopSeam, FakeRecordsCallsAndCanFail)
{
    FakeServices fakes;
    EXPECT_TRUE(desktop().startProgram(QStringLiteral("gnome-calculator"), {QStringLiteral("--mode=basic")}));
    EXPECT_TRUE(desktop().openUrl(mailtoUrl(QStringLiteral("a@b.c"))));
    desktop().beep();
    fakes.desktop.setFailing(true);
    EXPECT_FALSE(desktop().openPath(QStringLiteral("/tmp/x.rtf")));
    EXPECT_EQ(fakes.desktop.calls().size(), 4);
    EXPECT_EQ(fakes.desktop.calls()[0].args, (QStringList{"gnome-calculator", "--mode=basic", ""}));
    EXPECT_EQ(fakes.desktop.count(QStringLiteral("beep")), 1);
}

TEST(SerialPortMap, DevicesSortIntoStablePortNumbers)
{
    const QStringList found = {"/dev/ttyUSB0", "/dev/ttyS10", "/dev/ttyACM0", "/dev/ttyS2", "/dev/tty0",
                               "/dev/ttyUSB1", "/dev/ttyS0", "/dev/ttyS2"};
    const QStringList sorted = sortSerialDevices(found);
    EXPECT_EQ(sorted, (QStringList{"/dev/ttyS0", "/dev/ttyS2", "/dev/ttyS10", "/dev/ttyUSB0", "/dev/ttyUSB1",
                                   "/dev/ttyACM0"}));
    EXPECT_EQ(deviceForPort(sorted, 1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(deviceForPort(sorted, 4), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(deviceForPort(sorted, 0), QString());
    EXPECT_EQ(deviceForPort(sorted, 7), QString());
}

TEST(SerialPortMap, SettingsStrings)
{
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
    EXPECT_EQ(s.parity, 'E');
    EXPECT_EQ(s.dataBits, 7);
    EXPECT_EQ(s.stopBits, 2);
}

TEST(CommControl, TalksToTheScriptedModem)
{
    FakeServices fakes;
    fakes.serial.setDevices({"/dev/ttyUSB0", "/dev/ttyS0"});
    CommControl comm;
    ASSERT_TRUE(comm.setCommPort(2));
    ASSERT_TRUE(comm.setSettings(QStringLiteral("2400,N,8,1")));
    ASSERT_TRUE(comm.setPortOpen(true));
    EXPECT_EQ(fakes.serial.modem().opened, QStringList{"/dev/ttyUSB0"});
    EXPECT_EQ(fakes.serial.modem().lastSettings, QStringLiteral("2400,N,8,1"));
    EXPECT_FALSE(comm.setCommPort(1)); // not while open
    EXPECT_EQ(comm.Err(), CommControl::PortAlreadyOpen);

    comm.Output(QStringLiteral("ATZ\r"));
    EXPECT_GT(comm.InBufferCount(), 0);
    EXPECT_EQ(comm.Input(), QStringLiteral("OK\r\n"));
    EXPECT_EQ(comm.InBufferCount(), 0);

    // A reply in pieces arrives over several looks at the line.
    fakes.serial.modem().pieces = 3;
    fakes.serial.modem().replies.insert("ATD", "NO CARRIER\r\n");
    comm.Output(QStringLiteral("ATDT5551234;\r"));
    QString reply;
    for (int i = 0; i < 10 && !reply.contains(QLatin1String("\r\n")); ++i)
        reply += comm.Input();
    EXPECT_EQ(reply, QStringLiteral("NO CARRIER\r\n"));
    EXPECT_EQ(fakes.serial.modem().received, (QByteArrayList{"ATZ", "ATDT5551234;"}));

    // A silent modem leaves the buffer empty; emptying the buffers drops
    // whatever was waiting.
    fakes.serial.modem().silent = true;
    comm.Output(QStringLiteral("ATH\r"));
    EXPECT_EQ(comm.InBufferCount(), 0);
    fakes.serial.modem().silent = false;
    fakes.serial.modem().pieces = 1;
    comm.Output(QStringLiteral("ATZ\r"));
    comm.setInBufferCount(0);
    EXPECT_EQ(comm.Input(), QString());

    comm.setPortOpen(false);
    EXPECT_FALSE(comm.PortOpen());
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
    EXPECT_FALSE(comm.setPortOpen(true));
    EXPECT_EQ(comm.Err(), CommControl::InvalidPortNumber);
    comm.setCommPort(1);
    EXPECT_FALSE(comm.setPortOpen(true));
    EXPECT_EQ(comm.Err(), CommControl::PortOpenFailed);
    EXPECT_FALSE(comm.setSettings(QStringLiteral("rapido")));
    EXPECT_EQ(comm.Settings(), QStringLiteral("9600,N,8,1"));
    EXPECT_FALSE(comm.setCommPort(0));
}
