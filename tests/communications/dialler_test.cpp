// The modem dialogue of a dial against the scripted modem on fake serial
// ports: what the modem is sent, the boxes the user answers, the call row
// written with a reason, and the hang-up on every way a dial ends.
#include "comm_fixture.h"
#include "frame/ModMenus.h"

#include <QTimer>

namespace {

const QString kFallo = QStringLiteral(
    "No se pudo completar la llamada......\r\n"
    "Verifique el Puerto del modem en Panel de Control\\Modems\\Propiedades(COMxx)...\r\n"
    "Configure el Nro.de Puerto segun el Numero de COMxx del P.de Control.");
const QString kDescuelgue = QStringLiteral("Descuelgue y luego presione <Enter> o haga <Click> en Aceptar.");

} // namespace

class Marcador : public CommTest {
protected:
    testing_support::ModemScript& modem() { return fakes.serial.modem(); }

    // A dial as a contact's phone label starts it: with the prefix.
    void marcar(const QString& numero, const QString& nombre, bool prefijo = true)
    {
        MarcarTelefono(&FrmSysLogin(), numero, nombre, QStringLiteral("ID00001"), GL_PortModem, GL_Modo, GL_Prefijo,
                       prefijo);
    }
    // The reason typed, the confirmation and the pick-up answered.
    void contestarTodo(const QString& motivo)
    {
        fakes.dialogs.type(motivo);
        fakes.dialogs.answer(platform::vbOK);
        fakes.dialogs.answer(platform::vbOK);
    }
};

TEST_F(Marcador, DialsModePrefixAndDigitsRecordsTheCallAndHangsUp)
{
    contestarTodo(QStringLiteral("Cobranza de marzo"));
    marcar(QStringLiteral("(011) 4555-12 34"), QStringLiteral("GÓMEZ; Ana"));

    EXPECT_EQ(modem().received, (QByteArrayList{"ATDT001145551234;", "ATH"}));
    EXPECT_EQ(modem().opened, QStringList{"/dev/ttyS1"});
    EXPECT_EQ(modem().lastSettings, "9600,N,8,1");
    EXPECT_FALSE(FrmSysLogin().Comm1().PortOpen());

    ASSERT_EQ(fakes.dialogs.inputs().size(), 1);
    EXPECT_EQ(fakes.dialogs.inputs()[0].text, "Ingrese el motivo de la llamada si lo desea.....");
    EXPECT_EQ(fakes.dialogs.inputs()[0].title, "Motivo de la LLamada");
    ASSERT_EQ(fakes.dialogs.messages().size(), 2);
    // The confirmation shows the number as typed, after the prefix.
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "Marcando el Numero:  (0)(011) 4555-12 34\r\nde:  GÓMEZ; Ana\r\n\r\n");
    EXPECT_EQ(fakes.dialogs.messages()[0].style, 1 + 64);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Marcando el Numero.");
    EXPECT_EQ(fakes.dialogs.messages()[1].text, kDescuelgue);
    EXPECT_EQ(fakes.dialogs.messages()[1].style, 48);
    EXPECT_EQ(fakes.dialogs.messages()[1].title, "Fin de Marcado");
    EXPECT_EQ(fakes.desktop.count(QStringLiteral("beep")), 1);

    // Outgoing, the number unchanged, today's date and time, never linked.
    const QStringList filas = llamadas();
    ASSERT_EQ(filas.size(), 1);
    const QStringList campos = filas[0].split(QLatin1Char('|'));
    EXPECT_EQ(campos[0], "S");
    EXPECT_EQ(campos[1], "GÓMEZ; Ana");
    EXPECT_EQ(campos[2], "(011) 4555-12 34");
    EXPECT_EQ(campos[5], "Cobranza de marzo");
    EXPECT_EQ(campos.mid(6), (QStringList{"", "", "", "GENERAL", ""}));
    db::Database db = base();
    db::Recordset rs = db.openRecordset(QStringLiteral("TLLamados"));
    EXPECT_EQ(rs.Fields(QStringLiteral("MRC_FECHA")).Value().toDate(), hoy());
    EXPECT_EQ(rs.Fields(QStringLiteral("MRC_HORA")).Value().toTime(), QTime(10, 30, 15));
    rs.Close();
    db.close();

    // The call log comes up with the call, and the reason is proposed again.
    EXPECT_TRUE(FrmLLamados().IsLoaded());
    EXPECT_EQ(GL_MotivoMarcar, "Cobranza de marzo");
}

