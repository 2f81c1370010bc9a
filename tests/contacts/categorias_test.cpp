// The category dialog over real category files: choosing and activating,
// closing without activating, creating a copy with and without its
// contacts, the names refused, a copy that fails, and deleting.
#include "contacts_fixture.h"

#include "contacts/FrmCntId.h"
#include "contacts/ModCategorias.h"
#include "frame/ModForms.h"
#include "platform/db/database.h"
#include "platform/forms/controls.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/filelists.h"
#include "shared/globales.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

const QList<Contacto> kGeneral = {{"ID00001", "GARCIA", "Ana"}, {"ID00002", "LOPEZ", "Luis"}};
const QList<Contacto> kAmigos = {{"ID00001", "SOSA", "Eva"}, {"ID00002", "ACOSTA", "Raul"}, {"ID00003", "PAZ", "Ines"}};

class Categorias : public ContactsTest {
protected:
    // A category made as the program makes one: a copy of General's file,
    // taken before General gets its contacts.
    void crear(const QString& nombre, const QList<Contacto>& contactos = {})
    {
        ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/" + nombre + ".mdb"));
        if (!contactos.isEmpty())
            guardar(contactos, nombre);
    }

    QStringList archivos() const
    {
        return QDir(carpeta() + "Ids").entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    int contactosDe(const QString& nombre)
    {
        db::Database base = categoria(nombre);
        return base.isSet() ? base.openRecordset("DContactos").RecordCount() : -1;
    }

    // Opens the dialog from the contacts form and runs the script in it.
    void enDialogo(std::function<void(FrmCntIdForm&)> script)
    {
        fakes.dialogs.onModal("FrmCntId", [script](platform::Form& f) {
            auto& d = static_cast<FrmCntIdForm&>(f);
            script(d);
            if (d.IsLoaded())
                d.Unload();
        });
        pulsar("TBar", 13);
    }

    static void elegir(FrmCntIdForm& d, const QString& archivo)
    {
        auto* lista = platform::control<platform::FileList>(d, "File1");
        ASSERT_NE(lista, nullptr);
        lista->setFileName(archivo);
        ASSERT_EQ(lista->FileName(), archivo);
    }

    template <class T>
    static T* de(FrmCntIdForm& d, const char* nombre)
    {
        return platform::control<T>(d, QString::fromLatin1(nombre));
    }

    static QString operacion(FrmCntIdForm& d) { return de<QLabel>(d, "LblOperacion")->text(); }
};

TEST_F(Categorias, SelectingMakesTheCategoryCurrentAndActivatingShowsItInTheContactsForm)
{
    crear("Amigos", kAmigos);
    guardar(kGeneral);
    abrir();
    enDialogo([&](FrmCntIdForm& d) {
        EXPECT_EQ(d.Caption(), "Seleccionar/Organizar Categorias");
        EXPECT_EQ(de<QLabel>(d, "LblAplica")->text(), "GENERAL");
        EXPECT_FALSE(de<QPushButton>(d, "CmdActivar")->isEnabled());
        EXPECT_FALSE(de<platform::DBGrid>(d, "DBGrid0")->isVisibleTo(d.window()));
        auto* lista = de<platform::FileList>(d, "File1");
        EXPECT_EQ(lista->ListCount(), 2);

        elegir(d, "Amigos.mdb");
        EXPECT_EQ(GL_Categoria, "AMIGOS");
        EXPECT_EQ(de<QLabel>(d, "LblAplica")->text(), "AMIGOS");
        EXPECT_EQ(etiqueta("LblAplica")->text(), "AMIGOS");
        EXPECT_EQ(de<QLabel>(d, "LblCntCnt")->text(), "3 Contactos");
        EXPECT_TRUE(de<QLineEdit>(d, "TxtPath")->text().endsWith("Ids/Amigos.mdb"));
        EXPECT_TRUE(de<QPushButton>(d, "CmdKill")->isEnabled());
        // The dialog's grid lists the category by surname.
        auto* grilla = de<platform::DBGrid>(d, "DBGrid0");
        EXPECT_EQ(grilla->CellText(0, 1), "ACOSTA");
        // The contacts form still shows the category it showed.
        EXPECT_EQ(actual(), "GARCIA");
        de<QPushButton>(d, "CmdActivar")->click();
        EXPECT_FALSE(d.IsLoaded());
    });
    EXPECT_EQ(GL_Categoria, "AMIGOS");
    EXPECT_EQ(etiqueta("LblAplica")->text(), "AMIGOS");
    EXPECT_EQ(actual(), "ACOSTA");
    EXPECT_EQ(etiqueta("LblInforeg")->text(), "  <1> de <3> (33%)");
}

TEST_F(Categorias, DoubleClickingAContactActivatesTheCategoryOnThatContact)
{
    crear("Amigos", kAmigos);
    guardar(kGeneral);
    abrir();
    enDialogo([&](FrmCntIdForm& d) {
        elegir(d, "Amigos.mdb");
        de<platform::DataControl>(d, "DtAgendaO")->Recordset().MoveLast();
        d.DBGrid0_DblClick();
    });
    EXPECT_EQ(GL_Categoria, "AMIGOS");
    EXPECT_EQ(actual(), "SOSA");
    EXPECT_TRUE(form->LK_Contacto.isEmpty());
}

TEST_F(Categorias, ClosingWithoutActivatingPutsBackTheCategoryShown)
{
    crear("Amigos", kAmigos);
    guardar(kGeneral);
    abrir();
    boton("CmdSig")->click();
    enDialogo([&](FrmCntIdForm& d) {
        elegir(d, "Amigos.mdb");
        EXPECT_EQ(GL_Categoria, "AMIGOS");
    });
    EXPECT_EQ(GL_Categoria, "GENERAL");
    EXPECT_EQ(etiqueta("LblAplica")->text(), "GENERAL");
    EXPECT_EQ(actual(), "LOPEZ");
    EXPECT_TRUE(form->dataControl()->Database().isOpen());
}

// The window's own close box, after whatever was done in the dialog: the
// category of the records shown is current again, in the banner, in
// GL_Categoria and in the category database, and no deleted category is
// left current.
TEST_F(Categorias, TheCloseBoxAlwaysLeavesTheCategoryOfTheRecordsShown)
{
    crear("Amigos", kAmigos);
    crear("Trabajo");
    guardar(kGeneral);
    abrir();
    struct Caso {
        const char* que;
        std::function<void(FrmCntIdForm&)> hacer;
    };
    const Caso casos[] = {
        {"selected", [](FrmCntIdForm& d) { elegir(d, "Amigos.mdb"); }},
        {"copied",
         [this](FrmCntIdForm& d) {
             elegir(d, "Amigos.mdb");
             fakes.dialogs.type(QStringLiteral("copia"));
             fakes.dialogs.answer(platform::vbYes);
             de<QPushButton>(d, "CmdCopiarId")->click();
             ASSERT_EQ(GL_Categoria, "COPIA");
         }},
        {"deleted",
         [this](FrmCntIdForm& d) {
             elegir(d, "Trabajo.mdb");
             fakes.dialogs.answer(platform::vbYes);
             de<QPushButton>(d, "CmdKill")->click();
             ASSERT_FALSE(archivos().contains("Trabajo.mdb"));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        enDialogo([&](FrmCntIdForm& d) {
            c.hacer(d);
            d.window()->close();
            EXPECT_FALSE(d.IsLoaded());
        });
        EXPECT_EQ(GL_Categoria, "GENERAL");
        EXPECT_EQ(etiqueta("LblAplica")->text(), "GENERAL");
        EXPECT_EQ(estado(), "Navegando en GENERAL");
        EXPECT_EQ(actual(), "GARCIA");
        EXPECT_TRUE(MismoArchivo(form->dataControl()->DatabaseName(), carpeta() + "Ids/General.mdb"));
        ASSERT_TRUE(GL_DBCategoria.isSet());
        EXPECT_TRUE(MismoArchivo(GL_DBCategoria.path(), carpeta() + "Ids/General.mdb"));
    }
}

// The contacts form showing one category while another was made current
// behind its back (a window that switched it): the dialog puts back the one
// shown, so a deletion of the other never leaves it current.
TEST_F(Categorias, ClosingPutsBackTheCategoryShownEvenWhenAnotherWasCurrent)
{
    crear("Amigos", kAmigos);
    guardar(kGeneral);
    abrir();
    GL_Categoria = QStringLiteral("AMIGOS");
    enDialogo([&](FrmCntIdForm& d) {
        elegir(d, "Amigos.mdb");
        fakes.dialogs.answer(platform::vbYes);
        de<QPushButton>(d, "CmdKill")->click();
        ASSERT_FALSE(archivos().contains("Amigos.mdb"));
        d.window()->close();
    });
    EXPECT_EQ(GL_Categoria, "GENERAL");
    EXPECT_EQ(etiqueta("LblAplica")->text(), "GENERAL");
    EXPECT_EQ(actual(), "GARCIA");
}

TEST_F(Categorias, CreatingCopiesTheWholeFileAndAnswerNoEmptiesOnlyTheCopysContacts)
{
    guardar(kGeneral);
    categoria().execute("INSERT INTO TLocalidades (TLOC_NOMBRE) VALUES ('QUILMES')");
    abrir();
    enDialogo([&](FrmCntIdForm& d) {
        elegir(d, "General.mdb");
        fakes.dialogs.type(QStringLiteral("amigos"));
        fakes.dialogs.answer(platform::vbYes); // keep the data
        de<QPushButton>(d, "CmdCopiarId")->click();
        fakes.dialogs.type(QStringLiteral("vacía"));
        fakes.dialogs.answer(platform::vbNo); // empty the copy
        elegir(d, "General.mdb");
        de<QPushButton>(d, "CmdCopiarId")->click();
        EXPECT_EQ(operacion(d), "Finalizada la Copia de VACÍA como Nueva Categoría.");
        // The new category is current and the dialog is back at its start.
        EXPECT_EQ(GL_Categoria, "VACÍA");
        EXPECT_EQ(de<QLabel>(d, "LblAplica")->text(), "VACÍA");
        EXPECT_FALSE(de<QPushButton>(d, "CmdActivar")->isEnabled());
        EXPECT_EQ(de<platform::FileList>(d, "File1")->ListCount(), 3);
    });
    ASSERT_EQ(fakes.dialogs.inputs().size(), 2);
    EXPECT_EQ(fakes.dialogs.inputs()[0].text, "Ingrese la Nueva Categoría : ");
    EXPECT_EQ(fakes.dialogs.inputs()[0].title, "Categoría .");
    ASSERT_EQ(fakes.dialogs.messages().size(), 2);
    EXPECT_EQ(fakes.dialogs.messages()[1].text,
              "Se ha copiado GENERAL en VACÍA\r\n\r\nElija <Si> para mantener los datos de VACÍA\r\n"
              "Elija <No> para eliminar los datos de VACÍA\r\n");
    EXPECT_EQ(fakes.dialogs.messages()[1].title, "Copiar a una Nueva Categoría.....");
    EXPECT_EQ(archivos(), (QStringList{"AMIGOS.mdb", "General.mdb", "VACÍA.mdb"}));
    EXPECT_EQ(contactosDe("AMIGOS"), 2);
    EXPECT_EQ(contactosDe("VACÍA"), 0);
    EXPECT_EQ(contactosDe("General"), 2);
    EXPECT_EQ(categoria("VACÍA").openRecordset("Select * From TLocalidades Where TLOC_NOMBRE='QUILMES'").RecordCount(), 1);
    // Closed without activating: the contacts form is back on its category.
    EXPECT_EQ(GL_Categoria, "GENERAL");
    EXPECT_EQ(actual(), "GARCIA");
    EXPECT_TRUE(form->dataControl()->Database().isOpen());
}

// A long name keeps its first 25 characters, and never ends in a blank the
// cut left there: neither the category nor its file.
TEST_F(Categorias, ALongNameKeepsItsFirstTwentyFiveCharacters)
{
    const struct {
        const char* respuesta;
        const char* nombre;
    } casos[] = {
        {"abcdefghijklmnopqrstuvwxyz1234", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
        {"Amigos del club de tenis de mar", "AMIGOS DEL CLUB DE TENIS"},
        {"  vecinos del barrio   ", "VECINOS DEL BARRIO"},
    };
    guardar(kGeneral);
    abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta);
        const QString nombre = QString::fromLatin1(c.nombre);
        enDialogo([&](FrmCntIdForm& d) {
            elegir(d, "General.mdb");
            fakes.dialogs.type(QString::fromLatin1(c.respuesta));
            fakes.dialogs.answer(platform::vbYes);
            de<QPushButton>(d, "CmdCopiarId")->click();
            EXPECT_EQ(GL_Categoria, nombre);
            EXPECT_EQ(operacion(d), "Finalizada la Copia de " + nombre + " como Nueva Categoría.");
        });
        EXPECT_TRUE(archivos().contains(nombre + ".mdb")) << archivos().join(" | ").toStdString();
        EXPECT_EQ(contactosDe(nombre), 2);
    }
    EXPECT_EQ(archivos().size(), 4);
}

// A file named longer than a link holds (copied into the folder by hand):
// selected, its contacts show and the status line says why it cannot be
// used; every way of activating it is told and refused, a contact
// double-clicked in it included, and the contacts form keeps its category
// and contact. A copy under a shorter name is the way out, and activates.
TEST_F(Categorias, ACategoryNamedLongerThanALinkHoldsIsToldAndNeverActivated)
{
    const QString larga = QStringLiteral("Amigos del club de tenis y padel");
    crear(larga, kAmigos);
    guardar(kGeneral);
    abrir();
    const QString caja = QStringLiteral(
        "ERROR: El nombre de la Categoría AMIGOS DEL CLUB DE TENIS Y PADEL (<Amigos del club de tenis y padel.mdb>) "
        "tiene 32 caracteres.\r\nCada registro guarda su Categoría en 25 caracteres como máximo: con esta Categoría "
        "no se podría grabar ningún registro.\r\nCambie el nombre del archivo por uno de 25 caracteres o menos, o "
        "cópiela con un nombre más corto (Copiar Categ. en Seleccionar/Organizar Categorias).");
    const int antes = fakes.dialogs.messages().size();
    enDialogo([&](FrmCntIdForm& d) {
        elegir(d, larga + ".mdb");
        EXPECT_EQ(de<QLabel>(d, "LblCntCnt")->text(), "3 Contactos");
        EXPECT_EQ(operacion(d), "ATENCION: Su nombre pasa de 25 caracteres: cópiela con un nombre más corto.");
        // SOSA, ID00001: handed over, the activation below would show her.
        de<platform::DataControl>(d, "DtAgendaO")->Recordset().MoveLast();
        const std::function<void()> activar[] = {[&] { de<QPushButton>(d, "CmdActivar")->click(); },
                                                 [&] { d.DBGrid0_DblClick(); }};
        for (const auto& a : activar) {
            fakes.dialogs.answer(platform::vbOK);
            a();
            ASSERT_TRUE(d.IsLoaded());
        }
        // Copied under a shorter name, which is then activated.
        fakes.dialogs.type(QStringLiteral("Amigos del club"));
        fakes.dialogs.answer(platform::vbYes);
        de<QPushButton>(d, "CmdCopiarId")->click();
        EXPECT_EQ(operacion(d), "Finalizada la Copia de AMIGOS DEL CLUB como Nueva Categoría.");
        elegir(d, "AMIGOS DEL CLUB.mdb");
        de<QPushButton>(d, "CmdActivar")->click();
        EXPECT_FALSE(d.IsLoaded());
    });
    QStringList textos;
    for (const auto& m : fakes.dialogs.messages().mid(antes))
        textos << m.text + " | " + m.title;
    EXPECT_EQ(textos.mid(0, 2).join("\n").toStdString(),
              QStringList(2, caja + " | Error al Obtener una Categoría....").join("\n").toStdString());
    EXPECT_EQ(GL_Categoria, "AMIGOS DEL CLUB");
    EXPECT_EQ(actual(), "ACOSTA");
}

TEST_F(Categorias, RefusedNamesLeaveTheFilesAndTheCategoryAsTheyWere)
{
    struct Caso {
        QString nombre;
        QString mensaje; // empty: nothing is said
    };
    const QList<Caso> casos = {
        {"mi.club", "ERROR: El nombre MI.CLUB no sirve para una Categoría, \r\n"
                    "no puede llevar comillas, puntos ni los signos \\ / : * ? \" < > |"},
        {"o'brien", "ERROR: El nombre O'BRIEN no sirve para una Categoría, \r\n"
                    "no puede llevar comillas, puntos ni los signos \\ / : * ? \" < > |"},
        {"a/b", "ERROR: El nombre A/B no sirve para una Categoría, \r\n"
                "no puede llevar comillas, puntos ni los signos \\ / : * ? \" < > |"},
        {"general", "ERROR: La Nueva Categoría debe tener un nombre distinto de GENERAL"},
        {"   ", ""},
    };
    guardar(kGeneral);
    abrir();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre.toStdString());
        const int antes = fakes.dialogs.messages().size();
        enDialogo([&](FrmCntIdForm& d) {
            elegir(d, "General.mdb");
            fakes.dialogs.type(caso.nombre);
            if (!caso.mensaje.isEmpty())
                fakes.dialogs.answer(platform::vbOK);
            de<QPushButton>(d, "CmdCopiarId")->click();
            EXPECT_EQ(GL_Categoria, "GENERAL");
            if (!caso.mensaje.isEmpty())
                EXPECT_EQ(operacion(d), "No se completo la Copia de " + caso.nombre.trimmed().toUpper()
                                            + " como Nueva Categoría.");
        });
        const QList<testing_support::ShownBox> mensajes = fakes.dialogs.messages().mid(antes);
        if (caso.mensaje.isEmpty()) {
            EXPECT_TRUE(mensajes.isEmpty());
        } else {
            ASSERT_EQ(mensajes.size(), 1);
            EXPECT_EQ(mensajes[0].text, caso.mensaje);
            EXPECT_EQ(mensajes[0].title, "Error al Crear una Nueva Categoría.....");
        }
        EXPECT_EQ(archivos(), QStringList{"General.mdb"});
    }
    EXPECT_EQ(contactosDe("General"), 2);
}

