// One category, one file. A file left by an earlier version whose name
// ends in a blank ("AMIGOS DEL CLUB DE TENIS .mdb"), and its name in other
// letter case, are the category every link takes them for: a new category
// of that name is never made beside it, neither by the category window's
// copy nor by the start-up dialog's new, empty category. A folder that
// already holds two such files is told where a category is chosen, naming
// both and the one that opens; so is a file whose name is longer than a
// record keeps of its category, which is not taken.
#include "desktop_fixture.h"

#include "contacts/FrmCntId.h"
#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/module_form.h"
#include "platform/db/database.h"
#include "platform/widgets/filelists.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/x_input.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kViejo = QStringLiteral("AMIGOS DEL CLUB DE TENIS ");
const QString kNuevo = QStringLiteral("AMIGOS DEL CLUB DE TENIS");
const QString kTituloCrear = QStringLiteral(" | Error al Crear una Nueva Categoría.....");
const QString kMisma = QStringLiteral("> es esa misma Categoría: los nombres que solo difieren en mayúsculas o en "
                                     "blancos al final son una sola Categoría.");

class ArchivosDeUnaCategoria : public DesktopFixture {
protected:
    QStringList archivos() const { return QDir(carpeta() + QStringLiteral("Ids")).entryList(QDir::Files, QDir::Name); }
    QString ruta(const QString& categoria) const { return carpeta() + QStringLiteral("Ids/") + categoria + QStringLiteral(".mdb"); }
    // A copy of General's file under this category's name, holding one
    // contact of this surname.
    void categoriaCon(const QString& categoria, const QString& apellido)
    {
        ASSERT_TRUE(QFile::copy(ruta(QStringLiteral("General")), ruta(categoria)));
        db::Database base = db::Database::open(ruta(categoria), PasswordBases());
        ASSERT_TRUE(base.isSet());
        base.execute(QStringLiteral("DELETE FROM DContactos"));
        base.execute(QStringLiteral("INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO, AGE_NOMBRE) VALUES ('ID00001', '%1', 'Ana')")
                         .arg(apellido));
    }
    static QString apellido(platform::Form& f) { return ctl<QLabel>(f, QStringLiteral("LblApellido"))->text(); }
    static bool eligiendo()
    {
        QWidget* login = FrmSysLogin().windowIfLoaded();
        return login && login->isVisible() && tieneElTeclado(login);
    }
    // The notice of a folder holding both files, the one opened named last.
    static QString repetida(const QString& abierta)
    {
        return QStringLiteral("ATENCION: La Categoría AMIGOS DEL CLUB DE TENIS tiene dos archivos, cuyos nombres solo "
                              "difieren en mayúsculas o en blancos al final:\n<AMIGOS DEL CLUB DE TENIS .mdb>\n"
                              "<AMIGOS DEL CLUB DE TENIS.mdb>\nLos vínculos los toman por una sola Categoría: cada "
                              "Contacto muestra también los registros vinculados al Contacto del mismo Id. del otro "
                              "archivo.\nSe abre <")
            + abierta + QStringLiteral(".mdb>. Conserve un solo archivo por Categoría. | Categoría Repetida.....");
    }
};

} // namespace

