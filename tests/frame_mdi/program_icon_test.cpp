// Every window carries the program's own icon, never the toolkit's.
#include "frame/program_icon.h"
#include "frame/start_up.h"
#include "mdi_fixture.h"

#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QStyle>

namespace {

// The share of a picture's pixels that are not transparent.
double painted(const QPixmap& pixmap)
{
    // Converting to ARGB32 makes qAlpha read a real alpha channel, whatever format the pixmap came
    // in.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    // A pixel counts as painted when its alpha is above 128, so it is more than half opaque.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 128;
    // For example, a 16x16 pixmap with 180 painted pixels gives 180/256, about 0.70, which passes
    // the test's 0.6 bound.
    return double(opaque) / (image.width() * image.height());
}

} // namespace

TEST_F(MdiTest, EveryWindowCarriesTheProgramsIcon)
{
    prepareApplication(*qApp);
    const QIcon propio = programIcon();
    for (int lado : {16, 32, 48})
        EXPECT_GT(painted(propio.pixmap(lado, lado)), 0.6) << "an empty icon at " << lado << " px";
    // The 32 px image must differ from the style's title-bar menu icon, so the toolkit's default
    // icon fails.
    EXPECT_NE(propio.pixmap(32, 32).toImage(),
              qApp->style()->standardIcon(QStyle::SP_TitleBarMenuButton).pixmap(32, 32).toImage());

    MDITalvenForm& mdi = abrirMdi();
    ModuloPrueba& modulo = registrar(QStringLiteral("FrmAdmCnt"));
    modulo.Show();
    ASSERT_NE(modulo.subWindow(), nullptr);
    platform::Form suelta(QStringLiteral("FrmCalc1"));
    suelta.Show();

    // The MDI frame, a module's subwindow and a free-standing form are each compared by cacheKey,
    // so each must hold programIcon's own icon data rather than a redrawn lookalike.
    for (QWidget* ventana : {mdi.windowIfLoaded(), static_cast<QWidget*>(modulo.subWindow()), suelta.windowIfLoaded()}) {
        ASSERT_NE(ventana, nullptr);
        EXPECT_EQ(ventana->windowIcon().cacheKey(), propio.cacheKey()) << ventana->objectName().toStdString();
    }
    suelta.Unload();
}
