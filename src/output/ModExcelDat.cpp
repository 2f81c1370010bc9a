#include "output/ModExcelDat.h"

#include "frame/ModForms.h"
#include "output/celda_grilla.h"
#include "output/planilla_excel.h"
#include "platform/classic_error.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/focus.h"
#include "platform/forms/form.h"
#include "platform/services/messagebox.h"
#include "platform/services/workbook.h"
#include "platform/widgets/data_control.h"
#include "shared/ModMensajes.h"
#include "shared/globales.h"
#include "shared/importe_guardado.h"
#include "shared/skip_on_error.h"

#include <QLabel>
#include <QLocale>
#include <vector>

using platform::xlCenter;
using platform::xlLeft;
using platform::xlTop;

namespace {

// ---- reading a record -------------------------------------------------------------

// A field as the cell takes it: nothing for a field without value (or an
// empty text), else the value with its type (text, number, date). A day
// before 1900, which no workbook date holds, goes as the text the window
// shows (31/12/1899).
QVariant campo(db::Recordset& rs, const char* nombre)
{
    const db::Variant v = rs.Fields(QLatin1String(nombre)).Value();
    if (v.isNull() || v.isEmpty() || (v.type() == db::Variant::Type::String && v.toString().isEmpty()))
        return QVariant();
    if (v.type() == db::Variant::Type::Date && v.dateKind() != db::Variant::DateKind::TimeOnly
        && v.toDate().isValid() && v.toDate().year() < 1900)
        return v.toString();
    return v.toQVariant();
}

// A field as a text part of a joined value: "" without value.
QString texto(db::Recordset& rs, const char* nombre) { return rs.Fields(QLatin1String(nombre)).Value().toString(); }

// An amount's exact digits: the whole part, the decimal mark and two to
// four decimals, as many as the stored ten-thousandths need.
QString digitosImporte(qint64 diezmilesimos, const QString& marca)
{
    const bool negativo = diezmilesimos < 0;
    const quint64 magnitud = negativo ? quint64(-(diezmilesimos + 1)) + 1 : quint64(diezmilesimos);
    QString decimales = QStringLiteral("%1").arg(magnitud % 10000, 4, 10, QLatin1Char('0'));
    while (decimales.size() > 2 && decimales.endsWith(QLatin1Char('0')))
        decimales.chop(1);
    return (negativo ? QStringLiteral("-") : QString()) + QString::number(magnitud / 10000) + marca + decimales;
}

// An amount as a double, as it is stored; one without value (another
// program may leave one so) is an empty cell, as every field without value
// is. An amount with more digits than a spreadsheet's number keeps is
// written as its text, with the decimal mark the program shows, so that it
// comes back as it is stored; one the program cannot hold (another
// program's) as the windows show it.
QVariant importe(db::Recordset& rs, const char* nombre)
{
    const db::Variant v = rs.Fields(QLatin1String(nombre)).Value();
    if (v.isNull() || v.isEmpty())
        return QVariant();
    if (!ImporteGuardado(v))
        return kImporteFueraDeRango;
    const qint64 diezmilesimos = v.toCurrency();
    if (!ImporteCabeEnHoja(digitosImporte(diezmilesimos, QStringLiteral("."))))
        return digitosImporte(diezmilesimos, QLocale().decimalPoint());
    return v.toDouble();
}

// ---- what each module writes -----------------------------------------------------

using Valor = QVariant (*)(db::Recordset&);

struct ColumnaExcel {
    int columna;
    const char* titulo; // nullptr: the column has no title
    Valor valor;
    bool negrita = false;
    bool centrado = false;
    bool arriba = false;
};

struct ModuloExcel {
    const char* formulario;
    const char* plantilla;
    const char* datos; // the form's data control
    const char* titulo;
    int colTitulo;
    int colFecha;
    int colTotal;
    std::vector<ColumnaExcel> columnas;
    // The catalogue writes what it can of each record and goes on.
    bool pasaFallos = false;
};

const std::vector<ModuloExcel>& modulos()
{
    static const std::vector<ModuloExcel> todos = {
        {"FrmAdmCnt", "Contactos.xls", "DtAgenda", "Contactos", 2, 7, 2,
         {
             {1, "Sec.", [](db::Recordset& rs) { return campo(rs, "AGE_IDENT"); }},
             {2, "Apellido y Nombre",
              [](db::Recordset& rs) { return QVariant(texto(rs, "AGE_APELLIDO") + "; " + texto(rs, "AGE_NOMBRE")); },
              true},
             {3, "Direccion",
              [](db::Recordset& rs) {
                  return QVariant(texto(rs, "AGE_CALLE") + " " + texto(rs, "AGE_ALTURA") + " * " + texto(rs, "AGE_PISO")
                                  + "-" + texto(rs, "AGE_DPTO"));
              }},
             {4, "Telefono", [](db::Recordset& rs) { return campo(rs, "AGE_TELEF_PART"); }, true},
             {5, "Extens./Interno.", [](db::Recordset& rs) { return campo(rs, "AGE_EXTEN_PART"); }},
             {6, "Celular", [](db::Recordset& rs) { return campo(rs, "AGE_CELU_PART"); }},
             {7, "Telef.Lab.", [](db::Recordset& rs) { return campo(rs, "AGE_TELEF_EMPR"); }},
             {8, "E-Mail", [](db::Recordset& rs) { return campo(rs, "AGE_EMAIL_PART"); }},
         }},
        {"FrmAdmActiv", "Actividades.xls", "DtActividad", "Plan de Actividades", 3, 7, 3,
         {
             {3, "Semana",
              [](db::Recordset& rs) {
                  const QVariant semana = campo(rs, "ACT_SEM");
                  return semana.isValid() ? QVariant(semana.toInt() - 1) : QVariant();
              },
              false, true, true},
             {4, "Fecha", [](db::Recordset& rs) { return campo(rs, "ACT_FECHA"); }, true, true, true},
             {5, "Hora",
              [](db::Recordset& rs) {
                  const db::Variant hora = rs.Fields(QStringLiteral("ACT_HORAD")).Value();
                  return hora.isNull() ? QVariant() : QVariant(hora.toTime().toString(QStringLiteral("HH:mm:ss")));
              },
              true, true, true},
             {6, "Actividad", [](db::Recordset& rs) { return campo(rs, "ACT_ACTIVIDAD"); }, true},
             {7, "Prioridad", [](db::Recordset& rs) { return campo(rs, "ACT_PRIOR"); }},
             {8, nullptr,
              [](db::Recordset& rs) {
                  return QVariant(rs.Fields(QStringLiteral("ACT_NOAVISAR")).Value().toBool() ? QStringLiteral("OK ")
                                                                                             : QStringLiteral(" "));
              }},
         }},
        {"FrmAdmAniv", "Aniversarios.xls", "DtAniversario", "Aniversarios", 3, 7, 2,
         {
             {3, "Semana", [](db::Recordset& rs) { return campo(rs, "ANI_SEMANA"); }, false, true, true},
             {4, "Mes", [](db::Recordset& rs) { return campo(rs, "ANI_NOMMES"); }, true, true, true},
             {5, "Dia", [](db::Recordset& rs) { return campo(rs, "ANI_DIA"); }, true, true, true},
             {6, "Motivo", [](db::Recordset& rs) { return campo(rs, "ANI_MOTIVO"); }, true},
         }},
        {"FrmAdmAdm", "Ingresos y Egresos.xls", "DTAdmin", "Administracion", 2, 8, 2,
         {
             {1, "Fec.Vto.", [](db::Recordset& rs) { return campo(rs, "DADM_FECVTO"); }, true, true},
             {2, "Empresa", [](db::Recordset& rs) { return campo(rs, "DADM_EMPRESA"); }, true},
             {3, "Tip.Movim.", [](db::Recordset& rs) { return campo(rs, "DADM_TIPOMOV"); }, false, true},
             {4, "Tip.Doc.", [](db::Recordset& rs) { return campo(rs, "DADM_TIPDOC"); }, false, true},
             {5, "Docum/Concepto", [](db::Recordset& rs) { return campo(rs, "DADM_DOCUM"); }},
             {6, "Imp.a Cancelar", [](db::Recordset& rs) { return importe(rs, "DADM_IMPAPAG"); }, true},
             {7, "Imp.Cancelado", [](db::Recordset& rs) { return importe(rs, "DADM_IMPPAGADO"); }, true},
             {8, "Forma de Cancelam", [](db::Recordset& rs) { return campo(rs, "DADM_FOPA"); }},
             {9, "Marca", [](db::Recordset& rs) { return campo(rs, "DADM_MARCA"); }, false, true},
         }},
        {"FrmAdmMat", "Materiales.xls", "DtMaterial", "Catalogo de Materiales", 3, 7, 2,
         {
             {1, "Cod.Material", [](db::Recordset& rs) { return campo(rs, "DMAT_CODMAT"); }, true, true, true},
             {2, "T.Material", [](db::Recordset& rs) { return campo(rs, "DMAT_TIPMAT"); }, false, false, true},
             {3, "Fec.Edicion", [](db::Recordset& rs) { return campo(rs, "DMAT_FECEDI"); }, false, true, true},
             {4, "Genero", [](db::Recordset& rs) { return campo(rs, "DMAT_GENERO"); }, false, false, true},
             {5, "Titulo", [](db::Recordset& rs) { return campo(rs, "DMAT_TITULO"); }, true, false, true},
             {6, "Autor", [](db::Recordset& rs) { return campo(rs, "DMAT_AUTOR"); }, false, false, true},
             {7, "Editor", [](db::Recordset& rs) { return campo(rs, "DMAT_EDITOR"); }, false, false, true},
             {8, "Contenido", [](db::Recordset& rs) { return campo(rs, "DMAT_INTRO"); }},
         },
         true},
    };
    return todos;
}

const ModuloExcel* moduloDe(const QString& formulario)
{
    for (const ModuloExcel& m : modulos())
        if (formulario == QLatin1String(m.formulario))
            return &m;
    return nullptr;
}

platform::Form& ventana(const ModuloExcel& m)
{
    platform::Form* f = formByName(QLatin1String(m.formulario));
    if (!f)
        throw platform::ClassicError(91, QStringLiteral("No form"));
    return *f;
}

QString categoria(const ModuloExcel& m)
{
    auto* etiqueta = platform::control<QLabel>(ventana(m), QStringLiteral("LblAplica"));
    return etiqueta ? etiqueta->text() : QString();
}

db::Recordset registros(const ModuloExcel& m)
{
    auto* datos = platform::control<platform::DataControl>(ventana(m), QLatin1String(m.datos));
    return datos ? datos->Recordset() : db::Recordset();
}

platform::Worksheet& hoja() { return HojaDe(GL_PlanillaDatos); }

// ---- the four writers ----------------------------------------------------------------

void escribirNegrita(int fila, int columna, const QVariant& valor)
{
    platform::CellRef celda = hoja().Cells(fila, columna);
    celda.setValue(valor);
    celda.setBold(true);
}

void Titulo(const ModuloExcel& m)
{
    const int fila = GL_FilaExcel;
    escribirNegrita(fila, m.colTitulo, QString::fromUtf8(m.titulo));
    escribirNegrita(fila, m.colFecha, FechaDeHoy());
    escribirNegrita(fila + 1, m.colTitulo, categoria(m));
    escribirNegrita(fila + 1, m.colFecha, HoraActual());
    GL_FilaExcel = fila + 3;
}

void Columnas(const ModuloExcel& m)
{
    for (const ColumnaExcel& c : m.columnas)
        if (c.titulo)
            escribirNegrita(GL_FilaExcel, c.columna, QString::fromUtf8(c.titulo));
    GL_FilaExcel++;
}

void escribirCelda(const ColumnaExcel& c, db::Recordset& rs)
{
    platform::CellRef celda = hoja().Cells(GL_FilaExcel, c.columna);
    if (c.centrado)
        celda.setHorizontalAlignment(xlCenter);
    if (c.arriba)
        celda.setVerticalAlignment(xlTop);
    if (c.negrita)
        celda.setBold(true);
    celda.setValue(c.valor(rs));
}

// Walking the data source row by row would have the form and its bound
// controls show every row on the way (thousands of reads for nothing). The
// walk goes unwatched, and the data source goes back to the record the form
// showed, so the form is left as the user had it: an export is a reading.
class SinSeguimiento {
public:
    explicit SinSeguimiento(db::Recordset& rs) : rs_(rs)
    {
        skipOnError([&] {
            observador_ = rs_.observer();
            rs_.setObserver(nullptr);
        });
        skipOnError([&] {
            if (rs_.AbsolutePosition() >= 0)
                marca_ = rs_.Bookmark();
        });
    }
    ~SinSeguimiento()
    {
        skipOnError([&] {
            if (!marca_.isEmpty())
                rs_.setBookmark(marca_);
        });
        if (!observador_)
            return;
        skipOnError([&] {
            rs_.setObserver(observador_);
            observador_->changed(rs_, db::RecordsetObserver::Change::Moved);
        });
    }
    SinSeguimiento(const SinSeguimiento&) = delete;
    SinSeguimiento& operator=(const SinSeguimiento&) = delete;

private:
    db::Recordset& rs_;
    db::RecordsetObserver* observador_ = nullptr;
    QByteArray marca_;
};

void Registros(const ModuloExcel& m)
{
    db::Recordset rs = registros(m);
    SinSeguimiento sinSeguimiento(rs);
    int cantidad = 0;
    skipOnError([&] { cantidad = rs.RecordCount(); });
    ExportProgress avance(GL_PlanillaDatos, &ventana(m), cantidad);
    if (!m.pasaFallos) {
        rs.MoveFirst();
        while (!rs.Eof()) {
            for (const ColumnaExcel& c : m.columnas)
                escribirCelda(c, rs);
            rs.MoveNext();
            GL_FilaExcel++;
            avance.rowDone();
        }
        return;
    }
    // Each step on its own: a cell that cannot be written stays as it was.
    // Without a readable recordset, or when a move fails, there is no next
    // record to go to and the rows end there.
    skipOnError([&] { rs.MoveFirst(); });
    for (;;) {
        bool fin = true;
        skipOnError([&] { fin = rs.Eof(); });
        if (fin)
            break;
        for (const ColumnaExcel& c : m.columnas)
            skipOnError([&] { escribirCelda(c, rs); });
        try {
            rs.MoveNext();
        } catch (...) {
            break;
        }
        GL_FilaExcel++;
        avance.rowDone();
    }
}

void Total(const ModuloExcel& m)
{
    GL_FilaExcel++;
    const int cantidad = registros(m).RecordCount();
    platform::CellRef celda = hoja().Cells(GL_FilaExcel, m.colTotal);
    celda.setValue(QStringLiteral("Total de Registros en ") + categoria(m) + QStringLiteral(": ")
                   + QString::number(cantidad));
    celda.setHorizontalAlignment(xlLeft);
    celda.setBold(true);
}

void escribir(const ModuloExcel& m)
{
    Titulo(m);
    Columnas(m);
    Registros(m);
    Total(m);
}

} // namespace