TEST_F(Marcador, WithoutPrefixOrReasonOnlyTheDigitsAreDialledAndNothingIsRecorded)
{
    // A number of letters is not refused: mode and prefix alone go out.
    fakes.dialogs.type(std::nullopt);
    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.answer(platform::vbOK);
    marcar(QStringLiteral("ABC"), QStringLiteral("X"), false);

    EXPECT_EQ(modem().received, (QByteArrayList{"ATDT;", "ATH"}));
    // No prefix between the brackets, and no "de:" line for a one-letter name.
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "Marcando el Numero:  ()ABC\r\n\r\n");
    EXPECT_TRUE(llamadas().isEmpty());
    EXPECT_TRUE(GL_MotivoMarcar.isEmpty());
    EXPECT_FALSE(FrmLLamados().IsLoaded());
}

// The number, the prefix and the mode are all stored texts a person types;
// none of them may put a command of its own into the dial.
TEST_F(Marcador, StoredTextsReachTheModemOnlyAsWhatAModemDials)
{
    struct Caso {
        const char* nombre;
        const char* numero;
        const char* prefijo;
        const char* modo;
        QByteArray enviado;
    };
    const Caso casos[] = {
        {"a number holding a command", "()011 4934 6108 EXT 35 ;ATH+++", "", "DT", "ATDT0114934610835;"},
        {"a prefix holding a command", "4555-1234", ";ATH+++", "DT", "ATDT+++45551234;"},
        {"an outside line and a pause", "4555-1234", "9w,", "DT", "ATDT9W,45551234;"},
        {"star and hash codes", "4555-1234", "*31#", "DP", "ATDP*31#45551234;"},
        {"a mode holding a command", "4555-1234", "0", "DT;ATZ", "ATD045551234;"},
        {"a mode in lower case", "4555-1234", "0", " dz ", "ATDZ045551234;"},
        {"no mode", "4555-1234", "0", "", "ATD045551234;"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        modem().received.clear();
        GL_Prefijo = QString::fromUtf8(c.prefijo);
        GL_Modo = QString::fromUtf8(c.modo);
        contestarTodo(QString());
        marcar(QString::fromUtf8(c.numero), QStringLiteral("Ana"));
        EXPECT_EQ(modem().received, (QByteArrayList{c.enviado, "ATH"}));
    }
}

TEST_F(Marcador, AnOkThatArrivesInPiecesAfterTheEchoEndsTheWait)
{
    modem().replies.insert("ATD", "ATDT0123;\r\r\nOK\r\n");
    modem().pieces = 8;
    contestarTodo(QString());
    marcar(QStringLiteral("123"), QString());
    EXPECT_EQ(modem().received, (QByteArrayList{"ATDT0123;", "ATH"}));
    EXPECT_EQ(textos(), (QStringList{"Marcando el Numero:  (0)123\r\n\r\n", kDescuelgue}));
}

TEST_F(Marcador, AnErrorReplyEndsTheDialWithTheFailureAndAHangUp)
{
    for (const char* respuesta : {"ERROR", "NO CARRIER", "BUSY", "NO DIALTONE"}) {
        SCOPED_TRACE(respuesta);
        modem().received.clear();
        modem().replies.insert("ATD", QByteArray("\r\n") + respuesta + "\r\n");
        modem().pieces = 2;
        fakes.dialogs.type(QStringLiteral("con motivo"));
        fakes.dialogs.answer(platform::vbOK);
        fakes.dialogs.answer(platform::vbOK);
        const qsizetype antes = fakes.dialogs.messages().size();
        marcar(QStringLiteral("4555-1234"), QStringLiteral("Ana"));
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 2);
        const testing_support::ShownBox& fallo = fakes.dialogs.messages().last();
        EXPECT_EQ(fallo.text, kFallo);
        EXPECT_EQ(fallo.style, 16);
        EXPECT_EQ(fallo.title, QApplication::applicationName());
        EXPECT_EQ(modem().received, (QByteArrayList{"ATDT045551234;", "ATH"}));
        EXPECT_FALSE(FrmSysLogin().Comm1().PortOpen());
    }
    EXPECT_TRUE(llamadas().isEmpty());
    EXPECT_FALSE(GL_MarcandoTelefono);
}

// A line with no modem on it stays silent after the dial: the dial fails
// at five seconds, while a modem that echoed the dial is given the thirty a
// long number takes; a second earlier each still waits. The program's
// clock runs on a timer, so the wait must let events through to end at all.
TEST_F(Marcador, ALineThatStaysSilentFailsAtFiveSecondsAModemThatEchoesAtThirty)
{
    struct Caso {
        const char* nombre;
        QByteArray respuesta; // "" nothing at all
        int limite;           // program seconds the dial lasts
    };
    const Caso casos[] = {
        {"nothing answers", QByteArray(), 5},
        {"an echo and no OK", "ATDT045551234;\r", 30},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        modem().received.clear();
        modem().silent = c.respuesta.isEmpty();
        modem().replies.insert("ATD", c.respuesta);
        contestarTodo(QStringLiteral("motivo"));
        const qsizetype antes = fakes.dialogs.messages().size();
        // Only the dial sent and only its confirmation shown: still waiting.
        RelojAlLimite reloj(fakes.clock, c.limite, [&] {
            return modem().received == QByteArrayList{"ATDT045551234;"} && fakes.dialogs.messages().size() == antes + 1;
        });
        marcar(QStringLiteral("4555-1234"), QStringLiteral("Ana"));
        reloj.parar();
        EXPECT_TRUE(reloj.esperabaAlBorde());
        EXPECT_EQ(reloj.segundos(), c.limite);
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 2);
        EXPECT_EQ(fakes.dialogs.messages().last().text, kFallo);
        EXPECT_EQ(fakes.dialogs.messages().last().style, 16);
        EXPECT_EQ(modem().received, (QByteArrayList{"ATDT045551234;", "ATH"}));
        EXPECT_FALSE(FrmSysLogin().Comm1().PortOpen());
    }
    EXPECT_TRUE(llamadas().isEmpty());
    EXPECT_FALSE(GL_MarcandoTelefono);
}

TEST_F(Marcador, CancellingTheConfirmationStillHangsUpAndRecordsNothing)
{
    fakes.dialogs.type(QStringLiteral("motivo"));
    fakes.dialogs.answer(platform::vbCancel);
    marcar(QStringLiteral("4555-1234"), QStringLiteral("Ana"));
    EXPECT_EQ(modem().received, QByteArrayList{"ATH"});
    EXPECT_FALSE(FrmSysLogin().Comm1().PortOpen());
    EXPECT_EQ(GL_Respuesta, platform::vbCancel);
    EXPECT_TRUE(llamadas().isEmpty());
    EXPECT_EQ(fakes.dialogs.messages().size(), 1);
}

TEST_F(Marcador, ASpeedThePortRefusesFailsBeforeTheConfirmation)
{
    GL_Velocidad = 0;
    fakes.dialogs.type(QStringLiteral("motivo"));
    fakes.dialogs.answer(platform::vbOK);
    marcar(QStringLiteral("4555-1234"), QStringLiteral("Ana"));
    EXPECT_EQ(textos(), QStringList{kFallo});
    EXPECT_TRUE(modem().received.isEmpty());
    EXPECT_FALSE(FrmSysLogin().Comm1().PortOpen());
}

