/*
 * Implements three reminder lists over DActividad: today's, the next days' and one chosen day's.
 * All three are FrmVerActvsLista, which differs only in its VistaLista value and the design passed
 * to ReminderListForm. The base drives the form and asks this class for the data control, query,
 * header dates, empty-list texts, grid columns, one filled row per record and the text of a row's
 * note. Hidden picture boxes made in crearPropios hold the images copied into grid cells.
 */
#include "reminders/FrmVerActvs.h"

#include "platform/db/recordset.h"
#include "platform/services/clock.h"
#include "platform/text_locale.h"
#include "platform/twips.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/picturebox.h"
#include "reminders/activity_pictures.h"
#include "reminders/reminder_controls.h"
#include "shared/ModFuncion.h"
#include "shared/ModProced_grilla.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QLineEdit>

namespace {

// Line break inside grid cells and in the text of a note.
const QString kSalto = QStringLiteral("\r\n");

// Reads the named field of the current record as text.
QString campo(db::Recordset& rs, const char* nombre)
{
    return rs.Fields(QString::fromUtf8(nombre)).Value().toString();
}

// Twips geometry of each control in the today list; the other designs differ in sizes and texts,
// and each sets one further member of its own.
DisenoLista disenoHoy()
{
    DisenoLista d;
    d.caption = QStringLiteral("Actividades del dia ");
    d.ancho = 8010;
    d.alto = 2750;
    d.banda = {0, 0, 7935, 375};
    d.aplica = {0, 45, 7695, 300};
    d.fecha = {0, 360, 7860, 375};
    d.grilla = {0, 720, 7860, 885};
    d.salir = {6000, 1800, 1695, 375};
    d.logo = {240, 1800, 1215, 375};
    d.salirTexto = QStringLiteral("&Continuar");
    d.fechaDiseno = QStringLiteral("Actividades Programadas para (HOY) ");
    d.arribaHoy = 800;
    return d;
}

DisenoLista disenoSig()
{
    DisenoLista d;
    d.caption = QStringLiteral("Actividades");
    d.ancho = 9015;
    d.alto = 2340;
    d.banda = {0, 0, 9015, 375};
    d.aplica = {0, 45, 8895, 300};
    d.fecha = {0, 360, 9015, 375};
    d.grilla = {0, 720, 9015, 885};
    d.salir = {7200, 1800, 1695, 375};
    d.logo = {120, 1800, 1335, 375};
    d.salirTexto = QStringLiteral("&Continuar");
    d.fechaDiseno = QStringLiteral("Actividades del ");
    d.limite = 5500;
    return d;
}

DisenoLista disenoDia()
{
    DisenoLista d;
    d.caption = QStringLiteral("Actividades del dia ");
    d.ancho = 5925;
    d.alto = 2750;
    d.banda = {0, 0, 5775, 375};
    d.aplica = {0, 45, 5655, 300};
    d.fecha = {0, 360, 5745, 375};
    d.grilla = {0, 720, 5715, 885};
    d.salir = {4200, 1800, 1335, 375};
    d.logo = {240, 1800, 1215, 375};
    d.salirTexto = QStringLiteral("Cerrar");
    d.fechaDiseno = QStringLiteral("Actividades  del ");
    d.quedaTrasNota = true;
    return d;
}

} // namespace

// Each form passes its name, its view and its design to the shared list.
FrmVerActvsHoyForm::FrmVerActvsHoyForm()
    : FrmVerActvsLista(QStringLiteral("FrmVerActvsHoy"), VistaLista::Hoy, disenoHoy())
{
}

FrmVerActvsSigForm::FrmVerActvsSigForm()
    : FrmVerActvsLista(QStringLiteral("FrmVerActvsSig"), VistaLista::Siguientes, disenoSig())
{
}

FrmVerActvsDiaForm::FrmVerActvsDiaForm()
    : FrmVerActvsLista(QStringLiteral("FrmVerActvsDia"), VistaLista::Dia, disenoDia())
{
}

FrmVerActvsLista::FrmVerActvsLista(const QString& nombre, VistaLista vista, const DisenoLista& diseno)
    : ReminderListForm(nombre, vista, diseno)
{
}

// Hidden picture boxes serve only as sources of the images put into cells: 3 priority images at
// 180 twips, 10 activity-type images and the pending, ahead and done marks at 300.
void FrmVerActvsLista::crearPropios(QWidget* w)
{
    const int lado = platform::tw(300);
    for (int i = 0; i < 3; ++i)
        Image0[i] = hiddenPicture(w, QStringLiteral("Image0(%1)").arg(i), priorityPicture(i, platform::tw(180)));
    for (int i = 0; i < 10; ++i)
        Image9[i] = hiddenPicture(w, QStringLiteral("Image9(%1)").arg(i), typePicture(i, lado));
    Image3 = hiddenPicture(w, QStringLiteral("Image3"), pendingPicture(lado));
    Image4 = hiddenPicture(w, QStringLiteral("Image4"), aheadPicture(lado));
    Image5 = hiddenPicture(w, QStringLiteral("Image5"), donePicture(lado));
    DtActividad = createControlAt<platform::DataControl>(w, "DtActividad", 0, 0, 1215, 375);
    DtActividad->hide();
}

