// The record commands: a new movement, a new one for the same company,
// change, settle, delete, the global view and the search dialog.
#include "administration/FrmAdmAdm.h"
#include "administration/movement_rules.h"

#include "frame/ModBarras.h"
#include "platform/classic_error.h"
#include "platform/db/recordset.h"
#include "platform/services/clock.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/ModParm.h"
#include "shared/ModProced.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kTextoError = QStringLiteral(" Ingresos/Gastos ");

void primeraEntrada(QComboBox* combo)
{
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

} // namespace

void FrmAdmAdmForm::comando(const std::function<void()>& pasos)
{
    int numero = -1;
    try {
        pasos();
        return;
    } catch (const platform::ClassicError& e) {
        numero = e.number();
    } catch (const std::exception&) {
    }
    MostrarErrorBase(qint16(numero), kTextoError);
    // The command failed: the edit it may have opened, and its row, are
    // given up, and the form browses again.
    abandonarFila();
    skipOnError([&] { ActivarModulo(); });
}

// ---- the edit commands ---------------------------------------------------------

void FrmAdmAdmForm::comenzarEdicion(const QString& estado, ModoEdicion modo)
{
    m_cancelacionPropuesta.reset();
    MostrarEstado(estado);
    AbrirEdicion(modo);
    CmbBusca->setEnabled(false);
    if (platform::Form* mdi = VentanaPrincipal())
        DeshabilitarMenus(*mdi);
    InhibirTBar(*this);
    InhibirTBarCons(*this);
    InhibirTBarMod(*this);
    InhibirTBarTablas(*this);
    FijarModoEdicion(*this);
    TxtNotas->setReadOnly(false);
    DBGrid0->setEnabled(false);
    CmdOK->setEnabled(true);
    CmdCancel->setEnabled(true);
    CmdSalir->setEnabled(false);
}

void FrmAdmAdmForm::abrirNuevo()
{
    RecargarListas();
    DTAdmin->Refresh();
    movimientos().AddNew();
}

void FrmAdmAdmForm::completarNuevo()
{
    // Linked only when the opening asked for a contact's link, a category
    // and an identifier, as a contact's card does; a company handed over
    // is a company, however it is named.
    if (!LK_IdAplica.trimmed().isEmpty() && EsIdentificadorContacto(LK_Contacto)) {
        LblIdCnt->setText(LK_Contacto.trimmed().toUpper());
        LblIDAplicaVin->setText(LK_IdAplica);
    }
    if (LK_Empresa.size() > 1)
        ponerTexto(CmbEmpresa, LK_Empresa);
    const QDate hoy = platform::today();
    CmbFecDoc->setValue(hoy);
    CmbFecVto->setValue(hoy);
    CmbFecCanc->setValue(CmbFecVto->Value());
    mostrarFechaHoy();
    const QString cero = FormatearImporte(0, QStringLiteral("$"));
    TxtImpoaPagar->setText(cero);
    TxtImpoCanc->setText(cero);
    TxtSaldo->setText(cero);
    mostrarFechaCancelacion(false);
    m_fecAlta = hoy;
    m_horAlta = platform::timeOfDay();
    TxtFecAlta->setText(hoy.toString(QStringLiteral("dd/MM/yyyy")));
    TxtHorAlta->setText(m_horAlta.toString(QStringLiteral("HH:mm:ss")));
    CmbTipMov_LostFocus();
    mostrarVinculo();
    enfocar(CmbTipMov);
}

void FrmAdmAdmForm::Crear()
{
    comando([&] {
        comenzarEdicion(QStringLiteral("Creando un nuevo movimientos de Administracion en ") + LblAplica->text(),
                        ModoAgregar);
        CmdPagar->setEnabled(false);
        abrirNuevo();
        for (QComboBox* c : {CmbTipMov.data(), CmbTipo.data(), CmbTipDoc.data()})
            primeraEntrada(c);
        completarNuevo();
    });
}

void FrmAdmAdmForm::Agregar()
{
    comando([&] {
        comenzarEdicion(QStringLiteral("Agregando Ingresos/Gastos en ") + LblAplica->text(), ModoAgregar);
        CmdPagar->setEnabled(false);
        // The new movement carries over who and what of the current one.
        const QString tipMov = texto(CmbTipMov), empresa = texto(CmbEmpresa), tipo = texto(CmbTipo),
                      tipDoc = texto(CmbTipDoc), documento = TxtNroDoc->text(), vinculo = LblIdCnt->text(),
                      categoria = LblIDAplicaVin->text();
        abrirNuevo();
        for (auto [combo, recordado] : {std::pair{CmbTipMov.data(), tipMov}, std::pair{CmbTipo.data(), tipo},
                                        std::pair{CmbTipDoc.data(), tipDoc}}) {
            if (recordado.isEmpty())
                primeraEntrada(combo);
            else
                ponerTexto(combo, recordado);
        }
        ponerTexto(CmbEmpresa, empresa);
        TxtNroDoc->setText(documento);
        LblIdCnt->setText(vinculo);
        LblIDAplicaVin->setText(categoria);
        completarNuevo();
    });
}

