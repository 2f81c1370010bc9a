#pragma once
// The household administration: income and expense movements of DAdmin
// with their due dates, amounts and settlement marks.
//
// The form keeps the movement's fields itself rather than binding them to
// its data control: the amounts are shown as money text ("12,50$") that the
// engine would not take back, and nothing may be written behind the user's
// back while browsing. The display of the current row loads the boxes
// (FrmAdmAdm_mostrar.cpp); the save writes every field of an open row
// (FrmAdmAdm_movimiento.cpp).
//
// Files: FrmAdmAdm.cpp lifecycle, activation and layout;
// FrmAdmAdm_controles.cpp the controls; FrmAdmAdm_movimiento.cpp field
// rules, save and cancel; FrmAdmAdm_mostrar.cpp the current movement, the
// grid and the day windows; FrmAdmAdm_comandos.cpp the record commands;
// FrmAdmAdm_busqueda.cpp the quick search and the record sources;
// FrmAdmAdm_enlaces.cpp the contact link, the sticky note, the shared tools,
// the openers of the three summaries and the lookup-table editors.
#include "frame/module_form.h"
#include "platform/forms/default_instance.h"
#include "shared/globales.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QtGlobal>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace db {
class Recordset;
}

namespace platform {
class CoolBar;
class Form;
class DataControl;
class DatePicker;
class DBGrid;
class ImageList;
class PictureBox;
class ProgressBar;
class StatusBar;
class Toolbar;
}

class FrmAdmAdmForm : public ModuleForm {
    Q_OBJECT
    Q_PROPERTY(QString LK_Vinculo MEMBER LK_Vinculo)
    Q_PROPERTY(QString LK_IdAplica MEMBER LK_IdAplica)
    Q_PROPERTY(QString LK_Contacto MEMBER LK_Contacto)
    Q_PROPERTY(QString LK_Empresa MEMBER LK_Empresa)
    Q_PROPERTY(QDate LK_FecDesde MEMBER LK_FecDesde)
    Q_PROPERTY(QDate LK_FecHasta MEMBER LK_FecHasta)
    Q_PROPERTY(qint16 LK_OptFDef MEMBER LK_OptFDef)
    Q_PROPERTY(qint16 LK_OptEDef MEMBER LK_OptEDef)

public:
    FrmAdmAdmForm();

    // What an opening asks for (ModuleForm::Solicitar).
    QString LK_Vinculo;  // show only the movements linked to this contact
    QString LK_IdAplica; // that contact's category
    QString LK_Contacto; // a contact's identifier: with LK_IdAplica, a new movement's link; searched
    QString LK_Empresa;  // a company: searched when no contact is, proposed as company
    // The period, date basis and status the summaries are opened with. A
    // value no opener gave takes its default when the form loads.
    QDate LK_FecDesde;
    QDate LK_FecHasta;
    qint16 LK_OptFDef = -1;
    qint16 LK_OptEDef = -1;

    // Commands called by name from the main window and the toolbars.
    Q_INVOKABLE void Crear();
    Q_INVOKABLE void Agregar();
    Q_INVOKABLE void Cambiar();
    Q_INVOKABLE void Cancelar();
    Q_INVOKABLE void Eliminar();
    Q_INVOKABLE void Ver();
    Q_INVOKABLE void Buscar();
    Q_INVOKABLE void VerResumenDia();