TEST_F(Categorias, AnExistingCategoryIsWrittenOverOnlyOnYes)
{
    crear("Amigos", kAmigos);
    guardar(kGeneral);
    abrir();
    enDialogo([&](FrmCntIdForm& d) {
        elegir(d, "General.mdb");
        fakes.dialogs.type(QStringLiteral("AMIGOS"));
        fakes.dialogs.answer(platform::vbNo);
        de<QPushButton>(d, "CmdCopiarId")->click();
        EXPECT_EQ(operacion(d), "No se completo la Copia de AMIGOS como Nueva Categoría.");
        EXPECT_EQ(GL_Categoria, "GENERAL");
    });
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ATENCION: La Categoria Ingresada Ya Existe, desea Sobreescribirla?...");
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Error al Crear una Nueva Categoría.....");
    EXPECT_EQ(contactosDe("Amigos"), 3);

    enDialogo([&](FrmCntIdForm& d) {
        elegir(d, "General.mdb");
        fakes.dialogs.type(QStringLiteral("amigos"));
        fakes.dialogs.answer(platform::vbYes);
        fakes.dialogs.answer(platform::vbYes);
        de<QPushButton>(d, "CmdCopiarId")->click();
    });
    // Written over in place, under the name it had.
    EXPECT_EQ(archivos(), (QStringList{"Amigos.mdb", "General.mdb"}));
    EXPECT_EQ(contactosDe("Amigos"), 2);
}

