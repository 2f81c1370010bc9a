// The eight buttons beside the agenda grid (span, compress, redraw, step)
// and the grid's events: Ctrl+K, the double click, and the click on a cell
// that lists the activities of its slot in the shared message window.
#include "planner/FrmAdmActiv.h"

#include "frame/MDITalven.h"
#include "frame/ModBarras.h"
#include "frame/ModMenus.h"
#include "planner/activity_fields.h"
#include "planner/agenda_cells.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/forms/menubar.h"
#include "platform/twips.h"
#include "platform/widgets/classickeys.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/typed_date.h"
#include "shared/FrmLibMsg.h"
#include "shared/ModFuncion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QList<QPushButton*> botonesGrilla(FrmAdmActivForm& f)
{
    return {f.Cmd1Dia, f.Cmd1Sem, f.Cmd1Mes, f.Cmd1MesC, f.CmdComprimir, f.CmdRefresh, f.CmdAnterior, f.CmdSiguiente};
}

} // namespace

void FrmAdmActivForm::conectarGrilla()
{
    connect(Cmd1Dia, &QPushButton::clicked, this, [this] { CmdSpan_Click(SpanDay); });
    connect(Cmd1Sem, &QPushButton::clicked, this, [this] { CmdSpan_Click(SpanWeek); });
    connect(Cmd1Mes, &QPushButton::clicked, this, [this] { CmdSpan_Click(SpanMonth); });
    connect(Cmd1MesC, &QPushButton::clicked, this, [this] { CmdSpan_Click(SpanCalendar); });
    connect(CmdComprimir, &QPushButton::clicked, this, [this] { CmdComprimir_Click(); });
    connect(CmdRefresh, &QPushButton::clicked, this, [this] { CmdRefresh_Click(); });
    connect(CmdAnterior, &QPushButton::clicked, this, [this] { CmdAnterior_Click(); });
    connect(CmdSiguiente, &QPushButton::clicked, this, [this] { CmdSiguiente_Click(); });
    connect(FlxGrd0, &platform::FlexGrid::RowColChange, this, [this] { FlxGrd0_RowColChange(); });
    connect(FlxGrd0, &platform::FlexGrid::KeyDown, this, [this](int k, int s) { FlxGrd0_KeyDown(k, s); });
    connect(FlxGrd0, &platform::FlexGrid::DblClick, this, [this] { FlxGrd0_DblClick(); });
    connect(FlxGrd0, &platform::FlexGrid::MouseDown, this,
            [this](int b, int s, int x, int y) { FlxGrd0_MouseDown(b, s, x, y); });
    for (QPushButton* b : botonesGrilla(*this))
        if (b != CmdAnterior && b != CmdSiguiente)
            platform::setMousePointer(b, platform::vbCustom, Image1->Picture());
    fijarAyudaComprimir();
}

// ---- the eight buttons ---------------------------------------------------------------

void FrmAdmActivForm::Habilitar_ComandosGrilla()
{
    for (QPushButton* b : botonesGrilla(*this))
        if (b)
            b->setEnabled(true);
}

void FrmAdmActivForm::Inhibir_ComandosGrilla()
{
    for (QPushButton* b : botonesGrilla(*this))
        if (b)
            b->setEnabled(false);
}

void FrmAdmActivForm::CmdSpan_Click(int vista)
{
    GL_VistaPlanificador = qint16(vista);
    CmdComprimir->setEnabled(vista != SpanCalendar);
    VerGrafico();
}

void FrmAdmActivForm::CmdComprimir_Click()
{
    if (WS_Comprimido)
        ExpandirGrilla();
    else
        ComprimirGrilla();
}

void FrmAdmActivForm::CmdRefresh_Click()
{
    skipOnError([&] { CmbBusca->setEnabled(false); });
    RefrescarGrafico();
}

