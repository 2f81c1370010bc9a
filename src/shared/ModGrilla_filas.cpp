// Rows of the summary grids, one record at a time, with the reports'
// running totals and the monthly report's control break by company.
#include "shared/skip_on_error.h"
#include "shared/ModGrilla.h"

#include "platform/classic_error.h"
#include "platform/db/dberror.h"
#include "platform/db/text_functions.h"
#include "platform/services/clock.h"
#include "shared/ModFuncion.h"
#include "shared/ModGrilla_interno.h"
#include "shared/importe_guardado.h"
#include "shared/ModMensajes.h"
#include "shared/ModProced_grilla.h"
#include "shared/globales.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

using grid_module::gridOf;

enum class Resumen { Seleccion, Comparativo, Mensual, Materiales, Correo, Desconocido };

Resumen resumenDe(const QString& nombre)
{
    if (nombre == QLatin1String("FrmAdmXEmp"))
        return Resumen::Seleccion;
    if (nombre == QLatin1String("FrmAdmCIG"))
        return Resumen::Comparativo;
    if (nombre == QLatin1String("FrmAdmXMes"))
        return Resumen::Mensual;
    if (nombre == QLatin1String("FrmMatXMat"))
        return Resumen::Materiales;
    if (nombre == QLatin1String("FrmSysMail"))
        return Resumen::Correo;
    return Resumen::Desconocido;
}

// The recordset a form's rows come from: its data control's, or the
// program-wide movements for the monthly summary.
db::Recordset origenDe(platform::Form& form, Resumen resumen)
{
    switch (resumen) {
    case Resumen::Seleccion:
    case Resumen::Comparativo: return grid_module::recordsetOf(form, QStringLiteral("DTAdmin"));
    case Resumen::Mensual: return GL_RsDAdmin;
    case Resumen::Materiales: return grid_module::recordsetOf(form, QStringLiteral("DtMaterial"));
    case Resumen::Correo: return grid_module::recordsetOf(form, QStringLiteral("DtTabla"));
    case Resumen::Desconocido: break;
    }
    return db::Recordset();
}

// Where the fields sit in a recordset's rows, each name looked up once: a
// fill asks for the same dozen fields of every row.
class Campos {
public:
    // Without names when they cannot be read: every field is then asked of
    // the recordset.
    explicit Campos(db::Recordset& rs)
    {
        try {
            for (int i = 0; i < rs.FieldCount(); ++i)
                nombres_.push_back(rs.Fields(i).Name());
        } catch (const std::exception&) {
            nombres_.clear();
        }
    }

    int cantidad() const { return int(nombres_.size()); }

    // -1 for a name the recordset lacks.
    int indice(const char* campo)
    {
        for (const auto& [nombre, indice] : vistos_)
            if (nombre == campo)
                return indice;
        int indice = -1;
        const QLatin1String buscado(campo);
        for (size_t i = 0; i < nombres_.size() && indice < 0; ++i)
            if (nombres_[i].compare(buscado, Qt::CaseInsensitive) == 0)
                indice = int(i);
        vistos_.emplace_back(campo, indice);
        return indice;
    }

private:
    std::vector<QString> nombres_;
    std::vector<std::pair<const char*, int>> vistos_;
};

// One record as a summary row reads it: a row read whole, its fields taken
// from it. A field the row lacks, or every field of a row that could not be
// read at once, is asked of the recordset, so a field that fails leaves
// only its own cell empty.
class Registro {
public:
    // The current record, read from the file once: each field asked of the
    // recordset reads the row again.
    Registro(db::Recordset& rs, Campos& campos) : rs_(rs), campos_(campos)
    {
        try {
            leido_ = rs.RowAt(rs.AbsolutePosition());
            fila_ = &leido_;
        } catch (const std::exception&) {
        }
    }
    // A row the caller read.
    Registro(db::Recordset& rs, Campos& campos, const std::vector<db::Variant>& fila)
        : rs_(rs), campos_(campos), fila_(&fila)
    {
    }

