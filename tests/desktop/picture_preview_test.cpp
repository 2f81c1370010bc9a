// The image viewer's preview and the caption under the folder list, worked
// with the real mouse and keys: whatever the person did last (the folder
// filled at opening, up a folder and back, a click on a thumbnail), the
// preview shows the file the caption names, and when that file cannot be
// shown it says so, in the words the enlargement and the slide show use.
#include "desktop_fixture.h"

#include "accessories/FrmLibImgVisor.h"
#include "accessories/ModProced_imagenes.h"
#include "accessories/imagenes_fixture.h"
#include "platform/forms/controls.h"
#include "shared/globales.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

class VistaPrevia : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        ASSERT_TRUE(fotos.isValid());
        album = fotos.filePath(QStringLiteral("album"));
        escribirFotos(album, 1);
        ilegibles = escribirImagenesIlegibles(album);
    }

    // What the preview and the caption say, and whether they agree: the
    // caption is "name (size Kb)"; the preview holds that file's picture,
    // or the text that says it cannot be shown.
    static std::string desacuerdo(FrmLibImgVisorForm& v)
    {
        auto* previa = ctl<platform::PictureBox>(v, QStringLiteral("Image2"));
        const QString leyenda = ctl<QLabel>(v, QStringLiteral("LblFile"))->text();
        const QString nombre = leyenda.section(QStringLiteral(" ("), 0, 0);
        const QString ruta = QDir(ctl<platform::FileList>(v, QStringLiteral("File1"))->Path()).filePath(nombre);
        const QImage archivo(ruta);
        if (nombre.isEmpty())
            return previa->Picture().isNull() && previa->text().isEmpty()
                ? std::string()
                : "the caption names no file, and the preview shows one";
        if (archivo.isNull()) {
            if (!previa->Picture().isNull())
                return "the caption names " + nombre.toStdString() + ", which cannot be shown, and the preview shows a picture";
            if (previa->text() != TextoImagenIlegible(ruta))
                return "the preview of " + nombre.toStdString() + " says \"" + previa->text().toStdString() + "\"";
            return {};
        }
        const QImage vista = previa->Picture().toImage();
        if (vista.isNull())
            return "the preview of " + nombre.toStdString() + " is empty";
        if (vista.size() != archivo.size() || vista.pixelColor(2, 2) != archivo.pixelColor(2, 2))
            return "the preview shows another picture than " + nombre.toStdString();
        return {};
    }
    static QPoint linea(QListWidget* lista, const QString& texto)
    {
        const auto hallados = lista->findItems(texto, Qt::MatchExactly);
        return hallados.isEmpty() ? QPoint()
                                  : lista->viewport()->mapToGlobal(lista->visualItemRect(hallados.first()).center());
    }
    // Two clicks never make a double-click, which would enlarge.
    static void pausa() { QTest::qWait(QApplication::doubleClickInterval() + 100); }

    QTemporaryDir fotos;
    QString album;
    QStringList ilegibles;
};

} // namespace

TEST_F(VistaPrevia, ThePreviewShowsTheFileItsCaptionNames)
{
    abrirModulo(QStringLiteral("Catalogador"));
    GL_CarpetaImagenes = album;
    teclas(QStringLiteral("{Ctrl+G}"));
    FrmLibImgVisorForm& v = FrmLibImgVisor();
    ASSERT_TRUE(esperar([&] { return v.IsLoaded() && esLaActiva(v); }, 10000)) << "the viewer did not open";
    calma();
    auto* carpetas = ctl<platform::DirList>(v, QStringLiteral("Dir1"));
    ASSERT_EQ(v.miniaturasVisibles(), 4);
    EXPECT_EQ(desacuerdo(v), "") << "after opening";

    // Up a folder and back, as a person does it with the folder list.
    for (const QString& destino : {QStringLiteral(".."), QStringLiteral("album")}) {
        SCOPED_TRACE(destino.toStdString());
        const QString antes = carpetas->Path();
        pausa();
        clicEn(linea(carpetas, destino));
        teclas(QStringLiteral("{Return}"));
        ASSERT_TRUE(esperar([&] { return carpetas->Path() != antes; })) << "the folder list stayed on " << antes.toStdString();
        calma();
        EXPECT_EQ(desacuerdo(v), "");
    }
    ASSERT_EQ(carpetas->Path().toStdString(), album.toStdString());

    // Each thumbnail clicked, pictures and files that cannot be shown alike.
    ASSERT_EQ(v.miniaturasVisibles(), 4);
    for (int k : {0, 1, 2, 3, 1}) {
        SCOPED_TRACE(k);
        pausa();
        clic(ctl(v, platform::elementName(QStringLiteral("Image1"), k)));
        EXPECT_EQ(desacuerdo(v), "");
    }
    EXPECT_EQ(ctl<QLabel>(v, QStringLiteral("LblFile"))->text().section(QStringLiteral(" ("), 0, 0).toStdString(),
              "foto000.bmp");
}
