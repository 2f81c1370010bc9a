// Working the contacts list: the quick search over eleven fields, the sort
// that keeps it, the grid's keys; the locality and country lists that learn
// typed names and their editors with the lock of a row.
#include "contacts_fixture.h"

#include "contacts/FrmLocalidades.h"
#include "platform/forms/controls.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/picturebox.h"
#include "shared/globales.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Each contact serves some search case: an Ñ in a surname and in notes, a quote in a surname, an
// accented street, a link to ID00001, and mobiles that order the sort.
const QList<Contacto> kContactos = {
    {"ID00001", "MUÑOZ", "Ana", {{"AGE_CELU_PART", "15-3"}}},
    {"ID00002", "O'BRIEN", "Sean", {{"AGE_CELU_PART", "15-1"}}},
    {"ID00003", "GARCIA", "Luis", {{"AGE_NOTAS", "vive cerca de la muñeca"}, {"AGE_CELU_PART", "15-2"}}},
    {"ID00004", "PEREZ", "Eva", {{"AGE_CALLE", "Córdoba 123"}}},
    {"ID00005", "ZAPATA", "Juan", {{"AGE_VINCULO", "ID00001"}}},
};

class Busqueda : public ContactsTest {
protected:
    QComboBox* busca() { return platform::control<QComboBox>(*form, "CmbBusca"); }
    platform::DBGrid* grilla() { return platform::control<platform::DBGrid>(*form, "DBGrid0"); }

    // Return is pressed in the combo's line edit, so the search runs through the key handler.
    void buscar(const QString& texto)
    {
        busca()->setEditText(texto);
        QTest::keyClick(busca()->lineEdit(), Qt::Key_Return);
    }

    // The surnames the list shows, in its order.
    QStringList lista()
    {
        QStringList apellidos;
        db::Recordset& rs = form->dataControl()->Recordset();
        // Checking the count first avoids moving through an empty recordset.
        if (rs.RecordCount() == 0)
            return apellidos;
        rs.MoveFirst();
        while (!rs.Eof()) {
            apellidos << rs.Fields("AGE_APELLIDO").Value().toString();
            rs.MoveNext();
        }
        // The recordset goes back to its first record, so the list's current row is not left at
        // the end.
        rs.MoveFirst();
        return apellidos;
    }

    QStringList nombres(const char* tabla, const char* campo)
    {
        QStringList salida;
        // The table and field are put straight into the SQL; only the test's own constants are
        // passed.
        db::Recordset rs = categoria().openRecordset(QString("Select * From %1 Order by %2").arg(tabla, campo));
        while (!rs.Eof()) {
            salida << rs.Fields(campo).Value().toString();
            rs.MoveNext();
        }
        return salida;
    }

    // Moving focus into the control and then to TxtApellido gives it a real focus-out, so its
    // leave handler runs; events are processed after each move.
    void dejar(QWidget* control)
    {
        control->setFocus();
        QCoreApplication::processEvents();
        caja("TxtApellido")->setFocus();
        QCoreApplication::processEvents();
    }
};

