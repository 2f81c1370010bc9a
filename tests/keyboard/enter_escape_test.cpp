// Enter and Esc as a person presses them: a box that answers a key itself
// (the quick searches) gets it; otherwise Enter presses the form's enabled
// default button and Esc its enabled cancel button, in multi-line boxes too
// where the form has one; a disabled or hidden button is never pressed.
#include "keyboard_fixture.h"

#include "frame/FrmSysCnf.h"
#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/toolbar.h"
#include "shared/globales.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

namespace {

// Focus may rest on a child of a composite box, such as an editable combo's line edit, so "inside"
// means the box itself or any descendant of it. Either pointer being null gives false.
bool dentroDe(QWidget* w, const QWidget* control)
{
    return w && control && (w == control || control->isAncestorOf(w));
}

class EnterEsc : public KeyboardFixture {
protected:
    // Returns the form's data control of that name, as platform::control finds it.
    static platform::DataControl* datos(platform::Form& f, const char* nombre)
    {
        return platform::control<platform::DataControl>(f, QLatin1String(nombre));
    }
    // The qobject_cast yields null when the name finds nothing or finds something that is not a
    // widget.
    static QWidget* caja(platform::Form& f, const char* nombre)
    {
        return qobject_cast<QWidget*>(f.findControl(QLatin1String(nombre)));
    }
    // A button that cannot be found counts as not enabled, so callers read "missing" the same as
    // "off".
    static bool habilitado(platform::Form& f, const char* boton)
    {
        auto* b = platform::control<QPushButton>(f, QLatin1String(boton));
        return b && b->isEnabled();
    }
    // A key script in which "{@Name}" is a click into the form's box Name.
    static void escribirEn(platform::Form& f, const QString& guion)
    {
        // Walks the script piece by piece. For "x{@A}y" it types "x", then focuses box A (the name
        // taken between "{@" and "}"), then types "y", and returns once no "{@" is left. An empty
        // script types nothing.
        qsizetype desde = 0;
        while (desde < guion.size()) {
            const qsizetype clic = guion.indexOf(QStringLiteral("{@"), desde);
            // When no "{@" is left, the -1 length makes mid() take the rest of the script.
            teclas(guion.mid(desde, clic < 0 ? -1 : clic - desde));
            if (clic < 0)
                return;
            const qsizetype fin = guion.indexOf(QLatin1Char('}'), clic);
            enfocar(caja(f, guion.mid(clic + 2, fin - clic - 2).toLatin1().constData()));
            desde = fin + 1;
        }
    }
    // A modal form's keys are typed once it is the active window.
    static void esperarActiva(platform::Form& f)
    {
        // Keys typed before the modal form is active would reach another window, hence the wait of
        // up to 2000 ms.
        QWidget* w = f.windowIfLoaded();
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, 2000)) << f.Name().toStdString();
    }
};

// ---- the quick searches of the five modules -----------------------------------------------

struct Busqueda {
    const char* modulo;
    const char* datos;   // the module's data control
    const char* abrir;   // the keys that open its search box, from the list
    const char* buscado; // typed into the box
    // The keys that bring the full list back while the search box has the focus.
    const char* restaurar;
};

// Lets gtest print each case by module and restore key in failure output and parameter listings.
void PrintTo(const Busqueda& b, std::ostream* os) { *os << b.modulo << " " << b.restaurar; }

class QuickSearch : public EnterEsc, public ::testing::WithParamInterface<Busqueda> {};

