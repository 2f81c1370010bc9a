// The largest amount a movement takes, either sign, in both amount boxes:
// taken whole at the largest, refused one cent above with a message naming
// the box, and whatever is stored (also an amount stored beyond it by an
// earlier version) shown to the cent as it is stored, with its difference.
#include "admin_fixture.h"

#include "platform/widgets/dbgrid.h"

namespace {

// 1.000.000.000.000,00 and the amount the issue typed, in ten-thousandths.
constexpr qint64 kBillon = 10'000'000'000'000'000LL;
constexpr qint64 kFinDelDinero = 9'223'372'036'854'775'800LL; // 922.337.203.685.477,58

class ImporteMayor : public AdminTest {
protected:
    void SetUp() override
    {
        AdminTest::SetUp();
        QLocale::setDefault(comaDecimal());
    }
    void TearDown() override
    {
        AdminTest::TearDown();
        QLocale::setDefault(QLocale::c());
    }
    // The notes the sticky-note procedure was given.
    QStringList notas;
    void capturarNotas()
    {
        registerFrameProcedure(QStringLiteral("CrearRecordatorio"), [this](const QVariantList& args) {
            notas << args.value(0).toString();
            return QVariant();
        });
    }
    QString mostrado()
    {
        return caja("TxtImpoaPagar")->text() + " | " + caja("TxtImpoCanc")->text() + " | " + caja("TxtSaldo")->text();
    }
    bool saldoRojo() { return caja("TxtSaldo")->styleSheet().contains("#ff0000"); }
    qint64 guardado(const char* campo, const char* documento)
    {
        return currency(QLatin1String(campo), QStringLiteral("DADM_DOCUM = '%1'").arg(QLatin1String(documento)));
    }
};

// One cent above the largest, either way, and far beyond what money holds:
// the box keeps the text as typed and shows no difference for it; OK names
// the box and its text, keeps the movement open, and the stored movement
// stays as it was. At the largest, in both boxes, the movement is stored,
// its difference exact.
TEST_F(ImporteMayor, BothBoxesTakeTheLargestAndRefuseOneCentAboveNamingTheBox)
{
    insertar({{hoy(), "EDENOR", 10000, 4000, "S", "EFECTIVO", "CP", "", "GENERAL", "E-1"}});
    FrmAdmAdmForm& f = abrir();
    const QString pie = QStringLiteral(
        "\r\nEscriba un importe entre -1000000000000,00 y 1000000000000,00 (un billón), con coma o punto decimal.");
    const struct {
        const char* caja;
        const char* tecleado;
        const char* mensaje;
    } casos[] = {
        {"TxtImpoaPagar", "1000000000000,01", "ERROR: El Imp.a Cancelar supera el mayor importe: 1000000000000,01"},
        {"TxtImpoaPagar", "922337203685477,58",
         "ERROR: El Imp.a Cancelar supera el mayor importe: 922337203685477,58"},
        {"TxtImpoCanc", "-1.000.000.000.000,01",
         "ERROR: El Imp,Cancelado supera el mayor importe: -1.000.000.000.000,01"},
        {"TxtImpoCanc", "99999999999999999999$", "ERROR: El Imp,Cancelado supera el mayor importe: 99999999999999999999$"},
        // Half a cent above rounds up to a cent above, as the box would store it.
        {"TxtImpoaPagar", "1000000000000,005", "ERROR: El Imp.a Cancelar supera el mayor importe: 1000000000000,005"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        f.Cambiar();
        ASSERT_EQ(GL_ModoEdicion, ModoCambiar);
        escribir(caja(c.caja), QString::fromUtf8(c.tecleado));
        EXPECT_EQ(caja(c.caja)->text(), QString::fromUtf8(c.tecleado));
        EXPECT_EQ(caja("TxtSaldo")->text(), "");

        const qsizetype antes = fakes.dialogs.messages().size();
        fakes.dialogs.answer(platform::vbOK);
        f.CmdOK_Click();
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
        EXPECT_EQ(fakes.dialogs.messages().last().text, QString::fromUtf8(c.mensaje) + pie);
        EXPECT_EQ(fakes.dialogs.messages().last().title, "Error de Datos..");
        EXPECT_EQ(QApplication::focusWidget(), caja(c.caja));
        EXPECT_EQ(GL_ModoEdicion, ModoCambiar) << "the refused save left the change half closed";
        EXPECT_EQ(guardado("DADM_IMPAPAG", "E-1"), 1000000);
        EXPECT_EQ(guardado("DADM_IMPPAGADO", "E-1"), 400000);
        f.CmdCancel_Click();
    }
    // The two ends of the money range at once: no difference is worked out
    // from them, and the first box is named.
    f.Cambiar();
    escribir(caja("TxtImpoaPagar"), "922337203685477,58");
    escribir(caja("TxtImpoCanc"), "-922337203685477,58");
    EXPECT_EQ(caja("TxtSaldo")->text(), "");
    fakes.dialogs.answer(platform::vbOK);
    f.CmdOK_Click();
    EXPECT_EQ(fakes.dialogs.messages().last().text,
              QStringLiteral("ERROR: El Imp.a Cancelar supera el mayor importe: 922337203685477,58") + pie);
    f.CmdCancel_Click();
    EXPECT_EQ(contar("DAdmin"), 1);
    EXPECT_EQ(guardado("DADM_IMPAPAG", "E-1"), 1000000);
    EXPECT_EQ(guardado("DADM_IMPPAGADO", "E-1"), 400000);

    // At the largest, the same change is stored.
    f.Cambiar();
    escribir(caja("TxtImpoaPagar"), "1000000000000,004");
    f.CmdOK_Click();
    EXPECT_EQ(guardado("DADM_IMPAPAG", "E-1"), kBillon);

    // And a new movement with the largest either way.
    f.Crear();
    escribir(combo("CmbEmpresa"), "BILLON");
    escribir(caja("TxtNroDoc"), "B-1");
    escribir(caja("TxtImpoaPagar"), "1.000.000.000.000,00");
    escribir(caja("TxtImpoCanc"), "-1000000000000");
    EXPECT_EQ(mostrado(), "1000000000000,00$ | -1000000000000,00$ | -2000000000000,00$");
    EXPECT_TRUE(saldoRojo());
    const qsizetype mensajes = fakes.dialogs.messages().size();
    f.CmdOK_Click();
    EXPECT_EQ(fakes.dialogs.messages().size(), mensajes);
    EXPECT_EQ(GL_ModoEdicion, ModoNavegar);
    EXPECT_EQ(guardado("DADM_IMPAPAG", "B-1"), kBillon);
    EXPECT_EQ(guardado("DADM_IMPPAGADO", "B-1"), -kBillon);
    EXPECT_EQ(guardado("DADM_IMPCUOTA", "B-1"), kBillon);
    EXPECT_EQ(columna("DADM_MARCA", "DADM_DOCUM = 'B-1'"), QStringList{"CP"});
}

// Amounts stored at the end of the money range (by an earlier version, or
// another program): the boxes, the difference, the grid and the due note
// show them to the cent, as stored.
TEST_F(ImporteMayor, AmountsStoredAtTheEndOfTheMoneyRangeShowAsStored)
{
    insertar({{hoy(), "EXTREMO", 0, 0, "S", "EFECTIVO", "CP", "", "GENERAL", "X-1"}});
    {
        db::Database db = base();
        db::Recordset rs = db.openRecordset(QStringLiteral("Select * From DAdmin Where DADM_DOCUM = 'X-1'"));
        rs.Edit();
        rs.Fields(QStringLiteral("DADM_IMPAPAG")).setValue(db::Variant::currency(kFinDelDinero));
        rs.Fields(QStringLiteral("DADM_IMPPAGADO")).setValue(db::Variant::currency(-kFinDelDinero));
        rs.Update();
        rs.Close();
        db.close();
    }
    ASSERT_EQ(guardado("DADM_IMPAPAG", "X-1"), kFinDelDinero);
    ASSERT_EQ(guardado("DADM_IMPPAGADO", "X-1"), -kFinDelDinero);
    capturarNotas();
    FrmAdmAdmForm& f = abrir();
    EXPECT_EQ(mostrado(), "922337203685477,58$ | -922337203685477,58$ | -1844674407370955,16$");
    EXPECT_TRUE(saldoRojo());
    auto* grilla = ctl<platform::DBGrid>("DBGrid0");
    EXPECT_EQ(grilla->CellText(0, 6), "922.337.203.685.477,58");
    EXPECT_EQ(grilla->CellText(0, 7), "-922.337.203.685.477,58");

    f.Recordatorio();
    ASSERT_EQ(notas.size(), 1);
    EXPECT_TRUE(notas[0].endsWith("\r\nPagar\r\n1844674407370955,16$")) << notas[0].toStdString();
}

} // namespace
