#pragma once
// What the three administration summaries (the movement selection, the
// income and expense comparison, the monthly accumulation) have in common:
// the report parameters their opener sets, their place beside the main
// window, closing as soon as another window of the program becomes active,
// the moves to one another and to the administration form, the date basis
// and status options, the Excel export of a grid and the calculator, and
// the makings of their controls.
#include "platform/db/variant.h"
#include "platform/forms/form.h"
#include "shared/total_exacto.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <exception>
#include <initializer_list>
#include <vector>

namespace db {
class Recordset;
class Variant;
}

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
class DataControl;
class DatePicker;
class FlexGrid;
class ProgressBar;
}

// The three summaries, as their openers name them.
enum class Resumen { Seleccion, Comparativo, Acumulado };

// Opens a summary on a company (empty: every company) with a period, a
// date basis and a status code; a summary that is open opens afresh on
// them. An invalid date or a negative code takes the summary's default
// (the last year, by due date, every status). What the administration's
// commands, the summaries' own moves and drill-downs and the pending due
// dates' list hand a summary goes to that summary alone.
void AbrirResumen(Resumen resumen, const QString& empresa, const QDate& desde, const QDate& hasta, qint16 optFecha,
                  qint16 optEstado);

class AdminSummaryForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(QDate LK_FecDesde MEMBER LK_FecDesde)
    Q_PROPERTY(QDate LK_FecHasta MEMBER LK_FecHasta)
    Q_PROPERTY(qint16 LK_OptFDef MEMBER LK_OptFDef)
    Q_PROPERTY(qint16 LK_OptEDef MEMBER LK_OptEDef)

public:
    explicit AdminSummaryForm(const QString& name);

    // The report parameters: the period, the date basis (0 document date,
    // 1 due date) and the settlement-status code (0 to 5). A value no
    // opener gave takes its default at load: the last year, 1 and 0.
    QDate LK_FecDesde;
    QDate LK_FecHasta;
    qint16 LK_OptFDef = -1;
    qint16 LK_OptEDef = -1;

    // "&Aceptar" computes; the Excel button exports what was computed.
    virtual void CmdOK_Click() = 0;
    virtual void CmdExcel_Click() = 0;
    void OptSelFec_Click(int index);
    void OptSelEst_Click(int index);
    void CmdCalculadora_Click();
    void CmdSalir_Click();

    QPushButton* botonAceptar() const;
    QPushButton* botonSalir() const;