TEST_P(QuickSearch, EnterSearchesAndEscOrCtrlRBringsTheListBack)
{
    const Busqueda& b = GetParam();
    platform::Form& f = abrirModulo(QLatin1String(b.modulo));
    QWidget* busca = caja(f, "CmbBusca");
    platform::DataControl* dt = datos(f, b.datos);
    ASSERT_TRUE(busca && dt);
    const QString buscado = QString::fromUtf8(b.buscado);

    teclas(QLatin1String(b.abrir));
    ASSERT_TRUE(dentroDe(foco(), busca)) << "the search box has the focus";
    teclas(buscado + QStringLiteral("{Return}"));
    // The search is taken to have run when its term appears, in any case, in the data control's
    // query and that query lists at least one row.
    EXPECT_TRUE(dt->RecordSource().contains(buscado, Qt::CaseInsensitive)) << dt->RecordSource().toStdString();
    EXPECT_GT(dt->Recordset().RecordCount(), 0);
    EXPECT_FALSE(dentroDe(foco(), busca)) << "the list has the focus after the search";
    EXPECT_TRUE(f.IsLoaded());

    teclas(QLatin1String(b.abrir));
    ASSERT_TRUE(dentroDe(foco(), busca));
    teclas(QLatin1String(b.restaurar));
    // After the restore key, the term is gone from the query again.
    EXPECT_FALSE(dt->RecordSource().contains(buscado, Qt::CaseInsensitive)) << dt->RecordSource().toStdString();
    EXPECT_TRUE(f.IsLoaded());

    // Opened again, the box offers its last text selected: what is typed
    // replaces it.
    teclas(QLatin1String(b.abrir) + QStringLiteral("ñu"));
    EXPECT_EQ(textoDe(busca), QStringLiteral("ñu"));
    // cajas() is expected to stay empty, meaning no message came up during the search or the
    // restore.
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
}

// Each module is run twice, once restoring with {Escape} and once with {Ctrl+R}, both using the
// same term.
INSTANTIATE_TEST_SUITE_P(
    Modulos, QuickSearch,
    ::testing::Values(Busqueda{"Contactos", "DtAgenda", "{Ctrl+B}", "correo", "{Escape}"},
                      Busqueda{"Contactos", "DtAgenda", "{Ctrl+B}", "correo", "{Ctrl+R}"},
                      Busqueda{"Planificador", "DtActividad", "{F3}", "Media", "{Escape}"},
                      Busqueda{"Planificador", "DtActividad", "{F3}", "Media", "{Ctrl+R}"},
                      Busqueda{"Aniversarios", "DtAniversario", "{F3}", "cumple", "{Escape}"},
                      Busqueda{"Aniversarios", "DtAniversario", "{F3}", "cumple", "{Ctrl+R}"},
                      Busqueda{"Administracion", "DTAdmin", "{Ctrl+B}", "EDENOR", "{Escape}"},
                      Busqueda{"Administracion", "DTAdmin", "{Ctrl+B}", "EDENOR", "{Ctrl+R}"},
                      Busqueda{"Catalogador", "DtMaterial", "{Ctrl+B}", "Rayuela", "{Escape}"},
                      Busqueda{"Catalogador", "DtMaterial", "{Ctrl+B}", "Rayuela", "{Ctrl+R}"}));