    // Throws, as the recordset does, for a field it cannot read.
    db::Variant valor(const char* campo) const
    {
        if (fila_ && !fila_->empty() && int(fila_->size()) == campos_.cantidad()) {
            const int i = campos_.indice(campo);
            if (i >= 0)
                return (*fila_)[size_t(i)];
        }
        return rs_.Fields(QString(QLatin1String(campo))).Value();
    }

    // As its cell shows it: texts as stored, dates in the short date form,
    // nothing for a field without value.
    QString texto(const char* campo) const { return valor(campo).toString(); }
    // Money as shown, to the cent; nothing stored reads as zero, an amount
    // the program cannot hold as nothing.
    Importe importe(const char* campo) const { return ImporteGuardado(valor(campo)); }

private:
    db::Recordset& rs_;
    Campos& campos_;
    std::vector<db::Variant> leido_;
    const std::vector<db::Variant>* fila_ = nullptr;
};

// The total boxes a fill moves. Each holds its running number as plain
// text with two decimals; a box whose text is no number keeps its text.
// An amount the program cannot hold leaves the box with no total. Written
// at once for a single row; at the end of a fill of many, with the number
// each row would have left, to the cent as the text holds it.
class Totales {
public:
    explicit Totales(bool diferidos) : diferidos_(diferidos) {}

    void sumar(platform::Form& form, const QString& nombre, const Importe& importe, int signo)
    {
        Caja& caja = cajaDe(form, nombre);
        if (!caja.valor)
            return;
        caja.valor = SumarImportes(RedondearTotalCentavos(*caja.valor), importe, signo);
        caja.cambiada = true;
        if (!diferidos_)
            escribir(caja);
    }

    void escribirTodas()
    {
        for (Caja& caja : cajas_)
            if (caja.cambiada)
                escribir(caja);
    }

private:
    struct Caja {
        QString nombre;
        QObject* control = nullptr;
        std::optional<TotalExacto> valor;
        bool cambiada = false;
    };

    Caja& cajaDe(platform::Form& form, const QString& nombre)
    {
        for (Caja& caja : cajas_)
            if (caja.nombre == nombre)
                return caja;
        Caja caja;
        caja.nombre = nombre;
        caja.control = platform::findControl(form, nombre);
        if (const auto actual = grid_module::boxText(caja.control))
            caja.valor = LeerTotalExacto(*actual);
        cajas_.push_back(caja);
        return cajas_.back();
    }

    void escribir(Caja& caja)
    {
        grid_module::setBoxText(caja.control, TextoTotal(caja.valor, QString()));
        caja.cambiada = false;
    }

    bool diferidos_;
    std::vector<Caja> cajas_;
};

// One fill of a form's grids: a single row (AgregarFilaGrilla), whose
// steps take effect at once, or many (LlenadoGrilla), whose grid grows
// ahead of its rows and whose totals and scrolling wait for the end.
class Llenado {
public:
    // previstas: the rows a fill of many may add at most (0: unknown).
    Llenado(platform::Form& form, bool enBloque, int previstas = 0)
        : form(form), totales(enBloque), enBloque_(enBloque), previstas_(previstas)
    {
    }

    platform::Form& form;
    Totales totales;

    // The form's grid so named; null when it has none.
    platform::FlexGrid* grilla(const char* nombre)
    {
        for (const auto& [n, g] : grillas_)
            if (n == nombre)
                return g;
        platform::FlexGrid* g = gridOf(form, QString::fromLatin1(nombre));
        grillas_.emplace_back(nombre, g);
        return g;
    }

