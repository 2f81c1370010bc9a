#include "test_forms.h"

#include "frame/ModTBar.h"
#include "frame/ModTBarClick.h"
#include "frame/ModTBarMail.h"
#include "platform/widgets/imagelist.h"

#include <QDir>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

using platform::Toolbar;

namespace {

// One expected button: style (P push, S separator, G group, D drop-down),
// picture, caption and tooltip.
struct Esperado {
    char estilo;
    int imagen;
    const char* caption;
    const char* tooltip;
};

// Maps a table letter to the platform's style constant; any letter other than S, G or D, including
// P, falls through to tbrDefault.
int estiloDe(char c)
{
    switch (c) {
    case 'S': return platform::tbrSeparator;
    case 'G': return platform::tbrButtonGroup;
    case 'D': return platform::tbrDropdown;
    default: return platform::tbrDefault;
    }
}

// The count is checked with ASSERT first so the loop cannot index past the table; bar buttons are
// 1-based while the table is 0-based, so button i reads entry i-1. For separators only the style
// is compared, and every other button must also be enabled.
void compararBarra(Toolbar* tb, const std::vector<Esperado>& esperado, const QString& quien)
{
    ASSERT_NE(tb, nullptr) << quien.toStdString();
    ASSERT_EQ(tb->ButtonCount(), int(esperado.size())) << quien.toStdString();
    for (int i = 1; i <= tb->ButtonCount(); ++i) {
        const Esperado& e = esperado[size_t(i - 1)];
        // Labels each failure with the bar and the position, e.g. "FrmAdmCnt TBar button 9".
        const std::string donde = quien.toStdString() + " button " + std::to_string(i);
        EXPECT_EQ(tb->ButtonStyle(i), estiloDe(e.estilo)) << donde;
        if (e.estilo == 'S')
            continue;
        EXPECT_EQ(tb->ButtonImage(i), e.imagen) << donde;
        EXPECT_EQ(tb->ButtonCaption(i), QString::fromUtf8(e.caption)) << donde;
        EXPECT_EQ(tb->ButtonToolTip(i), QString::fromUtf8(e.tooltip)) << donde;
        EXPECT_TRUE(tb->ButtonEnabled(i)) << donde;
    }
}

// Separator entry; its picture, caption and tooltip are never compared.
const Esperado SEP{'S', 0, "", ""};

// Record bar expected for each module form, keyed by form name; a form whose name is not in this
// map gets an empty record bar, as the FrmOtra test shows. FrmAdmAniv's last two group buttons
// both use picture 13.
const std::map<QString, std::vector<Esperado>> kTBar = {
    {"FrmAdmCnt",
     {{'P', 1, "", "Nuevo Contacto.<F2>"}, {'P', 2, "", "Modificar datos.<F4>"},
      {'P', 3, "", "Vista Global de Contactos.<F5>"}, {'P', 4, "", "Buscar Contactos.<F3>"},
      {'P', 5, "", "Eliminar Contacto."}, {'P', 6, "", "Eliminacion Masiva de Contactos."},
      {'P', 17, "", "Seleccion de Impresion/Etiquetas."}, {'P', 7, "", "Listados/Etiquetas de Contactos.<Ctrl+P>"},
      SEP, {'G', 8, "", "Filtro por Seleccion. <Ctrl+B>"}, {'G', 9, "", "Restaurar Registros. <Ctrl+R>"}, SEP,
      {'P', 10, "", "Cambiar Categoria. <F11>"}}},
    {"FrmAdmActiv",
     {{'P', 1, "", "Nueva Actividad.<F2>"}, {'P', 2, "", "Modificar Datos.<F4>"},
      {'P', 3, "", "Vista Global del Plan de Actividades.<F5>"}, {'P', 4, "", "Buscar Actividades.<F3>"},
      {'P', 5, "", "Eliminar Actividad."}, {'P', 6, "", "Eliminacion Masiva de Actividades."}, SEP,
      {'P', 15, "", "Copiar Actividades.<F6>"}, SEP, {'G', 11, "", "Ver TODAS las Actividades."},
      {'G', 12, "", "Ver a partir de un dia."}, {'G', 13, "", "Ver solo un dia."}, {'G', 14, "", "Ver Grafico."}}},
    {"FrmAdmAniv",
     {{'P', 1, "", "Nuevo Aniversario.<F2>"}, {'P', 2, "", "Modificar Datos.<F4>"},
      {'P', 3, "", "Vista Global de Aniversarios.<F5>"}, {'P', 4, "", "Buscar Aniversarios.<F3>"},
      {'P', 5, "", "Eliminar Aniversario."}, {'P', 6, "", "Eliminacion Masiva de Aniversarios."}, SEP,
      {'P', 15, "", "Copiar Aniversarios.<F6>"}, SEP, {'G', 11, "", "Ver TODOS los Aniversarios."},
      {'G', 12, "", "Ver a partir de un mes."}, {'G', 13, "", "Ver solo un mes."}, {'G', 13, "", "Ver solo un dia."}}},
    {"FrmAdmAdm",
     {{'P', 21, "", "Nuevo Movimiento/Empresa."}, {'P', 1, "", "Agrega Movimiento a la Empresa.<F2>"},
      {'P', 2, "", "Modificar Datos.<F4>"}, {'P', 3, "", "Vista Global de Administracion.<F5>"},
      {'P', 4, "", "Buscar Movimientos.<F3>"}, {'P', 5, "", "Eliminar Movimiento."}, SEP,
      {'G', 8, "", "Filtro por Seleccion.<Ctrl+B>"}, {'G', 9, "", "Restaurar Registros.<Ctrl+R>"}, SEP,
      {'P', 16, "", "Vista por Seleccion. <F11>"}, {'P', 17, "", "Comparativo Ingresos Vs.Egresos."},
      {'P', 18, "", "Acumulado Mensual."}}},
    {"FrmAdmMat",
     {{'P', 1, "", "Nuevo Material.<F2>"}, {'P', 2, "", "Modificar Datos.<F4>"},
      {'P', 3, "", "Vista Global de Materiales.<F5>"}, {'P', 4, "", "Buscar Materiales.<F3>"},
      {'P', 5, "", "Eliminar Material."}, {'P', 15, "", "Copiar Material."},
      {'P', 17, "", "Seleccion de Impresion/Etiquetas."}, {'P', 7, "", "Listados/Etiquetas de Materiales.<Ctrl+P>"},
      SEP, {'G', 8, "", "Filtro por Seleccion.<Ctrl+B>"}, {'G', 9, "", "Restaurar Registros.<Ctrl+R>"}, SEP,
      {'P', 16, "", "Vista por Seleccion. <F11>"}}},
};

// Switch buttons shared between forms. Captions are padded with spaces and compared exactly, so
// forms whose padding differs carry their own entries.
const Esperado CNT{'P', 1, "    Contactos    ", "Contactos <Ctrl+F1>"};
const Esperado PLA{'P', 2, "   Planificador   ", "Planificador <Ctrl+F2>"};
const Esperado ANI{'P', 3, "   Aniversarios   ", "Aniversarios <Ctrl+F3>"};
const Esperado ADM{'P', 4, "  Administracion  ", "Administracion <Ctrl+F4>"};
const Esperado CAT{'P', 5, "    Catalogador   ", "Catalogador <Ctrl+F5>"};

// Each form's switch bar lists the other four modules and leaves out its own, with picture n for
// module n; for example FrmAdmAdm drops ADM (4) and keeps 1, 2, 3 and CAT.
const std::map<QString, std::vector<Esperado>> kTBarMod = {
    {"FrmAdmCnt", {PLA, ANI, ADM, CAT}},
    {"FrmAdmActiv", {CNT, ANI, ADM, CAT}},
    {"FrmAdmAniv", {CNT, {'P', 2, "   Planificador  ", "Planificador <Ctrl+F2>"}, ADM, CAT}},
    {"FrmAdmAdm",
     {{'P', 1, "     Contactos      ", "Contactos <Ctrl+F1>"},
      {'P', 2, "    Planificador    ", "Planificador <Ctrl+F2>"},
      {'P', 3, "    Aniversarios    ", "Aniversarios <Ctrl+F3>"}, CAT}},
    {"FrmAdmMat", {{'P', 1, "    Contactos     ", "Contactos <Ctrl+F1>"}, PLA, ANI, ADM}},
};

// The consultation bar is the same for every form. Position 6 is the drop-down whose three-item
// menu the first test checks, and positions 13 and 14 are the two hidden on a narrow screen.
const std::vector<Esperado> kTBarCons = {
    {'P', 9, "", "Ver Planificador (c/6 dias)"}, {'P', 10, "", "Ver Aniversarios (c/6 dias)"},
    {'P', 11, "", "Ver Vencimientos (c/6 dias)"}, {'P', 21, "", "Ver Resumen de hoy "}, SEP,
    {'D', 14, "", "Ir al Contacto Vinculado.<F9>"}, SEP, {'P', 15, "", "Cuaderno de LLamados"},
    {'P', 16, "", "Numeros Utiles"}, {'P', 23, "", "Crear Avisos para Hoy <F12>"}, {'P', 17, "", "Generar Excel"},
    {'P', 18, "", "Copiar/Recuperar Bases"}, {'P', 19, "", "Internet Personal"}, {'P', 20, "", "Configuracion"},
};

// The accessory bar is the same for every form; position 12, with picture 24, is the map button
// that the builder hides.
const std::vector<Esperado> kTBarAcc = {
    {'P', 1, "", "Explorador de Windows®.<Ctrl+W>"}, {'P', 2, "", "Calculadora.<Ctrl+D>"},
    {'P', 3, "", "Horas del Mundo.<Ctrl+H>"}, SEP, {'P', 4, "", "LLamar <Ctrl-Y>"},
    {'P', 5, "", "Acceso a Correo Electronico <Ctrl+E>"}, {'P', 6, "", "Acceso a Internet <Ctrl+I>"}, SEP,
    {'P', 22, "", "Crear Recordatorio."}, {'P', 7, "", "Memo.<Ctrl+M>"}, {'P', 8, "", "Visor de Imagenes.<Ctrl+G>"},
    {'P', 24, "", "Mapa"}, SEP, {'P', 12, "", "Acerca de Talven-H"}, {'P', 13, "", "Manual en pantalla para Talven-H"},
};

class Barras : public ::testing::Test {
protected:
    // The main window is loaded before any module form because the builders take their image lists
    // and menus from it. Its procedures are registered so that clicks on the shared bars reach
    // something.
    void SetUp() override
    {
        mdi.Load();
        mdi.registrarProcedimientos();
    }
    // Module forms are unloaded before the main window. The procedure registry is cleared because
    // its lambdas capture this fixture's `mdi`, and they must not reach it after the fixture is
    // gone.
    void TearDown() override
    {
        for (auto& f : forms)
            f->Unload();
        mdi.Unload();
        clearFrameProcedures();
    }
    // Loads a module form and builds its bars as its load does.
    ModuloPrueba& armar(const QString& nombre, int ancho = 12001)
    {
        // Forms live on the heap behind unique_ptr, so the reference returned below stays valid
        // when later pushes grow the vector.
        forms.push_back(std::make_unique<ModuloPrueba>(nombre));
        ModuloPrueba& f = *forms.back();
        f.Load();
        ArmarTBar(f, &mdi);
        ArmarTBarAcc(f, &mdi);
        ArmarTBarMod(f, &mdi);
        // Only the consultations builder takes the width; the default 12001 is the smallest width
        // at which buttons 13 and 14 stay visible.
        ArmarTBarCons(f, &mdi, ancho);
        return f;
    }
    VentanaPrueba mdi;
    std::vector<std::unique_ptr<ModuloPrueba>> forms;
};

TEST_F(Barras, EveryModuleBarMatchesItsTable)
{
    for (const auto& [nombre, tbar] : kTBar) {
        ModuloPrueba& f = armar(nombre);
        compararBarra(f.bar("TBar"), tbar, nombre + " TBar");
        compararBarra(f.bar("TBarMod"), kTBarMod.at(nombre), nombre + " TBarMod");
        compararBarra(f.bar("TBarCons"), kTBarCons, nombre + " TBarCons");
        compararBarra(f.bar("TBarAcc"), kTBarAcc, nombre + " TBarAcc");

        Toolbar* cons = f.bar("TBarCons");
        // The link drop-down carries exactly three items: link, unlink, and go to the linked
        // contact.
        ASSERT_EQ(cons->ButtonMenuCount(6), 3);
        EXPECT_EQ(cons->ButtonMenuText(6, 1), "Vincular/Revincular.<F7>");
        EXPECT_EQ(cons->ButtonMenuText(6, 2), "Desvincular.<F8>");
        EXPECT_EQ(cons->ButtonMenuText(6, 3), "Ir al Contacto Vinculado.<F9>");
        // The street map is never offered.
        EXPECT_FALSE(f.bar("TBarAcc")->ButtonVisible(12));
        for (int i : {1, 11, 13, 14, 15})
            EXPECT_TRUE(f.bar("TBarAcc")->ButtonVisible(i)) << i;
    }
    // The bars take their pictures from the main window's lists, one of each.
    EXPECT_EQ(mdi.window()->findChildren<platform::ImageList*>(QStringLiteral("ImgList")).size(), 1);
    // After all five forms are built, the main window still holds one list of each name, so the
    // builders reuse the lists rather than adding new ones.
    EXPECT_EQ(mdi.window()->findChildren<platform::ImageList*>(QStringLiteral("ImgListAcc")).size(), 1);
    // forms[0] is FrmAdmActiv, the first key in the map's order; its record bar uses ImgList and
    // its switch bar uses ImgListMod16.
    EXPECT_EQ(forms[0]->bar("TBar")->imageList(), platform::control<platform::ImageList>(mdi, QStringLiteral("ImgList")));
    EXPECT_EQ(forms[0]->bar("TBarMod")->imageList(),
              platform::control<platform::ImageList>(mdi, QStringLiteral("ImgListMod16")));
}

TEST_F(Barras, ConsultationsHideTheirLastTwoButtonsOnANarrowScreen)
{
    struct Caso {
        int ancho;
        bool visibles;
    } casos[] = {{12000, false}, {11999, false}, {12001, true}, {19200, true}};
    for (const Caso& c : casos) {
        Toolbar* cons = armar(QStringLiteral("FrmAdmCnt"), c.ancho).bar("TBarCons");
        EXPECT_EQ(cons->ButtonVisible(13), c.visibles) << c.ancho;
        EXPECT_EQ(cons->ButtonVisible(14), c.visibles) << c.ancho;
        // Button 12 stays visible at every width.
        EXPECT_TRUE(cons->ButtonVisible(12)) << c.ancho;
        // Enabling a hidden button does not show it.
        cons->setButtonEnabled(13, true);
        EXPECT_EQ(cons->ButtonVisible(13), c.visibles) << c.ancho;
    }
}

TEST_F(Barras, AFormOfAnotherNameGetsNoRecordButtonsAndTheDefaultSwitch)
{
    // A name not in the tables gets no record buttons but still gets its picture list, and its
    // switch bar matches FrmAdmCnt's.
    ModuloPrueba& f = armar(QStringLiteral("FrmOtra"));
    EXPECT_EQ(f.bar("TBar")->ButtonCount(), 0);
    EXPECT_NE(f.bar("TBar")->imageList(), nullptr);
    compararBarra(f.bar("TBarMod"), kTBarMod.at(QStringLiteral("FrmAdmCnt")), QStringLiteral("FrmOtra TBarMod"));
}

TEST_F(Barras, BuildingHidesTheMapItemOfTheMainWindow)
{
    // Item 1 under MnuAccesorios is the map; after one build it is hidden, while item 2, the
    // calculator, stays visible.
    QAction* mapa = mdi.menus->item(QStringLiteral("MnuAccesorios"), 1);
    ASSERT_TRUE(mapa->isVisible());
    armar(QStringLiteral("FrmAdmMat"));
    EXPECT_FALSE(mapa->isVisible());
    EXPECT_TRUE(mdi.menus->item(QStringLiteral("MnuAccesorios"), 2)->isVisible());
}

TEST_F(Barras, BuildersAppendSoABarIsBuiltOncePerLoad)
{
    ModuloPrueba& f = armar(QStringLiteral("FrmAdmAniv"));
    ArmarTBar(f, &mdi);
    // FrmAdmAniv's record bar has 13 buttons, and a second ArmarTBar appends 13 more to give 26,
    // because the builders do not clear the bar first.
    EXPECT_EQ(f.bar("TBar")->ButtonCount(), 26);
    // Unloading discards the bars; the next load starts from nothing.
    f.Unload();
    f.Load();
    // After Unload and Load the form has fresh, empty bars.
    EXPECT_EQ(f.bar("TBar")->ButtonCount(), 0);
}

TEST_F(Barras, WithoutAMainWindowTheBarsStillGetTheirPictures)
{
    ModuloPrueba f(QStringLiteral("FrmAdmCnt"));
    f.Load();
    // With a null main window the builders still give the bars filled lists: 21 pictures for the
    // record bar and 26 for the consultation bar.
    ArmarTBar(f, nullptr);
    ArmarTBarCons(f, nullptr, 12001);
    ASSERT_NE(f.bar("TBar")->imageList(), nullptr);
    EXPECT_EQ(f.bar("TBar")->imageList()->Count(), 21);
    EXPECT_EQ(f.bar("TBarCons")->imageList()->Count(), 26);
    f.Unload();
}

// Every picture comes from the icon theme: a misspelt name would fall back
// to a lettered square.
TEST(ImagenesBarras, EveryPictureIsAThemeIcon)
{
    platform::ImageList mod, rec, acc, mail;
    LlenarImgListMod16(mod);
    LlenarImgList(rec);
    LlenarImgListAcc(acc);
    LlenarImgListMail(mail);
    // Expected size of each filler's list; every entry must resolve to a theme icon, and the
    // failure message shows the icon name.
    const std::pair<platform::ImageList*, int> listas[] = {{&mod, 5}, {&rec, 21}, {&acc, 26}, {&mail, 20}};
    for (const auto& [lista, cuantas] : listas) {
        ASSERT_EQ(lista->Count(), cuantas);
        for (int i = 1; i <= lista->Count(); ++i)
            EXPECT_TRUE(lista->fromTheme(i)) << lista->iconName(i).toStdString();
    }
    // Filling again adds nothing.
    LlenarImgList(rec);
    // A second fill of an already filled list leaves it at 21 entries.
    EXPECT_EQ(rec.Count(), 21);
}

// ---- shared click handlers -------------------------------------------------

TEST_F(Barras, ConsultationClicksCallTheFormsCommandsAndTheFramesProcedures)
{
    ModuloPrueba& f = armar(QStringLiteral("FrmAdmActiv"));
    ConectarTBarComunes(f);
    Toolbar* cons = f.bar("TBarCons");
    // Positions 1–3 call VerGrilla on the main window with a word and the form, position 4 calls
    // VerResumenDia, and 9–13 call the form's commands in bar order; the separators, the drop-down
    // and positions 8 and 14 are not clicked.
    for (int i : {1, 2, 3, 4, 9, 10, 11, 12, 13})
        emit cons->ButtonClick(i);
    EXPECT_EQ(f.log, (QStringList{"VerResumenDia", "NrosUtiles", "AvisosHoy", "PasarExcel", "CopiarBases",
                                  "InternetPersonal"}));
    EXPECT_EQ(mdi.log, (QStringList{"VerGrilla Planificador FrmAdmActiv", "VerGrilla Aniversarios FrmAdmActiv",
                                    "VerGrilla Vencimientos FrmAdmActiv"}));

    f.log.clear();
    // Menu items 1, 2 and 3 of the drop-down call Vincular, DesVincular and IrAContactos, in that
    // order.
    for (int item : {1, 2, 3})
        emit cons->ButtonMenuClick(6, item);
    EXPECT_EQ(f.log, (QStringList{"Vincular", "DesVincular", "IrAContactos"}));
}

TEST_F(Barras, TheLinkButtonGoesToTheContactOnlyForALinkedRecord)
{
    ModuloPrueba& f = armar(QStringLiteral("FrmAdmMat"));
    auto* link = platform::control<QLabel>(f, QStringLiteral("LblIdentV"));
    struct Caso {
        const char* texto;
        bool va;
    } casos[] = {{"", false}, {"I", false}, {"ID", true}, {"ID00012", true}};
    for (const Caso& c : casos) {
        f.log.clear();
        link->setText(QString::fromLatin1(c.texto));
        // The handler is called directly here, so the test needs no ConectarTBarComunes.
        TBarCons_ButtonClick(f, 6);
        EXPECT_EQ(f.log.contains(QStringLiteral("IrAContactos")), c.va) << c.texto;
    }
}

TEST_F(Barras, AccessoryClicksReachTheMainWindowAndMissingCommandsAreSkipped)
{
    ModuloPrueba& f = armar(QStringLiteral("FrmAdmCnt"));
    ConectarTBarComunes(f);
    Toolbar* acc = f.bar("TBarAcc");
    // Of all 15 accessory positions, only three reach the main window: the calculator (2), the
    // reminder (9), which passes an empty argument, and the about box (14), whose two text
    // arguments are compared verbatim.
    for (int i = 1; i <= 15; ++i)
        emit acc->ButtonClick(i);
    EXPECT_EQ(mdi.log, (QStringList{"AbrirCalculadora", "CrearRecordatorio []",
                                    "VerAcercaDe TALVEN Ver 1.5 - Agosto de 2004"}));

    // A form without the commands: nothing happens and nothing escapes.
    FormSinComandos vacia;
    // On a form with none of the commands, positions 1–13 and menu items 0 through 4, including
    // the out-of-range 0 and 4, must return without throwing; position 14 is left out.
    for (int i = 1; i <= 14; ++i)
        if (i != 14)
            TBarCons_ButtonClick(vacia, i);
    for (int item = 0; item <= 4; ++item)
        TBarCons_ButtonMenuClick(vacia, item);
}

// ---- mail bar ---------------------------------------------------------------

TEST(BarraMail, ButtonsMatchTheTableAndTheLockSparesTheLastSix)
{
    MailPrueba mail;
    mail.Load();
    ArmarTBMail(mail);
    const std::vector<Esperado> esperado = {
        {'P', 1, "B.Entra.", "Ver Bandeja de Entrada "}, SEP, {'P', 2, "Abrir", "Abrir Documento"},
        {'P', 10, "Grabar", "Grabar "}, {'P', 8, "Imprimir", "Imprimir "}, SEP,
        {'P', 14, "Adjuntar", "Adjuntar Documentos "}, {'P', 15, "Enviar", "Enviar / Reenviar "},
        {'P', 18, "Responder", "Responder / Reenviar"}, SEP, {'P', 16, "L.Msg", "Ver Lista de e-mail Recibidos"},
        {'P', 17, "L.eMail", "Ver Lista de Direcciones"}, SEP, {'P', 11, "E-Mail", "E-Mail (Outlook Express®)"},
        {'P', 12, "Internet", "Internet (Internet Explorer®)"}, SEP, {'P', 19, "Info", "Acerca de Talven-H"},
        {'P', 20, "Manual", "Manual en pantalla para Talven-H"},
    };
    compararBarra(mail.bar(), esperado, QStringLiteral("TBMail"));
    // Every one of the 18 buttons is visible except 7, the attach button.
    for (int i = 1; i <= 18; ++i)
        EXPECT_EQ(mail.bar()->ButtonVisible(i), i != 7) << i;
    EXPECT_EQ(mail.bar()->imageList()->Count(), 20);

    // The lock disables buttons 1–12 and leaves the last six, 13–18, enabled.
    InhibirTBMail(mail);
    for (int i = 1; i <= 18; ++i)
        EXPECT_EQ(mail.bar()->ButtonEnabled(i), i > 12) << i;
    mail.Unload();
}

TEST(BarraMail, TheLockLeavesAShortBarAlone)
{
    MailPrueba mail;
    mail.Load();
    // A bar of only six plain buttons keeps all of them enabled after the lock.
    for (int i = 0; i < 6; ++i)
        mail.bar()->AddButton();
    InhibirTBMail(mail);
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(mail.bar()->ButtonEnabled(i));
    mail.Unload();
}

// ---- pictures to look at ------------------------------------------------------

TEST_F(Barras, RenderTheBarsOfAModuleForm)
{
    // Writes PNG grabs of two module forms and of the mail form to a folder under the system temp
    // directory; the test checks only that each save succeeds.
    const QString carpeta = QDir::temp().filePath(QStringLiteral("talven_toolbars"));
    QDir().mkpath(carpeta);
    for (const char* nombre : {"FrmAdmCnt", "FrmAdmAdm"}) {
        ModuloPrueba& f = armar(QString::fromLatin1(nombre));
        f.window()->resize(1100, 260);
        f.window()->show();
        EXPECT_TRUE(f.window()->grab().save(carpeta + QStringLiteral("/%1.png").arg(QString::fromLatin1(nombre))));
    }
    MailPrueba mail;
    mail.Load();
    ArmarTBMail(mail);
    mail.window()->resize(900, 80);
    mail.window()->show();
    EXPECT_TRUE(mail.window()->grab().save(carpeta + QStringLiteral("/FrmSysMail.png")));
    mail.Unload();
}

} // namespace
