// The search dialog on real contact, administration and catalogue tables:
// re-sorting the caller's records, positioning with the engine's collation,
// quoting of the typed text, Cancelar/Salir, and the refused field.
#include "platform/db/database.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/data_control.h"
#include "shared/FrmLibBuscar.h"
#include "shared/ModParm.h"
#include "shared/conexion.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace {

// Reads a field of the caller's current record. A null shows as <Null>, so the checks can tell it
// apart from an empty text.
QString valor(platform::DataControl& datos, const QString& campo)
{
    const db::Variant v = datos.Recordset().Fields(campo).Value();
    return v.isNull() ? QStringLiteral("<Null>") : v.toString();
}

QLineEdit* texto(platform::Form& f) { return platform::control<QLineEdit>(f, QStringLiteral("TxtBusca")); }
// click() emits the button's clicked signal without any mouse event.
void pulsar(platform::Form& f, const char* boton)
{
    platform::control<QPushButton>(f, QLatin1String(boton))->click();
}
// Checks the radio button at index opcion of the OpcBusca control array. In these tests the
// options used start at 1.
void elegir(platform::Form& f, int opcion)
{
    platform::control<QRadioButton>(f, QStringLiteral("OpcBusca"), opcion)->setChecked(true);
}

// Each test gets a fresh program folder, the contacts table of General.mdb filled with ten rows,
// and contactos bound to that table with no sort order.
class BuscarTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // Opens the category database directly, with the password used for the program's bases, so
        // rows can be inserted by SQL.
        base = db::Database::open(carpeta() + QStringLiteral("Ids/General.mdb"), PasswordBases());
        ASSERT_TRUE(base.isSet());
        // Inserted out of order, with accents, mixed case, an apostrophe and
        // a contact without surname.
        const char* const filas[][3] = {
            {"0000001", "Oliva", "Sarmiento"},     {"0000002", "García", "Belgrano"},
            {"0000003", "alonso", "Mitre"},        {"0000004", "Ñandú", "Alsina"},
            {"0000005", "Núñez", "Rivadavia"},     {"0000006", "O'Brien", "Corrientes"},
            {"0000007", "Álvarez", "Lavalle"},     {"0000008", "garza", "Tucumán"},
            {"0000009", "Nuñoz", "Esmeralda"},     {"0000010", nullptr, "Florida"},
        };
        // Apostrophes are doubled for SQL, so O'Brien goes in as 'O''Brien'. A missing surname is
        // written as the unquoted literal NULL.
        for (const auto& f : filas)
            base.execute(QStringLiteral("INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO, AGE_CALLE) "
                                        "VALUES ('%1', %2, '%3')")
                             .arg(QLatin1String(f[0]),
                                  f[1] ? QStringLiteral("'%1'").arg(QString::fromUtf8(f[1]).replace("'", "''"))
                                       : QStringLiteral("NULL"),
                                  QString::fromUtf8(f[2])));
        // RecordSource is the bare table name, so the tests can tell when a search has replaced
        // it.
        abrir(contactos, QStringLiteral("Ids/General.mdb"), QStringLiteral("DContactos"));
    }

    // File, password and source are set first; Refresh then opens the recordset with them.
    void abrir(platform::DataControl& datos, const QString& archivo, const QString& tabla)
    {
        datos.setDatabaseName(carpeta() + archivo);
        datos.setPassword(PasswordBases());
        datos.setRecordSource(tabla);
        datos.Refresh();
    }

    // Runs the contacts search with `opcion` checked and `buscado` typed,
    // then Aceptar; returns whether the dialog closed.
    bool buscarContacto(int opcion, const QString& buscado, QString* mostrado = nullptr)
    {
        // Set inside the handler: true when Aceptar closed the dialog.
        bool cerrado = false;
        // mostrado is captured by value because the connection below can fire after the handler
        // ends; the pointer still refers to the test's own variable.
        services.dialogs.onModal(QStringLiteral("FrmLibBuscar"), [&, mostrado](platform::Form& f) {
            elegir(f, opcion);
            auto* caja = texto(f);
            caja->setText(buscado);
            // The box shows the text as it was searched; the dialog is gone
            // once Aceptar succeeds, so follow the box until then.
            if (mostrado) {
                *mostrado = caja->text();
                // The box is the context object, so this connection ends when the dialog's box is
                // destroyed.
                QObject::connect(caja, &QLineEdit::textChanged, caja, [mostrado](const QString& t) { *mostrado = t; });
            }
            // A successful search unloads the dialog.
            pulsar(f, "CmdOK");
            cerrado = !f.IsLoaded();
            // If the dialog is still open, Salir closes it so that BuscarContactos can return.
            if (!cerrado)
                pulsar(f, "CmdSalir");
        });
        // Shows the dialog modally; the handler above runs inside this call.
        BuscarContactos(contactos);
        return cerrado;
    }

    testing_support::FakeServices services;
    db::Database base;
    platform::DataControl contactos;
};

