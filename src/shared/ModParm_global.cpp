// The browser set-ups of ModParm: which fields each module shows, with which
// column titles, in which mode.
#include "shared/ModParm.h"

#include "platform/widgets/data_control.h"
#include "shared/FrmLibGlobal.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"

#include <QLineEdit>
#include <QStringList>
#include <memory>

namespace {

// One grid column: the field read from the table and its heading. FijarColumnas keeps the two in
// step by position.
struct Columna {
    const char* campo;
    const char* titulo;
};
using Columnas = std::initializer_list<Columna>;

// The full contacts grid for modes 0 and 1. Both addresses repeat the titles Calle, Altura and so
// on, so only position tells them apart.
const Columnas kContactos = {
    {"AGE_IDENT", "Id."},
    {"AGE_APELLIDO", "Apellido/Razon Social"},
    {"AGE_NOMBRE", "Nombre/Rubro/CUIT"},
    {"AGE_CALLE", "Calle"},
    {"AGE_ALTURA", "Altura"},
    {"AGE_PISO", "Piso"},
    {"AGE_DPTO", "Depto."},
    {"AGE_LOCALI", "Localidad"},
    {"AGE_PROV", "Provincia"},
    {"AGE_TELEF_PART", "Telefono #1"},
    {"AGE_TELEF0_PART", "Telefono #2"},
    {"AGE_CELU_PART", "Celular"},
    {"AGE_EMAIL_PART", "E-mail"},
    {"AGE_CHKMAIL", "M.Mail"},
    {"AGE_WWW_PART", "WWW"},
    {"AGE_EMPRESA", "Empresa/Contacto"},
    {"AGE_CALLE_EMPR", "Calle"},
    {"AGE_ALTURA_EMPR", "Altura"},
    {"AGE_PISO_EMPR", "Piso"},
    {"AGE_DPTO_EMPR", "Depto."},
    {"AGE_LOCALI_EMPR", "Localidad"},
    {"AGE_PROV_EMPR", "Provincia"},
    {"AGE_TELEF_EMPR", "Telefono #1"},
    {"AGE_TELEF0_EMPR", "Telefono #2"},
    {"AGE_FAX_EMPR", "FAX"},
    {"AGE_EMAIL_EMPR", "E-mail"},
    {"AGE_WWW_EMPR", "WWW"},
    {"AGE_CUMPLE", "Fec.Nac."},
    {"AGE_IDAPLICA", "GrupoID"},
    {"AGE_VINCULO", "Vinculo"},
};

// The columns before the two flags are shown locked; Enter switches a flag.
const Columnas kContactosSeleccion = {
    {"AGE_APELLIDO", "Apellido/Denominacion"},
    {"AGE_NOMBRE", "Nombres/Rubro"},
    {"AGE_CALLE", "Calle"},
    {"AGE_ALTURA", "Altura"},
    {"AGE_EMAIL_PART", "E-mail"},
    {"AGE_CHKMAIL", "Sel.Mail"},
    {"AGE_SELIMP", "Sel.Impr."},
};

// The one administration grid, used in every mode because this module has no selection flags.
const Columnas kAdministracion = {
    {"DADM_FECVTO", "Fec.Vto."},
    {"DADM_EMPRESA", "Empresa"},
    {"DADM_TIPOMOV", "T.Mov."},
    {"DADM_TIPO", "Fij/Var"},
    {"DADM_TIPDOC", "T.Doc."},
    {"DADM_DOCUM", "Documento"},
    {"DADM_FECDOC", "Fec.Doc."},
    {"DADM_IMPAPAG", "Importe"},
    {"DADM_IMPPAGADO", "Imp.Cancel."},
    {"DADM_FECPAG", "Fec.Pago"},
    {"DADM_FOPA", "F.Pago"},
    {"DADM_CHEQUE", "Cheque"},
    {"DADM_BANCO", "Banco"},
    {"DADM_MARCA", "Marca"},
    {"DADM_IDAPLICA", "GrupoID"},
    {"DADM_VINCULO", "Vinculo"},
};

const Columnas kMateriales = {
    {"DMAT_CODMAT", "Cod.Material"},
    {"DMAT_TITULO", "Titulo"},
    {"DMAT_AUTOR", "Autor/Director/Interprete"},
    {"DMAT_EDITOR", "Editor"},
    {"DMAT_GENERO", "Genero"},
    {"DMAT_DURACION", "Duracion/Tamaño"},
    {"DMAT_FECEDI", "Fec.Edicion."},
    {"DMAT_INTRO", "Contenido"},
    {"DMAT_CANTIDAD", "Cantidad"},
    {"DMAT_IDAPLICA", "GrupoID"},
    {"DMAT_VINCULO", "Vinculo"},
};

// The catalogue grid for mode 2, ending in the DMAT_SELIMP flag that the user switches.
const Columnas kMaterialesSeleccion = {
    {"DMAT_CODMAT", "Cod.Material"},
    {"DMAT_TITULO", "Titulo"},
    {"DMAT_AUTOR", "Autor/Director/Interprete"},
    {"DMAT_EDITOR", "Editor"},
    {"DMAT_GENERO", "Genero"},
    {"DMAT_SELIMP", "Sel.Impre."},
};

// Columns shown before the flags of a selection grid.
constexpr qint16 kColumnasBloqueadas = 4;

// Turns a column list into the view's settings. The field names are joined with commas, as in
// AGE_APELLIDO,AGE_NOMBRE,..., and go to LK_SelFields. Each title is appended to LK_TitCols in the
// same order, so a second call on one view would add a second set of titles.
void FijarColumnas(FrmLibGlobal& vista, const Columnas& columnas)
{
    QStringList campos;
    for (const Columna& c : columnas) {
        campos << QString::fromUtf8(c.campo);
        vista.LK_TitCols.append(QString::fromUtf8(c.titulo));
    }
    vista.LK_SelFields = campos.join(QLatin1Char(','));
}

// Takes ownership of the view: it is shown modally, unloaded once it closes, and freed on return.
void MostrarVista(std::unique_ptr<FrmLibGlobal> vista)
{
    vista->Show(platform::vbModal);
    vista->Unload();
}

// A fresh browser holding the table, title, mode and key column. Nothing is linked to the caller
// yet.
std::unique_ptr<FrmLibGlobal> CrearVista(const QString& tabla, const QString& caption, qint16 modo,
                                             qint16 colClave)
{
    auto vista = std::make_unique<FrmLibGlobal>();
    vista->LK_Tabla = tabla;
    vista->LK_Caption = caption;
    vista->LK_Modo = modo;
    vista->LK_ColClave = colClave;
    return vista;
}

// Whom the browser answers: mode 0 filters the caller's data control, mode 1
// fills the caller's box; mode 2, on lists that carry selection flags, locks
// the data columns and filters the caller too.
void EnlazarLlamador(FrmLibGlobal& vista, qint16 modo, platform::DataControl& dtCtrl, QLineEdit* objeto,
                     bool conMarcas)
{
    // Traced by mode: 0 links the data control. 1 links only a non-null box, so a null objeto
    // leaves the view answering no one. 2 links the data control and locks kColumnasBloqueadas
    // columns only when conMarcas is set. Any other mode links nothing.
    if (modo == 0 || (modo == 2 && conMarcas))
        vista.LK_DtCtrl = &dtCtrl;
    if (modo == 1 && objeto)
        vista.LK_Objeto = objeto;
    if (modo == 2 && conMarcas)
        vista.LK_LocCols = kColumnasBloqueadas;
}

} // namespace

