// The world clock over the shipped main database: the hour arithmetic of
// each place, the minute fed by the main window, and edits kept in THMundo.
#include "accessories/FrmHMundo.h"
#include "accessories/accessories_wiring.h"
#include "frame/frame_hooks.h"
#include "platform/db/database.h"
#include "platform/db/path_resolver.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

TEST(HorasDelMundo, APlaceIsTheHomeTimeMovedByItsOffset)
{
    struct Caso {
        const char* local;
        const char* signo;
        const char* diferencia;
        const char* esperada;
    };
    const Caso casos[] = {
        {"22:30", "+", "3", "01:30"},    // across midnight forwards
        {"01:00", "-", "3", "22:00"},    // and backwards
        {"10:00", "+", "530", "15:30"},  // hours and minutes
        {"10:00", "-", "1030", "23:30"}, // half an hour behind, across midnight
        {"01:15", "-", "530", "19:45"},
        {"20:00", "+", "4", "00:00"},    // exactly 24 wraps to 0
        {"10:00", "+", "999", "20:39"},  // 09:99 carries into the hours
        {"20:00", "+", "30", "26:00"},   // 24 hours or more: no second wrap
        {"01:00", "+", "-3", "02:00"},   // a negative offset meets the sign once
        {"14:05", "+", "", "14:05"},     // no offset: the home time
        {"14:05", "", "3", "00:00"},     // no sign
        {"14:05", "*", "3", "00:00"},    // any other sign
        {"14:05", "+", "12", "02:05"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FrmHMundoForm::HoraLugar(c.local, c.signo, c.diferencia), c.esperada)
            << c.local << " " << c.signo << " " << c.diferencia;
}

TEST(HorasDelMundo, ALeftOffsetBoxKeepsTheNumberItBeginsWith)
{
    const std::pair<const char*, const char*> casos[] = {
        {"5 hs", "5"}, {"", "0"}, {"hs", "0"}, {" 530", "530"}, {"-3", "-3"}, {"1030", "1030"}};
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(FrmHMundoForm::NormalizarDiferencia(texto), esperado) << texto;
}

class Reloj : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        clearFrameProcedures();
        registerAccessoriesProcedures();
        principal = db::resolveCaseInsensitive(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"));
        fakes.clock.set(QDate(2024, 3, 15), QTime(10, 41, 5));
    }
    void TearDown() override
    {
        if (FrmHMundo().IsLoaded())
            FrmHMundo().Unload();
        clearFrameProcedures();
        ProgramFolderFixture::TearDown();
    }
    FrmHMundoForm& abrir()
    {
        EXPECT_TRUE(callFrameProcedure(QStringLiteral("AbrirHorasMundo")));
        FrmHMundoForm& r = FrmHMundo();
        EXPECT_TRUE(QTest::qWaitForWindowActive(r.window(), 2000));
        // The activation runs when the window becomes active; make sure it
        // ran once whatever the platform did.
        r.fireActivate();
        return r;
    }
    QLineEdit* caja(const char* nombre, int i) { return platform::control<QLineEdit>(FrmHMundo(), nombre, i); }
    QString hora(int i) { return caja("TxtHoraPais", i)->text(); }
    // The stored row, column by column.
    QStringList fila()
    {
        QStringList valores;
        db::Database base = db::Database::open(principal, PasswordBases());
        db::Recordset rs = base.openRecordset(QStringLiteral("THMundo"));
        for (int c = 0; !rs.Eof() && c < rs.FieldCount(); ++c)
            valores << rs.Fields(c).Value().toString();
        rs.Close();
        base.close();
        return valores;
    }
    // Types into a box as a user does: into it, then on to the next one.
    void escribir(QLineEdit* c, const QString& texto, QLineEdit* siguiente)
    {
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, texto);
        siguiente->setFocus();
    }

    testing_support::FakeServices fakes;
    QString principal;
};

TEST_F(Reloj, OpensOnTheStoredPlacesAndMovesOnlyWithTheMinuteFed)
{
    FrmHMundoForm& r = abrir();
    EXPECT_EQ(r.Caption(), "Horas del Mundo");
    EXPECT_TRUE(GL_RelojAbierto);
    EXPECT_EQ(platform::control<QLabel>(r, "LblFechaHoy")->text(), "viernes, 15 mar 2024");
    EXPECT_EQ(caja("TxtPais", 0)->text(), "BUENOS AIRES");
    EXPECT_EQ(caja("TxtPais", 1)->text(), "LOS ANGELES");
    EXPECT_EQ(caja("TxTDifH1", 0)->text(), "+");
    EXPECT_EQ(caja("TxTDifH2", 0)->text(), "0");
    EXPECT_EQ(hora(0), "10:41");
    EXPECT_EQ(hora(1), "05:41");  // LOS ANGELES - 5
    EXPECT_EQ(hora(10), "19:11"); // NUEVA DELHI + 830
    EXPECT_EQ(hora(13), "23:41"); // SIDNEY + 13

    // The clock keeps still however time passes, until a minute is fed.
    fakes.clock.set(QDate(2024, 3, 15), QTime(23, 30, 0));
    EXPECT_EQ(hora(4), "13:41");
    caja("TxtHoraPais", 0)->setProperty("text", QStringLiteral("23:30")); // as the main window feeds it
    EXPECT_EQ(hora(4), "02:30"); // LONDRES + 3
    EXPECT_EQ(hora(1), "18:30");

    // Asked again while open: the same window, brought forward.
    QWidget* ventana = r.windowIfLoaded();
    AbrirHorasMundo();
    EXPECT_EQ(r.windowIfLoaded(), ventana);

    r.Unload();
    EXPECT_FALSE(GL_RelojAbierto);
    EXPECT_FALSE(GL_DBPrincipal.isSet());
    EXPECT_FALSE(GL_RsTHMundo.isSet());
}

