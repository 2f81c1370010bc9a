/*
 * Shows anniversaries in three list windows built on one class over ReminderListForm. Hoy lists
 * today's anniversaries except those marked ANI_NOAVISAR. Dia lists every anniversary of LK_Fecha.
 * Siguientes lists those from today through GL_DsAniv days on. consulta gives the rows,
 * ArmarColumnas shapes the grid, AgregarFila writes one row per record and despuesDeFilas selects
 * the first. Dates within a year are compared as month*100+day.
 */
#include "reminders/FrmVerAniv.h"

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

namespace {

// CRLF line breaks used inside grid cells and in the note text.
const QString kSalto = QStringLiteral("\r\n");

QString campo(db::Recordset& rs, const char* nombre)
{
    return rs.Fields(QString::fromUtf8(nombre)).Value().toString();
}

int entero(db::Recordset& rs, const char* nombre)
{
    return rs.Fields(QString::fromUtf8(nombre)).Value().toInt();
}

// It gives a key that orders dates within a year. For example, 14 March gives 314 and 2 February
// gives 202.
int clave(const QDate& d) { return d.month() * 100 + d.day(); }

DisenoLista disenoHoy()
{
    DisenoLista d;
    d.caption = QStringLiteral("Aniversarios del dia ");
    d.ancho = 8010;
    d.alto = 2750;
    d.banda = {0, 0, 7860, 375};
    d.aplica = {0, 30, 7695, 300};
    d.fecha = {0, 360, 7860, 375};
    d.grilla = {0, 720, 7860, 885};
    d.salir = {6000, 1800, 1695, 375};
    d.logo = {240, 1800, 1335, 375};
    d.salirTexto = QStringLiteral("&Continuar");
    d.fechaDiseno = QStringLiteral("Aniversarios de (HOY) ");
    d.arribaHoy = 1100;
    return d;
}

DisenoLista disenoSig()
{
    DisenoLista d;
    d.caption = QStringLiteral("Aniversarios");
    d.ancho = 7575;
    d.alto = 2310;
    d.banda = {0, 0, 7575, 375};
    d.aplica = {0, 45, 7455, 300};
    d.fecha = {0, 360, 7575, 375};
    d.grilla = {0, 720, 7575, 885};
    d.salir = {5760, 1800, 1695, 375};
    d.logo = {120, 1800, 1335, 375};
    d.salirTexto = QStringLiteral("&Continuar");
    d.fechaDiseno = QStringLiteral("Aniversarios del ");
    d.limite = 5500;
    return d;
}

DisenoLista disenoDia()
{
    DisenoLista d;
    d.caption = QStringLiteral("Aniversarios del dia ");
    d.ancho = 5970;
    d.alto = 2750;
    d.banda = {0, 0, 5820, 375};
    d.aplica = {0, 45, 5655, 300};
    d.fecha = {0, 360, 5820, 375};
    d.grilla = {0, 720, 5745, 885};
    d.salir = {4200, 1800, 1335, 375};
    d.logo = {120, 1800, 1335, 375};
    d.salirTexto = QStringLiteral("Cerrar");
    d.fechaDiseno = QStringLiteral("Aniversarios del ");
    return d;
}

} // namespace

// A 29 February in a year without one becomes 1 March. For example, fechaAniversario(2023, 2, 29)
// gives 1 March 2023. Any other invalid date is returned as it is.
QDate fechaAniversario(int anio, int mes, int dia)
{
    const QDate fecha(anio, mes, dia);
    if (!fecha.isValid() && mes == 2 && dia == 29)
        return QDate(anio, 3, 1);
    return fecha;
}

FrmVerAnivHoyForm::FrmVerAnivHoyForm() : FrmVerAnivLista(QStringLiteral("FrmVerAnivHoy"), VistaLista::Hoy, disenoHoy())
{
}

FrmVerAnivSigForm::FrmVerAnivSigForm()
    : FrmVerAnivLista(QStringLiteral("FrmVerAnivSig"), VistaLista::Siguientes, disenoSig())
{
}

FrmVerAnivDiaForm::FrmVerAnivDiaForm() : FrmVerAnivLista(QStringLiteral("FrmVerAnivDia"), VistaLista::Dia, disenoDia())
{
}

FrmVerAnivLista::FrmVerAnivLista(const QString& nombre, VistaLista vista, const DisenoLista& diseno)
    : ReminderListForm(nombre, vista, diseno)
{
}

