// Rows of the summary grids, one record at a time, with the reports'
// running totals and the monthly report's control break by company.
#include "shared/skip_on_error.h"
#include "shared/ModGrilla.h"

#include "platform/services/clock.h"
#include "shared/ModFuncion.h"
#include "shared/ModGrilla_interno.h"
#include "shared/ModMensajes.h"
#include "shared/ModProced_grilla.h"
#include "shared/globales.h"

#include <limits>

namespace {

using grid_module::gridOf;

// The current record, read from the file once: a summary row takes a dozen
// of its fields, and each field asked of the recordset reads the row again.
// A row that cannot be read at once is read field by field, so a field that
// fails leaves only its own cell empty.
class Registro {
public:
    explicit Registro(db::Recordset& rs) : rs_(rs)
    {
        try {
            valores_ = rs.RowAt(rs.AbsolutePosition());
            for (int i = 0; i < rs.FieldCount(); ++i)
                nombres_.push_back(rs.Fields(i).Name());
        } catch (const std::exception&) {
            valores_.clear();
        }
    }

    // Throws, as the recordset does, for a field it cannot read.
    db::Variant valor(const char* campo) const
    {
        const QLatin1String nombre(campo);
        if (!valores_.empty() && valores_.size() == nombres_.size())
            for (size_t i = 0; i < nombres_.size(); ++i)
                if (nombres_[i].compare(nombre, Qt::CaseInsensitive) == 0)
                    return valores_[i];
        return rs_.Fields(QString(nombre)).Value();
    }

