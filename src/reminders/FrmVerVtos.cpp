/*
 * Builds the three due-date list windows on one class, each of them a pending-movements query over
 * DAdmin shown in a nine-column grid. Each constructor picks a view, its geometry and the left
 * edge of the total frame. consulta and fechas switch on the view. antesDeFilas resets the running
 * total and the per-row movement list before any row is added. Each AgregarFila then writes one
 * grid row, stores that row's balance and adds it to the total. TextoNota later reads that list
 * back by grid row, so the list and the grid rows must stay in step.
 */
#include "reminders/FrmVerVtos.h"

#include "administration/admin_summary.h"
#include "platform/db/recordset.h"
#include "platform/forms/focus.h"
#include "platform/services/clock.h"
#include "platform/text_locale.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/picturebox.h"
#include "reminders/reminder_controls.h"
#include "shared/ModFuncion.h"
#include "shared/ModProced_grilla.h"
#include "shared/dialog_buttons.h"
#include "shared/globales.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// The CR LF break that splits a grid cell or a note into lines.
const QString kSalto = QStringLiteral("\r\n");
// Keeps only movements marked "CP" or "NC"; every view's query appends it.
const QString kPendientes = QStringLiteral(" AND ([DADM_MARCA] = 'CP'OR [DADM_MARCA] ='NC' )");

QString campo(db::Recordset& rs, const char* nombre)
{
    return rs.Fields(QString::fromUtf8(nombre)).Value().toString();
}

Importe importe(db::Recordset& rs, const char* nombre)
{
    // Amounts go through ImporteGuardado so the total and the cells use the stored value, not the
    // grid text.
    return ImporteGuardado(rs.Fields(QString::fromUtf8(nombre)).Value());
}

DisenoLista disenoBase()
{
    // Shared geometry; disenoHoy and disenoSig change some of it, disenoSig sets its own sizes,
    // and only disenoHoy sets arribaHoy and only disenoSig sets limite.
    DisenoLista d;
    d.ancho = 11370;
    d.alto = 2750;
    d.banda = {0, 0, 11220, 375};
    d.aplica = {0, 45, 11175, 300};
    d.fecha = {0, 360, 11220, 375};
    d.grilla = {0, 720, 11220, 765};
    d.logo = {120, 1680, 1335, 375};
    d.altoFila = 480;
    return d;
}

DisenoLista disenoHoy()
{
    DisenoLista d = disenoBase();
    d.caption = QStringLiteral("Vencimientos de hoy");
    d.salir = {9480, 1680, 1695, 375};
    d.salirTexto = QStringLiteral("&Continuar");
    d.fechaDiseno = QStringLiteral("Vencimientos Pendientes Previstos para (HOY)  ");
    d.arribaHoy = 1400;
    return d;
}

DisenoLista disenoDia()
{
    DisenoLista d = disenoBase();
    d.caption = QStringLiteral("Vencimientos del Dia");
    d.salir = {9600, 1680, 1455, 375};
    d.salirTexto = QStringLiteral("Cerrar");
    d.fechaDiseno = QStringLiteral("Vencimientos Pendientes Previstos del ");
    return d;
}

DisenoLista disenoSig()
{
    DisenoLista d = disenoBase();
    d.caption = QStringLiteral("Vencimientos ");
    d.ancho = 10935;
    d.alto = 2235;
    d.banda = {0, 0, 10935, 375};
    d.aplica = {0, 45, 10695, 330};
    d.fecha = {0, 360, 10455, 375};
    d.grilla = {0, 720, 10935, 765};
    d.salir = {9120, 1680, 1695, 375};
    d.salirTexto = QStringLiteral("&Continuar");
    d.fechaDiseno = QStringLiteral("Vtos.Pendientes del ");
    d.limite = 5300;
    return d;
}

} // namespace

// The last argument is the left edge of Frame1, which holds the pending total; it differs by view.
FrmVerVtosHoyForm::FrmVerVtosHoyForm()
    : FrmVerVtosLista(QStringLiteral("FrmVerVtosHoy"), VistaLista::Hoy, disenoHoy(), 2160)
{
}

FrmVerVtosSigForm::FrmVerVtosSigForm()
    : FrmVerVtosLista(QStringLiteral("FrmVerVtosSig"), VistaLista::Siguientes, disenoSig(), 2040)
{
}

