/*
 * Support code for hostile search-box tests over a real program folder. `llenar` fills the
 * category and main databases, plus two RTF documents, with values holding quotes, brackets, SQL
 * wildcards, accents and case variants. Each of the builders `cajaBuscar`, `cajaGlobal` and
 * `cajaF3` returns a `Caja` whose `buscar` drives a form the way a user would: through a find
 * dialog, or by pressing F3 on a grid. It then reads the rows or the current value back.
 * `recorrer` sends every hostile text through a box, follows each one with a plain search, and has
 * `comprobar` judge both results by the box's `Modo`.
 */
#include "search_boxes_fixture.h"

#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "frame/frame_wiring.h"
#include "frame/subsystems.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>

namespace search_boxes {

// The plain value that each box must still find after every hostile text; `recorrer` searches for
// it in lower case.
const QString kPlano = QStringLiteral("Plano");

QStringList valores()
{
    // Each hostile value beside the decoy that a wildcard leaking into
    // SQLite ("%", "_") or a folded Ñ would also find.
    return {QStringLiteral("O'Brien"),   QStringLiteral("\"Comillas\""), QStringLiteral("[Corchetes]"),
            QStringLiteral("50%"),       QStringLiteral("500 pesos"),    QStringLiteral("a_b"),
            QStringLiteral("axb"),       QStringLiteral("uno;dos"),      QStringLiteral("x--y"),
            QStringLiteral("Ñandú"),     QStringLiteral("Nandu"),        QStringLiteral("ÁLVAREZ"),
            QStringLiteral("álvarez"),   QStringLiteral("5*3"),          kPlano};
}

// The unique values in upper case, used for the contact surnames and country names.
QStringList valoresMayusculas()
{
    QStringList v = valoresUnicos();
    for (QString& s : v)
        s = s.toUpper();
    return v;
}

// "álvarez" is dropped because its upper case equals "ÁLVAREZ", so the upper-case list holds no
// duplicate.
QStringList valoresUnicos()
{
    QStringList v = valores();
    v.removeAll(QStringLiteral("álvarez"));
    return v;
}

// Hostile texts are paired with the values they should or should not match, plus one long text.
QStringList textosHostiles()
{
    // No "*" in the long text, so that it is a literal for every box and
    // must find nothing anywhere.
    const QString largo = QStringLiteral("ñ'\"[%_;--Á x").repeated(1000).left(10000);
    return {QStringLiteral("o'brien"), QStringLiteral("'"),       QStringLiteral("\"comillas\""),
            QStringLiteral("\""),       QStringLiteral("[corchetes]"), QStringLiteral("["),
            QStringLiteral("*"),        QStringLiteral("50%"),     QStringLiteral("%"),
            QStringLiteral("a_b"),      QStringLiteral("_"),       QStringLiteral("uno;dos"),
            QStringLiteral(";"),        QStringLiteral("x--y"),    QStringLiteral("--"),
            QStringLiteral("ñandú"),    QStringLiteral("Ñ"),       QStringLiteral("álvarez"),
            QStringLiteral("ÁLVAREZ"),  largo};
}

// Reads the field from every row, then returns to the row that was current. The position is
// restored only if there was one (`AbsolutePosition` ≥ 0). With no recordset or no rows, the
// result is empty.
QStringList filas(platform::DataControl& datos, const QString& campo)
{
    QStringList salida;
    db::Recordset& rs = datos.Recordset();
    if (!rs || rs.RecordCount() == 0)
        return salida;
    const int posicion = rs.AbsolutePosition();
    rs.MoveFirst();
    for (; !rs.Eof(); rs.MoveNext())
        salida << rs.Fields(campo).Value().toString();
    if (posicion >= 0)
        rs.setAbsolutePosition(posicion);
    return salida;
}

// Empty when there is no recordset or no current row, which the check modes read as "nothing
// found".
QString valorActual(platform::DataControl& datos, const QString& campo)
{
    db::Recordset& rs = datos.Recordset();
    if (!rs || rs.AbsolutePosition() < 0)
        return QString();
    return rs.Fields(campo).Value().toString();
}

// The grid must show exactly as many rows as its recordset, and a non-empty list must have a
// current row.
void comprobarGrilla(platform::DataControl& datos, platform::DBGrid& grilla)
{
    db::Recordset& rs = datos.Recordset();
    ASSERT_TRUE(bool(rs)) << "the list has no recordset";
    EXPECT_EQ(grilla.view()->model()->rowCount(), rs.RecordCount()) << "the grid and its list differ";
    if (rs.RecordCount() > 0)
        EXPECT_GE(rs.AbsolutePosition(), 0) << "rows but none current";
}

// Activates the form's top-level window and waits up to 2 s. It then gives focus to the form's
// DBGrid0, if there is one, so that the key clicks that follow reach the list. A form that is not
// loaded fails the test.
void activar(platform::Form& form)
{
    QWidget* ventana = form.windowIfLoaded() ? form.windowIfLoaded()->window() : nullptr;
    ASSERT_NE(ventana, nullptr) << form.Name().toStdString();
    ventana->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(ventana, 2000)) << form.Name().toStdString();
    // Within the main window, the click lands in the form's list.
    auto* lista = platform::control<platform::DBGrid>(form, QStringLiteral("DBGrid0"));
    if (lista && !lista->view()->hasFocus()) {
        lista->view()->setFocus();
        QCoreApplication::processEvents();
    }
}

