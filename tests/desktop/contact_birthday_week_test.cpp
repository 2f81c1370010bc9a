// A contact's new birth date, confirmed into the anniversaries, is stored
// there with the week of the year it falls in, as the anniversaries' own
// save stores it: on the contact's birthday row when there is one, and on
// the row the step adds when there is none. The date and its week never
// disagree, so the anniversaries and their workbook's "Semana" show the
// birthday's own week.
#include "desktop_fixture.h"

#include "platform/db/database.h"
#include "platform/widgets/datepicker.h"

#include <QComboBox>
#include "shared/conexion.h"

#include <QLabel>
#include <QPushButton>

namespace {

struct Caso {
    const char* nombre;
    bool filaPrevia; // the contact has a birthday row already (stored with the old date's week)
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class SemanaDelCumpleanos : public DesktopFixture, public ::testing::WithParamInterface<Caso> {
protected:
    void ejecutar(const QString& archivo, const QString& sql) const
    {
        db::Database base = db::Database::open(carpeta() + archivo, PasswordBases());
        ASSERT_TRUE(base.isSet());
        base.execute(sql);
    }
    QString delCumpleanos(const char* campo) const
    {
        return valorPrincipal(QStringLiteral("Select * From DAniversario Where ANI_VINCULO = '%1'").arg(m_contacto),
                              QString::fromUtf8(campo));
    }
    QString m_contacto;
};

} // namespace

TEST_P(SemanaDelCumpleanos, TheBirthdayStepStoresTheWeekWithTheDate)
{
    const Caso& c = GetParam();
    // The contact the contacts open on, born on 10 March 1980 (week 11).
    const QString primero = QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE");
    m_contacto = valorCategoria(primero, QStringLiteral("AGE_IDENT"));
    const QString motivo = QStringLiteral("Cumpleaños de ") + valorCategoria(primero, QStringLiteral("AGE_APELLIDO")).toUpper()
        + QStringLiteral("; ") + valorCategoria(primero, QStringLiteral("AGE_NOMBRE"));
    ejecutar(QStringLiteral("Ids/General.mdb"),
             QStringLiteral("UPDATE DContactos SET AGE_CUMPLE = #3-10-1980# WHERE AGE_IDENT = '%1'").arg(m_contacto));
    ejecutar(QStringLiteral("Dbase/DBTalven15.mdb"),
             QStringLiteral("DELETE FROM DAniversario WHERE ANI_VINCULO = '%1'").arg(m_contacto));
    if (c.filaPrevia)
        ejecutar(QStringLiteral("Dbase/DBTalven15.mdb"),
                 QStringLiteral("INSERT INTO DAniversario (ANI_MES, ANI_DIA, [ANI_AÑO], ANI_NOMMES, ANI_MOTIVO, "
                                "ANI_NOAVISAR, ANI_IDAPLICA, ANI_VINCULO, ANI_FECALT, ANI_FECMOD, ANI_PRIOR, "
                                "ANI_SEMANA) VALUES (3, 10, 1980, 'Marzo', '%1', False, 'GENERAL', '%2', #1-5-2024#, "
                                "#1-5-2024#, '0-Normal', 11)")
                     .arg(QString(motivo).replace(QLatin1Char('\''), QLatin1String("''")), m_contacto));

    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    ASSERT_EQ(ctl<QLabel>(f, QStringLiteral("LblIdent"))->text(), m_contacto);
    // F4, the birth date typed over as 20/05/1981 (week 21), OK, Sí.
    teclas(QStringLiteral("{F4}"));
    ASSERT_TRUE(esperar([&] { return ctl<QPushButton>(f, QStringLiteral("CmdOK"))->isEnabled(); }));
    clic(ctl<platform::DatePicker>(f, QStringLiteral("CmbCumple"))->editor());
    teclas(QStringLiteral("{End}{Shift+Home}20/05/1981"));
    responder({QStringLiteral("{s}")});
    clic(ctl(f, QStringLiteral("CmdOK")));
    ASSERT_TRUE(esperar([&] { return !ctl<QPushButton>(f, QStringLiteral("CmdOK"))->isEnabled(); }))
        << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    ASSERT_EQ(cajasCon(QStringLiteral("¿Confirma la ACTUALIZACION de Aniversario de:")), 1)
        << cajas().join(QLatin1Char('\n')).toStdString();

    // The one birthday row, as a fresh connection reads it.
    EXPECT_EQ(valoresPrincipal(QStringLiteral("Select * From DAniversario Where ANI_VINCULO = '%1'").arg(m_contacto),
                               QStringLiteral("ANI_MOTIVO")),
              QStringList{motivo});
    EXPECT_EQ(delCumpleanos("ANI_DIA").toStdString(), "20");
    EXPECT_EQ(delCumpleanos("ANI_MES").toStdString(), "5");
    EXPECT_EQ(delCumpleanos("ANI_AÑO").toStdString(), "1981");
    EXPECT_EQ(delCumpleanos("ANI_NOMMES").toStdString(), "Mayo");
    EXPECT_EQ(delCumpleanos("ANI_SEMANA").toStdString(), "21") << "the week is not the date's";
}

INSTANTIATE_TEST_SUITE_P(Filas, SemanaDelCumpleanos,
                         ::testing::Values(Caso{"RowRewritten", true}, Caso{"RowAdded", false}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });
