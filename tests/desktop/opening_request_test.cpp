// Each opening of a module asks for what it asks, and nothing of an earlier
// opening goes with it: a contact's plan links the activities of that
// opening to the contact, and an opening from the Archivo menu after it
// links them to nobody; a contact's linked view lists the contact's
// activities whether or not anything lies ahead, and the next opening of
// the planner lists the days again, not that contact. An opening shows what
// it asks for whether or not its module was open already: the anniversaries
// open on one contact's links show a birth date clicked on another contact,
// or the Archivo menu's day, as a fresh opening would.
#include "desktop_fixture.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

class UnaAperturaUnPedido : public DesktopFixture {
protected:
    // An activity of the day and hour given, linked to `vinculo` of
    // GENERAL (none when empty).
    void agregarActividad(const QDate& dia, const QString& texto, const QString& vinculo)
    {
        const QString fecha = QStringLiteral("#%1-%2-%3#").arg(dia.month()).arg(dia.day()).arg(dia.year());
        ejecutarEnPrincipal(QStringLiteral("INSERT INTO DActividad (ACT_FECHA, ACT_HORAD, ACT_TIPOACT, ACT_ACTIVIDAD, ACT_PRIOR, "
                                "ACT_NOAVISAR, ACT_IDAPLICA, ACT_VINCULO, ACT_FECDES, ACT_FECHAS) VALUES (%1, "
                                "#09:00:00#, 'TAREA', 'TAREA:  %2', '0-Normal', False, 'GENERAL', %3, %1, %1)")
                     .arg(fecha, texto, vinculo.isEmpty() ? QStringLiteral("Null") : QLatin1Char('\'') + vinculo + QLatin1Char('\'')));
    }

    // What the planner lists, one "identifier description" a row.
    static QStringList listadas(platform::Form& planificador)
    {
        QStringList filas;
        db::Recordset rs = ctl<platform::DataControl>(planificador, QStringLiteral("DtActividad"))->Recordset();
        if (rs.RecordCount() == 0)
            return filas;
        rs.MoveFirst();
        while (!rs.Eof()) {
            const QString vinculo = rs.Fields(QStringLiteral("ACT_VINCULO")).Value().toString();
            filas << (vinculo.isEmpty() ? QStringLiteral("-") : vinculo) + QLatin1Char(' ')
                         + rs.Fields(QStringLiteral("ACT_ACTIVIDAD")).Value().toString();
            rs.MoveNext();
        }
        return filas;
    }

    // The planner's Salir, and the contacts in front again.
    void salirDelPlanificador(platform::Form& planificador, platform::Form& contactos)
    {
        clic(ctl(planificador, QStringLiteral("CmdSalir")));
        ASSERT_TRUE(esperar([&] {
            return !planificador.IsLoaded() && esLaActiva(contactos) && tieneElTeclado(QApplication::activeWindow());
        })) << "the planner did not close: " << cajas().join(QLatin1Char('\n')).toStdString();
        calma();
    }
};

} // namespace

TEST_F(UnaAperturaUnPedido, TheArchivoMenuAfterAContactsPlanLinksANewActivityToNobody)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    const QString primero = ctl<QLabel>(f, QStringLiteral("LblIdent"))->text();
    ASSERT_GE(ctl<QLabel>(f, QStringLiteral("Label23"))->text().size(), 2) << "the first contact has no phone";

    // The first contact's plan, each of its new activities linked to it.
    clic(ctl(f, QStringLiteral("Image4(0)")));
    platform::Form* planificador = ventanaAlFrente(QStringLiteral("FrmAdmActiv"));
    ASSERT_NE(planificador, nullptr);
    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    EXPECT_EQ(ctl<QLabel>(*planificador, QStringLiteral("LblIdCnt"))->text(), primero);
    clic(ctl(*planificador, QStringLiteral("CmdCancel")));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    ASSERT_NO_FATAL_FAILURE(salirDelPlanificador(*planificador, f));

    // Another contact, and the planner from the Archivo menu.
    clic(ctl(f, QStringLiteral("CmdSig")));
    ASSERT_TRUE(esperar([&] { return ctl<QLabel>(f, QStringLiteral("LblIdent"))->text() != primero; }));
    calma();
    teclas(QStringLiteral("{Ctrl+F2}"));
    planificador = ventanaAlFrente(QStringLiteral("FrmAdmActiv"));
    ASSERT_NE(planificador, nullptr);
    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    EXPECT_EQ(ctl<QLabel>(*planificador, QStringLiteral("LblIdCnt"))->text(), QString());
    EXPECT_EQ(ctl<QLabel>(*planificador, QStringLiteral("LblApelli"))->text(), QString());
    EXPECT_EQ(ctl<QLineEdit>(*planificador, QStringLiteral("TxtTelefono"))->text(), QString());

    // Stored as a person typed it: linked to nobody, stamped with the
    // current category as every unlinked activity is.
    clic(ctl<QComboBox>(*planificador, QStringLiteral("CmbHora")));
    teclas(QStringLiteral("{Ctrl+A}06:40:00{Tab}"));
    clic(ctl(*planificador, QStringLiteral("CmdOK")));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    const QString guardada = QStringLiteral("Select * From DActividad Where ACT_HORAD = #06:40:00#");
    EXPECT_EQ(valorPrincipal(guardada, QStringLiteral("ACT_VINCULO")), QStringLiteral("<null>"));
    EXPECT_EQ(valorPrincipal(guardada, QStringLiteral("ACT_APELLI")), QStringLiteral("<null>"));
    EXPECT_EQ(valorPrincipal(guardada, QStringLiteral("ACT_TELEFONO")), QStringLiteral("<null>"));
    EXPECT_EQ(valorPrincipal(guardada, QStringLiteral("ACT_IDAPLICA")), QStringLiteral("GENERAL"));
}

