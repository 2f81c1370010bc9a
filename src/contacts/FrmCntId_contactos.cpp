// Copying and moving one contact from the category the contacts form shows
// to the category selected in the dialog's list.
#include "contacts/FrmCntId.h"

#include "contacts/ModCategorias.h"
#include "contacts/ModPrc.h"
#include "contacts/numeracion.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/filelists.h"
#include "shared/ModMensajes.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QLabel>
#include <QSet>

namespace {

const QString kTitulo = QStringLiteral("Copiar/Mover un Contacto.....");

QString texto(db::Recordset& rs, const char* campo) { return rs.Fields(QLatin1String(campo)).Value().toString(); }

// The number after the highest identifier of the category (1 for none),
// past every identifier the links of its deleted contacts still name.
qint32 siguienteNumero(db::Database& base, const QString& categoria)
{
    db::Recordset rs = base.openRecordset(QStringLiteral("Select * From DContactos Order by AGE_IDENT"));
    qint32 ultimo = 0;
    if (rs.RecordCount() > 0) {
        rs.MoveLast();
        ultimo = texto(rs, "AGE_IDENT").mid(2, 5).toInt();
    }
    return NumeroLibreContacto(categoria, ultimo + 1);
}

} // namespace

// The contact taken is the one the contacts form shows; while it is being
// added or changed there, what is stored is not what the person sees, and
// the person ends that edit first.
void FrmCntIdForm::Copiar()
{
    if (!ContactosEditando())
        CopiarContactoElegido();
}

void FrmCntIdForm::Mover()
{
    if (ContactosEditando())
        return;
    platform::DataControl* datos = datosContactos();
    const QString copia = CopiarContactoElegido();
    if (copia.isEmpty() || !datos)
        return;
    // The copy is whole: only now does the contact leave its category.
    try {
        datos->Recordset().Delete();
        datos->Refresh();
    } catch (const db::DbError& e) {
        MostrarErrorBase(qint16(e.number()), copia);
    }
}

QString FrmCntIdForm::CopiarContactoElegido()
{
    platform::DataControl* datos = datosContactos();
    db::Recordset origen;
    if (datos)
        origen = datos->Recordset();
    const bool hayContacto = origen.isSet() && origen.RecordCount() > 0 && !origen.Bof() && !origen.Eof();
    if (!hayContacto) {
        platform::MsgBox(QStringLiteral("ATENCION: No hay un Contacto elegido para copiar."), 0 + 64, kTitulo);
        return QString();
    }
    const QString archivo = File1 ? File1->FileName() : QString();
    if (archivo.isEmpty()) {
        platform::MsgBox(QStringLiteral("ATENCION: Seleccione en la lista la Categoría de destino."), 0 + 64, kTitulo);
        return QString();
    }
    const QString destino = NombreCategoria(archivo);
    if (MismoArchivo(datos->Database().path(), rutaSeleccionada())) {
        platform::MsgBox(QStringLiteral("ATENCION: El Contacto ya está en la Categoría ") + destino
                             + QStringLiteral("; elija otra."),
                         0 + 64, kTitulo);
        return QString();
    }
    GL_Categoria = destino;
    GL_CategoriaAnterior = destino;
    if (!ReabrirCategoria()) {
        AvisarCategoriaNoEncontrada(destino);
        return QString();
    }
    const QString nombre = texto(origen, "AGE_APELLIDO") + QStringLiteral(", ") + texto(origen, "AGE_NOMBRE");
    try {
        if (ExisteContacto(texto(origen, "AGE_APELLIDO"), texto(origen, "AGE_NOMBRE"), QStringLiteral(" DContactos "))) {
            AvisarDatoRepetido(nombre);
            return QString();
        }
        const qint32 numero = siguienteNumero(GL_DBCategoria, destino);
        if (numero > kUltimoNumeroContacto) {
            AvisarSinIdentificadores(destino);
            return QString();
        }
        db::Recordset copia = GL_DBCategoria.openRecordset(QStringLiteral("Select * From DContactos"));
        copia.AddNew();
        try {
            // Every field the two tables share, as stored; the identifier is
            // the category's own.
            QSet<QString> propios;
            for (int i = 0; i < copia.FieldCount(); ++i)
                propios.insert(copia.Fields(i).Name().toUpper());
            for (int i = 0; i < origen.FieldCount(); ++i)
                if (propios.contains(origen.Fields(i).Name().toUpper()))
                    copia.Fields(origen.Fields(i).Name()).setValue(origen.Fields(i).Value());
            copia.Fields(QStringLiteral("AGE_IDENT")).setValue(IdentificadorContacto(numero));
            copia.Update();
        } catch (...) {
            skipOnError([&] { copia.CancelUpdate(); });
            throw;
        }
    } catch (const db::DbError& e) {
        MostrarErrorBase(qint16(e.number()), nombre);
        return QString();
    }
    // The dialog's grid lists the category with the copy in it.
    skipOnError([&] {
        MostrarContactos(DtAgendaO, QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE"));
        LblCntCnt->setText(QString::number(DtAgendaO->Recordset().RecordCount()) + QStringLiteral(" Contactos"));
    });
    LblOperacion->setText(nombre + QStringLiteral(" copiado a ") + destino + QStringLiteral("."));
    return nombre;
}
