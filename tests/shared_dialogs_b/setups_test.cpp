// The browse and search set-ups: what each one hands its dialog (captions,
// fields, titles, options, mode members, the database the browser binds to)
// and how the search dialog is laid out for them.
#include "platform/forms/controls.h"
#include "platform/twips.h"
#include "platform/widgets/data_control.h"
#include "shared/FrmLibBuscar.h"
#include "shared/FrmLibGlobal.h"
#include "shared/ModParm.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

// The contacts form as far as the set-ups see it: its category label.
class ContactosPrueba : public platform::Form {
public:
    // Carries the contacts form's name. While it is loaded, the set-ups take their category from
    // its label instead of GL_Categoria, as the category test checks.
    ContactosPrueba() : Form(QStringLiteral("FrmAdmCnt")) {}
    // Must be set before Load, because createControls copies it into the label.
    QString categoria;

protected:
    void createControls(QWidget* w) override
    {
        // The label gets its text only here, at load time, under the name LblAplica.
        auto* etiqueta = new QLabel(categoria, w);
        etiqueta->setObjectName(QStringLiteral("LblAplica"));
    }
};

// Controls are placed in pixels, while the checks compare twips.
int twipsDe(int pixeles) { return platform::toTwips(pixeles); }

class SetupsTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // GENERAL is the category that appears in the captions when no contacts form is loaded.
        GL_Categoria = QStringLiteral("GENERAL");
    }

    testing_support::FakeServices services;
    // Handed to every set-up; these tests never open it.
    platform::DataControl datos;
};

// ---------------------------------------------------------------- search

struct Busqueda {
    QString caption;
    // Form height in twips.
    int alto;
    QString titulos; // option captions, "|" between them
    QString campos;  // fields, "," between them
    // Index of the checked option, counted from 1.
    int marcada;
};

// Valid only on the search dialog, because it casts the form to FrmLibBuscarForm.
Busqueda leerBusqueda(platform::Form& f)
{
    auto& dialogo = static_cast<FrmLibBuscarForm&>(f);
    Busqueda b;
    b.caption = f.Caption();
    b.alto = f.Height();
    QStringList titulos;
    // Highest index of the option array. The loop starts at 1 to skip the unused option 0.
    const int n = platform::arrayUBound(f, QStringLiteral("OpcBusca"));
    for (int i = 1; i <= n; ++i)
        titulos << platform::control<QRadioButton>(f, QStringLiteral("OpcBusca"), i)->text();
    b.titulos = titulos.join('|');
    b.campos = dialogo.LK_Fields.join(',');
    b.marcada = dialogo.OpcionElegida();
    return b;
}