namespace {

// A text is a pattern if it holds "*", "?" or "#", or a "[" with a "]" after it. For example,
// "[corchetes]" is a pattern, while "[" alone is not.
bool esPatron(const QString& texto)
{
    const qsizetype abre = texto.indexOf(QLatin1Char('['));
    return texto.contains(QLatin1Char('*')) || texto.contains(QLatin1Char('?')) || texto.contains(QLatin1Char('#'))
           || (abre >= 0 && texto.indexOf(QLatin1Char(']'), abre) > abre);
}

// Sorted and joined, so that a failure reads as text.
std::string ordenadas(QStringList l)
{
    l.sort();
    return l.join(QStringLiteral(" | ")).toStdString();
}

// The expected rows: values that contain the text as a substring, ignoring case. "ñandú" matches
// "Ñandú" but not "Nandu".
QStringList contienen(const QStringList& valores, const QString& texto)
{
    QStringList salida;
    for (const QString& v : valores)
        if (v.contains(texto, Qt::CaseInsensitive))
            salida << v;
    return salida;
}

using Valores = QList<std::pair<const char*, QVariant>>;

// A modal form that nobody means to open fails the test.
void sinDialogo(testing_support::FakeDialogs& dialogos, const QString& nombre)
{
    // The handler unloads the unexpected form after recording the failure, so the test goes on
    // instead of waiting on a modal.
    dialogos.onModal(nombre, [](platform::Form& f) {
        ADD_FAILURE() << "unexpected " << f.Name().toStdString();
        f.Unload();
    });
}

// Adds a single row through a recordset: AddNew, the fields in the given order, then Update.
void agregar(db::Database& base, const QString& tabla, const Valores& valores)
{
    db::Recordset rs = base.openRecordset(tabla);
    rs.AddNew();
    for (const auto& [campo, valor] : valores)
        rs.Fields(QString::fromUtf8(campo)).setValue(db::Variant::fromQVariant(valor));
    rs.Update();
}

// Plain text as rich text, every letter beyond ASCII escaped.
QByteArray rtf(const QStringList& lineas)
{
    QByteArray salida = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    for (const QString& linea : lineas) {
        for (const QChar c : linea) {
            if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
                salida += '\\' + QByteArray(1, char(c.unicode()));
            else if (c.unicode() < 128)
                salida += char(c.unicode());
            else
                salida += "\\u" + QByteArray::number(c.unicode()) + '?';
        }
        // Each line becomes its own paragraph.
        salida += "\\par\n";
    }
    return salida + '}';
}

void escribir(const QString& ruta, const QByteArray& contenido)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    f.write(contenido);
}

} // namespace

} // namespace search_boxes

using namespace search_boxes;

// The fixed clock puts "today" at 2024-03-15 10:00; the data is dated from 2024-03-01. The
// end-of-program handler is a no-op, so closing the main window does not end the test process.
// `llenar` runs last, after the folder, user and category are set.
void SearchBoxes::SetUp()
{
    ProgramFolderFixture::SetUp();
    fakes.clock.set(QDate(2024, 3, 15), QTime(10, 0));
    registerFrameProcedures();
    registerSubsystems();
    setProgramEndHandler([] {});
    GL_Usuario = QStringLiteral("Pepe");
    GL_Categoria = QStringLiteral("GENERAL");
    llenar();
}

