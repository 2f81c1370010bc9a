/*
 * Shared picture procedures. Most of them read the picture's path from a form's TxtImgPath box;
 * the copy, save, mail, delete and enlarged-view actions then work on that file or on the picture
 * a box shows. Saving goes through CopiarArchivoImagen, which writes a hidden temporary file
 * beside the destination and renames it over that file. The save dialog is the login form's shared
 * one, and its settings and the chosen names pass through program-wide globals (GL_Filtro,
 * GL_ArchivoOrigen, GL_ArchivoDestino). Clipboard, dialog and disk steps run inside skipOnError,
 * so a failure there ends the step without reaching the caller.
 */
#include "accessories/ModProced_imagenes.h"

#include "accessories/FrmLibImgVer.h"
#include "frame/FrmSysLogin.h"
#include "frame/MDITalven.h"
#include "frame/frame_hooks.h"
#include "frame/module_form.h"
#include "platform/forms/controls.h"
#include "platform/services/clipboard.h"
#include "platform/services/messagebox.h"
#include "platform/services/services.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/picturebox.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QUuid>

#include <cstdio>
#include <memory>

namespace {

// Null when the object is not a platform::Form, so every caller checks before looking up controls.
platform::Form* comoForm(QObject* o) { return qobject_cast<platform::Form*>(o); }

// When both files exist, links are resolved by comparing canonical paths; when either is missing,
// only the absolute paths are compared.
bool mismoArchivo(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace

QString CarpetaBiblioteca(const QString& subcarpeta)
{
    // An empty GL_CarpetaImagenes falls back to the program folder, and a subfolder is joined with
    // one slash: "/img" + "fotos" and "/img/" + "fotos" both give "/img/fotos".
    QString carpeta = GL_CarpetaImagenes.isEmpty() ? CarpetaPrograma() : GL_CarpetaImagenes;
    if (subcarpeta.isEmpty())
        return carpeta;
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    return carpeta + subcarpeta;
}

QString RutaEnCarpeta(const QString& carpeta, const QString& archivo)
{
    // Only a path of up to three characters ending in a separator counts as a root, so "C:/" +
    // "a.jpg" gives "C:/a.jpg". Any longer folder is always followed by "/".
    if (carpeta.size() <= 3 && (carpeta.endsWith(QLatin1Char('/')) || carpeta.endsWith(QLatin1Char('\\'))))
        return carpeta + archivo;
    return carpeta + QLatin1Char('/') + archivo;
}

QString TextoRutaImagen(QObject* ventana)
{
    // No form, or no TxtImgPath box, yields an empty string.
    platform::Form* f = comoForm(ventana);
    if (!f)
        return QString();
    auto* caja = platform::control<QLineEdit>(*f, QStringLiteral("TxtImgPath"));
    return caja ? caja->text() : QString();
}

bool CopiarArchivoImagen(const QString& origen, const QString& destino)
{
    // Refused before anything is written when either name is empty, the source is not a regular
    // file, or both names are one file.
    if (origen.isEmpty() || destino.isEmpty() || !QFileInfo(origen).isFile() || mismoArchivo(origen, destino))
        return false;
    const QFileInfo info(destino);
    // The temporary name starts with a dot, sits in the destination's own folder and carries the
    // first 12 characters of a fresh UUID, so two copies to the same name do not share a temporary
    // file.
    const QString temporal = info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".")
                                                         + QUuid::createUuid().toString(QUuid::Id128).left(12));
    // QFile::copy does not overwrite an existing file, and any partial file it left is removed on
    // failure.
    if (!QFile::copy(origen, temporal)) {
        QFile::remove(temporal);
        return false;
    }
    // std::rename replaces the destination in one step, so it holds either the old file or the
    // whole copy; when the rename fails, only the temporary file is removed.
    if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(destino).constData()) != 0) {
        QFile::remove(temporal);
        return false;
    }
    return true;
}

void CopiarImagen(QObject* control, const QString& ruta)
{
    // The clipboard is cleared before the control is checked, so a control without a picture
    // leaves the clipboard empty. copiada stays false then, and also when skipOnError catches a
    // failure; both lead to the message.
    bool copiada = false;
    skipOnError([&] {
        platform::Clipboard& clip = platform::clipboard();
        clip.clear();
        auto* imagen = qobject_cast<platform::PictureBox*>(control);
        if (!imagen || imagen->Picture().isNull())
            return;
        copiada = clip.setPicture(imagen->Picture().toImage());
    });
    if (!copiada)
        MostrarErrorDatos(18, QStringLiteral(" ( *.") + ruta.right(3) + QStringLiteral(" )"));
}

void GuardarImagenComo(QObject* ventana)
{
    skipOnError([&] {
        const QString ruta = TextoRutaImagen(ventana);
        GL_Filtro = QStringLiteral("Todos los Archivos (*.*)|*.*");
        // The dialog object is shared, so each setting it uses is set here rather than inherited
        // from its last use.
        platform::CommonDialog& dialogo = FrmSysLogin().ComDial();
        dialogo.Filter = GL_Filtro;
        dialogo.FilterIndex = 1;
        dialogo.Flags = platform::CommonDialog::OverwritePrompt;
        dialogo.FileName = ObtenerNombreArchivo(ruta);
        dialogo.InitDir.clear();
        dialogo.DialogTitle.clear();
        // A copy typed without an extension keeps the picture's type.
        dialogo.DefaultExt = QFileInfo(ruta).suffix();
        dialogo.CancelError = false;
        GL_ArchivoOrigen = ruta;
        // Blocks until the dialog closes; a cancel returns false and copies nothing.
        const bool elegido = dialogo.ShowSave();
        // The dialog is shared: the next user must not inherit the type.
        dialogo.DefaultExt.clear();
        if (!elegido)
            return;
        GL_ArchivoElegido = dialogo.FileName;
        GL_ArchivoDestino = dialogo.FileName;
        // The result is not reported to the user; CopiarArchivoImagen itself refuses a destination
        // that is the source file.
        CopiarArchivoImagen(GL_ArchivoOrigen, GL_ArchivoDestino);
    });
}

