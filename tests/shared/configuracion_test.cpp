/*
 * Exercises the configuration reader and writer through the GL_ globals they fill and save. Each
 * test points the program folder at a fresh temporary directory, writes raw bytes to its Config
 * file and calls LeerConfig to check the globals, or sets globals, calls GrabarConfig and checks
 * the bytes written. boxes records each message box shown and hands out queued answers, so the
 * confirmation and error boxes can be checked. resetGlobals runs before and after every test so no
 * setting carries over, and FileSizeLimit makes writes fail on demand.
 */
#include "message_recorder.h"
#include "shared/ModConfig.h"
#include "shared/globales.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Seventeen keys in the fixed order GrabarConfig writes them, each ending in CR LF; the save test
// expects exactly these bytes back, and the blank after the user name checks that values are not
// trimmed.
const QByteArray kFullFile = "Usuario=Familia Perez \r\n"
                             "Id.Inicio=GENERAL\r\n"
                             "PortModem=3\r\n"
                             "Velocidad=9600\r\n"
                             "Prefijo=0\r\n"
                             "Modo=DT\r\n"
                             "Id.Usuario=X-17\r\n"
                             "Aviso1=15\r\n"
                             "Aviso2=5\r\n"
                             "Ds.Actv.=7\r\n"
                             "Ds.Aniv.=10\r\n"
                             "Ds.Vto.A=3\r\n"
                             "Ds.Vto.S=4\r\n"
                             "Inicio=2\r\n"
                             "PgmMail=/usr/bin/thunderbird\r\n"
                             "PgmINet=/usr/bin/firefox\r\n"
                             "M.Graf=1\r\n";