TEST_F(BuscarTest, PositionsOnFirstSurnameAtOrAfterTheTextInTheEngineOrder)
{
    struct Caso {
        const char* tecleado;
        const char* mostrado;
        const char* encontrado;
    };
    // Case and accents compare as the engine's collation does; ñ sorts after
    // n; a text past the last surname leaves the first record of the new
    // order current (the contact without surname sorts first).
    const Caso casos[] = {
        {"gar", "GAR", "García"},   {"GARZ", "GARZ", "garza"},  {"al", "AL", "alonso"},
        {"álv", "ÁLV", "Álvarez"},  {"alv", "ALV", "Álvarez"},  {"nuñ", "NUÑ", "Núñez"},  {"nuño", "NUÑO", "Nuñoz"},
        {"nuz", "NUZ", "Ñandú"},    {"ñ", "Ñ", "Ñandú"},        {"o'b", "O'B", "O'Brien"},
        {"", "", "alonso"},         {"zzz", "ZZZ", "<Null>"},
    };
    // For example, "gar" is shown as GAR and lands on García, which sorts before garza. "nuz"
    // passes every surname starting with N and lands on Ñandú. "zzz" passes every surname.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        // The caller is reset to the unsorted table each time, so every case starts from the same
        // state.
        contactos.setRecordSource(QStringLiteral("DContactos"));
        contactos.Refresh();
        QString mostrado;
        // Option 1 is the surname.
        EXPECT_TRUE(buscarContacto(1, QString::fromUtf8(c.tecleado), &mostrado));
        EXPECT_EQ(mostrado, QString::fromUtf8(c.mostrado));
        // The search replaced the caller's query with one ordered by the chosen option's field.
        EXPECT_EQ(contactos.RecordSource(), QStringLiteral("Select * From DContactos Order by AGE_APELLIDO"));
        EXPECT_EQ(valor(contactos, QStringLiteral("AGE_APELLIDO")), QString::fromUtf8(c.encontrado));
    }
    // No case raised a message box.
    EXPECT_TRUE(services.dialogs.messages().isEmpty());
}

TEST_F(BuscarTest, AnotherOptionResortsTheCallerByItsField)
{
    // Option 3 searches by street. "m" lands on Mitre, the first street at or after M.
    EXPECT_TRUE(buscarContacto(3, QStringLiteral("m")));
    EXPECT_EQ(contactos.RecordSource(), QStringLiteral("Select * From DContactos Order by AGE_CALLE"));
    EXPECT_EQ(valor(contactos, QStringLiteral("AGE_CALLE")), QStringLiteral("Mitre"));

    // The whole list follows the street order, not the surname order.
    QStringList calles;
    // Walking the recordset moves the caller's current record; nothing is checked after the walk.
    db::Recordset& rs = contactos.Recordset();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        calles << valor(contactos, QStringLiteral("AGE_CALLE"));
    EXPECT_EQ(calles, (QStringList{"Alsina", "Belgrano", "Corrientes", "Esmeralda", "Florida", "Lavalle", "Mitre",
                                   "Rivadavia", "Sarmiento", "Tucumán"}));
}

TEST_F(BuscarTest, CancelarEmptiesTheTextAndSalirLeavesTheCallerAlone)
{
    // Moves four records on from the first, so the fifth record is current before the dialog
    // opens.
    contactos.Recordset().Move(4);
    const QString antes = valor(contactos, QStringLiteral("AGE_IDENT"));
    services.dialogs.onModal(QStringLiteral("FrmLibBuscar"), [&](platform::Form& f) {
        texto(f)->setText(QStringLiteral("gar"));
        // Cancelar only clears the box; the dialog stays visible.
        pulsar(f, "CmdCancel");
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(texto(f)->text(), QString());
        elegir(f, 2);
        texto(f)->setText(QStringLiteral("x"));
        // Salir closes without searching, even with text typed and another option checked.
        pulsar(f, "CmdSalir");
        EXPECT_FALSE(f.IsLoaded());
    });
    BuscarContactos(contactos);
    // The caller keeps its unsorted query and its current record.
    EXPECT_EQ(contactos.RecordSource(), QStringLiteral("DContactos"));
    EXPECT_EQ(valor(contactos, QStringLiteral("AGE_IDENT")), antes);
}