// A search whose query the engine refuses (the database file spoilt under
// the running program) is told in the standard database message, naming
// the window, and Enter goes no further: no button of the window acts, and
// the focus stays in the box with what was typed, to be corrected. The list
// is left empty, under a query that lists nothing, so no later refresh runs
// the refused one again. The five modules behave alike.
TEST_F(EnterEsc, AQuickSearchTheEngineRefusesIsToldAndEnterGoesNoFurther)
{
    const struct {
        const char* modulo;
        const char* abrir;
        // The database file that is spoilt for that module's search. Contactos keeps its rows in
        // the category database, the other modules in the main one.
        const char* archivo;
        const char* datos;
    } casos[] = {
        {"Contactos", "{Ctrl+B}", "Ids/General.mdb", "DtAgenda"},
        {"Planificador", "{F3}", "Dbase/DBTalven15.mdb", "DtActividad"},
        {"Aniversarios", "{F3}", "Dbase/DBTalven15.mdb", "DtAniversario"},
        {"Administracion", "{Ctrl+B}", "Dbase/DBTalven15.mdb", "DTAdmin"},
        {"Catalogador", "{Ctrl+B}", "Dbase/DBTalven15.mdb", "DtMaterial"},
    };
    // From the second module on, the fixture is torn down and set up again, so each case starts
    // from sound files and a fresh program. The first case uses the fixture gtest has already set
    // up.
    bool primero = true;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modulo);
        if (!primero) {
            TearDown();
            SetUp();
        }
        primero = false;
        platform::Form& f = abrirModulo(QLatin1String(c.modulo));
        // Every button of the window records its clicks, so any button that Enter pressed would
        // show up in pulsados.
        QStringList pulsados;
        for (QAbstractButton* b : f.windowIfLoaded()->findChildren<QAbstractButton*>())
            QObject::connect(b, &QAbstractButton::clicked, [&pulsados, b] { pulsados << b->objectName(); });
        teclas(QLatin1String(c.abrir));
        ASSERT_TRUE(dentroDe(foco(), caja(f, "CmbBusca")));
        platform::DataControl* d = datos(f, c.datos);
        ASSERT_NE(d, nullptr);
        // A non-empty list to begin with is what makes the empty list after the refresh a sign
        // that the query was replaced.
        const int listados = d->Recordset().RecordCount();
        ASSERT_GT(listados, 0) << "the module lists nothing to begin with";
        // The file is overwritten with as many 'x' bytes as it holds. It keeps its length, and the
        // sound bytes are kept in sana so they can be put back.
        QFile base(carpeta() + QLatin1String(c.archivo));
        ASSERT_TRUE(base.open(QIODevice::ReadWrite));
        const QByteArray sana = base.readAll();
        base.seek(0);
        base.write(QByteArray(int(sana.size()), 'x'));
        base.close();
        // The count of messages before typing, so that only the messages caused by this search are
        // compared.
        const qsizetype antes = cajas().size();
        teclas(QStringLiteral("abc{Return}"));
        // Exactly one message is expected: the general database error naming the window's caption,
        // followed by " | " and the message's title.
        EXPECT_EQ(cajas().mid(antes),
                  QStringList{QStringLiteral("ERROR GENERAL: Se produjeron errores al actualizar ") + f.Caption()
                              + QStringLiteral("\r\nVea por ejemplo: Nombres, Fechas, Horas, Numeros, etc., o repita la "
                                               "operacion en otro momento. | Error al Actualilzar la Base....")});
        EXPECT_TRUE(pulsados.isEmpty()) << pulsados.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(f.IsLoaded());
        EXPECT_TRUE(dentroDe(foco(), caja(f, "CmbBusca")));
        EXPECT_EQ(platform::control<QComboBox>(f, QStringLiteral("CmbBusca"))->currentText(), QStringLiteral("abc"));
        // Once the file is sound again, a refresh of the list runs no search
        // for "abc" again: it lists nothing, and says nothing.
        ASSERT_TRUE(base.open(QIODevice::WriteOnly));
        base.write(sana);
        base.close();
        const qsizetype dichas = cajas().size();
        // The refresh runs against the restored file. It must list nothing, show no message, and
        // carry no "abc" in its query.
        EXPECT_NO_THROW(d->Refresh());
        EXPECT_EQ(d->Recordset().RecordCount(), 0) << d->RecordSource().toStdString();
        EXPECT_EQ(cajas().mid(dichas), QStringList{});
        EXPECT_FALSE(d->RecordSource().contains(QStringLiteral("abc"), Qt::CaseInsensitive)) << d->RecordSource().toStdString();
    }
}

// A contact added as "Peña" is found by the lower-case search "peña" and listed as "PEÑA". Esc
// then restores every contact, OK and Cancel stay out of it, and the search box ends up disabled.
TEST_F(EnterEsc, AContactsSearchRestoredWithEscShowsEveryContactAndLocksTheBox)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    // F2 starts an addition, Tab moves on to the name, and Enter stores the new contact.
    teclas(QStringLiteral("{F2}Peña{Tab}Ana{Return}"));
    platform::DataControl* dt = datos(f, "DtAgenda");
    // All contacts are counted after the addition, so the count includes the new one.
    const int todos = dt->Recordset().RecordCount();
    teclas(QStringLiteral("{Ctrl+B}peña{Return}"));
    db::Recordset& rs = dt->Recordset();
    QStringList hallados;
    // The search results are read row by row from the data control's recordset.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        hallados << rs.Fields(QStringLiteral("AGE_APELLIDO")).Value().toString();
    EXPECT_TRUE(hallados.contains(QStringLiteral("PEÑA"))) << hallados.join(QLatin1Char(',')).toStdString();
    // The search must narrow the list: fewer rows than the full count.
    EXPECT_LT(hallados.size(), todos);
    // Ctrl+B reopens the search box and Esc in it brings back the full list.
    teclas(QStringLiteral("{Ctrl+B}{Escape}"));
    EXPECT_EQ(dt->Recordset().RecordCount(), todos);
    EXPECT_FALSE(caja(f, "CmbBusca")->isEnabled());
    // The form's OK and Cancel stayed out of it all.
    EXPECT_EQ(GL_ModoEdicion, 0);
    EXPECT_FALSE(habilitado(f, "CmdOK"));
    EXPECT_FALSE(habilitado(f, "CmdCancel"));
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
}

