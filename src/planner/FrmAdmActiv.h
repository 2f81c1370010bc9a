#pragma once
// The planner: the module form over DActividad of the main database. One
// class in several files: FrmAdmActiv.cpp (members, load, activation,
// layout, unload), FrmAdmActiv_controles.cpp (the controls, one function per
// panel), FrmAdmActiv_comandos.cpp (the record commands), FrmAdmActiv_editor.cpp
// (how the editor's fields react), FrmAdmActiv_grabar.cpp (OK, the range
// insert and Cancel), FrmAdmActiv_vistas.cpp (the lists and the record
// display), FrmAdmActiv_tipos.cpp (the type box and the detail frames),
// FrmAdmActiv_buscar.cpp (the search box and the linked activities) and
// FrmAdmActiv_menus.cpp (the bars and the menu commands).
//
// Openers set the LK_ members as properties by name and then show the form;
// the members keep their values across unload, so a member an opener does
// not set still holds what the previous opener left.
#include "frame/module_form.h"
#include "platform/db/database.h"
#include "platform/forms/default_instance.h"
#include "shared/globales.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QCheckBox;
class QEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
class CoolBar;
class DataControl;
class DatePicker;
class DBGrid;
class FlexGrid;
class ImageList;
class MonthView;
class PictureBox;
class ProgressBar;
class StatusBar;
class Toolbar;
}

// The planner's own readings of the edit mode besides adding (1) and
// changing (2): copying is 3, deleting 4 and saving 9.
inline constexpr ModoEdicion ModoCopiando = ModoEdicion(3);
inline constexpr ModoEdicion ModoEliminando = ModoEdicion(4);
inline constexpr ModoEdicion ModoGrabando = ModoInactivo;

class FrmAdmActivForm : public ModuleForm {
    Q_OBJECT
    Q_PROPERTY(QObject* LK_Form MEMBER LK_Form)
    Q_PROPERTY(QVariant LK_DB READ propiedadDB WRITE fijarPropiedadDB)
    Q_PROPERTY(QString LK_DataBase MEMBER LK_DataBase)
    Q_PROPERTY(QDate LK_Fecha MEMBER LK_Fecha)
    Q_PROPERTY(QString LK_Vinculo MEMBER LK_Vinculo)
    Q_PROPERTY(QString LK_IdAplica MEMBER LK_IdAplica)
    Q_PROPERTY(QString LK_Contacto MEMBER LK_Contacto)
    Q_PROPERTY(QString LK_Actividad MEMBER LK_Actividad)
    Q_PROPERTY(QString LK_Apellido MEMBER LK_Apellido)
    Q_PROPERTY(QString LK_Telefono MEMBER LK_Telefono)
    Q_PROPERTY(QString LK_Celular MEMBER LK_Celular)
    Q_PROPERTY(QString LK_eMail MEMBER LK_eMail)
    Q_PROPERTY(QString LK_Origen MEMBER LK_Origen)

public:
    FrmAdmActivForm();

    // ---- public members set by the openers
    QPointer<QObject> LK_Form;
    db::Database LK_DB;
    QString LK_DataBase;
    QDate LK_Fecha;
    QString LK_Vinculo;
    QString LK_IdAplica;
    QString LK_Contacto;
    QString LK_Actividad;
    QString LK_Apellido;
    QString LK_Telefono;
    QString LK_Celular;
    QString LK_eMail;
    QString LK_Origen;

    // ---- public methods, in the order of the form's interface
    void TamañoForm() override;
    Q_INVOKABLE void TamanoForm() { TamañoForm(); }
    Q_INVOKABLE void Agregar();
    Q_INVOKABLE void Cambiar();
    Q_INVOKABLE void Eliminar();
    Q_INVOKABLE void EliminarTodo();
    Q_INVOKABLE void Ver();
    Q_INVOKABLE void Copiar();
    Q_INVOKABLE void Buscar();
    Q_INVOKABLE void ImgTAct_Click();
    Q_INVOKABLE void Restaurar();
    Q_INVOKABLE void CopiarContacto();
    Q_INVOKABLE void Vincular();
    Q_INVOKABLE void DesVincular();
    Q_INVOKABLE void IrAContactos();
    Q_INVOKABLE void Recordatorio();
    Q_INVOKABLE void NrosUtiles();
    Q_INVOKABLE void AvisosHoy();
    Q_INVOKABLE void PasarExcel();
    Q_INVOKABLE void CopiarBases();
    Q_INVOKABLE void InternetPersonal();
    Q_INVOKABLE void VerDesdeunDia();
    Q_INVOKABLE void VerDesdeunDia2();
    Q_INVOKABLE void VerunDia();
    Q_INVOKABLE void VerunDia2();
    Q_INVOKABLE void VerunDiaX();
    Q_INVOKABLE void VerunDiaAnt();
    Q_INVOKABLE void VerunDiaSig();
    Q_INVOKABLE void LblFechaHoy_Click();
    Q_INVOKABLE void VerResumenDia();
    Q_INVOKABLE void Habilitar_ComandosGrilla();
    Q_INVOKABLE void Inhibir_ComandosGrilla();
    Q_INVOKABLE void VerGrafico();
    // Another window (the alarm) stored a change of an activity: the list
    // shows what is stored. Never while an edit or a change typed into
    // the list is open here: those are the person's, and their save
    // merges what was stored meanwhile.
    Q_INVOKABLE void ReleerActividades();

