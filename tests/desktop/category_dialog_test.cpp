// The category dialog left with the window manager's close box, after a
// category was chosen in it (and deleted), or opened after the call log's
// link label offered another category: the contacts form goes on with the
// category it showed, in its banner, in the category current for the whole
// program and in its grid, and its status bar tells of no search.
#include "desktop_fixture.h"

#include "contacts/FrmCntId.h"
#include "frame/ModForms.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/toolbar.h"
#include "platform/db/database.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/x_input.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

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
    // A click on the button of a toolbar whose tip is `tip`.
    static void pulsarBoton(platform::Form& f, const char* barra, const QString& tip)
    {
        auto* tb = ctl<platform::Toolbar>(f, QLatin1String(barra));
        ASSERT_NE(tb, nullptr);
        for (int i = 1; i <= tb->ButtonCount(); ++i)
            if (QWidget* b = tb->buttonWidget(i); b && b->toolTip() == tip)
                return clic(b);
        ADD_FAILURE() << "no button " << tip.toStdString();
    }
};

} // namespace

TEST_F(DialogoDeCategorias, TheCloseBoxLeavesTheCategoryShownBefore)
{
    // A call of the log (kept in General's file), of no contact, written in
    // Trabajo: following it closes the log and leaves the contacts form as it
    // was, General still current since the contacts show it.
    {
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Ids/General.mdb"), PasswordBases());
        ASSERT_TRUE(base.isSet());
        base.execute(QStringLiteral("INSERT INTO TLLamados (MRC_TIPO, MRC_NOMBRE, MRC_TELEFONO, MRC_FECHA, MRC_HORA, "
                                    "MRC_IDAPLICA) VALUES ('E', 'OTRA CAT', '1', #3-15-2024#, #10:00:00#, 'TRABAJO')"));
    }
    struct Caso {
        const char* que;
        bool porElCuaderno; // the call log's link label followed before
        bool elegir;        // Trabajo clicked in the dialog
        bool borrar;        // and deleted before closing
    };
    const Caso casos[] = {
        {"another category offered by the call log", true, false, false},
        {"clicked", false, true, false},
        {"clicked and deleted", false, true, true},
    };
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    const QString antes = estado(f);
    ASSERT_EQ(antes.left(15).toStdString(), "banner GENERAL,");
    auto* barra = ctl<platform::StatusBar>(f, QStringLiteral("StBar"));
    ASSERT_NE(barra, nullptr);
    FrmCntIdForm& d = FrmCntId();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        if (c.porElCuaderno) {
            platform::Form* cuaderno = formByName(QStringLiteral("FrmLLamados"));
            ASSERT_NE(cuaderno, nullptr);
            pulsarBoton(f, "TBarCons", QStringLiteral("Cuaderno de LLamados"));
            ASSERT_TRUE(esperar([&] { return cuaderno->IsLoaded() && esLaActiva(*cuaderno); }))
                << "the call log did not come up";
            calma();
            clic(ctl(*cuaderno, QStringLiteral("LblIdCnt")));
            ASSERT_TRUE(esperar([&] { return !cuaderno->IsLoaded() && esLaActiva(f); }));
            EXPECT_EQ(estado(f).toStdString(), antes.toStdString()) << "the call log changed the category shown";
        }
        const bool vista = enVentana(d, [] { teclas(QStringLiteral("{F11}")); }, [&] {
            if (c.elegir) {
                auto* lista = ctl<platform::FileList>(d, QStringLiteral("File1"));
                ASSERT_NE(lista, nullptr);
                const QPoint trabajo = linea(lista, QStringLiteral("Trabajo.mdb"));
                ASSERT_FALSE(trabajo.isNull()) << "no Trabajo.mdb in the list";
                clicEn(trabajo);
                EXPECT_EQ(GL_Categoria.toStdString(), "TRABAJO") << "the click chooses the category";
            }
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
