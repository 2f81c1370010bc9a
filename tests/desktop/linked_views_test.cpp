// The views a contact opens on its links (the links box's four buttons and
// the card's plan) list that contact's records and no one else's. A link
// is a category and an identifier, matched whole: GEN, made as a copy of
// GENERAL, numbers its contacts as GENERAL does, and GENERAL's records of
// the same identifier, or those of a category whose name holds GEN, are
// another person's.
#include "desktop_fixture.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QToolButton>

namespace {

// How a record of each module is stored, and what its view lists it by.
struct Modulo {
    const char* boton; // of the links box; null for the card's plan icon
    const char* formulario;
    const char* datos;
    const char* campoTexto;
    // The INSERT of one record: %1 its text, %2 its category, %3 its
    // identifier, %4 a number that keeps rows apart.
    const char* insertar;
};

const Modulo kModulos[] = {
    {"CmdVincActiv", "FrmAdmActiv", "DtActividad", "ACT_ACTIVIDAD",
     "INSERT INTO DActividad (ACT_FECHA, ACT_HORAD, ACT_TIPOACT, ACT_ACTIVIDAD, ACT_PRIOR, ACT_NOAVISAR, ACT_IDAPLICA, "
     "ACT_VINCULO, ACT_FECDES, ACT_FECHAS) VALUES (#8-%4-2031#, #09:00:00#, 'TAREA', '%1', '0-Normal', False, %2, %3, "
     "#8-%4-2031#, #8-%4-2031#)"},
    {"CmdVincAniv", "FrmAdmAniv", "DtAniversario", "ANI_MOTIVO",
     "INSERT INTO DAniversario (ANI_MES, ANI_DIA, ANI_NOMMES, ANI_MOTIVO, ANI_PRIOR, ANI_IDAPLICA, ANI_VINCULO) VALUES "
     "(8, %4, 'Agosto', '%1', '0-Normal', %2, %3)"},
    {"CmdVincAdm", "FrmAdmAdm", "DTAdmin", "DADM_EMPRESA",
     "INSERT INTO DAdmin (DADM_FECVTO, DADM_EMPRESA, DADM_TIPOMOV, DADM_IMPAPAG, DADM_IMPPAGADO, DADM_MARCA, "
     "DADM_IDAPLICA, DADM_VINCULO) VALUES (#8-%4-2031#, '%1', 'S', 10, 0, 'NC', %2, %3)"},
    {"CmdVincMat", "FrmAdmMat", "DtMaterial", "DMAT_TITULO",
     "INSERT INTO DMaterial (DMAT_CODMAT, DMAT_TITULO, DMAT_IDAPLICA, DMAT_VINCULO) VALUES ('V%4', '%1', %2, %3)"},
};

// The texts a module's view lists, in its order. The view is left on the
// record it showed.
QStringList listadas(platform::Form& vista, const Modulo& m)
{
    QStringList textos;
    db::Recordset rs = platform::control<platform::DataControl>(vista, QLatin1String(m.datos))->Recordset();
    if (rs.RecordCount() == 0)
        return textos;
    const QByteArray mostrado = rs.Eof() || rs.Bof() ? QByteArray() : rs.Bookmark();
    rs.MoveFirst();
    while (!rs.Eof()) {
        textos << rs.Fields(QLatin1String(m.campoTexto)).Value().toString();
        rs.MoveNext();
    }
    if (!mostrado.isEmpty())
        rs.setBookmark(mostrado);
    return textos;
}

// GEN, a copy of GENERAL: the same contacts under the same identifiers.
// The contacts open on the first by surname, born on a day the
// anniversaries can open on; its identifier, and the next one.
void copiarGen(const QString& carpeta, QString& contacto, QString& otro)
{
    ASSERT_TRUE(QFile::copy(carpeta + QStringLiteral("Ids/General.mdb"), carpeta + QStringLiteral("Ids/Gen.mdb")));
    db::Database gen = db::Database::open(carpeta + QStringLiteral("Ids/Gen.mdb"), PasswordBases());
    ASSERT_TRUE(gen.isSet());
    db::Recordset rs = gen.openRecordset(QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE"));
    ASSERT_GT(rs.RecordCount(), 0);
    contacto = rs.Fields(QStringLiteral("AGE_IDENT")).Value().toString();
    otro = QStringLiteral("ID%1").arg(contacto.mid(2).toInt() + 1, 5, 10, QLatin1Char('0'));
    gen.execute(QStringLiteral("UPDATE DContactos SET AGE_CUMPLE = #8-1-1980# WHERE AGE_IDENT = '%1'").arg(contacto));
}

// One record in each module linked as given: the category as SQL text
// (quoted, or Null), the identifier unquoted, none for Null.
struct VinculoGuardado {
    const char* texto;
    QString categoria;
    QString identificador;
};

void guardarVinculos(const QString& carpeta, std::initializer_list<VinculoGuardado> vinculos)
{
    db::Database principal = db::Database::open(carpeta + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
    ASSERT_TRUE(principal.isSet());
    for (const Modulo& m : kModulos) {
        int n = 0;
        for (const VinculoGuardado& v : vinculos)
            principal.execute(QString::fromLatin1(m.insertar)
                                  .arg(QString::fromLatin1(v.texto), v.categoria,
                                       v.identificador.isEmpty() ? QStringLiteral("Null")
                                                                 : QLatin1Char('\'') + v.identificador + QLatin1Char('\''),
                                       QString::number(++n)));
    }
}

class VistasVinculadas : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        if (HasFatalFailure())
            return;
        QString otro;
        ASSERT_NO_FATAL_FAILURE(copiarGen(carpeta(), m_contacto, otro));
        // Every way a link can be stored, in each module; the first two
        // name the contact.
        ASSERT_NO_FATAL_FAILURE(guardarVinculos(carpeta(), {
            {"Propio", QStringLiteral("'GEN'"), m_contacto},
            {"Propio escrito de otro modo", QStringLiteral("' gen '"), m_contacto.toLower()},
            {"De GENERAL", QStringLiteral("'GENERAL'"), m_contacto},
            {"De una categoria que lo contiene", QStringLiteral("'MI GEN'"), m_contacto},
            {"De otro contacto", QStringLiteral("'GEN'"), otro},
            {"Sin vinculo", QStringLiteral("Null"), QString()},
        }));
    }

    QString m_contacto;
};

} // namespace

