// The day's windows that open at start over the module the user works in:
// each stays in front, its title in sight, until the user closes it, and
// the keys reach the one in front.
#include "keyboard_fixture.h"

#include "platform/forms/forms_collection.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DayWindows : public KeyboardFixture {
protected:
    static QList<platform::Form*> ventanasDelDia()
    {
        static const QStringList nombres{QStringLiteral("FrmVerActvsHoy"), QStringLiteral("FrmVerAnivHoy"),
                                         QStringLiteral("FrmVerVtosHoy")};
        QList<platform::Form*> abiertas;
        for (platform::Form* f : platform::Forms.lastToFirst())
            if (nombres.contains(f->Name()) && f->IsLoaded() && f->subWindow() && f->subWindow()->isVisible())
                abiertas << f;
        return abiertas;
    }

    // Every day window still open stands in front of the module.
    static void enFrente(platform::Form& modulo, const char* cuando)
    {
        QCoreApplication::processEvents();
        const QList<QMdiSubWindow*> pila = modulo.subWindow()->mdiArea()->subWindowList(QMdiArea::StackingOrder);
        const qsizetype posModulo = pila.indexOf(modulo.subWindow());
        for (platform::Form* f : ventanasDelDia())
            EXPECT_GT(pila.indexOf(f->subWindow()), posModulo)
                << f->Name().toStdString() << " is behind the module " << cuando;
    }
};

TEST_F(DayWindows, StayInFrontOfTheMaximisedModuleUntilEachIsClosed)
{
    platform::Form& modulo = iniciarEn(QStringLiteral("Administracion"));
    ASSERT_NE(modulo.subWindow(), nullptr);
    QTest::qWait(50);
    const QList<platform::Form*> abiertas = ventanasDelDia();
    ASSERT_GE(abiertas.size(), 2) << "the data set should open at least two of the day's windows";
    enFrente(modulo, "at start");

    // Each title shows: no window's title bar is covered by the next one.
    const int tituloAlto = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QList<int> arribas;
    for (platform::Form* f : abiertas)
        arribas << f->subWindow()->y();
    std::sort(arribas.begin(), arribas.end());
    for (qsizetype i = 1; i < arribas.size(); ++i)
        EXPECT_GE(arribas[i] - arribas[i - 1], tituloAlto) << "titles overlap";

    // A click on the module keeps them in front of it; a click on one of
    // them gives it the keys again.
    QMdiArea* area = modulo.subWindow()->mdiArea();
    area->setActiveSubWindow(modulo.subWindow());
    enFrente(modulo, "after the module was activated");
    area->setActiveSubWindow(abiertas.first()->subWindow());

    // Enter closes the one that has the keys; the next comes forward and
    // takes them.
    for (qsizetype quedan = abiertas.size(); quedan > 0; --quedan) {
        bool unaActiva = false;
        for (platform::Form* f : ventanasDelDia())
            unaActiva = unaActiva || esLaActiva(*f);
        ASSERT_TRUE(unaActiva) << "with " << quedan << " day windows open, none of them has the keys";
        teclas(QStringLiteral("{Return}"));
        QTest::qWait(20);
        EXPECT_EQ(ventanasDelDia().size(), quedan - 1);
        enFrente(modulo, "after one was closed");
    }
    EXPECT_TRUE(esLaActiva(modulo));
}

} // namespace