TEST_F(ArchivosDeUnaCategoria, TheCategoryCopyAsksAboutTheFileThereAndMakesNoSecond)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    const QString deGeneral = apellido(f);
    FrmCntIdForm& d = FrmCntId();
    // The blank at the end, and letter case besides.
    for (const QString existente : {kViejo, QStringLiteral("Amigos del club de tenis ")}) {
        SCOPED_TRACE(existente.toStdString());
        categoriaCon(existente, QStringLiteral("SOSA"));
        const QStringList antes = archivos();
        const qsizetype vistas = cajas().size();
        const bool vista = enVentana(d, [] { teclas(QStringLiteral("{F11}")); }, [&] {
            elegirCategoria(d, QStringLiteral("General.mdb"));
            // No: nothing is written over.
            responder({QStringLiteral("{Escape}")});
            copiarCategoriaComo(d, QStringLiteral("Amigos del club de tenis"));
            calma();
            EXPECT_EQ(ctl<QLabel>(d, QStringLiteral("LblOperacion"))->text().toStdString(),
                      "No se completo la Copia de AMIGOS DEL CLUB DE TENIS como Nueva Categoría.");
            x_input::close(d.windowIfLoaded()->winId());
            EXPECT_TRUE(esperar([&] { return !d.IsLoaded(); }));
        });
        ASSERT_TRUE(vista) << "the category window never came up";
        EXPECT_EQ(cajas().mid(vistas).join(QLatin1Char('\n')).toStdString(),
                  (QStringLiteral("ATENCION: La Categoria Ingresada Ya Existe, desea Sobreescribirla?...\n<") + existente
                   + QStringLiteral(".mdb") + kMisma + kTituloCrear)
                      .toStdString());
        EXPECT_EQ(archivos().join(" | ").toStdString(), antes.join(" | ").toStdString())
            << "a second file of the category was made";
        EXPECT_TRUE(esperar([&] { return esLaActiva(f); }));
        EXPECT_EQ(apellido(f), deGeneral);
        ASSERT_TRUE(QFile::remove(ruta(existente)));
    }
}

// Trabajo, proposed at the start, does not open: the start-up dialog offers
// a new, empty category, and the name of one the folder holds under a file
// named with a blank at its end and in other letter case is refused.
TEST_F(ArchivosDeUnaCategoria, TheStartUpDialogRefusesANewCategoryTheFolderHolds)
{
    elegirInicio(QStringLiteral("Contactos"));
    proponerCategoria(QStringLiteral("TRABAJO"));
    {
        QFile trabajo(ruta(QStringLiteral("Trabajo")));
        ASSERT_TRUE(trabajo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        trabajo.write("esto no es una base de datos, solo texto en su lugar");
    }
    categoriaCon(QStringLiteral("Amigos del club de tenis "), QStringLiteral("SOSA"));
    const QStringList antes = archivos();
    FrmSysLogin().Show();
    ASSERT_TRUE(esperar(eligiendo, 10000));
    // Trabajo's error, Yes to a new category, then the refusal's OK.
    responder({QStringLiteral("{Return}"), QStringLiteral("{Return}"), QStringLiteral("{Return}")});
    escribirAlPreguntar([] { teclas(QStringLiteral("{Return}")); }, QStringLiteral("amigos del club de tenis"));
    EXPECT_TRUE(esperar([&] { return eligiendo() && cajas().size() >= 3; }, 10000))
        << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    EXPECT_EQ(cajas().size(), 3) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cajas().last().toStdString(),
              (QStringLiteral("ERROR: Ya existe la Categoría AMIGOS DEL CLUB DE TENIS, \ningrese otro nombre para la "
                              "Nueva Categoría.\n<Amigos del club de tenis .mdb")
               + kMisma + kTituloCrear)
                  .toStdString());
    EXPECT_EQ(archivos().join(" | ").toStdString(), antes.join(" | ").toStdString())
        << "a second file of the category was made";
    EXPECT_EQ(ctl<QLineEdit>(FrmSysLogin(), QStringLiteral("TxtIdIni"))->text().toStdString(), "TRABAJO");
    EXPECT_FALSE(FormularioRegistrado()) << "a module opened";
}

