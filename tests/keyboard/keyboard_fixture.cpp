/*
 * Drives the program through simulated input alone. Key scripts are parsed into single presses,
 * each sent through QTest with no target widget and followed by an event-loop pass. The module
 * helpers replay the start-up path: they edit Config, accept the start-up dialog with Return and
 * wait for the main window to register the module. The query helpers read the databases in the
 * program folder through a new connection per call, and the alarm helpers store an activity, move
 * the fake clock onto it and run the main window's tick. SetUp sets the fake services, hooks and
 * globals that the other methods rely on, and TearDown unloads every form and clears them again.
 */
#include "keyboard_fixture.h"

#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "frame/frame_wiring.h"
#include "frame/module_form.h"
#include "frame/subsystems.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/clock.h"
#include "reminders/FrmVerActvsAhora.h"
#include "shared/ModFuncion.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/demo/demo_data.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTextEdit>
#include <QTest>
#include <QWidget>

namespace {

// Lookup for the names used in braces, built once on first use by the lambda; "Esc" and "Escape"
// are both Key_Escape.
const QHash<QString, Qt::Key>& nombresDeTeclas()
{
    static const QHash<QString, Qt::Key> nombres = [] {
        QHash<QString, Qt::Key> n{
            {QStringLiteral("Tab"), Qt::Key_Tab},           {QStringLiteral("Backtab"), Qt::Key_Backtab},
            {QStringLiteral("Return"), Qt::Key_Return},     {QStringLiteral("Enter"), Qt::Key_Enter},
            {QStringLiteral("Escape"), Qt::Key_Escape},     {QStringLiteral("Esc"), Qt::Key_Escape},
            {QStringLiteral("Backspace"), Qt::Key_Backspace}, {QStringLiteral("Delete"), Qt::Key_Delete},
            {QStringLiteral("Home"), Qt::Key_Home},         {QStringLiteral("End"), Qt::Key_End},
            {QStringLiteral("Left"), Qt::Key_Left},         {QStringLiteral("Right"), Qt::Key_Right},
            {QStringLiteral("Up"), Qt::Key_Up},             {QStringLiteral("Down"), Qt::Key_Down},
            {QStringLiteral("PageUp"), Qt::Key_PageUp},     {QStringLiteral("PageDown"), Qt::Key_PageDown},
            {QStringLiteral("Space"), Qt::Key_Space},       {QStringLiteral("Insert"), Qt::Key_Insert},
        };
        // Function keys are added by offset from Key_F1, so i = 2 names "F2" and gives Key_F1 + 1,
        // which is Key_F2.
        for (int i = 1; i <= 12; ++i)
            n.insert(QStringLiteral("F%1").arg(i), Qt::Key(Qt::Key_F1 + i - 1));
        return n;
    }();
    return nombres;
}

// One key press and release, delivered as the window system delivers it:
// to the keyboard grabber or open popup, else through the focused window to
// its focus widget, shortcuts first.
void pulsar(Qt::Key key, const QString& texto, Qt::KeyboardModifiers mods)
{
    // The event-loop pass after each press lets focus changes and shortcut handling finish, so the
    // next key reaches whatever widget holds the focus by then.
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), key, texto, mods);
    QCoreApplication::processEvents();
}

void escribir(QChar c)
{
    // The key a Spanish keyboard sends for the character: letters by their
    // capital (Qt names Latin-1 keys by the upper-case code), the rest by
    // their own code.
    const QChar mayuscula = c.toUpper();
    // For 'ñ' the upper-case form is 'Ñ', code 0xD1, which is Qt::Key_Ntilde; for 'á' it is 'Á',
    // Qt::Key_Aacute.
    Qt::Key key = Qt::Key(mayuscula.unicode());
    if (c == QLatin1Char(' '))
        key = Qt::Key_Space;
    else if (c == QLatin1Char('\n'))
        key = Qt::Key_Return;
    else if (c == QLatin1Char('\t'))
        key = Qt::Key_Tab;
    // Only upper-case letters carry Shift: in "Ibáñez" the 'I' is sent with Shift and 'b' without,
    // while punctuation such as '{' goes with no modifier and its text alone carries the
    // character.
    const Qt::KeyboardModifiers mods = (c.isLetter() && c.isUpper()) ? Qt::ShiftModifier : Qt::NoModifier;
    pulsar(key, QString(c), mods);
}

