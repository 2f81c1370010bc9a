#pragma once
// The catalogue of materials: books, videos, records and whatever else the
// user keeps, one row of DMaterial (main database) each, shown through the
// data control DtMaterial in the record frame and the grid. Type, author,
// editor and genre are offered from four lookup tables that learn every
// value typed into them.
//
// The class is split by concern:
//   FrmAdmMat.cpp            load, activation, display of the current row,
//                            unload (the module-form contract)
//   FrmAdmMat_controles.cpp  the controls, one function per region
//   FrmAdmMat_registro.cpp   add, change, copy, save, cancel, delete and the
//                            learned lookups
//   FrmAdmMat_busqueda.cpp   searches, views, printing, the record grid,
//                            the lookup-table editors, focus rules
//   FrmAdmMat_servicios.cpp  picture, contact link, commands of the menus
//   FrmAdmMat_barras.cpp     layout on resize, toolbars, navigation,
//                            pop-up menus, pointers
#include "frame/module_form.h"
#include "platform/forms/default_instance.h"
#include "platform/forms/twips_layout.h"

#include <QPointer>
#include <QString>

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
class PictureBox;
class ProgressBar;
class StatusBar;
class Toolbar;
}

class FrmAdmMatForm : public ModuleForm {
    Q_OBJECT
    Q_PROPERTY(QObject* LK_MDIForm READ mdiForm WRITE setMdiForm)
    Q_PROPERTY(QString LK_Vinculo MEMBER LK_Vinculo)
    Q_PROPERTY(QString LK_IdAplica MEMBER LK_IdAplica)

public:
    FrmAdmMatForm();
    ~FrmAdmMatForm() override;

    // Set by whoever opens the form: the main window, and for a contact's
    // linked materials that contact's category and identifier (the filter
    // is applied once, at the next activation).
    QString LK_Vinculo;
    QString LK_IdAplica;
    QObject* mdiForm() const { return LK_MDIForm; }
    void setMdiForm(QObject* mdi) { LK_MDIForm = mdi; }

    void TamañoForm() override;

    // The activation as the form runs it again after its own commands.
    void Activar();

    platform::DataControl* dataControl() const;

public slots:
    // Commands of the main window's menus, called by name.
    void Agregar();
    void Cambiar();
    void Copiar();
    void Eliminar();
    void Ver();
    void Buscar();
    void Imprimir();
    void VerSeleccion(const QString& LK_Codigo);
    void CopiarContacto();
    void Vincular();
    void DesVincular();
    void IrAContactos();
    void Recordatorio();
    void NrosUtiles();
    void AvisosHoy();
    void PasarExcel();
    void CopiarBases();
    void InternetPersonal();
    void VerResumenDia();

public:
    // What the user's clicks and keys run.
    void CmdOK_Click();
    void CmdCancel_Click();
    void CmdSalir_Click();
    void CmdPri_Click();
    void CmdAnt_Click();
    void CmdSig_Click();
    void CmdUlti_Click();
    void TBar_ButtonClick(int indice);
    void TBarMod_ButtonClick(int indice);
    void TBarTablas_ButtonClick(int indice);
    void CmbBusca_KeyDown(int keyCode, int shift);
    void CmdBuscarStr_Click();
    void CmdExt_Click();
    void DBGrid0_HeadClick(int colIndex);
    void DBGrid0_KeyDown(int keyCode, int shift);
    void CmdSelImg_Click();
    void CmdElimImg_Click();
    void ImgMat_DblClick();
    void ImgMat_MouseUp(int button);
    void LblIdCnt_Click();
    void LblAplica_Click();
    void ImgLogo_Click();
    // A right button released over the form's background or the record
    // frame, or over the grid.
    void Form_MouseUp(int button);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override
    {
        if (!ReanudarEdicion())
            Activar();
    }
    // The search box's keys come before the form's default button.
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
    // ---- controls, by region (FrmAdmMat_controles.cpp)
    void crearBandas(QWidget* w);
    void crearColumnaIzquierda(QWidget* w);
    void crearFicha(QWidget* w);
    void crearFilasFicha();
    void crearPrestamo();
    void crearContenido(QWidget* w);
    void crearBarraInferior(QWidget* w);
    void enlazarCampos();
    void conectarEventos();
    void conectarFoco();
    QLabel* etiqueta(QWidget* padre, const QString& texto, int left, int top, int width = 0);

    // ---- display (FrmAdmMat.cpp)
    void DtMaterial_Reposition();
    void mostrarVinculo(bool vinculado);
    void mostrarPosicion();
    void ponerBotonBuscar(bool siguiente);

    // ---- records (FrmAdmMat_registro.cpp)
    void entrarEdicion(const QString& estado);
    void botonesEdicion();
    void PreguntarPrimerRegistroMaterial();
    bool ValidarDatos();
    bool cantidadValida();
    void LlenarCombos();
    void AprenderValor(QComboBox* caja);
    void iniciarRegistroNuevo();

