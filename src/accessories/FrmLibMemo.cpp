#include "accessories/FrmLibMemo.h"

#include "frame/frame_hooks.h"
#include "shared/ModFuncion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Toolbar buttons the routines change.
constexpr int kBotonBuscar = 8;
constexpr int kBotonDeshacer = 9;
// Images of the find button: a new search, a search under way.
constexpr int kImagenBuscar = 7;
constexpr int kImagenSiguiente = 8;

} // namespace

FrmLibMemoForm::FrmLibMemoForm() : Form(QStringLiteral("FrmLibMemo"))
{
    setKind(Kind::TopLevel);
    setBorder(Border::Sizable);
    setCaption(QStringLiteral("Memo"));
    setDesignSize(11655, 7020);
    setMinimumSizeTwips(11580, 6975);
}

void FrmLibMemoForm::Form_Load()
{
    Move(100, 600);
    TBar->setButtonEnabled(kBotonDeshacer, false);
    anchoPrevio_ = Width();
    altoPrevio_ = Height();
    TxtPathMemo->setText(GL_ArchivoMemo);
    // A memo file that is missing or unreadable leaves an empty memo, which
    // a save then creates.
    skipOnError([&] { RTFMemo->LoadFile(GL_ArchivoMemo); });
    ponerTitulo();
    skipOnError([&] { fijarColor(RTFMemo->SelColor()); });
    // What the user types where no text is yet.
    skipOnError([&] {
        RTFMemo->setSelColor(QColor(0, 0, 160));
        RTFMemo->setSelFontName(QStringLiteral("Verdana"));
        RTFMemo->setSelFontSize(10);
        RTFMemo->setSelBold(false);
        RTFMemo->setSelItalic(false);
        RTFMemo->setSelUnderline(false);
    });
    // Loading the file is no change of the user's: the memo is unchanged
    // from here, whether or not the window is ever activated before it
    // closes (a window manager may never activate it).
    textoVisto_ = RTFMemo->Text();
    modificado_ = false;
    tomarInstantanea();
    Form_Resize();
}

void FrmLibMemoForm::Form_Activate()
{
    // A change stays unsaved until it is saved, even across a visit to
    // another window: the mark is never cleared here.
    skipOnError([&] { TBar->setButtonEnabled(kBotonDeshacer, false); });
    skipOnError([&] { mostrarFormatoSeleccion(); });
    skipOnError([&] { fijarColor(RTFMemo->SelColor()); });
    skipOnError([&] { TxtFontName->setText(RTFMemo->SelFontName()); });
    GL_PosBusqueda = 1;
    skipOnError([&] { mostrarImagenBuscar(false); });
}

void FrmLibMemoForm::Form_Resize()
{
    QWidget* w = windowIfLoaded();
    if (!w || WindowState() == platform::vbMinimized)
        return;
    // The memo takes every change of size; the path line keeps to the
    // bottom, the top bar to the whole width with its controls in place.
    const int ancho = w->width();
    const int alto = w->height();
    const int barra = Frame1->height();
    const int linea = TxtPathMemo->height();
    Frame1->resize(ancho, barra);
    RTFMemo->setGeometry(0, barra - 1, ancho, qMax(0, alto - barra - linea + 1));
    TxtPathMemo->setGeometry(0, alto - linea, ancho, linea);
    anchoPrevio_ = Width();
    altoPrevio_ = Height();
}

void FrmLibMemoForm::Form_Unload(int& cancel)
{
    if (!modificado_)
        return;
    // A cancelled dialog closes without saving; a save that could not write
    // keeps the window, and the text, for another try.
    if (GuardarArchivoMemo() == Grabacion::Fallido)
        cancel = 1;
}

void FrmLibMemoForm::SalirMemo() { Unload(); }

void FrmLibMemoForm::TBar_ButtonClick(int boton)
{
    switch (boton) {
    case 1: AbrirArchivoMemo(); break;
    case 2: GuardarArchivoMemo(); break;
    case 3: LimpiarMemo(); break;
    case 5: ImprimirMemo(); break;
    case 6: EnviarMemoMail(); break;
    case kBotonBuscar: BuscarEnMemo(); break;
    case kBotonDeshacer: DeshacerMemo(); break;
    case 11: SalirMemo(); break;
    default: break;
    }
}

void FrmLibMemoForm::CmdPegar_Click()
{
    // The whole memo, without its format, whatever is selected.
    callFrameProcedureContained(QStringLiteral("CrearRecordatorio"), {RTFMemo->Text()});
}

void FrmLibMemoForm::RTFMemo_Change()
{
    // Formatting also changes the document; only a change of the text
    // itself makes the revert button useful.
    const QString ahora = RTFMemo->Text();
    if (ahora == textoVisto_)
        return;
    textoVisto_ = ahora;
    modificado_ = true;
    TBar->setButtonEnabled(kBotonDeshacer, true);
}

void FrmLibMemoForm::ponerTitulo()
{
    setCaption(QStringLiteral("Memo - ") + ObtenerNombreArchivo(GL_ArchivoMemo));
}

void FrmLibMemoForm::tomarInstantanea()
{
    RTFMemo->setTag(RTFMemo->Text());
    instantanea_ = RTFMemo->TextRTF();
}

void FrmLibMemoForm::mostrarImagenBuscar(bool buscando)
{
    TBar->setButtonImage(kBotonBuscar, buscando ? kImagenSiguiente : kImagenBuscar);
}

void FrmLibMemoForm::volverAlTexto()
{
    if (RTFMemo && RTFMemo->isEnabled())
        RTFMemo->setFocus();
}

bool FrmLibMemoForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LblFColor && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        LblFColor_Click();
        return true;
    }
    return Form::eventFilter(watched, event);
}