platform::DataControl* FrmVerActvsLista::datos() const { return DtActividad; }

QString FrmVerActvsLista::tabla() const { return QStringLiteral("DActividad"); }

// The base shares the global DActividad query through this.
db::Recordset& FrmVerActvsLista::compartida() { return GL_RsDActividad; }

// Today leaves out rows marked ACT_NOAVISAR. The next-days view runs from today to GL_DsActv days
// later, both ends included: with GL_DsActv 7 and today the 10th, the 10th to the 17th.
QString FrmVerActvsLista::consulta() const
{
    switch (vista()) {
    case VistaLista::Hoy:
        return QStringLiteral("Select * From DActividad WHERE [ACT_FECHA]=") + FechaSQL(LK_Fecha)
            + QStringLiteral(" AND NOT [ACT_NOAVISAR] Order by ACT_FECHA,ACT_HORAD");
    case VistaLista::Siguientes: {
        const QDate hoy = platform::today();
        return QStringLiteral("Select * From DActividad WHERE [ACT_FECHA]>=") + FechaSQL(hoy)
            + QStringLiteral(" AND [ACT_FECHA]<=") + FechaSQL(hoy.addDays(GL_DsActv))
            + QStringLiteral(" Order by  ACT_FECHA,ACT_HORAD");
    }
    // The chosen day's list takes every row of LK_Fecha, those marked not to warn included.
    case VistaLista::Dia:
        break;
    }
    return QStringLiteral("Select * From DActividad WHERE [ACT_FECHA]=") + FechaSQL(LK_Fecha)
        + QStringLiteral(" Order by ACT_FECHA,ACT_HORAD");
}

// Header dates: LK_Fecha in long form, or for the next days the range, as in "lunes 10 mar 2025,
// hasta el lunes 17 mar 2025".
QString FrmVerActvsLista::fechas() const
{
    if (vista() != VistaLista::Siguientes)
        return FormatearFechaLarga(LK_Fecha);
    const QString formato = QStringLiteral("dddd d MMM yyyy");
    const QDate hoy = platform::today();
    return platform::formatDate(hoy, formato) + QStringLiteral(", hasta el ")
        + platform::formatDate(hoy.addDays(GL_DsActv), formato);
}

// Text shown when the list has no rows; it names GL_DsActv as the number of days.
QString FrmVerActvsLista::mensajeVacio() const
{
    return QStringLiteral("NO hay Actividades previstas para los siguentes ") + QString::number(GL_DsActv)
        + QStringLiteral(" dias");
}

QString FrmVerActvsLista::tituloVacio() const { return QStringLiteral("Actividades"); }

// Column widths, titles and alignments for each view. An alignment of -1 leaves the column's
// alignment as the grid has it. The next-days view has six columns, the others five, matching the
// table chosen.
void FrmVerActvsLista::ArmarColumnas()
{
    struct Columna {
        int ancho;
        const char* titulo;
        int alineacion; // -1 the grid's own
    };
    static const Columna hoy[] = {{200, "", -1},
                                  {500, "", -1},
                                  {1200, "Hora", platform::flexAlignCenterCenter},
                                  {5000, "Actividad", -1},
                                  {600, "OK", platform::flexAlignCenterCenter}};
    static const Columna dia[] = {{200, "", -1},
                                  {500, "", -1},
                                  {1000, "Hora", platform::flexAlignCenterCenter},
                                  {3150, "Actividad", -1},
                                  {500, "OK", platform::flexAlignCenterCenter}};
    static const Columna sig[] = {{200, "", -1},
                                  {600, "", -1},
                                  {1300, "Fecha", platform::flexAlignCenterCenter},
                                  {1000, "Hora", platform::flexAlignCenterCenter},
                                  {5000, "Actividad", platform::flexAlignLeftCenter},
                                  {550, "OK", platform::flexAlignCenterCenter}};
    // Any view other than today or a chosen day takes the next-days columns.
    const Columna* cols = vista() == VistaLista::Hoy ? hoy : vista() == VistaLista::Dia ? dia : sig;
    const int n = vista() == VistaLista::Siguientes ? 6 : 5;
    GL_ColorFila = ColorRGB{240, 255, 255};
    // Two rows: the titles and one row below them.
    FlxGrd0->setRows(2);
    FlxGrd0->setCols(n);
    FlxGrd0->setFixedCols(1);
    FlxGrd0->Clear();
    for (int c = 0; c < n; ++c) {
        FlxGrd0->setColWidth(c, cols[c].ancho);
        FlxGrd0->setTextMatrix(0, c, QString::fromUtf8(cols[c].titulo));
        if (cols[c].alineacion >= 0)
            FlxGrd0->setColAlignment(c, cols[c].alineacion);
    }
}

// Moves the grid's current cell to the one the picture goes into, and leaves it there.
void FrmVerActvsLista::ponerImagen(int fila, int col, platform::PictureBox* imagen, int alineacion)
{
    FlxGrd0->setRow(fila);
    FlxGrd0->setCol(col);
    FlxGrd0->setCellPicture(imagen->Picture());
    FlxGrd0->setCellPictureAlignment(alineacion);
}