// ---- browsing: nothing to accept or cancel -------------------------------------------------

class Browsing : public EnterEsc, public ::testing::WithParamInterface<const char*> {};

// While browsing, with OK and Cancel disabled, Enter and Esc in the list must not start an edit,
// close the form, move activation away, or raise any message.
TEST_P(Browsing, EnterAndEscInTheListChangeNothingAndOkAndCancelAreOff)
{
    platform::Form& f = abrirModulo(QLatin1String(GetParam()));
    EXPECT_FALSE(habilitado(f, "CmdOK"));
    EXPECT_FALSE(habilitado(f, "CmdCancel"));
    teclas(QStringLiteral("{Return}{Escape}"));
    EXPECT_EQ(GL_ModoEdicion, 0);
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(esLaActiva(f));
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modulos, Browsing,
                         ::testing::Values("Contactos", "Planificador", "Aniversarios", "Administracion",
                                           "Catalogador"));

// ---- adding: Enter accepts, Esc abandons ---------------------------------------------------

struct Alta {
    const char* modulo;
    // A {Return} or {Escape} at the end of the keys decides whether the record is stored or
    // abandoned.
    const char* teclas; // after F2; "{@Name}" clicks into the box Name
    const char* consulta;
    const char* campo;
    const char* esperado; // what the record holds, "<none>" when nothing is stored
    // true reads the result from the main database, false from the category's database.
    bool principal;       // the main database, else the category's
};

void PrintTo(const Alta& a, std::ostream* os) { *os << a.modulo << " " << a.teclas; }

class Adding : public EnterEsc, public ::testing::WithParamInterface<Alta> {};

// One scenario per case: F2 begins an addition, the case's keys fill it, and the final Enter or
// Esc decides. In both outcomes the form must be back to browsing afterwards.
TEST_P(Adding, TheTypedRecordIsStoredByEnterAndNothingByEsc)
{
    const Alta& a = GetParam();
    platform::Form& f = abrirModulo(QLatin1String(a.modulo));
    teclas(QStringLiteral("{F2}"));
    ASSERT_EQ(GL_ModoEdicion, 1);
    escribirEn(f, QString::fromUtf8(a.teclas));

    const QString consulta = QString::fromUtf8(a.consulta);
    const QString campo = QLatin1String(a.campo);
    EXPECT_EQ(a.principal ? valorPrincipal(consulta, campo) : valorCategoria(consulta, campo), QString::fromUtf8(a.esperado))
        << cajas().join(QLatin1Char('\n')).toStdString();
    // Either way the form browses again, with OK and Cancel off.
    EXPECT_EQ(GL_ModoEdicion, 0);
    EXPECT_FALSE(habilitado(f, "CmdOK"));
    EXPECT_FALSE(habilitado(f, "CmdCancel"));
}