    // A new row at the end of the grid, kept in step with GL_Indice. False
    // when the counter cannot count another row.
    bool nuevaFila(platform::FlexGrid& g)
    {
        if (GL_Indice >= std::numeric_limits<qint32>::max())
            return false;
        ++GL_Indice;
        if (!enBloque_) {
            skipOnError([&] { g.setRows(g.Rows() + 1); });
            return true;
        }
        if (!creciente_) {
            creciente_ = &g;
            filas_ = g.Rows();
        }
        ++filas_;
        // Every row the fill may add at once, or by half again as many as
        // it holds: each growth moves every cell of the grid.
        skipOnError([&] {
            if (g.Rows() < filas_) {
                const qint64 cabe = std::max<qint64>({qint64(filas_) + previstas_ - 1, qint64(filas_) + filas_ / 2,
                                                      qint64(filas_) + 256});
                g.setRows(int(std::min<qint64>(cabe, std::numeric_limits<int>::max())));
            }
        });
        return true;
    }

    // A text that repeats from row to row (a name, a code, a date) kept
    // once and shared by its cells: a grid of a hundred thousand rows then
    // holds a few thousand such texts instead of a copy in every cell, which
    // are quicker to write, to measure for the column widths and to clear.
    QString compartido(const QString& texto)
    {
        if (!enBloque_ || texto.isEmpty())
            return texto;
        const auto it = textos_.constFind(texto);
        if (it != textos_.cend())
            return *it;
        if (textos_.size() < kTextosCompartidos)
            textos_.insert(texto);
        return texto;
    }

    // The text of a field whose values repeat, shared as above; a date
    // alone is written once per day, not once per row.
    QString textoComun(const db::Variant& valor)
    {
        if (!enBloque_ || !valor.isDate() || valor.dateKind() != db::Variant::DateKind::DateOnly)
            return compartido(valor.toString());
        const qint64 dia = valor.toDate().toJulianDay();
        const auto it = fechas_.constFind(dia);
        if (it != fechas_.cend())
            return *it;
        const QString texto = valor.toString();
        if (fechas_.size() < kTextosCompartidos)
            fechas_.insert(dia, texto);
        return texto;
    }

    // The newest row in view once the grid holds more rows than umbral.
    void seguirUltimaFila(platform::FlexGrid& g, int umbral)
    {
        if (enBloque_) {
            seguida_ = &g;
            umbral_ = umbral;
        } else {
            seguir(g, umbral);
        }
    }

    void terminar()
    {
        if (creciente_)
            skipOnError([&] { creciente_->setRows(filas_); });
        creciente_ = nullptr;
        if (seguida_)
            seguir(*seguida_, umbral_);
        seguida_ = nullptr;
        totales.escribirTodas();
    }

private:
    static void seguir(platform::FlexGrid& g, int umbral)
    {
        skipOnError([&] {
            if (g.Rows() > umbral)
                g.setTopRow(g.Rows() - 1);
        });
    }

    static constexpr qsizetype kTextosCompartidos = 20000;

    bool enBloque_;
    int previstas_;
    QSet<QString> textos_;
    QHash<qint64, QString> fechas_;
    std::vector<std::pair<const char*, platform::FlexGrid*>> grillas_;
    platform::FlexGrid* creciente_ = nullptr;
    int filas_ = 0; // the rows the growing grid holds once cut to them
    platform::FlexGrid* seguida_ = nullptr;
    int umbral_ = 0;
};

void resaltar(platform::FlexGrid& g, std::initializer_list<int> columnas)
{
    for (int c : columnas)
        skipOnError([&] { ResaltarCelda(g, qint16(c), GL_Indice); });
}

void escribir(platform::FlexGrid& g, int col, const Registro& r, const char* campo)
{
    skipOnError([&] { g.setTextMatrix(GL_Indice, col, r.texto(campo)); });
}

// A field whose values repeat across the rows.
void escribirComun(Llenado& l, platform::FlexGrid& g, int col, const Registro& r, const char* campo)
{
    skipOnError([&] { g.setTextMatrix(GL_Indice, col, l.textoComun(r.valor(campo))); });
}

// Writes the amount's money text into the cell and returns the amount as
// shown (none for one the program cannot hold); nothing at all when the
// field cannot be read, which leaves the cell empty and moves no total.
std::optional<Importe> escribirImporte(platform::FlexGrid& g, int col, const Registro& r, const char* campo)
{
    std::optional<Importe> mostrado;
    skipOnError([&] {
        const Importe importe = r.importe(campo);
        PonerImporteCelda(g, GL_Indice, col, importe);
        mostrado = importe;
    });
    return mostrado;
}

