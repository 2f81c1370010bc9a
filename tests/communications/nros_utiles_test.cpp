// The card of useful numbers: always being changed, stored by Aceptar with
// the immediate names in upper case, dropped by Cancelar, and its numbers
// dialled with a double click (with the prefix) or through the direct-dial
// button (without).
#include "comm_fixture.h"
#include "platform/widgets/data_control.h"

#include <QLineEdit>
#include <QPushButton>

// Opens the card, reaches its control arrays by name and index, and reads back what Aceptar
// committed to TInmediato.
class NrosUtiles : public CommTest {
protected:
    // The form is shown and the test waits up to 2000 ms for it to become active. A failed wait is
    // recorded but the form is still returned, and the queued events are run before any typing.
    FrmNrosUtilesForm& abrir()
    {
        FrmNrosUtilesForm& f = FrmNrosUtiles();
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.window(), 2000));
        QCoreApplication::processEvents();
        return f;
    }
    QLineEdit* caja(const char* arreglo, int i)
    {
        return platform::control<QLineEdit>(FrmNrosUtiles(), QLatin1String(arreglo), i);
    }
    // A separate database handle reads the first record of TInmediato, so it checks what was
    // stored, not what the boxes show. A null value comes back as "<null>", so it differs from an
    // empty text.
    QString guardado(const char* campo)
    {
        db::Database db = base();
        db::Recordset rs = db.openRecordset(QStringLiteral("TInmediato"));
        const db::Variant v = rs.Fields(QLatin1String(campo)).Value();
        rs.Close();
        db.close();
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    // Selecting all before typing makes the keystrokes replace the box's contents through the real
    // key handling, instead of adding to them.
    void escribir(const char* arreglo, int i, const QString& texto)
    {
        QLineEdit* c = caja(arreglo, i);
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, texto);
    }
};

TEST_F(NrosUtiles, AceptarStoresTheCardWithOnlyTheImmediateNamesInUpperCase)
{
    FrmNrosUtilesForm& f = abrir();
    EXPECT_EQ(f.Caption(), "Numeros Utiles");
    EXPECT_EQ(GL_ModoEdicion, ModoInactivo);
    // Index 1 of "Numeros Inmediatos" is slot 4, under slot 1.
    escribir("TxtNombre", 1, QStringLiteral("farmacia"));
    escribir("TxtTelefono", 1, QStringLiteral("4555-9999"));
    escribir("TxtEmeNombre", 0, QStringLiteral("bomberos"));
    escribir("TxtEmeNumero", 0, QStringLiteral("100"));
    escribir("TxtSrvNombre", 5, QStringLiteral("Gas"));
    // The button is clicked to check its wiring; later steps call the handlers directly.
    platform::control<QPushButton>(f, QStringLiteral("CmdOK"))->click();

    EXPECT_EQ(guardado("INM_NOMBRE4"), "FARMACIA");
    EXPECT_EQ(guardado("INM_TELEFONO4"), "4555-9999");
    EXPECT_EQ(guardado("EME_NOMBRE1"), "bomberos");
    EXPECT_EQ(guardado("EME_TELEFONO1"), "100");
    EXPECT_EQ(guardado("SRV_NOMBRE6"), "Gas");
    // The box is rewritten in upper case as well, not only the stored value.
    EXPECT_EQ(caja("TxtNombre", 1)->text(), "FARMACIA");
    // The next change has started: more typing is stored by the next Aceptar.
    escribir("TxtNUtNombre", 3, QStringLiteral("Taxi"));
    f.CmdOK_Click();
    EXPECT_EQ(guardado("NUT_NOMBRE4"), "Taxi");
}

TEST_F(NrosUtiles, CancelarAndClosingGiveUpWhatWasTyped)
{
    FrmNrosUtilesForm& f = abrir();
    escribir("TxtSvGNombre", 2, QStringLiteral("Correo"));
    f.CmdOK_Click();
    escribir("TxtSvGNombre", 2, QStringLiteral("Otra cosa"));
    f.CmdCancel_Click();
    // Cancelar puts back the value of the last Aceptar, "Correo", not an empty box.
    EXPECT_EQ(caja("TxtSvGNombre", 2)->text(), "Correo");
    escribir("TxtSvGNombre", 2, QStringLiteral("Tampoco"));
    f.CmdSalir_Click();
    EXPECT_FALSE(f.IsLoaded());
    // Salir dropped "Tampoco", so the field still holds what the earlier Aceptar stored.
    EXPECT_EQ(guardado("SVG_NOMBRE3"), "Correo");
}

TEST_F(NrosUtiles, TheBoxesStopAtTheirFieldsWidths)
{
    abrir();
    // Each maximum length matches the width of the field the box is stored in.
    EXPECT_EQ(caja("TxtEmeNombre", 0)->maxLength(), 25);
    EXPECT_EQ(caja("TxtEmeNumero", 6)->maxLength(), 10);
    EXPECT_EQ(caja("TxtTelefono", 5)->maxLength(), 20);
    EXPECT_EQ(caja("TxtSvGNumero", 0)->maxLength(), 10);
    EXPECT_EQ(caja("TxtNUtNumero", 0)->maxLength(), 15);
    EXPECT_EQ(caja("TxtSrvNumero", 0)->maxLength(), 15);
}

TEST_F(NrosUtiles, ADoubleClickDialsWithThePrefixAndTheDirectDialWithout)
{
    abrir();
    escribir("TxtEmeNumero", 1, QStringLiteral("1"));
    escribir("TxtEmeNumero", 2, QStringLiteral("107"));
    FrmNrosUtiles().CmdOK_Click();
    // One character does not dial.
    QTest::mouseDClick(caja("TxtEmeNumero", 1), Qt::LeftButton);
    EXPECT_TRUE(fakes.serial.modem().received.isEmpty());

    // The fake dialogs hand out their queued replies in order: one typed text, empty here, then
    // two OK answers.
    fakes.dialogs.type(QString());
    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.answer(platform::vbOK);
    QTest::mouseDClick(caja("TxtEmeNumero", 2), Qt::LeftButton);
    // "107" is dialled with the 0 prefix in front, and ATH then hangs up.
    EXPECT_EQ(fakes.serial.modem().received, (QByteArrayList{"ATDT0107;", "ATH"}));
    EXPECT_EQ(GL_NombreMarcar, "Numeros Utiles");

    fakes.serial.modem().received.clear();
    // The typed "4555 1234" is dialled without its space and without a prefix.
    fakes.dialogs.type(QStringLiteral("4555 1234"));
    fakes.dialogs.type(QString());
    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.answer(platform::vbOK);
    FrmNrosUtiles().CmdMarcar_Click();
    EXPECT_EQ(fakes.serial.modem().received, (QByteArrayList{"ATDT45551234;", "ATH"}));
    EXPECT_EQ(GL_NombreMarcar, "Marcado Directo");
}
