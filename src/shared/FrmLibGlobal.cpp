/*
 * Shows the rows of one table in a read-only grid bound to its own data control, querying the
 * LK_SelFields columns of LK_Tabla in the database at GL_RutaBase. Form_Load opens the data,
 * FormatearColumnas sets titles, widths and formats from each field's type, and tamanio_ remembers
 * the layout so Form_Resize can stretch the grid and keep the bottom panel in place. A header
 * click re-sorts, F3 searches the current column, and Enter or a double click acts by LK_Modo: 1
 * copies the current row's first column into LK_Objeto, 2 toggles a yes/no flag with Enter, and
 * any other mode filters the caller's LK_DtCtrl on the current cell. Every query on the grid's own
 * data is ConsultaBase with an ordering appended, so sorting never changes the columns shown.
 */
#include "shared/FrmLibGlobal.h"

#include "platform/db/dberror.h"
#include "platform/forms/keys.h"
#include "platform/twips.h"
#include "platform/services/messagebox.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/dbgrid.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/conexion.h"
#include "shared/dialog_buttons.h"
#include "shared/grid_dialog.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTextEdit>
#include <algorithm>

using db::FieldType;

namespace {

// Cap, in twips, on the grid width reached by adding up column widths in FormatearColumnas.
constexpr int kAnchoMaximoGrilla = 11600;

// Byte is not among these types; FiltrarLlamador tests for it separately.
bool esNumerico(FieldType t)
{
    return t == FieldType::Double || t == FieldType::Long || t == FieldType::Single || t == FieldType::Integer;
}

// The number a text begins with ("12abc" -> 12, "abc" -> 0); a comma is
// taken as the decimal separator too, since users type the one they see.
double numeroInicial(const QString& texto)
{
    // Leading spaces, an optional sign, then digits with an optional fraction or a fraction alone.
    // Example: " -3,5 kg" captures "-3,5", which becomes "-3.5" and gives -3.5; ",5" gives 0.5.
    static const QRegularExpression inicio(QStringLiteral(R"(^\s*([-+]?(\d+([.,]\d*)?|[.,]\d+)))"));
    const auto m = inicio.match(texto);
    if (!m.hasMatch())
        return 0;
    QString n = m.captured(1);
    n.replace(QLatin1Char(','), QLatin1Char('.'));
    return n.toDouble();
}

// A number as the query texts write it: plain, with a point for decimals.
QString numeroSQL(double valor)
{
    // Seventeen significant digits round-trip a double, and QString::number writes a point and no
    // group separators: 2.5 gives "2.5", while 0.1 gives "0.10000000000000001".
    return QString::number(valor, 'g', 17);
}

// A date typed by the user, in the usual ways of writing it here.
QDate leerFecha(const QString& texto)
{
    const QString t = texto.trimmed();
    // The formats are tried in order and the first that yields a valid date wins; text matching
    // none gives an invalid date.
    for (const char* formato : {"d/M/yyyy", "d/M/yy", "d-M-yyyy", "d-M-yy", "d.M.yyyy", "yyyy-MM-dd"}) {
        QDate fecha = QDate::fromString(t, QLatin1String(formato));
        if (fecha.isValid()) {
            // Two-digit years read as 1900-1999 by Qt: follow the program's
            // window instead (00-29 are this century).
            if (!QLatin1String(formato).endsWith(QLatin1String("yyyy")) && fecha.year() < 1930)
                fecha = fecha.addYears(100);
            // A date matched by a four-digit format keeps its year; through a two-digit format, a
            // year read as 1929 becomes 2029, while one read as 1930 stays.
            return fecha;
        }
    }
    return {};
}

} // namespace

FrmLibGlobal::FrmLibGlobal() : Form(QStringLiteral("FrmLibGlobal"))
{
    setBorder(Border::Sizable);
    setDesignSize(11580, 6300);
}

FrmLibGlobal::~FrmLibGlobal() = default;

