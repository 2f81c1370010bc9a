/*
 * Builds and shows the program's message boxes. Questions return the pressed button to the caller
 * as a qint16; notices have a single OK button; error texts are chosen by a numeric code or by a
 * file failure. Every box goes through platform::MsgBox with a style from the local enum and its
 * own title. The category and database helpers check the file on disk before choosing a text:
 * CategoriaDanada and BaseLegible open it with PasswordBases(), and AvisarCategoriaNoEncontrada,
 * OfrecerCategoriaGeneral and AvisarFallaBase pick their message from that result.
 * MostrarErrorDatos leaves the box's answer in the shared GL_Respuesta instead of returning it.
 */
#include "shared/ModMensajes.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/services/messagebox.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/vinculo_contacto.h"

#include <QDir>
#include <QFileInfo>

// Line break inside a message text.
static const QString CRLF = QStringLiteral("\r\n");

// Box styles used here: buttons + icon (+ 256 for the second button as default).
enum : int {
    OkInfo = 0 + 64,
    OkCancelInfo = 1 + 64,
    YesNoInfo = 4 + 64,
    YesNoCancelQuestion = 3 + 32,
    YesNoQuestion = 4 + 32,
    YesNoCancelQuestionNoDefault = 3 + 32 + 256,
    OkCritical = 0 + 16,
};

// Every question passes through here; the MsgBox result is narrowed to qint16, the type that all
// the Preguntar and Confirmar functions return.
static qint16 ask(const QString& text, int style, const QString& title)
{
    return static_cast<qint16>(platform::MsgBox(text, style, title));
}

// Returns the pressed button. The text asks Yes for entering records now and No for later, and
// acting on the answer is left to the caller.
qint16 PreguntarBaseVacia(const QString& texto)
{
    return ask(QStringLiteral("ATENCION: No Hay Registros de ") + texto + QStringLiteral(" en la Base.") + CRLF
                   + QStringLiteral("Elija '<Si>' Si desea Ingresar registros ahora....") + CRLF
                   + QStringLiteral("Elija '<No>' Si lo desea hacer en otro momento..."),
               YesNoInfo, QStringLiteral("Base sin Registros Activos....."));
}

qint16 ConfirmarLibroExcel(const QString& texto)
{
    return ask(QStringLiteral("ATENCION: Esta por abrir un nuevo libro para ") + texto + QStringLiteral(" de Excel.") + CRLF
                   + QStringLiteral("Elija <Aceptar> para generar esta Informacion en Excel; o, ") + CRLF
                   + QStringLiteral("Elija <Cancelar> para No generar un informe en Excel."),
               OkCancelInfo, QStringLiteral("Abrir libro de Excel...."));
}

qint16 ConfirmarActualizacion(const QString& texto)
{
    return ask(QStringLiteral("¿Confirma la ACTUALIZACION de ") + texto + QStringLiteral("?"), YesNoCancelQuestion,
               QStringLiteral("Actualizacion"));
}

qint16 ConfirmarEliminacion(const QString& texto)
{
    return ask(QStringLiteral("¿Confirma la ELIMINACION de ") + texto, YesNoQuestion, QStringLiteral("Eliminacion"));
}

// Same question as ConfirmarEliminacion, plus a Cancel button. The added 256 makes the second
// button, No, the default instead of Yes.
qint16 ConfirmarEliminacionCancelable(const QString& texto)
{
    return ask(QStringLiteral("¿Confirma la ELIMINACION de ") + texto + QStringLiteral("?"), YesNoCancelQuestionNoDefault,
               QStringLiteral("Eliminacion"));
}

qint16 ConfirmarDesconexion(const QString& texto)
{
    return ask(QStringLiteral("¿Desea desconectarse ahora? ") + texto + QStringLiteral("?"), YesNoQuestion,
               QStringLiteral("Desconectar"));
}