TEST_F(VistasVinculadas, AContactsLinkedViewsListItsOwnRecordsOnly)
{
    // Contactos on GEN, through the category window.
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    ASSERT_NO_FATAL_FAILURE(cambiarCategoria(f, QStringLiteral("Gen.mdb")));
    ASSERT_EQ(ctl<QLabel>(f, QStringLiteral("LblIdent"))->text(), m_contacto);

    const QStringList propios{QStringLiteral("Propio"), QStringLiteral("Propio escrito de otro modo")};
    struct Vista {
        const char* nombre;
        const Modulo& modulo;
        bool plan; // the card's plan icon, not the links box
    };
    const Vista vistas[] = {
        {"links box: activities", kModulos[0], false}, {"links box: anniversaries", kModulos[1], false},
        {"links box: movements", kModulos[2], false},  {"links box: materials", kModulos[3], false},
        {"card's plan", kModulos[0], true},
    };
    for (const Vista& v : vistas) {
        SCOPED_TRACE(v.nombre);
        if (v.plan) {
            clic(ctl(f, QStringLiteral("Image4(0)")));
        } else {
            clic(ctl(f, QStringLiteral("LblIdent")));
            QWidget* boton = ctl(f, QLatin1String(v.modulo.boton));
            ASSERT_TRUE(boton && esperar([&] { return boton->isVisible() && boton->isEnabled(); }, 3000))
                << v.modulo.boton << " is not offered";
            clic(boton);
        }
        platform::Form* vista = ventanaAlFrente(QLatin1String(v.modulo.formulario));
        ASSERT_NE(vista, nullptr);
        QStringList vistos = listadas(*vista, v.modulo);
        vistos.sort();
        EXPECT_EQ(vistos.join(QLatin1String(" | ")).toStdString(), propios.join(QLatin1String(" | ")).toStdString());
        // Back to the contact through the module-switch bar, where the
        // contacts come first.
        clic(ctl<platform::Toolbar>(*vista, QStringLiteral("TBarMod"))->buttonWidget(1));
        ASSERT_TRUE(esperar([&] { return f.IsLoaded() && esLaActiva(f) && tieneElTeclado(QApplication::activeWindow()); }))
            << "the contacts did not come back";
        calma();
        ASSERT_EQ(ctl<QLabel>(f, QStringLiteral("LblIdent"))->text(), m_contacto);
    }
}