    // Links, notes and tools (FrmAdmAdm_enlaces.cpp).
    Q_INVOKABLE void Vincular();
    Q_INVOKABLE void DesVincular();
    Q_INVOKABLE void IrAContactos();
    Q_INVOKABLE void Recordatorio();
    Q_INVOKABLE void NrosUtiles();
    Q_INVOKABLE void AvisosHoy();
    Q_INVOKABLE void PasarExcel();
    Q_INVOKABLE void CopiarBases();
    Q_INVOKABLE void InternetPersonal();
    Q_INVOKABLE void LblAplica_Click();
    // The summaries, opened on a company with this form's report parameters.
    Q_INVOKABLE void VerSeleccion(const QString& LK_Codigo);
    Q_INVOKABLE void VerIngresosEgresos(const QString& LK_Codigo);
    Q_INVOKABLE void AcumuladoMensual(const QString& LK_Codigo);
    // The lookup tables behind TBarTablas.
    Q_INVOKABLE void EditarTablaEmpresas();
    Q_INVOKABLE void EditarTablaFOPA();
    Q_INVOKABLE void EditarTablaTiposDoc();
    Q_INVOKABLE void EditarTablaBancos();

    // Other forms return this one to browsing through its activation.
    Q_INVOKABLE void Form_Activate() override;
    void TamañoForm() override;

    // Handlers, public so that code driving the form reads like the user.
    void CmdOK_Click();
    void CmdCancel_Click();
    void CmdSalir_Click();
    void CmdPagar_Click() { Cancelar(); }
    void CmdPri_Click();
    void CmdAnt_Click();
    void CmdSig_Click();
    void CmdUlti_Click();
    void TBar_ButtonClick(int boton);
    void TBarMod_ButtonClick(int boton);
    void TBarTablas_ButtonClick(int boton);
    void TxtImpoaPagar_LostFocus();
    void TxtImpoCanc_LostFocus();
    void CmbEmpresa_LostFocus();
    void CmbFOPA_LostFocus(Qt::FocusReason como);
    void CmbBanco_LostFocus();
    void CmbTipMov_LostFocus();
    void CmbFecVto_Change();
    void TxtNotas_GotFocus();
    void TxtNotas_LostFocus();
    void CmbBusca_GotFocus();
    void CmbBusca_KeyDown(int keyCode, int shift);
    void DBGrid0_HeadClick(int columna);
    void DBGrid0_KeyDown(int keyCode, int shift);
    void DBGrid0_DblClick();
    void LblIdCnt_Click();
    void ImgLogo_Click();
    // The display of the movement that became current.
    void DTAdmin_Reposition();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void AbrirDatos() override;
    int RegistrosTabla() override;
    void MostrarRegistros() override;
    void CerrarDatos() override;
    // The members an opening asks for, and their values when it asks nothing.
    SolicitudModulo SolicitudVacia() const override;

private:
    // ---- controls (FrmAdmAdm_controles.cpp), one function a region
    void crearBarraSuperior(QWidget* w);
    void crearColumnaIzquierda(QWidget* w);
    void crearPanelMovimiento(QWidget* w);
    void crearCamposMovimiento();
    void crearGrilla(QWidget* w);
    void crearBarraInferior(QWidget* w);
    void crearOcultos(QWidget* w);
    void conectarEventos();
    void conectarCampos();
    void armarBarras();

    // ---- layout (FrmAdmAdm.cpp)
    void ubicar(QWidget* control, double dx, double dy, double dxMitad);

    // ---- field rules, save, cancel (FrmAdmAdm_movimiento.cpp)
    void RecargarListas();
    void ValidarMovimiento();
    void MarcarMovimiento();
    void grabarCampos(db::Recordset& rs);
    void abrirCheque(bool abrir);
    void mostrarFechaCancelacion(bool mostrar);
    std::optional<qint64> importe(QLineEdit* caja) const;
    qint64 importeLeido(QLineEdit* caja) const;
    // Names the box, its caption given, when its text is no amount.
    bool importeValido(QLineEdit* caja, const QString& campo);
    void mostrarSaldo();

    // ---- the current movement (FrmAdmAdm_mostrar.cpp)
    void cargarCampos(db::Recordset& rs);
    void mostrarVinculo();
    void mostrarFechaHoy();
    void colorearSaldo();
    void menuContextual();
    void mostrarPosicion();

