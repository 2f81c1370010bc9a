// Editable lists as a person uses them: a value the list proposes is
// replaced by what is typed over it, and a lookup table learns exactly the
// name the list holds when it is left, which is also what the record
// stores. Each row types or pastes into one list of a real editor, saves
// with the mouse, and reads the record and the lookup table back through a
// fresh connection.
#include "keyboard_fixture.h"

#include "platform/forms/controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace {

// How a row's list gets the focus before anything is typed: escribirEnLista clicks only for Clic
// and then asserts the focus is in the list in both cases, so a Propio row fails if the opening
// command left the focus elsewhere.
enum class Foco {
    Propio,  // the command that opened the record left the focus in the list
    Clic,    // a click into the list, from another box
};

// What one list of a form stores and learns into.
struct Lista {
    // Object name of the combo box; it finds the control on the form and picks the row's Lista.
    const char* caja;
    // Table and column read by nombres with "SELECT * FROM tabla", giving every name the list can
    // learn into.
    const char* tabla;
    const char* columna;
    const char* campo; // the record's field
};

// One row: which list, how it is entered, what goes in, and the two results checked after saving,
// the stored field and the set of names the table gained.
struct Caso {
    const char* caja;
    Foco foco;
    const char16_t* teclas; // typed, or pasted when `pegado`
    bool pegado;
    const char16_t* guardado;  // what the record stores ("<null>" for nothing)
    const char16_t* aprendido; // the one name the table gains, or u"" for none
};

// An empty literal gives an empty QString, which comprobarAprendido reads as "nothing learned".
QString texto(const char16_t* t) { return QString::fromUtf16(t); }

class Listas : public KeyboardFixture {
protected:
    QPushButton* boton(platform::Form& f, const char* nombre)
    {
        return platform::control<QPushButton>(f, QLatin1String(nombre));
    }

    // Collects the column into a set so order and repeats don't matter; `categoria` reads through
    // valoresCategoria instead of valoresPrincipal, which only the contact place lists use. Called
    // once before and once after each row to diff the table.
    QSet<QString> nombres(const Lista& l, bool categoria = false) const
    {
        const QString consulta = QStringLiteral("SELECT * FROM ") + QLatin1String(l.tabla);
        const QStringList v = categoria ? valoresCategoria(consulta, QLatin1String(l.columna))
                                        : valoresPrincipal(consulta, QLatin1String(l.columna));
        return QSet<QString>(v.begin(), v.end());
    }

    // The list typed into as the row says; the focus first in `otra` when
    // the row clicks into the list.
    void escribirEnLista(QComboBox* lista, const Caso& c, QWidget* otra)
    {
        // A failed ASSERT here returns from this helper only, and the calling test goes on with
        // its next steps.
        ASSERT_NE(lista, nullptr) << c.caja;
        // Focusing `otra` first makes the click move the focus into the list from another box, as
        // a person clicking into it would.
        if (c.foco == Foco::Clic) {
            enfocar(otra);
            clic(lista);
        }
        ASSERT_EQ(foco(), lista) << c.caja;
        // Typed rows may hold key names in braces such as {Backspace} or {Home}; pasted rows hand
        // their text over whole, line breaks and tabs included.
        if (c.pegado)
            pegar(texto(c.teclas));
        else
            teclas(texto(c.teclas));
    }

    // What the table gained: exactly the name expected, nothing else.
    void comprobarAprendido(const Caso& c, const QSet<QString>& antes, const QSet<QString>& despues)
    {
        // Only names absent before the row count, so a typed name the table already held adds
        // nothing. For the "dv" row the difference must be exactly {"DV"}.
        QSet<QString> nuevos = despues;
        nuevos.subtract(antes);
        // The comparison is case-sensitive: the " Vale " row stores VALE yet must add "Vale" and
        // nothing else.
        const QSet<QString> esperado = texto(c.aprendido).isEmpty() ? QSet<QString>{} : QSet<QString>{texto(c.aprendido)};
        EXPECT_EQ(nuevos, esperado) << c.caja << ": " << QStringList(nuevos.values()).join(QLatin1String(" | ")).toStdString();
    }
};

// ---- catalogue ------------------------------------------------------------------------------

