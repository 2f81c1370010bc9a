// The picture chooser opened from the catalogue's editor, worked with the
// real keyboard and mouse: the highlight moved with the arrows is the file
// chosen, so the path box and the preview follow each key, and the file
// handed to the material is the one highlighted last, never the one clicked
// first; the previews never show a picture of another file than the one the
// path box names.
#include "desktop_fixture.h"

#include "accessories/FrmLibImgSel.h"
#include "accessories/ModProced_imagenes.h"
#include "accessories/imagenes_fixture.h"
#include "shared/globales.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

class SelectorDeFotos : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        ASSERT_TRUE(fotos.isValid());
        escribirFotos(fotos.path(), 4);
        // The chooser lists the folder of the last picture taken.
        GL_RutaImagenes = fotos.path();
    }
    // The middle of one line of a file list, on the screen.
    static QPoint linea(platform::FileList* lista, int fila)
    {
        return lista->viewport()->mapToGlobal(lista->visualItemRect(lista->item(fila)).center());
    }
    // The colour in the middle of a picture (each file has its own).
    static QColor color(const QImage& imagen) { return imagen.pixelColor(imagen.width() / 2, imagen.height() / 2); }

    QTemporaryDir fotos;
};

} // namespace

TEST_F(SelectorDeFotos, TheArrowsChooseAndTheFileHighlightedGoesToTheMaterial)
{
    struct Caso {
        const char* edicion; // the key that begins the edit
        const char* marca;   // typed at the end of the title
        bool conBoton;       // given back by the paste button, else by Enter
    };
    const Caso casos[] = {
        {"{F4}", "FOTOCAMBIO", false},
        {"{F2}", "FOTOALTA", true},
    };
    platform::Form& f = abrirModulo(QStringLiteral("Catalogador"));
    auto* imagen = ctl<QLineEdit>(f, QStringLiteral("TxtImgPath"));
    ASSERT_NE(imagen, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.edicion);
        teclas(QLatin1String(c.edicion));
        auto* titulo = ctl<QLineEdit>(f, QStringLiteral("TxtTitulo"));
        clic(titulo);
        teclas(QStringLiteral("{End}") + QLatin1String(c.marca));
        ASSERT_TRUE(titulo->text().endsWith(QLatin1String(c.marca))) << titulo->text().toStdString();

        FrmLibImgSelForm& s = FrmLibImgSel();
        QString elegida;
        const bool vista = enVentana(s, [&] { clic(ctl(f, QStringLiteral("CmdSelImg"))); }, [&] {
            auto* lista = ctl<platform::FileList>(s, QStringLiteral("File1"));
            auto* ruta = ctl<QLineEdit>(s, QStringLiteral("TxtImgPath"));
            auto* vista = ctl<platform::PictureBox>(s, QStringLiteral("Image1"));
            ASSERT_TRUE(lista && ruta && vista);
            ASSERT_EQ(lista->ListCount(), 4);
            const auto archivo = [&](int fila) { return lista->Path() + QLatin1Char('/') + lista->List(fila); };
            clicEn(linea(lista, 0));
            ASSERT_EQ(ruta->text().toStdString(), archivo(0).toStdString());
            for (int fila : {1, 2}) {
                SCOPED_TRACE(fila);
                teclas(QStringLiteral("{Down}"));
                EXPECT_EQ(lista->ListIndex(), fila);
                EXPECT_EQ(ruta->text().toStdString(), archivo(fila).toStdString()) << "the path box follows the key";
                EXPECT_EQ(color(vista->Picture().toImage()).name(), color(QImage(archivo(fila))).name())
                    << "the preview follows the key";
            }
            elegida = archivo(2);
            if (c.conBoton)
                clic(ctl(s, QStringLiteral("CmdPegar")));
            else
                teclas(QStringLiteral("{Return}"));
            EXPECT_TRUE(esperar([&] { return !s.IsLoaded(); })) << "the chooser closes";
        });
        ASSERT_TRUE(vista) << "the chooser never came up";
        EXPECT_EQ(imagen->text().toStdString(), elegida.toStdString());
        EXPECT_TRUE(esperar([&] { return esLaActiva(f); })) << "the catalogue is active again";
        clic(ctl(f, QStringLiteral("CmdOK")));
        const auto guardada = [&] {
            return valorPrincipal(QStringLiteral("SELECT * FROM DMaterial WHERE DMAT_TITULO LIKE '*%1'")
                                      .arg(QLatin1String(c.marca)),
                                  QStringLiteral("DMAT_IMGPATH"));
        };
        esperar([&] { return guardada() == elegida; }, 2000);
        EXPECT_EQ(guardada().toStdString(), elegida.toStdString())
            << "edit mode " << GL_ModoEdicion << "; boxes: " << cajas().join(QLatin1Char('\n')).toStdString();
    }
}