protected:
    // Another window of the program became active: the summary is done.
    void Form_Deactivate() override;

    // Beside the main window, and the parameters' defaults.
    void prepararCarga();
    // The main database into GL_DBPrincipal (opened only while unset), its
    // file remembered for the messages.
    void abrirBasePrincipal();
    // The main database and the movements with the lookup tables named
    // (each opened only while unset); the data control bound to the file.
    struct Tabla {
        db::Recordset* rs;
        const char* nombre;
    };
    void abrirDatos(platform::DataControl* dt, std::initializer_list<Tabla> tablas);
    // The movements whose date on the given field falls in the period (an
    // invalid bound leaves that side open), in due-date order, through the
    // data control, with their number and the fields their rows show.
    // Throws when they cannot be read: a summary of none of them would pass
    // for a summary of a period without movements. The range is read
    // through the date's index; each summary still judges every row by its
    // date as it always did.
    static db::Recordset movimientosDelPeriodo(platform::DataControl* dt, const char* campoFecha, const QDate& desde,
                                               const QDate& hasta, int& cantidad);
    // Whether a movement's field passes a filter box's text: an empty text
    // filters nothing; any other passes the values the database finds equal
    // to it, compared as it compares the field (letter case aside, accents
    // and ñ as its collation weighs them), so that a summary finds what a
    // query of the same field finds. A field without value passes no text.
    static bool pasaFiltro(const QString& filtro, const db::Variant& valor);

    // Before a computation: throws when the main file is gone or no longer
    // reads. A connection opened before the file was deleted still reads
    // it, and would total a file that is no more.
    void exigirBaseLegible() const;
    // A failure that ends the window's work, told and the window closed: a
    // main file that is gone or cannot be read is named as the
    // administration names it; any other failure gets the database text of
    // `codigo` about `texto`.
    void cerrarPorFalla(qint16 codigo, const QString& texto);
    // The classic number an error carries; -1 for one that carries none.
    static qint16 numeroDe(const std::exception& error);
    // The number of every movement of the table the data control reads
    // (what the position label is out of). Throws when it cannot be read.
    static qint32 cantidadMovimientos(platform::DataControl* dt);
    // Enter runs the computation, Esc closes.
    void fijarBotones();

    using Destino = Resumen;
    // Another summary, on the company and the period given with this
    // window's options.
    void cruzar(Destino destino, const QString& empresa, const QDate& desde, const QDate& hasta);
    // The "Adm" button: the administration opens afresh on the company's
    // movements, with the period and the default options; a new movement
    // of that opening proposes the company.
    void irAdministracion(const QString& empresa, const QDate& desde, const QDate& hasta);
    // Drill-down: the movement selection of a company with this window's
    // parameters.
    void verSeleccionDe(const QString& empresa);
    void exportarGrilla(platform::FlexGrid* grilla, const QString& titulo);
    // A click that left the first row current (a click on a heading) sorts
    // the rows by the current column, ascending; date columns in time order.
    void ordenarPorColumna(platform::FlexGrid* grilla, std::initializer_list<int> columnasFecha);

    // The date basis and status options, selected from the parameters.
    void crearOpcionesFecha(QWidget* padre, int left, int top);
    // Two rows; anchos gives the width of each column, left to right.
    void crearOpcionesEstado(QWidget* padre, int left, int top, std::initializer_list<int> anchos);
    void seleccionarOpciones();

    // Calculator, Excel, position label and bar, then the buttons.
    void crearPie(QWidget* padre, int top, bool conCancelar);

    QList<QPointer<QRadioButton>> OptSelFec, OptSelEst;
    // The main database's file as the load asked for it.
    QString m_archivoPrincipal;
    // An export is running; another window became active meanwhile.
    bool m_exportando = false;
    bool m_cerrarTrasExportar = false;
    QPointer<QPushButton> CmdCalculadora, CmdExcel, CmdOK, CmdCancel, CmdSalir;
    QPointer<QLabel> LblInforeg;
    QPointer<platform::ProgressBar> PBInfoReg;
};

// Where a recordset's fields sit in its rows. The summaries walk every
// movement and judge each by several fields: reading the row once (RowAt)
// and taking the fields from it spares a read of the file per field.
class CamposFila {
public:
    explicit CamposFila(db::Recordset& rs);
    // The position of a field, -1 when the recordset has none so named.
    int indice(const char* campo) const;
    // Null for a missing field.
    static db::Variant valor(const std::vector<db::Variant>& fila, int indice);

private:
    std::vector<QString> nombres_;
};

// The pieces the summaries are built of, placed in twips and named.
namespace summary_ui {

// The short date the grids and titles show: 15/03/2024.
QString fechaCorta(const QDate& fecha);

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto, int l, int t, int w, int h = 240);
// A caption in white on black, as over the company box.
QLabel* etiquetaNegra(QWidget* padre, const char* nombre, const QString& texto, int l, int t, int w);
// A small navy caption under or beside a total: its number and formula.
QLabel* formula(QWidget* padre, const QString& texto, int l, int t, int w);
// An editable filter box: any text, or one picked from its list.
QComboBox* filtro(QWidget* padre, const char* nombre, int l, int t, int w, const QString& ayuda);
// A locked total box, right-aligned and bold, in the given colours; its
// whole value shows, in smaller letters when it needs more room.
QLineEdit* total(QWidget* padre, const char* nombre, int l, int t, int w, const QColor& fondo, const QColor& letra);
// The same box on red instead of its back colour while its total is
// negative (the balances).
void colorearSaldo(QLineEdit* caja, TotalExacto valor, const QColor& fondo);
QPushButton* botonImagen(QWidget* padre, const char* nombre, const QString& icono, const QString& ayuda, int l, int t,
                         int w, int h);
platform::DatePicker* fecha(QWidget* padre, const char* nombre, int l, int t, int w);
// A summary grid: a heading row, teal with white text, navy cells, a dark
// blue selection and grey lines.
platform::FlexGrid* grilla(QWidget* padre, const char* nombre, int l, int t, int w, int h);

} // namespace summary_ui