TEST_F(Marcador, WithoutAConfiguredPortTheFirstDialSearchesAndTheRunKeepsThePortFound)
{
    GL_PortModem = 0;
    fakes.serial.setDevices({"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2"});
    modem().busy = QStringList{"/dev/ttyS0"};
    fakes.dialogs.type(QString());
    fakes.dialogs.answer(platform::vbOK); // "Buscando Puerto......"
    fakes.dialogs.answer(platform::vbOK); // found
    fakes.dialogs.answer(platform::vbOK); // confirmation
    fakes.dialogs.answer(platform::vbOK); // pick up
    QVariant puerto;
    ASSERT_TRUE(callFrameProcedure(QStringLiteral("MarcarTelefono"),
                                   {QVariant::fromValue<QObject*>(&FrmSysLogin()), QStringLiteral("4555"),
                                    QStringLiteral("Ana"), QString(), GL_PortModem, GL_Modo, GL_Prefijo, true},
                                   &puerto));
    EXPECT_EQ(puerto.toInt(), 2);
    EXPECT_EQ(GL_PortModem, 2);
    EXPECT_EQ(textos().mid(0, 2), (QStringList{"Buscando Puerto......",
                                               "Se ha encontrado COM2, como puerto para el modem.."}));
    EXPECT_EQ(modem().received, (QByteArrayList{"ATZ", "ATDT04555;", "ATH"}));

    // The next dial of the run goes straight to that port.
    modem().received.clear();
    contestarTodo(QString());
    marcar(QStringLiteral("4556"), QStringLiteral("Ana"));
    EXPECT_EQ(modem().received, (QByteArrayList{"ATDT04556;", "ATH"}));
    EXPECT_EQ(fakes.dialogs.messages().size(), 6);
}

TEST_F(Marcador, ASecondDialWhileOneWaitsForTheModemIsRefused)
{
    modem().silent = true;
    contestarTodo(QString());
    bool segundaTermino = false;
    QTimer::singleShot(0, [&] {
        // Asks nothing and sends nothing: the line belongs to the first.
        marcar(QStringLiteral("999"), QStringLiteral("Otro"));
        // Nor does the phone button ask for a number: an open question
        // would hold the first dial's end until it was answered.
        MarcarDirecto();
        EjecutarMenuMDI(QStringLiteral("MnuMarcar"), 1);
        segundaTermino = true;
        fakes.clock.advance(31);
    });
    marcar(QStringLiteral("4555"), QStringLiteral("Ana"));
    EXPECT_TRUE(segundaTermino);
    EXPECT_EQ(fakes.dialogs.inputs().size(), 1);
    EXPECT_EQ(modem().received, (QByteArrayList{"ATDT04555;", "ATH"}));
    EXPECT_EQ(textos().last(), kFallo);
    EXPECT_FALSE(GL_MarcandoTelefono);
}

TEST_F(Marcador, ACallThatCannotBeRecordedFailsAfterThePickUp)
{
    // A name longer than the log's field: the row is refused.
    const QString nombre(120, QLatin1Char('N'));
    contestarTodo(QStringLiteral("motivo"));
    fakes.dialogs.answer(platform::vbOK);
    marcar(QStringLiteral("4555"), nombre);
    EXPECT_EQ(textos(), (QStringList{"Marcando el Numero:  (0)4555\r\nde:  " + nombre + "\r\n\r\n", kDescuelgue,
                                     kFallo}));
    EXPECT_TRUE(llamadas().isEmpty());
    EXPECT_EQ(modem().received, (QByteArrayList{"ATDT04555;", "ATH"}));
    EXPECT_FALSE(FrmLLamados().IsLoaded());
}

TEST_F(Marcador, DirectDialUpperCasesTheNumberAndNeverDialsThePrefix)
{
    fakes.dialogs.type(QStringLiteral("x")); // too short: nothing happens
    MarcarDirecto();
    EXPECT_TRUE(modem().opened.isEmpty());

    fakes.dialogs.type(QStringLiteral("4555-1234 int"));
    contestarTodo(QString());
    ASSERT_TRUE(callFrameProcedure(QStringLiteral("MarcarDirecto")));
    EXPECT_EQ(fakes.dialogs.inputs()[1].text, "Ingrese el Numero a Marcar : ");
    EXPECT_EQ(fakes.dialogs.inputs()[1].title, "Marcado directo.");
    EXPECT_EQ(textos()[0], "Marcando el Numero:  ()4555-1234 INT\r\nde:  Marcado Directo\r\n\r\n");
    EXPECT_EQ(modem().received, (QByteArrayList{"ATDT45551234;", "ATH"}));
    // The direct dial keeps its number to itself: a redial repeats the one before.
    EXPECT_TRUE(GL_NumeroMarcar.isEmpty());
}