// Forms are unloaded last to first. The main window's current form and control are cleared so that
// no later test sees them. Deferred deletions are flushed before the program folder is removed.
void SearchBoxes::TearDown()
{
    for (platform::Form* f : platform::Forms.lastToFirst())
        f->Unload();
    MDITalven().setLK_Form(nullptr);
    MDITalven().setLK_Control(nullptr);
    clearFrameProcedures();
    setProgramEndHandler({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramFolderFixture::TearDown();
}

void SearchBoxes::llenar()
{
    db::Database categoria = db::Database::open(carpeta() + QStringLiteral("Ids/General.mdb"), PasswordBases());
    db::Database principal = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
    ASSERT_TRUE(categoria.isSet());
    ASSERT_TRUE(principal.isSet());
    const QDate dia(2024, 3, 1);

    const QStringList mayusculas = valoresMayusculas();
    for (int i = 0; i < mayusculas.size(); ++i) {
        // A zero-padded five-digit identifier: i = 0 gives "ID00001".
        const QString ident = QStringLiteral("ID%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        agregar(categoria, QStringLiteral("DContactos"),
                {{"AGE_IDENT", ident},
                 {"AGE_APELLIDO", mayusculas[i]},
                 {"AGE_NOMBRE", QStringLiteral("Qq")},
                 {"AGE_CHKMAIL", true},
                 {"AGE_EMAIL_PART", QStringLiteral("c%1@e.ar").arg(i)}});
        agregar(categoria, QStringLiteral("TPaises"), {{"TPAI_NOMBRE", mayusculas[i]}, {"TPAI_CAMBIAR", true}});
    }
    // Localities and activity types get the unique mixed-case values, not the upper-case ones.
    for (const QString& v : valoresUnicos()) {
        agregar(categoria, QStringLiteral("TLocalidades"), {{"TLOC_NOMBRE", v}, {"TLOC_CAMBIAR", true}});
        agregar(principal, QStringLiteral("TTipoAct"), {{"TTACT_NOMBRE", v}, {"TTACT_CAMBIAR", true}});
    }
    const QStringList todos = valores();
    // Each value gets one row in calls, activities, anniversaries, admin movements and materials,
    // dated day i from 2024-03-01; i = 3 gives 2024-03-04.
    for (int i = 0; i < todos.size(); ++i) {
        const QString& v = todos[i];
        const QDate fecha = dia.addDays(i);
        agregar(categoria, QStringLiteral("TLLamados"),
                {{"MRC_TIPO", QStringLiteral("E")},
                 {"MRC_NOMBRE", v},
                 {"MRC_FECHA", fecha},
                 {"MRC_HORA", QTime(9, 0)},
                 {"MRC_IDAPLICA", QStringLiteral("GENERAL")}});
        agregar(principal, QStringLiteral("DActividad"),
                {{"ACT_FECHA", fecha},
                 {"ACT_HORAD", QTime(9, 0)},
                 {"ACT_HORAH", QTime(10, 0)},
                 {"ACT_TIPOACT", QStringLiteral("GENERAL")},
                 {"ACT_ACTIVIDAD", v},
                 {"ACT_IDAPLICA", QStringLiteral("GENERAL")},
                 {"ACT_FECDES", fecha},
                 {"ACT_FECHAS", fecha},
                 {"ACT_DIA", fecha.day()},
                 {"ACT_MES", fecha.month()},
                 {"ACT_AÑO", fecha.year()}});
        agregar(principal, QStringLiteral("DAniversario"),
                {{"ANI_MES", fecha.month()},
                 {"ANI_DIA", fecha.day()},
                 {"ANI_AÑO", 1990},
                 {"ANI_MOTIVO", v},
                 {"ANI_IDAPLICA", QStringLiteral("GENERAL")}});
        agregar(principal, QStringLiteral("DAdmin"),
                {{"DADM_FECVTO", fecha},
                 {"DADM_FECDOC", fecha},
                 {"DADM_EMPRESA", v},
                 {"DADM_TIPOMOV", QStringLiteral("S")},
                 {"DADM_TIPO", QStringLiteral("F")},
                 {"DADM_IMPAPAG", 10},
                 {"DADM_IMPPAGADO", 10},
                 {"DADM_IDAPLICA", QStringLiteral("GENERAL")}});
        agregar(principal, QStringLiteral("DMaterial"),
                {{"DMAT_CODMAT", QStringLiteral("M%1").arg(i + 1, 4, 10, QLatin1Char('0'))},
                 {"DMAT_TITULO", v},
                 {"DMAT_INTRO", v},
                 {"DMAT_IDAPLICA", QStringLiteral("GENERAL")}});
    }
    // Both databases are closed before the RTF files are written and before any form opens them.
    categoria.close();
    principal.close();
    // The manual and a memo hold every value as a paragraph, for the boxes that search inside a
    // document.
    escribir(carpeta() + QStringLiteral("Manual.rtf"), rtf(todos));
    escribir(carpeta() + QStringLiteral("Memos/Memo.rtf"), rtf(todos));
}

// Shows the main window and waits up to 2 s for it to become active. It then asks for the module
// and waits up to 3 s for the window to report a current form. That form is returned after pending
// events run.
platform::Form& SearchBoxes::abrirModuloPorNombre(const QString& modulo)
{
    MDITalvenForm& mdi = MDITalven();
    mdi.Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(mdi.windowIfLoaded(), 2000));
    MostrarModulo(modulo, &mdi);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mdi.LK_Form() != nullptr; }, 3000)) << modulo.toStdString();
    platform::Form& form = *static_cast<platform::Form*>(mdi.LK_Form());
    QCoreApplication::processEvents();
    return form;
}