    // The planner's own activation, also run directly after a save, a
    // cancel or a modal dialog: a first half that ignores every error, a
    // second that ends in the first-activity offer on an error.
    void Activar();

    // ---- editor events (public: the buttons' handlers, also for tests)
    void CmdOK_Click();
    void CmdCancel_Click();
    void CmdUnDo_Click();

    // Today as the form's date texts show it, and a day as LblFechaHoy
    // writes it ("dddd, d mmm yyyy").
    static QString TextoFecha(const QDate& fecha);
    static QString TextoFechaLarga(const QDate& fecha);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override
    {
        if (!ReanudarEdicion())
            Activar();
    }
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    int RegistrosTabla() override;
    void CerrarDatos() override;
    // The members an opening asks for, and their values when it asks nothing.
    SolicitudModulo SolicitudVacia() const override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QVariant propiedadDB() const { return QVariant::fromValue(LK_DB); }
    void fijarPropiedadDB(const QVariant& valor) { LK_DB = valor.value<db::Database>(); }

    // ---- controls, one function per panel
    void crearBarras(QWidget* w);
    void crearEncabezado(QWidget* w);
    void crearEditor(QWidget* w);
    void crearPrioridad(QWidget* w);
    void crearContacto(QWidget* w);
    void crearDia(QWidget* w);
    void crearBotonesGrilla(QWidget* w);
    void crearListas(QWidget* w);
    void crearPie(QWidget* w);
    void enlazarCampos();
    void conectarEditor();
    void conectarDia();
    void conectarBotones();
    void conectarListas();
    void vigilarCalendario();

    // ---- activation and data
    void AbrirTablas();
    void activarPrimeraMitad();
    void activarSegundaMitad();
    void OfrecerPrimeraActividad();

    // ---- what an opening asks of the planner
    enum class Pedido {
        Ninguno,
        Llamada,        // one activity of the call, in the editor
        PlanDeContacto, // the contact's activities listed; each new one linked to it
        Vinculadas,     // the contact's linked activities listed
    };
    // The request of the opening being activated, once; Ninguno at every
    // later activation.
    Pedido tomarPedido();
    void atenderPedido(Pedido pedido);
    // A call asks for one activity: once its editor has what the call
    // gave (or the call's activity was not begun), nothing of it is left
    // for the activities that follow in the same opening.
    void olvidarLlamada();

    // ---- record commands
    bool entrarEditor(int modo, const QString& estado);
    void entrarEditorAgregar();
    void entrarEditorCambiar();
    void entrarEditorCopiar();
    void fallarComando(int numero, const QString& texto);

    // ---- saving
    void GrabarRango();
    // True, once told, when the editor's range is longer than is stored
    // at once.
    bool rangoDemasiadoLargo();
    // One row: an addition, or a change merged over what another window
    // (the alarm) stored meanwhile, field by field.
    void escribirUnDia();
    QDate diaDelCambio();
    void escribirCategoria(const QString& vinculo, const QString& categoriaVinculo);
    // The activity in the editor as the person knows it: the start of its
    // description, its day and its hour.
    QString nombreDeActividad() const;

    // ---- editor reactions
    void CmbFecha_GotFocus();
    void CmbFecha_Change();
    void CmbFecha_LostFocus();
    void CmbFechaD_Change();
    // Desde and Hasta set together: the calendar and the day count follow
    // the new range once, never a range of one new end and one old.
    void fijarRango(const QDate& desde, const QDate& hasta);
    void Calendar1_SelChange();
    void Calendar1_MouseUp();
    void CmbHora_LostFocus();
    void Opt_Click(int indice);
    void TxtPrior_Change();
    void refrescarVistaTrasMarca();
    void TxtActiv_GotFocus();
    void TxtActiv_LostFocus();
    void Telefono_GotFocus(QLineEdit* caja);
    void Telefono_LostFocus();
    void Telefono_DblClick(QLineEdit* caja);
    void TxteMail_DblClick();
    void LblIdCnt_Click();
    void Calendar1_DateClick(const QDate& fecha);
    void DBGrid0_KeyDown(int tecla, int shift);