// Parses names such as "Ctrl+Shift+Tab": the last part after '+' is the key and every earlier part
// must be Ctrl, Shift or Alt.
void tecla(const QString& nombre)
{
    QStringList partes = nombre.split(QLatin1Char('+'));
    const QString base = partes.takeLast();
    Qt::KeyboardModifiers mods;
    for (const QString& m : partes) {
        if (m == QLatin1String("Ctrl"))
            mods |= Qt::ControlModifier;
        else if (m == QLatin1String("Shift"))
            mods |= Qt::ShiftModifier;
        else if (m == QLatin1String("Alt"))
            mods |= Qt::AltModifier;
        else
            ADD_FAILURE() << "unknown modifier " << m.toStdString();
    }
    if (const auto it = nombresDeTeclas().constFind(base); it != nombresDeTeclas().constEnd()) {
        // Tab with Shift is sent as Key_Backtab with Shift still set, so "{Shift+Tab}" and
        // "{Backtab}" reach the same focus handling.
        const Qt::Key key = (it.value() == Qt::Key_Tab && (mods & Qt::ShiftModifier)) ? Qt::Key_Backtab : it.value();
        // Named keys carry no text, so they never insert characters into a box.
        pulsar(key, QString(), mods);
        return;
    }
    if (base.size() == 1) {
        const QChar c = base.at(0);
        // With Ctrl or Alt a letter sends no text, as on a real keyboard.
        const QString texto = (mods & (Qt::ControlModifier | Qt::AltModifier)) ? QString() : QString(c);
        // A one-character name such as the "V" of "Ctrl+V" is sent under its upper-case code,
        // Key_V.
        pulsar(Qt::Key(c.toUpper().unicode()), texto, mods);
        return;
    }
    // A name that is neither in the table nor one character, such as "{Foo}", fails the test
    // without stopping it, and the rest of the script goes on.
    ADD_FAILURE() << "unknown key {" << nombre.toStdString() << "}";
}

} // namespace

// The fixed clock makes the day's windows and the alarm times repeatable. Information boxes are
// accepted automatically so that they do not block the keys, and the program-end hook is replaced
// by one that does nothing. The demo rows are filled last, into the folder the base fixture
// prepared.
void KeyboardFixture::SetUp()
{
    ProgramFolderFixture::SetUp();
    fakes.clock.set(QDate(2024, 3, 15), QTime(10, 0));
    fakes.dialogs.acceptInformationBoxes(true);
    registerFrameProcedures();
    registerSubsystems();
    setProgramEndHandler([] {});
    GL_Usuario = QStringLiteral("Pepe");
    GL_Categoria = QStringLiteral("GENERAL");
    demo::fillFolder(carpeta(), demo::small());
}

void KeyboardFixture::TearDown()
{
    // Forms are unloaded newest first. The deferred deletes are then delivered so their windows
    // are gone before the main window's form and control references are cleared.
    for (platform::Form* f : platform::Forms.lastToFirst())
        f->Unload(platform::vbAppWindows);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MDITalven().setLK_Form(nullptr);
    MDITalven().setLK_Control(nullptr);
    clearFrameProcedures();
    setProgramEndHandler({});
    ProgramFolderFixture::TearDown();
}

platform::Form& KeyboardFixture::abrirModulo(const QString& modulo)
{
    platform::Form& form = iniciarEn(modulo);
    // The day's windows open over the module; the user closes each with Esc.
    for (int i = 0; i < 5 && !esLaActiva(form); ++i)
        teclas(QStringLiteral("{Escape}"));
    EXPECT_TRUE(esLaActiva(form)) << modulo.toStdString() << " is not the active window";
    return form;
}

