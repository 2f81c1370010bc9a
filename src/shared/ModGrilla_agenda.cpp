// The planner's agenda grid: one day, one week or one month against the 96
// quarter hours of the day, or a calendar of one month.
#include "shared/ModGrilla.h"

#include "platform/services/clock.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/typed_date.h"
#include "shared/ModFuncion.h"
#include "shared/ModGrilla_interno.h"
#include "shared/ModProced_grilla.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {

enum Vista : qint16 { VistaDia = 1, VistaSemana = 7, VistaMes = 31, VistaCalendario = 311 };

const int kSabado = platform::RGB(128, 128, 0);
const int kDomingo = platform::RGB(128, 64, 0);
const int kGris = platform::RGB(224, 224, 224);
const int kVerde = platform::RGB(128, 255, 128);
const int kNaranja = platform::RGB(255, 224, 192);
const int kHoyFondo = platform::RGB(192, 255, 255);
const int kHoyTexto = platform::RGB(0, 128, 128);

void pintarCelda(platform::FlexGrid& g, int fila, int col, int color)
{
    g.setRow(fila);
    g.setCol(col);
    g.setCellBackColor(color);
}

void marcarCelda(platform::FlexGrid& g, int fila, int col)
{
    g.setRow(fila);
    g.setCol(col);
    g.setCellBackColor(kHoyFondo);
    g.setCellForeColor(kHoyTexto);
}

// The current quarter hour as "HH:MM", the minutes brought down to :00,
// :15, :30 or :45.
QString cuartoActual(const QTime& ahora)
{
    return QStringLiteral("%1:%2").arg(ahora.hour(), 2, 10, QLatin1Char('0'))
        .arg(ahora.minute() / 15 * 15, 2, 10, QLatin1Char('0'));
}

// Row of the current quarter hour: row 1 is "00:00".
qint16 filaCuartoActual(const QTime& ahora)
{
    const int m = ahora.minute();
    return qint16(4 * ahora.hour() + 1 + (m > 14) + (m > 29) + (m > 44));
}

// Week of the year with weeks starting on Sunday, the week holding
// 1 January being week 0.
int semanaDelAnio(const QDate& fecha)
{
    const QDate primero(fecha.year(), 1, 1);
    const int diaSemanaPrimero = primero.dayOfWeek() % 7; // Sunday 0
    return (fecha.dayOfYear() - 1 + diaSemanaPrimero) / 7;
}

// The hour labels show whole in the screen's font: column 0 takes the room
// they need beyond its 600 twips, and the day columns give that room up
// between them, so the grid still fits its width.
void dejarVerLasHoras(platform::FlexGrid& g)
{
    const int antes = g.ColWidth(0);
    g.fitColumnToText(0);
    const int extra = g.ColWidth(0) - antes;
    if (extra <= 0 || GL_UltColGrilla < 1)
        return;
    const int menos = (extra + GL_UltColGrilla - 1) / GL_UltColGrilla;
    for (int c = 1; c <= GL_UltColGrilla && c < g.Cols(); ++c)
        g.setColWidth(c, std::max(0, g.ColWidth(c) - menos));
}

} // namespace