// Both files there, each with its own first contact: the start-up dialog
// and the category window's activation tell the person, and each name
// opens the file named so.
TEST_F(ArchivosDeUnaCategoria, AFolderHoldingBothIsToldWhereACategoryIsChosen)
{
    categoriaCon(kViejo, QStringLiteral("SOSA"));
    categoriaCon(kNuevo, QStringLiteral("PEREZ"));
    proponerCategoria(kNuevo);
    responder({QStringLiteral("{Return}")});
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    EXPECT_EQ(cajas().filter(QStringLiteral("Categoría Repetida")).join(QLatin1Char('\n')).toStdString(),
              repetida(kNuevo).toStdString());
    EXPECT_EQ(apellido(f).toStdString(), "PEREZ");

    FrmCntIdForm& d = FrmCntId();
    const qsizetype vistas = cajas().size();
    const bool vista = enVentana(d, [] { teclas(QStringLiteral("{F11}")); }, [&] {
        elegirCategoria(d, kViejo + QStringLiteral(".mdb"));
        calma();
        EXPECT_EQ(ctl<QLabel>(d, QStringLiteral("LblOperacion"))->text().toStdString(),
                  "ATENCION: Es la misma Categoría que <AMIGOS DEL CLUB DE TENIS.mdb>");
        elegirCategoria(d, QStringLiteral("General.mdb"));
        calma();
        EXPECT_EQ(ctl<QLabel>(d, QStringLiteral("LblOperacion"))->text().toStdString(), "");
        elegirCategoria(d, kViejo + QStringLiteral(".mdb"));
        responder({QStringLiteral("{Return}")});
        clic(ctl(d, QStringLiteral("CmdActivar")));
        EXPECT_TRUE(esperar([&] { return !d.IsLoaded(); }));
    });
    ASSERT_TRUE(vista) << "the category window never came up";
    EXPECT_TRUE(esperar([&] { return esLaActiva(f); }));
    EXPECT_EQ(cajas().mid(vistas).join(QLatin1Char('\n')).toStdString(), repetida(kViejo).toStdString());
    EXPECT_EQ(GL_Categoria.toStdString(), kViejo.toStdString());
    EXPECT_EQ(apellido(f).toStdString(), "SOSA");
}

// A file named longer than a record keeps of its category (copied in by
// hand), proposed at the start: Enter tells it in one box and the start-up
// dialog stays, with the keyboard and the name selected, so that another
// category typed over it opens.
TEST_F(ArchivosDeUnaCategoria, ANameLongerThanARecordKeepsIsToldAtTheStartAndAnotherOpens)
{
    const QString larga = QStringLiteral("Amigos del club de tenis y padel");
    categoriaCon(larga, QStringLiteral("SOSA"));
    proponerCategoria(larga.toUpper());
    elegirInicio(QStringLiteral("Contactos"));
    FrmSysLogin().Show();
    ASSERT_TRUE(esperar(eligiendo, 10000));
    responder({QStringLiteral("{Return}")});
    teclas(QStringLiteral("{Return}"));
    EXPECT_TRUE(esperar([&] { return cajas().size() == 1 && eligiendo(); }, 10000))
        << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    EXPECT_EQ(cajas().join(QLatin1Char('\n')).toStdString(),
              "ERROR: El nombre de la Categoría AMIGOS DEL CLUB DE TENIS Y PADEL (<Amigos del club de tenis y "
              "padel.mdb>) tiene 32 caracteres.\nCada registro guarda su Categoría en 25 caracteres como máximo: con "
              "esta Categoría no se podría grabar ningún registro.\nCambie el nombre del archivo por uno de 25 "
              "caracteres o menos, o cópiela con un nombre más corto (Copiar Categ. en Seleccionar/Organizar "
              "Categorias). | Error al Obtener una Categoría....");
    EXPECT_FALSE(FormularioRegistrado()) << "a module opened";
    auto* nombre = ctl<QLineEdit>(FrmSysLogin(), QStringLiteral("TxtIdIni"));
    EXPECT_EQ(nombre->selectedText().toStdString(), larga.toUpper().toStdString());

    teclas(QStringLiteral("GENERAL{Return}"));
    EXPECT_TRUE(esperar([] { return MDITalven().LK_Form() != nullptr && FormularioRegistrado() == MDITalven().LK_Form(); }))
        << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(GL_Categoria.toStdString(), "GENERAL");
    EXPECT_EQ(cajas().size(), 1);
}
