// The contacts form as a whole: opening on a category, the first-contact
// offer of an empty one, the activation that keeps the current contact, the
// layout rule and unloading.
#include "contacts_fixture.h"
#include "platform/db/path_resolver.h"
#include <QFile>
#include <QDir>

#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "platform/services/messagebox.h"
#include "platform/forms/controls.h"
#include "platform/twips.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/toolbar.h"
#include "shared/globales.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QList<Contacto> kCuatro = {
    {"ID00001", "RAMOS", "Elena"},
    {"ID00002", "LOPEZ", "Ana"},
    {"ID00003", "PEREZ", "Juan"},
    {"ID00004", "MARTINEZ", "Luis"},
};

QAction* itemEdicion(int i)
{
    return qobject_cast<QAction*>(platform::findControl(MDITalven(), QStringLiteral("MnuEdicion"), i));
}

TEST_F(ContactsTest, OpensOnTheCategoryInSurnameOrderInsteadOfTheUnavailableNotice)
{
    guardar(kCuatro);
    FrmAdmCntForm& f = abrir();
    ASSERT_TRUE(f.IsLoaded());
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
    EXPECT_EQ(f.Caption(), "Administracion de Contactos");
    EXPECT_EQ(etiqueta("LblAplica")->text(), "GENERAL");
    EXPECT_EQ(etiqueta("LblModulo")->text(), "CONTACTOS");
    EXPECT_EQ(estado(), "Navegando en GENERAL");
    EXPECT_EQ(actual(), "LOPEZ");
    EXPECT_EQ(etiqueta("LblInforeg")->text(), "  <1> de <4> (25%)");
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    // Registered with the main window, Edicion shown without Copiar.
    EXPECT_EQ(MDITalven().LK_Form(), &f);
    EXPECT_EQ(MDITalven().LK_Control(), platform::findControl(f, QStringLiteral("ImgCnt")));
    EXPECT_FALSE(itemEdicion(3)->isVisible());
    EXPECT_TRUE(itemEdicion(1)->isEnabled());
    // Browsing: the card is shown and OK and Cancel are off.
    EXPECT_TRUE(platform::findControl(f, QStringLiteral("PicDatos"))->property("visible").toBool());
    EXPECT_FALSE(boton("CmdOK")->isEnabled());
    EXPECT_FALSE(boton("CmdCancel")->isEnabled());
    EXPECT_TRUE(barra("TBar")->ButtonValue(11));
}

TEST_F(ContactsTest, AnEmptyCategoryOffersTheFirstContactAtEveryActivation)
{
    fakes.dialogs.answer(platform::vbNo);
    FrmAdmCntForm& f = abrir();
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    const auto& pregunta = fakes.dialogs.messages()[0];
    EXPECT_EQ(pregunta.title, "Base sin Registros Activos.....");
    EXPECT_EQ(pregunta.text, "ATENCION: No Hay Registros de GENERAL en la Base.\r\nElija '<Si>' Si desea Ingresar "
                             "registros ahora....\r\nElija '<No>' Si lo desea hacer en otro momento...");
    EXPECT_EQ(estado(), "Agregando PRIMER Contacto a GENERAL");
    // Only adding is left.
    platform::Toolbar* tb = barra("TBar");
    EXPECT_TRUE(tb->ButtonEnabled(1));
    for (int i : {2, 3, 4, 5, 6, 7, 8, 10, 11})
        EXPECT_FALSE(tb->ButtonEnabled(i)) << i;
    EXPECT_FALSE(itemEdicion(2)->isEnabled());
    EXPECT_EQ(GL_TablaVacia, 0);

    // Yes starts the first contact with the number 1.
    fakes.dialogs.answer(platform::vbYes);
    f.Activar();
    EXPECT_EQ(fakes.dialogs.messages().size(), 2);
    EXPECT_EQ(GL_ModoEdicion, ModoAgregar);
    EXPECT_EQ(caja("TxtIdent")->text(), "ID00001");
}

TEST_F(ContactsTest, ActivationKeepsTheCurrentContactAndGoesToTheOneAskedForOnce)
{
    guardar(kCuatro);
    FrmAdmCntForm& f = abrir();
    boton("CmdSig")->click();
    boton("CmdSig")->click();
    ASSERT_EQ(actual(), "PEREZ");
    f.Activar();
    EXPECT_EQ(actual(), "PEREZ");
    EXPECT_EQ(etiqueta("LblInforeg")->text(), "  <3> de <4> (75%)");

    // An opening that asks for a contact: its activation goes there, and
    // the next one, which no opening brought, stays where the person is.
    f.Solicitar({{QStringLiteral("LK_Contacto"), QStringLiteral("ID00004")}});
    f.Activar();
    EXPECT_EQ(actual(), "MARTINEZ");
    EXPECT_TRUE(f.LK_Contacto.isEmpty());
    boton("CmdPri")->click();
    f.LK_Contacto = "ID00004";
    f.Activar();
    EXPECT_NE(actual(), "MARTINEZ");
    f.Solicitar({{QStringLiteral("LK_Contacto"), QStringLiteral("ID00004")}});
    f.Activar();
    EXPECT_EQ(actual(), "MARTINEZ");

    // One character is no identifier; an unknown one leaves the contact.
    for (const char* pedido : {"I", "ID09999"}) {
        f.Solicitar({{QStringLiteral("LK_Contacto"), QLatin1String(pedido)}});
        f.Activar();
        EXPECT_EQ(actual(), "MARTINEZ") << pedido;
    }
}

// A current category whose file is gone: the file is named, and the
// contacts open on GENERAL when the person takes it; the module that was
// open keeps its mode when they do not open at all.
TEST_F(ContactsTest, ACategoryWhoseFileIsGoneIsNamedAndGeneralOffered)
{
    const QString ids = QDir::toNativeSeparators(QDir(carpeta()).filePath("Ids/"));
    GL_ModoEdicion = ModoCambiar; // another module in the middle of a change
    fakes.dialogs.answer(platform::vbNo);
    FrmAdmCntForm& f = abrir("NOEXISTE");
    EXPECT_FALSE(f.IsLoaded());
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ERROR: No se encontró el archivo de la Categoría NOEXISTE (" + ids
                                                    + "NOEXISTE.mdb).\r\n¿Desea abrir los Contactos de la Categoría GENERAL?");
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Error al Obtener una Categoría....");
    EXPECT_EQ(fakes.dialogs.messages()[0].style, 4 + 32);
    EXPECT_EQ(GL_ModoEdicion, ModoCambiar);

    guardar(kCuatro);
    fakes.dialogs.answer(platform::vbYes);
    FrmAdmCntForm& g = abrir("NOEXISTE");
    EXPECT_TRUE(g.IsLoaded());
    EXPECT_EQ(GL_Categoria, "GENERAL");
    EXPECT_EQ(fakes.dialogs.messages().size(), 2);
    g.Unload();

    // With GENERAL gone too there is nothing to offer: the file is named.
    ASSERT_TRUE(QFile::remove(db::resolveCaseInsensitive(carpeta() + "Ids/GENERAL.mdb")));
    fakes.dialogs.answer(platform::vbOK);
    FrmAdmCntForm& h = abrir("GENERAL");
    EXPECT_FALSE(h.IsLoaded());
    ASSERT_EQ(fakes.dialogs.messages().size(), 3);
    EXPECT_EQ(fakes.dialogs.messages()[2].text, "ERROR: No se encontró el archivo de la Categoría GENERAL (" + ids
                                                    + "GENERAL.mdb).\r\nRecupérelo desde una copia (Copiar/Recuperar "
                                                      "Bases) o cree otra Categoría.");
    EXPECT_EQ(fakes.dialogs.messages()[2].style, 16);
}

TEST_F(ContactsTest, UnloadingKeepsTheCategoryForTheNextShowing)
{
    guardar(kCuatro);
    FrmAdmCntForm& f = abrir();
    boton("CmdSalir")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(f.LK_IdIni, "GENERAL");
    EXPECT_FALSE(GL_DBCategoria.isSet());
    EXPECT_FALSE(GL_RsDContactos.isSet());

    GL_Categoria = "OTRA";
    f.Show();
    EXPECT_EQ(GL_Categoria, "GENERAL");
    EXPECT_EQ(actual(), "LOPEZ");
}

TEST_F(ContactsTest, LayoutGrowsTheGridAndMovesTheCardByTheSameAmount)
{
    guardar(kCuatro);
    FrmAdmCntForm& f = abrir();
    // Never smaller than the smallest form.
    f.Move(0, 0, 9000, 5000);
    f.TamañoForm();
    EXPECT_EQ(f.Width(), 11700);
    EXPECT_EQ(f.Height(), 7395);

    QWidget* ficha = qobject_cast<QWidget*>(platform::findControl(f, QStringLiteral("PicDatos")));
    QWidget* grilla = qobject_cast<QWidget*>(platform::findControl(f, QStringLiteral("DBGrid0")));
    QWidget* dia = qobject_cast<QWidget*>(platform::findControl(f, QStringLiteral("FrameGriAux")));
    const QRect antesFicha = ficha->geometry();
    const QRect antesGrilla = grilla->geometry();
    EXPECT_TRUE(dia->isHidden()); // no room for today's grids

    // As the main window's resize does it: taller only, today's grids still
    // have no room beside the side panel.
    GL_DifAncho = 0;
    GL_DifAlto = 4500;
    AjustarTamañoForm(&MDITalven(), &f);
    EXPECT_EQ(f.WS_VarY, 4500);
    EXPECT_TRUE(dia->isHidden());

    // Wider: the grids take the growth in width, at any height.
    GL_DifAncho = 2100;
    GL_DifAlto = 0;
    AjustarTamañoForm(&MDITalven(), &f);
    EXPECT_EQ(f.WS_VarX, 2100);
    EXPECT_EQ(f.WS_VarY, 0);
    EXPECT_EQ(ficha->x() - antesFicha.x(), platform::tw(2100));
    EXPECT_EQ(ficha->y(), antesFicha.y());
    EXPECT_EQ(grilla->width() - antesGrilla.width(), platform::tw(2100));
    EXPECT_EQ(grilla->height() - antesGrilla.height(), platform::tw(4500));
    EXPECT_FALSE(dia->isHidden());

    // Nothing moves when the size did not change.
    f.TamañoForm();
    EXPECT_EQ(f.WS_VarX, 0);
    EXPECT_EQ(f.WS_VarY, 0);
    EXPECT_EQ(ficha->x() - antesFicha.x(), platform::tw(2100));
}

TEST_F(ContactsTest, ToolbarsEmptyTheStatusAndTheModuleBarOpensTheOtherModules)
{
    guardar(kCuatro);
    abrir();
    EXPECT_EQ(barra("TBarMod")->ButtonCount(), 4);
    EXPECT_EQ(barra("TBar")->ButtonToolTip(13), "Cambiar Categoria. <F11>");
    // The planner is not part of this build: the frame says so, the
    // contacts stay.
    fakes.dialogs.answer(platform::vbOK);
    pulsar("TBarMod", 1);
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(fakes.dialogs.messages()[0].text, "ATENCION: El módulo de Planificador todavía no está disponible.");
    EXPECT_EQ(estado(), "");
    EXPECT_TRUE(form->IsLoaded());
}

} // namespace