// Cases come in pairs that differ only in the final key. The data shows what a stored record looks
// like: the surname is kept as "IBÁÑEZ", "1030" typed in CmbHora is kept as "10:30:00", and an
// anniversary gets "GENERAL". The LIKE queries use '*' as their wildcard.
INSTANTIATE_TEST_SUITE_P(
    Modulos, Adding,
    ::testing::Values(
        Alta{"Contactos", "Ibáñez{Tab}Íñigo{Return}", "SELECT * FROM DContactos WHERE AGE_NOMBRE = 'Íñigo'",
             "AGE_APELLIDO", "IBÁÑEZ", false},
        Alta{"Contactos", "Ibáñez{Tab}Íñigo{Escape}", "SELECT * FROM DContactos WHERE AGE_NOMBRE = 'Íñigo'",
             "AGE_APELLIDO", "<none>", false},
        Alta{"Planificador", "{@CmbHora}1030{Tab}{@TxtActiv}Llamar a Ñoño{Tab}{Return}",
             "SELECT * FROM DActividad WHERE ACT_ACTIVIDAD LIKE '*Llamar a Ñoño*'", "ACT_HORAD", "10:30:00", true},
        Alta{"Planificador", "{@CmbHora}1030{Tab}{@TxtActiv}Llamar a Ñoño{Escape}",
             "SELECT * FROM DActividad WHERE ACT_ACTIVIDAD LIKE '*Llamar a Ñoño*'", "ACT_HORAD", "<none>", true},
        Alta{"Aniversarios", "{@TxtAniv}Boda de Ñoño{Tab}{Return}",
             "SELECT * FROM DAniversario WHERE ANI_MOTIVO LIKE 'Boda de Ñoño*'", "ANI_IDAPLICA", "GENERAL", true},
        Alta{"Aniversarios", "{@TxtAniv}Boda de Ñoño{Escape}",
             "SELECT * FROM DAniversario WHERE ANI_MOTIVO LIKE 'Boda de Ñoño*'", "ANI_IDAPLICA", "<none>", true},
        Alta{"Administracion", "{@CmbEmpresa}{End}{Shift+Home}PEÑAFLOR S.A.{@TxtNroDoc}A-0001-Ñ{@TxtImpoaPagar}1500{Return}",
             "SELECT * FROM DAdmin WHERE DADM_DOCUM = 'A-0001-Ñ'", "DADM_EMPRESA", "PEÑAFLOR S.A.", true},
        Alta{"Administracion", "{@CmbEmpresa}{End}{Shift+Home}PEÑAFLOR S.A.{@TxtNroDoc}A-0001-Ñ{@TxtImpoaPagar}1500{Escape}",
             "SELECT * FROM DAdmin WHERE DADM_DOCUM = 'A-0001-Ñ'", "DADM_EMPRESA", "<none>", true},
        Alta{"Catalogador", "{@TxtTitulo}Ñandú bis{@TxtCantDisp}2{Return}",
             "SELECT * FROM DMaterial WHERE DMAT_TITULO = 'Ñandú bis'", "DMAT_CANTIDAD", "2", true},
        Alta{"Catalogador", "{@TxtTitulo}Ñandú bis{@TxtCantDisp}2{Escape}",
             "SELECT * FROM DMaterial WHERE DMAT_TITULO = 'Ñandú bis'", "DMAT_CANTIDAD", "<none>", true}));

// ---- multi-line boxes of the module editors: Enter is their new line -------------------------

struct Notas {
    const char* modulo;
    // The multi-line box of the module's editor that Enter should treat as a new line.
    const char* caja;
};

void PrintTo(const Notas& n, std::ostream* os) { *os << n.modulo << " " << n.caja; }

class NotesWhileAdding : public EnterEsc, public ::testing::WithParamInterface<Notas> {};

// In each module editor's multi-line box, Enter must insert a line break instead of accepting the
// record, while Esc typed there still abandons the addition.
TEST_P(NotesWhileAdding, EnterStartsANewLineAndEscAbandonsTheRecord)
{
    platform::Form& f = abrirModulo(QLatin1String(GetParam().modulo));
    teclas(QStringLiteral("{F2}"));
    QWidget* notas = caja(f, GetParam().caja);
    enfocar(notas);
    // {End} places the cursor at the end, so the typed lines follow any text already in the box
    // and stay together as "uno\ndos".
    teclas(QStringLiteral("{End}uno{Return}dos"));
    EXPECT_TRUE(textoDe(notas).contains(QStringLiteral("uno\ndos"))) << textoDe(notas).toStdString();
    EXPECT_EQ(GL_ModoEdicion, 1);
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
    teclas(QStringLiteral("{Escape}"));
    EXPECT_EQ(GL_ModoEdicion, 0);
    EXPECT_FALSE(habilitado(f, "CmdCancel"));
}

INSTANTIATE_TEST_SUITE_P(Modulos, NotesWhileAdding,
                         ::testing::Values(Notas{"Contactos", "TxtNotas(0)"}, Notas{"Planificador", "TxtActiv"},
                                           Notas{"Aniversarios", "TxtAniv"}, Notas{"Administracion", "TxtNotas"},
                                           Notas{"Catalogador", "TxtCuerpo"}));

// ---- the quick reminder ----------------------------------------------------------------------

struct Aviso {
    // Typed from the moment the reminder opens, with the focus in CmbHora.
    const char* teclas;
    const char* actividad; // "<none>" when nothing is stored
};