const Lista kListasMaterial[] = {
    {"CmbTipMat", "TTipoMat", "TTIPM_TIPMAT", "DMAT_TIPMAT"},
    {"CmbAutor", "TAutores", "TAUT_AUTOR", "DMAT_AUTOR"},
    {"CmbEditor", "TEditores", "TEDI_EDITOR", "DMAT_EDITOR"},
    {"CmbGenero", "TGenero", "TGEN_GENERO", "DMAT_GENERO"},
};

// Linear search by box name; a name not in kListasMaterial falls back to the type list, its first
// entry, rather than failing.
const Lista& listaMaterial(const char* caja)
{
    for (const Lista& l : kListasMaterial)
        if (qstrcmp(l.caja, caja) == 0)
            return l;
    return kListasMaterial[0];
}

TEST_F(Listas, CatalogueListsStoreAndLearnWhatIsTyped)
{
    // The type list proposes its first type (LIBRO) from the second add on,
    // with the focus in it.
    const Caso casos[] = {
        {"CmbTipMat", Foco::Propio, u"dvd", false, u"DVD", u""},
        {"CmbTipMat", Foco::Propio, u"dv", false, u"DV", u"DV"},
        {"CmbTipMat", Foco::Propio, u"cdx{Backspace}", false, u"CD", u""},
        {"CmbTipMat", Foco::Propio, u"{Delete}mapa", false, u"MAPA", u"MAPA"},
        {"CmbTipMat", Foco::Propio, u"{End}S", false, u"LIBROS", u"LIBROS"},
        {"CmbTipMat", Foco::Propio, u"{Home}E-", false, u"E-LIBRO", u"E-LIBRO"},
        {"CmbTipMat", Foco::Propio, u"Mapa\r\nmural", true, u"MAPA MURAL", u"MAPA MURAL"},
        {"CmbTipMat", Foco::Clic, u"revista", false, u"REVISTA", u""},
        {"CmbAutor", Foco::Clic, u"  Ana Pérez  ", false, u"Ana Pérez", u"Ana Pérez"},
        {"CmbAutor", Foco::Clic, u"Ana\tPérez\n", true, u"Ana Pérez", u"Ana Pérez"},
        {"CmbEditor", Foco::Clic, u"   ", false, u"<null>", u""},
        {"CmbGenero", Foco::Clic, u"novela", false, u"NOVELA", u""},
    };
    // Numbers the rows so each saved record gets its own title: the third row saves "Prueba de
    // listas 3" and is found back by it.
    int n = 0;
    for (const Caso& c : casos) {
        const QString titulo = QStringLiteral("Prueba de listas %1").arg(++n);
        SCOPED_TRACE(titulo.toStdString());
        const Lista& l = listaMaterial(c.caja);
        // Taken before the module opens, so anything the form adds while the row runs shows in the
        // difference.
        const QSet<QString> antes = nombres(l);

        platform::Form& f = abrirModulo(QStringLiteral("Catalogador"));
        // The lists are filled by the first add: a second one proposes.
        teclas(QStringLiteral("{F2}"));
        clic(boton(f, "CmdCancel"));
        teclas(QStringLiteral("{F2}"));
        auto* tipo = platform::control<QComboBox>(f, QStringLiteral("CmbTipMat"));
        // The typed-over rows depend on this proposal: "{End}S" gives LIBROS, "{Home}E-" gives
        // E-LIBRO and "{Delete}mapa" gives MAPA, while plain "dvd" replaces LIBRO entirely and
        // stores DVD.
        ASSERT_EQ(tipo->currentText(), QStringLiteral("LIBRO"));
        auto* tituloBox = platform::control<QLineEdit>(f, QStringLiteral("TxtTitulo"));
        // TxtTitulo is the box the Clic rows click from.
        escribirEnLista(platform::control<QComboBox>(f, QLatin1String(c.caja)), c, tituloBox);
        // Moving to the title leaves the list, which is when the list's name is learned; the title
        // is typed afterwards.
        enfocar(tituloBox);
        teclas(titulo);
        clic(boton(f, "CmdOK"));

        const QString consulta = QStringLiteral("SELECT * FROM DMaterial WHERE DMAT_TITULO = '%1'").arg(titulo);
        // The query finds the record by the row's unique title; on failure the output adds
        // cajas(), one per line.
        EXPECT_EQ(valorPrincipal(consulta, QLatin1String(l.campo)), texto(c.guardado)) << cajas().join(QLatin1Char('\n')).toStdString();
        comprobarAprendido(c, antes, nombres(l));
        // Restarts the fixture between rows so each starts from its state after SetUp; the SetUp
        // after the last row is matched by the TearDown gtest runs when the test ends.
        TearDown();
        SetUp();
    }
}

