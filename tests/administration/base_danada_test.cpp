// The three summaries over a main file that cannot be read whole. A total is
// either the total of every movement it stands for, or the window tells
// why it has none and closes: a read that fails part way reaches the
// window's own handling, and a main file that is gone or overwritten is
// named as the administration names it when it opens.
#include "summary_fixture.h"

#include "platform/db/path_resolver.h"
#include "support/spoilt_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

const QString kDanado = QStringLiteral("El archivo está vacío, dañado o protegido con otra clave. ");
const QString kBorrado = QStringLiteral("El archivo no está en su carpeta: fue borrado, movido o renombrado. ");

class BaseDanada : public SummaryTest {
protected:
    void SetUp() override
    {
        SummaryTest::SetUp();
        // Each test counts the boxes it expects.
        fakes.dialogs.acceptInformationBoxes(true);
    }

    QString archivo() const { return db::resolveCaseInsensitive(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb")); }
    qint64 tamano() const { return QFileInfo(archivo()).size(); }

    QByteArray contenido() const
    {
        QFile f(archivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void reponer(const QByteArray& original)
    {
        QFile f(archivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(original), original.size());
    }
    // Text that is no page of any database, over the file from a byte on to
    // its end; the file keeps its size.
    void estropearDesde(qint64 desde)
    {
        ASSERT_TRUE(testing_support::overwriteWithTextFrom(archivo(), desde));
    }

    // The message the administration gives for its main file.
    QString ilegible(const QString& causa) const
    {
        return QStringLiteral("ERROR: No es posible leer la Base de ADMINISTRACION (")
               + QDir::toNativeSeparators(archivo()) + QStringLiteral(").\r\n") + causa
               + QStringLiteral("Recupérelo desde una copia (Copiar/Recuperar Bases) o repita la operacion en otro "
                                "momento.");
    }

    // A movement whose notes fill most of a page of the file, with no part
    // of it beyond that page: each one written after another lies in a page
    // of its own, at the file's end.
    static Mov grande(const QDate& vto, const char* empresa, qint64 importe, const char* tipo, const char* docum)
    {
        Mov m{vto, QString::fromLatin1(empresa), importe, 0, QString::fromLatin1(tipo), QStringLiteral("EFECTIVO"),
              QStringLiteral("NC"), QString(), QStringLiteral("GENERAL"), QString::fromLatin1(docum)};
        m.notas = QString(600, QLatin1Char('n'));
        return m;
    }
    // Movements that every summary reads, half of them in the first pages of
    // the file and half after; where the second half begins. Each half has
    // one movement before the selection's period (1 December 2023 to 31
    // January 2024) and one in it, all of them in the accumulation's year.
    qint64 movimientosEnDosMitades()
    {
        insertar({grande(QDate(2023, 11, 10), "ALFA", 5000, "E", "A-1"),
                  grande(QDate(2023, 12, 10), "ALFA", 10000, "E", "P-1")});
        const qint64 mitad = tamano();
        insertar({grande(QDate(2023, 11, 20), "BETA", 4000, "E", "A-2"),
                  grande(QDate(2024, 1, 10), "BETA", 3000, "S", "P-2")});
        return mitad;
    }

    // Whether a fresh connection reads what the summaries judge of the
    // movement due that day.
    bool seLee(const QDate& vto)
    {
        try {
            db::Database db = base();
            db::Recordset rs = db.openRecordset(QStringLiteral("Select DADM_EMPRESA, DADM_IMPAPAG From DAdmin Where "
                                                               "DADM_FECVTO = ")
                                                + fecha(vto));
            const bool leido = !rs.Eof() && !rs.Fields(0).Value().toString().isEmpty();
            rs.Close();
            db.close();
            return leido;
        } catch (const std::exception&) {
            return false;
        }
    }

    // A summary opened as its opener opens it; a window that closes at its
    // activation is left for the test to find closed.
    template <class F>
    F& abrir(F& f)
    {
        MDITalven().Show();
        f.LK_FecDesde = desde();
        f.LK_FecHasta = hasta();
        f.LK_OptFDef = 1;
        f.LK_OptEDef = 0;
        f.Show();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !f.IsLoaded() || QApplication::activeWindow() == f.windowIfLoaded(); }, 2000));
        QCoreApplication::processEvents();
        return f;
    }

    struct Resumen {
        const char* nombre;
        std::function<platform::Form&(BaseDanada&)> abrir;
        std::function<void(platform::Form&)> aceptar;
        // What its computation's failures are told about.
        const char* movimientos;
    };
    static std::vector<Resumen> resumenes()
    {
        return {
            {"selection", [](BaseDanada& t) -> platform::Form& { return t.abrir(FrmAdmXEmp()); },
             [](platform::Form& f) { static_cast<FrmAdmXEmpForm&>(f).CmdOK_Click(); }, "Movim.de Administracion"},
            {"comparison", [](BaseDanada& t) -> platform::Form& { return t.abrir(FrmAdmCIG()); },
             [](platform::Form& f) { static_cast<FrmAdmCIGForm&>(f).CmdOK_Click(); }, "Movim.de Administracion"},
            {"accumulation", [](BaseDanada& t) -> platform::Form& { return t.abrir(FrmAdmXMes()); },
             [](platform::Form& f) { static_cast<FrmAdmXMesForm&>(f).CmdOK_Click(); },
             "Movimientos de Administracion"},
        };
    }
};

// The later pages of the file go bad while a summary is open (another
// connection wrote meanwhile, so that no connection still holds the pages as
// they were): what the summary can read of the movements is not what it
// stands for. No total of that part is shown; the window's own handling
// tells the failure and closes the window. (The file itself still opens and
// reads its first pages, so it is not named as one that cannot be read.)
TEST_F(BaseDanada, AReadThatFailsPartWayIsToldAndNoPartialTotalIsShown)
{
    LocaleScope locale(comaDecimal());
    const qint64 mitad = movimientosEnDosMitades();
    const QByteArray original = contenido();
    for (const Resumen& r : resumenes()) {
        SCOPED_TRACE(r.nombre);
        reponer(original);
        platform::Form& f = r.abrir(*this);
        ASSERT_TRUE(f.IsLoaded());
        const auto antes = fakes.dialogs.messages().size();

        base().execute(QStringLiteral("INSERT INTO TEmpresas (TEMP_EMPRESA) VALUES ('%1')").arg(r.nombre));
        estropearDesde(mitad);
        ASSERT_TRUE(seLee(QDate(2023, 12, 10))) << "the first half still reads";
        ASSERT_FALSE(seLee(QDate(2024, 1, 10))) << "the second half does not";

        r.aceptar(f);
        EXPECT_FALSE(f.IsLoaded()) << "no total of the movements it could read is left on screen";
        EXPECT_EQ(fakes.dialogs.messages().size(), antes + 1) << "the failure is told";
        if (fakes.dialogs.messages().size() > antes) {
            const auto& aviso = fakes.dialogs.messages()[antes];
            EXPECT_EQ(aviso.title.toStdString(), "Error al Ver Registros..");
            EXPECT_EQ(aviso.text.toStdString(),
                      std::string("ERROR: La Referencia Seleccionada No Existe en la Base de ") + r.movimientos + ".");
        }
        f.Unload();
    }
}

// The main file deleted or overwritten before a summary opens, or while it
// is open: the summary names the file and what became of it, as the
// administration does, and closes without a total.
TEST_F(BaseDanada, AMainFileGoneOrOverwrittenIsNamedAsTheAdministrationNamesIt)
{
    LocaleScope locale(comaDecimal());
    movimientosDelAnio();
    const QByteArray original = contenido();
    const struct {
        const char* como;
        bool borrar;
        QString causa;
    } estropeos[] = {{"overwritten", false, kDanado}, {"deleted", true, kBorrado}};
    for (const bool abiertoAntes : {false, true}) {
        for (const auto& e : estropeos) {
            for (const Resumen& r : resumenes()) {
                SCOPED_TRACE(std::string(r.nombre) + ", " + e.como + (abiertoAntes ? " while open" : " before opening"));
                reponer(original);
                const auto antes = fakes.dialogs.messages().size();
                auto estropear = [&] {
                    if (e.borrar)
                        ASSERT_TRUE(QFile::remove(archivo()));
                    else
                        estropearDesde(0);
                };
                platform::Form* f = nullptr;
                if (abiertoAntes) {
                    f = &r.abrir(*this);
                    ASSERT_TRUE(f->IsLoaded());
                    ASSERT_EQ(fakes.dialogs.messages().size(), antes);
                    estropear();
                } else {
                    estropear();
                    f = &r.abrir(*this);
                }
                // A window that opened computes nothing until "&Aceptar".
                if (f->IsLoaded())
                    r.aceptar(*f);
                ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
                const auto& aviso = fakes.dialogs.messages()[antes];
                EXPECT_EQ(aviso.title.toStdString(), "Error al Ver Registros..");
                EXPECT_EQ(aviso.text.toStdString(), ilegible(e.causa).toStdString());
                EXPECT_EQ(aviso.style, 16);
                EXPECT_FALSE(f->IsLoaded());
            }
        }
    }
}

} // namespace