// The grid fills the top, and Frame1 below it holds the navigator DtTabla and CmdSalir, placed
// from the measures tamanio_ keeps so that Form_Resize can put them back in the same spots.
void FrmLibGlobal::createControls(QWidget* w)
{
    using platform::tw;
    DBGrid0 = new platform::DBGrid(w);
    DBGrid0->setObjectName(QStringLiteral("DBGrid0"));
    DBGrid0->setGeometry(tw(0, 0, 11595, 5535));
    Frame1 = createGridDialogPanel(w);
    Frame1->setGeometry(tw(0, tamanio_.frameTop, tamanio_.frameWidth, 735));

    DtTabla = new platform::DataControl(Frame1);
    DtTabla->setObjectName(QStringLiteral("DtTabla"));
    DtTabla->setGeometry(tw(120, 240, 9945, 375));

    CmdSalir = graphicButton(Frame1, QStringLiteral("CmdSalir"), QStringLiteral("&Salir"),
                                        QStringLiteral("application-exit"));
    CmdSalir->setGeometry(tw(tamanio_.buttonLeft, 240, 1215, 375));

    // A read-only view: values change only through the browser's own code.
    DBGrid0->setAllowAddNew(false);
    DBGrid0->setAllowDelete(false);
    DBGrid0->setAllowUpdate(false);
    DBGrid0->setRecordSelectors(true);
    QTableView* vista = DBGrid0->view();
    vista->setTabKeyNavigation(false);
    vista->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    vista->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    vista->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette texto = vista->palette();
    texto.setColor(QPalette::Text, QColor(0, 0, 128));
    vista->setPalette(texto);
    // Bound after the flags above; from here on the grid shows whatever DtTabla's recordset holds.
    DBGrid0->setDataSource(DtTabla);

    connect(DBGrid0, &platform::DBGrid::HeadClick, this, [this](int c) { DBGrid0_HeadClick(c); });
    connect(DBGrid0, &platform::DBGrid::DblClick, this, [this] { DBGrid0_DblClick(); });
    connect(DBGrid0, &platform::DBGrid::KeyDown, this, [this](int k, int s) { DBGrid0_KeyDown(k, s); });
    // Every move of the current record updates the position text.
    connect(DtTabla, &platform::DataControl::Reposition, this, [this] { MostrarPosicionTabla(); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
    setCancelButton(CmdSalir);
}

QString FrmLibGlobal::ConsultaBase() const
{
    // Example: LK_SelFields "Codigo, Nombre" and LK_Tabla "Clientes" give "Select Codigo, Nombre
    // From Clientes"; sorting appends " Order by " and a field to this.
    return QStringLiteral("Select ") + LK_SelFields + QStringLiteral(" From ") + LK_Tabla;
}

void FrmLibGlobal::Form_Load()
{
    // Each step runs in its own skipOnError, so one failing step does not stop the ones after it;
    // the password and database are set before the record source that needs them.
    skipOnError([&] { Move(0, 600); });
    skipOnError([&] { setCaption(QStringLiteral("Vista Global de ") + LK_Caption); });
    skipOnError([&] {
        DtTabla->setPassword(PasswordBases());
        DtTabla->setDatabaseName(GL_RutaBase);
    });
    skipOnError([&] {
        DtTabla->setRecordSource(ConsultaBase());
        DtTabla->Refresh();
    });
    skipOnError([&] {
        // With no records, the grid keeps its default columns.
        if (DtTabla->Recordset().RecordCount() >= 1)
            FormatearColumnas();
    });
    // Widths from the fields' sizes can be narrower than this platform's
    // letters need: the titles and the rows in view show whole.
    skipOnError([&] { DBGrid0->fitColumnsToText(4500); });
    MostrarPosicionTabla();
    // Taken after loading and column sizing, so that later resizes work from the loaded layout.
    tamanio_.remember(*this);
}

void FrmLibGlobal::Form_Activate()
{
    DBGrid0->setFocus();
}

// ---- columns -------------------------------------------------------------------------

void FrmLibGlobal::FormatearColumnas()
{
    // In mode 2 the key columns are locked before the widths are set.
    if (LK_Modo == 2)
        skipOnError([&] { BloquearColumnas(); });
    skipOnError([&] {
        // Visits the last record, then returns the cursor to the first before the columns are
        // sized.
        DtTabla->Recordset().MoveLast();
        DtTabla->Recordset().MoveFirst();
    });
    // The width of a zero in twips is the unit for numeric fields. Example: a field of Size 8 with
    // a 120-twip zero asks LimitarAnchoColumna for 960.
    const double anchoCero = platform::toTwips(DBGrid0->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    int campos = 0;
    skipOnError([&] { campos = DtTabla->Recordset().FieldCount(); });
    // Running width in twips: each column's width is added, the total is held at
    // kAnchoMaximoGrilla, and the grid is resized to it after the loop.
    int anchoGrilla = platform::toTwips(DBGrid0->width());
    for (int i = 0; i < campos; ++i) {
        skipOnError([&] {
            // Titles are set only for the columns LK_TitCols covers; any beyond keep their own.
            if (i < LK_TitCols.size())
                DBGrid0->setColumnCaption(i, LK_TitCols.at(i));
        });
        skipOnError([&] {
            const db::Field& campo = DtTabla->Recordset().Fields(i);
            // Size is multiplied by a unit that depends on the type: a zero's width for numbers,
            // 150 twips for dates and 100 for flags and text, while a memo gets a fixed 5000.
            const double tamanio = campo.Size();
            int ancho = 0;
            switch (campo.Type()) {
            case FieldType::Double:
                ancho = int(LimitarAnchoColumna(float(tamanio * anchoCero)));
                DBGrid0->setColumnNumberFormat(i, QStringLiteral("Fixed"));
                break;
            case FieldType::Long:
            case FieldType::Single:
            case FieldType::Integer:
                ancho = int(LimitarAnchoColumna(float(tamanio * anchoCero)));
                DBGrid0->setColumnAlignment(i, platform::dbgCenter);
                break;
            case FieldType::Date:
                ancho = int(LimitarAnchoColumna(float(tamanio * 150)));
                DBGrid0->setColumnAlignment(i, platform::dbgCenter);
                break;
            case FieldType::Memo:
                ancho = 5000;
                break;
            case FieldType::Boolean:
                ancho = int(LimitarAnchoColumna(float(tamanio * 100)));
                DBGrid0->setColumnNumberFormat(i, QStringLiteral("Yes/No"));
                DBGrid0->setColumnAlignment(i, platform::dbgCenter);
                break;
            default:
                ancho = int(LimitarAnchoColumna(float(tamanio * 100)));
                break;
            }
            DBGrid0->setColumnWidth(i, ancho);
            anchoGrilla = std::min(anchoGrilla + ancho, kAnchoMaximoGrilla);
        });
    }
    skipOnError([&] { DBGrid0->resize(platform::tw(anchoGrilla), DBGrid0->height()); });
    // Applied after the loop, so the column LK_ColYesNo shows Yes/No whatever its type set.
    if (LK_YesNo)
        skipOnError([&] { DBGrid0->setColumnNumberFormat(LK_ColYesNo, QStringLiteral("Yes/No")); });
}

void FrmLibGlobal::BloquearColumnas()
{
    // Columns 1 to LK_LocCols are locked, column 0 is left alone, and column LK_LocCols + 1 shows
    // Yes/No; it is the first column CambiarMarca toggles. Example: with LK_LocCols 2, columns 1
    // and 2 lock and column 3 holds the flag.
    for (int i = 1; i <= LK_LocCols; ++i)
        skipOnError([&] { DBGrid0->setColumnLocked(i, true); });
    DBGrid0->setToolTip(QStringLiteral("<Enter> Cambia (Si/No) - (No/Si)"));
    skipOnError([&] { DBGrid0->setColumnNumberFormat(LK_LocCols + 1, QStringLiteral("Yes/No")); });
}

// ---- sizing and position -------------------------------------------------------------

void FrmLibGlobal::Form_Resize()
{
    // A resize can arrive before createControls has built the grid.
    if (!DBGrid0)
        return;
    tamanio_.resize(*this, [this](int ancho, int alto) {
        // The grid leaves 100 twips on the right and 1100 below it for the panel.
        DBGrid0->setGeometry(platform::tw(0, 0, ancho - 100, alto - 1100));
        Frame1->setGeometry(platform::tw(0, tamanio_.frameTop, tamanio_.frameWidth, 735));
        CmdSalir->setGeometry(platform::tw(tamanio_.buttonLeft, 240, 1215, 375));
        // The navigator fills the frame up to the button.
        DtTabla->setGeometry(platform::tw(120, 240, std::max(1000, tamanio_.buttonLeft - 255), 375));
    });
}

void FrmLibGlobal::MostrarPosicionTabla()
{
    showRecordPosition(DtTabla, QStringLiteral("De"));
}

// ---- sorting and searching -----------------------------------------------------------

void FrmLibGlobal::OrdenarPor(int colIndex)
{
    // The grid is hidden while the query, refresh and formatting run, then shown again at the
    // first row with the sorted column current. Any exception goes on to DBGrid0_HeadClick.
    DBGrid0->setVisible(false);
    DtTabla->setRecordSource(ConsultaBase() + QStringLiteral(" Order by ") + DBGrid0->Columns(colIndex).DataField);
    DtTabla->Refresh();
    FormatearColumnas();
    DBGrid0->setVisible(true);
    DBGrid0->setRow(0);
    DBGrid0->setCol(colIndex);
    DBGrid0->setFocus();
}

void FrmLibGlobal::DBGrid0_HeadClick(int colIndex)
{
    // If sorting on the column fails, the list is sorted on column 0 instead; each step of that is
    // skipped on error, and the grid is shown again because OrdenarPor hid it.
    try {
        OrdenarPor(colIndex);
    } catch (...) {
        // The column could not be sorted on: fall back on the first one.
        skipOnError([&] {
            DtTabla->setRecordSource(ConsultaBase() + QStringLiteral(" Order by ") + DBGrid0->Columns(0).DataField);
        });
        skipOnError([&] { DtTabla->Refresh(); });
        skipOnError([&] { FormatearColumnas(); });
        DBGrid0->setVisible(true);
        DBGrid0->setFocus();
    }
}

bool FrmLibGlobal::TipoDeColumna(int colIndex, QString& campo, FieldType& tipo)
{
    // Returns false when the column or its field cannot be found; campo may already be set by
    // then, while tipo is set only on success.
    try {
        campo = DBGrid0->Columns(colIndex).DataField;
        tipo = DtTabla->Recordset().Fields(campo).Type();
        return true;
    } catch (...) {
        return false;
    }
}

void FrmLibGlobal::BusquedaRapida()
{
    // Read before the header click, which re-sorts on this column so that a >= find lands on the
    // first row at or after the answer.
    const int col = DBGrid0->Col();
    DBGrid0_HeadClick(col);
    const QString respuesta = platform::InputBox(QStringLiteral("Ingrese el Argumento de Busqueda: "),
                                                 QStringLiteral("Busqueda rapida.")).toUpper();
    QString campo;
    FieldType tipo;
    if (TipoDeColumna(col, campo, tipo)) {
        QString condicion;
        if (esNumerico(tipo)) {
            // Example: an answer of "12abc" gives campo >= 12, and one with no leading number
            // searches from 0.
            condicion = campo + QStringLiteral(" >= ") + numeroSQL(numeroInicial(respuesta));
        } else if (tipo == FieldType::Date) {
            const QDate fecha = leerFecha(respuesta);
            // An answer that is no date finds nothing: the first row stays.
            if (fecha.isValid())
                condicion = campo + QStringLiteral(" = ") + FechaSQL(fecha);
        } else {
            // Any other type is compared as text, quoted by TextoSQL.
            condicion = campo + QStringLiteral(" >= ") + TextoSQL(respuesta);
        }
        if (!condicion.isEmpty()) {
            try {
                db::Recordset& rs = DtTabla->Recordset();
                rs.FindFirst(condicion);
                // With no match, the cursor goes back to the first record.
                if (rs.NoMatch())
                    rs.MoveFirst();
            } catch (const db::DbError& e) {
                MostrarErrorBase(qint16(e.number()), QStringLiteral("la Busqueda en ") + LK_Tabla);
            }
        }
    }
    DBGrid0->setFocus();
}

// ---- picking, filtering, switching ---------------------------------------------------

void FrmLibGlobal::ElegirValor()
{
    // The value always comes from column 0 of the current row, whichever cell was clicked.
    skipOnError([&] { DBGrid0->setCol(0); });
    skipOnError([&] {
        if (!LK_Objeto)
            return;
        const QString valor = DBGrid0->Text();
        // The target is matched by widget class, and any other object gets the value through its
        // text property; when LK_Objeto is gone nothing is written, yet the form still closes.
        if (auto* linea = qobject_cast<QLineEdit*>(LK_Objeto.data()))
            linea->setText(valor);
        else if (auto* texto = qobject_cast<QTextEdit*>(LK_Objeto.data()))
            texto->setPlainText(valor);
        else if (auto* plano = qobject_cast<QPlainTextEdit*>(LK_Objeto.data()))
            plano->setPlainText(valor);
        else if (auto* combo = qobject_cast<QComboBox*>(LK_Objeto.data()))
            combo->setEditText(valor);
        else
            LK_Objeto->setProperty("text", valor);
    });
    Unload();
}

void FrmLibGlobal::FiltrarLlamador()
{
    QString campo;
    FieldType tipo = FieldType::Text;
    // tipo starts as Text, so it holds a value even when the lookup fails.
    const bool conCampo = TipoDeColumna(DBGrid0->Col(), campo, tipo);
    db::Variant valor = db::Variant::null();
    bool conValor = false;
    // With no field found or no current row, reading the value throws and conValor stays false.
    skipOnError([&] {
        valor = DtTabla->Recordset().Fields(campo).Value();
        conValor = true;
    });

    // Without a row under the pointer (an empty list) there is no value to
    // filter by: the caller is only refreshed, as for a long-text column.
    QString consulta;
    if (conCampo && conValor && tipo != FieldType::Memo) {
        QString condicion;
        // An empty value is also filtered as Is Null rather than as empty text.
        if (valor.isNull() || valor.isEmpty())
            condicion = campo + QStringLiteral(" Is Null");
        else if (esNumerico(tipo) || tipo == FieldType::Byte)
            condicion = campo + QStringLiteral(" = ") + numeroSQL(valor.toDouble());
        else if (tipo == FieldType::Boolean)
            // The cell shows "Sí"/"No"; the filter must ask for the flag itself.
            condicion = campo + (valor.toBool() ? QStringLiteral(" = True") : QStringLiteral(" = False"));
        else if (tipo == FieldType::Date)
            condicion = campo + QStringLiteral(" = ") + FechaSQL(valor.toDate());
        else
            // The cell's value is data, not a pattern: a bracket or an
            // asterisk in it must find that value, never other rows.
            condicion = campo + QStringLiteral(" like ")
                        + TextoSQL(QStringLiteral("*") + PatronLiteral(valor.toString()) + QStringLiteral("*"));
        // Example: a Long 42 in Codigo of Clientes gives "Select  * From Clientes Where Codigo =
        // 42 Order by Codigo".
        consulta = QStringLiteral("Select  * From ") + LK_Tabla + QStringLiteral(" Where ") + condicion
                   + QStringLiteral(" Order by ") + campo;
    } else {
        // With no filter, column 0 is made current and the caller is only refreshed below.
        skipOnError([&] { DBGrid0->setCol(0); });
    }

    if (LK_DtCtrl) {
        // Kept so that a refused filter can be undone.
        const QString anterior = LK_DtCtrl->RecordSource();
        if (!consulta.isEmpty())
            LK_DtCtrl->setRecordSource(consulta);
        try {
            LK_DtCtrl->Refresh();
        } catch (const db::DbError& e) {
            // The caller keeps the list it had; the user may pick another cell.
            LK_DtCtrl->setRecordSource(anterior);
            skipOnError([&] { LK_DtCtrl->Refresh(); });
            MostrarErrorBase(qint16(e.number()), QStringLiteral("la Consulta de ") + LK_Tabla);
            DBGrid0->setFocus();
            return;
        }
    }
    // Reached after a successful refresh, or straight away when there is no caller data control.
    Unload();
}

void FrmLibGlobal::CambiarMarca()
{
    QString campo;
    FieldType tipo;
    // Only columns from LK_LocCols + 1 on are flags, and a lower column does nothing. Example:
    // with LK_LocCols 2, columns 0 to 2 are ignored.
    if (DBGrid0->Col() < LK_LocCols + 1 || !TipoDeColumna(DBGrid0->Col(), campo, tipo))
        return;
    db::Recordset& rs = DtTabla->Recordset();
    try {
        // Reads the stored flag, then writes its negation between Edit and Update.
        const bool marca = rs.Fields(campo).Value().toBool();
        rs.Edit();
        rs.Fields(campo).setValue(db::Variant(!marca));
        rs.Update();
    } catch (const db::DbError& e) {
        // The flag keeps its stored value.
        skipOnError([&] {
            // A pending edit is cancelled so the recordset does not stay in edit mode after the
            // error.
            if (rs.EditMode() != db::Recordset::EditNone)
                rs.CancelUpdate();
        });
        MostrarErrorBase(qint16(e.number()), QStringLiteral("la Marca de ") + LK_Tabla);
    }
}

void FrmLibGlobal::DBGrid0_DblClick()
{
    // Mode 1 picks a value, mode 2 ignores double clicks because its flags change with Enter, and
    // every other mode filters the caller.
    if (LK_Modo == 1)
        ElegirValor();
    else if (LK_Modo != 2)
        FiltrarLlamador();
}

void FrmLibGlobal::DBGrid0_KeyDown(int keyCode, int shift)
{
    Q_UNUSED(shift);
    // Enter toggles a flag in mode 2 and otherwise does what a double click does; the shift state
    // is not used.
    if (keyCode == platform::vbKeyReturn) {
        if (LK_Modo == 2)
            CambiarMarca();
        else
            DBGrid0_DblClick();
    } else if (keyCode == platform::vbKeyF1 + 2) { // F3
        BusquedaRapida();
    }
}

void FrmLibGlobal::CmdSalir_Click()
{
    Unload();
}

void FrmLibGlobal::Form_Unload(int& cancel)
{
    Q_UNUSED(cancel);
    // Closes the grid's recordset; cancel is left as it came.
    skipOnError([&] { DtTabla->Recordset().Close(); });
}
