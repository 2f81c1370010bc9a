#pragma once
// The contacts module: the contacts of the current category (DContactos of
// the category's database) in a grid and on a card, with today's activities
// and due items of the main database beside them.
//
// The class is split by concern:
//   FrmAdmCnt.cpp            load, layout, activation, unload (the
//                            module-form contract)
//   FrmAdmCnt_controles.cpp  the bands, the grids and the side panels
//   FrmAdmCnt_ficha.cpp      the card of the current contact and its index
//   FrmAdmCnt_marcos.cpp     the identification frame and the edit frames
//   FrmAdmCnt_comandos.cpp   the record commands, toolbars and navigation
//   FrmAdmCnt_grabar.cpp     saving, cancelling and the contact numbering
//   FrmAdmCnt_vista.cpp      what follows a move to another contact, the
//                            view switches, the A-Z index, today's summary
//   FrmAdmCnt_enlaces.cpp    the category dialog and the link picker
//   FrmAdmCnt_herramientas.cpp  the linked contact, sticky notes, tools,
//                            other modules for the contact or the day
//   FrmAdmCnt_busqueda.cpp   quick search, column sort, grid keys, the
//                            linked-records box, learned places
//   FrmAdmCnt_acciones.cpp   clickable fields and icons, photo, notes
//   FrmAdmCnt_fijos.cpp      the map, news and maker's links, the logo and
//                            the decorative pictures
//
// Openers set the LK_ members as properties by name and show the form; the
// members keep their values across unload.
#include "frame/module_form.h"
#include "platform/forms/default_instance.h"

#include <QHash>
#include <QPointer>
#include <QDate>
#include <QRect>
#include <QString>
#include <QVector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

namespace platform {
class CoolBar;
class DataControl;
class DatePicker;
class DBGrid;
class MonthView;
class PictureBox;
class ProgressBar;
class StatusBar;
class TabStrip;
class Toolbar;
}

class FrmAdmCntForm : public ModuleForm {
    Q_OBJECT
    Q_PROPERTY(QObject* LK_MDIForm READ mdiForm WRITE setMdiForm)
    Q_PROPERTY(QString LK_IdIni MEMBER LK_IdIni)
    Q_PROPERTY(QString LK_Contacto MEMBER LK_Contacto)
    Q_PROPERTY(bool LK_CategoriaEscrita MEMBER LK_CategoriaEscrita)
    Q_PROPERTY(qint32 WS_VarX MEMBER WS_VarX)
    Q_PROPERTY(qint32 WS_VarY MEMBER WS_VarY)

public:
    FrmAdmCntForm();

    // The category shown at the next load; written back at unload.
    QString LK_IdIni;
    // A contact identifier to move to at the next activation (used once).
    QString LK_Contacto;
    // Width and height change applied by the last layout, in twips.
    qint32 WS_VarX = 0;
    qint32 WS_VarY = 0;

    QObject* mdiForm() const { return LK_MDIForm; }
    void setMdiForm(QObject* mdi) { LK_MDIForm = mdi; }

    void TamañoForm() override;

    // The activation, as the form's own commands run it to return to
    // browsing.
    void Activar();