void KeyboardFixture::elegirInicio(const QString& modulo)
{
    static const QStringList modulos{QStringLiteral("Contactos"), QStringLiteral("Planificador"),
                                      QStringLiteral("Aniversarios"), QStringLiteral("Administracion"),
                                      QStringLiteral("Catalogador")};
    // The start index is the list position plus one, so "Planificador" gives 2 and an unknown name
    // gives 0, which fails the check.
    const int inicio = int(modulos.indexOf(modulo)) + 1;
    EXPECT_GT(inicio, 0) << modulo.toStdString();
    QFile config(carpeta() + QStringLiteral("Config"));
    EXPECT_TRUE(config.open(QIODevice::ReadOnly));
    QByteArray texto = config.readAll();
    config.close();
    // Only the text "Inicio=0" is replaced, so a Config that already names another start is left
    // as it was; the file is rewritten from the start.
    texto.replace("Inicio=0", "Inicio=" + QByteArray::number(inicio));
    EXPECT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
    config.write(texto);
    config.close();
}

platform::Form& KeyboardFixture::iniciarEn(const QString& modulo)
{
    // As the program starts: Config says which module opens, the start-up
    // dialog takes the category offered with Enter, and the module opens
    // in the main window.
    elegirInicio(modulo);
    // The login window is activated and awaited so that the Return below goes to it and not to
    // another window.
    FrmSysLogin().Show();
    QWidget* login = FrmSysLogin().windowIfLoaded();
    EXPECT_NE(login, nullptr);
    if (login) {
        login->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(login, 2000));
    }
    teclas(QStringLiteral("{Return}"));
    MDITalvenForm& mdi = MDITalven();
    // Waits up to three seconds for the main window to record a form equal to the one
    // FormularioRegistrado returns; on timeout the message lists the boxes shown so far.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mdi.LK_Form() != nullptr && FormularioRegistrado() == mdi.LK_Form(); }, 3000))
        << modulo.toStdString() << ": " << cajas().join(QLatin1Char('\n')).toStdString();
    platform::Form& form = *static_cast<platform::Form*>(mdi.LK_Form());
    QCoreApplication::processEvents();
    return form;
}

bool KeyboardFixture::esLaActiva(platform::Form& form)
{
    QWidget* ventana = form.windowIfLoaded();
    if (!ventana)
        return false;
    // For a workspace child the active top-level window is the main window, so the check also
    // requires this frame to be the workspace's active child.
    if (QMdiSubWindow* sub = form.subWindow())
        return QApplication::activeWindow() == sub->window() && sub->mdiArea()->activeSubWindow() == sub;
    return QApplication::activeWindow() == ventana;
}

void KeyboardFixture::activar(platform::Form& form)
{
    // window() climbs to the top level, so activating a workspace child brings up the main window
    // as a whole.
    QWidget* ventana = form.windowIfLoaded() ? form.windowIfLoaded()->window() : nullptr;
    ASSERT_NE(ventana, nullptr) << form.Name().toStdString();
    ventana->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(ventana, 2000)) << form.Name().toStdString();
}

QRect KeyboardFixture::cajaDeCierre(QMdiSubWindow* marco)
{
    // Rebuilds the title-bar option the way a workspace frame paints it and asks the style for the
    // close-button rectangle. The bar starts inside the frame border, is as wide as the frame
    // minus both borders, and is as tall as the style's title-bar height.
    QStyleOptionTitleBar opt;
    opt.initFrom(marco);
    opt.subControls = QStyle::SC_All;
    opt.titleBarFlags = marco->windowFlags();
    opt.titleBarState = marco->windowState();
    opt.text = marco->windowTitle();
    const int borde = marco->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, marco);
    opt.rect = QRect(borde, borde, marco->width() - 2 * borde,
                     marco->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, marco));
    return marco->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton, marco);
}