void FrmVerAnivLista::crearPropios(QWidget* w)
{
    const int lado = platform::tw(480);
    Image1 = hiddenPicture(w, QStringLiteral("Image1"), anniversaryPicture(0, lado));
    Image2 = hiddenPicture(w, QStringLiteral("Image2"), anniversaryPicture(2, lado));
    // The tomorrow mark exists only in the Siguientes view, the only view whose rows use it.
    if (vista() == VistaLista::Siguientes)
        Image3 = hiddenPicture(w, QStringLiteral("Image3"), anniversaryPicture(1, lado));
    DtAniversario = createControlAt<platform::DataControl>(w, "DtAniversario", 0, 0, 1215, 375);
    DtAniversario->hide();
}

platform::DataControl* FrmVerAnivLista::datos() const { return DtAniversario; }

QString FrmVerAnivLista::tabla() const { return QStringLiteral("DAniversario"); }

db::Recordset& FrmVerAnivLista::compartida() { return GL_RsDAniversario; }

// The Dia view lists LK_Fecha's anniversaries, and the other two list today's.
QDate FrmVerAnivLista::referencia() const { return vista() == VistaLista::Dia ? LK_Fecha : platform::today(); }

QString FrmVerAnivLista::consulta() const
{
    const QDate ref = referencia();
    const QString mes = QString::number(ref.month());
    const QString dia = QString::number(ref.day());
    switch (vista()) {
    case VistaLista::Hoy:
        // Hoy leaves out rows marked ANI_NOAVISAR, while Dia lists them all.
        return QStringLiteral("Select * From DAniversario WHERE NOT([ANI_NOAVISAR]) AND ([ANI_MES]=") + mes
            + QStringLiteral("AND [ANI_DIA]= ") + dia + QStringLiteral(") ORDER BY ANI_MES,ANI_DIA");
    case VistaLista::Dia:
        return QStringLiteral("Select * From DAniversario WHERE ([ANI_MES]=") + mes + QStringLiteral("AND [ANI_DIA]= ")
            + dia + QStringLiteral(") ORDER BY ANI_MES,ANI_DIA");
    case VistaLista::Siguientes:
        break;
    }
    const QString hoy = QString::number(clave(ref));
    const QString fin = QString::number(clave(ref.addDays(GL_DsAniv)));
    const QString desde = QStringLiteral("([ANI_MES] * 100 + [ANI_DIA] >= ");
    const QString hasta = QStringLiteral("([ANI_MES] * 100 + [ANI_DIA] <= ");
    // If the reference is 10 March and GL_DsAniv is 10, the keys 310 and 320 give one range. If
    // the reference is 20 December and GL_DsAniv is 20, the end key is 109, which is below 1220,
    // so the branch below asks for 1220 to 1231 or 101 to 109.
    if (clave(ref.addDays(GL_DsAniv)) >= clave(ref))
        return QStringLiteral("Select * From DAniversario WHERE  ") + desde + hoy + QStringLiteral(") AND ") + hasta
            + fin + QStringLiteral(")  ORDER BY ANI_MES,ANI_DIA");
    // Across the year end: the rest of this year, then the start of the next.
    return QStringLiteral("Select * From DAniversario WHERE  (") + desde + hoy + QStringLiteral(") AND ") + hasta
        + QString::number(12 * 100 + 31) + QStringLiteral(")) OR (") + desde + QString::number(1 * 100 + 1)
        + QStringLiteral(") AND ") + hasta + fin + QStringLiteral("))  ORDER BY ANI_MES,ANI_DIA");
}

QString FrmVerAnivLista::fechas() const
{
    // Hoy and Dia show the long form of their single day. Siguientes shows the range from today to
    // the last day.
    if (vista() != VistaLista::Siguientes)
        return FormatearFechaLarga(referencia());
    const QString formato = QStringLiteral("dddd d MMM yyyy");
    const QDate hoy = platform::today();
    return platform::formatDate(hoy, formato) + QStringLiteral(", hasta el ")
        + platform::formatDate(hoy.addDays(GL_DsAniv), formato);
}

QString FrmVerAnivLista::mensajeVacio() const
{
    return QStringLiteral("NO hay Aniversarios previstos para los siguentes ") + QString::number(GL_DsAniv)
        + QStringLiteral(" dias");
}

QString FrmVerAnivLista::tituloVacio() const { return QStringLiteral("Aniversarios Previstos"); }

void FrmVerAnivLista::ArmarColumnas()
{
    GL_ColorFila = ColorRGB{240, 255, 255};
    FlxGrd0->setRows(2);
    FlxGrd0->setCols(3);
    FlxGrd0->setFixedCols(0);
    FlxGrd0->Clear();
    const bool angosta = vista() == VistaLista::Dia;
    // The Dia window is narrower, so its columns total 5300 twips to fit its 5745 grid. The other
    // views total 7200.
    const int anchos[] = {500, angosta ? 1500 : 1700, angosta ? 3300 : 5000};
    const char* const titulos[] = {" ", "Dia/Mes", "Motivo"};
    for (int c = 0; c < 3; ++c) {
        FlxGrd0->setColWidth(c, anchos[c]);
        FlxGrd0->setTextMatrix(0, c, QString::fromLatin1(titulos[c]));
    }
    FlxGrd0->setColAlignment(1, platform::flexAlignCenterCenter);
    if (vista() == VistaLista::Siguientes)
        FlxGrd0->setColAlignment(2, platform::flexAlignLeftCenter);
}