namespace {

// A contact whose records were all stored with her category written
// otherwise: blanks at the ends (a space, a tab, a no-break space) and
// other letter case. What the links box offers, what each view lists and
// where each record's link label leads must agree.
class VinculosEscritosDeOtroModo : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        if (HasFatalFailure())
            return;
        QString otro;
        ASSERT_NO_FATAL_FAILURE(copiarGen(carpeta(), m_contacto, otro));
        ASSERT_NO_FATAL_FAILURE(guardarVinculos(carpeta(), {
            {"Con blancos", QStringLiteral("' gen '"), m_contacto},
            {"Con tabulador", QStringLiteral("'Gen\t'"), m_contacto},
            {"Con blanco duro", QStringLiteral("'\u00A0GEN'"), m_contacto},
            {"De otro contacto", QStringLiteral("' gen '"), otro},
        }));
    }

    QString m_contacto;
};

} // namespace

TEST_F(VinculosEscritosDeOtroModo, TheButtonTheViewAndTheLinkLabelAgree)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    ASSERT_NO_FATAL_FAILURE(cambiarCategoria(f, QStringLiteral("Gen.mdb")));
    ASSERT_EQ(ctl<QLabel>(f, QStringLiteral("LblIdent"))->text(), m_contacto);

    const QStringList propios{QStringLiteral("Con blanco duro"), QStringLiteral("Con blancos"),
                              QStringLiteral("Con tabulador")};
    for (const Modulo& m : kModulos) {
        SCOPED_TRACE(m.formulario);
        const qsizetype cajasAntes = cajas().size();
        clic(ctl(f, QStringLiteral("LblIdent")));
        QWidget* boton = ctl(f, QLatin1String(m.boton));
        ASSERT_TRUE(boton && esperar([&] { return boton->isVisible() && boton->isEnabled(); }, 3000))
            << m.boton << " is not offered";
        clic(boton);
        platform::Form* vista = ventanaAlFrente(QLatin1String(m.formulario));
        ASSERT_NE(vista, nullptr);
        QStringList vistos = listadas(*vista, m);
        vistos.sort();
        EXPECT_EQ(vistos.join(QLatin1String(" | ")).toStdString(), propios.join(QLatin1String(" | ")).toStdString());

        // The record shown leads back to her, in GEN, without a word.
        auto* etiqueta = ctl<QLabel>(*vista, QStringLiteral("LblIdCnt"));
        ASSERT_NE(etiqueta, nullptr);
        ASSERT_EQ(etiqueta->text(), m_contacto);
        clic(etiqueta);
        ASSERT_TRUE(esperar([&] { return f.IsLoaded() && esLaActiva(f) && tieneElTeclado(QApplication::activeWindow()); }))
            << "the contacts did not come back: " << cajas().mid(cajasAntes).join(QLatin1Char('\n')).toStdString();
        calma();
        EXPECT_EQ(cajas().mid(cajasAntes).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(GL_Categoria, QStringLiteral("GEN"));
        EXPECT_EQ(ctl<QLabel>(f, QStringLiteral("LblAplica"))->text(), QStringLiteral("GEN"));
        ASSERT_EQ(ctl<QLabel>(f, QStringLiteral("LblIdent"))->text(), m_contacto);
    }
}
