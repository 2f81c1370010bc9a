/*
 * Fills six day panes with DAdmin movements through SixDayGridForm, which this class supplies with
 * pane names, a query per day and callbacks. Each pane has a TxtTotAcu box for the day's pending
 * sum, and TxtTotAcum holds the sum of the six days. When pane 0 reports in, panelLleno clears the
 * totals and the read-failure flag. SumarDia then sums each pane unless an earlier pane's read
 * failed. panelesLlenos paints the boxes from m_totales, or, after a failure, warns and closes the
 * window. devolver and alActivar repoint the opener's DTAdmin list at the chosen day or at the
 * days from the first one on.
 */
#include "reminders/FrmVerVtosGri.h"

#include "platform/db/path_resolver.h"
#include "platform/db/recordset.h"
#include "platform/twips.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/datepicker.h"
#include "reminders/FrmVerVtos.h"
#include "reminders/reminder_controls.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/globales.h"
#include "shared/importe_guardado.h"
#include "shared/skip_on_error.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

using platform::tw;

namespace {

const QColor kVerde(0, 128, 0);
const QColor kMarron(128, 64, 0);
const QColor kGris(224, 224, 224);

DisenoGrilla disenoGrilla()
{
    DisenoGrilla d;
    d.caption = QStringLiteral("Vencimientos");
    d.ancho = 11730;
    d.alto = 7380;
    d.modulo = QStringLiteral("VENCIMIENTOS");
    d.lugarModulo = {0, 30, 2895, 300};
    d.aplica = {3000, 30, 7455, 300};
    d.salir = {10560, 6960, 1095, 375};
    d.logo = {120, 6960, 1365, 375};
    // The right panes end at the window's edge rather than a little past it.
    const Lugar grillas[6] = {{0, 720, 5865, 1680},    {5865, 720, 5865, 1680}, {0, 2880, 5865, 1680},
                              {5865, 2880, 5865, 1680}, {0, 5040, 5870, 1800},   {5870, 5040, 5860, 1800}};
    // Headers sit in two columns, one row every 2160 from 360: pane 5's header is at (5880, 4680),
    // 5850 wide.
    for (int k = 0; k < 6; ++k)
        d.paneles[k] = {{k % 2 ? 5880 : 0, 360 + (k / 2) * 2160, k % 2 ? 5850 : 5895, 360}, grillas[k],
                        {300, 3465, 1185, 390}};
    platform::DBGridColumn importe{QStringLiteral("Importe"), QStringLiteral("DADM_IMPAPAG"), 1185,
                                   QStringLiteral("Standard")};
    // Amounts in the grid are shown through TextoImporteNoGuardado.
    importe.Text = TextoImporteNoGuardado;
    d.columnas = {{QStringLiteral("TM"), QStringLiteral("DADM_TIPOMOV"), 300},
                  {QStringLiteral("Empresa"), QStringLiteral("DADM_EMPRESA"), 3465},
                  importe,
                  {QStringLiteral("M"), QStringLiteral("DADM_MARCA"), 390}};
    d.columnaAncha = 1;
    d.tipAnt = QStringLiteral("Dia Anterior");
    d.tipSig = QStringLiteral("Dia Siguiente");
    return d;
}

void colorearTotal(QLineEdit* caja, const Importe& valor, const QColor& fondo)
{
    caja->setText(TextoTotal(valor));
    // A negative value shows brown and any other value green, including a value that cannot be
    // held, on the background given.
    setControlColours(caja, valor && *valor < 0 ? kMarron : kVerde, fondo);
}

} // namespace

FrmVerVtosGriForm::FrmVerVtosGriForm()
    : SixDayGridForm(QStringLiteral("FrmVerVtosGri"), disenoGrilla(), {8880, 6960, 1575, 315})
{
}

void FrmVerVtosGriForm::crearPropios(QWidget* w)
{
    // The base controls come first, so raise() can then bring each total box above them.
    SixDayGridForm::crearPropios(w);
    for (int k = 0; k < 6; ++k) {
        const QByteArray nombre = QStringLiteral("TxtTotAcu(%1)").arg(k).toUtf8();
        // Each box sits at the right end of its pane's header row: box 3 goes to (10440, 2560).
        QLineEdit* caja = createTotalBox(w, nombre.constData(), k % 2 ? 10440 : 4560, 400 + (k / 2) * 2160, 1215,
                                         285, classicFace("Verdana", 8.25));
        caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setControlColours(caja, kVerde, kGris);
        caja->raise();
        TxtTotAcu[k] = caja;
    }
    Frame1 = createControlAt<QFrame>(w, "Frame1", 3720, 6840, 4215, 495);
    platform::fillBackground(Frame1, kGris);
    Label1 = createControlAt<QLabel>(Frame1, "Label1", 120, 150, 2055, 255);
    Label1->setText(QStringLiteral("Total Acumulado:"));
    Label1->setFont(classicFace("MS Sans Serif", 9.75));
    setControlColours(Label1, QColor(0, 0, 128));
    TxtTotAcum = createTotalBox(Frame1, "TxtTotAcum", 2280, 120, 1815, 345, classicFace("Tahoma", 14.25));
    TxtTotAcum->setAlignment(Qt::AlignCenter);
    setControlColours(TxtTotAcum, kVerde, kGris);
}

void FrmVerVtosGriForm::acomodarPropios(double x, double y)
{
    // On resize, right-column boxes move the full x and left-column boxes half of it. Rows move
    // down 0, 0.33 and 0.66 of y: with x = 600 and y = 300, box 2 moves 300 right and 99 down.
    // Frame1 moves half x and the full y.
    static const double filas[] = {0, 0.33, 0.66};
    for (int k = 0; k < 6; ++k) {
        QLineEdit* c = TxtTotAcu[k];
        const double dx = k % 2 ? x : 0.5 * x;
        c->move(c->x() + tw(int(std::lround(dx))), c->y() + tw(int(std::lround(filas[k / 2] * y))));
    }
    Frame1->move(Frame1->x() + tw(int(std::lround(x / 2))), Frame1->y() + tw(int(std::lround(y))));
}

QString FrmVerVtosGriForm::nombreDatos(int k) const
{
    // Pane 0 is "DTAdmin" and the others are "DtAdmin1" to "DtAdmin5", with the different capitals
    // as they stand.
    return k ? QStringLiteral("DtAdmin%1").arg(k) : QStringLiteral("DTAdmin");
}

QString FrmVerVtosGriForm::tabla() const { return QStringLiteral("DAdmin"); }

db::Recordset& FrmVerVtosGriForm::compartida() { return GL_RsDAdmin; }

QString FrmVerVtosGriForm::tipVer() const { return QStringLiteral("Ver Vencimientos Pendientes"); }

QString FrmVerVtosGriForm::consultaDia(const QDate& dia) const
{
    // Every movement of the day is listed whatever its mark; only SumarDia filters by mark.
    return QStringLiteral("Select * From DAdmin WHERE [DADM_FECVTO]=") + FechaSQL(dia)
        + QStringLiteral(" Order by DADM_FECVTO, DADM_EMPRESA");
}

void FrmVerVtosGriForm::panelLleno(int k, const QDate& dia, bool hoy)
{
    Q_UNUSED(dia);
    // Pane 0 starts a fill, so it has to be reported first. A failure flag left over from a
    // previous fill would otherwise stop every pane from summing.
    if (k == 0) {
        m_fallaLectura = false;
        for (int i = 0; i < 6; ++i) {
            m_totales[i] = TotalExacto(0);
            skipOnError([&] { TxtTotAcu[i]->setText(QStringLiteral("0")); });
        }
        // Nor does the last six days' sum stand while these are read.
        skipOnError([&] { TxtTotAcum->setText(QStringLiteral("0")); });
    }
    // Today's box gets a white background and the other days gray. panelesLlenos reads this colour
    // back when it paints the total.
    skipOnError([&] { setControlColours(TxtTotAcu[k], kVerde, hoy ? QColor(Qt::white) : kGris); });
    if (!m_fallaLectura)
        SumarDia(k);
}