TEST_F(UnaAperturaUnPedido, ALinkedViewWithNothingAheadListsThePastAndEndsWithItsOpening)
{
    // Nothing planned from today on; two past activities of the first
    // contact, one of another.
    const QString primero = valorCategoria(QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE"),
                                           QStringLiteral("AGE_IDENT"));
    const QString otro = valorCategoria(
        QStringLiteral("Select * From DContactos Where AGE_IDENT <> '%1' Order by AGE_IDENT").arg(primero),
        QStringLiteral("AGE_IDENT"));
    const QDate hoy = platform::today();
    ASSERT_NO_FATAL_FAILURE(ejecutarEnPrincipal(QStringLiteral("DELETE FROM DActividad WHERE ACT_FECHA >= #%1-%2-%3#")
                                         .arg(hoy.month())
                                         .arg(hoy.day())
                                         .arg(hoy.year())));
    ASSERT_NO_FATAL_FAILURE(ejecutarEnPrincipal(QStringLiteral("UPDATE DActividad SET ACT_VINCULO = Null")));
    ASSERT_NO_FATAL_FAILURE(agregarActividad(hoy.addDays(-30), QStringLiteral("Primera del contacto"), primero));
    ASSERT_NO_FATAL_FAILURE(agregarActividad(hoy.addDays(-20), QStringLiteral("Segunda del contacto"), primero));
    ASSERT_NO_FATAL_FAILURE(agregarActividad(hoy.addDays(-10), QStringLiteral("De otro contacto"), otro));

    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    ASSERT_EQ(ctl<QLabel>(f, QStringLiteral("LblIdent"))->text(), primero);
    clic(ctl(f, QStringLiteral("LblIdent")));
    QWidget* boton = ctl(f, QStringLiteral("CmdVincActiv"));
    ASSERT_TRUE(boton && esperar([&] { return boton->isVisible() && boton->isEnabled(); }, 3000));
    clic(boton);
    platform::Form* planificador = ventanaAlFrente(QStringLiteral("FrmAdmActiv"));
    ASSERT_NE(planificador, nullptr);
    EXPECT_EQ(listadas(*planificador).join(QLatin1String(" | ")).toStdString(),
              (primero + QStringLiteral(" TAREA:  Segunda del contacto | ") + primero
               + QStringLiteral(" TAREA:  Primera del contacto"))
                  .toStdString());
    ASSERT_NO_FATAL_FAILURE(salirDelPlanificador(*planificador, f));

    // Something ahead now; the planner from the module bar (where it comes
    // first in the contacts) lists the days from today on, and no
    // contact's links.
    ASSERT_NO_FATAL_FAILURE(agregarActividad(hoy.addDays(2), QStringLiteral("Por delante"), QString()));
    clic(ctl<platform::Toolbar>(f, QStringLiteral("TBarMod"))->buttonWidget(1));
    planificador = ventanaAlFrente(QStringLiteral("FrmAdmActiv"));
    ASSERT_NE(planificador, nullptr);
    EXPECT_EQ(listadas(*planificador).join(QLatin1String(" | ")).toStdString(), "- TAREA:  Por delante");
    EXPECT_NE(ctl<QComboBox>(*planificador, QStringLiteral("CmbBusca"))->currentText(), primero);
}

