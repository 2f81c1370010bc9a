// A category deleted in the category window is let go of at once: the
// program holds its file open neither while the window stays open nor
// after it closes, so the disk gets its room back and no later window
// reads a file that is no longer in the folder. The windows that read a
// category (the category window, the link picker, the renumbering and the
// localities editor) keep nothing open on a category once they close.
#include "desktop_fixture.h"
#include "support/open_files.h"

#include "contacts/FrmCntId.h"
#include "contacts/FrmVincular.h"
#include "support/x_input.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {

class CategoriaBorrada : public DesktopFixture {
protected:
    // The category files the program holds open now, as the system lists
    // them ("…/Ids/Trabajo.mdb (deleted)" for one deleted meanwhile).
    QStringList categoriasAbiertas() const { return openFilesUnder(carpeta() + QStringLiteral("Ids/")); }
    QStringList borradas() const
    {
        return categoriasAbiertas().filter(QStringLiteral("(deleted)"));
    }
};

} // namespace

TEST_F(CategoriaBorrada, TheDeletedFileIsLetGoAtOnce)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    const QString trabajo = carpeta() + QStringLiteral("Ids/Trabajo.mdb");
    // Trabajo's contacts looked at in the link picker first, which is left
    // without linking.
    FrmVincularForm& p = FrmVincular();
    ASSERT_TRUE(enVentana(p, [] { teclas(QStringLiteral("{F7}")); }, [&] {
        elegirCategoria(p, QStringLiteral("Trabajo.mdb"));
        clic(ctl(p, QStringLiteral("CmdSalir")));
        EXPECT_TRUE(esperar([&] { return !p.IsLoaded(); }));
    })) << "the link picker never came up";
    EXPECT_TRUE(esperar([&] { return esLaActiva(f); }));
    FrmCntIdForm& d = FrmCntId();
    const bool vista = enVentana(d, [] { teclas(QStringLiteral("{F11}")); }, [&] {
        // Trabajo looked at (its contacts listed), then deleted while the
        // window stays open.
        elegirCategoria(d, QStringLiteral("Trabajo.mdb"));
        calma();
        ASSERT_FALSE(categoriasAbiertas().filter(QStringLiteral("Trabajo.mdb")).isEmpty())
            << "Trabajo was never read: " << categoriasAbiertas().join(QLatin1Char('\n')).toStdString();
        responder({QStringLiteral("{Return}")});
        clic(ctl(d, QStringLiteral("CmdKill")));
        ASSERT_TRUE(esperar([&] { return !QFileInfo::exists(trabajo); })) << cajas().join(QLatin1Char('\n')).toStdString();
        calma();
        const QStringList abierta = borradas();
        EXPECT_TRUE(abierta.isEmpty()) << "held while the window is open:\n"
                                       << abierta.join(QLatin1Char('\n')).toStdString();
        x_input::close(d.windowIfLoaded()->winId());
        EXPECT_TRUE(esperar([&] { return !d.IsLoaded(); }));
    });
    ASSERT_TRUE(vista) << "the category window never came up";
    EXPECT_TRUE(esperar([&] { return esLaActiva(f); }));
    calma();
    const QStringList cerrada = borradas();
    EXPECT_TRUE(cerrada.isEmpty()) << "held after the window closed:\n"
                                   << cerrada.join(QLatin1Char('\n')).toStdString();
}
