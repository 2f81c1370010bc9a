// An amount wider than its box, in the administration's amount boxes: while
// the person types, the box follows the typing; once the box is left, or
// when the program writes an amount into it, it shows the amount from its
// first digit, never an end that reads as another amount.
#include "desktop_fixture.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QLineEdit>

namespace {

class CajaDeImporte : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        // The one movement, due today: the one the module shows at start.
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        ASSERT_TRUE(base.isSet());
        base.execute(QStringLiteral("DELETE FROM DAdmin"));
        db::Recordset rs = base.openRecordset(QStringLiteral("DAdmin"));
        rs.AddNew();
        rs.Fields(QStringLiteral("DADM_EMPRESA")).setValue(db::Variant("GRANDE"));
        rs.Fields(QStringLiteral("DADM_TIPOMOV")).setValue(db::Variant("E"));
        rs.Fields(QStringLiteral("DADM_TIPDOC")).setValue(db::Variant("FAC"));
        rs.Fields(QStringLiteral("DADM_DOCUM")).setValue(db::Variant("G-1"));
        rs.Fields(QStringLiteral("DADM_FECVTO")).setValue(db::Variant(QDate(2024, 3, 15)));
        rs.Fields(QStringLiteral("DADM_IMPAPAG")).setValue(db::Variant::currency(kBillon));
        rs.Fields(QStringLiteral("DADM_IMPPAGADO")).setValue(db::Variant::currency(-kBillon));
        rs.Fields(QStringLiteral("DADM_MARCA")).setValue(db::Variant("CP"));
        rs.Fields(QStringLiteral("DADM_NOAVISAR")).setValue(db::Variant(true));
        rs.Update();
    }

    // The box shows its text from the first character: the cursor before
    // it, and that character at the box's left, where the text runs on
    // past the right edge.
    static int xDelCursor(QLineEdit* caja) { return caja->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(); }
    static bool desdeElPrincipio(QLineEdit* caja)
    {
        return caja->cursorPosition() == 0 && xDelCursor(caja) <= caja->contentsRect().left() + 4;
    }
    static std::string estado(QLineEdit* caja)
    {
        return QStringLiteral("'%1' cursor %2 at x %3").arg(caja->text()).arg(caja->cursorPosition()).arg(xDelCursor(caja))
            .toStdString();
    }

    static constexpr qint64 kBillon = 10'000'000'000'000'000LL; // 1.000.000.000.000,00
};

} // namespace

TEST_F(CajaDeImporte, ABoxShowsItsAmountFromTheStartUnlessBeingTypedIn)
{
    platform::Form& f = abrirModulo(QStringLiteral("Administracion"));
    auto* aPagar = ctl<QLineEdit>(f, QStringLiteral("TxtImpoaPagar"));
    auto* pagado = ctl<QLineEdit>(f, QStringLiteral("TxtImpoCanc"));
    ASSERT_TRUE(aPagar && pagado);

    // Written by the program as the movement is shown.
    ASSERT_EQ(aPagar->text(), "1000000000000,00$");
    ASSERT_GT(aPagar->fontMetrics().horizontalAdvance(aPagar->text()), aPagar->contentsRect().width())
        << "the amount fits the box: nothing to show";
    EXPECT_TRUE(desdeElPrincipio(aPagar)) << estado(aPagar);
    EXPECT_TRUE(desdeElPrincipio(pagado)) << estado(pagado);

    // Typed: the box follows the typing, and shows the start once left.
    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; }, 3000));
    clic(aPagar);
    ASSERT_TRUE(esperar([&] { return foco() == aPagar; }, 2000));
    teclas(QStringLiteral("{Ctrl+A}1000000000000,0049999"));
    EXPECT_EQ(aPagar->cursorPosition(), aPagar->text().size());
    teclas(QStringLiteral("{Tab}"));
    ASSERT_TRUE(esperar([&] { return foco() != aPagar; }, 2000));
    EXPECT_EQ(aPagar->text(), "1000000000000,00$");
    EXPECT_TRUE(desdeElPrincipio(aPagar)) << estado(aPagar);

    // Given up: the stored movement is written back into the boxes.
    teclas(QStringLiteral("{Escape}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; }, 3000)) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(pagado->text(), "-1000000000000,00$");
    EXPECT_TRUE(desdeElPrincipio(aPagar)) << estado(aPagar);
    EXPECT_TRUE(desdeElPrincipio(pagado)) << estado(pagado);
}
