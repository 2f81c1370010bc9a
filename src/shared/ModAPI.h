#pragma once
// The few calls that go straight to the user's desktop rather than through a
// form or control: the wallpaper, a "mailto:" address, a window kept above
// the others, and where the system keeps its programs.
#include <QString>
#include <QtGlobal>

class QWidget;
namespace platform {
class Form;
}

// Sets the desktop wallpaper to a picture file where the desktop offers a
// way to (gsettings); elsewhere nothing happens. Never reports a failure.
void CambiarFondoEscritorio(const QString& ruta);

// Hands "mailto:" + direccion to the user's mail handler. The window is the
// owner the handler may place its window over; it may be null. Nothing is
// reported when no handler answers.
void AbrirMailto(QWidget* ventana, const QString& direccion);

// Keeps the form's window above the others (activar not 0) or lets it go
// back among them (0); its place and size stay as they are.
void FijarSiempreVisible(platform::Form& form, qint16 activar);

// The folder of the system's programs, without a trailing "/".
QString ObtenerDirSistema();
// Its parent folder, with the trailing "/".
QString ObtenerDirWindows();