FrmVerVtosDiaForm::FrmVerVtosDiaForm()
    : FrmVerVtosLista(QStringLiteral("FrmVerVtosDia"), VistaLista::Dia, disenoDia(), 2280)
{
}

FrmVerVtosLista::FrmVerVtosLista(const QString& nombre, VistaLista vista, const DisenoLista& diseno, int izqTotal)
    : ReminderListForm(nombre, vista, diseno), m_izqTotal(izqTotal)
{
}

void FrmVerVtosLista::crearPropios(QWidget* w)
{
    // The frame reaches 1200 twips further left than its first design, and
    // its box with it: a total of the largest amounts shows at nearly its
    // full size.
    Frame1 = createControlAt<QFrame>(w, "Frame1", m_izqTotal, 1560, 5415, 615);
    platform::fillBackground(Frame1, Qt::white);
    Label1 = createControlAt<QLabel>(Frame1, "Label1", 120, 240, 1815, 255);
    Label1->setText(QStringLiteral("Total Pendiente:"));
    Label1->setFont(classicFace("MS Sans Serif", 9.75));
    setControlColours(Label1, QColor(0, 0, 128));
    TxtTPendi = createTotalBox(Frame1, "TxtTPendi", 1980, 120, 3315, 405, classicFace("Tahoma", 14.25));
    TxtTPendi->setAlignment(Qt::AlignCenter);
    setControlColours(TxtTPendi, QColor(0, 128, 0), Qt::white);

    // Only the coming days' list gets CmdVer, so in the other two views it stays null.
    if (vista() == VistaLista::Siguientes) {
        CmdVer = graphicButton(w, QStringLiteral("CmdVer"), QString(), QStringLiteral("edit-find"));
        CmdVer->setGeometry(platform::tw(10440, 360, 495, 375));
        CmdVer->setToolTip(QStringLiteral("Vista de Movimientos por Seleccion"));
        CmdVer->setAutoDefault(false);
        platform::setMousePointer(CmdVer, platform::vbHand);
        connect(CmdVer, &QPushButton::clicked, this, [this] { CmdVer_Click(); });
    }
    // The hidden data control whose recordset feeds the rows; datos() returns it.
    DTAdmin = createControlAt<platform::DataControl>(w, "DTAdmin", 0, 0, 1215, 375);
    DTAdmin->hide();
}

QList<QWidget*> FrmVerVtosLista::bajoLaGrilla() const
{
    return {Frame1.data(), ImgLogo.data(), CmdSalir.data()};
}

platform::DataControl* FrmVerVtosLista::datos() const { return DTAdmin; }

QString FrmVerVtosLista::tabla() const { return QStringLiteral("DAdmin"); }

db::Recordset& FrmVerVtosLista::compartida() { return GL_RsDAdmin; }

QString FrmVerVtosLista::consulta() const
{
    const QDate hoy = platform::today();
    switch (vista()) {
    case VistaLista::Hoy:
        // Today's list also leaves out movements flagged DADM_NOAVISAR; the one-day list for
        // LK_Fecha keeps them.
        return QStringLiteral("Select * From DAdmin WHERE [DADM_FECVTO]=") + FechaSQL(hoy)
            + QStringLiteral(" AND  NOT [DADM_NOAVISAR]") + kPendientes + QStringLiteral(" Order by DADM_EMPRESA");
    case VistaLista::Dia:
        return QStringLiteral("Select * From DAdmin WHERE [DADM_FECVTO]=") + FechaSQL(LK_Fecha) + kPendientes
            + QStringLiteral(" Order by DADM_EMPRESA");
    case VistaLista::Siguientes:
        break;
    }
    // The coming days' range is inclusive at both ends. With today the 10th, GL_DsVtoA = 3 and
    // GL_DsVtoS = 5 it covers the 7th to the 15th, ordered by due date and then by company.
    return QStringLiteral("Select * From DAdmin WHERE [DADM_FECVTO]>=") + FechaSQL(hoy.addDays(-GL_DsVtoA))
        + QStringLiteral(" AND [DADM_FECVTO]<=") + FechaSQL(hoy.addDays(GL_DsVtoS)) + kPendientes
        + QStringLiteral(" Order by DADM_FECVTO,DADM_EMPRESA");
}

