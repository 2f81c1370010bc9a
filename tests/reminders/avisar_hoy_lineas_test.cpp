// A quick reminder written on several lines keeps them apart as carriage
// return and line feed, like the line break that ends it.
#include "reminders_fixture.h"

namespace {

TEST_F(RemindersTest, AQuickReminderOfSeveralLinesStoresThemWithCrLf)
{
    platform::Form* aviso = formByName(QStringLiteral("FrmAvisarHoy"));
    FijarMiembro(aviso, "LK_DataBase", QStringLiteral("DBTalven15"));
    FijarMiembro(aviso, "LK_IdAplica", QStringLiteral("GENERAL"));
    aviso->Show();
    FrmAvisarHoyForm& f = FrmAvisarHoy();
    ASSERT_TRUE(esperarActiva(f));
    f.CmbHora->setEditText(QStringLiteral("1430"));
    salir(f.CmbHora);
    f.TxtMensaje->setPlainText(f.TxtMensaje->toPlainText() + QStringLiteral("pan\nleche"));
    QTest::keyClick(f.CmbHora, Qt::Key_Return);
    ASSERT_FALSE(f.IsLoaded());
    db::Recordset rs = filas();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(valor(rs, "ACT_ACTIVIDAD").toString(), "HACER HOY: pan\r\nleche\r\n");
}

} // namespace