    // ---- activity types and detail frames (FrmAdmActiv_tipos.cpp)
    void crearMarcosTipo(QWidget* w);
    void conectarMarcosTipo();
    void CmbTipoAct_GotFocus();
    void CmbTipoAct_LostFocus();
    void CmbEmpresa_GotFocus(int indice);
    void aprenderValor(QComboBox* combo, db::Recordset& rs, const QString& campo);
    void CmbCanal_Change();
    void CmdMasDatos_Click(int indice);
    bool enfocarMarcoTipo();

    // ---- bars, pointers and the lookup tables (FrmAdmActiv_menus.cpp)
    void TBarTablas_ButtonClick(int boton);
    void editarTabla(const QString& titulo, const QString& tabla, const QStringList& columnas, db::Recordset& rs);
    void LblAplica_Click();
    void fijarPunteros();

    // ---- search (FrmAdmActiv_buscar.cpp)
    void conectarBusqueda();
    void CmbBusca_GotFocus();
    bool CmbBusca_KeyDown(int tecla, int shift);
    // False when the engine refused the search (told already).
    bool BuscarTexto();
    void VerVinculadas();
    // The activities linked to one contact: its category and its
    // identifier, both (a category numbers its contacts from ID00001).
    void listarVinculadas(const QString& categoria, const QString& contacto);
    bool listarConsulta(const std::function<bool()>& poner);

    // ---- lists and record display
public:
    struct VistaLista;

private:
    void listar(const VistaLista& v);
    // The list read again when another window stored a change and nothing
    // of the person's is open here; the agenda grid drawn again at once
    // when `dibujar`, else at its next showing.
    void releerSiHaceFalta(bool dibujar);
    void pasarDia(int dias);
    void DtActividad_Reposition();
    void MostrarEstadoActividad();
    void InhibirSinActividades();

    // ---- agenda grid (FrmAdmActiv_grafico.cpp) and its commands and cell
    // events (FrmAdmActiv_grilla.cpp)
    void LlenarGrafico();
    void ComprimirGrilla();
    void ExpandirGrilla();
    void ajustarFilasVacias(int alto);
    void MostrarEstadoCelda(const QDate& dia, const QTime& hora, bool hecho);
    QString consultaPeriodo() const;
    void fijarAyudaComprimir();
    void RefrescarGrafico();
    void CmdSpan_Click(int vista);
    void CmdComprimir_Click();
    void CmdRefresh_Click();
    void CmdAnterior_Click();
    void CmdSiguiente_Click();
    void pasarPeriodo(int paso);
    void FlxGrd0_RowColChange();
    void FlxGrd0_KeyDown(int tecla, int shift);
    void FlxGrd0_DblClick();
    void FlxGrd0_MouseDown(int boton, int shift, int x, int y);
    void VerActividadesCelda(int x, int y);
    void VerActividadesCalendario(int x, int y);
    void ubicarMensaje(int x, int y);
    void mostrarMensaje(const QString& texto);
    QDate diaDeColumna(int col) const;
    void conectarGrilla();
    void menuContextual();
    void ImgLogo_Click();
    void mostrarLista();
    void listarDia(const QDate& fecha, bool desde);
    void pulsarVista(int boton);
    void habilitarBarrasRegistro();
    QDate fechaRecordada() const;
    void mostrarFechaHoy(const QDate& fecha);
    void mostrarDiaSinActividades(const QDate& fecha);
    // The list as an edit begins, and the same list brought back when the
    // edit is given up (the form activated again on it).
    void recordarLista();
    void volverALista();
    void tomarCopiasDeshacer();
    bool hayRegistros();
    // Whether DActividad itself holds no activity (true when it cannot be
    // read), whatever the list shows.
    bool sinActividades();
    void MostrarEstado(const QString& texto) override;
    void habilitarItemEdicion(int item, bool on);
    void fijarBotonDefecto(bool ok);

public:
    // ---- controls (typed members; each one's objectName is its classic name)
    QPointer<platform::Toolbar> TBar, TBarCons, TBarMod, TBarAcc, TBarTablas;
    QPointer<platform::CoolBar> CoolBar1, CoolBar2;
    QPointer<QWidget> PicToolBar, Picture1, Picture3, FrameBase;
    QPointer<QComboBox> CmbBusca, CmbTipoAct, CmbHora;
    QPointer<QLabel> LblModulo, LblAplica, LblTipoActiv, LblIdCnt, LblIDAplicaVin, LblApelli, LblFechaHoy;
    QPointer<QLabel> LblSem, LblAño, LblMes, LblInforeg, Label39;
    QPointer<platform::DataControl> DtActividad, DtActividadX;
    QPointer<platform::DBGrid> DBGrid0, DBGrid1;
    QPointer<platform::FlexGrid> FlxGrd0;
    QPointer<QGroupBox> Frame1, FramePrior;
    QPointer<platform::DatePicker> CmbFecha, CmbFechaD, CmbFechaH;
    QPointer<platform::PictureBox> ImgEstado, ImgTAct, ImgVerDia, ImgLogo, Image1;
    QPointer<platform::PictureBox> Image2, Image3, Image4, Image2b, Image3b, Image4b;
    QPointer<QPlainTextEdit> TxtActiv, TxtActividad;
    QPointer<QRadioButton> Opt[3];
    QPointer<QLineEdit> TxtPrior, TxtTelefono, TxtCelular, TxteMail, TxtCntDias, TxtFecAlta, TxtFecMod;
    QPointer<QCheckBox> ChkNoAvisar;
    QPointer<platform::MonthView> Calendar1;
    QPointer<QPushButton> CmdUnDo, CmdOK, CmdCancel, CmdSalir, CmdDiaAnt, CmdDiaSig;
    QPointer<QPushButton> Cmd1Dia, Cmd1Sem, Cmd1Mes, Cmd1MesC, CmdComprimir, CmdRefresh, CmdAnterior, CmdSiguiente;
    QPointer<QPushButton> CmdPri, CmdAnt, CmdSig, CmdUlti;
    QPointer<platform::ProgressBar> PBInfoReg;
    QPointer<platform::StatusBar> StBar;
    QPointer<platform::ImageList> ImgListTablas;

