// The material's picture, its link to a contact, and the commands that open
// other subsystems' windows by name.
#include "catalogo_fixture.h"

#include <QFile>
#include <QImage>

namespace {

// Helpers for the tests below: write real image files into the program folder, and reach the
// catalogue's picture box and its query toolbar by name.
class Servicios : public CatalogoFixture {
protected:
    // Saves a 40×30 image of a single colour under the given name and returns its path. A failed
    // save marks the test as failed, but the path is still returned.
    QString imagen(const char* nombre, const QColor& color)
    {
        const QString ruta = carpeta() + QLatin1String(nombre);
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(color);
        EXPECT_TRUE(img.save(ruta));
        return ruta;
    }
    platform::PictureBox* foto() { return ctl<platform::PictureBox>("ImgMat"); }
    // Every picture is filled with one colour, so its top-left pixel tells which file is on
    // screen: red for P1, blue for P4.
    QRgb colorFoto() { return foto()->Picture().toImage().pixel(0, 0); }
    platform::Toolbar* consultas() { return ctl<platform::Toolbar>("TBarCons"); }
};

// The materials are walked in code order, P1 to P4. P2 has a path to a file that does not exist
// and P3 has no path, so both must show no picture rather than the one before.
TEST_F(Servicios, ThePictureFollowsTheMaterialAndAMissingFileShowsNone)
{
    agregar({.codigo = "P1", .titulo = "Con foto", .imagen = imagen("roja.png", Qt::red)});
    agregar({.codigo = "P2", .titulo = "Foto perdida", .imagen = carpeta() + "no-existe.png"});
    agregar({.codigo = "P3", .titulo = "Sin foto"});
    agregar({.codigo = "P4", .titulo = "Otra foto", .imagen = imagen("azul.png", Qt::blue)});
    FrmAdmMatForm& f = abrir();
    ASSERT_FALSE(foto()->Picture().isNull());
    EXPECT_EQ(colorFoto(), QColor(Qt::red).rgb());
    f.CmdSig_Click();
    EXPECT_TRUE(foto()->Picture().isNull()) << "the picture of the material seen before stayed";
    f.CmdSig_Click();
    EXPECT_TRUE(foto()->Picture().isNull());
    f.CmdSig_Click();
    EXPECT_EQ(colorFoto(), QColor(Qt::blue).rgb());
    f.CmdAnt_Click();
    EXPECT_TRUE(foto()->Picture().isNull());

    // Removing the picture while changing: gone once saved.
    f.CmdPri_Click();
    // The picture is removed while the form is in change mode. It disappears from the box at once
    // and leaves the stored path only when CmdOK saves.
    f.Cambiar();
    f.CmdElimImg_Click();
    EXPECT_TRUE(foto()->Picture().isNull());
    f.CmdOK_Click();
    EXPECT_EQ(material("P1", "DMAT_IMGPATH"), "");
    EXPECT_TRUE(cajas().isEmpty());
}

TEST_F(Servicios, ARightClickOnThePictureShowsItsMenuOnlyWithAPath)
{
    agregar({.codigo = "P1", .titulo = "Sin foto"});
    agregar({.codigo = "P2", .titulo = "Con foto", .imagen = imagen("verde.png", Qt::green)});
    FrmAdmMatForm& f = abrir();
    // Button 2 is the right button. With no path, nothing is handed to the main window's LK_Texto
    // and no popup opens.
    f.ImgMat_MouseUp(2);
    EXPECT_EQ(MDITalven().LK_Texto(), "");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    f.CmdSig_Click();
    // A left-button release records the path with the main window but opens no menu. The menu
    // opens only on the right button that follows.
    f.ImgMat_MouseUp(1);
    EXPECT_EQ(MDITalven().LK_Texto(), carpeta() + "verde.png");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    f.ImgMat_MouseUp(2);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    // The menu is closed so it does not stay the active popup for the checks that follow.
    menu->close();
    // The picture registered with the main window is this one.
    EXPECT_EQ(MDITalven().LK_Control(), foto());
}

TEST_F(Servicios, UnlinkingEmptiesTheContactAndTheDisplayFollowsAtOnce)
{
    agregar({.codigo = "V1", .titulo = "Vinculado", .vinculo = "ID00012", .idAplica = "TRABAJO"});
    FrmAdmMatForm& f = abrir();
    EXPECT_EQ(texto("LblIdCnt"), "ID00012");
    EXPECT_EQ(edicion(12)->text(), "ReVincular con un Contacto");
    EXPECT_TRUE(edicion(13)->isEnabled());
    EXPECT_EQ(consultas()->ButtonMenuText(6, 1), "ReVincular con un Contacto");

    // Edit menu item 13 unlinks. It clears only DMAT_VINCULO and leaves DMAT_IDAPLICA as it was.
    // The label, menu items 12 to 14 and entry 1 of toolbar button 6 are all refreshed without
    // reopening.
    EjecutarMenuMDI("MnuEdicion", 13);
    EXPECT_EQ(material("V1", "DMAT_VINCULO"), "");
    EXPECT_EQ(material("V1", "DMAT_IDAPLICA"), "TRABAJO");
    EXPECT_EQ(texto("LblIdCnt"), "");
    EXPECT_EQ(edicion(12)->text(), "Vincular con un Contacto");
    EXPECT_FALSE(edicion(13)->isEnabled());
    EXPECT_FALSE(edicion(14)->isEnabled());
    EXPECT_EQ(consultas()->ButtonMenuText(6, 1), "Vincular con un Contacto");
    EXPECT_FALSE(consultas()->buttonMenu(6)->actions().at(1)->isEnabled());
    (void)f;
}

TEST_F(Servicios, LinkingThroughThePickerShowsTheNewLink)
{
    agregar({.codigo = "V1", .titulo = "Suelto"});
    suplente("FrmVincular");
    // The handler is registered before the form opens, so it runs when Vincular shows FrmVincular
    // modally. An ASSERT inside the lambda returns only from the lambda.
    services.dialogs.onModal("FrmVincular", [&](platform::Form& picker) {
        // The picker writes into its caller's data control, found by name.
        auto* llamador = qobject_cast<platform::Form*>(qvariant_cast<QObject*>(picker.property("LK_Form")));
        auto* dt = llamador ? platform::control<platform::DataControl>(*llamador, "DtMaterial") : nullptr;
        ASSERT_NE(dt, nullptr);
        db::Recordset& rs = dt->Recordset();
        rs.Edit();
        rs.Fields("DMAT_IDAPLICA").setValue(QStringLiteral("TRABAJO"));
        rs.Fields("DMAT_VINCULO").setValue(QStringLiteral("ID00004"));
        rs.Update();
        // Hiding the form ends its modal display. Vincular then goes on and shows the link the
        // handler just saved.
        picker.Hide();
    });
    FrmAdmMatForm& f = abrir();
    f.Vincular();
    EXPECT_EQ(texto("LblIdCnt"), "ID00004");
    EXPECT_EQ(edicion(12)->text(), "ReVincular con un Contacto");
    EXPECT_EQ(material("V1", "DMAT_VINCULO"), "ID00004");
}

TEST_F(Servicios, GoingToTheContactSwitchesCategoryAndClosesTheCatalogue)
{
    agregar({.codigo = "A1", .titulo = "Suelto"});
    agregar({.codigo = "A2", .titulo = "Vinculado", .vinculo = "ID00012", .idAplica = "TRABAJO"});
    VentanaSuplente& contactos = suplente("FrmAdmCnt");
    FrmAdmMatForm& f = abrir();

    // The bar's button on a material without a link does nothing.
    consultas()->buttonWidget(6)->click();
    EXPECT_EQ(contactos.mostrada, 0);
    EXPECT_TRUE(f.IsLoaded());

    // While the linked category is gone: said, and nothing else changes.
    f.CmdSig_Click();
    // The answer is queued before the click, so the error box is answered OK when it appears.
    services.dialogs.answer(1); // OK
    consultas()->buttonWidget(6)->click();
    ASSERT_EQ(services.dialogs.messages().size(), 1);
    EXPECT_EQ(services.dialogs.messages()[0].title, "Error al Obtener una Categoría....");
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(GL_Categoria, "GENERAL");
    EXPECT_EQ(contactos.mostrada, 0);

    // Copying the general database makes the TRABAJO category's database exist. The same click
    // then switches GL_Categoria, passes the contact and its category through properties, and
    // unloads the catalogue.
    ASSERT_TRUE(QFile::copy(carpeta() + "Ids/General.mdb", carpeta() + "Ids/Trabajo.mdb"));
    consultas()->buttonWidget(6)->click();
    EXPECT_EQ(GL_Categoria, "TRABAJO");
    EXPECT_EQ(contactos.mostrada, 1);
    EXPECT_EQ(contactos.property("LK_Contacto").toString(), "ID00012");
    EXPECT_EQ(contactos.property("LK_IdIni").toString(), "TRABAJO");
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(Servicios, AClickOnAnEmptyLinkClosesTheCatalogueWithoutContacts)
{
    agregar({.codigo = "A1", .titulo = "Suelto"});
    VentanaSuplente& contactos = suplente("FrmAdmCnt");
    FrmAdmMatForm& f = abrir();
    // With an empty link the label click still unloads the catalogue, but it shows no contacts and
    // keeps the category.
    f.LblIdCnt_Click();
    EXPECT_EQ(contactos.mostrada, 0);
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(GL_Categoria, "GENERAL");
}

TEST_F(Servicios, TheStickyNoteHoldsTitleAuthorAndGenreOnThreeLines)
{
    agregar({.codigo = "N1", .titulo = "Rayuela", .autor = "Cortázar"});
    QVariantList recibido;
    // The procedure is registered under the name the form calls, so the test receives the note's
    // text instead of a note being created.
    registerFrameProcedure("CrearRecordatorio", [&](const QVariantList& args) {
        recibido = args;
        return QVariant();
    });
    abrir();
    EjecutarMenuMDI("MnuEdicion", 16);
    // The material has no genre, so the third line is empty and the text ends with two CRLF pairs.
    EXPECT_EQ(recibido, QVariantList{QStringLiteral("Rayuela\r\nCortázar\r\n")});
}

TEST_F(Servicios, TheDaySummaryOpensOnlyTheWindowsWithRecordsAndReplacesThem)
{
    agregar({.codigo = "N1", .titulo = "Rayuela"});
    std::map<QString, bool> hay{{"HayActividadesDia", true}, {"HayAniversariosDia", false}, {"HayVencimientosDia", true}};
    for (const auto& [nombre, valor] : hay) {
        // The flag is copied into v because a lambda cannot capture a structured binding before
        // C++20.
        const bool v = valor;
        registerFrameProcedure(nombre, [v](const QVariantList& args) {
            // Each check procedure is given the database name and today's date from the program's
            // clock.
            EXPECT_EQ(args.value(0).toString(), "DBTalven15");
            EXPECT_EQ(args.value(1).toDate(), platform::today());
            return QVariant(v);
        });
    }
    VentanaSuplente& actividades = suplente("FrmVerActvsDia");
    VentanaSuplente& aniversarios = suplente("FrmVerAnivDia");
    VentanaSuplente& vencimientos = suplente("FrmVerVtosDia");
    FrmAdmMatForm& f = abrir();
    // The summary is asked for twice, once from toolbar button 4 and once directly. Each window
    // with records is therefore shown twice, and anniversaries, which have none, are never shown.
    consultas()->buttonWidget(4)->click();
    f.VerResumenDia();
    EXPECT_EQ(actividades.mostrada, 2);
    EXPECT_EQ(vencimientos.mostrada, 2);
    EXPECT_EQ(aniversarios.mostrada, 0);
    EXPECT_EQ(actividades.property("LK_Top").toInt(), 800);
    EXPECT_EQ(vencimientos.property("LK_Top").toInt(), 1400);
    EXPECT_EQ(vencimientos.property("LK_Fecha").toDate(), platform::today());
    // Closing the catalogue closes them.
    f.CmdSalir_Click();
    EXPECT_FALSE(actividades.IsLoaded());
    EXPECT_FALSE(vencimientos.IsLoaded());
}

TEST_F(Servicios, MissingSubsystemsArePassedOverAndTheExportRunsWhenPresent)
{
    agregar({.codigo = "N1", .titulo = "Rayuela"});
    FrmAdmMatForm& f = abrir();
    // Each command is found by name and runs without error, although its subsystem is not
    // registered. No message box comes up and the form stays open.
    for (const char* comando : {"Vincular", "PasarExcel", "NrosUtiles", "AvisosHoy", "CopiarBases", "InternetPersonal",
                                "Imprimir"})
        EXPECT_TRUE(platform::callByName(&f, comando)) << comando;
    f.CmdSelImg_Click();
    f.ImgMat_DblClick();
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(cajas().isEmpty());

    QStringList pasos;
    bool grillaOculta = false;
    // Once the three Excel procedures are registered, toolbar button 11 calls them in the order
    // recorded in pasos.
    registerFrameProcedure("IniciarExcelDat", [&](const QVariantList&) {
        pasos << "IniciarExcelDat";
        return QVariant();
    });
    registerFrameProcedure("PasarDatosExcel", [&](const QVariantList& args) {
        pasos << "PasarDatosExcel";
        EXPECT_EQ(formArgument(args, 0), &f);
        // Whether the data grid is hidden is recorded while the data is being passed, to compare
        // with its state after the export.
        grillaOculta = ctl<platform::DBGrid>("DBGrid0")->isHidden();
        return QVariant();
    });
    registerFrameProcedure("LiberarExcelDat", [&](const QVariantList&) {
        pasos << "LiberarExcelDat";
        return QVariant();
    });
    // A nonzero workbook number is set first, so the check at the end shows that the export resets
    // it to 0.
    GL_LibroExcel = 3;
    consultas()->buttonWidget(11)->click();
    EXPECT_EQ(pasos, (QStringList{"IniciarExcelDat", "PasarDatosExcel", "LiberarExcelDat"}));
    EXPECT_TRUE(grillaOculta);
    EXPECT_FALSE(ctl<platform::DBGrid>("DBGrid0")->isHidden());
    EXPECT_EQ(GL_LibroExcel, 0);
}

} // namespace