TEST_F(SetupsTest, EachSearchSetupFillsItsDialog)
{
    struct Caso {
        std::function<void(platform::DataControl&)> procedimiento;
        Busqueda esperada;
    };
    // Heights are 1965 plus 360 per option: six options give 4125 and three give 3045. The
    // materials search starts on option 3, the title.
    const Caso casos[] = {
        {BuscarContactos,
         {"Buscar Contactos de GENERAL", 4125,
          "Apellido/Razon Social|Nombre/Rubro/CUIT|Calle|Telefono|Celular|e-mail",
          "AGE_APELLIDO,AGE_NOMBRE,AGE_CALLE,AGE_TELEF_PART,AGE_CELU_PART,AGE_EMAIL_PART", 1}},
        {BuscarAdministracion,
         {"Buscar Movimientos de Administracion", 3045, "Empresa-Concepto|Forma de Pago/Cobro|Nro.de Documento",
          "DADM_EMPRESA,DADM_FOPA,DADM_DOCUM", 1}},
        {BuscarMateriales,
         {"Buscar Material en Catalogo", 4125,
          "Tipo de Material|Codigo de Material|Titulo|Autor/Director/Interprete|Editor|Genero",
          "DMAT_TIPMAT,DMAT_CODMAT,DMAT_TITULO,DMAT_AUTOR,DMAT_EDITOR,DMAT_GENERO", 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperada.caption.toStdString());
        Busqueda vista;
        // The handler copies what it sees; Salir then closes the dialog so the procedure returns.
        services.dialogs.onModal(QStringLiteral("FrmLibBuscar"), [&](platform::Form& f) {
            vista = leerBusqueda(f);
            platform::control<QPushButton>(f, QStringLiteral("CmdSalir"))->click();
        });
        c.procedimiento(datos);
        EXPECT_EQ(vista.caption, c.esperada.caption);
        EXPECT_EQ(vista.alto, c.esperada.alto);
        EXPECT_EQ(vista.titulos, c.esperada.titulos);
        EXPECT_EQ(vista.campos, c.esperada.campos);
        EXPECT_EQ(vista.marcada, c.esperada.marcada);
    }
    // One modal dialog was shown per set-up.
    EXPECT_EQ(services.dialogs.modalForms().size(), 3);
}

TEST_F(SetupsTest, ContactsCaptionsFollowTheContactsFormsCategoryLabel)
{
    ContactosPrueba contactos;
    contactos.categoria = QStringLiteral("AMIGOS");
    // Load creates the label with AMIGOS, which then replaces GENERAL in both the search and the
    // browser captions.
    contactos.Load();
    QString caption;
    services.dialogs.onModal(QStringLiteral("FrmLibBuscar"), [&](platform::Form& f) {
        caption = f.Caption();
        // Unloading ends the modal show directly, without a button.
        f.Unload();
    });
    BuscarContactos(datos);
    EXPECT_EQ(caption, QStringLiteral("Buscar Contactos de AMIGOS"));

    services.dialogs.onModal(QStringLiteral("FrmLibGlobal"), [&](platform::Form& f) {
        caption = static_cast<FrmLibGlobal&>(f).LK_Caption;
        f.Unload();
    });
    // Mode 0 with 0 as the fourth argument, and no box passed.
    VerGlobalContactos(datos, QStringLiteral("DContactos"), 0, 0);
    EXPECT_EQ(caption, QStringLiteral("Contactos Para AMIGOS"));
    // The test form is unloaded by hand.
    contactos.Unload();
}

TEST_F(SetupsTest, SearchDialogGrowsOneLinePerOptionAndNeverOffersThePlaceholder)
{
    FrmLibBuscarForm dialogo;
    dialogo.LK_Caption = QStringLiteral("Buscar algo");
    // Loaded but never shown, so options can be added and measured one at a time.
    dialogo.Load();
    auto* frame = platform::control<QGroupBox>(dialogo, QStringLiteral("Frame1"));
    auto* label = platform::control<QLabel>(dialogo, QStringLiteral("Label1"));
    auto* caja = platform::control<QLineEdit>(dialogo, QStringLiteral("TxtBusca"));
    // Option 0 exists on the form only as a placeholder.
    auto* cero = platform::control<QRadioButton>(dialogo, QStringLiteral("OpcBusca"), 0);
    EXPECT_EQ(dialogo.Caption(), QStringLiteral("Buscar algo"));
    EXPECT_EQ(cero->text(), QStringLiteral("Botón 0 (no se usa)"));
    // The box takes at most 40 characters.
    EXPECT_EQ(caja->maxLength(), 40);

    // n = 0 measures the dialog before any option. Each option adds 360 twips and pushes the
    // frame, label and box down. For n = 3 the height is 3045, the frame 1815, the label at 2400,
    // the box at 2640 and option 3 at 1200.
    for (int n = 0; n <= 6; ++n) {
        SCOPED_TRACE(n);
        if (n > 0)
            dialogo.AgregarOpcBoton(QStringLiteral("Opción %1").arg(n), n == 2);
        EXPECT_EQ(dialogo.Height(), 1965 + 360 * n);
        EXPECT_EQ(twipsDe(frame->height()), 735 + 360 * n);
        EXPECT_EQ(twipsDe(label->y()), 1320 + 360 * n);
        EXPECT_EQ(twipsDe(caja->y()), 1560 + 360 * n);
        if (n > 0) {
            auto* opcion = platform::control<QRadioButton>(dialogo, QStringLiteral("OpcBusca"), n);
            EXPECT_EQ(twipsDe(opcion->y()), 120 + 360 * n);
            // New options line up with the placeholder.
            EXPECT_EQ(opcion->x(), cero->x());
            EXPECT_FALSE(opcion->isHidden());
        }
    }
    // By the end the placeholder is hidden.
    EXPECT_TRUE(cero->isHidden());
    EXPECT_EQ(dialogo.OpcionElegida(), 2);
    // Checking a later option unchecks the earlier one; the buttons stay put.
    dialogo.AgregarOpcBoton(QStringLiteral("Opción 7"), true);
    EXPECT_EQ(dialogo.OpcionElegida(), 7);
    // Salir stays at 1080 twips whatever the number of options.
    EXPECT_EQ(twipsDe(platform::control<QPushButton>(dialogo, QStringLiteral("CmdSalir"))->y()), 1080);
    dialogo.Unload();
}

// ---------------------------------------------------------------- browser

struct Vista {
    QString caption;
    int modo = -1;
    // Whether LK_DtCtrl points at the test's data control.
    bool filtra = false;
    // Whether LK_Objeto points at the test's box.
    bool objeto = false;
    QString tabla;
    QString campos;
    QString titulos;
    // Defaults of -1 set a field left unread apart from one read as 0.
    int bloqueadas = -1;
    int clave = -1;
    // GL_RutaBase as seen inside the handler. It is compared after cleanPath and lower-casing, so
    // separators and letter case do not count.
    QString ruta;
};

TEST_F(SetupsTest, EachBrowserSetupFillsTheBrowsersMembers)
{
    // The full contacts field list, handed over in every contacts mode except 2.
    const QString contactos =
        "AGE_IDENT,AGE_APELLIDO,AGE_NOMBRE,AGE_CALLE,AGE_ALTURA,AGE_PISO,AGE_DPTO,AGE_LOCALI,AGE_PROV,"
        "AGE_TELEF_PART,AGE_TELEF0_PART,AGE_CELU_PART,AGE_EMAIL_PART,AGE_CHKMAIL,AGE_WWW_PART,AGE_EMPRESA,"
        "AGE_CALLE_EMPR,AGE_ALTURA_EMPR,AGE_PISO_EMPR,AGE_DPTO_EMPR,AGE_LOCALI_EMPR,AGE_PROV_EMPR,"
        "AGE_TELEF_EMPR,AGE_TELEF0_EMPR,AGE_FAX_EMPR,AGE_EMAIL_EMPR,AGE_WWW_EMPR,AGE_CUMPLE,AGE_IDAPLICA,"
        "AGE_VINCULO";
    // The personal and the work address carry the same titles.
    const QString titContactos =
        "Id.|Apellido/Razon Social|Nombre/Rubro/CUIT|Calle|Altura|Piso|Depto.|Localidad|Provincia|"
        "Telefono #1|Telefono #2|Celular|E-mail|M.Mail|WWW|Empresa/Contacto|Calle|Altura|Piso|Depto.|"
        "Localidad|Provincia|Telefono #1|Telefono #2|FAX|E-mail|WWW|Fec.Nac.|GrupoID|Vinculo";
    // In mode 2, contacts hand over this shorter list, which ends with AGE_SELIMP.
    const QString selContactos =
        "AGE_APELLIDO,AGE_NOMBRE,AGE_CALLE,AGE_ALTURA,AGE_EMAIL_PART,AGE_CHKMAIL,AGE_SELIMP";
    const QString titSelContactos = "Apellido/Denominacion|Nombres/Rubro|Calle|Altura|E-mail|Sel.Mail|Sel.Impr.";
    const QString admin = "DADM_FECVTO,DADM_EMPRESA,DADM_TIPOMOV,DADM_TIPO,DADM_TIPDOC,DADM_DOCUM,DADM_FECDOC,"
                          "DADM_IMPAPAG,DADM_IMPPAGADO,DADM_FECPAG,DADM_FOPA,DADM_CHEQUE,DADM_BANCO,DADM_MARCA,"
                          "DADM_IDAPLICA,DADM_VINCULO";
    const QString titAdmin = "Fec.Vto.|Empresa|T.Mov.|Fij/Var|T.Doc.|Documento|Fec.Doc.|Importe|Imp.Cancel.|"
                             "Fec.Pago|F.Pago|Cheque|Banco|Marca|GrupoID|Vinculo";
    const QString mat = "DMAT_CODMAT,DMAT_TITULO,DMAT_AUTOR,DMAT_EDITOR,DMAT_GENERO,DMAT_DURACION,DMAT_FECEDI,"
                        "DMAT_INTRO,DMAT_CANTIDAD,DMAT_IDAPLICA,DMAT_VINCULO";
    const QString titMat = "Cod.Material|Titulo|Autor/Director/Interprete|Editor|Genero|Duracion/Tamaño|"
                           "Fec.Edicion.|Contenido|Cantidad|GrupoID|Vinculo";
    const QString selMat = "DMAT_CODMAT,DMAT_TITULO,DMAT_AUTOR,DMAT_EDITOR,DMAT_GENERO,DMAT_SELIMP";
    const QString titSelMat = "Cod.Material|Titulo|Autor/Director/Interprete|Editor|Genero|Sel.Impre.";
    // Paths are relative to the program folder: the category file for contacts, the main file for
    // administration and materials.
    const QString categoria = "Ids/General.mdb";
    const QString principal = "Dbase/DBTalven15.mdb";

    using Procedimiento = void (*)(platform::DataControl&, const QString&, qint16, qint16, QLineEdit*);
    struct Caso {
        Procedimiento procedimiento;
        const char* tabla;
        int modo;
        bool conCaja;
        Vista esperada;
    };
    // In mode 1 the data control is not handed over, and the box is handed over only when passed.
    // Administration does not get the data control in mode 2 either. In mode 2, contacts and
    // materials use their selection lists with 4 locked columns. The key column is 0 throughout.
    const Caso casos[] = {
        {VerGlobalContactos, "DContactos", 0, false,
         {"Contactos Para GENERAL", 0, true, false, "DContactos", contactos, titContactos, 0, 0, categoria}},
        {VerGlobalContactos, "DContactos", 1, true,
         {"Contactos Para GENERAL", 1, false, true, "DContactos", contactos, titContactos, 0, 0, categoria}},
        {VerGlobalContactos, "DContactos", 1, false,
         {"Contactos Para GENERAL", 1, false, false, "DContactos", contactos, titContactos, 0, 0, categoria}},
        {VerGlobalContactos, "DContactos", 2, false,
         {"Seleccion de CONTACTOS para Mails e Impresion", 2, true, false, "DContactos", selContactos,
          titSelContactos, 4, 0, categoria}},
        {VerGlobalAdministracion, "DAdmin", 0, false,
         {"Administracion ", 0, true, false, "DAdmin", admin, titAdmin, 0, 0, principal}},
        {VerGlobalAdministracion, "DAdmin", 2, false,
         {"Administracion ", 2, false, false, "DAdmin", admin, titAdmin, 0, 0, principal}},
        {VerGlobalMateriales, "DMaterial", 0, false,
         {"Catalogo de Materiales ", 0, true, false, "DMaterial", mat, titMat, 0, 0, principal}},
        {VerGlobalMateriales, "DMaterial", 2, false,
         {"Catalogo de Materiales ", 2, true, false, "DMaterial", selMat, titSelMat, 4, 0, principal}},
    };
    // One box serves all cases; only cases with conCaja pass it.
    QLineEdit caja;
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 modo %2").arg(QLatin1String(c.tabla)).arg(c.modo).toStdString());
        Vista v;
        services.dialogs.onModal(QStringLiteral("FrmLibGlobal"), [&](platform::Form& f) {
            auto& b = static_cast<FrmLibGlobal&>(f);
            // Filled in the order of Vista's fields.
            v = {b.LK_Caption, b.LK_Modo, b.LK_DtCtrl == &datos, b.LK_Objeto == &caja, b.LK_Tabla,
                 b.LK_SelFields, b.LK_TitCols.join('|'), b.LK_LocCols, b.LK_ColClave, GL_RutaBase};
            // LK_YesNo is false in every case.
            EXPECT_FALSE(b.LK_YesNo);
            // Unloading ends the modal show so the procedure returns.
            f.Unload();
        });
        c.procedimiento(datos, QLatin1String(c.tabla), c.modo, 0, c.conCaja ? &caja : nullptr);
        const Vista& e = c.esperada;
        EXPECT_EQ(v.caption, e.caption);
        EXPECT_EQ(v.modo, e.modo);
        EXPECT_EQ(v.filtra, e.filtra);
        EXPECT_EQ(v.objeto, e.objeto);
        EXPECT_EQ(v.tabla, e.tabla);
        EXPECT_EQ(v.campos, e.campos);
        EXPECT_EQ(v.titulos, e.titulos);
        EXPECT_EQ(v.bloqueadas, e.bloqueadas);
        EXPECT_EQ(v.clave, e.clave);
        // The browser binds to the file the opener recorded last.
        EXPECT_EQ(QDir::cleanPath(v.ruta).toLower(), QDir::cleanPath(carpeta() + e.ruta).toLower());
    }
    // The set-ups leave their database open for the module that asked.
    EXPECT_TRUE(GL_DBCategoria.isOpen());
    EXPECT_TRUE(GL_DBPrincipal.isOpen());
}

} // namespace

namespace {

// Leaves a picture of the contacts search dialog for a person to look at.
TEST_F(SetupsTest, ContactsSearchDialogRenders)
{
    QImage imagen;
    services.dialogs.onModal(QStringLiteral("FrmLibBuscar"), [&](platform::Form& f) {
        // Option 3 is the street, and the text carries an accented letter for the picture.
        platform::control<QRadioButton>(f, QStringLiteral("OpcBusca"), 3)->setChecked(true);
        platform::control<QLineEdit>(f, QStringLiteral("TxtBusca"))->setText(QStringLiteral("SAN MARTÍN"));
        // Grabbed while the dialog is shown modally.
        imagen = f.window()->grab().toImage();
        f.Unload();
    });
    BuscarContactos(datos);
    ASSERT_FALSE(imagen.isNull());
    // 4125 is the contacts dialog's height in twips, with its six options.
    EXPECT_EQ(imagen.height(), platform::tw(4125));
    // Saved under a fixed name in the temp folder, so each run replaces the previous picture.
    imagen.save(QDir::temp().filePath(QStringLiteral("talven_buscar_contactos.png")));
}

} // namespace