// Only builds the question text; ConfirmarSalida wraps it in a Yes/No box titled Salir.
QString TextoConfirmarSalida(const QString& texto)
{
    return QStringLiteral("¿Realmente desea Salir de ") + texto + QStringLiteral("?");
}

qint16 ConfirmarSalida(const QString& texto)
{
    return ask(TextoConfirmarSalida(texto), YesNoQuestion, QStringLiteral("Salir"));
}

// These three navigation notices return nothing, since their boxes have only an OK button.
void AvisarPrimerRegistro()
{
    platform::MsgBox(QStringLiteral("ATENCION: Primer Registro..."), OkInfo, QStringLiteral("Inicio de Archivo"));
}

void AvisarFinArchivo()
{
    platform::MsgBox(QStringLiteral("ATENCION: Fin de Archivo..."), OkInfo, QStringLiteral("Fin de Archivo"));
}

void AvisarArchivoVacio()
{
    platform::MsgBox(QStringLiteral("ATENCION: Archivo Vacio...."), OkInfo, QStringLiteral("Fin de Archivo"));
}

void AvisarDatoRepetido(const QString& texto)
{
    platform::MsgBox(QStringLiteral("ATENCION: ") + texto + QStringLiteral(" Ya se ecuentra en la base, Verifique"), OkInfo,
                     QStringLiteral("Datos Repetidos"));
}

// A general Excel failure that names no file and no cause; MostrarErrorArchivoExcel is the variant
// that quotes the file and says why it could not be written.
void MostrarErrorExcel()
{
    platform::MsgBox(QStringLiteral("ATENCION: Hubo un error al enviar datos a Excel.") + CRLF
                         + QStringLiteral("Verifique que exista un libro activo en Excel; de lo contrario reinicie ") + CRLF
                         + QStringLiteral("el analisis, y vuelva a generar Excel; se recomienda No cerrar ") + CRLF
                         + QStringLiteral("ningun libro de Excel mientras exista un vuelco de informacion."),
                     OkInfo, QStringLiteral("Error de Seleccion....."));
}

// Each FileFailure value picks a cause and a remedy, and the box then shows them under the file's
// full native path in critical style.
void MostrarErrorArchivoExcel(const QString& archivo, platform::FileFailure causa)
{
    // The folder is the absolute parent path in native separators, so a relative name such as
    // out/x.xlsx still shows the full folder the person must free or fix.
    const QString carpeta = QDir::toNativeSeparators(QFileInfo(archivo).absolutePath());
    QString motivo;
    switch (causa) {
    case platform::FileFailure::NoSpace:
        motivo = QStringLiteral("No queda espacio libre en el disco de la carpeta ") + carpeta + QStringLiteral(".") + CRLF
                 + QStringLiteral("Libere espacio en el disco y vuelva a generar Excel.");
        break;
    case platform::FileFailure::NotWritable:
        motivo = QStringLiteral("No es posible escribir en la carpeta ") + carpeta
                 + QStringLiteral(": no tiene permiso, o el disco es de solo lectura.") + CRLF
                 + QStringLiteral("Corrija los permisos de la carpeta y vuelva a generar Excel.");
        break;
    case platform::FileFailure::InUse:
        motivo = QStringLiteral("El archivo está en uso por otro programa.") + CRLF
                 + QStringLiteral("Ciérrelo en ese programa y vuelva a generar Excel.");
        break;
    case platform::FileFailure::Unfinished:
        motivo = QStringLiteral("La planilla no se terminó de armar: el proceso que la arma no pudo iniciarse, se "
                                "interrumpió o dejó de responder.")
                 + CRLF + QStringLiteral("Vuelva a generar Excel.");
        break;
    case platform::FileFailure::Other:
        motivo = QStringLiteral("No fue posible escribir el archivo en el disco.") + CRLF
                 + QStringLiteral("Revise el disco y la carpeta, y vuelva a generar Excel.");
        break;
    }
    platform::MsgBox(QStringLiteral("ERROR: No se pudo grabar la planilla de Excel (") + QDir::toNativeSeparators(archivo)
                         + QStringLiteral(").") + CRLF + motivo,
                     OkCritical, QStringLiteral("Error de Seleccion....."));
}