// ---- administration -------------------------------------------------------------------------

TEST_F(Listas, AdministrationListsStoreAndLearnWhatIsTyped)
{
    // A new movement proposes the company and the payment form of the one
    // shown; the lists are entered with a click.
    const Lista empresa{"CmbEmpresa", "TEmpresas", "TEMP_EMPRESA", "DADM_EMPRESA"};
    const Lista forma{"CmbFOPA", "TFOPA", "TFOP_FOPA", "DADM_FOPA"};
    // Company rows check the proposal is replaced: "{Delete}   " leaves only spaces, stored as
    // <null> and learning nothing; payment-form rows show stored and learned text can differ in
    // case.
    const Caso casos[] = {
        {"CmbEmpresa", Foco::Clic, u"gas natural", false, u"GAS NATURAL", u"GAS NATURAL"},
        {"CmbEmpresa", Foco::Clic, u"Luz\r\ny fuerza", true, u"LUZ Y FUERZA", u"LUZ Y FUERZA"},
        {"CmbEmpresa", Foco::Clic, u"{Delete}   ", false, u"<null>", u""},
        {"CmbFOPA", Foco::Clic, u" Vale ", false, u"VALE", u"Vale"},
        {"CmbFOPA", Foco::Clic, u"efectivo", false, u"EFECTIVO", u""},
    };
    int n = 0;
    for (const Caso& c : casos) {
        // The fourth row, " Vale ", saves document "LISTAS-4", which is also the key used to read
        // the record back.
        const QString documento = QStringLiteral("LISTAS-%1").arg(++n);
        SCOPED_TRACE(documento.toStdString());
        // Any box other than CmbEmpresa is taken as the payment-form list.
        const Lista& l = qstrcmp(c.caja, "CmbEmpresa") == 0 ? empresa : forma;
        const QSet<QString> antes = nombres(l);

        platform::Form& f = abrirModulo(QStringLiteral("Administracion"));
        teclas(QStringLiteral("{F2}"));
        auto* lista = platform::control<QComboBox>(f, QLatin1String(c.caja));
        // Only the company proposal is asserted here, so the company rows type over a value that
        // is really there.
        if (qstrcmp(c.caja, "CmbEmpresa") == 0)
            ASSERT_FALSE(lista->currentText().isEmpty()) << "the new movement proposes the shown one's company";
        auto* numero = platform::control<QLineEdit>(f, QStringLiteral("TxtNroDoc"));
        enfocar(numero);
        teclas(documento);
        // Every row here is Clic, so the list is entered by a click from TxtNroDoc, where the
        // document number was just typed.
        escribirEnLista(lista, c, numero);
        enfocar(platform::control<QLineEdit>(f, QStringLiteral("TxtImpoaPagar")));
        // Home then Shift+End selects the whole amount so 100 replaces it; focusing this box also
        // leaves the list.
        teclas(QStringLiteral("{Home}{Shift+End}100"));
        clic(boton(f, "CmdOK"));

        const QString consulta = QStringLiteral("SELECT * FROM DAdmin WHERE DADM_DOCUM = '%1'").arg(documento);
        EXPECT_EQ(valorPrincipal(consulta, QLatin1String(l.campo)), texto(c.guardado)) << cajas().join(QLatin1Char('\n')).toStdString();
        comprobarAprendido(c, antes, nombres(l));
        TearDown();
        SetUp();
    }
}