TEST_F(BuscarTest, RefusedFieldShowsTheErrorKeepsTheDialogAndTheCallersList)
{
    // Built by hand so that the checked first option points at a field the table does not have.
    FrmLibBuscarForm dialogo;
    dialogo.LK_DtCtrl = &contactos;
    dialogo.LK_Caption = QStringLiteral("Prueba");
    dialogo.LK_Tabla = QStringLiteral("DContactos");
    // The second argument checks the option. LK_Fields below is matched to the options in the same
    // order.
    dialogo.AgregarOpcBoton(QStringLiteral("Inexistente"), true);
    dialogo.AgregarOpcBoton(QStringLiteral("Apellido"), false);
    dialogo.LK_Fields << QStringLiteral("AGE_NOEXISTE") << QStringLiteral("AGE_APELLIDO");
    // One OK answer, for the single error box.
    services.dialogs.answer(platform::vbOK);
    services.dialogs.onModal(QStringLiteral("FrmLibBuscar"), [&](platform::Form& f) {
        texto(f)->setText(QStringLiteral("gar"));
        // The refused search shows the box and leaves the dialog open.
        pulsar(f, "CmdOK");
        EXPECT_TRUE(f.Visible());
        // Another choice on the same dialog then works.
        elegir(f, 2);
        // Option 2 searches AGE_APELLIDO with the same "gar", which succeeds and closes the
        // dialog.
        pulsar(f, "CmdOK");
        EXPECT_FALSE(f.IsLoaded());
    });
    // Shown directly rather than through a set-up procedure.
    dialogo.Show(platform::vbModal);

    ASSERT_EQ(services.dialogs.messages().size(), 1);
    const auto& caja = services.dialogs.messages().first();
    EXPECT_EQ(caja.title, QStringLiteral("Error de búsqueda"));
    EXPECT_EQ(caja.text, QStringLiteral("ERROR: No es posible hacer la busqueda en este contexto....\r\n"
                                        "No es posible hacer la búsqueda por este campo."));
    EXPECT_EQ(caja.style, 64);
    // García shows that the second search did move the caller.
    EXPECT_EQ(valor(contactos, QStringLiteral("AGE_APELLIDO")), QStringLiteral("García"));
}

TEST_F(BuscarTest, RefusedFieldLeavesTheCallerWithItsPreviousQuery)
{
    FrmLibBuscarForm dialogo;
    dialogo.LK_DtCtrl = &contactos;
    dialogo.LK_Tabla = QStringLiteral("DContactos");
    dialogo.AgregarOpcBoton(QStringLiteral("Inexistente"), true);
    dialogo.LK_Fields << QStringLiteral("AGE_NOEXISTE");
    services.dialogs.answer(platform::vbOK);
    services.dialogs.onModal(QStringLiteral("FrmLibBuscar"), [&](platform::Form& f) {
        // OK is refused, and Salir then closes the dialog.
        pulsar(f, "CmdOK");
        pulsar(f, "CmdSalir");
    });
    dialogo.Show(platform::vbModal);
    // The failed search left the query unchanged, with all ten records still in it.
    EXPECT_EQ(contactos.RecordSource(), QStringLiteral("DContactos"));
    EXPECT_EQ(contactos.Recordset().RecordCount(), 10);
}

TEST_F(BuscarTest, CatalogueAndAdministrationSearchTheirOwnTables)
{
    // The main database, which holds DMaterial and DAdmin, is opened directly to insert rows.
    db::Database principal = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
    ASSERT_TRUE(principal.isSet());
    for (const char* titulo : {"Rayuela", "El Aleph", "Ficciones"})
        principal.execute(QStringLiteral("INSERT INTO DMaterial (DMAT_TITULO) VALUES ('%1')").arg(QLatin1String(titulo)));
    for (const char* empresa : {"Edesur", "Aysa", "Metrogas"})
        principal.execute(QStringLiteral("INSERT INTO DAdmin (DADM_EMPRESA) VALUES ('%1')").arg(QLatin1String(empresa)));
    platform::DataControl materiales, administracion;
    abrir(materiales, QStringLiteral("Dbase/DBTalven15.mdb"), QStringLiteral("DMaterial"));
    abrir(administracion, QStringLiteral("Dbase/DBTalven15.mdb"), QStringLiteral("DAdmin"));

    // Each dialog starts on its own checked option; only the text is typed.
    auto teclear = [&](const QString& t) {
        // t is captured by value because the handler runs later, inside the set-up call.
        services.dialogs.onModal(QStringLiteral("FrmLibBuscar"), [t](platform::Form& f) {
            texto(f)->setText(t);
            pulsar(f, "CmdOK");
        });
    };
    // "f" lands on Ficciones: El Aleph sorts before F and Rayuela after it.
    teclear(QStringLiteral("f"));
    BuscarMateriales(materiales);
    EXPECT_EQ(materiales.RecordSource(), QStringLiteral("Select * From DMaterial Order by DMAT_TITULO"));
    EXPECT_EQ(valor(materiales, QStringLiteral("DMAT_TITULO")), QStringLiteral("Ficciones"));

    // "e" passes Aysa and lands on Edesur.
    teclear(QStringLiteral("e"));
    BuscarAdministracion(administracion);
    EXPECT_EQ(administracion.RecordSource(), QStringLiteral("Select * From DAdmin Order by DADM_EMPRESA"));
    EXPECT_EQ(valor(administracion, QStringLiteral("DADM_EMPRESA")), QStringLiteral("Edesur"));
}

} // namespace
