/*
 * Turns a desktop failure into a warning for the user. The failure's kind picks both a title and a
 * text, and the text names what was written or what was asked for. AvisarFallaEscritorio shows the
 * two together in one message box, using the style value 48.
 */
#include "shared/avisos_escritorio.h"

#include "platform/services/messagebox.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Windows-style line break, placed between the lines of every message.
const QString kSalto = QStringLiteral("\r\n");

// What kind of output a file is, as the user knows it.
QString queSeGrabo(const QString& ruta)
{
    // Takes the suffix after the last dot in lower case, so "LISTA.PDF" and "lista.pdf" both count
    // as a PDF. A path with no suffix gives an empty string and gets the generic wording.
    const QString extension = QFileInfo(ruta).suffix().toLower();
    if (extension == QLatin1String("pdf"))
        return QStringLiteral("El documento impreso (PDF)");
    if (extension == QLatin1String("xlsx") || extension == QLatin1String("xls"))
        return QStringLiteral("La planilla");
    return QStringLiteral("El archivo");
}

} // namespace

QString TextoFallaEscritorio(const platform::DesktopFailure& falla)
{
    switch (falla.kind) {
    case platform::DesktopFailure::File:
        // The path is shown with the platform's own separators, so the user sees it as the file
        // manager writes it.
        return QStringLiteral("ATENCION: ") + queSeGrabo(falla.target) + QStringLiteral(" se grabó en:") + kSalto
            + QDir::toNativeSeparators(falla.target) + kSalto
            + QStringLiteral("pero no hay en este equipo un programa para abrir ese archivo.");
    case platform::DesktopFailure::Address:
        return QStringLiteral("ATENCION: No hay en este equipo un programa para abrir la dirección:") + kSalto
            + falla.target;
    case platform::DesktopFailure::Mail:
        // With no address the text is the first sentence alone; otherwise a second line names whom
        // it was not possible to write to.
        return QStringLiteral("ATENCION: No hay un programa de correo configurado en este equipo.")
            + (falla.target.isEmpty() ? QString()
                                      : kSalto + QStringLiteral("No fue posible escribir a ") + falla.target + '.');
    }
    // Reached only with a kind outside the three cases, and gives an empty text.
    return QString();
}

QString TituloFallaEscritorio(const platform::DesktopFailure& falla)
{
    switch (falla.kind) {
    case platform::DesktopFailure::File: return QStringLiteral("Archivo Grabado....");
    case platform::DesktopFailure::Address: return QStringLiteral("Error al Acceder a una Aplicacion....");
    case platform::DesktopFailure::Mail: return QStringLiteral("Correo Electrónico....");
    }
    return QString();
}

void AvisarFallaEscritorio(const platform::DesktopFailure& falla)
{
    // Text and title are built from the same failure, so the two always agree.
    platform::MsgBox(TextoFallaEscritorio(falla), 48, TituloFallaEscritorio(falla));
}