    platform::DataControl* dataControl() const;

public slots:
    // Commands of the main window's menus, called by name.
    void Agregar();
    void Cambiar();
    void Eliminar();
    void EliminarTodo();
    void Ver();
    void Buscar();
    void Imprimir();
    void PasarExcel();
    void VerResumenDia();
    // The category dialog and the link picker (FrmAdmCnt_enlaces.cpp).
    void CopiarContacto();
    void Vincular();
    // Toward the linked contact, the tools and the other modules
    // (FrmAdmCnt_herramientas.cpp).
    void IrAContactos();
    void DesVincular();
    void Recordatorio();
    void NrosUtiles();
    void AvisosHoy();
    void CopiarBases();
    void InternetPersonal();
    void CorreoPersonal();
    // The quick search and the linked-records box (FrmAdmCnt_busqueda.cpp).
    void IniciarBusquedaRapida();
    void LblIdent_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override
    {
        if (!ReanudarEdicion())
            Activar();
    }
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void AbrirDatos() override;
    int RegistrosTabla() override;
    void MostrarRegistros() override;
    QObject* ImagenRegistro() override;
    void CerrarDatos() override;
    // The members an opening asks for, and their values when it asks nothing.
    SolicitudModulo SolicitudVacia() const override;

private:
    bool cargar();
    // After the category dialog or the link picker (FrmAdmCnt_enlaces.cpp).
    void VolverDeDialogo();
    // ---- controls (FrmAdmCnt_controles.cpp, _ficha.cpp, _marcos.cpp)
    void crearTitulo(QWidget* w);
    void crearBarras(QWidget* w);
    void crearColumnaModulos(QWidget* w);
    void crearGrillaContactos(QWidget* w);
    void crearPanelAuxiliar(QWidget* w);
    void crearPanelDelDia(QWidget* w);
    void crearBase(QWidget* w);
    void crearFicha(QWidget* w);
    struct BloqueFicha;
    void crearFichaDatos(QWidget* ficha);
    void crearBloqueFicha(QWidget* ficha, const BloqueFicha& bloque);
    void crearIndice(QWidget* ficha);
    void crearVinculaciones(QWidget* ficha);
    void crearIdentificacion(QWidget* w);
    void crearMarcosDatos(QWidget* w);
    void crearMarcoDomicilio(QGroupBox* marco, int i, int top);
    void crearMarcoContacto(QGroupBox* marco, int i, int top);
    void crearMarcoParticular(QGroupBox* marco);
    void crearMarcoLaboral(QGroupBox* marco);
    void enlazarCampos();
    void conectarEventos();

    // What the form's growth does to a control: it grows with the width
    // or height, or moves right or down by as much.
    enum Ancla : int { Fija = 0, CreceX = 1, CreceY = 2, MueveX = 4, MueveY = 8 };
    // Geometry in twips inside the control's parent.
    void ubicar(QWidget* control, int left, int top, int width, int height, int ancla = 0);
    void aplicarDisposicion();
    void MostrarPanelDelDia(bool desdeActividades);
    void ajustarColumnasDelDia();
    QLabel* rotulo(QWidget* padre, const QString& texto, int left, int top, int width);
    QLabel* campo(QWidget* padre, const char* nombre, int left, int top, int width);
    QLineEdit* caja(QWidget* padre, const QString& nombre, const QString& tooltip, int left, int top, int width);
    QPushButton* boton(QWidget* padre, const QString& nombre, const char* icono, const QString& tooltip);

    // ---- records (FrmAdmCnt_comandos.cpp)
    void TBar_ButtonClick(int indice);
    void TBarMod_ButtonClick(int indice);
    void SeleccionMailImpresion();
    void RestaurarContactos();
    void EntrarEdicion(bool cambiando);
    void AbandonarEdicionFallida(int numero, const QString& texto);
    QString categoria() const;
    QString apellidoNombre() const;

    // ---- saving (FrmAdmCnt_grabar.cpp)
    void CmdOK_Click();
    void CmdCancel_Click();
    bool GenerarIdContacto();
    bool TomarNumeroLibre(qint32 desde);
    void CargarCombosLugares();
    void GrabarCumpleaños();
    // The reason text of the contact's birthday row in the anniversaries,
    // by which her save finds it again.
    QString motivoCumple() const;
    void NormalizarNombres();
    bool FaltaApellidoNombre();
    bool DatosRepetidos();
    void AplicarReglaMailing();
    // The birth date picker's value as the save compares it ("" for none).
    QString textoCumple() const;

    // ---- toward other modules (FrmAdmCnt_herramientas.cpp)
    void Recordatorio_Act();
    void Recordatorio_Adm();
    void VerAniversariosDelCumple();
    void AbrirPlanificadorHoy();
    void AbrirAdministracionHoy();
    void Calendar1_DateClick(const QDate& dia);
    QDate fechaCumple();

    // ---- search, sort, links box, entry rules (FrmAdmCnt_busqueda.cpp)
    void conectarBusqueda();
    void CmbBusca_GotFocus();
    void CmbBusca_KeyDown(int& keyCode, int shift);
    // False when the engine refused the search (told already).
    bool BuscarTextoContacto();
    void DBGrid0_HeadClick(int columna);
    void DBGrid0_KeyDown(int keyCode, int shift);
    void CmdVinculados_Click(const QString& boton);
    void AprenderLugar(QComboBox* combo, bool pais);
    void TxtNombre_LostFocus();

