// The agenda grid: the activities of one day, one week or one month laid
// against the 96 quarter hours of the day, or a month as a calendar. The
// span's query runs again only when the span changed or a command asked
// for it; otherwise showing the grid costs nothing.
#include "planner/FrmAdmActiv.h"

#include "planner/activity_fields.h"
#include "planner/agenda_cells.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/services/clock.h"
#include "platform/twips.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/dbgrid.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/typed_date.h"
#include "platform/widgets/toolbar.h"
#include "shared/ModFuncion.h"
#include "shared/ModGrilla.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// Rows of the hour spans are 750 twips high once they hold an activity.
constexpr int kAltoFilaActividad = 750;
constexpr int kAltoFilaVacia = 250;
// Pictures of CmdComprimir in ImgListTablas.
constexpr int kImagenComprimir = 15;
constexpr int kImagenExpandir = 16;

// Positions of the fields the fill reads, found once per fill.
struct Campos {
    int fecha = -1, hora = -1, actividad = -1, prior = -1, hecho = -1;
    explicit Campos(db::Recordset& rs)
    {
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QString n = rs.Fields(i).Name().toUpper();
            if (n == QLatin1String("ACT_FECHA"))
                fecha = i;
            else if (n == QLatin1String("ACT_HORAD"))
                hora = i;
            else if (n == QLatin1String("ACT_ACTIVIDAD"))
                actividad = i;
            else if (n == QLatin1String("ACT_PRIOR"))
                prior = i;
            else if (n == QLatin1String("ACT_NOAVISAR"))
                hecho = i;
        }
    }
};

// The grid draws the span around its day, month, year and week, which
// every row the planner shows sets. A planner that has shown no row yet
// (an empty one) has none: the grid then starts on `day`, so that the
// span's query names real days and the data source can read it back.
void startGridOn(const QDate& day)
{
    const bool set = GL_AnioGrilla >= 1 && GL_MesGrilla >= 1 && GL_MesGrilla <= 12 && GL_DiaGrilla >= 1
                     && GL_SemanaGrilla >= 1;
    if (set || !day.isValid())
        return;
    GL_DiaGrilla = qint16(day.day());
    GL_MesGrilla = qint16(day.month());
    GL_AnioGrilla = qint16(day.year());
    GL_SemanaGrilla = qint16(activityWeek(day));
}

} // namespace

// The query of the grid's span: the activities of the days it draws, by
// their day. The stored week, month and year would miss some of them: the
// week across New Year is stored as the last week of one year and the
// first of the next, and a day changed in the list keeps the week, month
// and year it was stored with.
QString FrmAdmActivForm::consultaPeriodo() const
{
    QDate desde, hasta;
    switch (GL_VistaPlanificador) {
    case SpanDay: {
        const QDate mes(GL_AnioGrilla, std::clamp<int>(GL_MesGrilla, 1, 12), 1);
        desde = hasta = mes.addDays(std::clamp<int>(GL_DiaGrilla, 1, mes.daysInMonth()) - 1);
        break;
    }
    case SpanWeek:
        desde = activityWeekSunday(GL_SemanaGrilla, GL_AnioGrilla);
        hasta = desde.addDays(6);
        break;
    default:
        desde = QDate(GL_AnioGrilla, std::clamp<int>(GL_MesGrilla, 1, 12), 1);
        hasta = desde.addDays(desde.daysInMonth() - 1);
        break;
    }
    // The first and last weeks reach past the dates a box takes, which no
    // query can name.
    desde = std::max(desde, platform::TypedDate::firstDate());
    hasta = std::min(hasta, platform::TypedDate::lastDate());
    return QStringLiteral("Select * From DActividad WHERE [ACT_FECHA]>=") + FechaSQL(desde)
           + QStringLiteral(" AND [ACT_FECHA]<=") + FechaSQL(hasta) + QStringLiteral(" Order by ACT_FECHA, ACT_HORAD");
}