QString tipoMovimiento(const Registro& r)
{
    QString tipo;
    skipOnError([&] { tipo = r.texto("DADM_TIPOMOV"); });
    return tipo;
}

// Pending movements ("NC" not settled, "CP" settled in part) read in red.
void marcarPendiente(platform::Form& form, platform::FlexGrid& g, const Registro& r)
{
    skipOnError([&] {
        const QString marca = r.texto("DADM_MARCA").left(2);
        if (marca == QLatin1String("NC") || marca == QLatin1String("CP"))
            ColorearFila(&form, g, GL_Indice, 0, 255);
    });
}

void filaSeleccion(Llenado& l, const Registro& r)
{
    platform::FlexGrid* g = l.grilla("FlxGrd0");
    if (!g || !l.nuevaFila(*g))
        return;
    // The document and the cheque are a movement's own; the rest repeat.
    static const char* const campos[] = {"DADM_EMPRESA", "DADM_TIPOMOV", "DADM_DOCUM",  "DADM_TIPDOC", "DADM_TIPO",
                                         "DADM_FECDOC",  "DADM_FECVTO",  nullptr,       nullptr,       "DADM_FECPAG",
                                         "DADM_FOPA",    "DADM_CHEQUE",  "DADM_BANCO",  "DADM_MARCA"};
    for (int c = 0; c < 14; ++c) {
        if (c == 2 || c == 11)
            escribir(*g, c, r, campos[c]);
        else if (campos[c])
            escribirComun(l, *g, c, r, campos[c]);
    }
    const std::optional<Importe> aPagar = escribirImporte(*g, 7, r, "DADM_IMPAPAG");
    const std::optional<Importe> pagado = escribirImporte(*g, 8, r, "DADM_IMPPAGADO");

    // Income counts positive, expense negative: the boxes hold the net.
    const QString tipo = tipoMovimiento(r);
    const int signo = tipo == QLatin1String("E") ? 1 : tipo == QLatin1String("S") ? -1 : 0;
    if (signo != 0) {
        if (aPagar)
            skipOnError([&] { l.totales.sumar(l.form, QStringLiteral("TxtTotPer"), *aPagar, signo); });
        if (pagado)
            skipOnError([&] { l.totales.sumar(l.form, QStringLiteral("TxtTotal2"), *pagado, signo); });
    }
    marcarPendiente(l.form, *g, r);
    resaltar(*g, {0, 6, 7, 8});
    l.seguirUltimaFila(*g, 16);
    skipOnError([&] { SombrearFila(&l.form, *g, GL_Indice, 1, true); });
}

void filaComparativo(Llenado& l, const Registro& r)
{
    platform::FlexGrid* g = l.grilla("FlxGrd0");
    if (!g || !l.nuevaFila(*g))
        return;
    // The document is a movement's own; the rest repeat.
    static const char* const campos[] = {"DADM_EMPRESA", "DADM_TIPOMOV", "DADM_DOCUM", "DADM_TIPDOC",
                                         "DADM_TIPO",    "DADM_FECDOC",  "DADM_FECVTO"};
    for (int c = 0; c < 7; ++c) {
        if (c == 2)
            escribir(*g, c, r, campos[c]);
        else
            escribirComun(l, *g, c, r, campos[c]);
    }
    escribirComun(l, *g, 11, r, "DADM_MARCA");

    // Income and expense kept apart, both as positive sums.
    const QString tipo = tipoMovimiento(r);
    int colImporte = -1;
    QString cajaImporte, cajaCancelado;
    if (tipo == QLatin1String("E")) {
        colImporte = 7;
        cajaImporte = QStringLiteral("TxtTotPer(0)");
        cajaCancelado = QStringLiteral("TxtTotal1(0)");
    } else if (tipo == QLatin1String("S")) {
        colImporte = 9;
        cajaImporte = QStringLiteral("TxtTotPer(1)");
        cajaCancelado = QStringLiteral("TxtTotal1(1)");
    }
    if (colImporte > 0) {
        const std::optional<Importe> aPagar = escribirImporte(*g, colImporte, r, "DADM_IMPAPAG");
        const std::optional<Importe> pagado = escribirImporte(*g, colImporte + 1, r, "DADM_IMPPAGADO");
        if (aPagar)
            skipOnError([&] { l.totales.sumar(l.form, cajaImporte, *aPagar, 1); });
        if (pagado)
            skipOnError([&] { l.totales.sumar(l.form, cajaCancelado, *pagado, 1); });
    }
    marcarPendiente(l.form, *g, r);
    resaltar(*g, {0, 6, 7, 8, 9, 10});
    l.seguirUltimaFila(*g, 16);
    skipOnError([&] { SombrearFila(&l.form, *g, GL_Indice, 1, true); });
}