TEST_F(Reloj, EditsAreStoredAtTheNextActivationAndWhenTheWindowCloses)
{
    FrmHMundoForm& r = abrir();
    escribir(caja("TxtPais", 12), "hanoi", caja("TxTDifH1", 12));
    EXPECT_EQ(caja("TxtPais", 12)->text(), "HANOI");
    escribir(caja("TxTDifH2", 12), "10 hs", caja("TxtPais", 13));
    EXPECT_EQ(caja("TxTDifH2", 12)->text(), "10");
    // Not computed until the next activation or minute.
    EXPECT_EQ(hora(12), "22:41"); // still TOKIO + 12
    r.fireActivate();
    EXPECT_EQ(hora(12), "20:41");
    QStringList f = fila();
    EXPECT_EQ(f.mid(33, 3), (QStringList{"HANOI", "+", "10"}));

    // Typed and never left: kept all the same when the window closes.
    caja("TxtPais", 0)->setFocus();
    caja("TxtPais", 0)->selectAll();
    QTest::keyClicks(caja("TxtPais", 0), "montevideo");
    caja("TxTDifH2", 3)->selectAll();
    QTest::keyClicks(caja("TxTDifH2", 3), "1");
    r.Unload();
    f = fila();
    EXPECT_EQ(f.value(39), "MONTEVIDEO");
    EXPECT_EQ(f.value(8), "1");
    EXPECT_EQ(f.value(33), "HANOI");
}

// An offset past a day is refused as its box is left, naming the place:
// the box goes back to what it held, and that is what is stored.
TEST_F(Reloj, AnOffsetNoClockCanShowIsRefusedNamingThePlace)
{
    FrmHMundoForm& r = abrir();
    struct Caso {
        const char* escrito;
        const char* queda;
        bool rechazado;
    };
    const Caso casos[] = {
        {"9999", "5", true}, {"24", "5", true},   {"2360", "5", true}, {"12345", "5", true},
        {"5.5", "5", true},  {"23", "23", false}, {"2359", "2359", false}, {"0", "0", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrito);
        caja("TxTDifH2", 1)->setText(QStringLiteral("5"));
        const qsizetype antes = fakes.dialogs.messages().size();
        if (c.rechazado)
            fakes.dialogs.answer(platform::vbOK);
        escribir(caja("TxTDifH2", 1), c.escrito, caja("TxtPais", 2));
        EXPECT_EQ(caja("TxTDifH2", 1)->text(), c.queda);
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + (c.rechazado ? 1 : 0));
        if (c.rechazado) {
            const auto& aviso = fakes.dialogs.messages().last();
            EXPECT_EQ(aviso.title, "Horas del Mundo");
            EXPECT_EQ(aviso.text, QStringLiteral("ERROR: La diferencia horaria de LOS ANGELES (")
                                      + FrmHMundoForm::NormalizarDiferencia(c.escrito)
                                      + " Hs.) no es valida.\r\nIngrese las horas, de 0 a 23, o las horas y los "
                                        "minutos juntos (530 para 5 horas 30 minutos, hasta 2359).");
        }
    }
    // The refused offset is never stored nor shown as a time.
    fakes.dialogs.answer(platform::vbOK);
    escribir(caja("TxTDifH2", 1), "9999", caja("TxtPais", 2));
    r.fireActivate();
    EXPECT_EQ(fila().value(2), "0");
    EXPECT_EQ(hora(1), "10:41");
    EXPECT_NE(hora(1), "55:56");
}

TEST_F(Reloj, WithoutARowThePlacesShowMidnightAndTheWindowStillWorks)
{
    {
        db::Database base = db::Database::open(principal, PasswordBases());
        base.execute(QStringLiteral("DELETE FROM THMundo"));
        base.close();
    }
    FrmHMundoForm& r = abrir();
    EXPECT_EQ(hora(0), "10:41");
    for (int i = 1; i <= FrmHMundoForm::kLugares; ++i) {
        EXPECT_EQ(hora(i), "00:00") << i;
        EXPECT_TRUE(caja("TxtPais", i)->isReadOnly()) << i;
    }
    caja("TxtHoraPais", 0)->setProperty("text", QStringLiteral("10:42"));
    EXPECT_EQ(hora(0), "10:42");
    EXPECT_TRUE(r.Unload());
    EXPECT_TRUE(fila().isEmpty());
}

} // namespace