void FrmVerAnivLista::AgregarFila()
{
    db::Recordset& rs = registros();
    // The row number is the shared counter GL_Indice, raised before use. The grid is grown by one
    // row before writing to it.
    const int k = ++GL_Indice;
    crecer();
    agregarRenglon(k);
    FlxGrd0->setRow(k);
    FlxGrd0->setCol(0);

    const QDate ref = referencia();
    const int mes = entero(rs, "ANI_MES");
    const int dia = entero(rs, "ANI_DIA");
    // A row of the coming days that lies past the year end is next year's:
    // its weekday and the age then are next year's too.
    int anio = ref.year();
    // With the reference on 20 December of year Y, a row for 5 January has key 105, below 1220. It
    // therefore belongs to year Y+1, and its age is Y+1 minus ANI_AÑO.
    if (vista() == VistaLista::Siguientes && mes * 100 + dia < clave(ref))
        ++anio;
    const int edad = anio - entero(rs, "ANI_AÑO");
    const QString diaMes = QString::number(dia) + QLatin1Char('/') + campo(rs, "ANI_NOMMES");

    // Outside Siguientes, the today mark depends only on whether the row's day and month equal the
    // reference's.
    platform::PictureBox* marca = (dia == ref.day() && mes == ref.month()) ? Image1 : Image2;
    QString celdaDia = diaMes;
    bool resaltarTexto = false;
    if (vista() == VistaLista::Siguientes) {
        // Going through fechaAniversario means a 29 February falls on 1 March in other years. That
        // matches a 1 March reference as "( HOY )".
        const QDate fecha = fechaAniversario(anio, mes, dia);
        celdaDia = platform::formatDate(fecha, QStringLiteral("dddd")) + kSalto + diaMes;
        marca = Image2;
        if (fecha == ref) {
            celdaDia = QStringLiteral("( HOY )") + kSalto + diaMes;
            marca = Image1;
            resaltarTexto = true;
        } else if (fecha == ref.addDays(1)) {
            celdaDia = QStringLiteral("( MAÑANA )") + kSalto + diaMes;
            marca = Image3;
            resaltarTexto = true;
        }
    }
    // The picture goes into the current cell, column 0 of row k, selected just above.
    FlxGrd0->setCellPicture(marca->Picture());
    FlxGrd0->setCellPictureAlignment(platform::flexAlignCenterCenter);
    FlxGrd0->setTextMatrix(k, 1, celdaDia);
    FlxGrd0->setTextMatrix(k, 2,
                           campo(rs, "ANI_MOTIVO") + QStringLiteral(" (") + QString::number(edad)
                               + QStringLiteral(" años)") + kSalto + QStringLiteral("- ") + campo(rs, "ANI_TELEFONO")
                               + kSalto + QStringLiteral("- ") + campo(rs, "ANI_CELULAR") + kSalto
                               + QStringLiteral("- ") + campo(rs, "ANI_EMAIL"));
    if (resaltarTexto)
        ResaltarCelda(*FlxGrd0, 2, k);
    // The cell is reselected because the font size applies to the current cell, which must be
    // column 1 of this row.
    FlxGrd0->setRow(k);
    FlxGrd0->setCol(1);
    FlxGrd0->setCellFontSize(8);
    if (vista() != VistaLista::Dia)
        ResaltarCelda(*FlxGrd0, 1, k);
    SombrearFila(this, *FlxGrd0, k, 2, true);
}

void FrmVerAnivLista::despuesDeFilas()
{
    // Runs after every row is written, putting the selection on the first data row.
    FlxGrd0->setRow(1);
    FlxGrd0->setCol(1);
    FlxGrd0->setFocus();
}

QString FrmVerAnivLista::textoNota(int fila) const
{
    const QString cuerpo = FlxGrd0->TextMatrix(fila, 1) + kSalto + FlxGrd0->TextMatrix(fila, 2);
    // Siguientes rows already carry "( HOY )" in column 1 when they fall today. Hoy and Dia add it
    // here: Hoy always, and Dia when LK_Fecha is today.
    const bool hoy = vista() == VistaLista::Hoy || (vista() == VistaLista::Dia && LK_Fecha == platform::today());
    return hoy ? QStringLiteral("( HOY )") + kSalto + cuerpo : cuerpo;
}
