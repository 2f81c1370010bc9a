// Finding activities: the search box over seven fields and its keys, and
// the activities linked to a contact, as the openers ask for them.
#include "planner_fixture.h"

#include "frame/ModMenus.h"
#include "platform/forms/controls.h"
#include "platform/forms/menubar.h"

#include <QTableView>

namespace {

class BuscarTest : public PlannerTest {
protected:
    // The descriptions of the list, in its order, as its grid shows them.
    static QStringList lista(FrmAdmActivForm& f)
    {
        QStringList l;
        for (int fila = 0; fila < f.DtActividad->Recordset().RecordCount(); ++fila)
            l << f.DBGrid0->CellText(fila, 2);
        return l;
    }
    static void buscar(FrmAdmActivForm& f, const QString& texto)
    {
        f.Buscar();
        f.CmbBusca->setEditText(texto);
        QTest::keyClick(f.CmbBusca, Qt::Key_Return);
    }
    static bool itemEdicion(int item)
    {
        return platform::isEnabled(platform::findControl(MDITalven(), QStringLiteral("MnuEdicion"), item));
    }
};

TEST_F(BuscarTest, TheTextIsFoundInAnyOfTheSevenFieldsWhateverItsCase)
{
    insertar({QDate(2024, 3, 10), "09:00:00", "Café con Ñoño"});
    FilaActividad b{QDate(2024, 3, 11), "10:00:00", "Visita de O'Brien"};
    b.telefono = QStringLiteral("4555-1234");
    insertar(b);
    FilaActividad c{QDate(2024, 3, 12), "11:00:00", "Llamar al banco"};
    c.celular = QStringLiteral("15-6000-7000");
    c.correo = QStringLiteral("ana@correo.com");
    c.vinculo = QStringLiteral("ID00012");
    c.categoria = QStringLiteral("TRABAJO");
    insertar(c);
    insertar({QDate(2024, 3, 13), "12:00:00", "Compras", QStringLiteral("2-Alta")});
    insertar({QDate(2024, 3, 14), "08:00:00", "Alta del médico"});
    insertar({QDate(2024, 3, 14), "07:00:00", "Temprano"});
    insertar({QDate(2024, 3, 15), "07:00:00", "Hoy temprano"});
    FrmAdmActivForm& f = abrir();

    const struct {
        const char* texto;
        QStringList encontradas;
    } casos[] = {
        {"ñoño", {"Café con Ñoño"}},
        {"CAFÉ", {"Café con Ñoño"}},
        {"o'brien", {"Visita de O'Brien"}},     // a quote is part of the text
        {"4555", {"Visita de O'Brien"}},        // telephone
        {"6000", {"Llamar al banco"}},          // mobile
        {"@CORREO", {"Llamar al banco"}},       // e-mail
        {"trabajo", {"Llamar al banco"}},       // category
        {"ID00012", {"Llamar al banco"}},       // linked contact
        // Priority and description alike; newest day first, by hour within it.
        {"alta", {"Alta del médico", "Compras"}},
        {"caf?", {"Café con Ñoño"}},            // the pattern characters keep their meaning
        {"no está", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        buscar(f, QString::fromUtf8(c.texto));
        EXPECT_EQ(lista(f), c.encontradas);
        EXPECT_TRUE(f.TBar->ButtonValue(10));
        EXPECT_TRUE(f.DBGrid0->isVisible());
        // Nothing found leaves nothing to change, delete, copy or link.
        const bool hay = !c.encontradas.isEmpty();
        for (int b : {2, 5, 6, 8})
            EXPECT_EQ(f.TBar->ButtonEnabled(b), hay) << b;
        EXPECT_EQ(f.TBarCons->ButtonEnabled(6), hay);
        EXPECT_EQ(itemEdicion(2), hay);
        EXPECT_EQ(f.LblInforeg->text().startsWith(QStringLiteral("  <1> de <")), hay) << f.LblInforeg->text().toStdString();
    }
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(f.StBar->PanelText(1), QStringLiteral("Buscando Actividades desde GENERAL"));
}

TEST_F(BuscarTest, EachSearchIsKeptInTheBoxsListAndTheBoxsKeysChangeTheView)
{
    insertar({QDate(2024, 3, 14), "09:00:00", "Ayer"});
    insertar({QDate(2024, 3, 15), "09:00:00", "Hoy"});
    insertar({QDate(2024, 3, 16), "09:00:00", "Mañana"});
    FrmAdmActivForm& f = abrir();
    buscar(f, QStringLiteral("hoy"));
    buscar(f, QStringLiteral("hoy"));
    buscar(f, QString());
    ASSERT_EQ(f.CmbBusca->count(), 3);
    EXPECT_EQ(f.CmbBusca->itemText(0), "hoy");
    EXPECT_EQ(f.CmbBusca->itemText(1), "hoy");
    EXPECT_EQ(f.CmbBusca->itemText(2), "");
    EXPECT_EQ(lista(f).size(), 3); // an empty text finds every activity with a value

    // Entering the box takes Eliminar away and selects the text.
    f.CmbBusca->setEditText(QStringLiteral("hoy"));
    entrar(f.CmbBusca);
    EXPECT_FALSE(itemEdicion(8));
    EXPECT_EQ(f.CmbBusca->lineEdit()->selectedText(), "hoy");

    QTest::keyClick(f.CmbBusca, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(lista(f).size(), 3);
    EXPECT_TRUE(f.CmbBusca->isEnabled());
    // Esc: from the shown activity's day on (the search put the newest first).
    QTest::keyClick(f.CmbBusca, Qt::Key_Escape);
    EXPECT_EQ(lista(f), QStringList{"Mañana"});
    EXPECT_TRUE(f.TBar->ButtonValue(11));
    EXPECT_FALSE(f.CmbBusca->isEnabled());
    // A disabled box has no keys.
    QTest::keyClick(f.CmbBusca, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(lista(f).size(), 1);

    f.Buscar();
    QTest::keyClick(f.CmbBusca, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(lista(f), (QStringList{"Ayer", "Hoy", "Mañana"}));
    EXPECT_TRUE(f.TBar->ButtonValue(10));
    EXPECT_FALSE(f.CmbBusca->isEnabled());

    // The search command keeps the box's text unless a contact was handed over.
    f.CmbBusca->setEditText(QStringLiteral("previo"));
    f.Buscar();
    EXPECT_EQ(f.CmbBusca->currentText(), "previo");
    f.LK_Contacto = QStringLiteral("ID00001");
    f.Buscar();
    EXPECT_EQ(f.CmbBusca->currentText(), "ID00001");
}

// The contacts form's linked-activities button unloads the planner, sets
// the contact and shows it again. The link names the contact whole: a
// category whose name holds another's is another category.
TEST_F(BuscarTest, OpenedOnAContactsLinksItListsThemOnceMatchedWhole)
{
    const struct {
        const char* texto;
        const char* vinculo;
        const char* categoria;
        QDate dia;
    } filas[] = {
        {"Del contacto", "ID00012", "GENERAL", QDate(2024, 3, 15)},
        {"Otra caja", "id00012", "General ", QDate(2024, 3, 16)},
        {"Otra categoria parecida", "ID00012", "GENERAL2", QDate(2024, 3, 20)},
        {"La contiene", "ID00012", "MI GENERAL", QDate(2024, 3, 21)},
        {"Contenida", "ID00012", "GEN", QDate(2024, 3, 22)},
        {"Otra categoria", "ID00012", "TRABAJO", QDate(2024, 3, 18)},
        {"Otro contacto", "ID00013", "GENERAL", QDate(2024, 3, 17)},
    };
    for (const auto& r : filas) {
        FilaActividad a{r.dia, "09:00:00", QString::fromUtf8(r.texto)};
        a.vinculo = QString::fromUtf8(r.vinculo);
        a.categoria = QString::fromUtf8(r.categoria);
        insertar(a);
    }
    FrmAdmActivForm& f = abrirCon({{"LK_IdAplica", "GENERAL"}, {"LK_Vinculo", "ID00012"}});
    EXPECT_EQ(lista(f), (QStringList{"Otra caja", "Del contacto"}));
    EXPECT_TRUE(f.CmbBusca->isEnabled());
    EXPECT_EQ(f.CmbBusca->currentText(), "ID00012");
    EXPECT_TRUE(f.TBar->ButtonValue(10));
    EXPECT_EQ(f.LK_Vinculo, "");

    // The next opening shows the usual list.
    f.Unload();
    f.Show();
    esperarActivacion();
    EXPECT_EQ(lista(f), QStringList{"Del contacto"});
}

// The contacts form's new-activity icon hands over the contact and its
// surname: the planner opens on the activities that name the contact.
TEST_F(BuscarTest, AHandedOverTextSearchesForTheContactAtActivation)
{
    FilaActividad a{QDate(2024, 3, 10), "09:00:00", "Vinculada"};
    a.vinculo = QStringLiteral("ID00012");
    insertar(a);
    insertar({QDate(2024, 3, 15), "09:00:00", "De hoy"});
    FrmAdmActivForm& f = abrirCon({{"LK_Contacto", "ID00012"}, {"LK_Actividad", "Pérez"}});
    EXPECT_EQ(lista(f), QStringList{"Vinculada"});
    EXPECT_EQ(f.CmbBusca->currentText(), "ID00012");
    EXPECT_EQ(f.CmbBusca->count(), 1);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
}

} // namespace
