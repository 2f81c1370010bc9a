/*
 * Helpers shared by the category dialog and the link picker. Category files are *.mdb files in the
 * Ids folder, and a category's name is the upper-cased part of its file name before the first dot.
 * The list of files, its path box, the contacts grid and its DataControl are built here, and the
 * sort and quick search work on that pair. Opening a category goes through the globals
 * GL_DBCategoria, GL_RsDContactos and GL_RutaBase, which ReabrirCategoria and
 * PrepararListaCategorias set before the grid is bound. Warning functions come in pairs: a short
 * status text, and a message box with the same condition.
 */
#include "contacts/ModCategorias.h"

#include "platform/db/connection_pool.h"
#include "platform/db/recordset.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_collection.h"
#include "platform/forms/keys.h"
#include "platform/twips.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/fonts.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTableView>

namespace {

// Every column is locked, so the grid cannot edit through it.
platform::DBGridColumn columna(const QString& titulo, const char* campo, int ancho)
{
    platform::DBGridColumn c;
    c.Caption = titulo;
    c.DataField = QString::fromLatin1(campo);
    c.Width = ancho;
    c.Locked = true;
    return c;
}

// Keeps F3 for the grid's quick search: the main window's menus use the
// same key for their search, and would take it first.
class TeclaPropia : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Accepting ShortcutOverride makes Qt deliver F3 to the view as a key press instead of
        // firing a menu shortcut. The event then goes on as usual.
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3)
            event->accept();
        return QObject::eventFilter(watched, event);
    }
};

// "<a.mdb>", "<a.mdb> y <b.mdb>", "<a.mdb>, <b.mdb> y <c.mdb>".
QString nombrarArchivos(const QStringList& rutas)
{
    QStringList nombres;
    for (const QString& ruta : rutas)
        nombres << QLatin1Char('<') + QFileInfo(ruta).fileName() + QLatin1Char('>');
    // Zero names give "" and one name gives "<a.mdb>" with no joining words.
    if (nombres.size() < 2)
        return nombres.join(QString());
    const QString ultimo = nombres.takeLast();
    return nombres.join(QStringLiteral(", ")) + QStringLiteral(" y ") + ultimo;
}

} // namespace

QString AvisoCategoriaRepetida(const QString& categoria)
{
    QStringList otros = ArchivosDeCategoria(categoria);
    if (otros.size() < 2)
        return QString();
    // The file that actually opens is removed, so only the others are named. With three files the
    // notice names two.
    otros.removeAll(ArchivoDeCategoria(categoria));
    return QStringLiteral("ATENCION: Es la misma Categoría que ") + nombrarArchivos(otros);
}

void AvisarCategoriaRepetida(const QString& categoria)
{
    const QStringList archivos = ArchivosDeCategoria(categoria);
    if (archivos.size() < 2)
        return;
    const QString crlf = QStringLiteral("\r\n");
    // Two files are written out as "dos", and more as a number such as "3".
    const bool dos = archivos.size() == 2;
    // One file a line, so that a blank that tells them apart is seen.
    QString lista;
    for (const QString& archivo : archivos)
        lista += QLatin1Char('<') + QFileInfo(archivo).fileName() + QLatin1Char('>') + crlf;
    platform::MsgBox(
        QStringLiteral("ATENCION: La Categoría ") + categoria.trimmed() + QStringLiteral(" tiene ")
            + (dos ? QStringLiteral("dos") : QString::number(archivos.size()))
            + QStringLiteral(" archivos, cuyos nombres solo difieren en mayúsculas o en blancos al final:") + crlf + lista
            + QStringLiteral("Los vínculos los toman por una sola Categoría: cada Contacto muestra también los "
                             "registros vinculados al Contacto del mismo Id. ")
            + (dos ? QStringLiteral("del otro archivo.") : QStringLiteral("de los otros archivos.")) + crlf
            + QStringLiteral("Se abre <") + QFileInfo(ArchivoDeCategoria(categoria)).fileName()
            + QStringLiteral(">. Conserve un solo archivo por Categoría."),
        48, QStringLiteral("Categoría Repetida....."));
}

QString AvisoCategoriaLarga(const QString& categoria)
{
    if (CategoriaCabeEnVinculo(categoria))
        return QString();
    return QStringLiteral("ATENCION: Su nombre pasa de %1 caracteres: cópiela con un nombre más corto.")
        .arg(kLargoCategoria);
}

