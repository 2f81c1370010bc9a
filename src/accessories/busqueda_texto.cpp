/*
 * One find-next step. GL_PosBusqueda is 1-based, so desde turns it into a 0-based index into the
 * saved copy.
 */
#include "accessories/busqueda_texto.h"

#include "platform/services/messagebox.h"
#include "platform/widgets/richtextbox.h"
#include "shared/globales.h"

bool BuscarSiguiente(platform::RichTextBox& caja, BusquedaTexto& busqueda)
{
    if (GL_PosBusqueda <= 1) {
        busqueda.texto = platform::InputBox(QStringLiteral("Ingrese el texto o palabra a buscar..: "),
                                            QStringLiteral("Buscar."), busqueda.texto);
        busqueda.copia = caja.Text();
        GL_PosBusqueda = 1;
    }
    if (busqueda.texto.isEmpty())
        return false;
    const qsizetype desde = GL_PosBusqueda - 1;
    if (desde >= busqueda.copia.size())
        return false;
    const qsizetype p = busqueda.copia.indexOf(busqueda.texto, desde, Qt::CaseInsensitive);
    if (p < 0)
        return false;
    caja.setSelStart(int(p));
    caja.setSelLength(int(busqueda.texto.size()));
    caja.setFocus();
    // A hit at index p stores p + 2, so the next search starts at index p + 1. For example, "aa"
    // in "aaa" is found at 0 and then at 1.
    GL_PosBusqueda = qint32(p) + 2;
    return true;
}
