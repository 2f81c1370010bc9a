#include "shared/ModProced.h"

#include "platform/forms/controls.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/whole_text.h"
#include "shared/ModFuncion.h"
#include "shared/ModMensajes.h"
#include "shared/globales.h"
#include "shared/number_text.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <algorithm>
#include <limits>
#include <optional>

namespace {

// What the position procedures showed last: a count or position that
// cannot be read leaves these in place. 32-bit, so that a table of 100,000
// rows shows its true position and total.
qint32 g_ultimaPosicion = 0;
qint32 g_ultimoTotal = 0;
qint32 g_ultimoPorcentaje = 0;

void setMenuTitles(platform::Form& ventana, bool on)
{
    const QString titulos = QStringLiteral("MnuCabecera");
    const int ultimo = platform::arrayUBound(ventana, titulos);
    for (GL_Indice4 = 1; GL_Indice4 <= ultimo; ++GL_Indice4)
        platform::setEnabled(platform::findControl(ventana, titulos, GL_Indice4), on);
}

void setEnabledByName(platform::Form& f, const QString& name, bool on)
{
    skipOnError([&] { platform::setEnabled(platform::findControl(f, name), on); });
}

void setLockedByName(platform::Form& f, const QString& name, bool locked)
{
    skipOnError([&] { platform::setLocked(qobject_cast<QWidget*>(platform::findControl(f, name)), locked); });
}

void setMode(platform::Form& f, bool editing)
{
    for (int i = 1; i <= 5; ++i)
        setEnabledByName(f, QStringLiteral("Frame%1").arg(i), editing);
    for (int i = 0; i <= 3; ++i)
        setEnabledByName(f, platform::elementName(QStringLiteral("FrameDatos"), i), editing);
    setLockedByName(f, QStringLiteral("TxtCuerpo"), !editing);
    if (editing) {
        setLockedByName(f, QStringLiteral("TxtActiv"), false);
        setLockedByName(f, QStringLiteral("TxtAniv"), false);
    }
    for (const char* name : {"CmdPri", "CmdSig", "CmdAnt", "CmdUlti"})
        setEnabledByName(f, QLatin1String(name), !editing);
}

// position / total as a whole percentage: the two-decimal text first, then
// that text made whole with halves to the even neighbour (1 of 8 is 12.50,
// shown as 12). 0 when there is nothing to divide by.
qint32 percentage(qint32 position, qint32 total)
{
    if (total == 0)
        return 0;
    const QString text = FormatearDecimal(double(position) / double(total) * 100.0);
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    if (!ok)
        return 0;
    const auto n = number_text::roundHalfEven(value, std::numeric_limits<qint32>::min(),
                                              std::numeric_limits<qint32>::max());
    return n ? static_cast<qint32>(*n) : 0;
}

void showPosition(platform::Form& f, const QString& text, qint32 total, qint32 position)
{
    skipOnError([&] {
        if (auto* label = platform::control<QLabel>(f, QStringLiteral("LblInforeg")))
            label->setText(text);
    });
    skipOnError([&] {
        if (auto* bar = platform::control<QProgressBar>(f, QStringLiteral("PBInfoReg"))) {
            // The bar is painted with the rest of the window, as every other
            // control is. Left to itself it paints at once whenever it moves
            // far enough, and a form that comes to its first record as it
            // opens had its whole new window painted there, once per move,
            // before its rows and boxes were even filled.
            const bool pintaba = bar->updatesEnabled();
            if (pintaba)
                bar->setUpdatesEnabled(false);
            // A bar of no range is the busy animation, painted over and over
            // for as long as the list stays empty: an empty list's bar is
            // empty and still.
            bar->setMinimum(0);
            bar->setMaximum(std::max(total, 1));
            bar->setValue(position);
            if (pintaba)
                bar->setUpdatesEnabled(true);
        }
    });
}

enum class Move { First, Previous, Next, Last };

void navigate(platform::Form& f, db::Recordset& rs, Move move)
{
    bool empty = true;
    skipOnError([&] { empty = rs.RecordCount() == 0; });
    if (empty) {
        skipOnError([] { AvisarArchivoVacio(); });
    } else {
        skipOnError([&] {
            switch (move) {
            case Move::First: rs.MoveFirst(); break;
            case Move::Previous: rs.MovePrevious(); break;
            case Move::Next: rs.MoveNext(); break;
            case Move::Last: rs.MoveLast(); break;
            }
        });
        skipOnError([&] {
            if (move == Move::First || move == Move::Previous) {
                if (rs.Bof()) {
                    AvisarPrimerRegistro();
                    rs.MoveFirst();
                }
            } else if (rs.Eof()) {
                AvisarFinArchivo();
                rs.MoveFirst();
            }
        });
    }
    MostrarPosicion(f, rs);
}

// The list's text for a field value; nullopt for Null (adds nothing).
std::optional<QString> fieldText(db::Recordset& rs, qint16 campo)
{
    const db::Variant v = rs.Fields(campo).Value();
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

// Steps 1 to 4 shared by both fillers; false when there is nothing to read.
bool prepareFill(QWidget* lista, db::Recordset& rs, bool limpiar, QProgressBar* barra)
{
    if (limpiar)
        skipOnError([&] { platform::Clear(lista); });
    bool empty = true;
    skipOnError([&] { empty = rs.RecordCount() == 0; });
    if (empty)
        return false;
    skipOnError([&] {
        rs.MoveLast();
        rs.MoveFirst();
    });
    if (barra)
        skipOnError([&] {
            barra->setMinimum(0);
            barra->setMaximum(rs.RecordCount());
        });
    return true;
}

void advance(db::Recordset& rs, QProgressBar* barra)
{
    skipOnError([&] { rs.MoveNext(); });
    if (barra)
        skipOnError([&] { barra->setValue(rs.AbsolutePosition() + 1); });
}

bool atEnd(db::Recordset& rs)
{
    try {
        return rs.Eof();
    } catch (...) {
        return true; // a recordset that cannot be read ends the walk
    }
}

} // namespace

void DeshabilitarMenus(platform::Form& ventana) { setMenuTitles(ventana, false); }

void HabilitarMenus(platform::Form& ventana) { setMenuTitles(ventana, true); }

void FijarModoConsulta(platform::Form& formulario) { setMode(formulario, false); }

void FijarModoEdicion(platform::Form& formulario) { setMode(formulario, true); }

void IrPrimero(platform::Form& formulario, db::Recordset& rs) { navigate(formulario, rs, Move::First); }
void IrAnterior(platform::Form& formulario, db::Recordset& rs) { navigate(formulario, rs, Move::Previous); }
void IrSiguiente(platform::Form& formulario, db::Recordset& rs) { navigate(formulario, rs, Move::Next); }
void IrUltimo(platform::Form& formulario, db::Recordset& rs) { navigate(formulario, rs, Move::Last); }

void MostrarPosicion(platform::Form& formulario, db::Recordset& rs)
{
    g_ultimoPorcentaje = 0;
    skipOnError([&] { g_ultimoTotal = rs.RecordCount(); });
    skipOnError([&] { g_ultimaPosicion = rs.AbsolutePosition() + 1; });
    g_ultimoPorcentaje = percentage(g_ultimaPosicion, g_ultimoTotal);
    showPosition(formulario,
                 QStringLiteral("  <%1> de <%2> (%3%)").arg(g_ultimaPosicion).arg(g_ultimoTotal).arg(g_ultimoPorcentaje),
                 g_ultimoTotal, g_ultimaPosicion);
}

void MostrarPosicionRegs(platform::Form& formulario, qint32 total, qint32 posicion, const QString& nombre)
{
    g_ultimoPorcentaje = 0;
    g_ultimoTotal = total;
    g_ultimaPosicion = posicion;
    g_ultimoPorcentaje = percentage(posicion, total);
    showPosition(formulario,
                 QStringLiteral("  <%1> de <%2> Regs. de ").arg(posicion).arg(total) + nombre
                     + QStringLiteral(" (%1%)").arg(g_ultimoPorcentaje),
                 total, posicion);
}

// The texts are gathered first and handed to the list in one step: a list
// of tens of thousands of items filled one item at a time spent seconds on
// the box's own work for each item.
void LlenarLista(QWidget* lista, db::Recordset& rs, qint16 campo, bool limpiar, QProgressBar* barra)
{
    if (!prepareFill(lista, rs, limpiar, barra))
        return;
    QStringList textos;
    while (!atEnd(rs)) {
        skipOnError([&] {
            if (auto text = fieldText(rs, campo))
                textos << *text;
        });
        advance(rs, barra);
    }
    skipOnError([&] { platform::AddItems(lista, textos); });
}

void LlenarListaDistintos(QWidget* lista, db::Recordset& rs, qint16 campo, bool limpiar, QProgressBar* barra)
{
    if (!prepareFill(lista, rs, limpiar, barra))
        return;
    // A run of Null values never starts a new item: a recordset that begins
    // with them gives an empty first item.
    QStringList textos;
    QString current;
    skipOnError([&] { current = fieldText(rs, campo).value_or(QString()); });
    for (;;) {
        if (atEnd(rs)) {
            textos << current;
            skipOnError([&] { platform::AddItems(lista, textos); });
            return;
        }
        skipOnError([&] {
            const auto text = fieldText(rs, campo);
            if (text && *text != current) {
                textos << current;
                current = *text;
            }
        });
        advance(rs, barra);
    }
}

void SeleccionarTexto(QWidget* control) { platform::selectWholeText(control); }