// A file named before new names were trimmed, or by hand, is the category
// every link takes it for: a new name that differs from it only in blanks
// at its ends and letter case is asked about as that category, naming the
// file, and never becomes a second file beside it. Yes writes over that
// file in place.
TEST_F(Categorias, ANameTakenForAnExistingCategoryNeverMakesASecondFile)
{
    guardar(kGeneral);
    abrir();
    const QString pregunta = QStringLiteral("ATENCION: La Categoria Ingresada Ya Existe, desea Sobreescribirla?...\r\n<%1.mdb> es "
                                            "esa misma Categoría: los nombres que solo difieren en mayúsculas o en "
                                            "blancos al final son una sola Categoría.");
    for (const QString existente : {QStringLiteral("AMIGOS DEL CLUB DE TENIS "), QStringLiteral("Amigos del club de tenis "),
                                    QStringLiteral(" amigos del club de tenis")}) {
        SCOPED_TRACE(existente.toStdString());
        // General's two contacts and one of its own.
        crear(existente, {{"ID00011", "SOSA", "Eva"}});
        const QStringList antes = archivos();
        for (const int respuesta : {platform::vbNo, platform::vbYes}) {
            const qsizetype mensajes = fakes.dialogs.messages().size();
            enDialogo([&](FrmCntIdForm& d) {
                elegir(d, "General.mdb");
                fakes.dialogs.type(QStringLiteral("Amigos del club de tenis"));
                fakes.dialogs.answer(respuesta);
                if (respuesta == platform::vbYes)
                    fakes.dialogs.answer(platform::vbYes); // the copy keeps its contacts
                de<QPushButton>(d, "CmdCopiarId")->click();
            });
            ASSERT_GT(fakes.dialogs.messages().size(), mensajes);
            EXPECT_EQ(fakes.dialogs.messages()[mensajes].text.toStdString(), pregunta.arg(existente).toStdString());
            EXPECT_EQ(archivos().join(" | ").toStdString(), antes.join(" | ").toStdString());
            EXPECT_EQ(contactosDe(existente), respuesta == platform::vbYes ? 2 : 3);
        }
        ASSERT_TRUE(QFile::remove(carpeta() + "Ids/" + existente + ".mdb"));
    }
}