void VerGlobalContactos(platform::DataControl& dtCtrl, const QString& tabla, qint16 modo, qint16 colClave,
                        QLineEdit* objeto)
{
    // The browser binds to the path recorded here, whether or not the
    // handle was already open.
    AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
    // The title names the category shown by the contacts form: "Contactos Para " followed by its
    // LblAplica text.
    auto vista = CrearVista(tabla, QStringLiteral("Contactos Para ") + contactsCategoryCaption(), modo, colClave);
    EnlazarLlamador(*vista, modo, dtCtrl, objeto, true);
    // Mode 2 replaces that title, so the category does not appear in the caption of the selection
    // browser.
    if (modo == 2)
        vista->LK_Caption = QStringLiteral("Seleccion de CONTACTOS para Mails e Impresion");
    // Mode 2 shows the short list ending in the mail and print flags; modes 0 and 1 show the full
    // list.
    FijarColumnas(*vista, modo == 2 ? kContactosSeleccion : kContactos);
    MostrarVista(std::move(vista));
}

void VerGlobalAdministracion(platform::DataControl& dtCtrl, const QString& tabla, qint16 modo, qint16 colClave,
                             QLineEdit* objeto)
{
    // With no subfolder, AbrirBase records DBTalven15.mdb under the program's Dbase folder in the
    // GL_ path variables. It opens the file into GL_DBPrincipal only when that handle is unset.
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    auto vista = CrearVista(tabla, QStringLiteral("Administracion "), modo, colClave);
    // The administration has no selection flags: mode 2 gets neither a
    // caller to filter nor locked columns, only the list to look at.
    EnlazarLlamador(*vista, modo, dtCtrl, objeto, false);
    FijarColumnas(*vista, kAdministracion);
    MostrarVista(std::move(vista));
}

void VerGlobalMateriales(platform::DataControl& dtCtrl, const QString& tabla, qint16 modo, qint16 colClave,
                         QLineEdit* objeto)
{
    // The catalogue uses the same main database and handle as the administration.
    AbrirBase(GL_DBPrincipal, QStringLiteral("DBTalven15"));
    auto vista = CrearVista(tabla, QStringLiteral("Catalogo de Materiales "), modo, colClave);
    EnlazarLlamador(*vista, modo, dtCtrl, objeto, true);
    // Mode 2 uses the list with the DMAT_SELIMP flag; other modes use the full catalogue list.
    FijarColumnas(*vista, modo == 2 ? kMaterialesSeleccion : kMateriales);
    MostrarVista(std::move(vista));
}