void filaMateriales(Llenado& l, const Registro& r)
{
    platform::FlexGrid* g = l.grilla("FlxGrd0");
    if (!g || !l.nuevaFila(*g))
        return;
    static const char* const campos[] = {"DMAT_CODMAT", "DMAT_TITULO", "DMAT_TIPMAT", "DMAT_AUTOR",
                                         "DMAT_EDITOR", "DMAT_GENERO", nullptr,       "DMAT_INTRO"};
    for (int c = 0; c < 8; ++c)
        if (campos[c])
            escribir(*g, c, r, campos[c]);
    // A whole number without leading zeros; no copies shows nothing.
    skipOnError([&] {
        const qint64 cantidad = r.valor("DMAT_CANTIDAD").toLongLong();
        g->setTextMatrix(GL_Indice, 6, cantidad == 0 ? QString() : QString::number(cantidad));
    });
    resaltar(*g, {1, 3, 4});
    l.seguirUltimaFila(*g, 17);
    skipOnError([&] { SombrearFila(&l.form, *g, GL_Indice, 1, true); });
}

void filaContactoCorreo(Llenado& l, const Registro& r, qint16 tipo)
{
    if (tipo != 1)
        return;
    platform::FlexGrid* g = l.grilla("FlxGrd0");
    if (!g || !l.nuevaFila(*g))
        return;
    skipOnError([&] {
        g->setTextMatrix(GL_Indice, 0, r.texto("AGE_APELLIDO") + QStringLiteral(", ") + r.texto("AGE_NOMBRE"));
    });
    escribir(*g, 1, r, "AGE_EMAIL_PART");
    escribir(*g, 2, r, "AGE_IDENT");
    resaltar(*g, {0});
}

const char* const kGrillasMensuales[] = {"FlxGrd0", "FlxGrd1", "FlxGrd2"};

// Column of a month in the monthly grids, 1 (oldest) to GL_CantMeses (the
// current month), or 0 when the due date lies outside the months shown:
// later than the current month, or before the first month. Such movements
// belong to no column; adding them by month alone would put next year's
// dues into this year's columns or onto the accumulated total. A movement
// of no column still gives its company a row: the company takes part in
// the window, with nothing due in the months shown.
int columnaMensual(const QDate& vencimiento)
{
    if (!vencimiento.isValid())
        return 0;
    const QDate hoy = platform::today();
    const int actual = hoy.year() * 12 + (GL_MesHoy - 1);
    const int atras = actual - (vencimiento.year() * 12 + vencimiento.month() - 1);
    if (atras < 0 || atras >= GL_CantMeses)
        return 0;
    return GL_CantMeses - atras;
}

