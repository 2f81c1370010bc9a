// Today's due dates with amounts near the end of the money range, as the
// window comes up over the module at start: its "Total Pendiente" shows
// every digit of the total, and keys typed while the window is in front,
// after a click on the total too, go where they would go without the box;
// none land in it.
#include "desktop_fixture.h"

#include "frame/FrmSysLogin.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/widgets/flexgrid.h"
#include "reminders/FrmVerVtos.h"
#include "shared/conexion.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class TotalDelDia : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        // Three sums to collect today, each the largest a movement holds.
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        ASSERT_TRUE(base.isSet());
        base.execute(QStringLiteral("DELETE FROM DAdmin WHERE DADM_FECVTO = #3-15-2024#"));
        db::Recordset rs = base.openRecordset(QStringLiteral("DAdmin"));
        for (const char* empresa : {"Cliente Este", "Cliente Norte", "Cliente Sur"}) {
            rs.AddNew();
            rs.Fields(QStringLiteral("DADM_EMPRESA")).setValue(db::Variant(QLatin1String(empresa)));
            rs.Fields(QStringLiteral("DADM_TIPOMOV")).setValue(db::Variant("E"));
            rs.Fields(QStringLiteral("DADM_TIPDOC")).setValue(db::Variant("FAC"));
            rs.Fields(QStringLiteral("DADM_DOCUM")).setValue(db::Variant("A-1"));
            rs.Fields(QStringLiteral("DADM_FECVTO")).setValue(db::Variant(QDate(2024, 3, 15)));
            rs.Fields(QStringLiteral("DADM_IMPAPAG")).setValue(db::Variant::currency(kMayor));
            rs.Fields(QStringLiteral("DADM_IMPPAGADO")).setValue(db::Variant::currency(0));
            rs.Fields(QStringLiteral("DADM_MARCA")).setValue(db::Variant("NC"));
            rs.Fields(QStringLiteral("DADM_NOAVISAR")).setValue(db::Variant(false));
            rs.Update();
        }
    }

    // The text needs no more room than the box gives it: two pixels each
    // side, and the frame's when it has one.
    static bool entero(const QLineEdit* caja)
    {
        const int necesita = QFontMetrics(caja->font()).horizontalAdvance(caja->text()) + (caja->hasFrame() ? 8 : 4);
        return necesita <= caja->width() + 1;
    }

    static constexpr qint64 kMayor = 9'223'372'036'854'775'807LL; // 922.337.203.685.477,5807
};

} // namespace

TEST_F(TotalDelDia, TheTotalShowsWholeAndTakesNoKeys)
{
    elegirInicio(QStringLiteral("Administracion"));
    FrmSysLogin().Show();
    ASSERT_TRUE(esperar([] { return tieneElTeclado(FrmSysLogin().windowIfLoaded()); }, 10000));
    teclas(QStringLiteral("{Return}"));

    // The day's windows open over the module; the person closes those in
    // front of the due dates with Esc.
    FrmVerVtosHoyForm& hoy = FrmVerVtosHoy();
    const auto alFrente = [&] {
        QMdiSubWindow* sub = hoy.subWindow();
        return hoy.IsLoaded() && sub && sub->mdiArea()->activeSubWindow() == sub
            && tieneElTeclado(QApplication::activeWindow());
    };
    for (int i = 0; i < 4 && !esperar(alFrente, 3000); ++i)
        teclas(QStringLiteral("{Escape}"));
    ASSERT_TRUE(alFrente()) << "Vencimientos de hoy never came to the front: " << cajas().join(QLatin1Char('\n')).toStdString();

    QLineEdit* total = hoy.TxtTPendi;
    ASSERT_NE(total, nullptr);
    const QString esperado = QStringLiteral("2767011611056432,74$");
    EXPECT_EQ(total->text().toStdString(), esperado.toStdString());
    EXPECT_TRUE(entero(total)) << "the box is " << total->width() << " px wide and its text needs "
                               << QFontMetrics(total->font()).horizontalAdvance(total->text());

    teclas(QStringLiteral("09"));
    clic(total);
    teclas(QStringLiteral("15rapido"));
    EXPECT_EQ(total->text().toStdString(), esperado.toStdString()) << "the keys went into the total";
    EXPECT_NE(QApplication::focusWidget(), total);
    EXPECT_EQ(QApplication::focusWidget(), hoy.FlxGrd0.data())
        << "the keys go to the list, as with no box there; the focus is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");

    // Enter still closes it, as its default button does.
    teclas(QStringLiteral("{Return}"));
    EXPECT_TRUE(esperar([&] { return !hoy.IsLoaded(); }));
}