// Each hostile text is followed by a lower-case search for "Plano", which must still find its row.
// Neither search may raise a message dialog; the count of messages is taken before the pair.
void SearchBoxes::recorrer(const Caja& caja)
{
    for (const QString& texto : textosHostiles()) {
        SCOPED_TRACE((caja.nombre + QStringLiteral(" / ") + texto.left(20)).toStdString());
        const qsizetype mensajes = fakes.dialogs.messages().size();
        comprobar(caja, texto, caja.buscar(texto));
        // Then a plain search finds its row: the box is still usable.
        comprobar(caja, kPlano.toLower(), caja.buscar(kPlano.toLower()));
        EXPECT_EQ(fakes.dialogs.messages().size(), mensajes)
            << "a message for a valid text: " << fakes.dialogs.messages().last().text.toStdString();
    }
}

// How a result is judged depends on the mode. Contiene requires exactly the matching values.
// ContienePatron requires at least those values when the text is a pattern, and exactly them
// otherwise.
void SearchBoxes::comprobar(const Caja& caja, const QString& texto, const Resultado& r)
{
    const QStringList esperadas = contienen(caja.valores, texto);
    switch (caja.modo) {
    case Modo::Contiene:
        EXPECT_EQ(ordenadas(r.filas), ordenadas(esperadas));
        break;
    case Modo::ContienePatron:
        if (esPatron(texto)) {
            for (const QString& v : esperadas)
                EXPECT_TRUE(r.filas.contains(v)) << v.toStdString() << " missing from " << ordenadas(r.filas);
        } else {
            EXPECT_EQ(ordenadas(r.filas), ordenadas(esperadas));
        }
        break;
    // DesdeValor expects one value. It must equal the text, ignoring case, only when some value
    // does; otherwise it is not checked.
    case Modo::DesdeValor: {
        ASSERT_EQ(r.filas.size(), 1);
        const bool hay = std::any_of(caja.valores.begin(), caja.valores.end(),
                                     [&](const QString& v) { return v.compare(texto, Qt::CaseInsensitive) == 0; });
        if (hay)
            EXPECT_EQ(r.filas[0].toUpper().toStdString(), texto.toUpper().toStdString());
        break;
    }
    // Prefijo expects two entries. If some value starts with the upper-cased text, the first entry
    // must start with it; if none does, both entries must be equal.
    case Modo::Prefijo: {
        ASSERT_EQ(r.filas.size(), 2);
        const QString buscado = texto.toUpper();
        const bool hay = std::any_of(caja.valores.begin(), caja.valores.end(),
                                     [&](const QString& v) { return v.startsWith(buscado); });
        if (hay)
            EXPECT_TRUE(r.filas[0].startsWith(buscado)) << r.filas[0].toStdString();
        else
            EXPECT_EQ(r.filas[0].toStdString(), r.filas[1].toStdString()) << "no match moved the list";
        break;
    }
    // EnTexto expects one entry: the text itself, ignoring case, when the document holds it, or an
    // empty one when it does not.
    case Modo::EnTexto:
        ASSERT_EQ(r.filas.size(), 1);
        if (r.documento.contains(texto, Qt::CaseInsensitive))
            EXPECT_EQ(r.filas[0].toUpper().toStdString(), texto.toUpper().toStdString());
        else
            EXPECT_TRUE(r.filas[0].isEmpty()) << r.filas[0].toStdString();
        break;
    }
}

// Registers the script for the dialog, and the script must leave the dialog closed. It then
// triggers the opening, after which any further opening of that dialog fails the test. The form's
// data control named `fuente` is returned after its grid is checked.
platform::DataControl& SearchBoxes::usarDialogo(const QString& dialogo, platform::Form& form, const char* fuente,
                                                std::function<void()> abrir,
                                                std::function<void(platform::Form&)> guion)
{
    fakes.dialogs.onModal(dialogo, [&](platform::Form& d) {
        guion(d);
        if (d.IsLoaded()) {
            ADD_FAILURE() << dialogo.toStdString() << " stayed open";
            d.Unload();
        }
    });
    abrir();
    sinDialogo(fakes.dialogs, dialogo);
    platform::DataControl* datos = platform::control<platform::DataControl>(form, QLatin1String(fuente));
    comprobarGrilla(*datos, *platform::control<platform::DBGrid>(form, QStringLiteral("DBGrid0")));
    return *datos;
}