QWidget* KeyboardFixture::foco() { return QApplication::focusWidget(); }

QString KeyboardFixture::textoDe(QWidget* caja)
{
    if (auto* t = qobject_cast<QTextEdit*>(caja))
        return t->toPlainText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(caja))
        return p->toPlainText();
    if (auto* l = qobject_cast<QLineEdit*>(caja))
        return l->text();
    if (auto* c = qobject_cast<QComboBox*>(caja))
        return c->currentText();
    return QString();
}

// A box a person can reach: shown, enabled, in the active window.
static void alAlcance(QWidget* caja)
{
    ASSERT_NE(caja, nullptr);
    ASSERT_TRUE(caja->isVisible()) << caja->objectName().toStdString() << " is not visible";
    ASSERT_TRUE(caja->isEnabled()) << caja->objectName().toStdString() << " is disabled";
    QWidget* ventana = caja->window();
    if (QApplication::activeWindow() != ventana) {
        ventana->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(ventana, 2000));
    }
}

void KeyboardFixture::enfocar(QWidget* caja)
{
    alAlcance(caja);
    // A fatal ASSERT inside alAlcance returns only from that helper, so this check keeps the focus
    // from being set on an unreachable box.
    if (::testing::Test::HasFatalFailure())
        return;
    // The focus reason a mouse click would give, so widgets that react to the reason behave as
    // they do for a person.
    caja->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

void KeyboardFixture::clic(QWidget* caja)
{
    alAlcance(caja);
    if (::testing::Test::HasFatalFailure())
        return;
    QWidget* destino = caja;
    // In an editable list the click goes to its edit field, where the text cursor is placed.
    if (auto* lista = qobject_cast<QComboBox*>(caja); lista && lista->lineEdit())
        destino = lista->lineEdit();
    QTest::mouseClick(destino, Qt::LeftButton, {}, destino->rect().center());
    QCoreApplication::processEvents();
}

void KeyboardFixture::teclas(const QString& guion)
{
    for (qsizetype i = 0; i < guion.size(); ++i) {
        const QChar c = guion.at(i);
        if (c == QLatin1Char('{')) {
            // "{{}" is a brace typed; otherwise a key name up to "}".
            if (guion.mid(i, 3) == QLatin1String("{{}")) {
                escribir(QLatin1Char('{'));
                // Together with the loop's increment this steps past all three characters of
                // "{{}".
                i += 2;
                continue;
            }
            const qsizetype fin = guion.indexOf(QLatin1Char('}'), i + 1);
            if (fin < 0) {
                // With no closing brace the rest of the script is dropped.
                ADD_FAILURE() << "unclosed key name in " << guion.toStdString();
                return;
            }
            tecla(guion.mid(i + 1, fin - i - 1));
            // The loop's increment then moves past the closing brace.
            i = fin;
            continue;
        }
        escribir(c);
    }
}

void KeyboardFixture::pegar(const QString& texto)
{
    // The text is placed on the system clipboard, and the focused widget pastes it through its own
    // response to Ctrl+V.
    QGuiApplication::clipboard()->setText(texto);
    tecla(QStringLiteral("Ctrl+V"));
}

namespace {

QString primerValor(const QString& archivo, const QString& consulta, const QString& campo)
{
    // A new connection is opened on every call and is separate from the program's own.
    db::Database base = db::Database::open(archivo, PasswordBases());
    // Missing files, empty results and null fields come back as marker strings, so assertions
    // compare plain text.
    if (!base.isSet())
        return QStringLiteral("<no database>");
    db::Recordset rs = base.openRecordset(consulta);
    if (rs.Eof())
        return QStringLiteral("<none>");
    const db::Variant v = rs.Fields(campo).Value();
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

QStringList todosLosValores(const QString& archivo, const QString& consulta, const QString& campo)
{
    QStringList out;
    db::Database base = db::Database::open(archivo, PasswordBases());
    if (!base.isSet())
        return {QStringLiteral("<no database>")};
    // Every row is read in the query's order; a null field is recorded as "<null>", so the list
    // keeps one entry per row.
    for (db::Recordset rs = base.openRecordset(consulta); !rs.Eof(); rs.MoveNext()) {
        const db::Variant v = rs.Fields(campo).Value();
        out << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    }
    return out;
}

} // namespace

QStringList KeyboardFixture::valoresPrincipal(const QString& consulta, const QString& campo) const
{
    return todosLosValores(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), consulta, campo);
}

QStringList KeyboardFixture::valoresCategoria(const QString& consulta, const QString& campo,
                                              const QString& categoria) const
{
    // Category data lives in Ids/<categoria>.mdb, for example Ids/General.mdb with the default.
    return todosLosValores(carpeta() + QStringLiteral("Ids/") + categoria + QStringLiteral(".mdb"), consulta, campo);
}

QString KeyboardFixture::valorPrincipal(const QString& consulta, const QString& campo) const
{
    return primerValor(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), consulta, campo);
}