void FrmVerActvsLista::AgregarFila()
{
    db::Recordset& rs = registros();
    // Each record takes the next row number from GL_Indice; the grid grows before the row is
    // filled.
    const int r = ++GL_Indice;
    crecer();
    agregarRenglon(r);
    const int hora = colHora();
    // The activity text and state columns follow the hour column, wherever the view puts it.
    const int texto = hora + 1;
    const int estado = hora + 2;

    const int nivel = priorityLevel(campo(rs, "ACT_PRIOR"));
    // A negative priority level leaves the priority cell without a picture.
    if (nivel >= 0)
        ponerImagen(r, 0, Image0[nivel], platform::flexAlignCenterCenter);
    ponerImagen(r, 1, Image9[typePictureIndex(campo(rs, "ACT_TIPOACT"))], platform::flexAlignCenterCenter);

    const QDate fecha = rs.Fields(QStringLiteral("ACT_FECHA")).Value().toDate();
    const QTime inicio = rs.Fields(QStringLiteral("ACT_HORAD")).Value().toTime();
    const QDateTime ahora = platform::now();
    const bool hoy = fecha == ahora.date();
    // Pending means starting later today. The today list treats each row as today's; the other
    // lists only rows dated today. At 14:00, a row at 15:30 is coloured and gets the ahead mark,
    // and one at 09:00 gets the pending mark.
    const bool pendienteHoy = (vista() == VistaLista::Hoy || hoy) && inicio.isValid() && ahora.time() < inicio;
    if (pendienteHoy)
        ColorearFila(this, *FlxGrd0, r, 0, 0);
    ponerImagen(r, estado, pendienteHoy ? Image4 : Image3, platform::flexAlignRightCenter);
    // A row marked not to warn gets the done mark, over the one just placed in that cell.
    if (rs.Fields(QStringLiteral("ACT_NOAVISAR")).Value().toBool())
        ponerImagen(r, estado, Image5, platform::flexAlignRightCenter);

    // A row without a valid date shows no date.
    const QString textoFecha = fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    if (vista() == VistaLista::Siguientes)
        FlxGrd0->setTextMatrix(r, 2, platform::formatDate(fecha, QStringLiteral("dddd")) + kSalto + textoFecha);
    FlxGrd0->setTextMatrix(r, hora, inicio.isValid() ? inicio.toString(QStringLiteral("HH:mm:ss")) : QString());
    FlxGrd0->setTextMatrix(r, texto,
                           campo(rs, "ACT_ACTIVIDAD") + kSalto + QStringLiteral("- ") + campo(rs, "ACT_TELEFONO")
                               + kSalto + QStringLiteral("- ") + campo(rs, "ACT_CELULAR") + kSalto
                               + QStringLiteral("- ") + campo(rs, "ACT_EMAIL"));
    if (vista() == VistaLista::Siguientes) {
        // Today and tomorrow replace the weekday with "( HOY )" or "( MAÑANA )".
        if (hoy) {
            FlxGrd0->setTextMatrix(r, 2, QStringLiteral("( HOY ) ") + kSalto + textoFecha);
            ResaltarCelda(*FlxGrd0, 4, r);
        } else if (fecha == ahora.date().addDays(1)) {
            FlxGrd0->setTextMatrix(r, 2, QStringLiteral("( MAÑANA ) ") + kSalto + textoFecha);
        }
        // The date and hour cells are highlighted in small type.
        for (int c : {2, 3}) {
            ResaltarCelda(*FlxGrd0, qint16(c), r);
            FlxGrd0->setCellFontSize(8);
        }
    } else if (vista() == VistaLista::Hoy) {
        ResaltarCelda(*FlxGrd0, qint16(hora), r);
    }
    // The shading of the row's activity text is applied last, after every cell is filled.
    SombrearFila(this, *FlxGrd0, r, qint16(texto), true);
}

void FrmVerActvsLista::despuesDeFilas()
{
    // In the next-days list the focus starts on the first row's date cell.
    if (vista() == VistaLista::Siguientes) {
        FlxGrd0->setRow(1);
        FlxGrd0->setCol(2);
        FlxGrd0->setFocus();
    }
}

// The note for a row is its hour and activity. Today's rows begin with "( HOY )" and the next
// days' with the date cell as shown. A chosen day's rows begin with "( HOY )" only when LK_Fecha
// is today.
QString FrmVerActvsLista::textoNota(int fila) const
{
    const int hora = colHora();
    const QString cuerpo = FlxGrd0->TextMatrix(fila, hora) + kSalto + FlxGrd0->TextMatrix(fila, hora + 1);
    switch (vista()) {
    case VistaLista::Hoy:
        return QStringLiteral("( HOY )") + kSalto + cuerpo;
    case VistaLista::Siguientes:
        return FlxGrd0->TextMatrix(fila, 2) + kSalto + cuerpo;
    case VistaLista::Dia:
        break;
    }
    return (LK_Fecha == platform::today() ? QStringLiteral("( HOY )") + kSalto : QString()) + cuerpo;
}
