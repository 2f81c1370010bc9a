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

// ---- every text in its own room -----------------------------------------------------------

// Every text printed keeps to its own room: between its left side and the
// next column or label, and never past the sheet's printable edge. A text
// wider than its room takes a smaller letter, down to kLetraMinima; one too
// wide even so takes more lines in a list's column (the row grows, pushing
// the next one down) and is cut in a label's line, whose lines stand at
// fixed places. A phone number, an address or a surname cut short, or
// printed over the next column, is a wrong list. A text in a smaller letter
// stands on the same line as the texts beside it.
constexpr double kLetraMinima = 6;
// The blank kept before the next column or label.
constexpr double kBlancoColumna = 60;
// Where the second text of a label's shared line begins ("D/T:", "Cod:", "Sec:").
constexpr double kColumnaEtiqueta = 2300;

struct Ajuste {
    double tamaño = kTamañoLista;
    QStringList lineas;
};

double anchoTexto(const QString& texto, bool negrita, bool cursiva, double tamaño)
{
    platform::Printer& p = impresora();
    p.setFontBold(negrita);
    p.setFontItalic(cursiva);
    p.setFontSize(tamaño);
    return p.TextWidth(texto);
}

double ascenso(bool negrita, bool cursiva, double tamaño)
{
    platform::Printer& p = impresora();
    p.setFontBold(negrita);
    p.setFontItalic(cursiva);
    p.setFontSize(tamaño);
    return p.TextAscent();
}

// How much lower a text meant for `tamaño` and printed in the smaller
// `menor` starts: a text is placed by its top, and a smaller letter rises
// less above its line, so placed at the same top it would sit above the
// line of the texts beside it.
double bajada(bool negrita, bool cursiva, double tamaño, double menor)
{
    double d = 0;
    if (menor < tamaño)
        skipOnError([&] { d = ascenso(negrita, cursiva, tamaño) - ascenso(negrita, cursiva, menor); });
    return d;
}

// The longest beginning of a text no wider than `ancho`.
QString cortar(const QString& texto, bool negrita, bool cursiva, double tamaño, double ancho)
{
    qsizetype cabe = 0, sobra = texto.size() + 1;
    while (sobra - cabe > 1) {
        const qsizetype medio = (cabe + sobra) / 2;
        if (anchoTexto(texto.left(medio), negrita, cursiva, tamaño) <= ancho)
            cabe = medio;
        else
            sobra = medio;
    }
    return texto.left(cabe);
}

// The lines of a text at the letter size given, none wider than `ancho`:
// broken between words, and inside a word only when the word alone is
// wider.
QStringList partirEnLineas(const QString& texto, bool negrita, bool cursiva, double tamaño, double ancho)
{
    QStringList lineas;
    QString linea;
    auto cabe = [&](const QString& t) { return anchoTexto(t, negrita, cursiva, tamaño) <= ancho; };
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

// The size and lines a text takes in a room `ancho` wide: its own size when
// it fits, else the largest smaller one that fits, else the smallest one,
// in several lines (`partir`) or cut.
Ajuste ajustar(const QString& texto, bool negrita, bool cursiva, double tamaño, double ancho, bool partir)
{
    for (double t = tamaño; t >= kLetraMinima; t -= 0.5)
        if (anchoTexto(texto, negrita, cursiva, t) <= ancho)
            return {t, QStringList{texto}};
    const double minima = std::min(tamaño, kLetraMinima);
    if (partir)
        return {minima, partirEnLineas(texto, negrita, cursiva, minima, ancho)};
    return {minima, QStringList{cortar(texto, negrita, cursiva, minima, ancho)}};
}

// The printable edge of the sheet, in twips from its printable origin.
double bordeDerecho()
{
    double borde = 0;
    skipOnError([&] { borde = impresora().ScaleWidth(); });
    return borde;
}

// One line of text from x up to `hasta` (twips), the letter made smaller
// or the text cut to keep it there.
void ImprimirHasta(double x, double y, bool negrita, bool cursiva, double tamaño, const QString& texto, double hasta)
{
    Ajuste a;
    skipOnError([&] { a = ajustar(texto, negrita, cursiva, tamaño, hasta - x, false); });
    if (!a.lineas.isEmpty())
        ImprimirEn(x, y + bajada(negrita, cursiva, tamaño, a.tamaño), negrita, cursiva, a.tamaño, a.lineas.first());
}

// ---- lists -------------------------------------------------------------------------------------

struct ColumnaLista {
    int x;
    const char* titulo;
    bool negrita;
};

const ColumnaLista kColumnasContactos[] = {
    {0, "Apellido.", true}, {2000, "Nombre", false}, {4000, "Direccion", false},
    {6000, "Telefono", true}, {7000, "Celular", false}, {8100, "E-Mail", false},
};
const ColumnaLista kColumnasMateriales[] = {
    {0, "Codigo", true}, {1500, "Titulo", false}, {5000, "Autor", false}, {7000, "Editor", true}, {9000, "Genero", false},
};

// A rule across the sheet, as wide as its printable edge allows.
void raya(double y) { ImprimirHasta(0, y, true, false, kTamañoLista, kRaya, bordeDerecho()); }

template <size_t N>
void encabezado(const QString& titulo, const ColumnaLista (&columnas)[N])
{
    hojaA4();
    ++GL_HojaNro;
    const QDateTime ahora = platform::now();
    ImprimirHasta(0, 100, true, false, kTamañoLista, titulo, 8500 - kBlancoColumna);
    ImprimirEn(8500, 100, false, false, kTamañoLista,
               QStringLiteral("Fec.Emision : ") + ahora.date().toString(QStringLiteral("dd/MM/yyyy")));
    ImprimirEn(8500, 300, false, false, kTamañoLista,
               QStringLiteral("Hora Emision: ") + ahora.time().toString(QStringLiteral("HH:mm:ss")));
    ImprimirEn(8500, 500, false, false, kTamañoLista, QStringLiteral("Hoja Nro.   : ") + QString::number(GL_HojaNro));
    raya(700);
    for (const ColumnaLista& c : columnas)
        ImprimirEn(c.x, 900, true, false, kTamañoLista, QLatin1String(c.titulo));
    raya(1100);
    GL_PosY = kPrimeraFila;
}

// Prints one record's row, each value in its column's room; gives the
// number of lines the row took.
template <size_t N>
int fila(const ColumnaLista (&columnas)[N], const QStringList& textos)
{
    const double borde = bordeDerecho();
    int lineas = 1;
    for (size_t i = 0; i < N; ++i) {
        const ColumnaLista& c = columnas[i];
        const double fin = i + 1 < N ? columnas[i + 1].x - kBlancoColumna : borde;
        Ajuste a;
        skipOnError([&] { a = ajustar(textos.value(int(i)), c.negrita, false, kTamañoLista, fin - c.x, true); });
        const double y = GL_PosY + bajada(c.negrita, false, kTamañoLista, a.tamaño);
        for (int l = 0; l < a.lineas.size(); ++l)
            ImprimirEn(c.x, y + l * kPasoFila, c.negrita, false, a.tamaño, a.lineas[l]);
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

// The right side of the room of the label whose left side is x: the next
// label (a step too short to hold a label's two columns has none), and
// never past the sheet's printable edge.
double finEtiqueta(double x)
{
    const double borde = bordeDerecho();
    return GL_SaltoX > kColumnaEtiqueta ? std::min(x + GL_SaltoX - kBlancoColumna, borde) : borde;
}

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
    raya(GL_PosY);
    ImprimirEn(0, GL_PosY + 200, true, false, kTamañoLista,
               QStringLiteral("Cantidad de Registros Impresos: ") + QString::number(GL_CantImpresos));
    raya(GL_PosY + 400);
}

void ListarContactos()
{
    recorrer({campoOrden(kOrdenContactos, 2),
              [](db::Recordset& rs) { return EnRangoContactos() && marcado(rs, "AGE_SELIMP"); },
              [](db::Recordset& rs) {
                  const int lineas = fila(kColumnasContactos, {texto(rs, "AGE_APELLIDO"), primeros(rs, "AGE_NOMBRE", 17),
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
                  const int lineas = fila(kColumnasMateriales, {texto(rs, "DMAT_CODMAT"), primeros(rs, "DMAT_TITULO", 40),
                                                                primeros(rs, "DMAT_AUTOR", 30), primeros(rs, "DMAT_EDITOR", 30),
                                                                primeros(rs, "DMAT_GENERO", 30)});
                  GL_PosY += (lineas - 1) * kPasoFila;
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
                  const double x = GL_PosX, y = GL_PosY, fin = finEtiqueta(x), medio = x + kColumnaEtiqueta;
                  ImprimirHasta(x, y, true, false, 9,
                                primeros(rs, "AGE_APELLIDO", 20) + QStringLiteral(", ") + primeros(rs, "AGE_NOMBRE", 20), fin);
                  ImprimirHasta(x, y + 250, false, false, 8, direccion(rs, 20), fin);
                  ImprimirHasta(x, y + 500, false, false, 8, primeros(rs, "AGE_LOCALI", 30), fin);
                  ImprimirHasta(x, y + 700, false, false, 8, primeros(rs, "AGE_PROV", 30), fin);
                  ImprimirHasta(x, y + 900, false, false, 8, QStringLiteral("CP: (") + texto(rs, "AGE_CODPOS") + QLatin1Char(')'),
                                medio - kBlancoColumna);
                  ImprimirHasta(medio, y + 900, false, false, 8, QStringLiteral("Sec: ") + texto(rs, "AGE_IDENT"), fin);
              },
              siguienteEtiqueta});
    terminarDocumento();
}

void EtiquetasMateriales()
{
    recorrer({campoOrden(kOrdenMateriales, 4),
              [](db::Recordset& rs) { return EnRangoMateriales() && marcado(rs, "DMAT_SELIMP"); },
              [](db::Recordset& rs) {
                  const double x = GL_PosX, y = GL_PosY, fin = finEtiqueta(x), medio = x + kColumnaEtiqueta;
                  ImprimirHasta(x, y, true, false, 10, primeros(rs, "DMAT_TITULO", 38), fin);
                  ImprimirHasta(x, y + 250, false, true, 8, primeros(rs, "DMAT_GENERO", 38), fin);
                  ImprimirHasta(x, y + 600, false, false, 9, primeros(rs, "DMAT_AUTOR", 38), fin);
                  ImprimirHasta(x, y + 900, false, false, 9, primeros(rs, "DMAT_EDITOR", 25), medio - kBlancoColumna);
                  ImprimirHasta(medio, y + 900, false, false, 8, QStringLiteral("D/T: ") + primeros(rs, "DMAT_DURACION", 12), fin);
                  ImprimirHasta(x, y + 1200, false, false, 8, QStringLiteral("(") + texto(rs, "DMAT_TIPMAT") + QLatin1Char(')'),
                                medio - kBlancoColumna);
                  ImprimirHasta(medio, y + 1200, false, false, 8, QStringLiteral("Cod: ") + texto(rs, "DMAT_CODMAT"), fin);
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