    // ---- searches and views (FrmAdmMat_busqueda.cpp)
    void IniciarFiltro();
    // False when the engine refused the search (told already).
    bool FiltrarMateriales();
    void FiltrarVinculados();
    void RestaurarRegistros();
    void SeleccionarImpresion();
    void EditarTiposMaterial();
    void EditarAutores();
    void EditarEditores();
    void EditarGeneros();
    void editarTabla(const QString& titulo, const QString& tabla);
    // Puts a query under the data control; a query the engine refuses
    // leaves an empty list, never the one shown before.
    void mostrarLista(const QString& consulta);
    void CmbBusca_GotFocus();
    void TxtCodMat_GotFocus();
    void TxtCuerpo_GotFocus();
    void TxtCuerpo_LostFocus();
    void TxtNotas_LostFocus();
    void habilitarEliminar(bool on);
    void hacerDefectoOK(bool on);

    // ---- picture and link (FrmAdmMat_servicios.cpp)
    void TxtImgPath_Change();
    void AbrirContactos();
    void ImgMat_MouseMove();
    void LblIdCnt_MouseMove();

    // ---- layout and bars (FrmAdmMat_barras.cpp)
    void TBarCons_ButtonClickEstado();
    void PopupEdicion();
    void punteroMano(QWidget* control);

    void fijarEstado(const QString& texto) { MostrarEstado(texto); }
    platform::Form* ventanaPrincipal() const;
    // Item of the main window's Edicion menu (a menu action), or null.
    QObject* menuEdicion(int indice) const;

    QPointer<QObject> LK_MDIForm;
    platform::TwipsLayout lay_;
    int baseAncho_ = 0; // client size (twips) the controls were last laid out for
    int baseAlto_ = 0;
    bool ajustando_ = false;

    // Top band and title band
    QPointer<platform::CoolBar> CoolBar1;
    QPointer<platform::Toolbar> TBar;
    QPointer<QComboBox> CmbBusca;
    QPointer<platform::Toolbar> TBarCons;
    QPointer<QWidget> Picture1;
    QPointer<QLabel> LblModulo;
    QPointer<QLabel> LblAplica;
    QPointer<QPushButton> CmdOK;
    QPointer<QPushButton> CmdCancel;
    QPointer<QPushButton> CmdSalir;
    // Left column
    QPointer<QWidget> PicToolBar;
    QPointer<QLabel> LblIdCnt;
    QPointer<platform::Toolbar> TBarMod;
    QPointer<QWidget> Picture3;
    QPointer<QLabel> Label14;
    QPointer<platform::Toolbar> TBarTablas;
    // Picture
    QPointer<platform::PictureBox> ImgMat;
    QPointer<QPushButton> CmdSelImg;
    QPointer<QPushButton> CmdElimImg;
    QPointer<QLineEdit> TxtImgPath;
    // Record frame
    QPointer<QGroupBox> Frame1;
    QPointer<platform::PictureBox> Image6;
    QPointer<QLabel> LblTitulo;
    QPointer<QLabel> LblAutor;
    QPointer<QLabel> LblEditor;
    QPointer<QLabel> LblGenero;
    QPointer<QLabel> LblDurac;
    QPointer<QLabel> LblCantidad;
    QPointer<QComboBox> CmbTipMat;
    QPointer<QLineEdit> TxtCodMat;
    QPointer<QLineEdit> TxtTitulo;
    QPointer<QCheckBox> ChkSelImp;
    QPointer<QLineEdit> TxtISBN;
    QPointer<QComboBox> CmbAutor;
    QPointer<QComboBox> CmbEditor;
    QPointer<QComboBox> CmbGenero;
    QPointer<platform::DatePicker> CmbFecEdi;
    QPointer<QLineEdit> TxtDurac;
    QPointer<QLineEdit> TxtCantDisp;
    QPointer<QComboBox> CmbPresta;
    QPointer<QPushButton> CmdPrestado;
    QPointer<platform::DatePicker> CmbFPresta;
    QPointer<QCheckBox> ChkPresta;
    QPointer<platform::DatePicker> CmbFDevol;
    // Contents, grid, notes
    QPointer<QLabel> Label9;
    QPointer<QPushButton> CmdBuscarStr;
    QPointer<QPushButton> CmdExt;
    QPointer<QTextEdit> TxtCuerpo;
    QPointer<platform::DBGrid> DBGrid0;
    QPointer<QLabel> Label10;
    // Behind the grid; it shows while the grid is hidden for an export.
    QPointer<QLabel> Label39;
    QPointer<QTextEdit> TxtNotas;
    // Bottom bar
    QPointer<QFrame> FrameBase;
    QPointer<QPushButton> CmdPri;
    QPointer<QPushButton> CmdAnt;
    QPointer<QPushButton> CmdSig;
    QPointer<QPushButton> CmdUlti;
    QPointer<QLabel> LblInforeg;
    QPointer<platform::ProgressBar> PBInfoReg;
    QPointer<platform::PictureBox> ImgLogo;
    QPointer<platform::CoolBar> CoolBar2;
    QPointer<platform::Toolbar> TBarAcc;
    QPointer<platform::StatusBar> StBar;
    // Hidden data holders
    QPointer<platform::DataControl> DtMaterial;
    QPointer<QLineEdit> TxtFecAlta;
    QPointer<QLineEdit> TxtFecMod;
    QPointer<QLabel> LblIDAplicaVin;
};

TALVEN_DEFAULT_FORM(FrmAdmMat, FrmAdmMatForm)
