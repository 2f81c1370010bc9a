/*
 * Sets up the search dialogs of the contacts, the administration and the catalogue of materials.
 * Each Buscar call passes MostrarBusqueda a title, a table and a list of options, each one a
 * button caption, the field it searches and whether it starts checked. MostrarBusqueda fills a
 * fresh FrmLibBuscarForm linked to the caller's data control, shows it modally and unloads it.
 * contactsCategoryCaption supplies the contacts title from the open contacts form, or from
 * GL_Categoria.
 */
#include "shared/ModParm.h"

#include "platform/forms/controls.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/data_control.h"
#include "shared/FrmLibBuscar.h"
#include "shared/globales.h"

#include <QLabel>
#include <memory>

namespace {

// One search choice. The button built from titulo and the field in campo end up at the same
// position in the dialog, because both loops below walk the options in the same order.
struct OpcionBusqueda {
    const char* titulo;
    const char* campo;
    bool marcada;
};

void MostrarBusqueda(platform::DataControl& dtCtrl, const QString& caption, const QString& tabla,
                     std::initializer_list<OpcionBusqueda> opciones)
{
    auto dialogo = std::make_unique<FrmLibBuscarForm>();
    dialogo->LK_DtCtrl = &dtCtrl;
    dialogo->LK_Caption = caption;
    dialogo->LK_Tabla = tabla;
    for (const OpcionBusqueda& o : opciones)
        dialogo->AgregarOpcBoton(QString::fromUtf8(o.titulo), o.marcada);
    for (const OpcionBusqueda& o : opciones)
        dialogo->LK_Fields.append(QString::fromUtf8(o.campo));
    // The modal show returns only once the dialog closes, so Unload runs after the search is done,
    // and the unique_ptr then frees the form.
    dialogo->Show(platform::vbModal);
    dialogo->Unload();
}

} // namespace

QString contactsCategoryCaption()
{
    // If the contacts form is not loaded, or it has no LblAplica label, the lookup falls through
    // to GL_Categoria.
    if (platform::Form* contactos = platform::Forms.byName(QStringLiteral("FrmAdmCnt")))
        if (auto* etiqueta = platform::control<QLabel>(*contactos, QStringLiteral("LblAplica")))
            return etiqueta->text();
    return GL_Categoria;
}

void BuscarContactos(platform::DataControl& dtCtrl)
{
    MostrarBusqueda(dtCtrl, QStringLiteral("Buscar Contactos de ") + contactsCategoryCaption(),
                    QStringLiteral("DContactos"),
                    {
                        {"Apellido/Razon Social", "AGE_APELLIDO", true},
                        {"Nombre/Rubro/CUIT", "AGE_NOMBRE", false},
                        {"Calle", "AGE_CALLE", false},
                        {"Telefono", "AGE_TELEF_PART", false},
                        {"Celular", "AGE_CELU_PART", false},
                        {"e-mail", "AGE_EMAIL_PART", false},
                    });
}

void BuscarAdministracion(platform::DataControl& dtCtrl)
{
    MostrarBusqueda(dtCtrl, QStringLiteral("Buscar Movimientos de Administracion"), QStringLiteral("DAdmin"),
                    {
                        {"Empresa-Concepto", "DADM_EMPRESA", true},
                        {"Forma de Pago/Cobro", "DADM_FOPA", false},
                        {"Nro.de Documento", "DADM_DOCUM", false},
                    });
}

void BuscarMateriales(platform::DataControl& dtCtrl)
{
    // Here the third option, Titulo, starts checked rather than the first.
    MostrarBusqueda(dtCtrl, QStringLiteral("Buscar Material en Catalogo"), QStringLiteral("DMaterial"),
                    {
                        {"Tipo de Material", "DMAT_TIPMAT", false},
                        {"Codigo de Material", "DMAT_CODMAT", false},
                        {"Titulo", "DMAT_TITULO", true},
                        {"Autor/Director/Interprete", "DMAT_AUTOR", false},
                        {"Editor", "DMAT_EDITOR", false},
                        {"Genero", "DMAT_GENERO", false},
                    });
}
