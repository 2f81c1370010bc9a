// The memo editor's formatting bar: style, alignment, size, colour and font
// of the selection (or of what is typed at the caret), and the bar following
// the selection when the user clicks in the text.
#include "accessories/FrmLibMemo.h"

#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// The size box's text as points; nullopt for a text that is no size.
std::optional<double> tamanoDe(const QString& texto)
{
    bool ok = false;
    double v = QLocale().toDouble(texto.trimmed(), &ok);
    if (!ok)
        v = texto.trimmed().toDouble(&ok);
    // The comma-to-dot retry runs only when the earlier two failed and a comma is present, so text
    // without a comma never reaches it.
    if (!ok && texto.contains(QLatin1Char(',')))
        v = QString(texto.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

// The sample label's Window palette colour is the only place the chosen colour is kept, and
// colorMuestra reads it back from there; an invalid colour is ignored so the sample keeps the last
// valid one.
void FrmLibMemoForm::fijarColor(const QColor& color)
{
    if (!color.isValid())
        return;
    QPalette p = LblFColor->palette();
    p.setColor(QPalette::Window, color);
    LblFColor->setPalette(p);
}

QColor FrmLibMemoForm::colorMuestra() const { return LblFColor->palette().color(QPalette::Window); }

// Each checkbox pushes its own state onto the selection, marks the memo changed and calls
// volverAlTexto, as the other handlers except CmbSize_Change also do.
void FrmLibMemoForm::ChkBold_Click()
{
    skipOnError([&] { RTFMemo->setSelBold(ChkBold->isChecked()); });
    modificado_ = true;
    volverAlTexto();
}

void FrmLibMemoForm::ChkItalic_Click()
{
    skipOnError([&] { RTFMemo->setSelItalic(ChkItalic->isChecked()); });
    modificado_ = true;
    volverAlTexto();
}

void FrmLibMemoForm::ChkUnderline_Click()
{
    skipOnError([&] { RTFMemo->setSelUnderline(ChkUnderline->isChecked()); });
    modificado_ = true;
    volverAlTexto();
}

void FrmLibMemoForm::ChkAlineacion_Click(int alineacion)
{
    skipOnError([&] { RTFMemo->setSelAlignment(alineacion); });
    // Centre and right pick their own buttons; any other value, left included, picks ChkLeft.
    QToolButton* boton = alineacion == platform::RichTextBox::rtfCenter ? ChkCenter
        : alineacion == platform::RichTextBox::rtfRight                 ? ChkRight
                                                                         : ChkLeft;
    boton->setChecked(true);
    modificado_ = true;
    volverAlTexto();
}

// Clicking the sample reapplies its colour to the selection without opening the colour dialog.
void FrmLibMemoForm::LblFColor_Click()
{
    skipOnError([&] { RTFMemo->setSelColor(colorMuestra()); });
    modificado_ = true;
    volverAlTexto();
}

// A text that is no size applies nothing, yet the memo still counts as changed.
void FrmLibMemoForm::CmbSize_Click()
{
    if (const auto puntos = tamanoDe(CmbSize->currentText()))
        skipOnError([&] { RTFMemo->setSelFontSize(*puntos); });
    modificado_ = true;
    volverAlTexto();
}

void FrmLibMemoForm::CmbSize_Change()
{
    // Typing a size applies it at once, but is no change of the memo.
    if (const auto puntos = tamanoDe(CmbSize->currentText()))
        skipOnError([&] { RTFMemo->setSelFontSize(*puntos); });
}

// The sample colour is applied before the dialog opens, so even a cancelled dialog leaves the
// selection in the sample colour and the memo marked changed.
void FrmLibMemoForm::CmdFColor_Click()
{
    skipOnError([&] { RTFMemo->setSelColor(colorMuestra()); });
    ComDial.Color = colorMuestra();
    if (ComDial.ShowColor()) {
        skipOnError([&] { RTFMemo->setSelColor(ComDial.Color); });
        fijarColor(ComDial.Color);
    }
    modificado_ = true;
    volverAlTexto();
}

void FrmLibMemoForm::CmdFont_Click()
{
    // Runs first so that a size typed but not yet applied reaches the selection before SelFontSize
    // is read for the dialog.
    CmbSize_Change();
    skipOnError([&] {
        ComDial.FontName = RTFMemo->SelFontName();
        // When the selection reports no size, the dialog starts at 10 points.
        ComDial.FontSize = RTFMemo->SelFontSize().value_or(10);
        ComDial.FontBold = RTFMemo->SelBold();
        ComDial.FontItalic = RTFMemo->SelItalic();
        ComDial.FontUnderline = RTFMemo->SelUnderline();
        // Strikethrough is always preset off and is never applied back from the dialog.
        ComDial.FontStrikethru = false;
        const QColor actual = RTFMemo->SelColor();
        // An invalid selection colour falls back to the sample's colour.
        ComDial.Color = actual.isValid() ? actual : colorMuestra();
    });
    if (ComDial.ShowFont()) {
        skipOnError([&] { RTFMemo->setSelFontName(ComDial.FontName); });
        skipOnError([&] { RTFMemo->setSelBold(ComDial.FontBold); });
        skipOnError([&] { RTFMemo->setSelItalic(ComDial.FontItalic); });
        skipOnError([&] { RTFMemo->setSelUnderline(ComDial.FontUnderline); });
        skipOnError([&] { RTFMemo->setSelFontSize(ComDial.FontSize); });
        skipOnError([&] { RTFMemo->setSelColor(ComDial.Color); });
        fijarColor(ComDial.Color);
        TxtFontName->setText(ComDial.FontName);
        ChkBold->setChecked(ComDial.FontBold);
        ChkItalic->setChecked(ComDial.FontItalic);
        ChkUnderline->setChecked(ComDial.FontUnderline);
        // Keeps every signal of the size box quiet while its text is set here, so the size
        // handlers are not run again by this change.
        const QSignalBlocker quieto(CmbSize);
        CmbSize->setEditText(QString::number(ComDial.FontSize));
    }
    modificado_ = true;
    volverAlTexto();
}

// Bold, italic and underline always follow the selection; the size box changes only when the
// selection reports a size and otherwise keeps its old text. Colour, font name and alignment are
// not touched here.
void FrmLibMemoForm::mostrarFormatoSeleccion()
{
    ChkBold->setChecked(RTFMemo->SelBold());
    ChkItalic->setChecked(RTFMemo->SelItalic());
    ChkUnderline->setChecked(RTFMemo->SelUnderline());
    if (const auto puntos = RTFMemo->SelFontSize()) {
        const QSignalBlocker quieto(CmbSize);
        CmbSize->setEditText(QString::number(*puntos));
    }
}

void FrmLibMemoForm::RTFMemo_Click()
{
    mostrarFormatoSeleccion();
    // The matching alignment button is pressed as the user would press it:
    // the alignment is applied again and the memo counts as changed.
    if (const auto alineacion = RTFMemo->SelAlignment())
        ChkAlineacion_Click(*alineacion);
}