void FrmAdmActivForm::VerGrafico()
{
    // The grid has four spans; any other value (start-up sets the day)
    // draws the day.
    if (GL_VistaPlanificador != SpanDay && GL_VistaPlanificador != SpanWeek && GL_VistaPlanificador != SpanMonth
        && GL_VistaPlanificador != SpanCalendar)
        GL_VistaPlanificador = SpanDay;
    const int vista = GL_VistaPlanificador;
    // An empty planner shows today in its picker.
    skipOnError([&] { startGridOn(CmbFecha->date().isValid() ? CmbFecha->date() : platform::today()); });
    skipOnError([&] {
        CmdDiaAnt->setEnabled(false);
        CmdDiaSig->setEnabled(false);
        CmdAnterior->setEnabled(true);
        CmdSiguiente->setEnabled(true);
        // The month calendar is never compressed: its cells always hold
        // their day.
        CmdComprimir->setEnabled(vista != SpanCalendar);
    });
    GL_ModoGrafico = true;
    skipOnError([&] { pulsarVista(13); });

    if (PeriodoConsultado != vista) {
        PeriodoConsultado = vista;
        skipOnError([&] {
            const bool dia = vista == SpanDay, semana = vista == SpanWeek;
            CmdAnterior->setToolTip(dia ? QStringLiteral("Dia Anterior")
                                        : semana ? QStringLiteral("Semana Anterior") : QStringLiteral("Mes Anterior"));
            CmdSiguiente->setToolTip(dia ? QStringLiteral("Dia Siguiente")
                                         : semana ? QStringLiteral("Semana Siguiente") : QStringLiteral("Mes Siguiente"));
        });
        skipOnError([&] { DtActividad->setRecordSource(consultaPeriodo()); });
        skipOnError([&] { DtActividad->Refresh(); });
        // A span without activities leaves the grid as it was.
        bool filas = false;
        skipOnError([&] { filas = hayRegistros(); });
        if (!filas)
            return;
        if (vista == SpanWeek)
            skipOnError([&] {
                // The week's Sunday, from the span's first activity; in the
                // month before when the week began there.
                const QDate dia = CmbFecha->date();
                GL_DiaGrilla = qint16(dia.day() - weekdayFromSunday(dia) + 1);
                if (GL_DiaGrilla < 1) {
                    const QDate domingo = dia.addDays(1 - weekdayFromSunday(dia));
                    GL_MesGrilla = qint16(domingo.month());
                    GL_AnioGrilla = qint16(domingo.year());
                    GL_Fecha = QDate(domingo.year(), domingo.month(), CalcularDiasMes(GL_MesGrilla, GL_AnioGrilla));
                    GL_DiaGrilla = qint16(GL_Fecha.day() - weekdayFromSunday(GL_Fecha) + 1);
                }
            });
        skipOnError([&] {
            GL_ColorFila = ColorRGB{250, 265, 260};
            FlxGrd0->Clear();
            // The layout moves the day on where the week enters the next
            // month: the drawn week's Sunday is taken first.
            m_domingoDibujado = vista == SpanWeek ? QDate(GL_AnioGrilla, GL_MesGrilla, GL_DiaGrilla) : QDate();
            ArmarGrilla(*this, 0);
        });
        LlenarGrafico();
    }
    skipOnError([&] {
        DBGrid0->hide();
        DBGrid1->hide();
        FlxGrd0->show();
    });
    if (WS_Comprimido && vista != SpanCalendar)
        skipOnError([&] { ComprimirGrilla(); });
}

// Writes every activity of the span into its cell. The rows are read in
// place, without making each one current: only the record the form shows
// at the end (the first pending one from today on) is moved to, so the
// record display runs once instead of once an activity.
void FrmAdmActivForm::LlenarGrafico()
{
    const int vista = GL_VistaPlanificador;
    const bool horas = vista != SpanCalendar;
    try {
        FlxGrd0->hide();
        Label39->hide();
        if (vista > 6)
            Calendar1->hide();
        LblSem->setText(QStringLiteral("(%1)").arg(std::max(1, GL_SemanaGrilla - 1)));
        GL_MesGrafico = GL_MesGrilla;
        GL_AnioGrafico = GL_AnioGrilla;
        if (vista == SpanWeek && m_domingoDibujado.isValid()) {
            // The months and years of the days the week shows: the first
            // and last weeks show only the days a box takes.
            const QDate primero = std::max(m_domingoDibujado, platform::TypedDate::firstDate());
            const QDate ultimo = std::min(m_domingoDibujado.addDays(6), platform::TypedDate::lastDate());
            LblMes->setText(ObtenerNombreMes(qint16(primero.month()))
                            + (ultimo.month() != primero.month()
                                   ? QLatin1Char('/') + ObtenerNombreMes(qint16(ultimo.month()))
                                   : QString()));
            LblAño->setText(QString::number(primero.year())
                            + (ultimo.year() != primero.year() ? QLatin1Char('/') + QString::number(ultimo.year())
                                                               : QString()));
        } else if (GL_CambioMes) {
            const int siguiente = GL_MesGrilla % 12 + 1;
            LblMes->setText(ObtenerNombreMes(GL_MesGrilla) + QLatin1Char('/') + ObtenerNombreMes(qint16(siguiente)));
            LblAño->setText(siguiente == 1 ? QStringLiteral("%1/%2").arg(GL_AnioGrilla).arg(GL_AnioGrilla + 1)
                                           : QString::number(GL_AnioGrilla));
        } else {
            LblMes->setText(ObtenerNombreMes(GL_MesGrilla));
            LblAño->setText(QString::number(GL_AnioGrilla));
        }

        db::Recordset& rs = DtActividad->Recordset();
        const Campos campos(rs);
        const int total = rs.RecordCount();
        const QDateTime ahora = platform::now();
        int elegido = -1;
        for (int i = 0; i < total; ++i) {
            const std::vector<db::Variant> fila = rs.RowAt(i);
            const QDate dia = fila.at(campos.fecha).toDate();
            const QTime hora = fila.at(campos.hora).toTime();
            const QString texto = fila.at(campos.actividad).toString();
            const bool hecho = fila.at(campos.hecho).toBool();
            if (elegido < 0 && dia >= ahora.date() && !hecho)
                elegido = i;

            const int col = agendaColumn(vista, dia);
            if (horas) {
                GL_FilaGrilla = agendaRow(hora);
                FlxGrd0->setRow(GL_FilaGrilla);
                FlxGrd0->setCol(col);
                FlxGrd0->setCellAlignment(platform::flexAlignLeftCenter);
                FlxGrd0->setCellPictureAlignment(platform::flexAlignLeftTop);
                if (vista != SpanMonth)
                    FlxGrd0->setRowHeight(GL_FilaGrilla, kAltoFilaActividad);
                const QString antes = FlxGrd0->Text();
                FlxGrd0->setText(antes + agendaLine(hora, texto, antes.isEmpty()));
            } else {
                InhibirSinActividades();
                GL_FilaGrilla = calendarRow(dia);
                FlxGrd0->setRow(GL_FilaGrilla);
                FlxGrd0->setCol(col);
                // Left, not centred: a line wider than the day's cell then
                // loses only its end, not both its ends.
                FlxGrd0->setCellAlignment(platform::flexAlignLeftTop);
                FlxGrd0->setCellPictureAlignment(platform::flexAlignLeftTop);
                FlxGrd0->setRowHeight(GL_FilaGrilla, kAltoFilaActividad);
                QString celda = FlxGrd0->Text();
                // Today's day and month, in whatever year: an anniversary
                // of today stands out too.
                if (dia.day() == ahora.date().day() && dia.month() == ahora.date().month()) {
                    celda += QStringLiteral(" (HOY) ");
                    FlxGrd0->setCellFontBold(true);
                }
                FlxGrd0->setText(celda + QStringLiteral("\r\n") + hora.toString(QStringLiteral("HH:mm:ss"))
                                 + QStringLiteral(" - ") + texto);
            }
            MostrarEstadoCelda(dia, hora, hecho);
            const int color = priorityColor(fila.at(campos.prior).toString());
            if (color >= 0)
                FlxGrd0->setCellBackColor(color);
        }

        // The form shows the first activity still to be done from today
        // on, else the span's last.
        if (total > 0) {
            if (elegido < 0)
                elegido = total - 1;
            rs.setAbsolutePosition(elegido);
            if (horas) {
                const int fila = agendaRow(rs.Fields(campos.hora).Value().toTime());
                FlxGrd0->setTopRow(std::max(FlxGrd0->FixedRows(), fila <= 2 ? fila : fila - 2));
            }
        }
    } catch (...) {
        // The grid is shown as far as it was filled.
    }
    skipOnError([&] { Label39->show(); });
    skipOnError([&] { FlxGrd0->show(); });
    skipOnError([&] { Calendar1->show(); });
    skipOnError([&] { FlxGrd0->setFocus(); });
}