void filaMensual(Llenado& l, const Registro& r)
{
    QDate vencimiento;
    skipOnError([&] { vencimiento = r.valor("DADM_FECVTO").toDate(); });
    GL_MesColumna = qint16(vencimiento.isValid() ? vencimiento.month() : 0);
    if (!vencimiento.isValid())
        return;
    const int col = columnaMensual(vencimiento);

    QString empresa;
    skipOnError([&] { empresa = r.texto("DADM_EMPRESA"); });
    // The first movement always opens a row, so movements without a company
    // get one of their own instead of landing on the title row. A company
    // is the one of the row as long as the database finds the two names
    // equal: the walk comes in its order, where a name written in other
    // letters sorts together with it.
    if (db::compareText(empresa, GL_EmpresaCorte) != 0 || GL_Indice == 0) {
        if (GL_Indice > 0)
            CerrarFilaEmpresa(l.form);
        else
            GL_TotalesEmpresa[0] = GL_TotalesEmpresa[1] = GL_TotalesEmpresa[2] = 0;
        if (GL_Indice >= std::numeric_limits<qint32>::max())
            return;
        ++GL_Indice;
        for (const char* nombre : kGrillasMensuales)
            if (platform::FlexGrid* g = l.grilla(nombre))
                skipOnError([&] {
                    g->setRows(g->Rows() + 1);
                    LlenarFilaCeros(&l.form, *g, GL_Indice, 1);
                });
        GL_EmpresaCorte = empresa;
    }

    const QString tipo = tipoMovimiento(r);
    if (tipo == QLatin1String("E") || tipo == QLatin1String("S")) {
        const int signo = tipo == QLatin1String("E") ? 1 : -1;
        Importe aPagar = TotalExacto(0), pagado = TotalExacto(0);
        skipOnError([&] { aPagar = r.importe("DADM_IMPAPAG"); });
        skipOnError([&] { pagado = r.importe("DADM_IMPPAGADO"); });
        // Each amount to the cent, as it is shown; summed exactly. What is
        // pending is the difference of the two as shown, so that the third
        // grid is the first less the second, cell by cell.
        const Importe importes[3] = {aPagar, pagado, SaldoMovimiento(aPagar, pagado)};
        for (int k = 0; k < 3; ++k) {
            platform::FlexGrid* g = l.grilla(kGrillasMensuales[k]);
            if (!g)
                continue;
            skipOnError([&] { g->setTextMatrix(GL_Indice, 0, GL_EmpresaCorte); });
            if (col == 0 || col >= g->Cols())
                continue;
            // The cell holds the running sum: one it cannot read or write
            // would leave out this movement, and the failure goes up.
            const Importe actual = ImporteDeCelda(*g, GL_Indice, col);
            PonerTotalCelda(*g, GL_Indice, col, SumarImportes(actual, importes[k], signo));
        }
    }
    for (const char* nombre : kGrillasMensuales)
        if (platform::FlexGrid* g = l.grilla(nombre))
            skipOnError([&] { SombrearFila(&l.form, *g, GL_Indice, 1, true); });
}

void agregarFila(Llenado& l, Resumen resumen, const Registro& r, qint16 tipo)
{
    switch (resumen) {
    case Resumen::Seleccion: filaSeleccion(l, r); break;
    case Resumen::Comparativo: filaComparativo(l, r); break;
    case Resumen::Mensual: filaMensual(l, r); break;
    case Resumen::Materiales: filaMateriales(l, r); break;
    case Resumen::Correo: filaContactoCorreo(l, r, tipo); break;
    case Resumen::Desconocido: MostrarErrorInterno(); break;
    }
}

} // namespace

Importe ImporteDeCelda(platform::FlexGrid& grilla, int fila, int col)
{
    const std::optional<Importe> valor = LeerTotal(grilla.TextMatrix(fila, col));
    if (!valor)
        throw platform::ClassicError(db::ErrTypeMismatch,
                                     QStringLiteral("Importe ilegible en la fila %1, columna %2").arg(fila).arg(col));
    return *valor;
}

