/*
 * A test fixture that puts the whole program under a script and checks what it leaves. SetUp runs
 * the program-folder setup first, then swaps in the Spanish locale, the scripted dialogs, a
 * counter for program ends, the workbook writer and a print service that writes PDF files, and it
 * registers the frame procedures and subsystems. TearDown unloads every form and then restores
 * those pieces, so the next test starts from the defaults. The helpers open the folder's databases
 * with the program's password, read single values, row counts and integrity from them, drive
 * toolbars and keys, wait for a window to be active, and read back what was written, opened or
 * shown.
 */
#include "escenario_fixture.h"

#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/frame_hooks.h"
#include "frame/frame_wiring.h"
#include "frame/subsystems.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/printer.h"
#include "platform/services/services.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/external_tool.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTest>
#include <sqlcipher/sqlite3.h>

void EscenarioFixture::SetUp()
{
    ProgramFolderFixture::SetUp();
    // A temporary directory that could not be made is not valid. The copy steps need it, so the
    // test stops here.
    ASSERT_TRUE(afuera.isValid());
    // Money and dates as a user in Spain sees them, whatever the machine's.
    localeAnterior_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // OK-only notices are answered and recorded; the questions are scripted.
    fakes.dialogs.acceptInformationBoxes(true);
    // A request to end the program only bumps this counter, so a scenario can run on and check
    // afterwards that it stayed at zero.
    setProgramEndHandler([this] { ++finesDePrograma; });
    platform::setWorkbookWriter(&libros);
    // The service replaced here is kept and restored in TearDown.
    impresoraAnterior_ = platform::setPrintService(&impresora);
    // The machine's printer is a PDF file, as on a desktop without printers.
    platform::printer().setPrintToFile(true);
    // Cleared first, so registrations left by an earlier test do not remain or add up with these.
    clearFrameProcedures();
    registerFrameProcedures();
    registerSubsystems();
}

void EscenarioFixture::TearDown()
{
    // As the program closing: every form goes, a refused write or not.
    for (platform::Form* form : platform::Forms.lastToFirst())
        form->Unload(platform::vbAppWindows);
    // Unload may hand windows to deleteLater. They are deleted here, before the main window's
    // references and the procedures are cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The main window still pointed at a form and control that were just unloaded.
    MDITalven().setLK_Form(nullptr);
    MDITalven().setLK_Control(nullptr);
    clearFrameProcedures();
    setProgramEndHandler({});
    platform::printer().reset();
    platform::setPrintService(impresoraAnterior_);
    // The workbook writer goes back to the fake one, not to a saved previous value.
    platform::setWorkbookWriter(&fakes.workbooks);
    QLocale::setDefault(localeAnterior_);
    ProgramFolderFixture::TearDown();
}