void ArmarGrillaAgenda(platform::Form& form)
{
    platform::FlexGrid* g = grid_module::gridOf(form, QStringLiteral("FlxGrd0"));
    if (!g)
        return;
    auto* aviso = platform::findControl(form, QStringLiteral("Label39"));
    auto* horas = platform::control<QComboBox>(form, QStringLiteral("CmbHora"));
    auto* fechaHoy = platform::control<QLabel>(form, QStringLiteral("LblFechaHoy"));
    const int cantHoras = horas ? horas->count() : 0;

    const QDateTime ahora = platform::now();
    const QDate hoy = ahora.date();
    const QTime hora = ahora.time();
    // The first day shown; in the week view the loop below may move
    // GL_DiaGrilla to 1 where the week crosses into the next month, so the
    // start is taken first.
    const QDate inicio(GL_AnioGrilla, GL_MesGrilla, GL_DiaGrilla);

    g->setVisible(false);
    if (aviso)
        platform::setVisible(aviso, false);

    // Rows first, so that every row, old or new, takes the height below.
    g->setRows(cantHoras + 2);
    const double W = g->Width();
    const double H = g->Height();
    int anchoCol = 0;
    int altoFila = 250;
    switch (GL_VistaPlanificador) {
    case VistaDia:
        g->setCols(2);
        GL_UltColGrilla = 1;
        anchoCol = int(std::lround(W - 850));
        break;
    case VistaSemana:
        g->setCols(8);
        GL_UltColGrilla = 7;
        anchoCol = int(std::lround(W / 7 - 150));
        break;
    case VistaMes:
        g->setCols(32);
        GL_UltColGrilla = 31;
        anchoCol = int(std::lround(W / 31 - 40));
        break;
    case VistaCalendario:
        g->setCols(8);
        GL_UltColGrilla = 7;
        anchoCol = int(std::lround(W / 7 - 125));
        altoFila = int(std::lround(H / 6 - 110));
        break;
    default:
        // The planner sets no other span; show the grid as it was left.
        g->setVisible(true);
        if (aviso)
            platform::setVisible(aviso, true);
        return;
    }
    g->setColWidth(-1, anchoCol);
    g->setRowHeight(-1, altoFila);
    g->setRowHeight(0, 400);

    g->setRows(cantHoras + 2);
    g->setColWidth(0, 600);
    g->setTextMatrix(0, 0, GL_VistaPlanificador == VistaCalendario ? QStringLiteral("Sem.") : QStringLiteral("Hora"));
    g->setColAlignment(0, platform::flexAlignCenterCenter);

    // Today's day column: compared as whole dates, so a week or month of
    // another year never shows today's mark.
    int colHoy = 0;
    if (GL_VistaPlanificador == VistaSemana && inicio.isValid()) {
        const qint64 dias = inicio.daysTo(hoy);
        if (dias >= 0 && dias < 7)
            colHoy = int(dias) + 1;
    } else if (GL_VistaPlanificador == VistaMes && hoy.year() == GL_AnioGrilla && hoy.month() == GL_MesGrilla) {
        colHoy = hoy.day();
    }

    GL_ColCambioMes = 1;
    const qint16 diasMes = CalcularDiasMes(GL_MesGrilla, GL_AnioGrilla);
    // Whether a column of the week already names a day: the numbering that
    // restarts at 1 is a change of month only after a day of the month
    // before was shown.
    bool diaNombrado = false;
    for (GL_ColGrilla = 1; GL_ColGrilla <= GL_UltColGrilla; ++GL_ColGrilla) {
        const int c = GL_ColGrilla;
        g->setRow(0);
        g->setCol(c);
        g->setCellFontSize(8);
        g->setCellFontBold(true);
        g->setColAlignment(c, platform::flexAlignCenterCenter);
        if (GL_VistaPlanificador == VistaDia) {
            g->setTextMatrix(0, 1, fechaHoy ? fechaHoy->text() : QString());
        } else if (GL_VistaPlanificador == VistaSemana) {
            // The first and last weeks reach past the dates a box takes:
            // a column of a day before or after them names no day.
            if (inicio.isValid() && !platform::TypedDate::holds(inicio.addDays(c - 1))) {
                g->setTextMatrix(0, c, QString());
                pintarCelda(*g, 0, c, kGris);
                continue;
            }
            if (GL_DiaGrilla + c - 1 > diasMes) {
                GL_DiaGrilla = 1;
                GL_ColCambioMes = c;
                GL_CambioMes = diaNombrado;
            }
            diaNombrado = true;
            g->setTextMatrix(0, c, ObtenerNombreDia(qint16(c)) + QLatin1Char(' ')
                                       + QString::number(c - GL_ColCambioMes + GL_DiaGrilla));
            if (c == 7)
                pintarCelda(*g, 0, c, kSabado);
            if (c == 1)
                pintarCelda(*g, 0, c, kDomingo);
        } else if (GL_VistaPlanificador == VistaMes) {
            if (c > diasMes)
                break;
            GL_Fecha = QDate(GL_AnioGrilla, GL_MesGrilla, c);
            if (GL_Fecha.dayOfWeek() == 6)
                pintarCelda(*g, 0, c, kSabado);
            if (GL_Fecha.dayOfWeek() == 7)
                pintarCelda(*g, 0, c, kDomingo);
            g->setTextMatrix(0, c, QString::number(c));
        } else {
            g->setTextMatrix(0, c, ObtenerNombreDia(qint16(c)));
            if (c == 7)
                pintarCelda(*g, 0, c, kSabado);
            if (c == 1)
                pintarCelda(*g, 0, c, kDomingo);
        }
    }

    if (GL_VistaPlanificador == VistaCalendario) {
        g->setRows(7);
        // Coming from an hour view scrolled far down, the grid would keep
        // showing rows it no longer has.
        if (g->TopRow() >= g->Rows())
            g->setTopRow(g->FixedRows());
    } else {
        GL_CuartoActual = cuartoActual(hora);
        for (int i = 0; i <= cantHoras; ++i) {
            SombrearFila(&form, *g, qint16(i + 1), 1, true);
            g->setRow(i + 1);
            g->setCol(0);
            g->setCellFontSize(9);
            g->setCellFontBold(true);
            g->setTextMatrix(i + 1, 0, i < cantHoras ? horas->itemText(i) : QString());
            if (i % 2 == 1)
                g->setCellForeColor(kGris);

            // The row above, now that the band has passed it: the current
            // quarter, then the fixed hours painted over it.
            const QString etiqueta = g->TextMatrix(i, 0).left(5);
            for (GL_ColGrilla = 1; GL_ColGrilla <= GL_UltColGrilla; ++GL_ColGrilla) {
                if (i == 0)
                    break;
                if (etiqueta == GL_CuartoActual)
                    pintarCelda(*g, i, GL_ColGrilla, kGris);
                if (etiqueta == QLatin1String("08:00") || etiqueta == QLatin1String("22:00"))
                    pintarCelda(*g, i, GL_ColGrilla, kVerde);
                if (etiqueta == QLatin1String("15:00"))
                    pintarCelda(*g, i, GL_ColGrilla, kNaranja);
            }
            if (colHoy > 0)
                pintarCelda(*g, i + 1, colHoy, kGris);
        }
    }

    bool marcado = false;
    switch (GL_VistaPlanificador) {
    case VistaDia:
        if (inicio.isValid() && inicio == hoy) {
            marcarCelda(*g, 0, 1);
            marcado = true;
        }
        break;
    case VistaSemana:
    case VistaMes:
        if (colHoy > 0) {
            marcarCelda(*g, 0, colHoy);
            marcado = true;
        }
        break;
    default:
        ArmarCalendarioMes(form);
        break;
    }
    if (marcado) {
        GL_FilaGrilla = filaCuartoActual(hora);
        if (GL_FilaGrilla < g->Rows())
            marcarCelda(*g, GL_FilaGrilla, 0);
    }

    g->setColAlignment(0, platform::flexAlignCenterCenter);
    dejarVerLasHoras(*g);
    g->setVisible(true);
    if (aviso)
        platform::setVisible(aviso, true);
}

