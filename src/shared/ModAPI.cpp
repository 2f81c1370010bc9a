/*
 * Thin wrappers that hand requests to the desktop services: the wallpaper through gsettings, a
 * mail address to the mail handler, always-on-top to the form, and fixed system folders.
 */
#include "shared/ModAPI.h"

#include "platform/forms/form.h"
#include "platform/services/desktop.h"
#include "platform/services/services.h"
#include "shared/ModFuncion.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

void CambiarFondoEscritorio(const QString& ruta)
{
    // GNOME-like desktops read the wallpaper from these two keys (light and
    // dark style); other desktops have no common way, so nothing is done.
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty() || ruta.trimmed().isEmpty())
        return;
    const QString uri = QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath()).toString();
    // Both keys get the same picture, each through its own gsettings run.
    for (const char* key : {"picture-uri", "picture-uri-dark"})
        platform::desktop().startProgram(
            gsettings, {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.background"), QString::fromLatin1(key), uri});
}

void AbrirMailto(QWidget* ventana, const QString& direccion)
{
    // The owner window is not passed on.
    Q_UNUSED(ventana);
    platform::desktop().openUrl(platform::mailtoUrl(direccion));
}

void FijarSiempreVisible(platform::Form& form, qint16 activar)
{
    form.setAlwaysOnTop(activar != 0);
}

QString ObtenerDirSistema()
{
    return QStringLiteral("/usr/bin");
}

QString ObtenerDirWindows()
{
    // ObtenerCarpeta keeps everything up to the last "/", so "/usr/bin" gives "/usr/".
    return ObtenerCarpeta(ObtenerDirSistema());
}