TEST_F(Categorias, ACopyThatFailsHalfWayLeavesNoFileAndTheCategoryAsItWas)
{
    guardar(kGeneral);
    // Something that is no database file stands where the copy must go:
    // the copy is written in full and then cannot be put in place.
    ASSERT_TRUE(QDir(carpeta() + "Ids").mkdir("ROTA.mdb"));
    abrir();
    boton("CmdSig")->click();
    enDialogo([&](FrmCntIdForm& d) {
        elegir(d, "General.mdb");
        fakes.dialogs.type(QStringLiteral("rota"));
        fakes.dialogs.answer(platform::vbOK);
        de<QPushButton>(d, "CmdCopiarId")->click();
        EXPECT_EQ(operacion(d), "No se completo la Copia de ROTA como Nueva Categoría.");
        EXPECT_EQ(GL_Categoria, "GENERAL");
        EXPECT_EQ(de<QLabel>(d, "LblCntCnt")->text(), "2 Contactos");
        EXPECT_EQ(de<platform::FileList>(d, "File1")->FileName(), "General.mdb");
    });
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages()[0].text.startsWith("ERROR: No se pudo copiar GENERAL a ROTA, \r\n"));
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Error al Crear una Nueva Categoría.....");
    EXPECT_EQ(archivos(), QStringList{"General.mdb"}) << "no half-written copy is left behind";
    EXPECT_TRUE(QFileInfo(carpeta() + "Ids/ROTA.mdb").isDir());
    EXPECT_EQ(actual(), "LOPEZ");
}

