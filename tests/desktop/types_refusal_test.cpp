// The activity types window with a name the table refuses (another type
// already has it): every attempt to write it, by moving in the list or by
// closing, is told once with the standard database message and leaves the
// row where the person is; the window can always be closed, and closing it
// again after a refusal gives the name up. The table keeps both types as
// they were.
#include "desktop_fixture.h"

#include "planner/FrmTipoAct.h"
#include "platform/db/database.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"
#include "support/x_input.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

// The standard message of a duplicate key, and its title.
const QString kRechazo = QStringLiteral("ERROR: el Tipo de Actividad CAFE ingresado ya existe en la Base.");
const QString kTitulo = QStringLiteral("Verifique los Datos Ingresados. | Error al Modificar la Base....");

class TiposRechazados : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        if (HasFatalFailure())
            return;
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        ASSERT_TRUE(base.isSet());
        // The first type of the list, and the one whose name it is given.
        base.execute(QStringLiteral("INSERT INTO TTipoAct (TTACT_NOMBRE, TTACT_CAMBIAR) VALUES ('ALMUERZO', True)"));
        base.execute(QStringLiteral("INSERT INTO TTipoAct (TTACT_NOMBRE, TTACT_CAMBIAR) VALUES ('CAFE', True)"));
    }
    static QString actual()
    {
        return FrmTipoAct().DtTipoAct->Recordset().Fields(QStringLiteral("TTACT_NOMBRE")).Value().toString();
    }
    static QWidget* ventana()
    {
        QWidget* w = FrmTipoAct().windowIfLoaded();
        return w ? w->window() : nullptr;
    }
};

} // namespace

TEST_F(TiposRechazados, ARefusedNameIsToldAndTheWindowStillCloses)
{
    platform::Form& planificador = abrirModulo(QStringLiteral("Planificador"));
    auto* tablas = ctl<platform::Toolbar>(planificador, QStringLiteral("TBarTablas"));
    ASSERT_NE(tablas, nullptr);
    FrmTipoActForm& t = FrmTipoAct();
    const bool vista = enVentana(
        t, [&] { clic(tablas->buttonWidget(1)); },
        [&] {
            ASSERT_EQ(actual(), QStringLiteral("ALMUERZO"));
            clic(t.TxtNombre);
            teclas(QStringLiteral("{Ctrl+A}CAFE"));

            // Moving on in the list would write it: told, and the row stays.
            QTableView* lista = t.DBGrid0->view();
            clicEn(lista->viewport()->mapToGlobal(lista->visualRect(lista->model()->index(3, 0)).center()));
            ASSERT_TRUE(esperar([&] { return cajasCon(kRechazo) == 1; })) << cajas().join('\n').toStdString();
            calma();
            EXPECT_EQ(actual(), QStringLiteral("ALMUERZO"));
            EXPECT_EQ(t.TxtNombre->text(), QStringLiteral("CAFE"));

            // Salir writes it too: told, and the window stays for the name
            // to be mended.
            clic(t.CmdSalir);
            ASSERT_TRUE(esperar([&] { return cajasCon(kRechazo) == 2; })) << cajas().join('\n').toStdString();
            calma();
            EXPECT_TRUE(t.IsLoaded());
            EXPECT_TRUE(esperar([] { return tieneElTeclado(ventana()); }));

            // Closed again, by its close box, it goes and the name with it.
            x_input::close(ventana()->winId());
            EXPECT_TRUE(esperar([&] { return !t.IsLoaded(); })) << "the window could not be closed";
        });
    EXPECT_TRUE(vista) << "the types window did not come up";
    EXPECT_EQ(cajasCon(kRechazo), 2) << cajas().join('\n').toStdString();
    EXPECT_EQ(cajasCon(kTitulo), 2);
    EXPECT_EQ(valoresPrincipal(QStringLiteral("SELECT * FROM TTipoAct WHERE TTACT_CAMBIAR = True ORDER BY TTACT_NOMBRE"),
                               QStringLiteral("TTACT_NOMBRE")),
              (QStringList{QStringLiteral("ALMUERZO"), QStringLiteral("CAFE")}));
}