// The span queried and drawn again; with nothing in the list, the form's
// activation instead.
void FrmAdmActivForm::RefrescarGrafico()
{
    PeriodoConsultado = 0;
    bool filas = false;
    skipOnError([&] { filas = hayRegistros(); });
    if (!filas) {
        Activar();
        return;
    }
    VerGrafico();
    skipOnError([&] { FlxGrd0->setFocus(); });
}

void FrmAdmActivForm::CmdAnterior_Click() { pasarPeriodo(-1); }
void FrmAdmActivForm::CmdSiguiente_Click() { pasarPeriodo(1); }

// The previous (-1) or next (+1) day, week or month, counted on dates built
// from the grid's numbers.
void FrmAdmActivForm::pasarPeriodo(int paso)
{
    // No step leaves the dates a box takes: at either end the grid stays
    // as it is.
    bool fuera = false;
    PeriodoConsultado = 0;
    skipOnError([&] {
        switch (GL_VistaPlanificador) {
        case SpanDay: {
            const int dias = CalcularDiasMes(GL_MesGrilla, GL_AnioGrilla);
            const QDate dia = QDate(GL_AnioGrilla, GL_MesGrilla, std::clamp<int>(GL_DiaGrilla, 1, dias)).addDays(paso);
            if ((fuera = !platform::TypedDate::holds(dia)))
                break;
            GL_DiaGrilla = qint16(dia.day());
            GL_MesGrilla = qint16(dia.month());
            GL_AnioGrilla = qint16(dia.year());
            break;
        }
        case SpanWeek: {
            // From Sunday to Sunday: the week across New Year, stored as
            // the last week of one year and the first of the next, is
            // passed once.
            const QDate domingo = activityWeekSunday(GL_SemanaGrilla, GL_AnioGrilla).addDays(7 * paso);
            if ((fuera = !platform::TypedDate::holds(domingo) && !platform::TypedDate::holds(domingo.addDays(6))))
                break;
            GL_SemanaGrilla = qint16(activityWeek(domingo));
            GL_DiaGrilla = qint16(domingo.day());
            GL_MesGrilla = qint16(domingo.month());
            GL_AnioGrilla = qint16(domingo.year());
            break;
        }
        default: {
            const QDate mes = QDate(GL_AnioGrilla, std::clamp<int>(GL_MesGrilla, 1, 12), 1).addMonths(paso);
            if ((fuera = !platform::TypedDate::holds(mes)))
                break;
            GL_MesGrilla = qint16(mes.month());
            GL_AnioGrilla = qint16(mes.year());
            break;
        }
        }
    });
    if (!fuera)
        VerGrafico();
}

// ---- the grid's events ---------------------------------------------------------------

void FrmAdmActivForm::FlxGrd0_RowColChange()
{
    skipOnError([&] {
        TxtActividad->hide();
        TxtActividad->clear();
    });
}

void FrmAdmActivForm::FlxGrd0_KeyDown(int tecla, int shift)
{
    if (tecla != platform::vbKeyA + ('K' - 'A') || shift != platform::vbCtrlMask)
        return;
    if (EdicionAbierta())
        return;
    // The activity the form shows is marked, not the cell under the mouse;
    // the new query writes the mark into its row first.
    skipOnError([&] {
        ChkNoAvisar->setChecked(true);
        DtActividad->setDataChanged(ChkNoAvisar);
    });
    skipOnError([&] { RefrescarGrafico(); });
}

void FrmAdmActivForm::FlxGrd0_DblClick()
{
    QString texto;
    skipOnError([&] { texto = FlxGrd0->Text(); });
    if (texto.isEmpty()) {
        if (GL_VistaPlanificador == SpanCalendar)
            VerDesdeunDia2();
        else
            VerDesdeunDia();
    } else if (GL_VistaPlanificador == SpanDay) {
        VerunDia();
    } else {
        // The day of the activity the click before made current.
        Cmd1Dia->click();
    }
}

