#pragma once
// The anniversaries: the module form over DAniversario of the main
// database. Every row recurs each year on its month and day; the list shows
// a view of the table (all rows, from a month on, one month, one day, a
// search, the rows linked to one contact) and the record boxes above it
// show the current row with its age and weekday.
//
// One class in several files: FrmAdmAniv.cpp (members, load, activation,
// layout, unload, toolbars), FrmAdmAniv_controles.cpp (the controls, one
// function per panel), FrmAdmAniv_registro.cpp (showing the record, the
// editor's boxes, OK and Cancel), FrmAdmAniv_vistas.cpp (the views and the
// search) and FrmAdmAniv_comandos.cpp (the record commands).
//
// Each opening hands the form its request (ModuleForm::Solicitar): the day
// to start on and, for a contact's linked view, the contact; the form shows
// them at that opening's activation, whether it loads then or was open.
#include "frame/module_form.h"
#include "platform/db/database.h"
#include "platform/forms/default_instance.h"
#include "shared/globales.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QVariant>

class QAction;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QComboBox;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace platform {
class CoolBar;
class DataControl;
class DatePicker;
class DBGrid;
class MonthView;
class ProgressBar;
class StatusBar;
class Toolbar;
}

class FrmAdmAnivForm : public ModuleForm {
    Q_OBJECT
    Q_PROPERTY(QObject* LK_Form READ propiedadForm WRITE fijarPropiedadForm)
    Q_PROPERTY(QVariant LK_DB READ propiedadDB WRITE fijarPropiedadDB)
    Q_PROPERTY(QString LK_DataBase MEMBER LK_DataBase)
    Q_PROPERTY(QDate LK_Fecha MEMBER LK_Fecha)
    Q_PROPERTY(QString LK_Vinculo MEMBER LK_Vinculo)
    Q_PROPERTY(QString LK_IdAplica MEMBER LK_IdAplica)
    Q_PROPERTY(QString LK_CumpleMotivo MEMBER LK_CumpleMotivo)
    Q_PROPERTY(QString LK_CumpleIdAplica MEMBER LK_CumpleIdAplica)
    Q_PROPERTY(QString LK_CumpleVinculo MEMBER LK_CumpleVinculo)

public:
    FrmAdmAnivForm();

    // ---- public members set by the openers
    QPointer<QObject> LK_Form; // the opener; kept, not read
    db::Database LK_DB;        // opened by name while unset
    QString LK_DataBase;       // "DBTalven15"
    QDate LK_Fecha;            // where the picker, calendar and view start, at the opening that asks
    QString LK_Vinculo;        // show only the rows linked to this contact, once
    QString LK_IdAplica;       // that contact's category
    // The contact whose birth date LK_Fecha is, when the opening comes from
    // her: the reason text of her birthday row and her link. Of the rows of
    // that date, her own birthday's is the one made current.
    QString LK_CumpleMotivo;
    QString LK_CumpleIdAplica;
    QString LK_CumpleVinculo;

    // ---- layout
    void TamañoForm() override;
    Q_INVOKABLE void TamanoForm() { TamañoForm(); }

    // ---- record commands, called by name from the menus and the toolbars
    Q_INVOKABLE void Agregar();
    Q_INVOKABLE void Cambiar();
    Q_INVOKABLE void Copiar();
    Q_INVOKABLE void Eliminar();
    Q_INVOKABLE void EliminarTodo();
    Q_INVOKABLE void Ver();
    Q_INVOKABLE void Vincular();
    Q_INVOKABLE void DesVincular();
    Q_INVOKABLE void IrAContactos();
    Q_INVOKABLE void Recordatorio();
    Q_INVOKABLE void NrosUtiles();
    Q_INVOKABLE void AvisosHoy();
    Q_INVOKABLE void PasarExcel();
    Q_INVOKABLE void CopiarBases();
    Q_INVOKABLE void InternetPersonal();

    // ---- views and search
    Q_INVOKABLE void Buscar();
    Q_INVOKABLE void Restaurar();
    Q_INVOKABLE void VerDesdeunMes();
    Q_INVOKABLE void VerDesdeunMes2();
    Q_INVOKABLE void VerunMes();
    Q_INVOKABLE void VerunMes2();
    Q_INVOKABLE void VerunDia();
    Q_INVOKABLE void VerunMesAnt();
    Q_INVOKABLE void VerunMesSig();
    Q_INVOKABLE void VerunMesX();
    Q_INVOKABLE void VerResumenDia();

    // ---- the user's actions on the form's own controls (public for tests)
    void CmdOK_Click();
    void CmdCancel_Click();
    void CmdUnDo_Click();
    void CmdSalir_Click();
    void CmbFecha_Change();
    void Calendar1_DateClick(const QDate& fecha);
    void CmbBusca_KeyDown(int keyCode, int shift);
    void LblAplica_Click();
    void TBar_ButtonClick(int indice);
    void TBarMod_ButtonClick(int indice);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Resize() override;
    void AbrirDatos() override;
    int RegistrosTabla() override;
    void CerrarDatos() override;
    // The members an opening asks for, and their values when it asks nothing.
    SolicitudModulo SolicitudVacia() const override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QObject* propiedadForm() const { return LK_Form; }
    void fijarPropiedadForm(QObject* form) { LK_Form = form; }
    QVariant propiedadDB() const { return QVariant::fromValue(LK_DB); }
    void fijarPropiedadDB(const QVariant& valor) { LK_DB = valor.value<db::Database>(); }