void AvisarCategoriaLarga(const QString& categoria)
{
    if (CategoriaCabeEnVinculo(categoria))
        return;
    const QString crlf = QStringLiteral("\r\n");
    const QString archivo = ArchivoDeCategoria(categoria);
    // Without a file, as with a name being typed, only the name is shown; otherwise the file name
    // follows it.
    const QString cual = archivo.isEmpty()
        ? QStringLiteral("<") + categoria + QStringLiteral(">")
        : categoria + QStringLiteral(" (<") + QFileInfo(archivo).fileName() + QStringLiteral(">)");
    const QString remedio = archivo.isEmpty()
        ? QStringLiteral("Ingrese un nombre de %1 caracteres o menos.").arg(kLargoCategoria)
        : QStringLiteral("Cambie el nombre del archivo por uno de %1 caracteres o menos, o cópiela con un nombre más "
                         "corto (Copiar Categ. en Seleccionar/Organizar Categorias).")
              .arg(kLargoCategoria);
    // The length is counted in QString characters, the same measure CategoriaCabeEnVinculo is
    // checked against.
    platform::MsgBox(QStringLiteral("ERROR: El nombre de la Categoría ") + cual
                         + QStringLiteral(" tiene %1 caracteres.").arg(categoria.size()) + crlf
                         + QStringLiteral("Cada registro guarda su Categoría en %1 caracteres como máximo: con esta "
                                          "Categoría no se podría grabar ningún registro.")
                               .arg(kLargoCategoria)
                         + crlf + remedio,
                     16, QStringLiteral("Error al Obtener una Categoría...."));
}

QString CarpetaCategorias()
{
    QString carpeta = CarpetaPrograma();
    // "C:/Prog" and "C:/Prog/" both give "C:/Prog/Ids/".
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    return carpeta + QStringLiteral("Ids/");
}

QString NombreCategoria(const QString& archivo)
{
    // A name without a dot is kept whole: "Amigos" gives "AMIGOS".
    return archivo.section(QLatin1Char('.'), 0, 0).toUpper();
}

void ListarCategorias(platform::FileList* lista)
{
    if (!lista)
        return;
    // With signals blocked, clearing the list and setting index -1 do not reach the handlers,
    // which in the picker would open a category.
    const QSignalBlocker quieto(lista);
    lista->setPattern(QStringLiteral("*.mdb"));
    // A missing folder lists no category.
    if (!lista->setPath(CarpetaCategorias()))
        lista->clear();
    lista->Refresh();
    // Runs after Refresh, so the reload leaves no item selected.
    lista->setListIndex(-1);
}

ListaCategorias CrearListaCategorias(QWidget* w, const QString& pista)
{
    using platform::tw;
    ListaCategorias c;
    // The object names LblAplica, File1 and TxtPath match the controls each window keeps.
    c.titulo = new QLabel(w);
    c.titulo->setObjectName(QStringLiteral("LblAplica"));
    c.titulo->setGeometry(tw(120, 120, 7800, 420));
    c.titulo->setFont(platform::classicFont(QStringLiteral("Tahoma"), 12, true));
    c.titulo->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));
    c.titulo->setAlignment(Qt::AlignCenter);

    auto* marco = new QGroupBox(QStringLiteral("Lista de Categorías."), w);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setGeometry(tw(120, 660, 2700, 4020));
    auto* rotulo = new QLabel(pista, marco);
    rotulo->setGeometry(tw(120, 300, 2460, 285));
    c.lista = new platform::FileList(marco);
    c.lista->setObjectName(QStringLiteral("File1"));
    c.lista->setGeometry(tw(120, 600, 2460, 3300));

    c.ruta = new QLineEdit(w);
    c.ruta->setObjectName(QStringLiteral("TxtPath"));
    c.ruta->setGeometry(tw(120, 4800, 7800, 315));
    c.ruta->setReadOnly(true);
    return c;
}

void PrepararListaCategorias(const ListaCategorias& c, platform::DataControl* contactos)
{
    // Two separate skipOnError blocks: a category database that fails to open still leaves the
    // list filled and the path shown.
    skipOnError([&] {
        ListarCategorias(c.lista);
        c.ruta->setText(CarpetaCategorias());
    });
    skipOnError([&] {
        AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
        AbrirConsulta(GL_DBCategoria, GL_RsDContactos, QStringLiteral("DContactos"));
        // GL_RutaBase is set by the AbrirBase call just above, so the grid binds to that file.
        contactos->setDatabaseName(GL_RutaBase);
        contactos->setRecordSource(QStringLiteral("Select * From DContactos"));
    });
    // Runs outside both blocks, so the title shows GL_Categoria even after a failure.
    c.titulo->setText(GL_Categoria);
}