void FrmAdmActivForm::FlxGrd0_MouseDown(int boton, int shift, int x, int y)
{
    Q_UNUSED(shift);
    FlxGrd0_RowColChange();
    // The clicked cell is the current one for everything that follows.
    skipOnError([&] {
        if (FlxGrd0->MouseRow() >= FlxGrd0->FixedRows() && FlxGrd0->MouseCol() >= FlxGrd0->FixedCols()) {
            FlxGrd0->setRow(FlxGrd0->MouseRow());
            FlxGrd0->setCol(FlxGrd0->MouseCol());
        }
    });
    if (boton == platform::MouseLeft) {
        if (GL_VistaPlanificador == SpanCalendar)
            VerActividadesCalendario(x, y);
        else
            VerActividadesCelda(x, y);
    }
    bool lleno = false;
    skipOnError([&] { lleno = !FlxGrd0->Text().isEmpty(); });
    if (boton == platform::MouseRight && lleno)
        menuContextual();
}

// The Edicion menu at the mouse, while its title is enabled (never while
// an activity is edited: the titles are disabled then).
void FrmAdmActivForm::menuContextual()
{
    auto* mdi = qobject_cast<MDITalvenForm*>(VentanaPrincipal());
    if (!mdi || !mdi->IsLoaded() || !mdi->Menus())
        return;
    skipOnError([&] { mdi->Menus()->popup(2); });
}

// ---- the activities of a clicked cell ------------------------------------------------

// Where the message window goes: beside the pointer, or held inside the
// grid near its bottom and right edges. The figures are the grid's own
// twips counted from the main window's corner.
void FrmAdmActivForm::ubicarMensaje(int x, int y)
{
    const int altoGrilla = FlxGrd0->Height(), anchoGrilla = FlxGrd0->Width();
    const int altoCaja = platform::pixelsToTwips(TxtActividad->height(), TxtActividad);
    const int anchoCaja = platform::pixelsToTwips(TxtActividad->width(), TxtActividad);
    const int arriba = y + 2000 < altoGrilla - altoCaja + 2500 ? y + 4000 : altoGrilla - altoCaja + 4000;
    const int izquierda = x + 4700 < anchoGrilla - anchoCaja + 4300 ? x + 1800 : anchoGrilla - anchoCaja;
    TxtActividad->move(platform::twipsToPixels(izquierda, TxtActividad), platform::twipsToPixels(arriba, TxtActividad));
}

void FrmAdmActivForm::mostrarMensaje(const QString& texto)
{
    FrmLibMsgForm& msg = FrmLibMsg();
    // Screen places: the main window's corner plus the box's place.
    int izquierda = 0, arriba = 0;
    if (platform::Form* mdi = VentanaPrincipal(); mdi && mdi->IsLoaded()) {
        izquierda = mdi->Left();
        arriba = mdi->Top();
    }
    msg.LK_Mensaje = texto;
    msg.LK_Titulo = QStringLiteral("Vista de Actividades del ") + LblFechaHoy->text();
    msg.LK_Top = arriba + platform::pixelsToTwips(TxtActividad->y(), TxtActividad);
    msg.LK_Left = izquierda + platform::pixelsToTwips(TxtActividad->x(), TxtActividad);
    // Shown again for every click, so the window always carries this
    // cell's activities.
    if (msg.IsLoaded())
        msg.Unload();
    msg.Show();
}

// The day of a column of the drawn grid: the day shown, the column's day
// of the month, or in a week the day counted from its Sunday, none for a
// column past the dates a box takes.
QDate FrmAdmActivForm::diaDeColumna(int col) const
{
    switch (GL_VistaPlanificador) {
    case SpanDay: return CmbFecha->date();
    case SpanMonth: return QDate(GL_AnioGrafico, GL_MesGrafico, col);
    case SpanWeek: {
        const QDate dia = m_domingoDibujado.addDays(col - 1);
        return m_domingoDibujado.isValid() && platform::TypedDate::holds(dia) ? dia : QDate();
    }
    default: return QDate(); // the calendar's cells name their own day
    }
}