TEST_F(Categorias, DeletingAsksAndThenShowsTheSecondEntry)
{
    crear("Amigos", kAmigos);
    crear("Viejos");
    guardar(kGeneral);
    abrir();
    enDialogo([&](FrmCntIdForm& d) {
        elegir(d, "Viejos.mdb");
        fakes.dialogs.answer(platform::vbNo);
        de<QPushButton>(d, "CmdKill")->click();
        EXPECT_EQ(fakes.dialogs.messages().last().text, "¿Confirma la ELIMINACION de VIEJOS");
        EXPECT_EQ(de<platform::FileList>(d, "File1")->FileName(), "General.mdb");
        EXPECT_EQ(GL_Categoria, "GENERAL");

        elegir(d, "Viejos.mdb");
        fakes.dialogs.answer(platform::vbYes);
        de<QPushButton>(d, "CmdKill")->click();
        EXPECT_EQ(de<platform::FileList>(d, "File1")->ListCount(), 2);
        EXPECT_EQ(de<platform::FileList>(d, "File1")->FileName(), "General.mdb");
        EXPECT_EQ(de<QLabel>(d, "LblCntCnt")->text(), "2 Contactos");
        EXPECT_TRUE(de<QPushButton>(d, "CmdKill")->isEnabled());
    });
    EXPECT_EQ(archivos(), (QStringList{"Amigos.mdb", "General.mdb"}));
}