// True only when ArchivoDeCategoria gives a path and opening it with the bases' password yields an
// unset database. An empty path counts as not damaged, so AvisarCategoriaNoEncontrada falls
// through to its "not found" text.
bool CategoriaDanada(const QString& categoria)
{
    const QString archivo = ArchivoDeCategoria(categoria);
    return !archivo.isEmpty() && !db::Database::open(archivo, PasswordBases()).isSet();
}

void AvisarCategoriaNoEncontrada(const QString& categoria)
{
    const QString titulo = QStringLiteral("Error al Obtener una Categoría....");
    // A file that exists but will not open gets its own text with the path, telling the person to
    // replace it rather than to check the name.
    if (CategoriaDanada(categoria)) {
        platform::MsgBox(QStringLiteral("ERROR: No es posible abrir la Categoría ") + categoria + QStringLiteral(" (")
                             + QDir::toNativeSeparators(ArchivoDeCategoria(categoria))
                             + QStringLiteral(").") + CRLF
                             + QStringLiteral("El archivo está vacío, dañado o protegido con otra clave. Reemplácelo "
                                              "por una copia de la Categoría, o elija o cree otra Categoría."),
                         OkCritical, titulo);
        return;
    }
    // Named as the program quotes a file it refers to (<General.mdb>), so the
    // person sees which name was not found: a link's or the one typed.
    const QString nombre = categoria.trimmed().isEmpty() ? QString() : QStringLiteral(" <") + categoria + QStringLiteral(">");
    // With a blank or all-space category the quoted name is left out, giving "...ingresada, "
    // followed by the hint on the next line.
    platform::MsgBox(QStringLiteral("ERROR: No se encontró la Categoría ingresada") + nombre + QStringLiteral(", ") + CRLF
                         + QStringLiteral("Verifique el Nombre.... ;"),
                     OkCritical, titulo);
}

bool OfrecerCategoriaGeneral(const QString& categoria)
{
    const QString general = QStringLiteral("GENERAL");
    // A non-empty path hands the case to AvisarCategoriaNoEncontrada, which reports damage or a
    // wrong name, and the function returns false. Only an empty path goes on to the GENERAL offer
    // below.
    if (!ArchivoDeCategoria(categoria).isEmpty()) {
        AvisarCategoriaNoEncontrada(categoria);
        return false;
    }
    const QString titulo = QStringLiteral("Error al Obtener una Categoría....");
    // The message quotes the path from ArchivoParaCategoria, because ArchivoDeCategoria returned
    // an empty one on this branch.
    const QString falta = QStringLiteral("ERROR: No se encontró el archivo de la Categoría ") + categoria
                          + QStringLiteral(" (")
                          + QDir::toNativeSeparators(ArchivoParaCategoria(categoria))
                          + QStringLiteral(").");
    // GENERAL is offered only when it is a different category and has a path of its own. For
    // categoria "general" the case-insensitive compare gives 0, so the person is never offered the
    // same missing file.
    const bool hayGeneral = categoria.compare(general, Qt::CaseInsensitive) != 0
                            && !ArchivoDeCategoria(general).isEmpty();
    if (!hayGeneral) {
        platform::MsgBox(falta + CRLF
                             + QStringLiteral("Recupérelo desde una copia (Copiar/Recuperar Bases) o cree otra Categoría."),
                         OkCritical, titulo);
        return false;
    }
    // True only when the person answers Yes; the earlier exits and a No answer all return false.
    return platform::MsgBox(falta + CRLF + QStringLiteral("¿Desea abrir los Contactos de la Categoría ") + general
                                + QStringLiteral("?"),
                            YesNoQuestion, titulo)
           == platform::vbYes;
}

