// Finding activities: the search box matches a text anywhere in seven
// fields, and the activities linked to one contact are listed when the
// contacts form opens the planner on them.
#include "planner/FrmAdmActiv.h"

#include "platform/forms/control_keys.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModFuncion.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/quick_search.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

// The text as a Like pattern open at both ends. The quoting helper keeps an
// apostrophe inside the literal; the pattern characters the user types
// keep their meaning.
QString contiene(const char* campo, const QString& texto)
{
    return QLatin1Char('[') + QLatin1String(campo) + QStringLiteral("] Like ")
           + TextoSQL(QLatin1Char('*') + texto + QLatin1Char('*'));
}

const QString kOrdenBusqueda = QStringLiteral(" Order by ACT_FECHA desc, ACT_HORAD ;");

} // namespace

void FrmAdmActivForm::conectarBusqueda()
{
    CmbBusca->setInsertPolicy(QComboBox::NoInsert);
    platform::onGotFocus(CmbBusca, [this] { CmbBusca_GotFocus(); });
    platform::onKeyDown(CmbBusca, [this](int& tecla, int shift) {
        if (CmbBusca_KeyDown(tecla, shift))
            tecla = 0;
    });
}

void FrmAdmActivForm::Buscar()
{
    MostrarEstado(QStringLiteral("Buscando Actividades desde ") + LblAplica->text());
    skipOnError([&] { pulsarVista(10); });
    skipOnError([&] {
        FlxGrd0->hide();
        DBGrid1->hide();
        DBGrid0->show();
    });
    CmbBusca->setEnabled(true);
    if (!LK_Contacto.isEmpty())
        CmbBusca->setEditText(LK_Contacto);
    CmbBusca->setFocus();
}

void FrmAdmActivForm::CmbBusca_GotFocus()
{
    habilitarItemEdicion(8, false);
    skipOnError([&] { SeleccionarTexto(CmbBusca); });
}

// True when the key was the box's command and is used up.
bool FrmAdmActivForm::CmbBusca_KeyDown(int tecla, int shift)
{
    if (!CmbBusca->isEnabled())
        return false;
    if (tecla == platform::vbKeyA + ('R' - 'A') && shift == platform::vbCtrlMask) {
        Restaurar();
        return true;
    }
    if (tecla == platform::vbKeyEscape) {
        VerDesdeunDia();
        return true;
    }
    if (tecla == platform::vbKeyReturn) {
        // Every search is kept in the box's list, repeats and blanks too.
        CmbBusca->addItem(CmbBusca->currentText());
        if (!BuscarTexto())
            return true;
        skipOnError([&] {
            if (DBGrid0->isEnabled() && DBGrid0->isVisible())
                DBGrid0->view()->setFocus();
        });
        skipOnError([&] { MostrarPosicion(*this, DtActividad->Recordset()); });
        return true;
    }
    return false;
}

bool FrmAdmActivForm::BuscarTexto()
{
    const QString t = CmbBusca->currentText();
    static const char* const campos[] = {"ACT_ACTIVIDAD", "ACT_TELEFONO", "ACT_CELULAR", "ACT_EMAIL",
                                         "ACT_PRIOR",     "ACT_IDAPLICA", "ACT_VINCULO"};
    QStringList condiciones;
    for (const char* campo : campos)
        condiciones << contiene(campo, t);
    const QString consulta =
        QStringLiteral("Select * From DActividad Where ") + condiciones.join(QStringLiteral(" OR ")) + kOrdenBusqueda;
    return listarConsulta(
        [&] { return runQuickSearch(*DtActividad, consulta, QStringLiteral("DActividad"), Caption()); });
}

void FrmAdmActivForm::VerVinculadas()
{
    listarVinculadas(LK_IdAplica, LK_Vinculo);
    LK_Vinculo.clear();
}

void FrmAdmActivForm::listarVinculadas(const QString& categoria, const QString& contacto)
{
    skipOnError([&] {
        CmbBusca->setEnabled(true);
        CmbBusca->setEditText(contacto);
    });
    // A filter the engine refuses lists nothing, and says nothing.
    const QString consulta = QStringLiteral("Select * From DActividad Where ")
                             + CondicionVinculo(QStringLiteral("ACT"), categoria, contacto) + kOrdenBusqueda;
    listarConsulta([&] {
        try {
            DtActividad->setRecordSource(consulta);
            DtActividad->Refresh();
            return true;
        } catch (...) {
            skipOnError([&] {
                DtActividad->setRecordSource(QStringLiteral("Select * From DActividad Where False"));
                DtActividad->Refresh();
            });
            return false;
        }
    });
    skipOnError([&] {
        if (DBGrid0->isEnabled() && DBGrid0->isVisible())
            DBGrid0->view()->setFocus();
    });
    skipOnError([&] { MostrarPosicion(*this, DtActividad->Recordset()); });
}

// A search's list in place of the one shown. The record commands come back
// for the new list (an earlier empty result locked them) and are locked
// again when nothing is found. poner puts the query under DtActividad and
// says whether it ran.
bool FrmAdmActivForm::listarConsulta(const std::function<bool()>& poner)
{
    skipOnError([&] { pulsarVista(10); });
    PeriodoConsultado = 0;
    skipOnError([&] {
        FlxGrd0->hide();
        DBGrid1->hide();
        DBGrid0->show();
    });
    habilitarBarrasRegistro();
    const bool listada = poner();
    skipOnError([&] {
        if (hayRegistros())
            DtActividad->Recordset().MoveFirst();
        else
            InhibirSinActividades();
    });
    return listada;
}
