/*
 * Lays out the columns of the data grids of several forms, choosing the layout by the form's name,
 * and provides helpers that reach a form's data-control recordset and read or write a box's text
 * whatever its widget kind. ArmarGrilla clears GL_CambioMes and then calls one builder per known
 * form; any other name reports an internal error. Most builders go through armarColumnas. The
 * monthly builder instead writes the globals GL_ColGrilla and GL_MesColumna as it loops, leaving
 * GL_ColGrilla at GL_CantMeses + 1.
 */
#include "platform/widgets/data_control.h"
#include "shared/ModGrilla.h"

#include "shared/ModFuncion.h"
#include "shared/ModGrilla_interno.h"
#include "shared/ModMensajes.h"
#include "shared/globales.h"
#include "shared/number_text.h"

#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <initializer_list>

// The planner's agenda layout lives in ModGrilla_agenda.cpp.
void ArmarGrillaAgenda(platform::Form& form);

namespace grid_module {

// Gives an empty Recordset when the form has no control of that name or when that control is not a
// DataControl.
db::Recordset recordsetOf(platform::Form& form, const QString& dataControlName)
{
    if (auto* data = qobject_cast<platform::DataControl*>(platform::findControl(form, dataControlName)))
        return data->Recordset();
    return db::Recordset();
}

// Checks the three Qt text widgets first, then any "text" property. It gives nullopt for a null
// box or for an object without that property, so a caller can tell a missing text from an empty
// one.
std::optional<QString> boxText(QObject* box)
{
    if (!box)
        return std::nullopt;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(box))
        return rich->toPlainText();
    const QVariant v = box->property("text");
    return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
}

// Writes in the same order of widget kinds as boxText reads; a null box is ignored.
void setBoxText(QObject* box, const QString& text)
{
    if (!box)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(box))
        rich->setPlainText(text);
    else
        box->setProperty("text", text);
}

} // namespace grid_module