// Types the text into FrmLibBuscar and presses OK. The result is the value of `campo` in the row
// the form's list is left on.
Caja SearchBoxes::cajaBuscar(const QString& nombre, platform::Form& form, std::function<void()> abrir,
                             const char* fuente, const char* campo, QStringList valores)
{
    auto buscar = [this, &form, abrir, fuente, campo](const QString& texto) {
        auto guion = [&](platform::Form& b) {
            platform::control<QLineEdit>(b, QStringLiteral("TxtBusca"))->setText(texto);
            platform::control<QPushButton>(b, QStringLiteral("CmdOK"))->click();
        };
        platform::DataControl& d = usarDialogo(QStringLiteral("FrmLibBuscar"), form, fuente, abrir, guion);
        return Resultado{{valorActual(d, QLatin1String(campo))}, {}};
    };
    return {nombre, Modo::DesdeValor, std::move(valores), buscar};
}

Caja SearchBoxes::cajaGlobal(const QString& nombre, platform::Form& form, std::function<void()> abrir,
                             const char* fuente, const char* campo, int col, QStringList valores)
{
    // In FrmLibGlobal, the current cell is set to row 0 of column `col`, and the text is queued
    // for the prompt before F3 is pressed. The value of the row found is kept, and Enter then
    // filters the calling form by that cell.
    auto buscar = [this, &form, abrir, fuente, campo, col](const QString& texto) {
        QString hallado;
        auto guion = [&](platform::Form& g) {
            activar(g);
            auto* rejilla = platform::control<platform::DBGrid>(g, QStringLiteral("DBGrid0"));
            auto* tabla = platform::control<platform::DataControl>(g, QStringLiteral("DtTabla"));
            QTableView* vista = rejilla->view();
            vista->setCurrentIndex(vista->model()->index(0, col));
            fakes.dialogs.type(texto);
            QTest::keyClick(vista, Qt::Key_F3);
            comprobarGrilla(*tabla, *rejilla);
            hallado = valorActual(*tabla, QLatin1String(campo));
            // Enter filters the form by the cell found.
            QTest::keyClick(vista, Qt::Key_Return);
        };
        platform::DataControl& d = usarDialogo(QStringLiteral("FrmLibGlobal"), form, fuente, abrir, guion);
        // The filter lists the rows whose field holds the cell's value, that
        // row among them.
        const QStringList lista = filas(d, QLatin1String(campo));
        // The filtered list must contain the value found, and every listed value must contain it,
        // ignoring case.
        EXPECT_TRUE(lista.contains(hallado)) << hallado.toStdString() << " not in its own filter";
        for (const QString& v : lista)
            EXPECT_TRUE(v.contains(hallado, Qt::CaseInsensitive))
                << v.toStdString() << " listed for " << hallado.toStdString();
        return Resultado{{hallado}, {}};
    };
    return {nombre, Modo::DesdeValor, std::move(valores), buscar};
}

Caja SearchBoxes::cajaF3(const QString& nombre, std::function<platform::Form&()> ventana, const char* fuente,
                         const char* campo, int col, QStringList valores, Modo modo)
{
    // `ventana` is called on every search, so the window is fetched again each time. F3 runs
    // directly on its grid from row 0 of column `col`. DesdeValor reads only the current value,
    // while the other modes read the whole list.
    auto buscar = [this, ventana, fuente, campo, col, modo](const QString& texto) {
        platform::Form& v = ventana();
        activar(v);
        auto* rejilla = platform::control<platform::DBGrid>(v, QStringLiteral("DBGrid0"));
        auto* d = platform::control<platform::DataControl>(v, QLatin1String(fuente));
        QTableView* vista = rejilla->view();
        vista->setCurrentIndex(vista->model()->index(0, col));
        fakes.dialogs.type(texto);
        QTest::keyClick(vista, Qt::Key_F3);
        comprobarGrilla(*d, *rejilla);
        if (modo == Modo::DesdeValor)
            return Resultado{{valorActual(*d, QLatin1String(campo))}, {}};
        return Resultado{filas(*d, QLatin1String(campo)), {}};
    };
    return {nombre, modo, std::move(valores), buscar};
}