namespace {

// Anniversaries of two contacts, the first two by surname: the first born
// on 10/05/1980, the second on 20/07/1975, each with the birthday row the
// program keeps for a birth date; and rows of nobody in January, March,
// July (before the second's birthday) and August. Nothing else is stored in
// the anniversaries.
class LoQuePideCadaApertura : public UnaAperturaUnPedido {
protected:
    void SetUp() override
    {
        UnaAperturaUnPedido::SetUp();
        if (HasFatalFailure())
            return;
        const QStringList contactos = valoresCategoria(
            QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE"), QStringLiteral("AGE_IDENT"));
        ASSERT_GE(contactos.size(), 2);
        m_primero = contactos.at(0);
        m_segundo = contactos.at(1);
        db::Database categoria = db::Database::open(carpeta() + QStringLiteral("Ids/General.mdb"), PasswordBases());
        ASSERT_TRUE(categoria.isSet());
        categoria.execute(QStringLiteral("UPDATE DContactos SET AGE_CUMPLE = #5-10-1980# WHERE AGE_IDENT = '%1'").arg(m_primero));
        categoria.execute(QStringLiteral("UPDATE DContactos SET AGE_CUMPLE = #7-20-1975# WHERE AGE_IDENT = '%1'").arg(m_segundo));
        ASSERT_NO_FATAL_FAILURE(ejecutarEnPrincipal(QStringLiteral("DELETE FROM DAniversario")));
        const struct {
            int mes, dia, anio;
            const char* motivo;
            QString vinculo;
        } filas[] = {
            {1, 10, 1990, "Enero", QString()},      {3, 20, 1985, "Marzo", QString()},
            {5, 10, 1980, "Cumple del primero", m_primero}, {7, 5, 2001, "Julio", QString()},
            {7, 20, 1975, "Cumple del segundo", m_segundo},
            {8, 5, 2000, "Agosto", QString()},
        };
        for (const auto& f : filas)
            ASSERT_NO_FATAL_FAILURE(ejecutarEnPrincipal(
                QStringLiteral("INSERT INTO DAniversario (ANI_MES, ANI_DIA, [ANI_AÑO], ANI_NOMMES, ANI_MOTIVO, "
                               "ANI_NOAVISAR, ANI_IDAPLICA, ANI_VINCULO, ANI_PRIOR) VALUES (%1, %2, %3, '%4', '%5', "
                               "True, 'GENERAL', %6, '0-Normal')")
                    .arg(f.mes)
                    .arg(f.dia)
                    .arg(f.anio)
                    .arg(QLocale(QLocale::Spanish).standaloneMonthName(f.mes), QLatin1String(f.motivo),
                         f.vinculo.isEmpty() ? QStringLiteral("Null") : QLatin1Char('\'') + f.vinculo + QLatin1Char('\''))));
    }

    // What the anniversaries list, top to bottom.
    static QStringList aniversarios(platform::Form& f)
    {
        QStringList filas;
        db::Recordset rs = ctl<platform::DataControl>(f, QStringLiteral("DtAniversario"))->Recordset();
        if (rs.RecordCount() == 0)
            return filas;
        const QByteArray mostrado = rs.Eof() || rs.Bof() ? QByteArray() : rs.Bookmark();
        rs.MoveFirst();
        while (!rs.Eof()) {
            filas << rs.Fields(QStringLiteral("ANI_MOTIVO")).Value().toString();
            rs.MoveNext();
        }
        if (!mostrado.isEmpty())
            rs.setBookmark(mostrado);
        return filas;
    }

    // The contacts on the first contact, the links box, and its
    // "Aniversarios Vinculados": the first contact's row alone.
    platform::Form* vinculadosDelPrimero(platform::Form& contactos)
    {
        clic(ctl(contactos, QStringLiteral("CmdPri")));
        EXPECT_TRUE(esperar([&] { return ctl<QLabel>(contactos, QStringLiteral("LblIdent"))->text() == m_primero; }));
        calma();
        clic(ctl(contactos, QStringLiteral("LblIdent")));
        QWidget* boton = ctl(contactos, QStringLiteral("CmdVincAniv"));
        EXPECT_TRUE(boton && esperar([&] { return boton->isVisible() && boton->isEnabled(); }, 3000))
            << "Aniversarios Vinculados is not offered";
        if (!boton)
            return nullptr;
        clic(boton);
        platform::Form* aniv = ventanaAlFrente(QStringLiteral("FrmAdmAniv"));
        if (aniv)
            EXPECT_EQ(aniversarios(*aniv).join(QLatin1String(" | ")).toStdString(), "Cumple del primero");
        return aniv;
    }

    // F2 on the anniversaries, a reason typed, OK: the day the new row is
    // stored on ("D/M/YYYY"), as a fresh connection reads it. The row goes
    // again, so that the next case finds the rows it started with.
    QString diaDeUnoNuevo(platform::Form& aniv, const QString& motivo)
    {
        teclas(QStringLiteral("{F2}"));
        EXPECT_TRUE(esperar([] { return GL_ModoEdicion == 1; })) << cajas().join(QLatin1Char('\n')).toStdString();
        calma();
        clic(ctl(aniv, QStringLiteral("TxtAniv")));
        teclas(motivo);
        clic(ctl(aniv, QStringLiteral("CmdOK")));
        EXPECT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
        calma();
        const QString consulta = QStringLiteral("Select * From DAniversario Where ANI_MOTIVO = '%1'").arg(motivo);
        const QString dia = valorPrincipal(consulta, QStringLiteral("ANI_DIA")) + QLatin1Char('/')
            + valorPrincipal(consulta, QStringLiteral("ANI_MES")) + QLatin1Char('/')
            + valorPrincipal(consulta, QStringLiteral("ANI_AÑO"));
        ejecutarEnPrincipal(QStringLiteral("DELETE FROM DAniversario WHERE ANI_MOTIVO = '%1'").arg(motivo));
        return dia;
    }

    QString m_primero;
    QString m_segundo;
};

} // namespace

// The anniversaries open on the first contact's links; then each other
// opening of them, whether they are in front or behind the contacts,
// shows what it asks for: the rows from the month of its day, the row of
// that very date current when there is one (the birthday's), else the
// first, and F2 starts a row on the current row's day.
TEST_F(LoQuePideCadaApertura, EachOpeningOfTheAnniversariesShowsWhatItAsksForOpenOrNot)
{
    platform::Form& contactos = abrirModulo(QStringLiteral("Contactos"));
    const struct Caso {
        const char* nombre;
        bool desdeElSegundo; // the second contact's birth date
        bool enAniversarios; // the keys go to the anniversaries in front
        const char* filas;
        const char* dia;
    } casos[] = {
        {"the second contact's birth date", true, false, "Julio | Cumple del segundo | Agosto", "20/7/1975"},
        {"Archivo > Aniversarios from the contacts", false, false,
         "Marzo | Cumple del primero | Julio | Cumple del segundo | Agosto", "20/3/1985"},
        {"Archivo > Aniversarios over the anniversaries", false, true,
         "Marzo | Cumple del primero | Julio | Cumple del segundo | Agosto", "20/3/1985"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        platform::Form* aniv = vinculadosDelPrimero(contactos);
        ASSERT_NE(aniv, nullptr);
        if (!c.enAniversarios) {
            // Back to the contacts by the module bar, where they come first.
            clic(ctl<platform::Toolbar>(*aniv, QStringLiteral("TBarMod"))->buttonWidget(1));
            ASSERT_TRUE(esperar([&] { return esLaActiva(contactos) && tieneElTeclado(QApplication::activeWindow()); }));
            calma();
        }
        if (c.desdeElSegundo) {
            clic(ctl(contactos, QStringLiteral("CmdSig")));
            ASSERT_TRUE(esperar([&] { return ctl<QLabel>(contactos, QStringLiteral("LblIdent"))->text() == m_segundo; }));
            calma();
            clic(ctl(contactos, QStringLiteral("Label1")));
        } else {
            teclas(QStringLiteral("{Ctrl+F3}"));
        }
        ASSERT_EQ(ventanaAlFrente(QStringLiteral("FrmAdmAniv")), aniv);
        ASSERT_TRUE(esperar([&] { return aniversarios(*aniv).join(QLatin1String(" | ")) == QLatin1String(c.filas); }))
            << aniversarios(*aniv).join(QLatin1String(" | ")).toStdString();
        EXPECT_EQ(diaDeUnoNuevo(*aniv, QStringLiteral("Nuevo %1").arg(++n)).toStdString(), c.dia);
        // Back to the contacts for the next case.
        clic(ctl<platform::Toolbar>(*aniv, QStringLiteral("TBarMod"))->buttonWidget(1));
        ASSERT_TRUE(esperar([&] { return esLaActiva(contactos) && tieneElTeclado(QApplication::activeWindow()); }));
        calma();
    }
}

// The second contact born on the first's day, with a birthday row of her
// own stored after the first's: a click on her birth date makes her row
// current, found by the reason text her save keeps, or, under a name she
// had before, by her link; the first's click still lands on the first's
// row, which is linked to her and named otherwise.
TEST_F(LoQuePideCadaApertura, ABirthDateSharedWithAnotherContactOpensOnTheContactsOwnRow)
{
    db::Database categoria = db::Database::open(carpeta() + QStringLiteral("Ids/General.mdb"), PasswordBases());
    ASSERT_TRUE(categoria.isSet());
    categoria.execute(QStringLiteral("UPDATE DContactos SET AGE_CUMPLE = #5-10-1980# WHERE AGE_IDENT = '%1'").arg(m_segundo));
    const QString consulta = QStringLiteral("Select * From DContactos Where AGE_IDENT = '%1'").arg(m_segundo);
    const QString suyo = QStringLiteral("Cumpleaños de ") + valorCategoria(consulta, QStringLiteral("AGE_APELLIDO"))
        + QStringLiteral("; ") + valorCategoria(consulta, QStringLiteral("AGE_NOMBRE"));
    const QString anterior = QStringLiteral("Cumpleaños de OTRO APELLIDO; Ana");
    ASSERT_NO_FATAL_FAILURE(ejecutarEnPrincipal(
        QStringLiteral("INSERT INTO DAniversario (ANI_MES, ANI_DIA, [ANI_AÑO], ANI_NOMMES, ANI_MOTIVO, ANI_NOAVISAR, "
                       "ANI_IDAPLICA, ANI_VINCULO, ANI_PRIOR) VALUES (5, 10, 1980, 'Mayo', '%1', True, 'GENERAL', '%2', "
                       "'0-Normal')")
            .arg(suyo, m_segundo)));

    platform::Form& contactos = abrirModulo(QStringLiteral("Contactos"));
    const struct Caso {
        const char* nombre;
        bool segundo;          // the second contact's birth date, else the first's
        const char* renombrar; // the second's row's reason text set to this first, when given
        QString actual;        // the row made current
    } casos[] = {
        {"the second's own row by its reason", true, nullptr, suyo},
        {"the first's row, by its link", false, nullptr, QStringLiteral("Cumple del primero")},
        {"the second's row under a name she had, by its link", true, "anterior", anterior},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.renombrar)
            ASSERT_NO_FATAL_FAILURE(ejecutarEnPrincipal(
                QStringLiteral("UPDATE DAniversario SET ANI_MOTIVO = '%1' WHERE ANI_MOTIVO = '%2'").arg(anterior, suyo)));
        clic(ctl(contactos, QStringLiteral("CmdPri")));
        ASSERT_TRUE(esperar([&] { return ctl<QLabel>(contactos, QStringLiteral("LblIdent"))->text() == m_primero; }));
        calma();
        if (c.segundo) {
            clic(ctl(contactos, QStringLiteral("CmdSig")));
            ASSERT_TRUE(esperar([&] { return ctl<QLabel>(contactos, QStringLiteral("LblIdent"))->text() == m_segundo; }));
            calma();
        }
        clic(ctl(contactos, QStringLiteral("Label1")));
        platform::Form* aniv = ventanaAlFrente(QStringLiteral("FrmAdmAniv"));
        ASSERT_NE(aniv, nullptr);
        auto* motivo = ctl<QPlainTextEdit>(*aniv, QStringLiteral("TxtAniv"));
        EXPECT_TRUE(esperar([&] { return motivo->toPlainText() == c.actual; }))
            << motivo->toPlainText().toStdString() << " among " << aniversarios(*aniv).join(QLatin1String(" | ")).toStdString();
        // Back to the contacts for the next case.
        clic(ctl<platform::Toolbar>(*aniv, QStringLiteral("TBarMod"))->buttonWidget(1));
        ASSERT_TRUE(esperar([&] { return esLaActiva(contactos) && tieneElTeclado(QApplication::activeWindow()); }));
        calma();
    }
}