void FrmAdmAdmForm::Cambiar()
{
    comando([&] {
        comenzarEdicion(QStringLiteral("Modificando Ingresos/Gastos de  ") + texto(CmbEmpresa), ModoCambiar);
        CmdPagar->setEnabled(false);
        if (texto(CmbFOPA).left(3).toUpper() == QLatin1String("CHE"))
            abrirCheque(true);
        enfocar(CmbTipo);
        RecargarListas();
        movimientos().Edit();
        // Nothing settled yet: the due date is the settlement date proposed.
        const std::optional<qint64> pagado = importe(TxtImpoCanc);
        if (pagado && *pagado == 0)
            CmbFecCanc->setValue(CmbFecVto->Value());
    });
}

void FrmAdmAdmForm::Cancelar()
{
    comando([&] {
        comenzarEdicion(QStringLiteral("Cancelando Ingresos/Gastos en ") + texto(CmbEmpresa), ModoCambiar);
        bloquearIdentidad(true);
        enfocar(CmbFOPA);
        RecargarListas();
        movimientos().Edit();
        if (texto(CmbFOPA).isEmpty())
            ponerTexto(CmbFOPA, QStringLiteral("EFECTIVO"));
        // Settling proposes the whole amount, paid on the due date.
        if (const std::optional<qint64> aPagar = importe(TxtImpoaPagar)) {
            TxtImpoCanc->setText(TextoImporte(*aPagar));
        } else {
            // An amount the movement cannot take (another program stored it
            // above the largest, or beyond what money holds) is corrected
            // here first: its box stays open, and the whole of it as
            // corrected is what is proposed as settled.
            if (ImporteExcesivo(TxtImpoaPagar->text()))
                TxtImpoCanc->setText(TxtImpoaPagar->text());
            m_cancelacionPropuesta = TxtImpoCanc->text();
            platform::setLocked(TxtImpoaPagar, false);
            enfocar(TxtImpoaPagar);
            TxtImpoaPagar->selectAll();
        }
        mostrarSaldo();
        mostrarFechaCancelacion(true);
        CmbFecCanc->setValue(CmbFecVto->Value());
    });
}

void FrmAdmAdmForm::bloquearIdentidad(bool bloquear)
{
    for (QWidget* c : std::initializer_list<QWidget*>{CmbTipMov, CmbEmpresa, CmbTipo, CmbTipDoc, TxtNroDoc,
                                                      TxtImpoaPagar})
        platform::setLocked(c, bloquear);
    CmbFecDoc->setEnabled(!bloquear);
}

// ---- delete, view, search ---------------------------------------------------------

void FrmAdmAdmForm::Eliminar()
{
    comando([&] {
        editMode().set(ModoEliminar);
        const QString empresa = texto(CmbEmpresa);
        MostrarEstado(QStringLiteral("Eliminando Ingresos/Gastos para ") + empresa);
        CmbBusca->setEnabled(false);
        GL_Respuesta = ConfirmarEliminacion(QStringLiteral(" Ingresos/Gastos para ") + empresa);
        if (GL_Respuesta == 6)
            movimientos().Delete();
        DTAdmin->Refresh();
        Form_Activate();
    });
}

void FrmAdmAdmForm::Ver()
{
    try {
        editMode().set(ModoVer);
        MostrarEstado(QStringLiteral("Vista Global de los Ingresos/Gastos de ") + LblAplica->text());
        CmbBusca->setEnabled(false);
        VerGlobalAdministracion(*DTAdmin, QStringLiteral("DAdmin"), 0, 0);
        enfocar(DBGrid0);
        pulsarBotonGrupo(8);
        mostrarPosicion();
    } catch (const platform::ClassicError& e) {
        MostrarErrorBase(qint16(e.number()), kTextoError);
    }
}

void FrmAdmAdmForm::Buscar()
{
    try {
        editMode().set(ModoBuscar);
        MostrarEstado(QStringLiteral("Buscando Ingresos/Gastos en ") + LblAplica->text());
        BuscarAdministracion(*DTAdmin);
        enfocar(DBGrid0);
        mostrarPosicion();
    } catch (const platform::ClassicError& e) {
        MostrarErrorBase(qint16(e.number()), kTextoError);
    }
}
