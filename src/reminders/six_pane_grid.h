#pragma once
// What the three grid windows share: six panes in three rows of two, each
// a caption over a read-only data-bound grid of one day (or month), a
// header band with the module's name, the category and three buttons
// (the coming-days list, a step back, a step forward), "Volver" and a logo.
//
// The window opens over the main window, as large as it leaves room for,
// its panes sharing the extra room once, at load. The Left and Right arrows
// in any grid step all six panes; Enter or a double-click hands the pane's
// day back to the opener when LK_DblClick is set. The window works on the
// opener (LK_Form) by the names of its controls, each of which the opener
// may lack, and closes as soon as another window of the program becomes
// active.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/form.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "reminders/reminder_list.h"
#include "shared/edit_mode.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QtGlobal>

class QLabel;
class QPushButton;

namespace platform {
class DataControl;
class DatePicker;
class DBGrid;
class PictureBox;
}

// One pane: its caption, its grid and the design widths of the grid's
// columns.
struct PanelGrilla {
    Lugar titulo;
    Lugar grilla;
    QVector<int> anchos;
};

// How one grid window is drawn.
struct DisenoGrilla {
    QString caption;
    int ancho = 0, alto = 0;  // the inside of the window at design
    int margenAncho = 210;    // how much narrower than the main window it opens
    QString modulo;           // "PLANIFICADOR"
    Lugar lugarModulo, aplica, salir, logo;
    PanelGrilla paneles[6];
    // Captions and fields of the grids' columns, the one that takes the
    // extra width, and the number format of each ("" none).
    QVector<platform::DBGridColumn> columnas;
    int columnaAncha = 1;
    const char* nombreAnt = "CmdDiaAnt";
    const char* nombreSig = "CmdDiaSig";
    QString tipAnt, tipSig;
};

class SixPaneGridForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(QObject* LK_Form READ formLlamador WRITE setFormLlamador)
    Q_PROPERTY(QVariant LK_DB READ propiedadDB WRITE fijarPropiedadDB)
    Q_PROPERTY(QString LK_DataBase MEMBER LK_DataBase)
    Q_PROPERTY(bool LK_DblClick MEMBER LK_DblClick)

public:
    QPointer<QObject> LK_Form; // the opener, reached by name
    // The main database: opened by LK_DataBase at load while unset.
    db::Database LK_DB;
    QString LK_DataBase;
    bool LK_DblClick = false; // choosing a pane hands its day back and closes
    qint32 WS_VarX = 0;       // twips the window grew at load
    qint32 WS_VarY = 0;

    // ---- controls
    QPointer<QWidget> Picture1;
    QPointer<QLabel> LblModulo;
    QPointer<QLabel> LblAplica;
    QPointer<QPushButton> CmdVer;
    QPointer<QPushButton> CmdAnt; // CmdDiaAnt or CmdMesAnt
    QPointer<QPushButton> CmdSig; // CmdDiaSig or CmdMesSig
    QPointer<QLabel> LblFecha[6]; // LblFecha, LblFecha1 .. LblFecha5
    QPointer<platform::DBGrid> DBGrid[6];
    QPointer<platform::DataControl> Datos[6];
    QPointer<QPushButton> CmdSalir;
    QPointer<platform::PictureBox> ImgLogo;
    QPointer<platform::PictureBox> Image1, Image2, Image3;

    // ---- events (public for the tests, as the user triggers them)
    void CmdVer_Click();
    void CmdSalir_Click();
    void DBGrid_DblClick(int pane);
    void DBGrid_KeyDown(int pane, int keyCode);
    virtual void pasoAnterior() = 0; // VerunDiaAnt, VerunMesAnt
    virtual void pasoSiguiente() = 0;

protected:
    SixPaneGridForm(const QString& nombre, const DisenoGrilla& diseno);

    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int& cancel) override;

    // ---- what each window adds
    virtual void crearPropios(QWidget* w) = 0;
    // Name of pane k's data control.
    virtual QString nombreDatos(int pane) const = 0;
    virtual QString tabla() const = 0;
    virtual db::Recordset& compartida() = 0;
    virtual void fijarInicio() = 0;   // LK_Fecha or LK_Mes into the hidden box
    virtual QString tipVer() const = 0;
    virtual void verInicio() = 0;     // VerunDiaHoy, VerunMesHoy
    virtual void alFallarCarga() = 0; // the hidden box back to today
    virtual void alActivar() = 0;     // the opener's list from the first day on
    virtual void devolver(int pane) = 0;
    virtual void abrirLista() = 0;    // the coming days' list
    // The window's own controls that follow the extra room.
    virtual void acomodarPropios(double x, double y) { Q_UNUSED(x); Q_UNUSED(y); }

    // A pane's caption, marked when it is the current day or month.
    void titular(int pane, const QString& texto, bool actual);

    // ---- the opener, by name; each returns null (or does nothing) when the
    // opener is gone, not loaded, or lacks the member
    QObject* miembro(const char* nombre) const;
    void presionarBoton(int boton) const;
    platform::DataControl* datosLlamador(const char* nombre) const;
    void habilitarLlamador(const char* nombre) const;
    void copiarTitulo(const char* destino, int pane) const;

    const DisenoGrilla& diseno() const { return m_diseno; }

    // The list window opened by CmdVer gets this window's database.
    void mostrarLista(platform::Form& lista);

private:
    QObject* formLlamador() const { return LK_Form; }
    void setFormLlamador(QObject* f) { LK_Form = f; }
    QVariant propiedadDB() const { return QVariant::fromValue(LK_DB); }
    void fijarPropiedadDB(const QVariant& valor) { LK_DB = valor.value<db::Database>(); }

    void crearPanel(QWidget* w, int pane);
    void AcomodarGrillas();

    DisenoGrilla m_diseno;
    EditMode m_modo; // loading, then browsing at each activation
    int m_anchoDiseno = 0;
    int m_altoDiseno = 0;
};

// The two six-day windows: the first day in the hidden date picker
// CmbFecha, each pane a day after it, stepped one day at a time.
class SixDayGridForm : public SixPaneGridForm {
    Q_OBJECT
    Q_PROPERTY(QDate LK_Fecha MEMBER LK_Fecha)

public:
    QDate LK_Fecha; // the first of the six days
    QPointer<platform::DatePicker> CmbFecha;

    // The first day shown.
    QDate primerDia() const;

    Q_INVOKABLE void VerunDiaHoy();
    Q_INVOKABLE void VerunDiaAnt();
    Q_INVOKABLE void VerunDiaSig();
    void pasoAnterior() override { VerunDiaAnt(); }
    void pasoSiguiente() override { VerunDiaSig(); }

protected:
    SixDayGridForm(const QString& nombre, const DisenoGrilla& diseno, const Lugar& lugarFecha);

    void crearPropios(QWidget* w) override;
    void fijarInicio() override;
    void verInicio() override { VerunDiaHoy(); }
    void alFallarCarga() override;

    // The query of one day's pane.
    virtual QString consultaDia(const QDate& dia) const = 0;
    // After a pane is filled, and after all six.
    virtual void panelLleno(int pane, const QDate& dia, bool hoy) { Q_UNUSED(pane); Q_UNUSED(dia); Q_UNUSED(hoy); }
    virtual void panelesLlenos() {}

private:
    void LlenarGrillas();
    Lugar m_lugarFecha;
};
