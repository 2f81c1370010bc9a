/*
 * Helpers for making a new category. NombreCategoriaNueva and NombreCategoriaNuevaValido normalize
 * and check the typed name. Two functions build the refusal messages, and CrearCategoriaVacia
 * makes the empty database. Every message goes through MsgBox under the one title kTituloCrear.
 */
#include "frame/categoria_nueva.h"

#include "frame/FrmSysLogin.h"
#include "frame/program_folder.h"
#include "platform/db/database.h"
#include "platform/db/text_functions.h"
#include "platform/services/messagebox.h"
#include "shared/conexion.h"
#include "shared/vinculo_contacto.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kTituloCrear = QStringLiteral("Error al Crear una Nueva Categoría.....");

} // namespace

QString NombreCategoriaNueva(const QString& respuesta)
{
    // The first trim keeps leading blanks from taking room in the cut. The second removes a blank
    // the cut left at the end. For example, "  abc " gives "ABC".
    return respuesta.trimmed().toUpper().left(kLargoCategoria).trimmed();
}

bool NombreCategoriaNuevaValido(const QString& nombre)
{
    // Dots and single quotes are refused on top of EsNombreCategoriaValido's checks.
    return EsNombreCategoriaValido(nombre) && !nombre.contains(QLatin1Char('.')) && !nombre.contains(QLatin1Char('\''));
}

void AvisarNombreCategoriaInvalido(const QString& nombre)
{
    platform::MsgBox(QStringLiteral("ERROR: El nombre ") + nombre + QStringLiteral(" no sirve para una Categoría, \r\n")
                         + QStringLiteral("no puede llevar comillas, puntos ni los signos \\ / : * ? \" < > |"),
                     16, kTituloCrear);
}

QString MismaCategoriaQue(const QString& nombre, const QString& archivo)
{
    // The file's name without its last four characters, for example "Amigos .mdb" gives "Amigos ".
    const QString propio = QFileInfo(archivo).fileName().chopped(4);
    // An empty file name, or a file whose own name compareText finds equal to the new name, adds
    // no line.
    if (archivo.isEmpty() || db::compareText(propio, nombre) == 0)
        return QString();
    return QStringLiteral("\r\n<") + QFileInfo(archivo).fileName()
        + QStringLiteral("> es esa misma Categoría: los nombres que solo difieren en mayúsculas o en blancos al "
                         "final son una sola Categoría.");
}

void AvisarCategoriaExistente(const QString& nombre, const QString& archivo)
{
    platform::MsgBox(QStringLiteral("ERROR: Ya existe la Categoría ") + nombre + QStringLiteral(", \r\n")
                         + QStringLiteral("ingrese otro nombre para la Nueva Categoría.")
                         + MismaCategoriaQue(nombre, archivo),
                     16, kTituloCrear);
}

bool CrearCategoriaVacia(const QString& nombre)
{
    const QString ruta = ArchivoParaCategoria(nombre);
    QString motivo;
    // On failure createDatabase leaves its reason in motivo, which goes only to the log.
    if (db::createDatabase(ruta, PasswordBases(), programfolder::categorySchema(), &motivo))
        return true;
    // The engine's reason is in English; the user reads what to check.
    qWarning().noquote() << "creating" << ruta << "failed:" << motivo;
    platform::MsgBox(QStringLiteral("ERROR: No se pudo crear la Categoría ") + nombre + QStringLiteral(" en ")
                         + QDir::toNativeSeparators(ruta) + QStringLiteral(".\r\n")
                         + QStringLiteral("Verifique que haya lugar libre en el disco y permiso para escribir en la "
                                          "carpeta, y que no exista ya una Categoría con ese nombre."),
                     16, kTituloCrear);
    // The user has already been told, so the caller only has to stop.
    return false;
}
