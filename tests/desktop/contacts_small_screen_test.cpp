// The contacts form in a main window that fills a 1024 x 768 screen, under
// a real X server and window manager: every region of the form shows, with
// room for what it holds, inside the form and the form inside the
// workspace; today's activities can each be read whole, the list scrolling
// sideways where the panel is narrow; whether the form was sized down with
// the main window or opened at that size.
#include "desktop_fixture.h"

#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableView>

namespace {

class ContactosEnPantallaChica : public DesktopFixture {
protected:
    // What a person could not reach in the form, one region a line.
    static std::string inalcanzables(platform::Form& f) { return faltas(f).join(QLatin1Char('\n')).toStdString(); }
    static QStringList faltas(platform::Form& f)
    {
        QStringList faltas;
        QWidget* ventana = f.windowIfLoaded();
        QMdiSubWindow* marco = f.subWindow();
        if (!ventana || !marco || !marco->mdiArea())
            return {QStringLiteral("the form is not open in the workspace")};
        const QRect area = marco->mdiArea()->viewport()->rect();
        if (!area.contains(marco->geometry()))
            faltas << QStringLiteral("the form (%1,%2 %3x%4) reaches past the workspace (%5x%6)")
                          .arg(marco->x()).arg(marco->y()).arg(marco->width()).arg(marco->height())
                          .arg(area.width()).arg(area.height());
        // Each region, and the least room in which what it holds can be used.
        const struct {
            const char* nombre;
            int ancho, alto;
        } regiones[] = {
            {"Picture1", 300, 20},   {"CoolBar1", 300, 20},     {"PicToolBar", 100, 150}, {"DBGrid0", 250, 100},
            {"PicDatos", 300, 250},  {"FrameInfoAux", 300, 120}, {"FrameGriAux", 150, 120},
            {"DBGrid1", 120, 100},   {"CmdSwap", 15, 15},        {"FrameBase", 300, 40},   {"StBar", 300, 15},
        };
        for (const auto& r : regiones) {
            auto* w = ctl(f, QLatin1String(r.nombre));
            if (!w) {
                faltas << QStringLiteral("%1 is missing").arg(QLatin1String(r.nombre));
                continue;
            }
            const QRect g(w->mapTo(ventana, QPoint(0, 0)), w->size());
            if (!w->isVisible())
                faltas << QStringLiteral("%1 is hidden").arg(QLatin1String(r.nombre));
            else if (g.width() < r.ancho || g.height() < r.alto)
                faltas << QStringLiteral("%1 is %2x%3, less than %4x%5")
                              .arg(QLatin1String(r.nombre)).arg(g.width()).arg(g.height()).arg(r.ancho).arg(r.alto);
            else if (!ventana->rect().contains(g))
                faltas << QStringLiteral("%1 (%2,%3 %4x%5) reaches past the form (%6x%7)")
                              .arg(QLatin1String(r.nombre)).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                              .arg(ventana->width()).arg(ventana->height());
        }
        faltas << actividadesIlegibles(f);
        return faltas;
    }

    // Today's activities whose text the list cannot show whole however it
    // is scrolled, and columns of the list no scrolling brings into view.
    static QStringList actividadesIlegibles(platform::Form& f)
    {
        QStringList faltas;
        auto* grilla = ctl<platform::DBGrid>(f, QStringLiteral("DBGrid1"));
        QTableView* vista = grilla ? grilla->view() : nullptr;
        if (!vista || !grilla->isVisible())
            return faltas;
        const QAbstractItemModel* m = vista->model();
        if (m->rowCount() < 2)
            faltas << QStringLiteral("DBGrid1 lists %1 activities, not today's").arg(m->rowCount());
        const QFontMetrics letra(vista->font());
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString texto = m->index(r, 1).data().toString();
            if (letra.horizontalAdvance(texto) + 4 > vista->columnWidth(1))
                faltas << QStringLiteral("'%1' needs %2 px, its column has %3")
                              .arg(texto).arg(letra.horizontalAdvance(texto) + 4).arg(vista->columnWidth(1));
        }
        // Every column's end, whole texts included, comes into view as the
        // list is scrolled right.
        const int fin = vista->horizontalHeader()->sectionPosition(m->columnCount() - 1)
            + vista->columnWidth(m->columnCount() - 1);
        vista->horizontalScrollBar()->setValue(vista->horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        const int alcance = vista->viewport()->width() + vista->horizontalHeader()->offset();
        if (fin > alcance + 1)
            faltas << QStringLiteral("DBGrid1's columns end at %1 px, scrolling shows up to %2").arg(fin).arg(alcance);
        vista->horizontalScrollBar()->setValue(0);
        return faltas;
    }

    // Today's activities with texts longer than a narrow panel shows at
    // once.
    void SetUp() override
    {
        DesktopFixture::SetUp();
        int minuto = 0;
        for (const char* texto : {"REUNION:  Junta de vecinos por las obras del portal y la terraza",
                                  "LLAMAR:  Raúl Garrido, confirmar el presupuesto de la caldera nueva"})
            agregarActividad(platform::today(), QTime(18, minuto += 10), QString::fromUtf8(texto), QStringLiteral("TAREA"),
                             QStringLiteral("GENERAL"), true);
    }
};

} // namespace

TEST_F(ContactosEnPantallaChica, EveryRegionOfTheFormCanBeReachedAt1024x768)
{
    platform::Form* f = &abrirModulo(QStringLiteral("Contactos"));
    EXPECT_EQ(inalcanzables(*f), "") << "at the test screen's own size";

    // The main window as a 1024 x 768 screen holds it, its frame included.
    QWidget* principal = MDITalven().windowIfLoaded();
    ASSERT_NE(principal, nullptr);
    principal->showNormal();
    ASSERT_TRUE(esperar([&] { return !principal->isMaximized(); }));
    const QSize marco = principal->frameGeometry().size() - principal->geometry().size();
    principal->move(0, 0);
    principal->resize(QSize(1024, 768) - marco);
    ASSERT_TRUE(esperar([&] { return principal->frameGeometry().size() == QSize(1024, 768); }))
        << principal->frameGeometry().width() << "x" << principal->frameGeometry().height();
    calma();
    EXPECT_EQ(inalcanzables(*f), "") << "sized down with the main window";

    // Opened again at that size.
    f->Unload();
    AbrirModulo(QStringLiteral("Contactos"), &MDITalven());
    ASSERT_TRUE(esperar([&] { return f->IsLoaded() && f->windowIfLoaded()->isVisible(); }));
    calma();
    EXPECT_EQ(inalcanzables(*f), "") << "opened at that size";
}