    // As its cell shows it: texts as stored, dates in the short date form,
    // nothing for a field without value.
    QString texto(const char* campo) const { return valor(campo).toString(); }
    // Money exactly, in ten-thousandths; nothing stored reads as zero.
    qint64 importe(const char* campo) const { return valor(campo).toCurrency(); }

private:
    db::Recordset& rs_;
    std::vector<db::Variant> valores_;
    std::vector<QString> nombres_;
};

// Adds an amount (ten-thousandths) to a total box, exactly: the box holds
// its running number as plain text with two decimals. A box whose text is
// no number keeps its text.
void sumarAlTotal(platform::Form& form, const QString& caja, qint64 importe, int signo)
{
    QObject* box = platform::findControl(form, caja);
    const auto actual = grid_module::boxText(box);
    if (!actual)
        return;
    const auto total = LeerTotalExacto(*actual);
    if (!total)
        return;
    grid_module::setBoxText(box, FormatearTotalExacto(*total + TotalExacto(signo) * importe, QString()));
}

// A new row at the end of the grid, kept in step with GL_Indice. False when
// the counter cannot count another row.
bool nuevaFila(platform::FlexGrid& g)
{
    if (GL_Indice >= std::numeric_limits<qint32>::max())
        return false;
    ++GL_Indice;
    skipOnError([&] { g.setRows(g.Rows() + 1); });
    return true;
}

void seguirUltimaFila(platform::FlexGrid& g, int umbral)
{
    skipOnError([&] {
        if (g.Rows() > umbral)
            g.setTopRow(g.Rows() - 1);
    });
}

void resaltar(platform::FlexGrid& g, std::initializer_list<int> columnas)
{
    for (int c : columnas)
        skipOnError([&] { ResaltarCelda(g, qint16(c), GL_Indice); });
}

void escribir(platform::FlexGrid& g, int col, const Registro& r, const char* campo)
{
    skipOnError([&] { g.setTextMatrix(GL_Indice, col, r.texto(campo)); });
}

// Writes the amount's money text into the cell and returns the amount as
// shown, to the cent; nothing when the field cannot be read.
std::optional<qint64> escribirImporte(platform::FlexGrid& g, int col, const Registro& r, const char* campo)
{
    std::optional<qint64> mostrado;
    skipOnError([&] {
        const qint64 importe = r.importe(campo);
        g.setTextMatrix(GL_Indice, col, FormatearImporteExacto(importe, QStringLiteral("$")));
        mostrado = RedondearCentavos(importe);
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

void filaSeleccion(platform::Form& form)
{
    platform::FlexGrid* g = gridOf(form, QStringLiteral("FlxGrd0"));
    db::Recordset rs = grid_module::recordsetOf(form, QStringLiteral("DTAdmin"));
    if (!g || !rs || !nuevaFila(*g))
        return;
    const Registro r(rs);
    static const char* const campos[] = {"DADM_EMPRESA", "DADM_TIPOMOV", "DADM_DOCUM",  "DADM_TIPDOC", "DADM_TIPO",
                                         "DADM_FECDOC",  "DADM_FECVTO",  nullptr,       nullptr,       "DADM_FECPAG",
                                         "DADM_FOPA",    "DADM_CHEQUE",  "DADM_BANCO",  "DADM_MARCA"};
    for (int c = 0; c < 14; ++c)
        if (campos[c])
            escribir(*g, c, r, campos[c]);
    const std::optional<qint64> aPagar = escribirImporte(*g, 7, r, "DADM_IMPAPAG");
    const std::optional<qint64> pagado = escribirImporte(*g, 8, r, "DADM_IMPPAGADO");

    // Income counts positive, expense negative: the boxes hold the net.
    const QString tipo = tipoMovimiento(r);
    const int signo = tipo == QLatin1String("E") ? 1 : tipo == QLatin1String("S") ? -1 : 0;
    if (signo != 0) {
        if (aPagar)
            skipOnError([&] { sumarAlTotal(form, QStringLiteral("TxtTotPer"), *aPagar, signo); });
        if (pagado)
            skipOnError([&] { sumarAlTotal(form, QStringLiteral("TxtTotal2"), *pagado, signo); });
    }
    marcarPendiente(form, *g, r);
    resaltar(*g, {0, 6, 7, 8});
    seguirUltimaFila(*g, 16);
    skipOnError([&] { SombrearFila(&form, *g, GL_Indice, 1, true); });
}

void filaComparativo(platform::Form& form)
{
    platform::FlexGrid* g = gridOf(form, QStringLiteral("FlxGrd0"));
    db::Recordset rs = grid_module::recordsetOf(form, QStringLiteral("DTAdmin"));
    if (!g || !rs || !nuevaFila(*g))
        return;
    const Registro r(rs);
    static const char* const campos[] = {"DADM_EMPRESA", "DADM_TIPOMOV", "DADM_DOCUM", "DADM_TIPDOC",
                                         "DADM_TIPO",    "DADM_FECDOC",  "DADM_FECVTO"};
    for (int c = 0; c < 7; ++c)
        escribir(*g, c, r, campos[c]);
    escribir(*g, 11, r, "DADM_MARCA");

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
        const std::optional<qint64> aPagar = escribirImporte(*g, colImporte, r, "DADM_IMPAPAG");
        const std::optional<qint64> pagado = escribirImporte(*g, colImporte + 1, r, "DADM_IMPPAGADO");
        if (aPagar)
            skipOnError([&] { sumarAlTotal(form, cajaImporte, *aPagar, 1); });
        if (pagado)
            skipOnError([&] { sumarAlTotal(form, cajaCancelado, *pagado, 1); });
    }
    marcarPendiente(form, *g, r);
    resaltar(*g, {0, 6, 7, 8, 9, 10});
    seguirUltimaFila(*g, 16);
    skipOnError([&] { SombrearFila(&form, *g, GL_Indice, 1, true); });
}

void filaMateriales(platform::Form& form)
{
    platform::FlexGrid* g = gridOf(form, QStringLiteral("FlxGrd0"));
    db::Recordset rs = grid_module::recordsetOf(form, QStringLiteral("DtMaterial"));
    if (!g || !rs || !nuevaFila(*g))
        return;
    const Registro r(rs);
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
    seguirUltimaFila(*g, 17);
    skipOnError([&] { SombrearFila(&form, *g, GL_Indice, 1, true); });
}

void filaContactoCorreo(platform::Form& form, qint16 tipo)
{
    if (tipo != 1)
        return;
    platform::FlexGrid* g = gridOf(form, QStringLiteral("FlxGrd0"));
    db::Recordset rs = grid_module::recordsetOf(form, QStringLiteral("DtTabla"));
    if (!g || !rs || !nuevaFila(*g))
        return;
    const Registro r(rs);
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

void filaMensual(platform::Form& form)
{
    db::Recordset& rs = GL_RsDAdmin;
    if (!rs)
        return;
    const Registro r(rs);
    QDate vencimiento;
    skipOnError([&] { vencimiento = r.valor("DADM_FECVTO").toDate(); });
    GL_MesColumna = qint16(vencimiento.isValid() ? vencimiento.month() : 0);
    if (!vencimiento.isValid())
        return;
    const int col = columnaMensual(vencimiento);

    QString empresa;
    skipOnError([&] { empresa = r.texto("DADM_EMPRESA"); });
    // The first movement always opens a row, so movements without a company
    // get one of their own instead of landing on the title row.
    if (empresa != GL_EmpresaCorte || GL_Indice == 0) {
        if (GL_Indice > 0)
            CerrarFilaEmpresa(form);
        else
            GL_TotalesEmpresa[0] = GL_TotalesEmpresa[1] = GL_TotalesEmpresa[2] = 0;
        if (GL_Indice >= std::numeric_limits<qint32>::max())
            return;
        ++GL_Indice;
        for (const char* nombre : kGrillasMensuales)
            if (platform::FlexGrid* g = gridOf(form, QString::fromLatin1(nombre)))
                skipOnError([&] {
                    g->setRows(g->Rows() + 1);
                    LlenarFilaCeros(&form, *g, GL_Indice, 1);
                });
        GL_EmpresaCorte = empresa;
    }

    const QString tipo = tipoMovimiento(r);
    if (tipo == QLatin1String("E") || tipo == QLatin1String("S")) {
        const int signo = tipo == QLatin1String("E") ? 1 : -1;
        qint64 aPagar = 0, pagado = 0;
        skipOnError([&] { aPagar = r.importe("DADM_IMPAPAG"); });
        skipOnError([&] { pagado = r.importe("DADM_IMPPAGADO"); });
        // Each amount to the cent, as it is shown; summed exactly.
        const TotalExacto importes[3] = {RedondearCentavos(aPagar), RedondearCentavos(pagado),
                                         RedondearTotalCentavos(TotalExacto(aPagar) - pagado)};
        for (int k = 0; k < 3; ++k) {
            platform::FlexGrid* g = gridOf(form, QString::fromLatin1(kGrillasMensuales[k]));
            if (!g)
                continue;
            skipOnError([&] { g->setTextMatrix(GL_Indice, 0, GL_EmpresaCorte); });
            if (col == 0)
                continue;
            skipOnError([&] {
                const auto actual = LeerTotalExacto(g->TextMatrix(GL_Indice, col));
                if (!actual)
                    return;
                g->setTextMatrix(GL_Indice, col, FormatearTotalExacto(*actual + signo * importes[k], QStringLiteral("$")));
            });
        }
    }
    for (const char* nombre : kGrillasMensuales)
        if (platform::FlexGrid* g = gridOf(form, QString::fromLatin1(nombre)))
            skipOnError([&] { SombrearFila(&form, *g, GL_Indice, 1, true); });
}

} // namespace

void CerrarFilaEmpresa(platform::Form& form)
{
    GL_TotalesEmpresa[0] = GL_TotalesEmpresa[1] = GL_TotalesEmpresa[2] = 0;
    if (GL_Indice <= 0)
        return;
    for (int k = 0; k < 3; ++k) {
        platform::FlexGrid* g = gridOf(form, QString::fromLatin1(kGrillasMensuales[k]));
        if (!g)
            continue;
        skipOnError([&] {
            for (int c = 1; c <= GL_CantMeses; ++c)
                GL_TotalesEmpresa[k] += LeerTotalExacto(g->TextMatrix(GL_Indice, c)).value_or(0);
            g->setTextMatrix(GL_Indice, GL_CantMeses + 1,
                             FormatearTotalExacto(GL_TotalesEmpresa[k], QStringLiteral("$")));
        });
    }
}

void AgregarFilaGrilla(platform::Form& form, qint16 tipo)
{
    const QString nombre = form.Name();
    if (nombre == QLatin1String("FrmAdmXEmp"))
        filaSeleccion(form);
    else if (nombre == QLatin1String("FrmAdmCIG"))
        filaComparativo(form);
    else if (nombre == QLatin1String("FrmAdmXMes"))
        filaMensual(form);
    else if (nombre == QLatin1String("FrmMatXMat"))
        filaMateriales(form);
    else if (nombre == QLatin1String("FrmSysMail"))
        filaContactoCorreo(form, tipo);
    else
        MostrarErrorInterno();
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