    // ---- field actions, photo, notes (FrmAdmCnt_acciones.cpp)
    void conectarAcciones();
    bool eventoDeAccion(QObject* watched, QEvent* event);
    void AccionCampo(QLabel* etiqueta, int accion);
    void Image4_Click(int icono);
    void MostrarAyudaAccion(QWidget* control);
    void CmdSelImg_Click();
    void CmdElimImg_Click();
    void ImgCnt_DblClick();
    void ImgCnt_MouseUp();
    void TxtNotas_GotFocus(QTextEdit* notas);
    void TxtNotas_LostFocus();
    void TxtNotas_Change(QTextEdit* notas);
    void CmdUnDo_Click();

    // ---- fixed links and decorations (FrmAdmCnt_fijos.cpp)
    void crearEnlacesFijos(QWidget* w);
    void crearAdornos();
    bool eventoDeEnlaceFijo(QObject* watched, QEvent* event);
    void AbrirSitio(const QString& url);
    void EnviarCorreoA(const QString& asunto, const QString& destinatario);
    void LblZUVSys_Click();
    void ImgLogo_Click();

    // ---- display (FrmAdmCnt_vista.cpp)
    void DtAgenda_Reposition();
    void MostrarVinculo();
    void MostrarIconos();
    void MostrarLetraIndice();
    void MostrarCumple();
    void MostrarVistaFicha(bool ficha);
    void CmdMostrar_Click();
    void CmdNoMostrar_Click();
    void CmdMostrarFoto_Click();
    void CmdOcultarFoto_Click();
    void CmdSwap_Click();
    void TabStrpDatos_Click();
    void TxtImgPath_Change();
    void MarcarLetraIndice(int i);
    void ResaltarLetraIndice(int i);
    void LblIndice_Click(int i);
    void MostrarMenuEdicion();
    void mostrarPosicion();

    platform::Form* ventanaPrincipal() const;
    QObject* menuEdicion(int indice) const;

    QPointer<QObject> LK_MDIForm;
    // The category was typed by the person just now (the start-up dialog),
    // which reports a name that does not open itself. Read at the next
    // load only.
    bool LK_CategoriaEscrita = false;
    // The main window's Edicion items found so far, for its window of now.
    mutable QPointer<QWidget> ventanaMenus_;
    mutable QHash<int, QPointer<QObject>> menusEdicion_;

    // The form's place for every control it lays out.
    struct Ubicacion {
        QPointer<QWidget> control;
        QRect twips;
        int ancla = 0;
    };
    QVector<Ubicacion> ubicaciones_;
    int anchoUltimo_ = 0; // form size at the last layout, twips
    int altoUltimo_ = 0;
    bool ajustando_ = false;

    // The A-Z index: selected and hovered letters (-1: none).
    int letraMarcada_ = -1;
    int letraResaltada_ = -1;
    // Moves made by the form itself, refreshed once at their end.
    bool refrescoSuspendido_ = false;
    QString rutaFoto_;
    // The notes as they were when a notes box last got the focus.
    QString textoDeshacer_;
    bool copiandoNotas_ = false;