void ArmarCalendarioMes(platform::Form& form)
{
    platform::FlexGrid* g = grid_module::gridOf(form, QStringLiteral("FlxGrd0"));
    if (!g)
        return;
    // Each step goes on after a failure: a calendar with a cell missing is
    // still a calendar.
    const QDate hoy = platform::today();
    const qint16 diasMes = CalcularDiasMes(GL_MesGrilla, GL_AnioGrilla);
    GL_Fecha = QDate(GL_AnioGrilla, GL_MesGrilla, 1);
    GL_Dia = 1;
    skipOnError([&] { g->setColAlignment(-1, platform::flexAlignRightTop); });
    const int diaSemanaPrimero = GL_Fecha.isValid() ? GL_Fecha.dayOfWeek() % 7 + 1 : 1; // Sunday 1
    // Today's bold goes only to this month of this year.
    const bool mesDeHoy = hoy.year() == GL_AnioGrilla && hoy.month() == GL_MesGrilla;

    for (int r = 1; r <= 6; ++r) {
        skipOnError([&] {
            g->setRow(r);
            g->setCol(0);
            g->setCellFontSize(9);
            g->setCellFontBold(true);
        });
        if (GL_Dia <= diasMes) {
            const QDate fecha(GL_AnioGrilla, GL_MesGrilla, int(GL_Dia));
            if (fecha.isValid())
                skipOnError([&] { g->setTextMatrix(r, 0, QString::number(semanaDelAnio(fecha))); });
        }
        for (int c = 1; c <= 7; ++c) {
            bool escrito = false;
            if (r == 1) {
                if (c >= diaSemanaPrimero) {
                    skipOnError([&] { g->setTextMatrix(r, c, QString::number(GL_Dia)); });
                    escrito = true;
                }
            } else if (GL_Dia <= diasMes) {
                skipOnError([&] { g->setTextMatrix(r, c, QString::number(GL_Dia)); });
                escrito = true;
            }
            if (escrito && mesDeHoy && GL_Dia == hoy.day())
                skipOnError([&] {
                    g->setRow(r);
                    g->setCol(c);
                    g->setCellFontBold(true);
                });
            if (r == 1 ? escrito : true)
                ++GL_Dia;
        }
    }
    for (int c = 1; c <= 7; ++c) {
        skipOnError([&] {
            g->setRow(0);
            g->setCol(c);
            g->setCellAlignment(platform::flexAlignCenterCenter);
        });
        for (int r = 1; r <= 6; ++r)
            skipOnError([&] {
                if (g->TextMatrix(r, c).isEmpty())
                    pintarCelda(*g, r, c, kGris);
            });
    }
}