void PrintTo(const Aviso& a, std::ostream* os) { *os << a.teclas; }

class QuickReminder : public EnterEsc, public ::testing::WithParamInterface<Aviso> {};

// The quick reminder opened with F12: Enter stores the reminder, Ctrl+Enter or Shift+Enter adds a
// line, and Esc leaves without storing. The window closes in every case.
TEST_P(QuickReminder, EnterActivatesCtrlEnterIsANewLineEscLeaves)
{
    platform::Form& modulo = abrirModulo(QStringLiteral("Contactos"));
    teclas(QStringLiteral("{F12}"));
    platform::Form* aviso = formByName(QStringLiteral("FrmAvisarHoy"));
    ASSERT_TRUE(aviso && aviso->Visible());
    esperarActiva(*aviso);
    // The typed keys assume the focus starts in the hour box.
    ASSERT_EQ(foco(), caja(*aviso, "CmbHora"));
    teclas(QString::fromUtf8(GetParam().teclas));

    // The reminder is looked up by its type and by the 14:30 hour, written as an Access time
    // literal between '#' signs.
    EXPECT_EQ(valorPrincipal(QStringLiteral("SELECT * FROM DActividad WHERE ACT_TIPOACT = 'HACER HOY' AND "
                                            "ACT_HORAD = #14:30:00#"),
                             QStringLiteral("ACT_ACTIVIDAD")),
              QString::fromUtf8(GetParam().actividad))
        << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(aviso->IsLoaded()) << "the window closes either way";
    EXPECT_TRUE(modulo.IsLoaded());
}

// The activity is stored prefixed with "HACER HOY: " and ends with "\r\n". For example,
// "pan{Ctrl+Return}leche{Return}" stores "HACER HOY: pan\r\nleche\r\n".
INSTANTIATE_TEST_SUITE_P(
    Teclas, QuickReminder,
    ::testing::Values(Aviso{"{End}{Shift+Home}1430{Tab}comprar pan{Return}", "HACER HOY: comprar pan\r\n"},
                      Aviso{"{End}{Shift+Home}1430{Return}", "HACER HOY: \r\n"},
                      Aviso{"{End}{Shift+Home}1430{Tab}pan{Ctrl+Return}leche{Return}", "HACER HOY: pan\r\nleche\r\n"},
                      Aviso{"{End}{Shift+Home}1430{Tab}pan{Shift+Return}leche{Return}", "HACER HOY: pan\r\nleche\r\n"},
                      Aviso{"{End}{Shift+Home}1430{Tab}comprar pan{Escape}", "<none>"},
                      Aviso{"{End}{Shift+Home}1430{Escape}", "<none>"}));

// ---- the settings dialog ---------------------------------------------------------------------

TEST_F(EnterEsc, SettingsEnterInABoxAcceptsAndEscDoesNothing)
{
    // In the settings dialog, Esc in a box does nothing because there is no cancel button, and
    // Enter presses Aceptar, which asks before writing the Config file.
    platform::Form& modulo = abrirModulo(QStringLiteral("Contactos"));
    QString tras;
    // The callback runs while FrmSysCnf is up as a modal form, so tras is filled in by the time
    // AbrirConfiguracion returns.
    fakes.dialogs.onModal(QStringLiteral("FrmSysCnf"), [&](platform::Form& cnf) {
        esperarActiva(cnf);
        ASSERT_EQ(foco(), caja(cnf, "TxtUsuario"));
        // Esc: no cancel button, the dialog stays as it is.
        teclas(QStringLiteral("Ana Ñúñez{Escape}"));
        EXPECT_TRUE(cnf.Visible());
        tras = textoDe(caja(cnf, "TxtUsuario"));
        // Enter: Aceptar, which asks before writing the file.
        fakes.dialogs.answer(1);
        teclas(QStringLiteral("{Return}"));
    });
    AbrirConfiguracion(&MDITalven(), &FrmSysLogin());
    EXPECT_EQ(tras, QStringLiteral("Ana Ñúñez"));
    EXPECT_FALSE(FrmSysCnf().Visible());
    QFile config(carpeta() + QStringLiteral("Config"));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    // The user name is written in upper case, followed by "\r\n".
    EXPECT_TRUE(QString::fromUtf8(config.readAll()).contains(QStringLiteral("Usuario=ANA ÑÚÑEZ\r\n")));
    // The only message shown is the confirmation, which also means the Esc raised nothing.
    EXPECT_EQ(cajas(), QStringList{QStringLiteral("¿Confirma la Grabacion del Archivo de Configuracion? | Confirma Grabacion")});
    EXPECT_TRUE(modulo.IsLoaded());
}