namespace {

using grid_module::gridOf;

// One column for armarColumnas; titulo is read as UTF-8 and written into row 0.
struct Columna {
    const char* titulo;
    int ancho;
    int alineacion; // -1: the grid's own
};

// Columns first, then widths from column 0, then titles, then alignments.
void armarColumnas(platform::FlexGrid& g, std::initializer_list<Columna> columnas)
{
    // The count is set before any width, title or alignment, so every index c up to
    // columnas.size() - 1 exists when it is used.
    g.setCols(int(columnas.size()));
    int c = 0;
    for (const Columna& col : columnas)
        g.setColWidth(c++, col.ancho);
    c = 0;
    for (const Columna& col : columnas)
        g.setTextMatrix(0, c++, QString::fromUtf8(col.titulo));
    c = 0;
    for (const Columna& col : columnas) {
        // A negative value leaves the grid's default alignment on that column.
        if (col.alineacion >= 0)
            g.setColAlignment(c, col.alineacion);
        ++c;
    }
}

void armarSeleccion(platform::Form& form)
{
    // A form without FlxGrd0 is left unchanged.
    platform::FlexGrid* g = gridOf(form, QStringLiteral("FlxGrd0"));
    if (!g)
        return;
    armarColumnas(*g, {{"Empresa/Concepto", 1550, -1},
                       {"TM.", 400, 4},
                       {"Doc./Conc.", 1200, 1},
                       {"TD.", 500, 4},
                       {"T.", 400, 4},
                       {"Fec.Doc.", 1000, 4},
                       {"Fec.Vto.", 1200, 4},
                       {"Importe", 1200, -1},
                       {"Imp.Cancelado", 1200, -1},
                       {"Fec.Canc.", 1000, 4},
                       {"F.de Pago/Cobro", 1500, 1},
                       {"Cheque", 1200, -1},
                       {"Banco", 1200, -1},
                       {"M.", 400, 4}});
}

void armarComparativo(platform::Form& form)
{
    platform::FlexGrid* g = gridOf(form, QStringLiteral("FlxGrd0"));
    if (!g)
        return;
    armarColumnas(*g, {{"Empresa/Concepto", 1600, -1},
                       {"TM.", 400, 4},
                       {"N.Docum.", 900, 4},
                       {"TD.", 500, 4},
                       {"T.", 400, 4},
                       {"Fec.Doc.", 1000, 4},
                       {"Fec.Vto.", 1200, 4},
                       {"Ingresos", 1200, -1},
                       {"Ingr.Canc.", 1200, -1},
                       {"Egresos", 1200, -1},
                       {"Egrs.Canc.", 1200, -1},
                       {"M.", 400, 4}});
}

// Month columns from the oldest on the left to the current month in column
// GL_CantMeses, crossing the turn of the year where needed.
void armarMensual(platform::Form& form)
{
    // All three grids receive the same layout, and a grid that is missing is simply skipped.
    for (const char* nombre : {"FlxGrd0", "FlxGrd1", "FlxGrd2"}) {
        platform::FlexGrid* g = gridOf(form, QString::fromLatin1(nombre));
        if (!g)
            continue;
        // Column 0 holds names, columns 1 to GL_CantMeses hold months, and the last column holds
        // the accumulated total, hence + 2.
        g->setCols(GL_CantMeses + 2);
        g->setColWidth(0, 2000);
        g->setTextMatrix(0, 0, QStringLiteral("Empresa/Concepto"));
        for (GL_ColGrilla = 1; GL_ColGrilla <= GL_CantMeses; ++GL_ColGrilla) {
            // With GL_MesHoy 3 and GL_CantMeses 6, column 1 gives 3 + 1 - 6 = -2, which becomes 10
            // (October) after adding 12, and column 6 gives 3 (March).
            GL_MesColumna = GL_MesHoy + GL_ColGrilla - GL_CantMeses;
            if (GL_MesColumna < 1)
                GL_MesColumna += 12;
            g->setColWidth(GL_ColGrilla, 1200);
            g->setTextMatrix(0, GL_ColGrilla, ObtenerNombreMes(GL_MesColumna));
            g->setColAlignment(GL_ColGrilla, platform::flexAlignRightCenter);
            // setCellAlignment acts on the current cell, so row 0 and this column are selected
            // first. The header is centred while the month's figures stay right-aligned.
            g->setRow(0);
            g->setCol(GL_ColGrilla);
            g->setCellAlignment(platform::flexAlignCenterCenter);
        }
        g->setTextMatrix(0, GL_CantMeses + 1, QStringLiteral("Tot.Acum."));
        g->setRowHeight(-1, 400);
    }
}

void armarMateriales(platform::Form& form)
{
    platform::FlexGrid* g = gridOf(form, QStringLiteral("FlxGrd0"));
    if (!g)
        return;
    armarColumnas(*g, {{"Codigo", 1100, 4},
                       {"Titulo o Denominacion", 3100, 1},
                       {"Tipo Material", 1000, 4},
                       {"Autor/Director/Interprete", 1900, 1},
                       {"Editor", 1900, 1},
                       {"Genero", 1900, 1},
                       {"Cant.", 500, 4},
                       {"Contenido.", 3500, -1}});
}

// The offered contacts and the picked recipients differ only in the width
// of the name column.
void armarCorreo(platform::Form& form)
{
    // Each grid is built only when it exists, independently of the other.
    if (platform::FlexGrid* g = gridOf(form, QStringLiteral("FlxGrd0")))
        armarColumnas(*g, {{"Apellido y Nombre", 2350, -1}, {"Direccion e-mail", 2800, -1}, {"Ident.", 700, -1}});
    if (platform::FlexGrid* g = gridOf(form, QStringLiteral("FlxGrd1")))
        armarColumnas(*g, {{"Apellido y Nombre", 4300, -1}, {"Direccion e-mail", 2800, -1}, {"Ident.", 700, -1}});
}

} // namespace

// The second argument is not used. GL_CambioMes is cleared for every form, including names that
// end in the internal error.
void ArmarGrilla(platform::Form& form, qint16)
{
    GL_CambioMes = false;
    const QString nombre = form.Name();
    if (nombre == QLatin1String("FrmAdmActiv"))
        ArmarGrillaAgenda(form);
    else if (nombre == QLatin1String("FrmAdmXEmp"))
        armarSeleccion(form);
    else if (nombre == QLatin1String("FrmAdmCIG"))
        armarComparativo(form);
    else if (nombre == QLatin1String("FrmAdmXMes"))
        armarMensual(form);
    else if (nombre == QLatin1String("FrmMatXMat"))
        armarMateriales(form);
    else if (nombre == QLatin1String("FrmSysMail"))
        armarCorreo(form);
    else
        MostrarErrorInterno();
}