    // Title band
    QPointer<QWidget> Picture1;
    QPointer<QLabel> LblModulo;
    QPointer<QLabel> LblAplica;
    QPointer<QPushButton> CmdOK;
    QPointer<QPushButton> CmdCancel;
    QPointer<QPushButton> CmdSalir;
    QPointer<QPushButton> CmdMostrar;
    QPointer<QPushButton> CmdNoMostrar;
    // Toolbar band
    QPointer<platform::CoolBar> CoolBar1;
    QPointer<platform::Toolbar> TBar;
    QPointer<platform::Toolbar> TBarCons;
    QPointer<QComboBox> CmbBusca;
    // Module column
    QPointer<QWidget> PicToolBar;
    QPointer<QLabel> LblIdentV;
    QPointer<platform::Toolbar> TBarMod;
    QPointer<platform::PictureBox> ImgIcono;
    // Contacts grid
    QPointer<platform::DataControl> DtAgenda;
    QPointer<platform::DBGrid> DBGrid0;
    QPointer<QLabel> Label39;
    // Side panel: calendar, photo and notes
    QPointer<QFrame> FrameInfoAux;
    QPointer<platform::MonthView> Calendar1;
    QPointer<platform::PictureBox> ImgCnt;
    QPointer<QTextEdit> TxtNotas0;
    QPointer<QLabel> LblAnotaciones;
    QPointer<QPushButton> CmdUnDo;
    QPointer<QPushButton> CmdMostrarFoto;
    QPointer<QPushButton> CmdOcultarFoto;
    QPointer<QPushButton> CmdSelImg;
    QPointer<QPushButton> CmdElimImg;
    QPointer<QLabel> LblUltActTitulo;
    QPointer<QLabel> LblUltAct;
    QPointer<QLineEdit> TxtImgPath;
    // Today's panel
    QPointer<QFrame> FrameGriAux;
    QPointer<QPushButton> CmdSwap;
    QPointer<platform::DataControl> DtActividad;
    QPointer<platform::DataControl> DtAdmin;
    QPointer<platform::DBGrid> DBGrid1;
    QPointer<platform::DBGrid> DBGrid2;
    // Navigation band
    QPointer<QFrame> FrameBase;
    QPointer<QPushButton> CmdPri;
    QPointer<QPushButton> CmdAnt;
    QPointer<QPushButton> CmdSig;
    QPointer<QPushButton> CmdUlti;
    QPointer<QLabel> LblInforeg;
    QPointer<platform::ProgressBar> PBInfoReg;
    QPointer<platform::Toolbar> TBarAcc;
    QPointer<platform::StatusBar> StBar;
    QPointer<platform::PictureBox> Image1;
    // Fixed links and decorations
    QPointer<platform::PictureBox> ImgCmpMap;
    QPointer<platform::PictureBox> ImgDiario;
    QPointer<platform::PictureBox> ImgLogo;
    QPointer<QLabel> LblZUVSys;
    QPointer<platform::PictureBox> Image5;
    QPointer<platform::PictureBox> Image6;
    QPointer<platform::PictureBox> Image7;
    // The card
    QPointer<QFrame> PicDatos;
    QPointer<QLabel> LblIdent;
    QPointer<QLabel> LblApellido;
    QPointer<QLabel> LblNombre;
    QPointer<QLabel> LblFecAlta;
    QPointer<QLabel> LblFecMod;
    QPointer<platform::PictureBox> ImgVerVinculos;
    QPointer<QCheckBox> Check1;
    QPointer<QCheckBox> Check2;
    QVector<QPointer<QLabel>> LblIndice;          // 0..25, "A".."Z"
    QVector<QPointer<platform::PictureBox>> Image4; // 0..13, the action icons
    QVector<QPointer<QLabel>> etiquetaIcono_;       // the label each icon stands by
    QPointer<QFrame> PicVinculaciones;
    // Identification frame
    QPointer<QGroupBox> Frame1;
    QPointer<QLineEdit> TxtIdent;
    QPointer<QLineEdit> TxtApellido;
    QPointer<QLineEdit> TxtNombre;
    QPointer<platform::DatePicker> CmbCumple;
    QPointer<QCheckBox> ChkMail;
    QPointer<QCheckBox> ChkSelImp;
    // Edit frames behind the tab strip
    QPointer<platform::TabStrip> TabStrpDatos;
    QVector<QPointer<QGroupBox>> FrameDatos;      // 0..2
    QPointer<QLineEdit> TxtEmpresa;
    QPointer<QLineEdit> TxtCelu;
    QPointer<QLineEdit> TxtEmail[2];
    QPointer<QLineEdit> TxtDpto[2];
    QPointer<QLineEdit> TxtCalle[2];
    QPointer<QLineEdit> TxtCodPos[2];
    QPointer<QLineEdit> TxtTelef[4];
    QPointer<QComboBox> CmbPartido[2];
    QPointer<QComboBox> CmbProv[2];
    QPointer<QComboBox> CmbPais[2];
    QPointer<QTextEdit> TxtNotas1;
};

TALVEN_DEFAULT_FORM(FrmAdmCnt, FrmAdmCntForm)
