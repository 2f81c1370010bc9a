/*
 * Builds the contacts tests on a fresh program folder. SetUp starts the folder, sets the fake
 * clock, registers the frame and contacts procedures and sets the user and category globals;
 * TearDown undoes this in reverse. Contacts are written straight into a category file with INSERT
 * statements and read back over new connections, apart from the form. abrir opens the form through
 * the main window and stores it in form, which boton, caja, etiqueta, barra, pulsar, actual and
 * estado dereference, so a test must call abrir before any of them.
 */
#include "contacts_fixture.h"

#include "contacts/contacts_wiring.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "frame/frame_wiring.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModFuncion.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Turns a value into SQL text. An invalid or null value gives Null, a bool gives True or False,
// and a QDate goes through FechaSQL. Anything else is passed to TextoSQL as a string, so
// QVariant(true) yields True while the string "true" goes to TextoSQL.
QString literal(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("Null");
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (v.typeId() == QMetaType::QDate)
        return FechaSQL(v.toDate());
    return TextoSQL(v.toString());
}

} // namespace

void ContactsTest::SetUp()
{
    ProgramFolderFixture::SetUp();
    fakes.clock.set(QDate(2024, 3, 15), QTime(10, 0));
    // TearDown calls clearFrameProcedures, so each test registers the procedures again here.
    registerFrameProcedures();
    registerContactsProcedures();
    GL_Usuario = QStringLiteral("Pepe");
    GL_Categoria = QStringLiteral("GENERAL");
}

void ContactsTest::TearDown()
{
    // The most recently loaded form is unloaded before those loaded earlier.
    for (platform::Form* f : platform::Forms.lastToFirst())
        f->Unload();
    // The contacts form's LK values and the main window's LK form and control are reset so that
    // nothing carries into the next test.
    FrmAdmCnt().LK_Contacto.clear();
    FrmAdmCnt().LK_IdIni.clear();
    MDITalven().setLK_Form(nullptr);
    MDITalven().setLK_Control(nullptr);
    // Objects queued with deleteLater while unloading are destroyed here, inside this test, rather
    // than whenever an event loop next runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearFrameProcedures();
    ProgramFolderFixture::TearDown();
}

db::Database ContactsTest::categoria(const QString& nombre)
{
    return db::Database::open(carpeta() + QStringLiteral("Ids/") + nombre + QStringLiteral(".mdb"), PasswordBases());
}

db::Database ContactsTest::principal()
{
    return db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
}

void ContactsTest::guardar(const QList<Contacto>& contactos, const QString& nombre)
{
    db::Database base = categoria(nombre);
    // ASSERT_TRUE returns from guardar on failure, so no INSERT runs against a base that did not
    // open.
    ASSERT_TRUE(base.isSet());
    for (const Contacto& c : contactos) {
        QStringList campos{QStringLiteral("AGE_IDENT"), QStringLiteral("AGE_APELLIDO"), QStringLiteral("AGE_NOMBRE")};
        QStringList valores{literal(c.ident), literal(c.apellido), literal(c.nombre)};
        // Extra fields follow the three fixed ones in QMap key order. For example, otros
        // {AGE_NOTAS: "x"} gives the columns AGE_IDENT, AGE_APELLIDO, AGE_NOMBRE, AGE_NOTAS, with
        // the four literals in the same order.
        for (auto it = c.otros.begin(); it != c.otros.end(); ++it) {
            campos << it.key();
            valores << literal(it.value());
        }
        base.execute(QStringLiteral("INSERT INTO DContactos (%1) VALUES (%2)")
                         .arg(campos.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    }
    base.close();
}

QVariant ContactsTest::valor(const QString& ident, const QString& campo)
{
    db::Database base = categoria();
    db::Recordset rs = base.openRecordset(QStringLiteral("Select * From DContactos Where AGE_IDENT = ") + TextoSQL(ident));
    // A missing identifier gives an invalid QVariant, while a stored Null gives the string <Null>,
    // so a test can tell the two apart. The default General category is the one read.
    if (rs.RecordCount() == 0)
        return QVariant();
    const db::Variant v = rs.Fields(campo).Value();
    return v.isNull() ? QVariant(QStringLiteral("<Null>")) : v.toQVariant();
}

int ContactsTest::cantidadContactos()
{
    db::Database base = categoria();
    // Opens the table by its name and counts its rows, always in the General category.
    return base.openRecordset(QStringLiteral("DContactos")).RecordCount();
}

FrmAdmCntForm& ContactsTest::abrir(const QString& categoriaInicial)
{
    MDITalvenForm& mdi = MDITalven();
    mdi.Show();
    // EXPECT rather than ASSERT means the module is still opened if the window is not active
    // within two seconds.
    EXPECT_TRUE(QTest::qWaitForWindowActive(mdi.windowIfLoaded(), 2000));
    // The category is set before MostrarModulo runs, replacing the GENERAL set in SetUp.
    GL_Categoria = categoriaInicial;
    MostrarModulo(QStringLiteral("Contactos"), &mdi);
    // Lets events posted while opening run before the test inspects the form.
    QCoreApplication::processEvents();
    form = &FrmAdmCnt();
    return *form;
}

QPushButton* ContactsTest::boton(const char* nombre)
{
    return platform::control<QPushButton>(*form, QString::fromLatin1(nombre));
}

QLineEdit* ContactsTest::caja(const char* nombre)
{
    return platform::control<QLineEdit>(*form, QString::fromLatin1(nombre));
}

QLabel* ContactsTest::etiqueta(const char* nombre)
{
    return platform::control<QLabel>(*form, QString::fromLatin1(nombre));
}

platform::Toolbar* ContactsTest::barra(const char* nombre)
{
    return platform::control<platform::Toolbar>(*form, QString::fromLatin1(nombre));
}

void ContactsTest::pulsar(const char* nombre, int indice)
{
    platform::Toolbar* tb = barra(nombre);
    ASSERT_NE(tb, nullptr);
    // A disabled button fails the test with the bar name and index, instead of a click that does
    // nothing.
    ASSERT_TRUE(tb->ButtonEnabled(indice)) << nombre << " " << indice << " is disabled";
    tb->buttonWidget(indice)->click();
    QCoreApplication::processEvents();
}

QString ContactsTest::actual() { return etiqueta("LblApellido")->text(); }

QString ContactsTest::estado()
{
    auto* bar = platform::control<platform::StatusBar>(*form, QStringLiteral("StBar"));
    // Returns the text of panel 1, or an empty string when the form has no StBar.
    return bar ? bar->PanelText(1) : QString();
}