void CerrarFilaEmpresa(platform::Form& form)
{
    GL_TotalesEmpresa[0] = GL_TotalesEmpresa[1] = GL_TotalesEmpresa[2] = 0;
    if (GL_Indice <= 0)
        return;
    for (int k = 0; k < 3; ++k) {
        platform::FlexGrid* g = gridOf(form, QString::fromLatin1(kGrillasMensuales[k]));
        if (!g)
            continue;
        // Month columns the grid lacks hold nothing; every one it has counts.
        const int meses = std::min<int>(GL_CantMeses, g->Cols() - 1);
        TotalImportes suma;
        for (int c = 1; c <= meses; ++c)
            suma.sumar(ImporteDeCelda(*g, GL_Indice, c));
        // A row with no total holds nothing to carry on.
        GL_TotalesEmpresa[k] = suma.valor().value_or(0);
        if (GL_CantMeses + 1 < g->Cols())
            PonerTotalCelda(*g, GL_Indice, GL_CantMeses + 1, suma.valor());
    }
}

void AgregarFilaGrilla(platform::Form& form, qint16 tipo)
{
    const Resumen resumen = resumenDe(form.Name());
    if (resumen == Resumen::Desconocido) {
        MostrarErrorInterno();
        return;
    }
    db::Recordset rs = origenDe(form, resumen);
    if (!rs)
        return;
    Campos campos(rs);
    Llenado llenado(form, false);
    agregarFila(llenado, resumen, Registro(rs, campos), tipo);
}

struct LlenadoGrilla::Estado {
    Estado(platform::Form& form, int previstas, qint16 tipo)
        : resumen(resumenDe(form.Name())), tipo(tipo), rs(origenDe(form, resumen)), llenado(form, true, previstas)
    {
        if (rs)
            campos.emplace(rs);
    }

    Resumen resumen;
    qint16 tipo;
    db::Recordset rs;
    std::optional<Campos> campos;
    Llenado llenado;
    bool terminado = false;
    // Exceptions already on their way when the fill began.
    int excepciones = std::uncaught_exceptions();
};

LlenadoGrilla::LlenadoGrilla(platform::Form& form, int previstas, qint16 tipo)
    : d_(std::make_unique<Estado>(form, std::max(0, previstas), tipo))
{
}

LlenadoGrilla::~LlenadoGrilla()
{
    // Left by a failure, the fill holds only some of the rows: its totals
    // are not written, so they never show as the totals of all of them.
    if (std::uncaught_exceptions() > d_->excepciones)
        return;
    terminar();
}

void LlenadoGrilla::agregar(const std::vector<db::Variant>& fila)
{
    if (d_->terminado)
        return;
    if (d_->resumen == Resumen::Desconocido) {
        MostrarErrorInterno();
        return;
    }
    if (!d_->rs)
        return;
    agregarFila(d_->llenado, d_->resumen, Registro(d_->rs, *d_->campos, fila), d_->tipo);
}

void LlenadoGrilla::terminar()
{
    if (d_->terminado)
        return;
    d_->terminado = true;
    d_->llenado.terminar();
}

void AgregarFilaDestinatario(platform::Form& formMail, platform::Form& formOrigen)
{
    if (formMail.Name() != QLatin1String("FrmSysMail")) {
        MostrarErrorInterno();
        return;
    }
    platform::FlexGrid* destino = gridOf(formMail, QStringLiteral("FlxGrd0"));
    platform::FlexGrid* origen = gridOf(formOrigen, QStringLiteral("FlxGrd0"));
    if (!destino || !origen)
        return;
    destino->setRows(destino->Rows() + 1);
    const char* const miembros[] = {"LK_Col0", "LK_Col1", "LK_Col2"};
    for (int k = 0; k < 3; ++k) {
        const int colOrigen = formMail.property(miembros[k]).toInt();
        destino->setTextMatrix(GL_FilasCorreo, k, origen->TextMatrix(GL_Indice, colOrigen));
    }
    ResaltarCelda(*destino, 1, GL_FilasCorreo);
    if (destino->Rows() > 7)
        destino->setTopRow(destino->Rows() - 1);
    SombrearFila(&formMail, *destino, GL_FilasCorreo, 1, true);
}