TEST_F(Listas, ABankPastedOnTwoLinesIsLearnedOnOne)
{
    platform::Form& f = abrirModulo(QStringLiteral("Administracion"));
    teclas(QStringLiteral("{F2}"));
    enfocar(platform::control<QLineEdit>(f, QStringLiteral("TxtNroDoc")));
    teclas(QStringLiteral("LISTAS-BANCO"));
    enfocar(platform::control<QLineEdit>(f, QStringLiteral("TxtImpoaPagar")));
    teclas(QStringLiteral("{Home}{Shift+End}250"));
    // A cheque opens the bank list.
    clic(platform::control<QComboBox>(f, QStringLiteral("CmbFOPA")));
    teclas(QStringLiteral("cheque"));
    // Focus goes back to another box so the bank list is entered by a click from it, after leaving
    // the payment list holding "cheque".
    enfocar(platform::control<QLineEdit>(f, QStringLiteral("TxtNroDoc")));
    clic(platform::control<QComboBox>(f, QStringLiteral("CmbBanco")));
    pegar(QStringLiteral("banco\r\ndel sur"));
    clic(boton(f, "CmdOK"));

    EXPECT_EQ(valorPrincipal(QStringLiteral("SELECT * FROM DAdmin WHERE DADM_DOCUM = 'LISTAS-BANCO'"),
                             QStringLiteral("DADM_BANCO")),
              QStringLiteral("BANCO DEL SUR"))
        << cajas().join(QLatin1Char('\n')).toStdString();
    // LIKE 'BANCO*' matches codes by prefix while the names are read; the single-element list
    // means exactly one such bank exists, named on one line as stored.
    EXPECT_EQ(valoresPrincipal(QStringLiteral("SELECT * FROM TBancos WHERE TBCO_CODBCO LIKE 'BANCO*'"),
                               QStringLiteral("TBCO_NOMBCO")),
              QStringList{QStringLiteral("BANCO DEL SUR")});
}

// ---- contacts -------------------------------------------------------------------------------

