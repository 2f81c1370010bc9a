#pragma once
// The picture procedures the image library, the record forms and the main
// window's image context menu share: a picture to the clipboard, a copy of a
// picture file under another name, a picture mailed as an attachment, a
// picture file deleted, and the opening of the image viewer. The window
// given is any form with a text box TxtImgPath holding the picture's path.
#include <QPixmap>
#include <QString>

class QObject;

namespace platform {
class Form;
class PictureBox;
}

// Clears the clipboard and puts on it the picture the control shows; a
// control with no picture reports it (code 18, with the file's extension).
void CopiarImagen(QObject* control, const QString& ruta);
// Asks for a file name and copies the picture there, replacing a file of
// that name; a cancel, a failure or the picture itself as the destination
// copies nothing and says nothing.
void GuardarImagenComo(QObject* ventana);
// Mails the picture as an attachment through the program's mail session.
void EnviarImagen(QObject* ventana);
// Asks, deletes the file and refreshes the window's file list File1.
void BorrarImagen(QObject* ventana, const QString& ruta);
// Opens the image viewer in the main window, or brings it to the front.
void AbrirVisorImagenes(QObject* mdi);

// The picture shown enlarged in a single-picture window of its own, modal:
// never the program-wide one, which a slide show may be showing.
void MostrarImagenAmpliada(QObject* llamador, const QPixmap& imagen);

// A picture file that cannot be shown (gone, empty, damaged, or too big to
// be read): the text that says so, naming the file, or saying there is no
// picture when ruta is empty.
QString TextoImagenIlegible(const QString& ruta);
// Shows that text in caja in place of the picture it held, which is gone.
void MostrarImagenIlegible(platform::PictureBox* caja, const QString& ruta);
// The picture read from ruta shown in caja, or, when there is none (the
// file could not be read), that text: a box never keeps a picture of
// another file.
void MostrarImagenDe(platform::PictureBox* caja, const QPixmap& imagen, const QString& ruta);

// Copies a file over another: written beside the destination first and
// renamed over it, so the destination is either the old file or the whole
// copy. Refused (false, nothing touched) when both name one file.
bool CopiarArchivoImagen(const QString& origen, const QString& destino);

// The full path of a file in a folder: a drive root ("/" or "C:/") takes
// no separator of its own.
QString RutaEnCarpeta(const QString& carpeta, const QString& archivo);

// The image library's folder (GL_CarpetaImagenes, the program folder
// before any was chosen) with a subfolder appended.
QString CarpetaBiblioteca(const QString& subcarpeta);

// The text box TxtImgPath of a form, or null.
QString TextoRutaImagen(QObject* ventana);

// The main window's image context menu: one item enabled or not, and the
// menu popped up with LK_Texto set to texto, when the menu is enabled.
void HabilitarItemImagen(int indice, bool on);
void MostrarMenuImagenesCon(const QString& texto);
