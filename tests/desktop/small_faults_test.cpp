// Small faults a person meets at the keyboard, under a real X server with a
// window manager: the world clock's sign box emptied with BackSpace, a
// contact saved with neither surname nor name, the planner's description
// reached with Tab after its type prefilled it, and the world clock opened
// over a main file that no longer reads. What the files then hold is read
// with a fresh connection.
#include "world_clock_steps.h"

#include "accessories/FrmHMundo.h"
#include "platform/db/path_resolver.h"
#include "platform/forms/forms_collection.h"
#include "shared/globales.h"
#include "support/spoilt_file.h"
#include "support/x_input.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cctype>

namespace {

class FaltasMenores : public PasosDelReloj {
protected:
    QString archivoPrincipal() const
    {
        return db::resolveCaseInsensitive(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"));
    }
};

// ---- the world clock's sign box -------------------------------------------------

// Keys typed into LOS ANGELES's sign box (stored "-", offset "5"; the home
// time is 10:00), what the row then holds and the place's time at the next
// opening.
struct Signo {
    const char* nombre;
    const char* teclas;
    const char* guardado;
    const char* hora;
};

const Signo kSignos[] = {
    // An empty sign would be stored as no sign and show the place at
    // midnight: BackSpace leaves the box as it was.
    {"BackSpaceLeavesTheSign", "{Ctrl+A}{Backspace}", "-", "05:00"},
    {"DeleteLeavesTheSign", "{Ctrl+A}{Delete}", "-", "05:00"},
    // The sign kept is left selected: the one typed next replaces it.
    {"TheSignTypedAfterBackSpaceIsTaken", "{Ctrl+A}{Backspace}+", "+", "15:00"},
};

void PrintTo(const Signo& s, std::ostream* os) { *os << s.nombre; }

class SignoDelReloj : public FaltasMenores, public ::testing::WithParamInterface<Signo> {};

TEST_P(SignoDelReloj, AnEmptySignIsNeverStored)
{
    const Signo& s = GetParam();
    abrirModulo(QStringLiteral("Contactos"));
    abrirReloj();
    teclas(QStringLiteral("{Tab}"));
    QLineEdit* signo = cajaDelReloj("TxTDifH1", 1);
    ASSERT_EQ(foco(), signo) << "Tab from the clock's first box did not reach LOS ANGELES's sign";
    teclas(QString::fromUtf8(s.teclas));
    EXPECT_EQ(signo->text().toStdString(), s.guardado);
    cerrarConSuCaja();
    EXPECT_EQ(valorPrincipal(QStringLiteral("SELECT * FROM THMundo"), QStringLiteral("THM_OPE1")).toStdString(),
              s.guardado);

    abrirReloj();
    EXPECT_EQ(cajaDelReloj("TxTDifH1", 1)->text().toStdString(), s.guardado);
    EXPECT_EQ(cajaDelReloj("TxtHoraPais", 1)->text().toStdString(), s.hora);
    cerrarConSuCaja();
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Teclas, SignoDelReloj, ::testing::ValuesIn(kSignos),
                         [](const ::testing::TestParamInfo<Signo>& i) { return std::string(i.param.nombre); });

// ---- a contact without surname or name -------------------------------------------

// F2 and Enter at once (OK is the default button): refused, told with the
// surname box named, the person back in that box with the addition still
// open, and no row stored.
TEST_F(FaltasMenores, AContactWithNeitherSurnameNorNameIsRefused)
{
    platform::Form& cnt = abrirModulo(QStringLiteral("Contactos"));
    const QString todos = QStringLiteral("SELECT * FROM DContactos");
    const qsizetype antes = valoresCategoria(todos, QStringLiteral("AGE_IDENT")).size();
    teclas(QStringLiteral("{F2}"));
    QLineEdit* apellido = ctl<QLineEdit>(cnt, QStringLiteral("TxtApellido"));
    ASSERT_TRUE(esperar([&] { return foco() == apellido; })) << "F2 did not open an addition";
    teclas(QStringLiteral("{Return}"));
    calma();

    ASSERT_EQ(cajas().size(), 1) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cajas().first().toStdString(),
              "ATENCION: Falta el Apellido/Razon Social del Contacto.\nUn Contacto sin Apellido ni Nombre no se puede "
              "guardar: ingrese al menos uno de los dos. | Datos Incompletos");
    EXPECT_TRUE(esperar([&] { return foco() == apellido; })) << "the focus is not in the surname box";
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_TRUE(ctl<QPushButton>(cnt, QStringLiteral("CmdOK"))->isEnabled());
    EXPECT_EQ(valoresCategoria(todos, QStringLiteral("AGE_IDENT")).size(), antes);