// ---- the library dialogs ----------------------------------------------------------------------

struct Dialogo {
    const char* modulo;
    // An empty string means the dialog is opened with a click on a lookup-table button instead of
    // keys.
    const char* abrir;  // the keys in the module that open the dialog ("" : a click on a lookup table)
    const char* nombre; // the dialog's form
    const char* teclas; // typed in it, from where it puts the focus
    bool abierto;       // still open afterwards
    // An empty string means the record source must be left exactly as it was.
    const char* origen; // what the module's record source then contains ("" : as it was)
};

void PrintTo(const Dialogo& d, std::ostream* os) { *os << d.nombre << " " << d.teclas; }

class LibraryDialogs : public EnterEsc, public ::testing::WithParamInterface<Dialogo> {};

// Opens each library dialog from its module, types the case's keys in it, and then checks whether
// it is still open and how the caller's query changed.
TEST_P(LibraryDialogs, EnterAndEscDoWhatTheDialogSays)
{
    const Dialogo& d = GetParam();
    platform::Form& f = abrirModulo(QLatin1String(d.modulo));
    // FrmAdmCnt lists its rows through DtAgenda, and every other module used here through DTAdmin.
    platform::DataControl* dt = datos(f, f.Name() == QLatin1String("FrmAdmCnt") ? "DtAgenda" : "DTAdmin");
    const QString antes = dt->RecordSource();
    bool abierto = false;
    // A dialog that the keys left open is unloaded, so the modal call returns and the test can go
    // on.
    fakes.dialogs.onModal(QLatin1String(d.nombre), [&](platform::Form& dialogo) {
        esperarActiva(dialogo);
        teclas(QString::fromUtf8(d.teclas));
        abierto = dialogo.Visible();
        if (abierto)
            dialogo.Unload();
    });
    // With no opening keys, the third button (index 2) of TBarTablas is clicked to open the
    // dialog.
    if (*d.abrir)
        teclas(QLatin1String(d.abrir));
    else
        QTest::mouseClick(platform::control<platform::Toolbar>(f, QStringLiteral("TBarTablas"))->buttonWidget(2),
                          Qt::LeftButton);
    // Exactly one modal form must have opened, and it must be the expected dialog.
    ASSERT_EQ(fakes.dialogs.modalForms(), QStringList{QLatin1String(d.nombre)});
    EXPECT_EQ(abierto, d.abierto);
    if (*d.origen)
        EXPECT_TRUE(dt->RecordSource().contains(QLatin1String(d.origen))) << dt->RecordSource().toStdString();
    else
        EXPECT_EQ(dt->RecordSource(), antes);
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
}

// Each dialog has an Enter case and an Esc case. The origen text shows how Enter changes the
// caller: "Order by" for the search, "Where" for the table browser, and no change for the lookup
// editor.
INSTANTIATE_TEST_SUITE_P(
    Dialogos, LibraryDialogs,
    ::testing::Values(
        // Search: Enter is Aceptar (sorts the caller and finds), Esc is Salir.
        Dialogo{"Contactos", "{F3}", "FrmLibBuscar", "gar{Return}", false, "Order by"},
        Dialogo{"Contactos", "{F3}", "FrmLibBuscar", "gar{Escape}", false, ""},
        // Table browser: Enter filters the caller by the cell, Esc leaves.
        Dialogo{"Contactos", "{F5}", "FrmLibGlobal", "{Return}", false, "Where"},
        Dialogo{"Contactos", "{F5}", "FrmLibGlobal", "{Escape}", false, ""},
        // Lookup editor: Aceptar is both the default and the cancel button.
        Dialogo{"Administracion", "", "FrmLibTablas", "{Return}", false, ""},
        Dialogo{"Administracion", "", "FrmLibTablas", "{Escape}", false, ""}));