// Up a folder and back with the folder list, after a picture was clicked:
// the path box then names a folder, and the previews keep no picture that
// would pass for one of it. A file clicked that cannot be read is said so
// in the large preview, as the viewer's enlargement and slide show say it.
TEST_F(SelectorDeFotos, ThePreviewsShowOnlyTheFileThePathBoxNames)
{
    const QString album = fotos.filePath(QStringLiteral("album"));
    escribirFotos(album, 3);
    escribirImagenesIlegibles(album);
    GL_RutaImagenes = album;
    platform::Form& f = abrirModulo(QStringLiteral("Catalogador"));
    GL_CarpetaImagenes = album;
    teclas(QStringLiteral("{F4}"));
    FrmLibImgSelForm& s = FrmLibImgSel();
    const bool vista = enVentana(s, [&] { clic(ctl(f, QStringLiteral("CmdSelImg"))); }, [&] {
        auto* carpetas = ctl<platform::DirList>(s, QStringLiteral("Dir1"));
        auto* lista = ctl<platform::FileList>(s, QStringLiteral("File1"));
        auto* ruta = ctl<QLineEdit>(s, QStringLiteral("TxtImgPath"));
        auto* grande = ctl<platform::PictureBox>(s, QStringLiteral("Image1"));
        auto* chica = ctl<platform::PictureBox>(s, QStringLiteral("Image2"));
        ASSERT_TRUE(carpetas && lista && ruta && grande && chica);
        ASSERT_EQ(carpetas->Path().toStdString(), lista->Path().toStdString());
        const auto en = [](QListWidget* l, const QString& texto) {
            const auto hallados = l->findItems(texto, Qt::MatchExactly);
            return hallados.isEmpty() ? QPoint() : l->viewport()->mapToGlobal(l->visualItemRect(hallados.first()).center());
        };
        const auto pausa = [] { QTest::qWait(QApplication::doubleClickInterval() + 100); };
        const QString carpeta = lista->Path();

        clicEn(en(lista, QStringLiteral("foto001.jpg")));
        ASSERT_EQ(ruta->text().toStdString(), (carpeta + QStringLiteral("/foto001.jpg")).toStdString());
        ASSERT_FALSE(grande->Picture().isNull());

        for (const QString& destino : {QStringLiteral(".."), QFileInfo(carpeta).fileName()}) {
            SCOPED_TRACE(destino.toStdString());
            const QString antes = carpetas->Path();
            pausa();
            clicEn(en(carpetas, destino));
            teclas(QStringLiteral("{Return}"));
            ASSERT_TRUE(esperar([&] { return carpetas->Path() != antes; }));
            EXPECT_EQ(ruta->text().toStdString(), carpetas->Path().toStdString());
            EXPECT_TRUE(grande->Picture().isNull()) << "the large preview keeps a picture of another folder";
            EXPECT_TRUE(chica->Picture().isNull()) << "the small preview keeps a picture of another folder";
        }

        for (const char* archivo : {"rota.jpg", "foto002.bmp", "vacia.jpg"}) {
            SCOPED_TRACE(archivo);
            const QString elegido = carpeta + QLatin1Char('/') + QLatin1String(archivo);
            const QImage leida(elegido);
            pausa();
            clicEn(en(lista, QLatin1String(archivo)));
            EXPECT_EQ(ruta->text().toStdString(), elegido.toStdString());
            if (leida.isNull()) {
                EXPECT_TRUE(grande->Picture().isNull());
                EXPECT_EQ(grande->text().toStdString(), TextoImagenIlegible(elegido).toStdString());
            } else {
                EXPECT_EQ(color(grande->Picture().toImage()).name(), color(leida).name());
            }
        }
        teclas(QStringLiteral("{Escape}"));
        EXPECT_TRUE(esperar([&] { return !s.IsLoaded(); }));
    });
    ASSERT_TRUE(vista) << "the chooser never came up";
    EXPECT_TRUE(esperar([&] { return esLaActiva(f); }));
    clic(ctl(f, QStringLiteral("CmdCancel")));
}
