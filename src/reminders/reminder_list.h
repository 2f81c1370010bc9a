#pragma once
// What the nine list windows of activities, anniversaries and due dates
// share: a title band with the category, a date line, one read-only grid
// FlxGrd0 that grows with its first rows, a close button and a logo; their
// own handle of the main database, opened by name at load and closed at
// unload; and the way they fill.
//
// Each family comes in three kinds: today's list and one day's list fill
// once, at load, and go on past a row that fails; the coming-days list
// fills at every activation, and an empty list or any failure there shows
// its message and closes the window. A right click on the grid turns the
// current row into a sticky note.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/form.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtGlobal>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DataControl;
class FlexGrid;
class PictureBox;
}

enum class VistaLista { Hoy, Siguientes, Dia };

// A place in twips: left, top, width, height.
struct Lugar {
    int izq = 0, arriba = 0, ancho = 0, alto = 0;
};

// How one window of a family is drawn.
struct DisenoLista {
    QString caption;
    int ancho = 0, alto = 0; // the window
    Lugar banda, aplica, fecha, grilla, salir, logo;
    QString salirTexto;     // "&Continuar" or "Cerrar"; the tooltip drops the "&"
    QString fechaDiseno;    // the date line's text before the dates
    int limite = 4500;      // the grid grows while it is lower than this
    int altoFila = 620;     // each record row, and each growth step
    int arribaHoy = 800;    // today's list: its top, twips
    bool quedaTrasNota = false; // stays open after a right-click note
};

class ReminderListForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(QVariant LK_DB READ propiedadDB WRITE fijarPropiedadDB)
    Q_PROPERTY(QString LK_DataBase MEMBER LK_DataBase)
    Q_PROPERTY(QDate LK_Fecha MEMBER LK_Fecha)
    Q_PROPERTY(QObject* LK_MDIForm READ mdiForm WRITE setMdiForm)
    Q_PROPERTY(int LK_Top MEMBER LK_Top)

public:
    // The window's own handle of the main database: an opener's value is
    // dropped at load and the database opened again by LK_DataBase.
    db::Database LK_DB;
    QString LK_DataBase;
    QDate LK_Fecha;              // the day listed (one day's and today's lists)
    QPointer<QObject> LK_MDIForm; // the main window, for one day's list
    qint32 LK_Top = 0;           // one day's list: its top, twips

    VistaLista vista() const { return m_vista; }
    // The grid's height in twips: its design height and what it grew by.
    int altoGrilla() const { return m_diseno.grilla.alto + m_crecido; }

    // ---- controls
    QPointer<QWidget> Picture1;
    QPointer<QLabel> LblAplica;
    QPointer<QLineEdit> LblFechaHoy;
    QPointer<platform::FlexGrid> FlxGrd0;
    QPointer<QPushButton> CmdSalir;
    QPointer<platform::PictureBox> ImgLogo;

    // ---- events (public for the tests, as the user triggers them)
    void CmdSalir_Click();
    void FlxGrd0_MouseUp(int button);

protected:
    ReminderListForm(const QString& nombre, VistaLista vista, const DisenoLista& diseno);

    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

    // ---- what each family adds
    // Its hidden pictures, its data control and whatever else it shows.
    virtual void crearPropios(QWidget* w) = 0;
    virtual platform::DataControl* datos() const = 0;
    virtual QString tabla() const = 0;
    virtual db::Recordset& compartida() = 0; // the program-wide recordset of tabla()
    virtual QString consulta() const = 0;
    virtual QString fechas() const = 0; // the dates after the date line's text
    virtual void ArmarColumnas() = 0;
    virtual void AgregarFila() = 0;     // from the current record, into row GL_Indice
    // The note of a right click on that row; a null text makes none.
    virtual QString textoNota(int fila) const = 0;
    virtual QString mensajeVacio() const = 0;
    virtual QString tituloVacio() const = 0;
    // Before the first row and after the last: totals and current cell.
    virtual void antesDeFilas() {}
    virtual void despuesDeFilas() {}
    // The controls below the grid, moved down as it grows.
    virtual QList<QWidget*> bajoLaGrilla() const;

    // Step of AgregarFila: while the grid is lower than the limit, the grid
    // and the window grow by one row's height and the controls below move.
    void crecer();
    // After a row is filled: the row as tall as its texts need (the grid
    // and the window keep their growth by rows; the grid scrolls sooner).
    void ajustarRenglon();
    // Adds a row at the bottom (one empty row stays below the last record)
    // and gives row fila the record height.
    void agregarRenglon(int fila);
    db::Recordset& registros() const;

    const DisenoLista& diseno() const { return m_diseno; }

private:
    QVariant propiedadDB() const { return QVariant::fromValue(LK_DB); }
    void fijarPropiedadDB(const QVariant& valor) { LK_DB = valor.value<db::Database>(); }
    QObject* mdiForm() const { return LK_MDIForm; }
    void setMdiForm(QObject* f) { LK_MDIForm = f; }

    void ubicar();
    int arribaEnCascada(int arriba) const;
    void abrirDatos();
    // Today's and one day's lists: each step that fails is skipped.
    void LlenarGrilla();
    // The coming days' list: false when it has nothing to show or failed.
    bool llenarSiguientes();
    // Adds a row per record; tolerant goes on past a row that fails.
    void recorrer(bool tolerante);

    VistaLista m_vista;
    DisenoLista m_diseno;
    int m_crecido = 0;     // twips the grid and the window grew since load
    int m_ultimaFila = -1; // the row added last
    int m_altoVentana = 0; // the window's height before it grew
    QList<QPair<QPointer<QWidget>, int>> m_debajo; // controls below and their tops, pixels
};