    // ---- commands (FrmAdmAdm_comandos.cpp)
    void comenzarEdicion(const QString& estado, ModoEdicion modo);
    void abrirNuevo();
    void completarNuevo();
    void bloquearIdentidad(bool bloquear);
    // Runs a record command; an error is reported and the form browses again.
    void comando(const std::function<void()>& pasos);

    // ---- quick search (FrmAdmAdm_busqueda.cpp)
    void FiltrarPorSeleccion();
    // False when the engine refused the search (told already).
    bool BuscarEnMovimientos();
    void FiltrarVinculados();
    void RestaurarMovimientos();
    QString condicionBusqueda(const QString& texto) const;
    void cambiarOrigen(const QString& origen);
    void pulsarBotonGrupo(int boton);

    // ---- links, summaries, lookup tables (FrmAdmAdm_enlaces.cpp)
    void AbrirContactos();
    void editarTabla(const QString& titulo, const QString& tabla, const QStringList& columnas, db::Recordset& rs);

    // ---- helpers
    db::Recordset movimientos() const;
    // The row's own pending addition or change given up, if it has one.
    void abandonarFila();
    QString texto(QComboBox* combo) const;
    void ponerTexto(QComboBox* combo, const QString& texto);
    void habilitarEdicion(int item, bool on);
    void enfocar(QWidget* control);

    // ---- controls
    QPointer<platform::CoolBar> CoolBar1, CoolBar2;
    QPointer<platform::Toolbar> TBar, TBarCons, TBarMod, TBarAcc, TBarTablas;
    QPointer<platform::ImageList> ImgListTablas;
    QPointer<QComboBox> CmbBusca;
    QPointer<platform::PictureBox> Picture1, PicToolBar, Picture3, Image5, ImgIcono, ImgLogo, Image1;
    QPointer<QLabel> LblModulo, LblAplica, LblIdCnt, LblIDAplicaVin, Label14, Label39, LblInforeg;
    QPointer<QPushButton> CmdOK, CmdCancel, CmdSalir, CmdPagar, CmdPri, CmdAnt, CmdSig, CmdUlti;
    QPointer<QFrame> Frame1, FrameBase;
    // editing fields
    QPointer<QLabel> Label8, Label9, Label13, Label10, Label11, Label1, Label4, Label5, Label2, Label6;
    QPointer<QLabel> Label15, Label16, LblFecCanc, Label3, Label7;
    QPointer<QLabel> LblOperacion, LblMarca, LblFechaHoy;
    QPointer<QComboBox> CmbTipMov, CmbEmpresa, CmbTipo, CmbTipDoc, CmbFOPA, CmbBanco;
    QPointer<QLineEdit> TxtNroDoc, TxtImpoaPagar, TxtImpoCanc, TxtCheque, TxtSaldo;
    QPointer<platform::DatePicker> CmbFecDoc, CmbFecVto, CmbFecCanc;
    QPointer<QPlainTextEdit> TxtNotas;
    QPointer<QLineEdit> TxtFecAlta, TxtHorAlta, TxtFecMod, TxtHorMod;
    QPointer<QCheckBox> ChkNoAvisar;
    // movements
    QPointer<platform::DataControl> DTAdmin;
    QPointer<platform::DBGrid> DBGrid0;
    QPointer<platform::ProgressBar> PBInfoReg;
    QPointer<platform::StatusBar> StBar;

    // The creation stamp of a new movement, taken when it is started.
    QDate m_fecAlta;
    QTime m_horAlta;
    // Settling a movement whose amount it could not take: what the settled
    // amount box was given, which follows the amount as it is corrected
    // until the user changes it.
    std::optional<QString> m_cancelacionPropuesta;
    // Width and height (twips) the controls were last laid out for.
    int m_anchoPrevio = 0;
    int m_altoPrevio = 0;
};

TALVEN_DEFAULT_FORM(FrmAdmAdm, FrmAdmAdmForm)