// Only what nothing has been paid of ("NC") counts: the settled marks and
// the part-paid one all begin with "C". The grid lists every movement,
// each amount to the cent, and the day adds them as shown. A read that
// fails part way leaves no total: the sum of the rows read before it would
// pass for the day's.
void FrmVerVtosGriForm::SumarDia(int k)
{
    // For example, E 100 marked NC, S 30 marked NC and E 50 marked CP give 70. Types other than
    // "E" and "S" are skipped.
    TotalImportes total;
    try {
        db::Recordset& rs = Datos[k]->Recordset();
        if (rs.RecordCount() > 0) {
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                if (rs.Fields(QStringLiteral("DADM_MARCA")).Value().toString().startsWith(QLatin1Char('C')))
                    continue;
                const QString tipo = rs.Fields(QStringLiteral("DADM_TIPOMOV")).Value().toString();
                const Importe importe = ImporteGuardado(rs.Fields(QStringLiteral("DADM_IMPAPAG")).Value());
                if (tipo == QLatin1String("E"))
                    total.sumar(importe);
                else if (tipo == QLatin1String("S"))
                    total.sumar(importe, -1);
            }
            // Returns the recordset to its first row after the loop walks it to the end.
            rs.MoveFirst();
        }
    } catch (...) {
        m_fallaLectura = true;
        // Keeps the failing pane's database file, matched without regard to case, for the warning
        // in panelesLlenos. m_totales[k] stays at the zero set by pane 0.
        m_archivoFallido = Datos[k] ? db::resolveCaseInsensitive(Datos[k]->DatabaseName()) : QString();
        return;
    }
    m_totales[k] = total.valor();
}

void FrmVerVtosGriForm::panelesLlenos()
{
    // None of the boxes is painted on this path: they keep the "0" set when the fill began.
    if (m_fallaLectura) {
        // Told as the administration's summaries tell it, while the boxes
        // still show no total; the window then closes, as they do.
        for (Importe& t : m_totales)
            t = TotalExacto(0);
        m_acumulado = TotalExacto(0);
        AvisarFallaBase(QStringLiteral("ADMINISTRACION"), m_archivoFallido, 10, QStringLiteral("Vencimientos"));
        Unload();
        return;
    }
    TotalImportes acumulado;
    for (int i = 0; i < 6; ++i) {
        // Each box keeps the background panelLleno gave it, white for today and gray otherwise.
        const QColor fondo = TxtTotAcu[i]->palette().color(QPalette::Base);
        colorearTotal(TxtTotAcu[i], m_totales[i], fondo);
        acumulado.sumar(m_totales[i]);
    }
    m_acumulado = acumulado.valor();
    colorearTotal(TxtTotAcum, m_acumulado, kGris);
}

void FrmVerVtosGriForm::alActivar()
{
    // Then shows the opener's DTAdmin list with every movement due from the first day on, with no
    // end date.
    skipOnError([&] { presionarBoton(8); });
    skipOnError([&] {
        if (platform::DataControl* dt = datosLlamador("DTAdmin")) {
            dt->setRecordSource(QStringLiteral("Select  * From DAdmin Where [DADM_FECVTO] >= ") + FechaSQL(primerDia())
                                + QStringLiteral(" Order by [DADM_FECVTO], [DADM_EMPRESA]"));
            dt->Refresh();
        }
    });
}

void FrmVerVtosGriForm::devolver(int k)
{
    const QDate dia = primerDia().addDays(k);
    platform::DataControl* dt = datosLlamador("DTAdmin");
    skipOnError([&] {
        dt->setRecordSource(QStringLiteral("Select  * From DAdmin Where [DADM_FECVTO] = ") + FechaSQL(dia)
                            + QStringLiteral(" Order by [DADM_FECVTO], [DADM_EMPRESA]"));
        dt->Refresh();
    });
    bool vacio = true;
    // vacio starts true, so a record count that cannot be read counts as an empty list.
    skipOnError([&] { vacio = dt->Recordset().RecordCount() == 0; });
    if (!vacio)
        return;
    // An empty list moves the opener's CmbFecVto to the chosen day and copies that pane's title
    // into the opener's LblFechaHoy.
    skipOnError([&] {
        if (auto* fecha = qobject_cast<platform::DatePicker*>(miembro("CmbFecVto")))
            fecha->setValue(dia);
    });
    skipOnError([&] { copiarTitulo("LblFechaHoy", k); });
}

// Shows the coming days' due-date list.
void FrmVerVtosGriForm::abrirLista() { mostrarLista(FrmVerVtosSig()); }
