// A category whose file is gone: at the start-up dialog and when an
// addition in the contacts is cancelled after the file went, the person is
// told once which file is missing and offered GENERAL; Enter takes it. A
// hurried Enter never goes round the same refusal again, and no first
// record is offered for a file that is not there.
#include "desktop_fixture.h"

#include "frame/FrmSysInicio.h"
#include "frame/FrmSysLogin.h"
#include "frame/module_form.h"
#include "platform/db/database.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

class ArchivoDeCategoriaPerdido : public DesktopFixture {
protected:
    void borrarTrabajo() { ASSERT_TRUE(QFile::remove(carpeta() + QStringLiteral("Ids/Trabajo.mdb"))); }

    // The box that names Trabajo's missing file and offers GENERAL.
    QString sinArchivo() const
    {
        return QStringLiteral("ERROR: No se encontró el archivo de la Categoría TRABAJO (")
            + QDir::toNativeSeparators(carpeta() + QStringLiteral("Ids/TRABAJO.mdb")) + QStringLiteral(").\n")
            + QStringLiteral("¿Desea abrir los Contactos de la Categoría GENERAL? | Error al Obtener una Categoría....");
    }
    static bool contactosEn(const QString& categoria)
    {
        QObject* f = FormularioRegistrado();
        if (!f || f->objectName() != QLatin1String("FrmAdmCnt"))
            return false;
        auto* banda = ctl<QLabel>(*static_cast<platform::Form*>(f), QStringLiteral("LblAplica"));
        return GL_Categoria == categoria && banda && banda->text() == categoria;
    }
    static bool eligiendo()
    {
        QWidget* login = FrmSysLogin().windowIfLoaded();
        return login && login->isVisible() && tieneElTeclado(login);
    }
    // The boxes shown since `desde`, one a line.
    std::string desde(qsizetype antes) const { return cajas().mid(antes).join(QLatin1Char('\n')).toStdString(); }
};

} // namespace

TEST_F(ArchivoDeCategoriaPerdido, AtTheStartEachEnterGetsOneBoxAndGeneralOpens)
{
    elegirInicio(QStringLiteral("Contactos"));
    proponerCategoria(QStringLiteral("TRABAJO"));
    borrarTrabajo();
    FrmSysLogin().Show();
    ASSERT_TRUE(esperar(eligiendo, 10000));
    auto* caja = ctl<QLineEdit>(FrmSysLogin(), QStringLiteral("TxtIdIni"));
    ASSERT_EQ(caja->text().toStdString(), "TRABAJO");

    // A name typed wrong: "not found" once, and the configured one proposed.
    teclas(QStringLiteral("{Ctrl+A}TRABAJ{Return}"));
    ASSERT_TRUE(esperar([&] { return eligiendo() && cajas().size() >= 1; }, 10000)) << desde(0);
    calma();
    EXPECT_EQ(desde(0), "ERROR: No se encontró la Categoría ingresada <TRABAJ>, \nVerifique el Nombre.... ; | Error al Obtener "
                        "una Categoría....");
    caja = ctl<QLineEdit>(FrmSysLogin(), QStringLiteral("TxtIdIni"));
    EXPECT_EQ(caja->text().toStdString(), "TRABAJO");

    // The configured category: its file named and GENERAL offered; No
    // leaves the choice open.
    responder({QStringLiteral("{Escape}")});
    teclas(QStringLiteral("{Return}"));
    ASSERT_TRUE(esperar([&] { return eligiendo() && cajas().size() >= 2; }, 10000)) << desde(0);
    calma();
    EXPECT_EQ(desde(1), sinArchivo().toStdString());
    EXPECT_FALSE(FormularioRegistrado()) << "a module opened";

    // Asked again, Enter takes GENERAL and the contacts open on it.
    teclas(QStringLiteral("{Return}"));
    EXPECT_TRUE(esperar([] { return contactosEn(QStringLiteral("GENERAL")); }, 10000)) << desde(0);
    calma();
    EXPECT_EQ(desde(2), sinArchivo().toStdString());
}

// Trabajo without contacts, its file deleted while its contacts are open:
// cancelling an addition names the file, with GENERAL offered, in place of
// a first record for Trabajo; Yes shows GENERAL's contacts.
TEST_F(ArchivoDeCategoriaPerdido, CancellingAnAdditionAfterTheFileWentNamesIt)
{
    {
        db::Database trabajo = db::Database::open(carpeta() + QStringLiteral("Ids/Trabajo.mdb"), PasswordBases());
        ASSERT_TRUE(trabajo.isSet());
        trabajo.execute(QStringLiteral("DELETE FROM DContactos"));
    }
    proponerCategoria(QStringLiteral("TRABAJO"));
    // The empty category offers its first contact at opening: not now.
    responder({QStringLiteral("{Escape}")});
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    ASSERT_TRUE(contactosEn(QStringLiteral("TRABAJO")));
    ASSERT_EQ(cajas().size(), 1) << desde(0);

    teclas(QStringLiteral("{F2}"));
    borrarTrabajo();
    clic(ctl(f, QStringLiteral("CmdCancel")));
    EXPECT_TRUE(esperar([&] { return cajas().size() > 1 && contactosEn(QStringLiteral("GENERAL")); }, 10000))
        << desde(1);
    calma();
    EXPECT_EQ(desde(1), sinArchivo().toStdString());
    EXPECT_TRUE(f.IsLoaded());
}

// The same category at the launcher: its Contactos button names the file
// once and offers GENERAL, as the start-up dialog does, instead of two
// refusals and the dialog proposing the same category again; No goes back
// to the choice, and Enter there and at the launcher's box opens GENERAL.
TEST_F(ArchivoDeCategoriaPerdido, TheLaunchersContactsNameTheFileOnceAndOpenGeneral)
{
    proponerCategoria(QStringLiteral("TRABAJO"));
    borrarTrabajo();
    FrmSysInicioForm& lanzador = FrmSysInicio();
    const auto contactosDelLanzador = [&]() -> QWidget* {
        QWidget* w = lanzador.windowIfLoaded();
        if (!w || !w->isVisible() || !tieneElTeclado(w))
            return nullptr;
        return platform::control<QWidget>(lanzador, QStringLiteral("CmdModulo"), 0);
    };
    FrmSysLogin().Show();
    ASSERT_TRUE(esperar(eligiendo, 10000));
    teclas(QStringLiteral("{Return}"));
    ASSERT_TRUE(esperar([&] { return contactosDelLanzador() != nullptr; }, 10000)) << desde(0);
    ASSERT_TRUE(cajas().isEmpty()) << desde(0);

    // No: the choice again, the box said once.
    responder({QStringLiteral("{Escape}")});
    clic(contactosDelLanzador());
    ASSERT_TRUE(esperar([&] { return eligiendo() && cajas().size() >= 1; }, 10000)) << desde(0);
    calma();
    EXPECT_EQ(desde(0), sinArchivo().toStdString());
    EXPECT_FALSE(FormularioRegistrado()) << "a module opened";

    // Enter at the choice, the launcher's Contactos, Enter at the box.
    teclas(QStringLiteral("{Return}"));
    ASSERT_TRUE(esperar([&] { return contactosDelLanzador() != nullptr; }, 10000)) << desde(0);
    clic(contactosDelLanzador());
    EXPECT_TRUE(esperar([] { return contactosEn(QStringLiteral("GENERAL")); }, 10000)) << desde(0);
    calma();
    EXPECT_EQ(desde(1), sinArchivo().toStdString());
}