TEST_F(Listas, ContactPlaceListsStoreAndLearnWhatIsTyped)
{
    // Changing a contact: the lists show its stored locality and country and
    // are entered with a click.
    const Lista localidad{"CmbPartido(0)", "TLocalidades", "TLOC_NOMBRE", "AGE_LOCALI"};
    // Both place tables are read with categoria set, and the record with valorCategoria, unlike
    // the other modules.
    const Lista pais{"CmbPais(0)", "TPaises", "TPAI_NOMBRE", "AGE_PAIS"};
    // A locality keeps its case ("Mar\ndel Plata " stores "Mar del Plata", break made a space,
    // trailing space dropped) while a country is uppercased (" islandia " gives ISLANDIA).
    const Caso casos[] = {
        {"CmbPartido(0)", Foco::Clic, u"Villa Gesell", false, u"Villa Gesell", u"Villa Gesell"},
        {"CmbPartido(0)", Foco::Clic, u"Mar\ndel Plata ", true, u"Mar del Plata", u"Mar del Plata"},
        {"CmbPais(0)", Foco::Clic, u" islandia ", false, u"ISLANDIA", u"ISLANDIA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caja);
        const Lista& l = qstrcmp(c.caja, localidad.caja) == 0 ? localidad : pais;
        const QSet<QString> antes = nombres(l, true);

        platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
        // Read before {F4} because it keys the query that finds the changed contact; an empty
        // value would match no record.
        const QString ident = platform::control<QLineEdit>(f, QStringLiteral("TxtIdent"))->text();
        ASSERT_FALSE(ident.isEmpty());
        teclas(QStringLiteral("{F4}"));
        auto* lista = platform::control<QComboBox>(f, QLatin1String(c.caja));
        ASSERT_NE(lista, nullptr);
        ASSERT_FALSE(lista->currentText().isEmpty()) << "the contact shown has a stored place";
        escribirEnLista(lista, c, platform::control<QLineEdit>(f, QStringLiteral("TxtApellido")));
        clic(boton(f, "CmdOK"));

        const QString consulta = QStringLiteral("SELECT * FROM DContactos WHERE AGE_IDENT = '%1'").arg(ident);
        EXPECT_EQ(valorCategoria(consulta, QLatin1String(l.campo)), texto(c.guardado)) << cajas().join(QLatin1Char('\n')).toStdString();
        comprobarAprendido(c, antes, nombres(l, true));
        TearDown();
        SetUp();
    }
}

// ---- planner --------------------------------------------------------------------------------

TEST_F(Listas, PlannerTypeAndPlaceListsStoreAndLearnWhatIsTyped)
{
    const Lista tipos{"CmbTipoAct", "TTipoAct", "TTACT_NOMBRE", "ACT_TIPOACT"};
    // No record field is checked for the place, so `campo` stays empty; the place is checked
    // through TEntrevistas and the activity text instead.
    const Lista lugares{"CmbEmpresa(0)", "TEntrevistas", "TENT_ENTREV", ""};
    // Snapshots of both tables before the one run this test makes.
    const QSet<QString> tiposAntes = nombres(tipos);
    const QSet<QString> lugaresAntes = nombres(lugares);

    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    teclas(QStringLiteral("{F2}"));
    auto* tipo = platform::control<QComboBox>(f, QStringLiteral("CmbTipoAct"));
    // {F2} must leave the focus in the type list, since "reunion" is typed with no click.
    ASSERT_EQ(foco(), tipo);
    ASSERT_FALSE(tipo->currentText().isEmpty()) << "a new activity proposes a type";
    // Tab leaves the type list, which is what makes the meeting's frame and its place list appear.
    teclas(QStringLiteral("reunion{Tab}"));
    auto* lugar = platform::control<QComboBox>(f, QStringLiteral("CmbEmpresa(0)"));
    ASSERT_TRUE(lugar->isVisible()) << "leaving the type opens the meeting's frame";
    clic(lugar);
    teclas(QStringLiteral("  sala azul  "));
    // Opens more fields so the start hour can be set before saving.
    clic(platform::control<QPushButton>(f, QStringLiteral("CmdMasDatos(0)")));
    clic(platform::control<QComboBox>(f, QStringLiteral("CmbHora")));
    teclas(QStringLiteral("2317"));
    clic(boton(f, "CmdOK"));

    // The record is found by the place inside the activity text, trimmed and uppercased from "
    // sala azul  ".
    EXPECT_EQ(valorPrincipal(QStringLiteral("SELECT * FROM DActividad WHERE ACT_ACTIVIDAD LIKE '*SALA AZUL*'"),
                             QStringLiteral("ACT_TIPOACT")),
              QStringLiteral("REUNION"))
        << cajas().join(QLatin1Char('\n')).toStdString();
    // The type REUNION is stored, but the types table must gain no name.
    QSet<QString> nuevosTipos = nombres(tipos);
    nuevosTipos.subtract(tiposAntes);
    EXPECT_TRUE(nuevosTipos.isEmpty()) << QStringList(nuevosTipos.values()).join(QLatin1String(" | ")).toStdString();
    QSet<QString> nuevosLugares = nombres(lugares);
    nuevosLugares.subtract(lugaresAntes);
    // The places table gains the trimmed, uppercased name only.
    EXPECT_EQ(nuevosLugares, QSet<QString>{QStringLiteral("SALA AZUL")});
}

// ---- quick reminder -------------------------------------------------------------------------

TEST_F(Listas, TheQuickReminderTakesTheHourTypedOverTheOneProposed)
{
    abrirModulo(QStringLiteral("Aniversarios"));
    teclas(QStringLiteral("{F12}"));
    // The reminder command must leave the focus in a combo box named CmbHora; qobject_cast yields
    // null for anything else.
    auto* hora = qobject_cast<QComboBox*>(foco());
    ASSERT_NE(hora, nullptr);
    ASSERT_EQ(hora->objectName(), QStringLiteral("CmbHora"));
    ASSERT_EQ(hora->currentText(), QStringLiteral("10:00:00")) << "the hour proposed is the clock's";
    // "1430" typed over 10:00:00 is stored as 14:30:00, which the query below matches.
    teclas(QStringLiteral("1430{Tab}"));
    // Pasted into the box Tab moved to; the text starts and ends with line breaks and holds a tab.
    pegar(QStringLiteral("\r\ncomprar pan\r\n\tleche"));
    // CmdSalir is looked up among the hour box's parent widget's children rather than through
    // platform::control.
    clic(hora->parentWidget()->findChild<QPushButton*>(QStringLiteral("CmdSalir")));

    const QString consulta = QStringLiteral("SELECT * FROM DActividad WHERE ACT_HORAD = #14:30:00# AND ACT_TIPOACT = 'HACER HOY'");
    QString guardado = valorPrincipal(consulta, QStringLiteral("ACT_ACTIVIDAD"));
    // The stored text is read with CRLF made LF, so "HACER HOY: " is followed by the paste's
    // leading break, then both lines with the tab, then its trailing break.
    EXPECT_EQ(guardado.replace(QLatin1String("\r\n"), QLatin1String("\n")), QStringLiteral("HACER HOY: \ncomprar pan\n\tleche\n"))
        << cajas().join(QLatin1Char('\n')).toStdString();
}

} // namespace