void EscenarioFixture::escribirConfig(const QStringList& lineas)
{
    QFile f(carpeta() + QStringLiteral("Config"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Every line ends in CR LF, the last one too. The text is written as Latin-1: a letter such as
    // ó fits, but anything outside Latin-1 does not survive.
    f.write((lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

db::Database EscenarioFixture::categoria(const QString& nombre)
{
    // A new connection on each call, so a check reads what is in the file now, not what an open
    // handle of the program holds.
    return db::Database::open(carpeta() + QStringLiteral("Ids/") + nombre + QStringLiteral(".mdb"), PasswordBases());
}

db::Database EscenarioFixture::principal()
{
    return db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
}

QString EscenarioFixture::valor(db::Database base, const QString& consulta, const QString& campo)
{
    // The checks run in this order: no database, no row, a null field, a boolean (written "True"
    // or "False"), and then any other value as its own text. For example, a checked flag reads
    // "True".
    if (!base.isSet())
        return QStringLiteral("<no database>");
    db::Recordset rs = base.openRecordset(consulta);
    if (rs.Eof())
        return QStringLiteral("<none>");
    const db::Variant v = rs.Fields(campo).Value();
    if (v.isNull())
        return QStringLiteral("<null>");
    const QVariant q = v.toQVariant();
    if (q.typeId() == QMetaType::Bool)
        return q.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

int EscenarioFixture::filas(db::Database base, const QString& consulta)
{
    // A missing database gives -1, which no count of rows can be. The query may be just a table
    // name, as in "DContactos".
    return base.isSet() ? base.openRecordset(consulta).RecordCount() : -1;
}

QString EscenarioFixture::integridad(db::Database base)
{
    if (!base.isSet())
        return QStringLiteral("<no database>");
    QString result;
    // The callback adds the first column of each row to the result. A sound file gives the single
    // row "ok", and a damaged one gives several messages run together. The return code is not
    // checked, so a failed call leaves the string empty.
    sqlite3_exec(
        base.connection()->handle(), "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<QString*>(out) += QString::fromUtf8(values[0] ? values[0] : "");
            return 0;
        },
        &result, nullptr);
    return result;
}

void EscenarioFixture::pulsar(platform::Form& form, const char* barra, int boton)
{
    // A missing toolbar or a disabled button fails fatally, but an ASSERT in a void helper only
    // returns from the helper. Callers that go on must check HasFatalFailure themselves.
    auto* tb = platform::control<platform::Toolbar>(form, QString::fromLatin1(barra));
    ASSERT_NE(tb, nullptr) << barra;
    ASSERT_TRUE(tb->ButtonEnabled(boton)) << barra << " " << boton << " is disabled";
    tb->buttonWidget(boton)->click();
    QCoreApplication::processEvents();
}

void EscenarioFixture::teclear(QWidget* caja, const QString& texto)
{
    ASSERT_NE(caja, nullptr);
    // The focus arrives as a click gives it, so handlers that run on entering the box run before
    // the keys.
    caja->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(caja, texto);
}

void EscenarioFixture::tecla(Qt::Key key)
{
    // Keys go to the main window, where the menus' shortcuts are handled, and the events they
    // raise are run before returning.
    QTest::keyClick(MDITalven().windowIfLoaded(), key);
    QCoreApplication::processEvents();
}

bool EscenarioFixture::activa(platform::Form& form)
{
    // Polls for up to 3 s. A form inside the main window's MDI area counts as active only when the
    // main window is the active top-level window and the area's active subwindow is the form's. A
    // form in its own window must be the active window itself. A form not loaded is never active.
    return QTest::qWaitFor(
        [&] {
            QWidget* w = form.windowIfLoaded();
            if (!w)
                return false;
            if (form.subWindow())
                return QApplication::activeWindow() == MDITalven().windowIfLoaded()
                    && form.subWindow()->mdiArea()->activeSubWindow() == form.subWindow();
            return QApplication::activeWindow() == w;
        },
        3000);
}

QJsonObject EscenarioFixture::leerLibro(const QString& ruta)
{
    // Only the values: the scenario checks what the user reads in the sheet.
    QJsonObject valores;
    // Each cell comes back as an object. Cells whose "value" is null are dropped, so a cell that
    // only carries formatting does not show up as present.
    const QJsonObject celdas = testing_support::workbookCells(ruta);
    for (auto it = celdas.begin(); it != celdas.end(); ++it) {
        const QJsonValue v = it.value().toObject().value(QStringLiteral("value"));
        if (!v.isNull())
            valores.insert(it.key(), v);
    }
    return valores;
}

QStringList EscenarioFixture::paginasPdf(const QString& ruta) { return testing_support::pdfPages(ruta); }

QString EscenarioFixture::abierto(const QString& extension) const
{
    // The recorded desktop calls are searched newest first, so a later open of the same extension
    // hides earlier ones. The result is empty if there is none.
    for (auto it = fakes.desktop.calls().crbegin(); it != fakes.desktop.calls().crend(); ++it)
        if (it->kind == QLatin1String("open") && it->args.value(0).endsWith(extension))
            return it->args.value(0);
    return QString();
}

QStringList EscenarioFixture::cajas() const
{
    QStringList out;
    // Every message the fake dialogs recorded, in the order shown, questions included.
    for (const auto& m : fakes.dialogs.messages())
        out << m.text + QStringLiteral(" | ") + m.title;
    return out;
}