void IniciarExcelDat() { IniciarPlanilla(GL_PlanillaDatos); }

void LiberarExcelDat() { LiberarPlanilla(GL_PlanillaDatos); }

bool ElegirPlantillaExcelDat(const QString& plantilla) { return ElegirPlantilla(GL_PlanillaDatos, plantilla); }
void AbrirLibroExcelDat() { AbrirLibro(GL_PlanillaDatos); }
void TomarLibroExcelDat() { TomarLibro(GL_PlanillaDatos); }
void TomarHojaExcelDat() { TomarHoja(GL_PlanillaDatos); }

void PasarDatosExcel(platform::Form* form)
{
    const ModuloExcel* m = form ? moduloDe(form->Name()) : nullptr;
    if (!m)
        return;
    // The module's records and controls are read to the end.
    const platform::KeepLoaded mantener(form);
    GL_Respuesta = ConfirmarLibroExcel(QStringLiteral("Excel"));
    if (GL_Respuesta != platform::vbOK) {
        GL_PlanillaDatos.Aplicacion.reset();
        return;
    }
    try {
        // A cancelled template dialog or start row ends the export as the
        // question's Cancel does.
        if (!ElegirPlantillaExcelDat(QLatin1String(m->plantilla)) || !PedirFilaInicio(GL_PlanillaDatos)) {
            GL_PlanillaDatos.Aplicacion.reset();
            return;
        }
        AbrirLibroExcelDat();
        TomarLibroExcelDat();
        TomarHojaExcelDat();
        platform::setScreenMousePointer(platform::vbHourglass);
        GL_FilaExcel += GL_PlanillaDatos.FilaInicio;
        escribir(*m);
        platform::setScreenMousePointer(platform::vbDefault);
        MostrarPlanilla(GL_PlanillaDatos);
    } catch (...) {
        platform::setScreenMousePointer(platform::vbDefault);
        AvisarFallaPlanilla();
    }
}