TEST_F(Busqueda, TheSearchLooksInElevenFieldsWithAccentsEnyeAndQuotes)
{
    guardar(kContactos);
    abrir();
    pulsar("TBar", 10);
    EXPECT_TRUE(busca()->isEnabled());
    EXPECT_EQ(estado(), "Buscando Contactos en GENERAL");
    struct Caso {
        QString texto;
        QStringList encontrados;
    };
    const QList<Caso> casos = {
        {"MUÑ", {"GARCIA", "MUÑOZ"}},  // surname, and the notes in small letters
        {"córdoba", {"PEREZ"}},        // the street, whatever the case
        {"o'b", {"O'BRIEN"}},          // a quote is a letter of the text
        {"ID00001", {"ZAPATA"}},       // the linked contact, not the own identifier
        {"g?rc", {"GARCIA"}},          // the wildcards keep their meaning
        {"[", {}},                     // a lone bracket finds nothing
        {"", {"GARCIA", "MUÑOZ", "O'BRIEN", "PEREZ", "ZAPATA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        buscar(c.texto);
        EXPECT_EQ(lista(), c.encontrados);
    }
    // Each search is kept in the box's list, repeats included.
    EXPECT_EQ(busca()->count(), casos.size());

    // Esc gives the whole list back and leaves the box.
    QTest::keyClick(busca()->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(busca()->isEnabled());
    EXPECT_EQ(lista().size(), 5);
}

TEST_F(Busqueda, TheColumnSortKeepsTheSearchAndGoesToTheFirstRow)
{
    guardar(kContactos);
    abrir();
    // Column 4 sorts by AGE_CELU_PART and then by surname. PEREZ and ZAPATA, with no mobile, come
    // before 15-1 O'BRIEN, 15-2 GARCIA and 15-3 MUÑOZ.
    emit grilla()->HeadClick(4);
    EXPECT_EQ(form->dataControl()->RecordSource(), "Select * From DContactos Order by AGE_CELU_PART,AGE_APELLIDO");
    // No mobile sorts first, then by surname.
    EXPECT_EQ(lista(), (QStringList{"PEREZ", "ZAPATA", "O'BRIEN", "GARCIA", "MUÑOZ"}));
    EXPECT_EQ(grilla()->Col(), 4);
    EXPECT_EQ(actual(), "PEREZ");

    pulsar("TBar", 10);
    buscar("an"); // in the first names Ana, Sean and Juan
    EXPECT_EQ(lista(), (QStringList{"MUÑOZ", "O'BRIEN", "ZAPATA"}));
    emit grilla()->HeadClick(4);
    // The search for "an" is kept: only its three rows are re-sorted, ZAPATA with no mobile first.
    EXPECT_EQ(lista(), (QStringList{"ZAPATA", "O'BRIEN", "MUÑOZ"}));
    emit grilla()->HeadClick(1);
    EXPECT_EQ(lista(), (QStringList{"MUÑOZ", "ZAPATA", "O'BRIEN"}));
}

TEST_F(Busqueda, TheGridKeysMoveSearchAndRestore)
{
    guardar(kContactos);
    abrir();
    QTableView* vista = grilla()->view();
    // End and Home go to the last and first row of the surname order, ZAPATA and GARCIA.
    QTest::keyClick(vista, Qt::Key_End);
    EXPECT_EQ(actual(), "ZAPATA");
    QTest::keyClick(vista, Qt::Key_Home);
    EXPECT_EQ(actual(), "GARCIA");
    QTest::keyClick(vista, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(busca()->isEnabled());
    buscar("zap");
    EXPECT_EQ(lista(), QStringList{"ZAPATA"});
    // Ctrl+R gives the whole list back and disables the search box, like Esc in the box.
    QTest::keyClick(grilla()->view(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(lista().size(), 5);
    EXPECT_FALSE(busca()->isEnabled());
}

TEST_F(Busqueda, TypedLocalitiesAndCountriesAreLearnedButNeverBlank)
{
    guardar(kContactos);
    // Lanus is stored with a map (-1) and may not be changed (0).
    categoria().execute("INSERT INTO TLocalidades (TLOC_NOMBRE, TLOC_MAPA, TLOC_CAMBIAR) VALUES ('Lanus', -1, 0)");
    abrir();
    pulsar("TBar", 2);
    auto* localidad = platform::control<QComboBox>(*form, "CmbPartido(0)");
    auto* pais = platform::control<QComboBox>(*form, "CmbPais(1)");
    const QStringList paisesAntes = nombres("TPaises", "TPAI_NOMBRE");

    localidad->setEditText("Quilmes");
    dejar(localidad);
    // "lanus" matches Lanus whatever the case, so no second row is added, and the blank text adds
    // nothing.
    localidad->setEditText("lanus"); // held already, in another case
    dejar(localidad);
    localidad->setEditText("   ");
    dejar(localidad);
    pais->setEditText("atlántida");
    dejar(pais);
    EXPECT_EQ(pais->currentText(), "ATLÁNTIDA");
    pais->setEditText("");
    dejar(pais);
    // The contact is cancelled, yet the names stay learned: they are stored when the box is left,
    // not when the contact is saved.
    boton("CmdCancel")->click();

    EXPECT_EQ(nombres("TLocalidades", "TLOC_NOMBRE"), (QStringList{"Lanus", "Quilmes"}));
    db::Recordset rs = categoria().openRecordset("Select * From TLocalidades Where TLOC_NOMBRE = 'Quilmes'");
    // A learned locality gets the opposite flags of Lanus: no map, and it may be changed.
    EXPECT_FALSE(rs.Fields("TLOC_MAPA").Value().toBool());
    EXPECT_TRUE(rs.Fields("TLOC_CAMBIAR").Value().toBool());
    QStringList paises = paisesAntes;
    paises << "ATLÁNTIDA";
    // Both lists are sorted the same way, because the SQL Order by need not order accented names
    // as Qt does.
    paises.sort(Qt::CaseInsensitive);
    QStringList despues = nombres("TPaises", "TPAI_NOMBRE");
    despues.sort(Qt::CaseInsensitive);
    EXPECT_EQ(despues, paises);
}

TEST_F(Busqueda, TheFirstNameTakesACapitalOnLeaving)
{
    guardar(kContactos);
    abrir();
    pulsar("TBar", 2);
    caja("TxtNombre")->setText("maría josé");
    caja("TxtNombre")->setFocus();
    QCoreApplication::processEvents();
    caja("TxtApellido")->setFocus();
    QCoreApplication::processEvents();
    // Only the first letter of the first name is made capital; "josé" stays as typed.
    EXPECT_EQ(caja("TxtNombre")->text(), "María josé");
    boton("CmdCancel")->click();
}

TEST_F(Busqueda, TheEditorsLockRowsThatMayNotChangeAndDeleteTheOthersAtOnce)
{
    // LANUS is locked (map, not changeable), while QUILMES may be changed and has no map.
    categoria().execute("INSERT INTO TLocalidades (TLOC_NOMBRE, TLOC_MAPA, TLOC_CAMBIAR) VALUES ('LANUS', -1, 0)");
    categoria().execute("INSERT INTO TLocalidades (TLOC_NOMBRE, TLOC_MAPA, TLOC_CAMBIAR) VALUES ('QUILMES', 0, -1)");
    FrmLugaresForm& editor = FrmLocalidades();
    editor.Show();
    EXPECT_EQ(editor.Caption(), "Tabla de Partidos/Localidades");
    auto* nombre = platform::control<QLineEdit>(editor, "TxtNombre");
    auto* borrar = platform::control<QPushButton>(editor, "CmdBorrar");
    auto* mapa = platform::control<platform::PictureBox>(editor, "Image1");
    auto* grillaEditor = platform::control<platform::DBGrid>(editor, "DBGrid0");
    // The editor opens on LANUS, the first row, with its name and delete button disabled and its
    // map shown.
    EXPECT_EQ(nombre->text(), "LANUS");
    EXPECT_FALSE(nombre->isEnabled());
    EXPECT_FALSE(borrar->isEnabled());
    EXPECT_TRUE(mapa->isVisibleTo(editor.window()));
    // Delete on the locked row removes nothing; both rows remain.
    QTest::keyClick(grillaEditor->view(), Qt::Key_Delete);
    EXPECT_EQ(nombres("TLocalidades", "TLOC_NOMBRE").size(), 2);

    QTest::keyClick(grillaEditor->view(), Qt::Key_Down);
    EXPECT_EQ(nombre->text(), "QUILMES");
    EXPECT_TRUE(nombre->isEnabled());
    EXPECT_FALSE(mapa->isVisibleTo(editor.window()));
    QTest::keyClick(grillaEditor->view(), Qt::Key_Delete);
    // QUILMES is deleted with no confirmation box, and the editor moves back to LANUS.
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(nombres("TLocalidades", "TLOC_NOMBRE"), QStringList{"LANUS"});
    EXPECT_EQ(nombre->text(), "LANUS");
    editor.Unload();

    // The countries' editor never shows the map.
    categoria().execute("UPDATE TPaises SET TPAI_MAPA = -1");
    FrmLugaresForm& paises = FrmPaises();
    paises.Show();
    EXPECT_EQ(paises.Caption(), "Tabla de Paises");
    EXPECT_FALSE(platform::control<platform::PictureBox>(paises, "Image1")->isVisibleTo(paises.window()));
    paises.Unload();
}

} // namespace
