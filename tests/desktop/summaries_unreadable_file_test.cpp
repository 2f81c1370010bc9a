// The administration's summaries over a main file that went bad while the
// program ran. Opened over a file overwritten with junk, a summary names the
// file in the same words as the administration itself; a file whose later
// pages went bad while a summary was open is told when "&Aceptar" reaches
// them, and while the person reads the box no total of the movements that
// could be read stands in the window, which closes after it.
#include "desktop_fixture.h"

#include "platform/db/database.h"
#include "platform/db/path_resolver.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"
#include "support/spoilt_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

namespace {

class ResumenSobreBaseDanada : public DesktopFixture {
protected:
    QString archivo() const { return db::resolveCaseInsensitive(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb")); }

    void escribir(const QString& sql) const
    {
        db::Database base = db::Database::open(archivo(), PasswordBases());
        ASSERT_TRUE(base.isSet());
        base.execute(sql);
        base.close();
    }
    // Text that is no page of any database over the file from a byte on.
    void estropearDesde(qint64 desde) const
    {
        ASSERT_TRUE(testing_support::overwriteWithTextFrom(archivo(), desde));
    }

    // What the administration says of its main file when it cannot read it.
    QString ilegible() const
    {
        return QStringLiteral("ERROR: No es posible leer la Base de ADMINISTRACION (")
               + QDir::toNativeSeparators(archivo())
               + QStringLiteral(").\nEl archivo está vacío, dañado o protegido con otra clave. Recupérelo desde una "
                                "copia (Copiar/Recuperar Bases) o repita la operacion en otro momento. | Error al Ver "
                                "Registros..");
    }
    static bool abierto(const char* nombre)
    {
        platform::Form* f = platform::Forms.byName(QLatin1String(nombre));
        return f && f->IsLoaded();
    }
};

// As it happened: the main file overwritten while the administration was
// open, then F11. The selection says what the administration says when it
// is opened again, and closes.
TEST_F(ResumenSobreBaseDanada, F11OverAnOverwrittenFileNamesItAsTheAdministrationDoes)
{
    abrirModulo(QStringLiteral("Administracion"));
    calma();
    const qsizetype antes = cajas().size();
    estropearDesde(0);
    teclas(QStringLiteral("{F11}"));
    ASSERT_TRUE(esperar([&] { return cajas().size() > antes; }));
    calma();
    EXPECT_TRUE(esperar([] { return !abierto("FrmAdmXEmp"); })) << "the selection stays open";
    calma();
    const QStringList nuevas = cajas().mid(antes);
    EXPECT_EQ(nuevas.first().toStdString(), ilegible().toStdString());
    // Whatever else the program says of the file, it says it in the same words.
    for (const QString& caja : nuevas)
        EXPECT_EQ(caja.toStdString(), ilegible().toStdString());
}

// Each summary open over a good file; then the later pages of the file go
// bad (another program wrote it meanwhile), where some of the movements of
// the summary's period are. Enter: the box tells it, the total boxes show
// no total of the rest meanwhile, and the window closes.
TEST_F(ResumenSobreBaseDanada, ReadsThatFailPartWayShowNoPartialTotal)
{
    platform::Form& adm = abrirModulo(QStringLiteral("Administracion"));
    calma();
    // Movements of the summaries' period and months, each in a page of its
    // own at the end of the file.
    const qint64 mitad = QFileInfo(archivo()).size();
    for (int i = 0; i < 4; ++i)
        escribir(QStringLiteral("INSERT INTO DAdmin (DADM_FECVTO, DADM_FECDOC, DADM_EMPRESA, DADM_TIPOMOV, DADM_TIPO, "
                                "DADM_DOCUM, DADM_IMPAPAG, DADM_IMPPAGADO, DADM_MARCA, DADM_IDAPLICA, DADM_NOTAS) "
                                "VALUES (#3-1-2024#, #3-1-2024#, 'EDENOR', 'S', 'F', 'AL-%1', 123.45, 0, 'NC', "
                                "'GENERAL', '%2')")
                     .arg(i)
                     .arg(QString(600, QLatin1Char('n'))));
    QFile copia(archivo());
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    const QByteArray original = copia.readAll();
    copia.close();

    const struct {
        const char* forma;
        int boton;
        const char* totales[3];
    } resumenes[] = {
        {"FrmAdmXEmp", 11, {"TxtTotPer", "TxtTotal1", "TxtTotFin"}},
        {"FrmAdmCIG", 12, {"TxtTotPer(1)", "TxtTotal1(1)", "TxtTotFin(0)"}},
        {"FrmAdmXMes", 13, {"TxtTotPer", "TxtTotPerC", "TxtTotPerD"}},
    };
    for (const auto& r : resumenes) {
        SCOPED_TRACE(r.forma);
        {
            QFile f(archivo());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(original);
        }
        clic(ctl<platform::Toolbar>(adm, QStringLiteral("TBar"))->buttonWidget(r.boton));
        platform::Form* f = platform::Forms.byName(QLatin1String(r.forma));
        ASSERT_TRUE(f);
        ASSERT_TRUE(esperar([&] { return f->IsLoaded() && esLaActiva(*f); }));
        calma();
        const qsizetype antes = cajas().size();
        escribir(QStringLiteral("INSERT INTO TEmpresas (TEMP_EMPRESA) VALUES ('%1')").arg(QLatin1String(r.forma)));
        estropearDesde(mitad);

        // What the window shows behind the box, once the box is up.
        QStringList detras;
        QTimer mirar;
        QObject::connect(&mirar, &QTimer::timeout, [&] {
            if (!detras.isEmpty() || !f->IsLoaded())
                return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox*>(w) && w->isVisible())
                    for (const char* caja : r.totales)
                        detras << ctl<QLineEdit>(*f, QLatin1String(caja))->text();
        });
        mirar.start(5);
        teclas(QStringLiteral("{Return}"));
        ASSERT_TRUE(esperar([&] { return cajas().size() > antes; }));
        calma();
        mirar.stop();
        EXPECT_TRUE(esperar([&] { return !f->IsLoaded(); })) << "the window stays open";
        calma();
        ASSERT_EQ(cajas().size(), antes + 1) << cajas().mid(antes).join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(cajas().at(antes).endsWith(QStringLiteral(" | Error al Ver Registros..")))
            << cajas().at(antes).toStdString();
        EXPECT_EQ(detras.join(QLatin1Char(',')).toStdString(), "0,0,0") << "a total stood behind the box";
    }
}

} // namespace