bool BaseLegible(const QString& archivo)
{
    // A missing path or a directory is reported unreadable before any open is tried.
    if (!QFileInfo(archivo).isFile())
        return false;
    // Any exception from opening or reading counts as unreadable instead of reaching the caller.
    try {
        // Opened with the same password as in CategoriaDanada; an unset result means the open
        // itself failed.
        db::Database base = db::Database::open(archivo, PasswordBases());
        if (!base.isSet())
            return false;
        // The key is checked on the first read: a file overwritten under the
        // program opens and fails there.
        base.openRecordset(QStringLiteral("Select count(*) From sqlite_master")).Close();
        base.close();
        return true;
    } catch (...) {
        return false;
    }
}

void AvisarBaseIlegible(const QString& nombre, const QString& archivo)
{
    // Gone and damaged call for the same remedy, but the person looks for
    // different things: a file moved or deleted, or one that was replaced.
    const QString causa = QFileInfo(archivo).isFile()
                              ? QStringLiteral("El archivo está vacío, dañado o protegido con otra clave. ")
                              : QStringLiteral("El archivo no está en su carpeta: fue borrado, movido o renombrado. ");
    platform::MsgBox(QStringLiteral("ERROR: No es posible leer la Base de ") + nombre + QStringLiteral(" (")
                         + QDir::toNativeSeparators(archivo) + QStringLiteral(").") + CRLF + causa
                         + QStringLiteral("Recupérelo desde una copia (Copiar/Recuperar Bases) o repita la "
                                          "operacion en otro momento."),
                     OkCritical, QStringLiteral("Error al Ver Registros.."));
}

void AvisarFallaBase(const QString& nombre, const QString& archivo, qint16 codigo, const QString& texto)
{
    // Readability is tested first, so a missing or damaged file gets AvisarBaseIlegible's text
    // with its path. Only when the file reads does MostrarErrorBase explain the failure by its
    // code.
    if (!BaseLegible(archivo))
        AvisarBaseIlegible(nombre, archivo);
    else
        MostrarErrorBase(codigo, texto);
}

void MostrarErrorInterno()
{
    platform::MsgBox(QStringLiteral("ERROR INTERNO: Sin Formulario para Procesar.."), OkCritical,
                     QStringLiteral("Error Interno"));
}

