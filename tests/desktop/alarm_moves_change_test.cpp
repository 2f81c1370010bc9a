// The alarm of the very activity being changed in the planner comes while
// the change is open, and the person works in it (marks it done, moves it to
// another day, gives it another hour) before the planner's OK. The change
// is saved with what the person typed, and every field the alarm stored
// keeps the alarm's value unless the person changed that box in the editor;
// the fields worked out from the day follow the day the row ends up on.
#include "desktop_fixture.h"

#include "frame/MDITalven.h"
#include "planner/activity_fields.h"
#include "platform/db/database.h"
#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "reminders/FrmVerActvsAhora.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kDescripcion = QStringLiteral("Cambio con alarma");

// What the alarm window and the person in the planner's editor do to the
// same activity, and what is stored after the planner's OK. Days count from
// the activity's own day; a null hour is the activity's own.
struct Caso {
    const char* nombre;
    // In the alarm: tick "OK-Cumplido", days to move it by, an hour typed.
    bool alarmaHecha;
    int alarmaDias;
    const char* alarmaHora;
    // In the planner's editor, before the alarm comes.
    bool personaHecha;
    int personaDias;
    const char* personaHora;
    // Stored at the end.
    bool hecha;
    int dias;
    const char* hora;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

const Caso kCasos[] = {
    // The done mark.
    {"DoneByTheAlarmLeftAloneInTheEditor", true, 0, nullptr, false, 0, nullptr, true, 0, nullptr},
    {"DoneInTheEditorWhileTheAlarmMovesTheDay", false, 1, nullptr, true, 0, nullptr, true, 1, nullptr},
    // The day, and what is worked out from it.
    {"DayByTheAlarmLeftAloneInTheEditor", false, 1, nullptr, false, 0, nullptr, false, 1, nullptr},
    {"DayByTheAlarmChangedInTheEditor", false, 1, nullptr, false, 2, nullptr, false, 2, nullptr},
    // The hour.
    {"HourByTheAlarmLeftAloneInTheEditor", false, 0, "1430", false, 0, nullptr, false, 0, "14:30:00"},
    {"HourByTheAlarmChangedInTheEditor", false, 0, "1430", false, 0, "1615", false, 0, "16:15:00"},
    // All at once: each field by its own rule.
    {"AllByTheAlarmHourChangedInTheEditor", true, 1, "1430", false, 0, "1615", true, 1, "16:15:00"},
};

class AlarmaEnUnCambio : public DesktopFixture, public ::testing::WithParamInterface<Caso> {
protected:
    // A field of the activity as a fresh connection reads it.
    db::Variant guardado(const QString& campo) const
    {
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        db::Recordset rs = base.openRecordset(QStringLiteral("SELECT * FROM DActividad WHERE ACT_ACTIVIDAD LIKE '")
                                              + kDescripcion + QStringLiteral("*'"));
        return rs.Eof() ? db::Variant::null() : rs.Fields(campo).Value();
    }
    static QWidget* entrada(QWidget* caja)
    {
        auto* fecha = qobject_cast<platform::DatePicker*>(caja);
        return fecha ? fecha->editor() : caja;
    }
};

} // namespace