// The picture of the current cell (the state of the activity written in
// it; a cell with several shows the last one's).
void FrmAdmActivForm::MostrarEstadoCelda(const QDate& dia, const QTime& hora, bool hecho)
{
    switch (activityState(dia, hora, hecho, platform::now())) {
    case ActivityState::Done: FlxGrd0->setCellPicture(Image4->Picture()); break;
    case ActivityState::Past: FlxGrd0->setCellPicture(Image3->Picture()); break;
    case ActivityState::Coming: FlxGrd0->setCellPicture(Image2->Picture()); break;
    }
}

// ---- compress and expand -------------------------------------------------------------

// Rows whose cells hold at most a character each take the given height;
// the heading row is never touched.
void FrmAdmActivForm::ajustarFilasVacias(int alto)
{
    for (int r = 1; r < FlxGrd0->Rows(); ++r) {
        bool vacia = true;
        for (int c = 1; c < FlxGrd0->Cols() && vacia; ++c)
            vacia = FlxGrd0->TextMatrix(r, c).size() <= 1;
        if (vacia)
            FlxGrd0->setRowHeight(r, alto);
    }
}

void FrmAdmActivForm::fijarAyudaComprimir()
{
    CmdComprimir->setToolTip(WS_Comprimido ? QStringLiteral("Comprimido ==> Expandir la Grilla")
                                           : QStringLiteral("Expandido ==> Comprimir la Grilla"));
}

void FrmAdmActivForm::ComprimirGrilla()
{
    skipOnError([&] { CmdComprimir->setIcon(ImgListTablas->icon(kImagenExpandir)); });
    WS_Comprimido = true;
    fijarAyudaComprimir();
    skipOnError([&] { ajustarFilasVacias(0); });
    skipOnError([&] {
        if (!FlxGrd0->isVisible()) {
            DBGrid0->hide();
            DBGrid1->hide();
            FlxGrd0->show();
        }
    });
    skipOnError([&] { FlxGrd0->setFocus(); });
}

void FrmAdmActivForm::ExpandirGrilla()
{
    skipOnError([&] { CmdComprimir->setIcon(ImgListTablas->icon(kImagenComprimir)); });
    WS_Comprimido = false;
    fijarAyudaComprimir();
    skipOnError([&] { ajustarFilasVacias(kAltoFilaVacia); });
    CmdRefresh_Click();
    skipOnError([&] { FlxGrd0->setFocus(); });
}