void EnviarImagen(QObject* ventana)
{
    const QString ruta = TextoRutaImagen(ventana);
    // A path of zero or one character counts as no picture, and nothing is sent.
    if (ruta.size() <= 1)
        return;
    // The login form is passed as host to three frame procedures called by name, in the order open
    // session, send with ruta as the last argument, close session.
    const QVariant anfitrion = QVariant::fromValue<QObject*>(&FrmSysLogin());
    callFrameProcedureContained(QStringLiteral("IniciarSesionMail"), {anfitrion, false});
    callFrameProcedureContained(QStringLiteral("EnviarMail"),
                                {anfitrion, QStringLiteral("Hola, Tenes una Foto....!!!"), GL_CorreoDestino, 1, true,
                                 QStringLiteral(" Te mando la foto que me pediste...."), ruta});
    callFrameProcedureContained(QStringLiteral("CerrarSesionMail"), {anfitrion});
}

void BorrarImagen(QObject* ventana, const QString& ruta)
{
    // The answer is kept in the program-wide GL_Respuesta; any answer other than 6 leaves the file
    // in place.
    GL_Respuesta = ConfirmarEliminacion(ruta);
    if (GL_Respuesta != 6)
        return;
    skipOnError([&] {
        // After the removal the window's File1 list is refreshed so it stops listing the deleted
        // name; a window without that list is skipped.
        QFile::remove(ruta);
        if (platform::Form* f = comoForm(ventana))
            if (auto* lista = platform::control<platform::FileList>(*f, QStringLiteral("File1")))
                lista->Refresh();
    });
}

QString TextoImagenIlegible(const QString& ruta)
{
    // A blank or whitespace-only path gets the no-picture text. Otherwise the message names the
    // file with native separators, and its two sentences are joined by CR LF.
    if (ruta.trimmed().isEmpty())
        return QStringLiteral("No hay ninguna imagen para mostrar.");
    return QStringLiteral("No es posible mostrar la imagen ") + QDir::toNativeSeparators(ruta) + QStringLiteral(".")
           + QStringLiteral("\r\n")
           + QStringLiteral("El archivo no existe, está vacío, dañado o es demasiado grande para mostrarlo.");
}

void MostrarImagenIlegible(platform::PictureBox* caja, const QString& ruta)
{
    if (!caja)
        return;
    // Clear runs first so no earlier picture stays under the message.
    caja->Clear();
    caja->setWordWrap(true);
    caja->setAlignment(Qt::AlignCenter);
    caja->setText(TextoImagenIlegible(ruta));
}

void MostrarImagenDe(platform::PictureBox* caja, const QPixmap& imagen, const QString& ruta)
{
    if (!caja)
        return;
    // A null pixmap is how a failed read arrives, so it turns into the unreadable-file text for
    // ruta.
    if (imagen.isNull())
        MostrarImagenIlegible(caja, ruta);
    else
        caja->setPicture(imagen);
}

void MostrarImagenAmpliada(QObject* llamador, const QPixmap& imagen)
{
    // An empty window says nothing: the person is told instead.
    if (imagen.isNull()) {
        // Only the pixmap is passed in, so the path named in the message is read from the caller's
        // TxtImgPath box.
        platform::MsgBox(TextoImagenIlegible(TextoRutaImagen(llamador)), 0 + 48, QStringLiteral("Ver Imagen"));
        return;
    }
    // A new viewer owned by this function is used, with LK_SlideShow off. Show with vbModal blocks
    // until the user closes it; Unload then runs and the unique_ptr deletes the window.
    auto ventana = std::make_unique<FrmLibImgVerForm>();
    ventana->LK_MDIForm = VentanaPrincipal();
    ventana->LK_Form = llamador;
    ventana->LK_SlideShow = false;
    ventana->Load();
    ventana->ponerImagen(imagen);
    ventana->setCaption(QStringLiteral("Ver Imagen"));
    ventana->Show(platform::vbModal);
    ventana->Unload();
}

void HabilitarItemImagen(int indice, bool on)
{
    // Does nothing without a main window; indice picks the member of the MnuCntxI control array.
    if (platform::Form* mdi = VentanaPrincipal())
        platform::setEnabled(platform::findControl(*mdi, QStringLiteral("MnuCntxI"), indice), on);
}

void MostrarMenuImagenesCon(const QString& texto)
{
    // Only an MDITalvenForm main window carries the image menu. LK_Texto is set before the enabled
    // check, so it changes even when the menu stays hidden.
    auto* mdi = dynamic_cast<MDITalvenForm*>(VentanaPrincipal());
    if (!mdi)
        return;
    mdi->setLK_Texto(texto);
    auto* menu = qobject_cast<QAction*>(platform::findControl(*mdi, QStringLiteral("MnuContexI")));
    if (menu && menu->isEnabled())
        mdi->MostrarMenuImagenes();
}