TEST_P(AlarmaEnUnCambio, EachFieldTheAlarmStoredKeepsItsValueUnlessChangedInTheEditor)
{
    const Caso& c = GetParam();
    platform::Form& f = abrirModulo(QStringLiteral("Planificador"));
    // An activity falls due a minute from now.
    const QDateTime cuando = platform::now().addSecs(60);
    const QDate dia = cuando.date();
    const QString suHora = cuando.time().toString(QStringLiteral("HH:mm:ss"));
    agregarActividad(dia, cuando.time(), kDescripcion);
    // The planner shows it, and the person begins to change it.
    auto* datos = ctl<platform::DataControl>(f, QStringLiteral("DtActividad"));
    datos->Refresh();
    datos->Recordset().FindFirst(QStringLiteral("[ACT_ACTIVIDAD] = '") + kDescripcion + QStringLiteral("'"));
    ASSERT_FALSE(datos->Recordset().NoMatch());
    calma();
    teclas(QStringLiteral("{F4}"));
    ASSERT_TRUE(esperar([&] { return ctl<QPushButton>(f, QStringLiteral("CmdOK"))->isEnabled(); }))
        << "F4 began no change";
    if (c.personaDias != 0) {
        clic(entrada(ctl(f, QStringLiteral("CmbFecha"))));
        teclas(QStringLiteral("{Home}{Shift+End}") + dia.addDays(c.personaDias).toString(QStringLiteral("dd/MM/yyyy")));
    }
    if (c.personaHora) {
        clic(ctl(f, QStringLiteral("CmbHora")));
        teclas(QStringLiteral("{End}{Shift+Home}") + QLatin1String(c.personaHora));
    }
    if (c.personaHecha)
        clic(ctl(f, QStringLiteral("ChkNoAvisar")));
    auto* texto = ctl<QPlainTextEdit>(f, QStringLiteral("TxtActiv"));
    clic(texto);
    teclas(QStringLiteral("{End} y nota"));
    ASSERT_EQ(texto->toPlainText().toStdString(), "Cambio con alarma y nota");
    ASSERT_EQ(ctl<QCheckBox>(f, QStringLiteral("ChkNoAvisar"))->isChecked(), c.personaHecha);

    // Its alarm comes while the change is open, and the person works in it.
    fakes.clock.set(cuando);
    MDITalven().Timer1_Timer();
    FrmVerActvsAhoraForm& aviso = FrmVerActvsAhora();
    ASSERT_TRUE(esperar([&] { return aviso.IsLoaded(); })) << "the alarm came up";
    if (c.alarmaHecha)
        clic(aviso.ChkAvisar);
    if (c.alarmaDias != 0) {
        clic(aviso.TxtDias);
        teclas(QStringLiteral("{End}{Shift+Home}") + QString::number(c.alarmaDias));
    }
    if (c.alarmaHora) {
        clic(aviso.CmbHora);
        teclas(QStringLiteral("{End}{Shift+Home}") + QLatin1String(c.alarmaHora));
    }
    clic(aviso.CmdSalir);
    ASSERT_TRUE(esperar([&] { return !aviso.IsLoaded(); }));
    ASSERT_EQ(guardado(QStringLiteral("ACT_NOAVISAR")).toBool(), c.alarmaHecha) << "the alarm stored no done mark";
    ASSERT_EQ(guardado(QStringLiteral("ACT_FECHA")).toDate(), dia.addDays(c.alarmaDias)) << "the alarm moved nothing";

    // The change is saved.
    clic(ctl(f, QStringLiteral("CmdOK")));
    calma();
    EXPECT_EQ(cajasCon(QStringLiteral("Inconsistencias")), 0) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(esperar([&] { return !ctl<QPushButton>(f, QStringLiteral("CmdOK"))->isEnabled(); }))
        << "the change stayed open";
    EXPECT_EQ(guardado(QStringLiteral("ACT_ACTIVIDAD")).toString().toStdString(), "Cambio con alarma y nota");
    EXPECT_EQ(guardado(QStringLiteral("ACT_NOAVISAR")).toBool(), c.hecha) << "the done mark";
    const QDate final = dia.addDays(c.dias);
    EXPECT_EQ(guardado(QStringLiteral("ACT_FECHA")).toDate(), final) << "the day";
    EXPECT_EQ(guardado(QStringLiteral("ACT_HORAD")).toTime().toString(QStringLiteral("HH:mm:ss")),
              c.hora ? QLatin1String(c.hora) : suHora)
        << "the hour";
    EXPECT_EQ(guardado(QStringLiteral("ACT_DIA")).toInt(), final.day());
    EXPECT_EQ(guardado(QStringLiteral("ACT_MES")).toInt(), final.month());
    EXPECT_EQ(guardado(QStringLiteral("ACT_AÑO")).toInt(), final.year());
    EXPECT_EQ(guardado(QStringLiteral("ACT_SEM")).toInt(), activityWeek(final));
    EXPECT_EQ(guardado(QStringLiteral("ACT_FECDES")).toDate(), final);
    EXPECT_EQ(guardado(QStringLiteral("ACT_FECHAS")).toDate(), final);
}

INSTANTIATE_TEST_SUITE_P(Campos, AlarmaEnUnCambio, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });
