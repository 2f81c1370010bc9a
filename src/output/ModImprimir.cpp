#include "output/ModImprimir.h"

#include "contacts/ModPrc.h"
#include "frame/ModForms.h"
#include "platform/db/recordset.h"
#include "platform/db/text_functions.h"
#include "platform/forms/controls.h"
#include "platform/services/clock.h"
#include "platform/services/printer.h"
#include "platform/widgets/bars.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <functional>
#include <optional>

namespace {

constexpr int kTamañoLista = 8;
constexpr int kPrimeraFila = 1300;
constexpr int kPasoFila = 200;
constexpr int kFinHoja = 15000;
constexpr int kFinFilaEtiquetas = 10000;
constexpr int kFinHojaEtiquetas = 14000;

const QString kRaya(130, QLatin1Char('_'));

// The sort field of each option.
const char* const kOrdenContactos[] = {"AGE_IDENT", "AGE_APELLIDO"};
const char* const kOrdenMateriales[] = {"DMAT_CODMAT", "DMAT_TITULO", "DMAT_AUTOR", "DMAT_EDITOR"};

platform::Printer& impresora() { return platform::printer(); }

// ---- the dialog, reached by name ------------------------------------------------------

db::Recordset resultado()
{
    if (!GL_FrmImp)
        return db::Recordset();
    return GL_FrmImp->property("LK_RS").value<db::Recordset>();
}

QObject* controlDialogo(const char* nombre)
{
    return GL_FrmImp ? platform::findControl(*GL_FrmImp, QLatin1String(nombre)) : nullptr;
}

QString textoRango(const char* nombre)
{
    QObject* caja = controlDialogo(nombre);
    if (auto* combo = qobject_cast<QComboBox*>(caja))
        return combo->currentText();
    return caja ? caja->property("text").toString() : QString();
}

platform::ProgressBar* barra() { return qobject_cast<platform::ProgressBar*>(controlDialogo("PrgBar")); }

// ---- reading the current record --------------------------------------------------------

QString texto(db::Recordset& rs, const char* campo) { return rs.Fields(QLatin1String(campo)).Value().toString(); }
QString primeros(db::Recordset& rs, const char* campo, int n) { return texto(rs, campo).left(n); }
bool marcado(db::Recordset& rs, const char* campo) { return rs.Fields(QLatin1String(campo)).Value().toBool(); }

const char* campoOrden(const char* const* campos, int cantidad)
{
    return GL_OrdenImp >= 0 && GL_OrdenImp < cantidad ? campos[GL_OrdenImp] : "";
}

// The sort field, or nothing when it has no value. Raises an error when
// the record cannot be read.
std::optional<QString> valorOrden(db::Recordset& rs, const char* campo)
{
    const db::Variant v = rs.Fields(QLatin1String(campo)).Value();
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

// The range is judged in the order the rows are listed and the range
// boxes filled: Spanish, without regard to case. Compared by character
// code instead, the first name starting with a small or accented letter
// ("núñez", "Álvarez") counted as past the end and cut the listing there.
bool enRango(const char* campo)
{
    db::Recordset rs = resultado();
    const auto valor = valorOrden(rs, campo);
    if (!valor)
        return false;
    return db::compareText(*valor, textoRango("CmbDesde")) >= 0 && db::compareText(*valor, textoRango("CmbHasta")) <= 0;
}

// ---- the walk --------------------------------------------------------------------------------

struct Corrida {
    const char* campoOrden;
    std::function<bool(db::Recordset&)> seleccion;
    std::function<void(db::Recordset&)> imprimir;
    std::function<void()> avanzar;
};

void mostrarAvance(db::Recordset& rs)
{
    skipOnError([&] { barra()->setValue(rs.AbsolutePosition() + 1); });
}

void recorrer(const Corrida& corrida)
{
    db::Recordset rs = resultado();
    skipOnError([&] { rs.MoveFirst(); });
    GL_CantImpresos = 0;
    skipOnError([&] {
        barra()->setMin(0);
        barra()->setMax(rs.RecordCount());
        barra()->setValue(0);
    });
    for (;;) {
        // A result set that cannot be read ends the walk here.
        bool pasado = true;
        try {
            if (rs.Eof())
                break;
            QCoreApplication::processEvents();
            const auto valor = valorOrden(rs, corrida.campoOrden);
            pasado = valor && db::compareText(*valor, textoRango("CmbHasta")) > 0;
        } catch (...) {
            break;
        }
        if (pasado)
            break;
        bool pasa = false;
        skipOnError([&] { pasa = corrida.seleccion(rs); });
        if (pasa) {
            ++GL_CantImpresos;
            skipOnError([&] { corrida.imprimir(rs); });
        }
        // No move, no next record: the walk ends rather than repeat it.
        try {
            rs.MoveNext();
        } catch (...) {
            break;
        }
        mostrarAvance(rs);
        if (pasa)
            corrida.avanzar();
    }
}

void terminarDocumento() { skipOnError([] { impresora().EndDoc(); }); }

void hojaA4()
{
    skipOnError([] { impresora().setOrientation(platform::Printer::vbPRORPortrait); });
    skipOnError([] { impresora().setPaperSize(platform::Printer::vbPRPSA4); });
}

// ---- lists -------------------------------------------------------------------------------------

// A column that prints whole values (`entero`) fits each value into the
// room up to the next column: a smaller letter when that is enough, else
// more lines. A phone number or a street cut short is a wrong list.
struct ColumnaLista {
    int x;
    const char* titulo;
    bool negrita;
    bool entero = false;
};

const ColumnaLista kColumnasContactos[] = {
    {0, "Apellido.", true},        {2000, "Nombre", false},        {4000, "Direccion", false, true},
    {6000, "Telefono", true, true}, {7000, "Celular", false, true}, {8100, "E-Mail", false},
};

// The smallest letter a value is shrunk to before it takes more lines, and
// the blank kept before the next column.
constexpr double kLetraMinima = 6;
constexpr double kBlancoColumna = 60;

struct Ajuste {
    double tamaño = kTamañoLista;
    QStringList lineas;
};

double anchoTexto(const QString& texto, bool negrita, double tamaño)
{
    platform::Printer& p = impresora();
    p.setFontBold(negrita);
    p.setFontItalic(false);
    p.setFontSize(tamaño);
    return p.TextWidth(texto);
}

// The lines of a text at the letter size given, none wider than `ancho`:
// broken between words, and inside a word only when the word alone is
// wider.
QStringList partirEnLineas(const QString& texto, bool negrita, double tamaño, double ancho)
{
    QStringList lineas;
    QString linea;
    auto cabe = [&](const QString& t) { return anchoTexto(t, negrita, tamaño) <= ancho; };
    for (const QString& palabra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString junto = linea.isEmpty() ? palabra : linea + QLatin1Char(' ') + palabra;
        if (cabe(junto)) {
            linea = junto;
            continue;
        }
        if (!linea.isEmpty())
            lineas << linea;
        linea.clear();
        for (const QChar c : palabra) {
            if (!linea.isEmpty() && !cabe(linea + c)) {
                lineas << linea;
                linea.clear();
            }
            linea += c;
        }
    }
    if (!linea.isEmpty() || lineas.isEmpty())
        lineas << linea;
    return lineas;
}

Ajuste ajustar(const QString& texto, bool negrita, double ancho)
{
    Ajuste a;
    for (double t = kTamañoLista; t >= kLetraMinima; t -= 0.5) {
        if (anchoTexto(texto, negrita, t) <= ancho) {
            a.tamaño = t;
            a.lineas = QStringList{texto};
            return a;
        }
    }
    a.tamaño = kLetraMinima;
    a.lineas = partirEnLineas(texto, negrita, kLetraMinima, ancho);
    return a;
}
const ColumnaLista kColumnasMateriales[] = {
    {0, "Codigo", true}, {1500, "Titulo", false}, {5000, "Autor", false}, {7000, "Editor", true}, {9000, "Genero", false},
};

template <size_t N>
void encabezado(const QString& titulo, const ColumnaLista (&columnas)[N])
{
    hojaA4();
    ++GL_HojaNro;
    const QDateTime ahora = platform::now();
    ImprimirEn(0, 100, true, false, kTamañoLista, titulo);
    ImprimirEn(8500, 100, false, false, kTamañoLista,
               QStringLiteral("Fec.Emision : ") + ahora.date().toString(QStringLiteral("dd/MM/yyyy")));
    ImprimirEn(8500, 300, false, false, kTamañoLista,
               QStringLiteral("Hora Emision: ") + ahora.time().toString(QStringLiteral("HH:mm:ss")));
    ImprimirEn(8500, 500, false, false, kTamañoLista, QStringLiteral("Hoja Nro.   : ") + QString::number(GL_HojaNro));
    ImprimirEn(0, 700, true, false, kTamañoLista, kRaya);
    for (const ColumnaLista& c : columnas)
        ImprimirEn(c.x, 900, true, false, kTamañoLista, QLatin1String(c.titulo));
    ImprimirEn(0, 1100, true, false, kTamañoLista, kRaya);
    GL_PosY = kPrimeraFila;
}

// Prints one record's row; gives the number of lines it took.
template <size_t N>
int fila(const ColumnaLista (&columnas)[N], const QStringList& textos)
{
    int lineas = 1;
    for (size_t i = 0; i < N; ++i) {
        const ColumnaLista& c = columnas[i];
        const QString texto = textos.value(int(i));
        if (!c.entero || i + 1 == N) {
            ImprimirEn(c.x, GL_PosY, c.negrita, false, kTamañoLista, texto);
            continue;
        }
        const Ajuste a = ajustar(texto, c.negrita, columnas[i + 1].x - c.x - kBlancoColumna);
        for (int l = 0; l < a.lineas.size(); ++l)
            ImprimirEn(c.x, GL_PosY + l * kPasoFila, c.negrita, false, a.tamaño, a.lineas[l]);
        lineas = std::max(lineas, int(a.lineas.size()));
    }
    return lineas;
}

// After a row: the next line, or a new sheet with its header once this one
// is full.
void siguienteLinea(const std::function<void()>& encabezar)
{
    GL_PosY += kPasoFila;
    if (GL_PosY > kFinHoja) {
        skipOnError([] { impresora().NewPage(); });
        encabezar();
    }
}

// The street cut to its first characters on a label; whole on the list.
QString direccion(db::Recordset& rs, int largoCalle = -1)
{
    return primeros(rs, "AGE_CALLE", largoCalle) + QLatin1Char(' ') + texto(rs, "AGE_ALTURA") + QLatin1Char(' ')
           + texto(rs, "AGE_PISO") + QLatin1Char('-') + texto(rs, "AGE_DPTO");
}

QString categoriaContactos()
{
    platform::Form* contactos = formByName(QStringLiteral("FrmAdmCnt"));
    QLabel* etiqueta = contactos ? platform::control<QLabel>(*contactos, QStringLiteral("LblAplica")) : nullptr;
    return etiqueta ? etiqueta->text() : QString();
}

// ---- labels ------------------------------------------------------------------------------------

void siguienteEtiqueta()
{
    GL_PosX += GL_SaltoX;
    if (GL_PosX > kFinFilaEtiquetas) {
        GL_PosX = GL_InicX;
        GL_PosY += GL_SaltoY;
    }
    if (GL_PosY > kFinHojaEtiquetas) {
        skipOnError([] { impresora().NewPage(); });
        GL_PosX = GL_InicX;
        GL_PosY = GL_InicY;
    }
}

void documento(const QString& nombre)
{
    skipOnError([&] { impresora().setDocumentName(nombre); });
}

} // namespace

void ImprimirEn(double x, double y, bool negrita, bool cursiva, double tamaño, const QString& texto)
{
    skipOnError([&] {
        platform::Printer& p = impresora();
        p.setCurrentX(x);
        p.setCurrentY(y);
        p.setFontBold(negrita);
        p.setFontItalic(cursiva);
        p.setFontSize(tamaño);
        p.Print(texto);
    });
}

bool EnRangoContactos() { return enRango(campoOrden(kOrdenContactos, 2)); }
bool EnRangoMateriales() { return enRango(campoOrden(kOrdenMateriales, 4)); }

void EncabezadoContactos()
{
    encabezado(QStringLiteral("LISTA DE CONTACTOS DE: ") + categoriaContactos(), kColumnasContactos);
}

void EncabezadoMateriales() { encabezado(QStringLiteral("LISTA DEL CATALOGO DE MATERIALES: "), kColumnasMateriales); }

void PieListado()
{
    ImprimirEn(0, GL_PosY, true, false, kTamañoLista, kRaya);
    ImprimirEn(0, GL_PosY + 200, true, false, kTamañoLista,
               QStringLiteral("Cantidad de Registros Impresos: ") + QString::number(GL_CantImpresos));
    ImprimirEn(0, GL_PosY + 400, true, false, kTamañoLista, kRaya);
}

void ListarContactos()
{
    recorrer({campoOrden(kOrdenContactos, 2),
              [](db::Recordset& rs) { return EnRangoContactos() && marcado(rs, "AGE_SELIMP"); },
              [](db::Recordset& rs) {
                  const int lineas = fila(kColumnasContactos, {primeros(rs, "AGE_APELLIDO", 17), primeros(rs, "AGE_NOMBRE", 17),
                                                               direccion(rs), texto(rs, "AGE_TELEF_PART"),
                                                               texto(rs, "AGE_CELU_PART"), texto(rs, "AGE_EMAIL_PART")});
                  // A row that took more lines pushes the next one down.
                  GL_PosY += (lineas - 1) * kPasoFila;
              },
              [] { siguienteLinea(EncabezadoContactos); }});
    PieListado();
    terminarDocumento();
}

void ListarMateriales()
{
    recorrer({campoOrden(kOrdenMateriales, 4),
              [](db::Recordset& rs) { return EnRangoMateriales() && marcado(rs, "DMAT_SELIMP"); },
              [](db::Recordset& rs) {
                  fila(kColumnasMateriales,
                       {texto(rs, "DMAT_CODMAT"), primeros(rs, "DMAT_TITULO", 40), primeros(rs, "DMAT_AUTOR", 30),
                        primeros(rs, "DMAT_EDITOR", 30), primeros(rs, "DMAT_GENERO", 30)});
              },
              [] { siguienteLinea(EncabezadoMateriales); }});
    PieListado();
    terminarDocumento();
}

void EtiquetasContactos()
{
    recorrer({campoOrden(kOrdenContactos, 2),
              [](db::Recordset& rs) {
                  return EnRangoContactos() && marcado(rs, "AGE_CHKMAIL") && marcado(rs, "AGE_SELIMP")
                         && !FaltaDireccion(texto(rs, "AGE_IDENT"));
              },
              [](db::Recordset& rs) {
                  const double x = GL_PosX, y = GL_PosY;
                  ImprimirEn(x, y, true, false, 9,
                             primeros(rs, "AGE_APELLIDO", 20) + QStringLiteral(", ") + primeros(rs, "AGE_NOMBRE", 20));
                  ImprimirEn(x, y + 250, false, false, 8, direccion(rs, 20));
                  ImprimirEn(x, y + 500, false, false, 8, primeros(rs, "AGE_LOCALI", 30));
                  ImprimirEn(x, y + 700, false, false, 8, primeros(rs, "AGE_PROV", 30));
                  ImprimirEn(x, y + 900, false, false, 8, QStringLiteral("CP: (") + texto(rs, "AGE_CODPOS") + QLatin1Char(')'));
                  ImprimirEn(x + 2300, y + 900, false, false, 8, QStringLiteral("Sec: ") + texto(rs, "AGE_IDENT"));
              },
              siguienteEtiqueta});
    terminarDocumento();
}

void EtiquetasMateriales()
{
    recorrer({campoOrden(kOrdenMateriales, 4),
              [](db::Recordset& rs) { return EnRangoMateriales() && marcado(rs, "DMAT_SELIMP"); },
              [](db::Recordset& rs) {
                  const double x = GL_PosX, y = GL_PosY;
                  ImprimirEn(x, y, true, false, 10, primeros(rs, "DMAT_TITULO", 38));
                  ImprimirEn(x, y + 250, false, true, 8, primeros(rs, "DMAT_GENERO", 38));
                  ImprimirEn(x, y + 600, false, false, 9, primeros(rs, "DMAT_AUTOR", 38));
                  ImprimirEn(x, y + 900, false, false, 9, primeros(rs, "DMAT_EDITOR", 25));
                  ImprimirEn(x + 2300, y + 900, false, false, 8, QStringLiteral("D/T: ") + primeros(rs, "DMAT_DURACION", 12));
                  ImprimirEn(x, y + 1200, false, false, 8, QStringLiteral("(") + texto(rs, "DMAT_TIPMAT") + QLatin1Char(')'));
                  ImprimirEn(x + 2300, y + 1200, false, false, 8, QStringLiteral("Cod: ") + texto(rs, "DMAT_CODMAT"));
              },
              siguienteEtiqueta});
    terminarDocumento();
}

void ImprimirListado(platform::Form* form)
{
    GL_HojaNro = 0;
    const QString nombre = form ? form->Name() : QString();
    if (nombre == QLatin1String("FrmAdmCnt")) {
        documento(QStringLiteral("Listado de Contactos"));
        EncabezadoContactos();
        ListarContactos();
    } else if (nombre == QLatin1String("FrmAdmMat")) {
        documento(QStringLiteral("Listado de Materiales"));
        EncabezadoMateriales();
        ListarMateriales();
    }
}

void ImprimirEtiquetas(platform::Form* form)
{
    hojaA4();
    GL_PosX = GL_InicX;
    GL_PosY = GL_InicY;
    const QString nombre = form ? form->Name() : QString();
    if (nombre == QLatin1String("FrmAdmCnt")) {
        documento(QStringLiteral("Etiquetas de Contactos"));
        EtiquetasContactos();
    } else if (nombre == QLatin1String("FrmAdmMat")) {
        documento(QStringLiteral("Etiquetas de Materiales"));
        EtiquetasMateriales();
    }
}
