#pragma once
// The image library over a fresh program folder: the accessories' forms and
// procedures registered, the fake boxes and dialogs, and folders of real
// picture files written with QImage.
#include "accessories/FrmLibImgSel.h"
#include "accessories/FrmLibImgVer.h"
#include "accessories/FrmLibImgVisor.h"
#include "accessories/ModProced_imagenes.h"
#include "accessories/accessories_wiring.h"
#include "frame/frame_hooks.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/picturebox.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

// Writes n small pictures named foto000.bmp, foto001.jpg, ... (bmp and jpg
// alternating, each of its own colour) into carpeta.
inline void escribirFotos(const QString& carpeta, int n)
{
    QDir().mkpath(carpeta);
    for (int i = 0; i < n; ++i) {
        QImage img(24, 18, QImage::Format_RGB32);
        img.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
        const QString nombre = QStringLiteral("foto%1.%2").arg(i, 3, 10, QLatin1Char('0')).arg(i % 2 ? "jpg" : "bmp");
        ASSERT_TRUE(img.save(QDir(carpeta).filePath(nombre))) << nombre.toStdString();
    }
}

// Picture files no picture can be read from, written into carpeta: an empty
// file, a damaged one (a picture cut off after its first bytes), and one
// too big to open (a whole header declaring 30000 x 30000 pixels, more than
// the picture reader ever takes in). Returns their names.
inline QStringList escribirImagenesIlegibles(const QString& carpeta)
{
    QDir().mkpath(carpeta);
    const QDir dir(carpeta);
    auto escribir = [&](const QString& nombre, const QByteArray& datos) {
        QFile f(dir.filePath(nombre));
        if (f.open(QIODevice::WriteOnly))
            f.write(datos);
    };
    escribir(QStringLiteral("vacia.jpg"), QByteArray());
    QImage img(200, 150, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray jpg;
    {
        QBuffer b(&jpg);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "JPG");
    }
    escribir(QStringLiteral("rota.jpg"), jpg.left(120));
    auto le = [](quint32 v, int bytes) {
        QByteArray b(bytes, 0);
        for (int k = 0; k < bytes; ++k)
            b[k] = char((v >> (8 * k)) & 0xFF);
        return b;
    };
    const quint32 lado = 30000, fila = (lado * 3 + 3) / 4 * 4;
    const QByteArray cabecera = QByteArray("BM") + le(54 + fila * lado, 4) + le(0, 4) + le(54, 4) // file
                                + le(40, 4) + le(lado, 4) + le(lado, 4) + le(1, 2) + le(24, 2) + le(0, 4)
                                + le(fila * lado, 4) + le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4);
    escribir(QStringLiteral("enorme.bmp"), cabecera + QByteArray(4096, char(0x80)));
    return {QStringLiteral("vacia.jpg"), QStringLiteral("rota.jpg"), QStringLiteral("enorme.bmp")};
}

// A window that opens the chooser: it has the text box the chooser writes.
class Abridor : public platform::Form {
public:
    Abridor() : platform::Form(QStringLiteral("FrmAbridor")) {}
    QLineEdit* caja() { return platform::control<QLineEdit>(*this, QStringLiteral("TxtImgPath")); }

protected:
    void createControls(QWidget* w) override
    {
        auto* c = new QLineEdit(w);
        c->setObjectName(QStringLiteral("TxtImgPath"));
    }
};

class ImagenesFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        clearFrameProcedures();
        registerAccessoriesProcedures();
        ASSERT_TRUE(fotos.isValid());
    }
    void TearDown() override
    {
        for (platform::Form* f : std::initializer_list<platform::Form*>{&FrmLibImgVisor(), &FrmLibImgSel(), &FrmLibImgVer()})
            if (f->IsLoaded())
                f->Unload();
        clearFrameProcedures();
        ProgramFolderFixture::TearDown();
    }
    QString carpetaFotos(const QString& sub = QString()) const
    {
        return sub.isEmpty() ? fotos.path() : fotos.filePath(sub);
    }
    template <class T>
    T* ctl(platform::Form& f, const QString& nombre)
    {
        return platform::control<T>(f, nombre);
    }

    testing_support::FakeServices fakes;
    QTemporaryDir fotos;
};