void MostrarErrorBase(qint16 codigo, const QString& texto)
{
    const QString verRegistros = QStringLiteral("Error al Ver Registros..");
    const QString modificarBase = QStringLiteral("Error al Modificar la Base....");
    QString text;
    QString title;
    // Each listed code wraps texto in its own sentence and picks one of the titles; any other code
    // falls to the general update error. Codes 3022 and 30229 share the first line but give
    // different advice after it.
    switch (codigo) {
    case 10:
        text = QStringLiteral("ERROR: La Referencia Seleccionada No Existe en la Base de ") + texto + QStringLiteral(".");
        title = verRegistros;
        break;
    case 20:
        text = QStringLiteral("ATENCION: No es posible realizar esta Operacion, pues ") + texto + QStringLiteral(".");
        title = verRegistros;
        break;
    case 30:
        text = QStringLiteral("ATENCION: No Existen registros con ") + texto + QStringLiteral(".");
        title = verRegistros;
        break;
    case 53:
        text = QStringLiteral("ATENCION: Hay operaciones no terminadas sobre ") + texto
               + QStringLiteral(". Por favor intente mas tarde");
        title = verRegistros;
        break;
    case 3021:
        text = QStringLiteral("ERROR: No es posible ver Registros de ") + texto + QStringLiteral(".") + CRLF
               + QStringLiteral("porque no hay ninguno cargado, o no hay ninguno seleccionado ......");
        title = verRegistros;
        break;
    case 3022:
        text = QStringLiteral("ERROR: ") + texto + QStringLiteral(" ingresado ya existe en la Base.") + CRLF
               + QStringLiteral("Verifique los Datos Ingresados.");
        title = modificarBase;
        break;
    case 3167:
        // A row another window deleted since this one read it: said as
        // such, never as a failure of the person's typing.
        text = QStringLiteral("ERROR: El registro de ") + texto + QStringLiteral(" ya no existe en la Base: ") + CRLF
               + QStringLiteral("fue eliminado desde otra ventana.");
        title = modificarBase;
        break;
    case 3200:
        text = QStringLiteral("ERROR: No se puede Anular o Eliminar el Registro de ") + texto + QStringLiteral(".") + CRLF
               + QStringLiteral("Existen Movimientos generados para el mismo.");
        title = modificarBase;
        break;
    case 3201:
        text = QStringLiteral("ERROR: No se pueden Modificar datos de ") + texto + QStringLiteral(".") + CRLF
               + QStringLiteral("Existen Movimientos generados para el mismo.");
        title = modificarBase;
        break;
    case 3260:
        // Here CRLF comes before texto, so the name opens the second line and is followed directly
        // by the request to wait.
        text = QStringLiteral("ATENCION: Existen operaciones de Actualizacion desde otra terminal para ") + CRLF + texto
               + QStringLiteral(" Por favor, Espere a que concluyan estas operaciones....");
        title = QStringLiteral("Error al Actualizar el Registro....");
        break;
    case 9999:
        text = QStringLiteral("ERROR: Ha intentado Actualizar ") + texto + QStringLiteral(" que no estan permitidos.") + CRLF
               + QStringLiteral("Verifique los Datos Ingresados.");
        title = modificarBase;
        break;
    case 30229:
        text = QStringLiteral("ERROR: ") + texto + QStringLiteral(" ingresado ya existe en la Base.") + CRLF
               + QStringLiteral("Deberá eliminarlo primero para proceder a su Actualizacion.");
        title = modificarBase;
        break;
    default:
        text = QStringLiteral("ERROR GENERAL: Se produjeron errores al actualizar ") + texto + CRLF
               + QStringLiteral("Vea por ejemplo: Nombres, Fechas, Horas, Numeros, etc., o repita la operacion en otro momento.");
        title = QStringLiteral("Error al Actualilzar la Base....");
        break;
    }
    platform::MsgBox(text, OkCritical, title);
}

void MostrarErrorInesperado(qint32 numero, const QString& descripcion, const QString& ventana)
{
    // A zero number gives a header without a number, while 13 gives "Se ha producido el error
    // '13':". An empty description becomes "Error inesperado.".
    const QString encabezado = numero != 0
                                   ? QStringLiteral("Se ha producido el error '") + QString::number(numero) + QStringLiteral("':")
                                   : QStringLiteral("Se ha producido un error:");
    const QString detalle = descripcion.isEmpty() ? QStringLiteral("Error inesperado.") : descripcion;
    // An empty title is the program's name.
    platform::MsgBox(encabezado + CRLF + CRLF + detalle, OkCritical, ventana);
}

void MostrarErrorDatos(qint16 codigo, const QString& texto)
{
    QString text;
    QString title;
    switch (codigo) {
    case 10:
        text = QStringLiteral("ERROR: ") + texto + QStringLiteral(" no puede ser Negativo o Cero....");
        title = QStringLiteral("Error de Datos..");
        break;
    case 18:
        text = QStringLiteral("ERROR: No es un formato valido para copiar. ") + CRLF + texto;
        title = QStringLiteral("Error al copiar al Portapapeles..");
        break;
    case 41:
        text = QStringLiteral("ERROR:  Este envio no tiene asunto..");
        title = QStringLiteral("Error de Datos..");
        break;
    default:
        // No caller passes another code; the box still shows, empty, as it
        // always has, so the caller's validation flow is unchanged.
        break;
    }
    // The answer is stored in the shared GL_Respuesta rather than returned. For any code other
    // than 10, 18 or 41, both text and title are empty.
    GL_Respuesta = static_cast<qint16>(platform::MsgBox(text, OkCritical, title));
}