QString FrmVerVtosLista::fechas() const
{
    switch (vista()) {
    case VistaLista::Hoy:
        return FormatearFechaLarga(platform::today());
    case VistaLista::Dia:
        return FormatearFechaLarga(LK_Fecha);
    case VistaLista::Siguientes:
        break;
    }
    // The range is shown as two weekday dates joined by ", hasta el ".
    const QString formato = QStringLiteral("dddd d MMM yyyy");
    const QDate hoy = platform::today();
    return platform::formatDate(hoy.addDays(-GL_DsVtoA), formato) + QStringLiteral(", hasta el ")
        + platform::formatDate(hoy.addDays(GL_DsVtoS), formato);
}

QString FrmVerVtosLista::mensajeVacio() const { return QStringLiteral("NO hay Vencimientos pendientes para mostrar "); }

QString FrmVerVtosLista::tituloVacio() const { return QStringLiteral("Vencimientos Pendientes"); }

void FrmVerVtosLista::ArmarColumnas()
{
    struct Columna {
        int ancho, anchoSig;
        const char* titulo;
        bool centrada;
    };
    // The document number is wider than its design (1300) for numbers such
    // as 0001-00012345 to show whole; the company gives up the difference.
    static const Columna columnas[] = {
        {2700, 2300, "Empresa/Concepto", false}, {500, 500, "T.M.", true},      {600, 600, "T.D.", true},
        {1500, 1500, "N.Docum.", true},          {1500, 1400, "F.Vto.", true},   {1200, 1200, "Importe", false},
        {1200, 1200, "Imp.Cancel.", false},      {1200, 1200, "Saldo", false},  {500, 600, "Mrc.", true},
    };
    // Each column has two widths, and the second is used in the coming days' list. The standard
    // widths add up to 10900 and the coming days' widths to 10500, within grids of 11220 and
    // 10935.
    GL_ColorFila = ColorRGB{240, 255, 255};
    // Leaves the header row and one empty row; each AgregarFila grows the grid through crecer.
    FlxGrd0->setRows(2);
    FlxGrd0->setCols(9);
    FlxGrd0->setFixedCols(0);
    FlxGrd0->Clear();
    const bool sig = vista() == VistaLista::Siguientes;
    for (int c = 0; c < 9; ++c) {
        FlxGrd0->setColWidth(c, sig ? columnas[c].anchoSig : columnas[c].ancho);
        FlxGrd0->setTextMatrix(0, c, QString::fromLatin1(columnas[c].titulo));
        if (columnas[c].centrada)
            FlxGrd0->setColAlignment(c, platform::flexAlignCenterCenter);
    }
}

void FrmVerVtosLista::antesDeFilas()
{
    // A fresh TotalImportes and a cleared movement list each time the rows are refilled. The box
    // shows "0" so that a list with no rows still shows a total.
    m_total = TotalImportes();
    m_movimientos.clear();
    TxtTPendi->setText(QStringLiteral("0"));
}