    // The surname typed then is stored.
    teclas(QStringLiteral("Quiroga{Return}"));
    calma();
    EXPECT_EQ(valoresCategoria(todos, QStringLiteral("AGE_IDENT")).size(), antes + 1);
    EXPECT_EQ(valorCategoria(QStringLiteral("SELECT * FROM DContactos WHERE AGE_APELLIDO = 'QUIROGA'"),
                             QStringLiteral("AGE_APELLIDO")),
              "QUIROGA");
}

// ---- the planner's description after what the program wrote into it ----------

// A type chosen in a new activity, then the description reached as the
// person reaches it: what is typed follows the text the type (or the
// details frame's ">") wrote there, never precedes it.
struct Descripcion {
    const char* nombre;
    const char* tipo;
    bool porMasDatos; // the frame's ">" button; else Tab down the left column, then to the description
    const char* comienzo;
};

const Descripcion kDescripciones[] = {
    {"ReachedByTab", "LLAMAR", false, "LLAMAR: "},
    // The meeting's details, empty, end with "Duracion: ".
    {"AfterTheDetailsFrame", "REUNION", true, "REUNION:  en "},
};

void PrintTo(const Descripcion& d, std::ostream* os) { *os << d.nombre; }

class DescripcionPrefijada : public FaltasMenores, public ::testing::WithParamInterface<Descripcion> {};

TEST_P(DescripcionPrefijada, TypingFollowsWhatTheTypeWrote)
{
    const Descripcion& d = GetParam();
    platform::Form& plan = abrirModulo(QStringLiteral("Planificador"));
    teclas(QStringLiteral("{F2}"));
    QWidget* tipo = ctl(plan, QStringLiteral("CmbTipoAct"));
    ASSERT_TRUE(esperar([&] { return foco() && (foco() == tipo || tipo->isAncestorOf(foco())); }))
        << "F2 did not put the focus in the type";
    teclas(QStringLiteral("{Ctrl+A}") + QLatin1String(d.tipo));
    auto* descripcion = ctl<QPlainTextEdit>(plan, QStringLiteral("TxtActiv"));
    if (d.porMasDatos) {
        teclas(QStringLiteral("{Tab}"));
        clic(ctl(plan, QStringLiteral("CmdMasDatos(0)")));
        ASSERT_TRUE(esperar([&] { return foco() == descripcion; })) << "\">\" did not go on to the description";
    } else {
        for (int i = 0; i < 8 && foco() != descripcion; ++i)
            teclas(QStringLiteral("{Tab}"));
        ASSERT_EQ(foco(), descripcion) << "Tab from the type did not reach the description";
    }
    const QString escrito = descripcion->toPlainText();
    ASSERT_TRUE(escrito.startsWith(QLatin1String(d.comienzo))) << escrito.toStdString();
    teclas(QStringLiteral("Confirmar cita"));
    EXPECT_EQ(descripcion->toPlainText().toStdString(), (escrito + QStringLiteral("Confirmar cita")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Caminos, DescripcionPrefijada, ::testing::ValuesIn(kDescripciones),
                         [](const ::testing::TestParamInfo<Descripcion>& i) { return std::string(i.param.nombre); });

// ---- the world clock over an unreadable main file --------------------------------

// The main file overwritten while the contacts were open, then Ctrl+H: the
// clock names the file in the words every other window uses, and still
// comes up with the local time.
TEST_F(FaltasMenores, TheClockOverAnUnreadableMainFileNamesIt)
{
    abrirModulo(QStringLiteral("Contactos"));
    calma();
    ASSERT_TRUE(testing_support::overwriteWithTextFrom(archivoPrincipal(), 0));
    abrirReloj();
    ASSERT_EQ(cajas().size(), 1) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cajas().first().toStdString(),
              (QStringLiteral("ERROR: No es posible leer la Base de HORAS DEL MUNDO (")
               + QDir::toNativeSeparators(archivoPrincipal())
               + QStringLiteral(").\nEl archivo está vacío, dañado o protegido con otra clave. Recupérelo desde una "
                                "copia (Copiar/Recuperar Bases) o repita la operacion en otro momento. | Error al Ver "
                                "Registros.."))
                  .toStdString());
    EXPECT_EQ(cajaDelReloj("TxtHoraPais", 0)->text().toStdString(), "10:00");
    cerrarConSuCaja();
}

} // namespace