class Configuracion : public ::testing::Test {
protected:
    // FijarCarpetaPrograma must run before any RutaConfig call, since the Config path is built
    // from the program folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        FijarCarpetaPrograma(dir.path());
        resetGlobals();
    }
    void TearDown() override { resetGlobals(); }

    // Bytes are written verbatim with no line-end conversion, so tests choose CR LF or a bare LF
    // and any encoding exactly.
    void writeConfig(const QByteArray& bytes)
    {
        QFile f(RutaConfig());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file reads as an empty array, so it compares equal to an empty file.
    QByteArray readConfig()
    {
        QFile f(RutaConfig());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    MessageRecorder boxes;
};

TEST_F(Configuracion, PathIsConfigInTheProgramFolder)
{
    EXPECT_EQ(RutaConfig(), dir.path() + "/Config");
}

TEST_F(Configuracion, ReadsEverySetting)
{
    writeConfig(kFullFile);
    LeerConfig();
    EXPECT_EQ(GL_Usuario, "Familia Perez "); // nothing is trimmed
    EXPECT_EQ(GL_IdInicio, "GENERAL");
    EXPECT_EQ(GL_PortModem, 3);
    EXPECT_EQ(GL_Velocidad, 9600);
    EXPECT_EQ(GL_Prefijo, "0");
    EXPECT_EQ(GL_Modo, "DT");
    EXPECT_EQ(GL_IdUsuario, "X-17");
    EXPECT_EQ(GL_Aviso1, "15");
    EXPECT_EQ(GL_Aviso2, "5");
    EXPECT_EQ(GL_DsActv, 7);
    EXPECT_EQ(GL_DsAniv, 10);
    EXPECT_EQ(GL_DsVtoA, 3);
    EXPECT_EQ(GL_DsVtoS, 4);
    EXPECT_EQ(GL_Inicio, 2);
    EXPECT_EQ(GL_PgmMail, "/usr/bin/thunderbird");
    EXPECT_EQ(GL_PgmINet, "/usr/bin/firefox");
    EXPECT_EQ(GL_MGraf, 1);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(Configuracion, SavedFileIsTheSeventeenLinesInOrderAndReadsBack)
{
    writeConfig(kFullFile);
    LeerConfig();
    ASSERT_TRUE(GrabarConfig(false));
    EXPECT_EQ(readConfig(), kFullFile);
    // Even without a question, a successful save leaves GL_Respuesta at OK.
    EXPECT_EQ(GL_Respuesta, platform::vbOK);
    EXPECT_TRUE(boxes.shown.isEmpty());

    // Negative numbers and an empty text survive the round trip too.
    GL_Inicio = -3;
    GL_Prefijo.clear();
    GL_Usuario = QStringLiteral("Muñoz");
    ASSERT_TRUE(GrabarConfig(false));
    // Clearing the globals between the save and the read proves the values come from the file and
    // not from memory.
    resetGlobals();
    LeerConfig();
    EXPECT_EQ(GL_Inicio, -3);
    EXPECT_EQ(GL_Prefijo, "");
    EXPECT_EQ(GL_Usuario, QStringLiteral("Muñoz"));
    EXPECT_EQ(GL_Modo, "DT");
}

TEST_F(Configuracion, KeyMatchingRules)
{
    // Keys match only exactly, case-sensitive and at the line start: the lower-case, leading-blank
    // and comment lines are all ignored, so GL_Usuario ends as Ana from the last line.
    writeConfig("Inicio=1\r\n"
                "usuario=lower case\r\n"
                " Usuario=leading blank\r\n"
                "# a comment\r\n"
                "Modo=DP\n"           // a bare line feed ends a line too
                "Inicio=4\r\n"        // the later line wins
                "Usuario=Ana\r\n");
    LeerConfig();
    EXPECT_EQ(GL_Usuario, "Ana");
    EXPECT_EQ(GL_Inicio, 4);
    EXPECT_EQ(GL_Modo, "DP");
}

TEST_F(Configuracion, MissingKeysAndMissingFileLeaveVariablesAsTheyWere)
{
    GL_Usuario = "antes";
    GL_DsAniv = 9;
    // With no file, LeerConfig changes nothing.
    LeerConfig(); // no file at all
    EXPECT_EQ(GL_Usuario, "antes");
    writeConfig("Ds.Actv.=5\r\n");
    LeerConfig();
    EXPECT_EQ(GL_Usuario, "antes");
    EXPECT_EQ(GL_DsAniv, 9);
    EXPECT_EQ(GL_DsActv, 5);
}

TEST_F(Configuracion, NumberRules)
{
    struct Case { QByteArray value; qint16 port; };
    // PortModem= takes the number the value begins with.
    const Case leading[] = {{"2.5", 2}, {"3.5", 4}, {"  7", 7}, {"12abc", 12}, {"COM1", 0}, {"", 0}, {"-1", -1}};
    for (const auto& c : leading) {
        GL_PortModem = 99;
        writeConfig("PortModem=" + c.value + "\r\n");
        LeerConfig();
        EXPECT_EQ(GL_PortModem, c.port) << c.value.constData();
    }
    // Inicio= and the day spans need the whole value to be a number.
    const Case whole[] = {{" 3 ", 3}, {"2.5", 2}, {"4.5", 4}, {"5.5", 6}};
    for (const auto& c : whole) {
        GL_Inicio = 99;
        writeConfig("Inicio=" + c.value + "\r\n");
        LeerConfig();
        EXPECT_EQ(GL_Inicio, c.port) << c.value.constData();
    }
}

TEST_F(Configuracion, BadNumericLineIsSkippedAndReadingGoesOn)
{
    // Each bad line is empty, not a number, too large (40000, 99999) or followed by text. The
    // variable keeps its preset value, the lines around it are still read, and no box appears.
    for (const QByteArray bad : {"Inicio=\r\n", "Inicio=x\r\n", "Inicio=40000\r\n", "Ds.Actv.=7 dias\r\n",
                                 "PortModem=99999\r\n"}) {
        resetGlobals();
        GL_Inicio = 5;
        GL_DsActv = 6;
        GL_PortModem = 4;
        writeConfig("Usuario=Ana\r\n" + bad + "Modo=DT\r\nM.Graf=1\r\n");
        LeerConfig();
        EXPECT_EQ(GL_Inicio, 5) << bad.constData();
        EXPECT_EQ(GL_DsActv, 6) << bad.constData();
        EXPECT_EQ(GL_PortModem, 4) << bad.constData();
        EXPECT_EQ(GL_Usuario, "Ana");
        EXPECT_EQ(GL_Modo, "DT") << bad.constData();
        EXPECT_EQ(GL_MGraf, 1) << bad.constData();
    }
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(Configuracion, FastModemSpeedsAreKept)
{
    QByteArray file = kFullFile;
    // 115200 is above any 16-bit value; the test checks that it is kept whole and that the keys
    // after it are still read.
    file.replace("Velocidad=9600", "Velocidad=115200");
    writeConfig(file);
    LeerConfig();
    EXPECT_EQ(GL_Velocidad, 115200);
    EXPECT_EQ(GL_Prefijo, "0"); // later keys still read
    EXPECT_EQ(GL_MGraf, 1);
    ASSERT_TRUE(GrabarConfig(false));
    EXPECT_TRUE(readConfig().contains("\r\nVelocidad=115200\r\n"));
}

TEST_F(Configuracion, ExtraLinesAndOtherOrderAreRewrittenInTheFixedOrder)
{
    // Each reversed line keeps the CR before its split-off LF. A section header and an unknown key
    // are added; saving must drop both and restore the fixed order, giving kFullFile back byte for
    // byte.
    QList<QByteArray> lines = kFullFile.split('\n');
    lines.removeLast(); // after the final line end
    std::reverse(lines.begin(), lines.end());
    writeConfig("[seccion]\r\n" + lines.join('\n') + "\nOtra=cosa\r\n");
    LeerConfig();
    ASSERT_TRUE(GrabarConfig(false));
    EXPECT_EQ(readConfig(), kFullFile);
}

TEST_F(Configuracion, TheQuestionDecidesWhetherTheFileIsWritten)
{
    writeConfig("Usuario=viejo\r\nextra line\r\n");
    const QByteArray before = readConfig();
    GL_Usuario = "nuevo";

    // A Cancel answer makes GrabarConfig return false without touching the file; style 33 and the
    // texts pin down the exact question.
    boxes.answers = {platform::vbCancel};
    EXPECT_FALSE(GrabarConfig(true));
    const ShownBox question = boxes.only();
    EXPECT_EQ(question.text, QStringLiteral("¿Confirma la Grabacion del Archivo de Configuracion?"));
    EXPECT_EQ(question.style, 33);
    EXPECT_EQ(question.title, "Confirma Grabacion");
    EXPECT_EQ(GL_Respuesta, platform::vbCancel);
    EXPECT_EQ(readConfig(), before); // byte for byte
    EXPECT_EQ(GL_Usuario, "nuevo");  // settings in memory untouched

    boxes.answers = {platform::vbOK};
    EXPECT_TRUE(GrabarConfig(true));
    EXPECT_EQ(GL_Respuesta, platform::vbOK);
    // Keys the file never had keep the values resetGlobals gave them, so an empty text and 0 are
    // written for them.
    EXPECT_TRUE(readConfig().startsWith("Usuario=nuevo\r\nId.Inicio=\r\nPortModem=0\r\n"));
}

// Lets a test make every file write past a few bytes fail, as on a full
// disk, whatever the privileges it runs with.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored first, so a write past the limit fails with an error instead of killing
    // the test process. Only the soft limit is lowered, which any process may do.
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is restored before the handler, so no write in between can exceed it and raise
    // SIGXFSZ.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(Configuracion, FailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    writeConfig(kFullFile);
    GL_Usuario = "nuevo";
    bool written = true;
    {
        const FileSizeLimit limit(64); // the new file needs far more
        written = GrabarConfig(false);
    }
    EXPECT_FALSE(written);
    const ShownBox box = boxes.only();
    EXPECT_TRUE(box.text.startsWith("ERROR: No se pudo Grabar el Archivo de Configuracion "));
    EXPECT_TRUE(box.text.contains(RutaConfig()));
    EXPECT_EQ(box.style, 16);
    EXPECT_EQ(box.title, "Error al Grabar la Configuracion....");
    // The old bytes survive a save that failed part way, so the new content was not written over
    // Config in place.
    EXPECT_EQ(readConfig(), kFullFile);
    EXPECT_EQ(GL_Usuario, "nuevo");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Config"}); // no leftover temporary file
}

TEST_F(Configuracion, AValueTooLongToBeReadBackIsNeverWritten)
{
    // "Usuario=" and the name make the longest line the reader takes; one
    // byte more, as an accent's second byte, and the line would be lost.
    writeConfig(kFullFile);
    // "Usuario=" is 8 bytes, and 8 + 4088 = 4096 bytes before the line end: the longest line that
    // still reads back.
    GL_Usuario = QString(4088, QLatin1Char('A'));
    ASSERT_TRUE(GrabarConfig(false));
    resetGlobals();
    LeerConfig();
    EXPECT_EQ(GL_Usuario, QString(4088, QLatin1Char('A')));

    const QByteArray antes = readConfig();
    // 4087 plain characters plus Ñ, two bytes in UTF-8, give 8 + 4087 + 2 = 4097 bytes.
    // GrabarConfig refuses the save and leaves the file as it was.
    GL_Usuario = QString(4087, QLatin1Char('A')) + QStringLiteral("Ñ");
    EXPECT_FALSE(GrabarConfig(false));
    EXPECT_EQ(boxes.only().title, "Error al Grabar la Configuracion....");
    EXPECT_EQ(readConfig(), antes);
}

TEST_F(Configuracion, MissingFolderIsReportedToo)
{
    // A folder that does not exist fails with the same error box.
    FijarCarpetaPrograma(dir.path() + "/no/such/folder");
    EXPECT_FALSE(GrabarConfig(false));
    EXPECT_EQ(boxes.only().title, "Error al Grabar la Configuracion....");
}

TEST_F(Configuracion, OldWindowsCodePageFileIsRead)
{
    // This line is not valid UTF-8, so it is read in the old single-byte code page, which yields
    // the ñ the assertion expects.
    writeConfig("Usuario=Mu\xF1oz\r\nInicio=1\r\n");
    LeerConfig();
    EXPECT_EQ(GL_Usuario, QStringLiteral("Muñoz"));
    EXPECT_EQ(GL_Inicio, 1);
}

// A file edited by hand with one line in the old code page: only that line
// is read in it, and saving writes every line back as UTF-8.
TEST_F(Configuracion, OneOldCodePageLineLeavesTheOtherAccentsAlone)
{
    writeConfig("Usuario=Jos\xC3\xA9 Pe\xC3\xB1" "a\r\n"
                "Id.Inicio=CA\xD1" "ADA\r\n"
                "PgmMail=/opt/Se\xC3\xB1or/correo\r\n");
    LeerConfig();
    EXPECT_EQ(GL_Usuario, QStringLiteral("José Peña"));
    EXPECT_EQ(GL_IdInicio, QStringLiteral("CAÑADA"));
    EXPECT_EQ(GL_PgmMail, QStringLiteral("/opt/Señor/correo"));

    ASSERT_TRUE(GrabarConfig(false));
    const QByteArray saved = readConfig();
    EXPECT_TRUE(saved.startsWith("Usuario=Jos\xC3\xA9 Pe\xC3\xB1" "a\r\nId.Inicio=CA\xC3\x91" "ADA\r\n"));
    resetGlobals();
    LeerConfig();
    EXPECT_EQ(GL_Usuario, QStringLiteral("José Peña"));
    EXPECT_EQ(GL_IdInicio, QStringLiteral("CAÑADA"));
}

TEST_F(Configuracion, AnOverlongLineIsSkippedLikeALineWithoutAKey)
{
    // The 3 MiB line is far past the 4096-byte limit, so it is dropped whole and reading resumes
    // at the next line. The PgmINet line, at 4009 bytes, fits; the final Usuario line of 5008
    // bytes with no line end is dropped too, so ANA remains.
    const QByteArray huge = "Usuario=" + QByteArray(3 * 1024 * 1024, 'x') + "\r\n";
    const QByteArray fits = "PgmINet=/" + QByteArray(4000, 'y') + "\r\n";
    writeConfig("Usuario=ANA\r\n" + huge + fits + "Inicio=3\r\n" + "Usuario=" + QByteArray(5000, 'z'));
    LeerConfig();
    EXPECT_EQ(GL_Usuario, QStringLiteral("ANA"));
    // 4001 is the slash plus the 4000 y's, with the key and the CR LF stripped.
    EXPECT_EQ(GL_PgmINet.size(), 4001);
    EXPECT_EQ(GL_Inicio, 3);
}

} // namespace