TEST_F(Categorias, GeneralAndTheCategoryShownAreNeverDeleted)
{
    crear("Amigos", kAmigos);
    crear("GENERAL_2");
    QFile::rename(carpeta() + "Ids/General.mdb", carpeta() + "Ids/gEnErAl.MdB");
    abrir("AMIGOS");
    for (const QString& archivo : {QStringLiteral("gEnErAl.MdB"), QStringLiteral("Amigos.mdb")}) {
        SCOPED_TRACE(archivo.toStdString());
        const int antes = fakes.dialogs.messages().size();
        enDialogo([&](FrmCntIdForm& d) {
            elegir(d, archivo);
            fakes.dialogs.answer(platform::vbOK);
            de<QPushButton>(d, "CmdKill")->click();
        });
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
        EXPECT_EQ(fakes.dialogs.messages().last().text,
                  "ERROR:No se puede eliminar <General.mdb> o una categoría que estaba Activa., ");
        EXPECT_EQ(fakes.dialogs.messages().last().title, "Error al Borrar una categoría....");
    }
    EXPECT_EQ(archivos(), (QStringList{"Amigos.mdb", "GENERAL_2.mdb", "gEnErAl.MdB"}));
    EXPECT_EQ(GL_Categoria, "AMIGOS");
}

} // namespace