    // ---- controls, one function per panel (FrmAdmAniv_controles.cpp)
    void crearBarras(QWidget* w);
    void crearTitulo(QWidget* w);
    void crearColumnaIzquierda(QWidget* w);
    void crearRegistro(QWidget* w);
    void crearCajas(QWidget* w);
    void crearEdadYCalendario(QWidget* w);
    void crearListas(QWidget* w);
    void crearPie(QWidget* w);
    void conectarRegistro();
    void enlazarCampos();
    void conectarBotones();
    void conectarBarras();
    void acomodarBarras();

    // ---- load and activation (FrmAdmAniv.cpp)
    void cargar();
    void cargarSinDatos();
    // The picker, the calendar and the view from that day's month on, as
    // an opening that asks for the day shows them.
    void empezarEn(const QDate& fecha);
    void abrirBase();
    void mostrarEstado(const QString& texto);
    QString categoria() const;
    void menuContextual();

    // ---- the record on screen (FrmAdmAniv_registro.cpp)
    void DtAniversario_Reposition();
    void mostrarVinculo();
    void mostrarFechaCalendario(const QDate& fecha);
    void TxtAniv_GotFocus();
    void TxtAniv_LostFocus();
    void Caja_GotFocus(QLineEdit* caja, QString* copia);
    void Caja_LostFocus();
    void Telefono_DblClick(QLineEdit* caja);
    void TxteMail_DblClick();
    void DBGrid0_AfterColUpdate(int columna);
    void DBGrid0_KeyDown(int keyCode, int shift);
    static QAction* itemEdicion(int indice);
    void habilitarEdicion(int item, bool on);
    void punteroSobre(QWidget* control);
    QDate fechaPicker() const;

    // ---- views (FrmAdmAniv_vistas.cpp)
    void vistaSimple(int boton, bool meses, const QString& fuente);
    void seguirVista();
    void pasarMes(int paso);
    void mostrarMesVacio(bool vacio, const QString& nombreMes);
    // False when the engine refused the search (told already).
    bool FiltrarPorTexto();
    void FiltrarVinculados();
    // The row of the very date an opening asked for (a contact's birthday
    // row), when the view holds one, becomes the current one.
    void irAlDiaPedido();
    void presionarVista(int boton);
    void fijarFuente(const QString& fuente);
    void refrescar();
    int filasVista();
    void mostrarPosicionVista();

    // ---- commands (FrmAdmAniv_comandos.cpp)
    void entrarEdicion(ModoEdicion modo, const QString& estado);
    void prepararNuevo(const QDate& fecha);
    void fallarComando(int numero);
    void eliminarUnoPorUno();
    void AbrirContactos();

    // ---- form-level values
    int m_anchoPrevio = 11700; // twips, the last laid-out size
    int m_altoPrevio = 7395;
    int m_edad = 0;
    bool m_ajustando = false;
    // The request whose day the load has shown (NumeroSolicitud).
    quint64 m_solicitudCargada = 0;
    QString m_copiaMotivo, m_copiaTelefono, m_copiaCelular, m_copiaEmail;

    // ---- controls
    QPointer<platform::CoolBar> CoolBar1;
    QPointer<platform::Toolbar> TBar;
    QPointer<QComboBox> CmbBusca;
    QPointer<platform::Toolbar> TBarCons;
    QPointer<QWidget> Picture1;
    QPointer<QLabel> LblModulo;
    QPointer<QLabel> LblAplica;
    QPointer<QPushButton> CmdMesAnt, CmdMesSig, CmdOK, CmdCancel, CmdSalir;
    QPointer<QWidget> PicToolBar;
    QPointer<QLabel> LblIdCnt;
    QPointer<platform::Toolbar> TBarMod;
    QPointer<QLabel> ImgIcono;
    QPointer<QGroupBox> Frame1;
    QPointer<platform::DatePicker> CmbFecha;
    QPointer<QLineEdit> TxtDia, TxtMes, TxtAño, TxtNomMes;
    QPointer<QLabel> LblFechaHoy;
    QPointer<QCheckBox> ChkNoAvisar;
    QPointer<QPlainTextEdit> TxtAniv;
    QPointer<QLineEdit> TxtTelefono, TxtCelular, TxteMail;
    QPointer<QPushButton> CmdUnDo;
    QPointer<QLabel> LblAños;
    QPointer<platform::MonthView> Calendar1;
    QPointer<QLabel> Label39;
    QPointer<platform::DBGrid> DBGrid0, DBGrid1;
    QPointer<platform::DataControl> DtAniversario, DtAniversarioX;
    QPointer<QLineEdit> TxtFecAlta, TxtFecMod;
    QPointer<QWidget> FrameBase;
    QPointer<QPushButton> CmdPri, CmdAnt, CmdSig, CmdUlti;
    QPointer<QLabel> LblInforeg;
    QPointer<platform::ProgressBar> PBInfoReg;
    QPointer<QLabel> ImgLogo;
    QPointer<platform::CoolBar> CoolBar2;
    QPointer<platform::Toolbar> TBarAcc;
    QPointer<platform::StatusBar> StBar;
    QPointer<QLabel> LblIDAplicaVin, LblApelli;
};

TALVEN_DEFAULT_FORM(FrmAdmAniv, FrmAdmAnivForm)