// Enter pressed while the focus is on the search dialog's Cancelar button presses that button, not
// the default: it empties the text and the dialog stays open.
TEST_F(EnterEsc, SearchDialogEnterOnCancelarEmptiesTheTextAndKeepsItOpen)
{
    abrirModulo(QStringLiteral("Contactos"));
    QString tras;
    bool abierto = false;
    fakes.dialogs.onModal(QStringLiteral("FrmLibBuscar"), [&](platform::Form& dialogo) {
        esperarActiva(dialogo);
        teclas(QStringLiteral("gar"));
        QWidget* cancelar = caja(dialogo, "CmdCancel");
        // Tab is pressed at most eight times to reach Cancelar. If it is not reached, the ASSERT
        // stops the callback.
        for (int i = 0; i < 8 && foco() != cancelar; ++i)
            teclas(QStringLiteral("{Tab}"));
        ASSERT_EQ(foco(), cancelar);
        teclas(QStringLiteral("{Return}"));
        tras = textoDe(caja(dialogo, "TxtBusca"));
        abierto = dialogo.Visible();
        // Esc closes the dialog, so the F3 that opened it can return.
        teclas(QStringLiteral("{Escape}"));
    });
    teclas(QStringLiteral("{F3}"));
    EXPECT_TRUE(abierto);
    EXPECT_EQ(tras, QString());
}

// In the lookup editor, a row typed on a new line at the end is stored when Enter closes the
// editor.
TEST_F(EnterEsc, LookupEditorKeepsTheRowTypedWhenEnterCloses)
{
    platform::Form& f = abrirModulo(QStringLiteral("Administracion"));
    fakes.dialogs.onModal(QStringLiteral("FrmLibTablas"), [&](platform::Form& dialogo) {
        esperarActiva(dialogo);
        // {Ctrl+End}{Down} moves past the last row, so the typed text lands on a new row.
        teclas(QStringLiteral("{Ctrl+End}{Down}CHEQUE DIFERIDO ÑANDÚ{Return}"));
        // Unloaded here if the keys left it open, so the modal call returns.
        if (dialogo.Visible())
            dialogo.Unload();
    });
    QTest::mouseClick(platform::control<platform::Toolbar>(f, QStringLiteral("TBarTablas"))->buttonWidget(2),
                      Qt::LeftButton);
    EXPECT_EQ(valorPrincipal(QStringLiteral("SELECT * FROM TFOPA WHERE TFOP_FOPA = 'CHEQUE DIFERIDO ÑANDÚ'"),
                             QStringLiteral("TFOP_FOPA")),
              QStringLiteral("CHEQUE DIFERIDO ÑANDÚ"))
        << cajas().join(QLatin1Char('\n')).toStdString();
}

// ---- the start-up dialog, once accepted ------------------------------------------------------

TEST_F(EnterEsc, KeysStillHeadingForTheHiddenStartUpDialogGoNowhere)
{
    // After the start-up dialog is accepted and hidden, keys still delivered to its window must
    // change nothing: not its box, not the category, not the module.
    platform::Form& modulo = abrirModulo(QStringLiteral("Contactos"));
    const QString categoria = GL_Categoria;
    QWidget* login = FrmSysLogin().windowIfLoaded();
    // The login window still exists but is hidden; that is the situation this case is about.
    ASSERT_TRUE(login && !login->isVisible());
    QWidget* idIni = caja(FrmSysLogin(), "TxtIdIni");
    const QString antes = textoDe(idIni);
    // The window system delivers to the window that had the keyboard when
    // they were typed: the dialog, just hidden.
    QWindow* ventana = login->windowHandle();
    ASSERT_NE(ventana, nullptr);
    // Sent straight to the hidden dialog's native window: a character, two backspaces, Enter and
    // Esc. Delivered, they would edit TxtIdIni, accept the dialog, or cancel it.
    for (Qt::Key k : {Qt::Key_X, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(ventana, k);
    QCoreApplication::processEvents();

    // Neither the box's text nor the chosen category may change, and the module must stay the
    // active window.
    EXPECT_EQ(textoDe(idIni), antes);
    EXPECT_FALSE(login->isVisible());
    EXPECT_EQ(GL_Categoria, categoria);
    EXPECT_TRUE(modulo.IsLoaded());
    EXPECT_TRUE(esLaActiva(modulo));
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
}

} // namespace