QString KeyboardFixture::valorCategoria(const QString& consulta, const QString& campo, const QString& categoria) const
{
    return primerValor(carpeta() + QStringLiteral("Ids/") + categoria + QStringLiteral(".mdb"), consulta, campo);
}

void KeyboardFixture::ejecutarEnPrincipal(const QString& sentencia) const
{
    db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
    ASSERT_TRUE(base.isSet()) << "the main database could not be opened";
    base.execute(sentencia);
}

void KeyboardFixture::agregarActividad(const QDate& dia, const QTime& hora, const QString& texto, const QString& tipo,
                                       const QString& categoria, bool hecha) const
{
    // Quotes inside a value are doubled, so O'Neil becomes 'O''Neil'.
    const auto literal = [](QString t) { return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
    // %1 appears three times: the date fills the activity's day and both ends of its date range.
    ejecutarEnPrincipal(QStringLiteral("INSERT INTO DActividad (ACT_FECHA, ACT_HORAD, ACT_TIPOACT, ACT_ACTIVIDAD, "
                                       "ACT_PRIOR, ACT_NOAVISAR, ACT_IDAPLICA, ACT_FECDES, ACT_FECHAS) VALUES (%1, %2, %3, "
                                       "%4, '0-Normal', %5, %6, %1, %1)")
                            .arg(FechaSQL(dia), HoraSQL(hora), literal(tipo), literal(texto),
                                 hecha ? QStringLiteral("True") : QStringLiteral("False"), literal(categoria)));
}

QStringList KeyboardFixture::cajas() const
{
    QStringList out;
    for (const auto& m : fakes.dialogs.messages())
        out << m.text + QStringLiteral(" | ") + m.title;
    return out;
}

FrmVerActvsAhoraForm& KeyboardFixture::llegaUnaAlarma(const QString& descripcion)
{
    // The event-loop pass after the tick lets the alarm window come up before its load state is
    // checked.
    venceUnaActividad(descripcion);
    QCoreApplication::processEvents();
    FrmVerActvsAhoraForm& aviso = FrmVerActvsAhora();
    EXPECT_TRUE(aviso.IsLoaded()) << "the alarm came up";
    return aviso;
}

void KeyboardFixture::venceUnaActividad(const QString& descripcion)
{
    ++m_alarmas;
    // One minute past the fake clock: 10:00:00 gives an activity at 10:01:00, stored as
    // "10:01:00".
    const QDateTime cuando = platform::now().addSecs(60);
    m_horaAlarma = cuando.time().toString(QStringLiteral("HH:mm:ss"));
    agregarActividad(cuando.date(), cuando.time(), descripcion);
    fakes.clock.set(cuando);
    // The tick is run directly once the clock has reached the activity, with no event-loop pass
    // afterwards.
    MDITalven().Timer1_Timer();
}
