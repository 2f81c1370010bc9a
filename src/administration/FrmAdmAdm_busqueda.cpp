// The search box and the record sources of the grid: a text searched over
// eight fields, the movements linked to one contact, and every movement.
#include "administration/FrmAdmAdm.h"

#include "platform/forms/keys.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModFuncion.h"
#include "shared/ModProced.h"
#include "shared/quick_search.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QComboBox>
#include <QLabel>

namespace {

// The fields the search box looks in, in the order they are asked.
const char* const kCamposBuscados[] = {"DADM_EMPRESA", "DADM_FOPA",    "DADM_DOCUM",   "DADM_IDAPLICA",
                                       "DADM_NOTAS",   "DADM_VINCULO", "DADM_CHEQUE",  "DADM_BANCO"};

// A text anywhere in a field: the typed text goes into the literal through
// the quoting helper, so an apostrophe is searched like any letter.
QString contiene(const QString& texto) { return TextoSQL(QLatin1Char('*') + texto + QLatin1Char('*')); }

} // namespace

QString FrmAdmAdmForm::condicionBusqueda(const QString& texto) const
{
    QStringList partes;
    const QString literal = contiene(texto);
    for (const char* campo : kCamposBuscados)
        partes << QStringLiteral("[%1] Like %2").arg(QLatin1String(campo), literal);
    return partes.join(QStringLiteral(" OR "));
}

void FrmAdmAdmForm::cambiarOrigen(const QString& origen)
{
    skipOnError([&] { DTAdmin->setRecordSource(origen); });
    skipOnError([&] { DTAdmin->Refresh(); });
}

void FrmAdmAdmForm::pulsarBotonGrupo(int boton)
{
    skipOnError([&] { TBar->setButtonValue(boton, true); });
}

void FrmAdmAdmForm::FiltrarPorSeleccion()
{
    MostrarEstado(QStringLiteral("Buscando Movimientos de Administracion desde ") + LblAplica->text());
    pulsarBotonGrupo(8);
    CmbBusca->setEnabled(true);
    // What an opening asked to search: the contact's identifier, else the
    // company.
    if (const QString pedido = !LK_Contacto.isEmpty() ? LK_Contacto : LK_Empresa; !pedido.isEmpty())
        CmbBusca->setEditText(pedido);
    enfocar(CmbBusca);
}

void FrmAdmAdmForm::CmbBusca_GotFocus()
{
    habilitarEdicion(8, false);
    SeleccionarTexto(CmbBusca);
}

void FrmAdmAdmForm::CmbBusca_KeyDown(int keyCode, int shift)
{
    if (!CmbBusca->isEnabled())
        return;
    if ((keyCode == 82 && shift == platform::vbCtrlMask) || keyCode == platform::vbKeyEscape) {
        RestaurarMovimientos();
        return;
    }
    if (keyCode != platform::vbKeyReturn)
        return;
    // Every search is listed, repeats included, for picking it again.
    CmbBusca->addItem(CmbBusca->currentText());
    if (!BuscarEnMovimientos())
        return;
    enfocar(DBGrid0);
    mostrarPosicion();
}

bool FrmAdmAdmForm::BuscarEnMovimientos()
{
    // The latest due date first, ties by company.
    if (!runQuickSearch(*DTAdmin,
                        QStringLiteral("Select * From DAdmin Where ") + condicionBusqueda(CmbBusca->currentText())
                            + QStringLiteral(" ORDER BY DADM_FECVTO DESC, DADM_EMPRESA ;"),
                        QStringLiteral("DAdmin"), Caption()))
        return false;
    skipOnError([&] { DTAdmin->Recordset().MoveFirst(); });
    return true;
}

void FrmAdmAdmForm::FiltrarVinculados()
{
    pulsarBotonGrupo(8);
    habilitarEdicion(8, true);
    CmbBusca->setEnabled(true);
    CmbBusca->setEditText(LK_Vinculo);
    cambiarOrigen(QStringLiteral("Select * From DAdmin Where ")
                  + CondicionVinculo(QStringLiteral("DADM"), LK_IdAplica, LK_Vinculo)
                  + QStringLiteral(" ORDER BY DADM_FECVTO DESC, DADM_EMPRESA ;"));
    skipOnError([&] { DTAdmin->Recordset().MoveFirst(); });
    // Shown once per opening.
    LK_Vinculo.clear();
    enfocar(DBGrid0);
    mostrarPosicion();
}

void FrmAdmAdmForm::RestaurarMovimientos()
{
    pulsarBotonGrupo(9);
    cambiarOrigen(QStringLiteral("Select * From DAdmin  Order by DADM_FECVTO,DADM_EMPRESA"));
    CmbFecVto->setEnabled(true);
    LK_Empresa.clear();
    LK_Contacto.clear();
    Form_Activate();
}
