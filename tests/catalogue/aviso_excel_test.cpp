// The catalogue's notice under its grid: hidden by the grid, uncovered while
// the grid is hidden for an export, covered by the widened contents.
#include "catalogo_fixture.h"

#include "platform/widgets/dbgrid.h"

#include <QLabel>
#include <QTextEdit>

namespace {

class AvisoExcel : public CatalogoFixture {
protected:
    // What the user sees at the middle of the grid's place.
    QWidget* enElCentroDeLaGrilla()
    {
        QWidget* grilla = ctl<QWidget>("DBGrid0");
        QWidget* ventana = grilla->parentWidget();
        return ventana->childAt(grilla->geometry().center());
    }
    static bool esODentroDe(QWidget* w, QWidget* contenedor)
    {
        return w && (w == contenedor || contenedor->isAncestorOf(w));
    }
};

TEST_F(AvisoExcel, TheNoticeShowsOnlyWhileTheGridIsHiddenForAnExport)
{
    agregar({.codigo = "N1", .titulo = "Rayuela"});
    FrmAdmMatForm& f = abrir();
    auto* aviso = ctl<QLabel>("Label39");
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->text(), "Generando La Planilla Excel; Por favor espere....");
    QWidget* grilla = ctl<QWidget>("DBGrid0");
    EXPECT_EQ(aviso->geometry(), grilla->geometry());
    EXPECT_TRUE(esODentroDe(enElCentroDeLaGrilla(), grilla));

    bool visto = false;
    registerFrameProcedure("PasarDatosExcel", [&](const QVariantList&) {
        visto = enElCentroDeLaGrilla() == aviso && aviso->isVisible();
        return QVariant();
    });
    GL_LibroExcel = 3;
    f.PasarExcel();
    EXPECT_TRUE(visto);
    EXPECT_TRUE(esODentroDe(enElCentroDeLaGrilla(), grilla));

    // It follows the grid when the form grows.
    f.setWidth(f.Width() + 1500);
    f.setHeight(f.Height() + 900);
    f.TamañoForm();
    EXPECT_EQ(aviso->geometry(), grilla->geometry());

    // The widened contents take the grid's place and cover the notice too.
    f.CmdExt_Click();
    ASSERT_TRUE(grilla->isHidden());
    EXPECT_TRUE(esODentroDe(enElCentroDeLaGrilla(), ctl<QTextEdit>("TxtCuerpo")));
}

} // namespace