platform::DBGrid* CrearGrillaContactos(QWidget* padre, platform::DataControl* datos, const QString& tituloId)
{
    auto* g = new platform::DBGrid(padre);
    g->setObjectName(QStringLiteral("DBGrid0"));
    g->setAllowAddNew(false);
    g->setAllowDelete(false);
    g->setAllowUpdate(false);
    g->setRecordSelectors(true);
    // Without tab navigation, Tab moves focus out of the grid instead of across its cells.
    g->view()->setTabKeyNavigation(false);
    g->setDataSource(datos);
    // The filter is parented to the grid, so it is destroyed along with it.
    g->view()->installEventFilter(new TeclaPropia(g));
    g->addColumn(columna(tituloId, "AGE_IDENT", 1000));
    g->addColumn(columna(QStringLiteral("Apellido"), "AGE_APELLIDO", 1800));
    g->addColumn(columna(QStringLiteral("Nombre"), "AGE_NOMBRE", 1400));
    return g;
}

bool ReabrirCategoria()
{
    // The old handles are released before reopening, so a failed open leaves GL_DBCategoria unset
    // and the function returns false.
    CerrarBase(GL_DBCategoria);
    LiberarConsulta(GL_RsDContactos);
    AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
    AbrirConsulta(GL_DBCategoria, GL_RsDContactos, QStringLiteral("DContactos"));
    return GL_DBCategoria.isSet();
}

void SinContactos(platform::DataControl* datos)
{
    if (datos)
        skipOnError([&] { datos->setRecordset(db::Recordset()); });
}

void MostrarContactos(platform::DataControl* datos, const QString& origen)
{
    // The password is set before the file and source, ahead of the Refresh that reads them.
    datos->setPassword(PasswordBases());
    datos->setDatabaseName(GL_RutaBase);
    datos->setRecordSource(origen);
    datos->Refresh();
}

void OrdenarContactos(platform::DataControl* datos, platform::DBGrid* grilla, int columna)
{
    skipOnError([&] {
        // The ORDER BY field comes from the grid's own column, AGE_IDENT, AGE_APELLIDO or
        // AGE_NOMBRE.
        datos->setRecordSource(QStringLiteral("Select * From DContactos Order by ") + grilla->Columns(columna).DataField);
        datos->Refresh();
        // After a re-sort the first row is shown rather than the old scroll position.
        grilla->setFirstRow(0);
        grilla->setCol(columna);
    });
}

void BusquedaRapidaContactos(platform::DataControl* datos, platform::DBGrid* grilla)
{
    // Col() can be -1 when no cell is current; that falls back to the first column.
    const int col = std::max(0, grilla->Col());
    // The sort comes first, so that ">=" finds the nearest value in the order shown.
    OrdenarContactos(datos, grilla, col);
    // Upper-cased answer: "gar" searches from "GAR", and the first surname at or after it, such as
    // "GARCIA", becomes current.
    const QString respuesta = platform::InputBox(QStringLiteral("Ingrese el Argumento de Busqueda: "),
                                                 QStringLiteral("Busqueda rapida."))
                                  .toUpper();
    // The answer is quoted, so an apostrophe in a surname is searched for
    // like any other letter.
    skipOnError([&] {
        datos->Recordset().FindFirst(grilla->Columns(col).DataField + QStringLiteral(" >= ") + TextoSQL(respuesta));
    });
    grilla->view()->setFocus();
}

bool MismoArchivo(const QString& a, const QString& b)
{
    // Two empty paths would otherwise compare equal; empty never matches.
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Relative paths are resolved first, so "Ids/A.mdb" and its full path match when the working
    // folder is the program folder.
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

bool ArchivoDeCategoriaEnUso(const QString& ruta)
{
    // Only loaded windows are checked, and every DataControl in each one.
    for (platform::Form* f : platform::Forms.lastToFirst()) {
        QWidget* ventana = f->windowIfLoaded();
        if (!ventana)
            continue;
        for (platform::DataControl* d : ventana->findChildren<platform::DataControl*>()) {
            const db::Database base = d->Database();
            // A closed database does not count as in use, even on the same path.
            if (base.isOpen() && MismoArchivo(base.path(), ruta))
                return true;
        }
    }
    return false;
}

bool BorrarArchivoCategoria(const QString& ruta)
{
    if (!QFile::remove(ruta))
        return false;
    // The journal's removal result is ignored: usually there is none.
    QFile::remove(ruta + QStringLiteral("-journal"));
    // Runs only after a successful delete.
    SoltarConexionesGuardadas();
    return true;
}

void SoltarConexionesGuardadas() { db::pool::dropStale(); }
