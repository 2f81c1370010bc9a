// Text boxes as a person fills them: what is typed, pasted (line breaks and
// tabs included) and edited with Home, Backspace, Delete or typing over a
// selection reaches the record as the box shows it. A one-line box stores
// one line; a multi-line box keeps its lines. Each row is read back through
// a fresh connection.
#include "keyboard_fixture.h"

#include "frame/FrmSysCnf.h"
#include "frame/MDITalven.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "shared/conexion.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <functional>

namespace {

// One row: keys typed, then an optional paste, then more keys, all into `caja`; `campo` is both
// the column the record is searched by and the column read back.
struct Caso {
    const char* caja;
    const char16_t* antes;   // typed first
    const char16_t* pegado;  // then pasted, when not null
    const char16_t* despues; // then typed
    const char* campo;
    // Used as the WHERE value as well as the expectation, so text stored any other way finds no
    // record and fails instead of reading another one.
    const char16_t* guardado;
};

// A null pointer gives a null QString, so optional text needs no check at the call.
QString texto(const char16_t* t) { return t ? QString::fromUtf16(t) : QString(); }

// A memo read back with the line ends the platform writes taken as one.
QString lineas(const QString& t)
{
    // Works on a copy because QString::replace changes the string it is called on.
    QString s = t;
    return s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

class Textos : public KeyboardFixture {
protected:
    QPushButton* boton(platform::Form& f, const char* nombre)
    {
        return platform::control<QPushButton>(f, QLatin1String(nombre));
    }

    // A click into the box, then the row's keys and paste.
    void escribir(platform::Form& f, const Caso& c)
    {
        // findControl's result is cast with qobject_cast, which yields null for anything not a
        // widget; that is asserted before the click.
        auto* caja = qobject_cast<QWidget*>(platform::findControl(f, QLatin1String(c.caja)));
        ASSERT_NE(caja, nullptr) << c.caja;
        // The click puts the caret in the box, and `antes` is typed from there.
        clic(caja);
        teclas(texto(c.antes));
        if (c.pegado)
            pegar(texto(c.pegado));
        teclas(texto(c.despues));
    }

    // The final SetUp is matched by the TearDown gtest runs at the end of the test.
    void empezarDeNuevo()
    {
        TearDown();
        SetUp();
    }

    // Appended to failure messages: cajas(), one per line.
    QString diagnostico() const { return cajas().join(QLatin1Char('\n')); }
};

// ---- one-line boxes of the five editors -----------------------------------------------------

TEST_F(Textos, ContactBoxesStoreOneLine)
{
    // Worked row: "Quiroga{Home}" puts the caret first, the paste "Del\t" lands before Quiroga,
    // and the record stores DEL QUIROGA, the tab a single space and all uppercase; "ana\r\nbelén"
    // stores "Ana belén".
    const Caso casos[] = {
        {"TxtApellido", u"", u"Ibarra\nLezama", u"", "AGE_APELLIDO", u"IBARRA LEZAMA"},
        {"TxtApellido", u"Quiroga{Home}", u"Del\t", u"", "AGE_APELLIDO", u"DEL QUIROGA"},
        {"TxtNombre", u"", u"ana\r\nbelén", u"", "AGE_NOMBRE", u"Ana belén"},
        {"TxtCalle(0)", u"Av. Rivadavia", u"\t\t1234", u"", "AGE_CALLE", u"Av. Rivadavia 1234"},
        {"TxtTelef(0)", u"", u"4444-5555\r\n", u"{Backspace}", "AGE_TELEF_PART", u"4444-5555"},
        {"TxtEmail(0)", u"viejo@correo.ar{Home}{Shift+End}", u"nueva@correo.ar\n", u"{Backspace}", "AGE_EMAIL_PART",
         u"nueva@correo.ar"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caja);
        platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
        teclas(QStringLiteral("{F2}"));
        // Rows for other boxes first type a numbered surname into the box {F2} leaves focused;
        // TxtApellido rows type the surname themselves.
        if (qstrcmp(c.caja, "TxtApellido") != 0)
            teclas(QStringLiteral("Prueba Textos %1").arg(++n));
        escribir(f, c);
        clic(boton(f, "CmdOK"));
        const QString consulta = QStringLiteral("SELECT * FROM DContactos WHERE %1 = '%2'")
                                     .arg(QLatin1String(c.campo), texto(c.guardado));
        // Contacts are read through valorCategoria, the other modules through valorPrincipal.
        EXPECT_EQ(valorCategoria(consulta, QLatin1String(c.campo)), texto(c.guardado)) << diagnostico().toStdString();
        empezarDeNuevo();
    }
}

TEST_F(Textos, CatalogueAdministrationAnniversaryAndPlannerBoxesStoreOneLine)
{
    // Each module's add, and what it needs besides the box to be saved.
    struct Modulo {
        const char* nombre;
        const char* tabla;
        // Fills what the module needs besides the box for the save to go through; runs after {F2}
        // and before the row's keys.
        std::function<void(platform::Form&)> completar;
    };
    const Modulo catalogo{"Catalogador", "DMaterial", [](platform::Form&) {}};
    const Modulo administracion{"Administracion", "DAdmin", [this](platform::Form& f) {
                                    enfocar(platform::control<QLineEdit>(f, QStringLiteral("TxtImpoaPagar")));
                                    // Selects the whole amount so 75 replaces whatever it held.
                                    teclas(QStringLiteral("{Home}{Shift+End}75"));
                                }};
    const Modulo aniversarios{"Aniversarios", "DAniversario", [](platform::Form&) {}};
    const Modulo planificador{"Planificador", "DActividad", [this](platform::Form& f) {
                                  // The planner needs a start hour.
                                  clic(platform::control<QComboBox>(f, QStringLiteral("CmbHora")));
                                  teclas(QStringLiteral("2341"));
                              }};
    // Each row refers to a Modulo above, which lives until the test ends.
    const struct {
        const Modulo& modulo;
        Caso caso;
    } filas[] = {
        {catalogo, {"TxtTitulo", u"", u"Rayuela\r\n\r\nedición de bolsillo", u"", "DMAT_TITULO", u"Rayuela edición de bolsillo"}},
        {catalogo, {"TxtISBN", u"950-07", u"\t0440", u"x{Backspace}", "DMAT_ISBN", u"950-07 0440"}},
        {catalogo, {"TxtDurac", u"320 pág", u"s.\n", u"{Home}{Delete}{Delete}{Delete}{Delete}", "DMAT_DURACION", u"págs. "}},
        {administracion, {"TxtNroDoc", u"", u"FAC\r\n0001-A", u"", "DADM_DOCUM", u"FAC 0001-A"}},
        {aniversarios, {"TxtTelefono", u"11", u"\n4444\n", u"{Backspace}", "ANI_TELEFONO", u"11 4444"}},
        {aniversarios, {"TxteMail", u"x", u"luis@correo.ar\t", u"{Home}{Delete}{End}{Backspace}", "ANI_EMAIL", u"luis@correo.ar"}},
        {planificador, {"TxteMail", u"", u"marta@correo.ar\r\n", u"{Backspace}", "ACT_EMAIL", u"marta@correo.ar"}},
        {planificador, {"TxtCelular", u"15", u"\t6666\t7777", u"", "ACT_CELULAR", u"15 6666 7777"}},
    };
    for (const auto& fila : filas) {
        const Caso& c = fila.caso;
        // The box name alone is ambiguous, since TxteMail appears in two modules.
        SCOPED_TRACE(std::string(fila.modulo.nombre) + " " + c.caja);
        platform::Form& f = abrirModulo(QLatin1String(fila.modulo.nombre));
        teclas(QStringLiteral("{F2}"));
        fila.modulo.completar(f);
        escribir(f, c);
        clic(boton(f, "CmdOK"));
        const QString consulta = QStringLiteral("SELECT * FROM %1 WHERE %2 = '%3'")
                                     .arg(QLatin1String(fila.modulo.tabla), QLatin1String(c.campo), texto(c.guardado));
        EXPECT_EQ(valorPrincipal(consulta, QLatin1String(c.campo)), texto(c.guardado)) << diagnostico().toStdString();
        empezarDeNuevo();
    }
}

// ---- a record stored before: shown on one line, stored so when it is saved -------------------

TEST_F(Textos, AContactStoredWithALineBreakIsShownOnOneLineAndSavedSo)
{
    // The first contact of the list, given a surname on two lines.
    {
        // Opened directly with PasswordBases() and closed when the block ends, before the form
        // shows the contact.
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Ids/General.mdb"), PasswordBases());
        ASSERT_TRUE(base.isSet());
        // Edits whichever row sorts first by surname.
        db::Recordset rs = base.openRecordset(QStringLiteral("SELECT * FROM DContactos ORDER BY AGE_APELLIDO"));
        rs.Edit();
        rs.Fields(QStringLiteral("AGE_APELLIDO")).setValue(QStringLiteral("AAA\r\nPRIMERO"));
        rs.Update();
    }
    const QString consulta = QStringLiteral("SELECT * FROM DContactos WHERE AGE_APELLIDO LIKE 'AAA*'");
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    auto* apellido = platform::control<QLineEdit>(f, QStringLiteral("TxtApellido"));
    // The box shows the stored CRLF as one space.
    ASSERT_EQ(apellido->text(), QStringLiteral("AAA PRIMERO"));

    // Looking at it, and moving away and back, writes nothing.
    clic(boton(f, "CmdSig"));
    clic(boton(f, "CmdPri"));
    // Browsing away and back must leave the stored value with its CRLF.
    EXPECT_EQ(valorCategoria(consulta, QStringLiteral("AGE_APELLIDO")), QStringLiteral("AAA\r\nPRIMERO"));

    // Saving it, for a change of another field, stores it as it was shown.
    teclas(QStringLiteral("{F4}"));
    clic(platform::control<QLineEdit>(f, QStringLiteral("TxtTelef(0)")));
    // {End} keeps the phone and appends 9, so the only edit is outside the surname.
    teclas(QStringLiteral("{End}9"));
    clic(boton(f, "CmdOK"));
    EXPECT_EQ(valorCategoria(consulta, QStringLiteral("AGE_APELLIDO")), QStringLiteral("AAA PRIMERO")) << diagnostico().toStdString();
}

// ---- the settings dialog ----------------------------------------------------------------------

TEST_F(Textos, TheSettingsFileGetsAUserNamePastedOnTwoLinesOnOne)
{
    abrirModulo(QStringLiteral("Catalogador"));
    // Registered before AbrirConfiguracion, which shows the settings dialog; the handler fills it
    // and presses OK.
    fakes.dialogs.onModal(QStringLiteral("FrmSysCnf"), [this](platform::Form& cnf) {
        clic(platform::control<QLineEdit>(cnf, QStringLiteral("TxtUsuario")));
        // Home then Shift+End selects the existing user name so the paste replaces it.
        teclas(QStringLiteral("{Home}{Shift+End}"));
        pegar(QStringLiteral("Familia\r\nPérez"));
        // Queues vbOK as the answer to a message box, given before the OK click below.
        fakes.dialogs.answer(platform::vbOK);
        clic(platform::control<QPushButton>(cnf, QStringLiteral("CmdOK")));
    });
    AbrirConfiguracion(&MDITalven(), nullptr);
    QFile config(carpeta() + QStringLiteral("Config"));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    const QString contenido = QString::fromUtf8(config.readAll());
    // The name is stored uppercase on one line, the CRLF pasted between the words made a space,
    // and ended by CRLF.
    EXPECT_TRUE(contenido.contains(QStringLiteral("Usuario=FAMILIA PÉREZ\r\n"))) << contenido.toStdString();
    // A second line starting with the surname would mean the break was written through.
    EXPECT_FALSE(contenido.contains(QStringLiteral("\r\nPÉREZ"))) << contenido.toStdString();
}

// ---- multi-line boxes keep their lines ------------------------------------------------------

TEST_F(Textos, MultiLineBoxesKeepEveryLinePasted)
{
    // Holds a blank line and a tab-indented line; each must survive in the record.
    const QString pegado = QStringLiteral("segunda línea\r\n\ttercera, con sangría\r\n\r\nquinta");
    struct Fila {
        const char* modulo;
        const char* caja;
        const char* tabla;
        const char* campo;
        const char* marca; // typed first, to find the record
    } filas[] = {
        {"Contactos", "TxtNotas(0)", nullptr, "AGE_NOTAS", "Notas de contacto"},
        {"Catalogador", "TxtNotas", "DMaterial", "DMAT_NOTAS", "Notas de material"},
        {"Catalogador", "TxtCuerpo", "DMaterial", "DMAT_INTRO", "Contenido de material"},
        {"Administracion", "TxtNotas", "DAdmin", "DADM_NOTAS", "Notas de movimiento"},
        {"Aniversarios", "TxtAniv", "DAniversario", "ANI_MOTIVO", "Motivo de aniversario"},
        {"Planificador", "TxtActiv", "DActividad", "ACT_ACTIVIDAD", "Actividad de prueba"},
    };
    for (const Fila& fila : filas) {
        SCOPED_TRACE(fila.caja);
        platform::Form& f = abrirModulo(QLatin1String(fila.modulo));
        teclas(QStringLiteral("{F2}"));
        // The per-module steps mirror the `completar` helpers of the one-line test: a contact
        // surname, an amount, or a planner type plus start hour.
        if (qstrcmp(fila.modulo, "Contactos") == 0)
            teclas(QStringLiteral("Prueba Memo"));
        if (qstrcmp(fila.modulo, "Administracion") == 0) {
            enfocar(platform::control<QLineEdit>(f, QStringLiteral("TxtImpoaPagar")));
            teclas(QStringLiteral("{Home}{Shift+End}75"));
        }
        if (qstrcmp(fila.modulo, "Planificador") == 0) {
            // A type without details, and a start time.
            teclas(QStringLiteral("llamar{Tab}"));
            clic(platform::control<QComboBox>(f, QStringLiteral("CmbHora")));
            teclas(QStringLiteral("2342"));
        }
        QWidget* caja = qobject_cast<QWidget*>(platform::findControl(f, QLatin1String(fila.caja)));
        ASSERT_NE(caja, nullptr);
        clic(caja);
        // Ctrl+End puts the caret after any text the box already holds, so the marker and a space
        // are appended, not inserted.
        teclas(QStringLiteral("{Ctrl+End}") + QLatin1String(fila.marca) + QStringLiteral(" "));
        // The first line ends in a bare LF while the rest use CRLF, so both line ends are pasted.
        pegar(QStringLiteral("primera línea\n") + pegado);
        clic(boton(f, "CmdOK"));

        const QString consulta = QStringLiteral("SELECT * FROM %1 WHERE %2 LIKE '*%3*'")
                                     .arg(fila.tabla ? QLatin1String(fila.tabla) : QLatin1String("DContactos"),
                                          QLatin1String(fila.campo), QLatin1String(fila.marca));
        const QString guardado = fila.tabla ? valorPrincipal(consulta, QLatin1String(fila.campo))
                                            : valorCategoria(consulta, QLatin1String(fila.campo));
        // Both sides go through lineas, so CRLF or LF in storage doesn't matter; the record must
        // contain the marker, a space, and every pasted line in order.
        EXPECT_TRUE(lineas(guardado).contains(QLatin1String(fila.marca) + QStringLiteral(" primera línea\n")
                                              + lineas(pegado)))
            << guardado.toStdString() << "\n" << diagnostico().toStdString();
        empezarDeNuevo();
    }
}

} // namespace
