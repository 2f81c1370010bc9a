// The message window, and pictures of the agenda grid's four views and of a
// summary grid (written to the temporary folder, to be looked at).
#include "grid_forms.h"
#include "shared/FrmLibMsg.h"
#include "shared/ModGrilla.h"
#include "shared/ModProced_grilla.h"
#include "shared/globales.h"
#include "support/fake_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(MensajeVentana, ShowsTheOpenersTextTitleAndPlace)
{
    testing_support::FakeServices fakes;
    // The LK_ fields are set before Show, because activation reads them to fill the text box, the
    // caption and the position.
    FrmLibMsgForm& f = FrmLibMsg();
    f.LK_Mensaje = QStringLiteral("10:00 Reunión\n11:30 Dentista\n") + QStringLiteral("línea\n").repeated(30);
    f.LK_Titulo = QStringLiteral("Vista de Actividades del miércoles, 1 may. 2024");
    f.LK_Left = 1500;
    f.LK_Top = 3000;
    f.Show();
    f.fireActivate();
    auto* txt = platform::control<QPlainTextEdit>(f, QStringLiteral("TxtMensaje"));
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->toPlainText(), f.LK_Mensaje);
    EXPECT_TRUE(txt->isReadOnly());
    EXPECT_EQ(f.Caption(), f.LK_Titulo);
    // A 15-twip tolerance covers the rounding of twips to pixels and back.
    EXPECT_NEAR(f.Left(), 1500, 15);
    EXPECT_NEAR(f.Top(), 3000, 15);

    // Moved by the user, then activated again: back at the opener's place.
    f.Move(6000, 6000);
    // Each activation puts the window back at LK_Left and LK_Top.
    f.fireActivate();
    EXPECT_NEAR(f.Left(), 1500, 15);

    // Never smaller than 3000 x 1000; the box fills the window.
    f.setWidth(2000);
    f.setHeight(500);
    // Lets the resize events run before the sizes are read.
    QCoreApplication::processEvents();
    EXPECT_GE(f.Width(), 3000);
    EXPECT_GE(f.Height(), 1000);
    EXPECT_EQ(txt->size(), txt->parentWidget()->size());
    f.setWidth(6000);
    QCoreApplication::processEvents();
    EXPECT_EQ(txt->size(), txt->parentWidget()->size());

    // An empty LK_Titulo leaves an empty caption instead of the previous one.
    f.LK_Titulo.clear();
    f.fireActivate();
    EXPECT_EQ(f.Caption(), QString());
    // The picture is saved for viewing only. Nothing checks it.
    txt->parentWidget()->grab().save(QDir::temp().filePath(QStringLiteral("talven_mensaje.png")));
    f.Unload();
}

// Each agenda view is laid out for 2024 with the clock on 1 May, then saved as a picture. A
// summary grid is filled by hand and shaded.
TEST(Imagenes, AgendaViewsAndSummaryGrid)
{
    testing_support::FakeServices fakes;
    fakes.clock.set(QDate(2024, 5, 1), QTime(10, 20));
    resetGlobals();
    AgendaTestForm agenda;
    agenda.Load();
    agenda.setFechaHoy(QStringLiteral("miércoles, 1 may. 2024"));
    agenda.window()->resize(800, 560);
    struct Vista {
        qint16 vista;
        int dia;
        const char* archivo;
    } vistas[] = {{1, 1, "dia"}, {7, 28, "semana"}, {31, 1, "mes"}, {311, 1, "calendario"}};
    for (const Vista& v : vistas) {
        GL_VistaPlanificador = v.vista;
        GL_AnioGrilla = 2024;
        // The week view starts on Sunday 28 April. The other views show May.
        GL_MesGrilla = v.dia == 28 ? 4 : 5;
        GL_DiaGrilla = qint16(v.dia);
        GL_ColorFila = {250, 265, 260};
        agenda.grid()->Clear();
        ArmarGrilla(agenda, 0);
        if (v.vista != 311)
            agenda.grid()->setTopRow(30);
        const QString path = QDir::temp().filePath(QStringLiteral("talven_agenda_%1.png").arg(QLatin1String(v.archivo)));
        EXPECT_TRUE(agenda.grid()->grab().save(path));
    }
    agenda.Unload();

    SummaryTestForm resumen(QStringLiteral("FrmAdmXMes"));
    resumen.Load();
    // Six months ending in May give the monthly summary's column titles.
    GL_CantMeses = 6;
    GL_MesHoy = 5;
    resumen.clearGrids();
    ArmarGrilla(resumen, 0);
    GL_ColorFila = {240, 255, 255};
    platform::FlexGrid* g = resumen.grid(0);
    const char* empresas[] = {"ACME", "Banco Sur", "Luz y Fuerza", "Supermercado"};
    for (int r = 1; r <= 4; ++r) {
        g->setRows(r + 1);
        g->setTextMatrix(r, 0, QString::fromLatin1(empresas[r - 1]));
        for (int c = 1; c <= 7; ++c)
            g->setTextMatrix(r, c, QStringLiteral("%1,00$").arg(r * 100 + c * 7));
        // Tracks the last row filled, as AgregarFilaGrilla would, before SombrearFila is called.
        GL_Indice = qint16(r);
    }
    for (int r = 1; r <= 4; ++r) {
        // Shading uses GL_ColorFila as set just above, not the agenda's band.
        SombrearFila(&resumen, *g, qint16(r), 1, true);
    }
    g->resize(900, 200);
    EXPECT_TRUE(g->grab().save(QDir::temp().filePath(QStringLiteral("talven_resumen_mensual.png"))));
    resumen.Unload();
}

} // namespace
