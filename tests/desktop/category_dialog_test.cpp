// The category dialog left with the window manager's close box, after a
// category was chosen in it (and deleted): the contacts form goes on with
// the category it showed, in its banner, in the category current for the
// whole program and in its grid, and its status bar tells of no search.
#include "desktop_fixture.h"

#include "contacts/FrmCntId.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/filelists.h"
#include "shared/globales.h"
#include "support/x_input.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

class DialogoDeCategorias : public DesktopFixture {
protected:
    // What the contacts form shows of its category.
    static QString estado(platform::Form& f)
    {
        const QString archivo = QFileInfo(ctl<platform::DataControl>(f, QStringLiteral("DtAgenda"))->DatabaseName()).fileName();
        return QStringLiteral("banner %1, current %2, grid on %3, contact %4")
            .arg(ctl<QLabel>(f, QStringLiteral("LblAplica"))->text(), GL_Categoria, archivo,
                 ctl<QLabel>(f, QStringLiteral("LblApellido"))->text());
    }
    static QPoint linea(platform::FileList* lista, const QString& archivo)
    {
        const auto hallados = lista->findItems(archivo, Qt::MatchExactly);
        return hallados.isEmpty() ? QPoint()
                                  : lista->viewport()->mapToGlobal(lista->visualItemRect(hallados.first()).center());
    }
};

} // namespace

TEST_F(DialogoDeCategorias, TheCloseBoxLeavesTheCategoryShownBefore)
{
    struct Caso {
        const char* que;
        bool borrar; // the category clicked is deleted before closing
    };
    const Caso casos[] = {{"clicked", false}, {"clicked and deleted", true}};
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    const QString antes = estado(f);
    ASSERT_EQ(antes.left(15).toStdString(), "banner GENERAL,");
    auto* barra = ctl<platform::StatusBar>(f, QStringLiteral("StBar"));
    ASSERT_NE(barra, nullptr);
    FrmCntIdForm& d = FrmCntId();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const bool vista = enVentana(d, [] { teclas(QStringLiteral("{F11}")); }, [&] {
            auto* lista = ctl<platform::FileList>(d, QStringLiteral("File1"));
            ASSERT_NE(lista, nullptr);
            const QPoint trabajo = linea(lista, QStringLiteral("Trabajo.mdb"));
            ASSERT_FALSE(trabajo.isNull()) << "no Trabajo.mdb in the list";
            clicEn(trabajo);
            EXPECT_EQ(GL_Categoria, "TRABAJO") << "the click chooses the category";
            if (c.borrar) {
                responder({QStringLiteral("{Return}")});
                clic(ctl(d, QStringLiteral("CmdKill")));
                EXPECT_TRUE(esperar([&] { return !QFileInfo::exists(carpeta() + QStringLiteral("Ids/Trabajo.mdb")); }))
                    << cajas().join(QLatin1Char('\n')).toStdString();
            }
            x_input::close(d.windowIfLoaded()->winId());
            EXPECT_TRUE(esperar([&] { return !d.IsLoaded(); })) << "the close box closes the dialog";
        });
        ASSERT_TRUE(vista) << "the dialog never came up";
        EXPECT_TRUE(esperar([&] { return esLaActiva(f); })) << "the contacts are active again";
        EXPECT_EQ(estado(f).toStdString(), antes.toStdString());
        EXPECT_FALSE(barra->PanelText(1).startsWith(QStringLiteral("Buscando Registros en")))
            << barra->PanelText(1).toStdString();
    }
}
