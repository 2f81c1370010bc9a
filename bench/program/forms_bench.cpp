// Figures measured in this process, over the main window as a user has it
// after the start: opening each module form until it is activated, moving
// to the next record in each, each module's six-pane grid opened from it,
// the nine reminder lists (today, the coming days, one day) of
// activities, anniversaries and due dates, and a contact's four linked
// views opened from the contacts form.
#include "program_bench.h"

#include "contacts/FrmAdmCnt.h"
#include "contacts/numeracion.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/module_form.h"
#include "frame/subsystems.h"
#include "platform/forms/call_by_name.h"
#include "platform/forms/controls.h"
#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "reminders/FrmVerActvs.h"
#include "reminders/FrmVerAniv.h"
#include "reminders/FrmVerVtos.h"
#include "reminders/six_pane_grid.h"
#include "shared/ModConfig.h"
#include "shared/globales.h"
#include "support/bench_timing.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <sqlcipher/sqlite3.h>

namespace fullbench {

namespace {

using bench_support::abrirBare;
using bench_support::medianMs;

constexpr int kAperturas = 7;
constexpr int kMovimientos = 51;
constexpr int kVentanas = 7;

QVariant iso(const QDate& d) { return d.toString(Qt::ISODate); }
QVariant mesDia(const QDate& d) { return d.month() * 100 + d.day(); }

// A bare connection opened for the work, the work, the connection closed.
double bareMs(const QString& ruta, const std::function<void(sqlite3*)>& trabajo, int veces)
{
    return medianMs([] {}, [&] {
        sqlite3* h = abrirBare(ruta);
        trabajo(h);
        sqlite3_close(h);
    }, veces);
}

struct Modulo {
    const char* nombre;    // as the menu names it
    const char* titulo;    // in the report
    const char* datos;     // the form's data control
    const char* grilla;    // its six-pane grid view, or null
    // What opening it reads at least, bare: its records' keys in the
    // form's order and the first record shown.
    const char* bareClaves;
    const char* bareActual;
    const char* bareSiguiente; // one record by its key
};

const Modulo kModulos[] = {
    {"Contactos", "contacts", "DtAgenda", nullptr, "SELECT rowid FROM DContactos ORDER BY AGE_APELLIDO, AGE_NOMBRE",
     "SELECT * FROM DContactos ORDER BY AGE_APELLIDO, AGE_NOMBRE LIMIT 1", "SELECT * FROM DContactos WHERE rowid = ?1"},
    {"Planificador", "planner", "DtActividad", "Planificador",
     "SELECT rowid FROM DActividad WHERE ACT_FECHA = ?1 ORDER BY ACT_FECHA, ACT_HORAD",
     "SELECT * FROM DActividad WHERE ACT_FECHA = ?1 ORDER BY ACT_FECHA, ACT_HORAD LIMIT 1",
     "SELECT * FROM DActividad WHERE rowid = ?1"},
    {"Aniversarios", "anniversaries", "DtAniversario", "Aniversarios", "SELECT rowid FROM DAniversario",
     "SELECT * FROM DAniversario WHERE ANI_MES * 100 + ANI_DIA >= ?2 ORDER BY ANI_MES, ANI_DIA LIMIT 1",
     "SELECT * FROM DAniversario WHERE rowid = ?1"},
    {"Administracion", "administration", "DTAdmin", "Vencimientos", "SELECT rowid, DADM_FECVTO FROM DAdmin",
     "SELECT * FROM DAdmin WHERE DADM_FECVTO >= ?1 ORDER BY DADM_FECVTO LIMIT 1", "SELECT * FROM DAdmin WHERE rowid = ?1"},
    {"Catalogador", "catalogue", "DtMaterial", nullptr, "SELECT rowid FROM DMaterial",
     "SELECT * FROM DMaterial ORDER BY rowid LIMIT 1", "SELECT * FROM DMaterial WHERE rowid = ?1"},
};

bool activa(platform::Form& f) { return f.IsLoaded() && QApplication::activeWindow() == f.windowIfLoaded(); }

// Unloads the form and lets its window go, as the program's event loop does
// once control is back in it, and then what the window held go back to the
// system (releaseMemorySoon), as it does while the person reaches for the
// next form. No loop runs here: a window unloaded and left at that stayed,
// hidden, under the main window for the rest of the run, and every later
// opening walked the thousands of widgets left behind (the last form
// measured took three to six times as long as on its own); the release then
// fell inside the next opening timed.
void descargar(platform::Form& f)
{
    f.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The bare reads of a module's grid view: six days (six months for
// anniversaries) of rows, each pane its own query.
void bareGrilla(sqlite3* h, const QString& vista, const QDate& hoy)
{
    for (int k = 0; k < 6; ++k) {
        if (vista == QLatin1String("Planificador"))
            readAll(h, "SELECT * FROM DActividad WHERE ACT_FECHA = ?1 ORDER BY ACT_FECHA, ACT_HORAD",
                    {iso(hoy.addDays(k))});
        else if (vista == QLatin1String("Vencimientos"))
            readAll(h, "SELECT * FROM DAdmin WHERE DADM_FECVTO = ?1 ORDER BY DADM_FECVTO, DADM_EMPRESA",
                    {iso(hoy.addDays(k))});
        else
            readAll(h, "SELECT * FROM DAniversario WHERE ANI_MES = ?1 ORDER BY ANI_MES, ANI_DIA",
                    {(hoy.month() - 1 + k) % 12 + 1});
    }
}

void medirModulo(const Modulo& m, const QString& principal, const QString& general, std::vector<Linea>& lineas)
{
    const QString nombre = QLatin1String(m.nombre);
    platform::Form* form = formByName(FormularioDeModulo(nombre));
    const QDate hoy = platform::today();
    const QVariantList claves = {iso(hoy), mesDia(hoy)};
    const QString ruta = nombre == QLatin1String("Contactos") ? general : principal;

    const double abrir = medianMs(
        [&] {
            descargar(*form);
            RegistrarFormulario(nullptr);
        },
        [&] {
            MostrarModulo(nombre, &MDITalven());
            waitFor([&] { return FormularioRegistrado() == form; });
            QCoreApplication::processEvents();
        },
        kAperturas);
    const double abrirBareMs = bareMs(ruta, [&](sqlite3* h) {
        readAll(h, m.bareClaves, claves);
        readAll(h, m.bareActual, claves);
    }, kAperturas);
    lineas.push_back({QStringLiteral("open the %1 form").arg(QLatin1String(m.titulo)), abrir, abrirBareMs, 200});

    auto* datos = platform::control<platform::DataControl>(*form, QLatin1String(m.datos));
    auto* siguiente = platform::control<QPushButton>(*form, QStringLiteral("CmdSig"));
    auto* primero = platform::control<QPushButton>(*form, QStringLiteral("CmdPri"));
    const int registros = datos ? datos->Recordset().RecordCount() : 0;
    const double mover = medianMs(
        [&] {
            // Every run moves to a record that exists.
            if (datos && primero && datos->Recordset().AbsolutePosition() >= registros - 1)
                primero->click();
        },
        [&] { siguiente->click(); }, kMovimientos);
    sqlite3* h = abrirBare(ruta);
    int fila = 0;
    const double moverBare = medianMs([] {}, [&] {
        readAll(h, m.bareSiguiente, {1 + fila++});
    }, kMovimientos);
    sqlite3_close(h);
    lineas.push_back({QStringLiteral("next record in the %1 form (%2 listed)").arg(QLatin1String(m.titulo)).arg(registros),
                      mover, moverBare, 20});

    if (m.grilla) {
        const QString vista = QLatin1String(m.grilla);
        const QString nombreGrilla = vista == QLatin1String("Planificador") ? QStringLiteral("FrmVerActvsGri")
            : vista == QLatin1String("Aniversarios")                        ? QStringLiteral("FrmVerAnivGri")
                                                                            : QStringLiteral("FrmVerVtosGri");
        platform::Form* grilla = formByName(nombreGrilla);
        const double ver = medianMs(
            [&] {
                descargar(*grilla);
                form->Show();
                waitFor([&] { return activa(*form); });
            },
            [&] {
                VerGrilla(QVariant(), QStringLiteral("DBTalven15"), vista, form);
                waitFor([&] { return activa(*grilla); });
                QCoreApplication::processEvents();
            },
            kVentanas);
        const double verBare = bareMs(principal, [&](sqlite3* c) { bareGrilla(c, vista, hoy); }, kVentanas);
        lineas.push_back({QStringLiteral("%1's six-pane grid").arg(QLatin1String(m.titulo)), ver, verBare, 200});
        descargar(*grilla);
    }
    descargar(*form);
    RegistrarFormulario(nullptr);
}

void medirListas(const QString& principal, std::vector<Linea>& lineas)
{
    const QDate hoy = platform::today();
    // A day with rows of every kind: a week ahead.
    const QDate dia = hoy.addDays(7);
    const QByteArray pendientes = " AND (DADM_MARCA = 'CP' OR DADM_MARCA = 'NC')";
    const QByteArray actvs = "SELECT * FROM DActividad WHERE ACT_FECHA ";
    const QByteArray anivs = "SELECT * FROM DAniversario WHERE ";
    const QByteArray vtos = "SELECT * FROM DAdmin WHERE DADM_FECVTO ";
    const struct {
        ReminderListForm* form;
        const char* que;
        QByteArray sql;
        QVariantList params;
    } listas[] = {
        {&FrmVerActvsHoy(), "today's activities", actvs + "= ?1 AND ACT_NOAVISAR = 0 ORDER BY ACT_FECHA, ACT_HORAD",
         {iso(hoy)}},
        {&FrmVerActvsSig(), "the coming days' activities", actvs + ">= ?1 AND ACT_FECHA <= ?2 ORDER BY ACT_FECHA, ACT_HORAD",
         {iso(hoy), iso(hoy.addDays(GL_DsActv))}},
        {&FrmVerActvsDia(), "one day's activities", actvs + "= ?1 ORDER BY ACT_FECHA, ACT_HORAD", {iso(dia)}},
        {&FrmVerAnivHoy(), "today's anniversaries",
         anivs + "ANI_NOAVISAR = 0 AND ANI_MES = ?1 AND ANI_DIA = ?2 ORDER BY ANI_MES, ANI_DIA",
         {hoy.month(), hoy.day()}},
        {&FrmVerAnivSig(), "the coming days' anniversaries",
         anivs + "ANI_MES * 100 + ANI_DIA BETWEEN ?1 AND ?2 ORDER BY ANI_MES, ANI_DIA",
         {mesDia(hoy), mesDia(hoy.addDays(GL_DsAniv))}},
        {&FrmVerAnivDia(), "one day's anniversaries", anivs + "ANI_MES = ?1 AND ANI_DIA = ?2 ORDER BY ANI_MES, ANI_DIA",
         {dia.month(), dia.day()}},
        {&FrmVerVtosHoy(), "today's due dates", vtos + "= ?1 AND DADM_NOAVISAR = 0" + pendientes + " ORDER BY DADM_EMPRESA",
         {iso(hoy)}},
        {&FrmVerVtosSig(), "the coming days' due dates",
         vtos + ">= ?1 AND DADM_FECVTO <= ?2" + pendientes + " ORDER BY DADM_FECVTO, DADM_EMPRESA",
         {iso(hoy.addDays(-GL_DsVtoA)), iso(hoy.addDays(GL_DsVtoS))}},
        {&FrmVerVtosDia(), "one day's due dates", vtos + "= ?1" + pendientes + " ORDER BY DADM_EMPRESA", {iso(dia)}},
    };
    for (const auto& l : listas) {
        ReminderListForm& f = *l.form;
        const double ms = medianMs(
            [&] {
                descargar(f);
                MDITalven().Show();
                waitFor([] { return activa(MDITalven()); });
            },
            [&] {
                f.LK_DB = db::Database();
                f.LK_DataBase = QStringLiteral("DBTalven15");
                f.LK_Fecha = f.vista() == VistaLista::Dia ? dia : hoy;
                f.LK_MDIForm = &MDITalven();
                f.LK_Top = 800;
                f.Show();
                // Today's and one day's lists fill at load and show inside
                // the main window; the coming days' list fills when its own
                // window is activated.
                if (f.vista() == VistaLista::Siguientes)
                    waitFor([&] { return activa(f); });
                QCoreApplication::processEvents();
            },
            kVentanas);
        const int filas = f.FlxGrd0 ? f.FlxGrd0->Rows() - 2 : -1;
        const double bare = bareMs(principal, [&](sqlite3* h) { readAll(h, l.sql.constData(), l.params); }, kVentanas);
        lineas.push_back({QStringLiteral("%1 (%2 rows)").arg(QString::fromUtf8(l.que)).arg(filas), ms, bare, 200});
        descargar(f);
    }
}

// The first press of F2 in the contacts form just opened: the list
// ordered by identifier, the next identifier found past every one the
// links of the main database and of the categories name, the new row
// started. The bare baseline reads the identifiers in order and the links
// from the highest identifier on.
void medirAgregarContacto(const QString& principal, const QString& general, std::vector<Linea>& lineas)
{
    platform::Form* form = formByName(FormularioDeModulo(QStringLiteral("Contactos")));
    const double agregar = medianMs(
        [&] {
            if (form->IsLoaded())
                descargar(*form);
            RegistrarFormulario(nullptr);
            MostrarModulo(QStringLiteral("Contactos"), &MDITalven());
            waitFor([&] { return FormularioRegistrado() == form; });
            QCoreApplication::processEvents();
        },
        [&] {
            platform::callByName(form, "Agregar");
            QCoreApplication::processEvents();
        },
        kAperturas);
    // OK checks the number shown again, past what was linked or stored
    // since F2: the same reads of the links, and the category's own
    // identifiers from that number on.
    const qint32 propuesto = GL_NumeroContacto;
    const double comprobar = medianMs([] {}, [&] { NumeroLibreContacto(QStringLiteral("GENERAL"), propuesto); }, kAperturas);
    if (auto* cancelar = platform::control<QPushButton>(*form, QStringLiteral("CmdCancel")); cancelar && GL_ModoEdicion == 1)
        cancelar->click();
    const auto vinculosBare = [&] {
        const QDir categorias = QFileInfo(general).dir();
        for (const QString& archivo : categorias.entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
            sqlite3* c = abrirBare(categorias.filePath(archivo));
            readAll(c, "SELECT AGE_VINCULO FROM DContactos WHERE AGE_VINCULO >= 'ID10000' AND AGE_IDAPLICA = 'GENERAL'");
            readAll(c, "SELECT MRC_VINCULO FROM TLLamados WHERE MRC_VINCULO >= 'ID10000' AND MRC_IDAPLICA = 'GENERAL'");
            sqlite3_close(c);
        }
        sqlite3* p = abrirBare(principal);
        for (const char* sql : {"SELECT ACT_VINCULO FROM DActividad WHERE ACT_VINCULO >= 'ID10000' AND ACT_IDAPLICA = 'GENERAL'",
                                "SELECT ANI_VINCULO FROM DAniversario WHERE ANI_VINCULO >= 'ID10000' AND ANI_IDAPLICA = 'GENERAL'",
                                "SELECT DADM_VINCULO FROM DAdmin WHERE DADM_VINCULO >= 'ID10000' AND DADM_IDAPLICA = 'GENERAL'",
                                "SELECT DMAT_VINCULO FROM DMaterial WHERE DMAT_VINCULO >= 'ID10000' AND DMAT_IDAPLICA = 'GENERAL'"})
            readAll(p, sql);
        sqlite3_close(p);
    };
    const double bare = medianMs([] {}, [&] {
        sqlite3* h = abrirBare(general);
        readAll(h, "SELECT rowid FROM DContactos ORDER BY AGE_IDENT");
        readAll(h, "SELECT * FROM DContactos ORDER BY AGE_IDENT DESC LIMIT 1");
        sqlite3_close(h);
        vinculosBare();
    }, kAperturas);
    const double comprobarBare = medianMs([] {}, [&] {
        sqlite3* h = abrirBare(general);
        readAll(h, "SELECT AGE_IDENT FROM DContactos WHERE AGE_IDENT >= 'ID10000'");
        sqlite3_close(h);
        vinculosBare();
    }, kAperturas);
    lineas.push_back({QStringLiteral("first F2 in the contacts form"), agregar, bare, 200});
    lineas.push_back({QStringLiteral("a new contact's number checked again at OK"), comprobar, comprobarBare, 200});
    descargar(*form);
    RegistrarFormulario(nullptr);
}

// The contact of GENERAL whose linked views are measured: one with a
// birth date (without one her anniversaries open nothing) and records
// linked in all four modules, the most activities among them. "" when the
// data holds none.
QString contactoVinculado(const QString& principal, const QString& general)
{
    QStringList candidatos;
    sqlite3* h = abrirBare(principal);
    sqlite3_stmt* s = nullptr;
    const char* sql =
        "SELECT ACT_VINCULO FROM DActividad WHERE ACT_IDAPLICA = 'GENERAL' AND ACT_VINCULO IS NOT NULL"
        " AND ACT_VINCULO IN (SELECT ANI_VINCULO FROM DAniversario WHERE ANI_IDAPLICA = 'GENERAL')"
        " AND ACT_VINCULO IN (SELECT DADM_VINCULO FROM DAdmin WHERE DADM_IDAPLICA = 'GENERAL')"
        " AND ACT_VINCULO IN (SELECT DMAT_VINCULO FROM DMaterial WHERE DMAT_IDAPLICA = 'GENERAL')"
        " GROUP BY ACT_VINCULO ORDER BY COUNT(*) DESC, ACT_VINCULO";
    if (sqlite3_prepare_v2(h, sql, -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
            candidatos << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(h);
    h = abrirBare(general);
    QString elegido;
    for (const QString& c : candidatos) {
        s = nullptr;
        sqlite3_prepare_v2(h, "SELECT 1 FROM DContactos WHERE AGE_IDENT = ?1 AND ifnull(AGE_CUMPLE, '') <> ''", -1, &s,
                           nullptr);
        const QByteArray id = c.toUtf8();
        sqlite3_bind_text(s, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        const bool conCumple = sqlite3_step(s) == SQLITE_ROW;
        sqlite3_finalize(s);
        if (conCumple) {
            elegido = c;
            break;
        }
    }
    sqlite3_close(h);
    return elegido;
}

// A contact's four linked views, each from the links box's button to the
// list shown: the module opened afresh on her records. Before each run,
// not timed, the module is closed and the contacts, back in front on her,
// have their links box open (its buttons counted), as a person has it
// before the click. The bare baseline opens the main database and reads
// her records, whole, in the view's order, on the link's index.
void medirVinculados(const QString& principal, const QString& general, std::vector<Linea>& lineas)
{
    const QString contacto = contactoVinculado(principal, general);
    if (contacto.isEmpty()) {
        std::fprintf(stderr, "no contact of GENERAL has records linked in every module: linked views not measured\n");
        return;
    }
    const struct {
        const char* titulo;
        const char* boton;
        const char* formulario;
        const char* datos;
        const char* bare;
    } vistas[] = {
        {"planner", "CmdVincActiv", "FrmAdmActiv", "DtActividad",
         "SELECT * FROM DActividad WHERE ACT_VINCULO = ?1 AND ACT_IDAPLICA = 'GENERAL' ORDER BY ACT_FECHA DESC, ACT_HORAD"},
        {"anniversaries", "CmdVincAniv", "FrmAdmAniv", "DtAniversario",
         "SELECT * FROM DAniversario WHERE ANI_VINCULO = ?1 AND ANI_IDAPLICA = 'GENERAL' ORDER BY ANI_MES, ANI_DIA"},
        {"administration", "CmdVincAdm", "FrmAdmAdm", "DTAdmin",
         "SELECT * FROM DAdmin WHERE DADM_VINCULO = ?1 AND DADM_IDAPLICA = 'GENERAL' ORDER BY DADM_FECVTO DESC, DADM_EMPRESA"},
        {"catalogue", "CmdVincMat", "FrmAdmMat", "DtMaterial",
         "SELECT * FROM DMaterial WHERE DMAT_VINCULO = ?1 AND DMAT_IDAPLICA = 'GENERAL' ORDER BY DMAT_AUTOR, DMAT_TITULO"},
    };
    // The contacts open on her as a record's link label opens them: one
    // opening that asks for her.
    FrmAdmCntForm& contactos = FrmAdmCnt();
    RegistrarFormulario(nullptr);
    if (MostrarContactoVinculado(QStringLiteral("GENERAL"), contacto, &MDITalven()) != IdaAlContacto::Mostrado) {
        std::fprintf(stderr, "the contacts form did not open on %s: linked views not measured\n", qPrintable(contacto));
        std::exit(1);
    }
    waitFor([&] { return activa(contactos); });
    QCoreApplication::processEvents();
    const QString mostrado = platform::control<QLabel>(contactos, QStringLiteral("LblIdent"))->text();
    if (mostrado != contacto) {
        std::fprintf(stderr, "the contacts form shows %s, not %s: linked views not measured\n", qPrintable(mostrado),
                     qPrintable(contacto));
        std::exit(1);
    }
    for (const auto& v : vistas) {
        platform::Form* form = formByName(QLatin1String(v.formulario));
        auto* boton = platform::control<QPushButton>(contactos, QLatin1String(v.boton));
        const double ms = medianMs(
            [&] {
                if (form->IsLoaded())
                    descargar(*form);
                contactos.Show();
                waitFor([&] { return activa(contactos); });
                QWidget* caja = platform::control<QWidget>(contactos, QStringLiteral("PicVinculaciones"));
                if (caja && !caja->isVisible())
                    contactos.LblIdent_Click();
                QCoreApplication::processEvents();
                if (!boton->isEnabled()) {
                    std::fprintf(stderr, "%s is not offered for %s: linked views not measured\n", v.boton,
                                 qPrintable(contacto));
                    std::exit(1);
                }
            },
            [&] {
                boton->click();
                waitFor([&] { return FormularioRegistrado() == form; });
                QCoreApplication::processEvents();
            },
            kAperturas);
        auto* datos = platform::control<platform::DataControl>(*form, QLatin1String(v.datos));
        const int listados = datos ? datos->Recordset().RecordCount() : -1;
        int esperados = 0;
        const double bare = bareMs(principal, [&](sqlite3* h) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(h, v.bare, -1, &st, nullptr);
            const QByteArray id = contacto.toUtf8();
            sqlite3_bind_text(st, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
            esperados = 0;
            for (; sqlite3_step(st) == SQLITE_ROW; ++esperados)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    (void)sqlite3_column_text(st, c);
            sqlite3_finalize(st);
        }, kAperturas);
        std::fprintf(stderr, "linked view of %s in the %s: %d listed of %d linked\n", qPrintable(contacto), v.titulo,
                     listados, esperados);
        if (listados != esperados)
            std::exit(1);
        lineas.push_back({QStringLiteral("linked view of a contact: %1").arg(QLatin1String(v.titulo)), ms, bare, 200});
        descargar(*form);
    }
    descargar(contactos);
    RegistrarFormulario(nullptr);
}

} // namespace

void measureForms(const QString& carpeta, std::vector<Linea>& lineas)
{
    FijarCarpetaPrograma(carpeta);
    // The settings the start-up dialog reads: the coming days' spans.
    LeerConfig();
    bench_support::showMainWindow({registerSubsystems});
    // Today's lists are measured on their own below, not within the
    // first module opened.
    GL_MostrarAvisosHoy = false;
    const QString principal = carpeta + QStringLiteral("Dbase/DBTalven15.mdb");
    const QString general = carpeta + QStringLiteral("Ids/General.mdb");
    for (const Modulo& m : kModulos)
        if (elegida(QLatin1String(m.titulo)))
            medirModulo(m, principal, general, lineas);
    if (elegida(QStringLiteral("contacts")))
        medirAgregarContacto(principal, general, lineas);
    if (elegida(QStringLiteral("lists")))
        medirListas(principal, lineas);
    if (elegida(QStringLiteral("linked")))
        medirVinculados(principal, general, lineas);
    if (elegida(QStringLiteral("far")))
        measureFarDate(principal, lineas);
    if (elegida(QStringLiteral("range")))
        measureRangeInsert(principal, lineas);
}

} // namespace fullbench
