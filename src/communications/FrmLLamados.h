#pragma once
// The call log of the current contact category (TLLamados): incoming and
// outgoing calls with their reason, result, who answered and to whom the
// call was passed on. The window lists the calls newest first, adds,
// changes, deletes and searches them, dials a call's number, turns a call
// into a planner activity or a sticky note, and goes to the linked contact.
// Its "Operacion" menu takes over the main window's menu bar while the
// window is active, and pops up over the grid.
//
// Files: FrmLLamados.cpp (load, activation, showing a row, states, unload),
// FrmLLamados_controles.cpp (controls and menu), FrmLLamados_comandos.cpp
// (save, delete, search, sort, dial and the operations of the menu).
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"

#include <QPointer>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace db {
class Recordset;
}
namespace platform {
class DataControl;
class DBGrid;
class MenuBar;
class ProgressBar;
}

class FrmLLamadosForm : public platform::Form {
    Q_OBJECT
public:
    FrmLLamadosForm();
    ~FrmLLamadosForm() override;

    // The list, newest call first.
    static QString consultaPorDefecto();

public slots:
    void Vincular();
    void DesVincular();
    void IrAContactos();
    void IrAActividades();
    void Recordatorio();

public:
    void Nuevo();
    void Editar();
    void CmdGrabar_Click();
    void CmdBorrar_Click();
    void CmdRestarurar_Click();
    void CmdMarcar_Click();
    void CmdSalir_Click();
    void DBGrid0_KeyDown(int keyCode);
    void DBGrid0_HeadClick(int col);
    void LblIdCnt_Click();

    platform::DataControl* datos() const;
    platform::MenuBar* menu() const;
    bool editando() const { return editando_; }

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void crearCampos(QWidget* w);
    void crearBotones(QWidget* w);
    void crearGrilla(QWidget* w);
    void crearMenu(QWidget* w);
    void MenuLLamado_Click(int index);
    void Activar();
    void MostrarLlamado();
    void EstadoConsulta();
    void EstadoEdicion();
    void fijarOrigen(const QString& consulta);
    db::Recordset& llamados();

    QPointer<platform::DataControl> DtLLamados;
    QPointer<platform::DBGrid> DBGrid0;
    QPointer<QGroupBox> FrameDatos;
    QPointer<QComboBox> CmbTipo;
    QPointer<QLineEdit> TxtNombre;
    QPointer<QLineEdit> TxtNumero;
    QPointer<QPlainTextEdit> TxtMotivo;
    QPointer<QPlainTextEdit> TxtAccion;
    QPointer<QLineEdit> TxtAtendio;
    QPointer<QLineEdit> TxtDerivado;
    QPointer<QLabel> LblIdCnt;
    QPointer<QLabel> LblModulo;
    QPointer<QLabel> LblAplica;
    QPointer<QLabel> LblInforeg;
    QPointer<platform::ProgressBar> PBInfoReg;
    QPointer<QPushButton> CmdGrabar;
    QPointer<QPushButton> CmdMarcar;
    QPointer<QPushButton> CmdBorrar;
    QPointer<QPushButton> CmdRestarurar;
    QPointer<QPushButton> CmdSalir;
    QPointer<platform::MenuBar> menus_;
    bool editando_ = false;
};

TALVEN_DEFAULT_FORM(FrmLLamados, FrmLLamadosForm)