void FrmVerVtosLista::AgregarFila()
{
    db::Recordset& rs = registros();
    // GL_Indice counts the rows added so far, so the first movement lands on grid row 1, below the
    // header.
    const int n = ++GL_Indice;
    crecer();
    agregarRenglon(n);

    const QString tipo = campo(rs, "DADM_TIPOMOV");
    const QDate vence = rs.Fields(QStringLiteral("DADM_FECVTO")).Value().toDate();
    const Importe aPagar = importe(rs, "DADM_IMPAPAG");
    const Importe pagado = importe(rs, "DADM_IMPPAGADO");
    // A due date that is not valid leaves the date text empty.
    const QString textoFecha = vence.isValid() ? vence.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    const bool sig = vista() == VistaLista::Siguientes;
    FlxGrd0->setTextMatrix(n, 0, campo(rs, "DADM_EMPRESA"));
    FlxGrd0->setTextMatrix(n, 1, tipo);
    FlxGrd0->setTextMatrix(n, 2, campo(rs, "DADM_TIPDOC"));
    FlxGrd0->setTextMatrix(n, 3, campo(rs, "DADM_DOCUM"));
    // The coming days' list puts the weekday on a line above the date.
    FlxGrd0->setTextMatrix(n, 4, sig ? platform::formatDate(vence, QStringLiteral("dddd")) + kSalto + textoFecha
                                     : textoFecha);
    PonerImporteCelda(*FlxGrd0, n, 5, aPagar);
    PonerImporteCelda(*FlxGrd0, n, 6, pagado);
    // The balance is the difference of the two amounts as shown.
    const Importe resto = SaldoMovimiento(aPagar, pagado);
    PonerImporteCelda(*FlxGrd0, n, 7, resto);
    FlxGrd0->setTextMatrix(n, 8, campo(rs, "DADM_MARCA"));

    // The total adds each balance as the grid shows it, from the stored
    // amounts rather than from the shown text.
    m_movimientos.resize(n);
    // The note's Cobrar or Pagar follows any type ending in 'E', but only the types "E" and "S"
    // change the total; other types are listed and not summed. For example, E with 100 due and 40
    // paid adds 60, and S with 50 due and none paid takes off 50, for a total of 10.
    m_movimientos[n - 1] = {tipo.endsWith(QLatin1Char('E')), resto};
    if (tipo == QLatin1String("E"))
        m_total.sumar(resto);
    else if (tipo == QLatin1String("S"))
        m_total.sumar(resto, -1);
    // Today's list and the one-day list show the total after each row; the coming days' list shows
    // it once, in despuesDeFilas.
    if (!sig)
        mostrarTotal();

    QList<int> negritas{0, 1, 4, 7};
    // In the coming days' list, rows already past due are coloured. Rows due today or tomorrow get
    // "( HOY )" or "( MAÑANA )" in place of the weekday, and with the extra columns every one of
    // the nine columns is bold.
    if (sig) {
        const QDate hoy = platform::today();
        negritas = {0, 4, 7, 8};
        if (vence < hoy)
            ColorearFila(this, *FlxGrd0, n, 0, 0);
        const QString marca = vence == hoy                ? QStringLiteral("( HOY )")
                              : vence == hoy.addDays(1) ? QStringLiteral("( MAÑANA )")
                                                        : QString();
        if (!marca.isEmpty()) {
            FlxGrd0->setTextMatrix(n, 4, marca + kSalto + textoFecha);
            negritas << 1 << 2 << 3 << 5 << 6;
        }
    }
    for (int c : negritas)
        ResaltarCelda(*FlxGrd0, qint16(c), n);
    SombrearFila(this, *FlxGrd0, n, 1, true);
}

void FrmVerVtosLista::mostrarTotal()
{
    const Importe& total = m_total.valor();
    TxtTPendi->setText(TextoTotal(total));
    // A negative total turns brown; a total that cannot be held, like a positive one, stays green.
    setControlColours(TxtTPendi, total && *total < 0 ? QColor(140, 100, 80) : QColor(0, 128, 0), Qt::white);
}

void FrmVerVtosLista::despuesDeFilas()
{
    if (vista() == VistaLista::Siguientes)
        mostrarTotal();
    // Selects the first movement's row and gives the grid focus once filling is done.
    FlxGrd0->setRow(1);
    FlxGrd0->setCol(0);
    FlxGrd0->setFocus();
}

// The empty row below the last movement has no amount: it makes no note.
QString FrmVerVtosLista::textoNota(int fila) const
{
    // The header row and any row past the stored movements give no note.
    if (fila < 1 || fila > m_movimientos.size())
        return QString();
    const Movimiento& m = m_movimientos.at(fila - 1);
    QString texto = FlxGrd0->TextMatrix(fila, 0) + kSalto + FlxGrd0->TextMatrix(fila, 4) + kSalto
        + (m.cobrar ? QStringLiteral("Cobrar") : QStringLiteral("Pagar")) + kSalto + TextoNotaImporte(m.saldo);
    // The one-day list counts as today's when LK_Fecha is today, and then its note gets the same
    // "( HOY )" line.
    const bool hoy = vista() == VistaLista::Hoy || (vista() == VistaLista::Dia && LK_Fecha == platform::today());
    return hoy ? QStringLiteral("( HOY )") + kSalto + texto : texto;
}

void FrmVerVtosLista::CmdVer_Click()
{
    // The selection of every company as a plain opening gives it (the last
    // year, by due date, every status), opened as the summaries open one
    // another: open or not, it shows that.
    AbrirResumen(Resumen::Seleccion, QString(), QDate(), QDate(), -1, -1);
}