void FrmAdmActivForm::VerActividadesCelda(int x, int y)
{
    int fila = 0, col = 0;
    skipOnError([&] {
        fila = FlxGrd0->Row();
        col = FlxGrd0->Col();
    });
    if (fila < FlxGrd0->FixedRows() || col < FlxGrd0->FixedCols())
        return;
    skipOnError([&] {
        DtActividad->setRecordSource(consultaPeriodo());
        DtActividad->Refresh();
    });
    skipOnError([&] {
        ubicarMensaje(x, y);
        TxtActividad->clear();
    });
    skipOnError([&] { GL_Fecha = diaDeColumna(col); });
    QTime desde, hasta(23, 59, 59);
    skipOnError([&] {
        desde = QTime::fromString(FormatearHoraHMS(FlxGrd0->TextMatrix(fila, 0)), QStringLiteral("HH:mm:ss"));
        if (fila + 1 < FlxGrd0->Rows() - 1)
            hasta = QTime::fromString(FormatearHoraHMS(FlxGrd0->TextMatrix(fila + 1, 0)), QStringLiteral("HH:mm:ss"));
    });
    if (!GL_Fecha.isValid() || !desde.isValid())
        return;
    skipOnError([&] {
        DtActividad->setRecordSource(QStringLiteral("Select * From DActividad WHERE [ACT_FECHA]=") + FechaSQL(GL_Fecha)
                                     + QStringLiteral(" AND ACT_HORAD >= ") + HoraSQL(desde)
                                     + QStringLiteral(" AND ACT_HORAD < ") + HoraSQL(hasta)
                                     + QStringLiteral(" Order by ACT_FECHA, ACT_HORAD"));
        DtActividad->Refresh();
    });
    habilitarBarrasRegistro();
    int total = 0;
    skipOnError([&] { total = DtActividad->Recordset().RecordCount(); });
    if (total != 1)
        InhibirSinActividades();
    if (total == 0)
        return;
    QStringList lineas;
    skipOnError([&] {
        db::Recordset& rs = DtActividad->Recordset();
        for (int i = 0; i < total; ++i) {
            rs.setAbsolutePosition(i);
            lineas << QStringLiteral("» ") + rs.Fields(QStringLiteral("ACT_HORAD")).Value().toTime().toString(QStringLiteral("HH:mm:ss"))
                          + QStringLiteral(" - ") + rs.Fields(QStringLiteral("ACT_ACTIVIDAD")).Value().toString();
        }
    });
    const QString texto = lineas.join(QStringLiteral("\r\n"));
    skipOnError([&] { TxtActividad->setPlainText(texto); });
    skipOnError([&] { DtActividad->Refresh(); });
    skipOnError([&] { mostrarMensaje(texto); });
}

void FrmAdmActivForm::VerActividadesCalendario(int x, int y)
{
    QString celda;
    skipOnError([&] {
        ubicarMensaje(x, y);
        celda = FlxGrd0->Text();
    });
    GL_Dia = cellDayNumber(celda);
    if (GL_Dia < 1)
        return;
    skipOnError([&] { GL_Fecha = QDate(GL_AnioGrafico, GL_MesGrafico, int(GL_Dia)); });
    skipOnError([&] {
        db::Recordset& rs = DtActividad->Recordset();
        rs.FindFirst(QStringLiteral("ACT_FECHA = ") + FechaSQL(GL_Fecha));
    });
    skipOnError([&] { TxtActividad->setPlainText(celda); });
    skipOnError([&] { Calendar1->setValue(GL_Fecha); });
    skipOnError([&] { platform::setTag(CmbFecha, TextoFecha(GL_Fecha)); });
    if (celda.size() < 3)
        return;
    skipOnError([&] { mostrarMensaje(celda); });
}