    // The seven detail frames and their fields (control arrays share their
    // elements between frames, so an index is not always the frame's).
    QPointer<QGroupBox> FrameTAct[7];
    QPointer<QPushButton> CmdMasDatos[7];
    QPointer<QComboBox> CmbEmpresa[4];
    QPointer<QLineEdit> TxtConvoca[3];
    QPointer<QLineEdit> TxtTema[6];
    QPointer<QLineEdit> TxtDurac[6];
    QPointer<QLineEdit> TxtParticipan, TxtPrograma, TxtNCanal, TxtLugar;
    QPointer<QComboBox> CmbGenero, CmbCanal, CmbEvento, CmbProyecto, CmbCurso, CmbDocente;

private:
    // ---- form state
    int m_anchoPrevio = 0, m_altoPrevio = 0; // size of the last layout, twips
    int m_difAncho = 0, m_difAlto = 0;       // deltas of the last re-layout
    bool PrimeraLista = false;               // the first list has been shown
    int PeriodoConsultado = 0;               // agenda span last queried (0: none)
    bool WS_Comprimido = false;              // the agenda grid is compressed
    QDate m_domingoDibujado;                 // the Sunday of the week drawn (week span)
    bool m_releer = false;                   // another window stored a change: read the list again
    bool m_releerTrasCaja = false;           // ... once the box open now has closed
    // Undo memory: what the four boxes held when the row was shown or when
    // each box last got the focus on that row.
    QString m_deshacerActiv, m_deshacerTelefono, m_deshacerCelular, m_deshacerEmail;
    bool m_enEliminarTodo = false;
    // What the list showed as the edit began: the remembered day, the
    // current row, the day buttons, the view button pressed, the date
    // label, and the day picker's and the calendar's day (an empty list's
    // own day).
    struct ListaPrevia {
        QString diaRecordado;
        int fila = -1;
        bool diaAnt = false, diaSig = false;
        int vista = 0;
        QString fechaHoy;
        QDate dia, calendario;
    };
    ListaPrevia m_listaPrevia;
    bool m_fijandoRango = false;
    // The text an add was begun with: the types chosen during the add keep
    // it in the description even when the add used up LK_Actividad (an
    // activity started from the call log). Emptied when the edit ends.
    QString m_textoAlAgregar;
};

TALVEN_DEFAULT_FORM(FrmAdmActiv, FrmAdmActivForm)
